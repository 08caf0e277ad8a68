/*
 * Checks that PPManager's public int fields follow the engine's preference store only through the
 * manager's own calls, and that what it writes is already in the file afterwards. The fixture runs
 * the engine on a JSON file in the temporary folder. A test seeds the store, creates the manager,
 * acts through it, then opens the same file with a second Prefs to see what was really saved. The
 * last test needs no engine: it covers FlagString, texts of '0' and '1' addressed by a number that
 * counts from one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CoreTest.h"
#include "core/FlagString.h"
#include "core/PPManager.h"
#include "engine/platform/Prefs.h"

namespace {

// Test name plus process id, so neither two tests nor two runs at once share a store. Call it only
// while a test is running: outside one, current_test_info() is null.
std::string storeFile() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return (std::filesystem::temp_directory_path() /
            ("nightcell-core-" + std::string(info->name()) + "-" + std::to_string(::getpid()) + ".json"))
        .string();
}

}  // namespace

// On a store file, so that "saved at once" can be read back from the disk.
class PPManagerTest : public CoreFixtureTest {
protected:
    // The base class needs the path before file_ exists, so it is worked out twice; both calls
    // give the same text.
    PPManagerTest() : CoreFixtureTest(storeFile()), file_(storeFile()) {}
    ~PPManagerTest() override { std::filesystem::remove(file_); }

    PPManager& createManager() { return *make("PPManager")->addComponent<PPManager>(); }
    engine::Prefs& store() { return engine().prefs(); }
    // Reads the file anew on each call, so a value that is only in store()'s memory does not show
    // up here.
    engine::Prefs onDisk() const { return engine::Prefs(file_); }

    const std::string file_;
};

TEST_F(PPManagerTest, CreationFillsTheCacheFromTheStore) {
    store().setInt("ClearFlg", 1);
    store().setInt("ClearStgNum", 4);
    store().setInt("Review", 1);
    const PPManager& pp = createManager();
    EXPECT_EQ(pp.iClearFlg, 1);
    EXPECT_EQ(pp.iClearStgNum, 4);
    EXPECT_EQ(pp.iReview, 1);
}

TEST_F(PPManagerTest, TheClearedChapterCacheFollowsOnlyItsOwnReadsAndWrites) {
    store().setInt("ClearStgNum", 5);
    PPManager& pp = createManager();
    // The key goes behind the manager's back, so the field holds its old 5 until getPP reads the
    // store again and finds the default 0.
    store().deleteKey("ClearStgNum");
    EXPECT_EQ(pp.iClearStgNum, 5) << "a direct write does not reach the cache";
    pp.getPP("ClearStgNum");
    EXPECT_EQ(pp.iClearStgNum, 0);

    pp.setPP("ClearStgNum", 3);
    EXPECT_EQ(pp.iClearStgNum, 3);
    EXPECT_EQ(onDisk().getInt("ClearStgNum"), 3) << "saved at once";
}

TEST_F(PPManagerTest, OnlyTheThreeCachedKeysMoveACacheField) {
    PPManager& pp = createManager();
    pp.setPP("Review", 1);
    EXPECT_EQ(pp.iReview, 1);
    // Differs from a cached key only in case: it is stored under its own name and leaves
    // iClearStgNum at 0.
    pp.setPP("clearstgnum", 6);
    pp.setPP("EDKaihouShow", 1);
    pp.setPP("Vibe", "OFF");
    EXPECT_EQ(pp.iClearStgNum, 0) << "keys match exactly";
    EXPECT_EQ(pp.iClearFlg, 0);
    const engine::Prefs disk = onDisk();
    EXPECT_EQ(disk.getInt("clearstgnum"), 6);
    EXPECT_EQ(disk.getInt("EDKaihouShow"), 1);
    EXPECT_EQ(disk.getString("Vibe"), "OFF");

    store().setString("ClearFlg", "1");  // the wrong type reads as absent
    pp.getPP("ClearFlg");
    EXPECT_EQ(pp.iClearFlg, 0);
}

TEST_F(PPManagerTest, TheSoundSettingDefaultsToOn) {
    PPManager& pp = createManager();
    pp.getPPAudioSetting();
    EXPECT_EQ(pp.iAudio, 1);
    pp.setPPAudioSetting(0);
    // The default here is 1, so only a 0 that was really saved can pass.
    EXPECT_EQ(onDisk().getInt("Audio", 1), 0);
    // A value neither the default nor the store could give, so the 0 read next must come from the
    // store.
    pp.iAudio = 7;
    pp.getPPAudioSetting();
    EXPECT_EQ(pp.iAudio, 0);
}

TEST_F(PPManagerTest, TheDebugResetClearsProgressKeys) {
    PPManager& pp = createManager();
    pp.setPP("ClearStgNum", 6);
    pp.setPP("gojitudan", "1");
    // Turns all ten endings on, so that the reset has something to undo. The reset writes flag
    // texts back as zeros at full length, but deletes ClearStgNum and gojitudan outright.
    pp.debugAllKaihou();
    EXPECT_EQ(onDisk().getString("ClearEndingNum"), "1111111111");
    pp.debugAllReset();
    const engine::Prefs disk = onDisk();
    EXPECT_EQ(disk.getString("ClearEndingNum"), "0000000000");
    EXPECT_EQ(disk.getString("ItemGeted"), "000000");
    EXPECT_FALSE(disk.hasKey("ClearStgNum"));
    EXPECT_FALSE(disk.hasKey("gojitudan"));
}

TEST(FlagString, ShortOrAbsentTextsReadAsPaddedWithZerosAndOutOfRangeFlagsChangeNothing) {
    struct Case {
        std::string stored;
        std::size_t length;
        int number;
        std::string marked;
    };
    const std::vector<Case> cases{
        {"", 10, 4, "0001000000"},          // never written
        {"01", 10, 4, "0101000000"},        // damaged: shorter than ten
        {"1000000000", 10, 10, "1000000001"},
        {"100000", 6, 2, "110000"},
        {"000000", 6, 7, "000000"},         // no such piece
        {"000000", 6, 0, "000000"},
        {"000000", 6, -3, "000000"},
        {"00000000000", 10, 11, "00000000001"},  // a longer text is kept whole
    };
    for (const Case& c : cases) {
        // Padding adds zeros on the right and never cuts, then the flag sets the character at
        // number - 1: "01" becomes "0100000000", and flag 4 makes it "0101000000".
        const std::string flags = FlagString::padded(c.stored, c.length);
        EXPECT_EQ(FlagString::withOn(flags, c.number), c.marked) << c.stored << " + " << c.number;
    }
    // Flag 4 is the last character of "0001"; 5 and 0 lie outside the text and read as off.
    EXPECT_TRUE(FlagString::isOn("0001", 4));
    EXPECT_FALSE(FlagString::isOn("0001", 3));
    EXPECT_FALSE(FlagString::isOn("0001", 5));
    EXPECT_FALSE(FlagString::isOn("0001", 0));

    engine::Prefs prefs;
    prefs.setString("ArchiveItem", "1");
    EXPECT_EQ(FlagString::read(prefs, "ArchiveItem", FlagString::archiveCount), "100000");
    EXPECT_EQ(FlagString::read(prefs, "ClearEndingNum", FlagString::endingCount), "0000000000");
}
