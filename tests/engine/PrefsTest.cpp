/*
 * Holds the preference store to its promises on a real file: typed values survive a save and a
 * reload, bad content costs as little as possible, and a save leaves a readable file even when the
 * process is killed. Each test works in a folder of its own, and most open the file with a second
 * Prefs, so that they judge the disk and not memory. Where failures are expected, the log is
 * silenced or captured and then put back.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

namespace fs = std::filesystem;
using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("nightcell-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST_F(PrefsTest, TypedKeysWithDefaultsSurviveASave) {
    {
        // The block ends this Prefs before the next one opens the file, so what is read later can
        // only come from the disk.
        Prefs prefs(file);
        EXPECT_EQ(prefs.getInt("ClearStgNum"), 0);
        EXPECT_EQ(prefs.getInt("Audio", 1), 1);
        EXPECT_EQ(prefs.getString("ArchiveItem"), "");
        prefs.setInt("ClearStgNum", 3);
        prefs.setFloat("Volume", 0.5f);
        // Written as a plain 2 in JSON, this would come back as an int. The reload below must give
        // a float, and getInt must fall back to its default of -1.
        prefs.setFloat("Whole", 2.0f);
        prefs.setString("ArchiveItem", "010000");
        prefs.setString("Name", "\xE3\x81\x82");  // text stays UTF-8
        prefs.setInt("Gone", 1);
        prefs.deleteKey("Gone");
        EXPECT_TRUE(prefs.save());
    }
    Prefs again(file);
    EXPECT_EQ(again.getInt("ClearStgNum"), 3);
    EXPECT_FLOAT_EQ(again.getFloat("Volume"), 0.5f);
    EXPECT_FLOAT_EQ(again.getFloat("Whole"), 2.0f) << "a whole float stays a float";
    EXPECT_EQ(again.getInt("Whole", -1), -1) << "each key keeps its type";
    EXPECT_EQ(again.getString("ArchiveItem"), "010000");
    EXPECT_EQ(again.getString("Name"), "\xE3\x81\x82");
    EXPECT_FALSE(again.hasKey("Gone"));
    EXPECT_FALSE(again.dirty());
}

TEST_F(PrefsTest, ACorruptStoreIsKeptAsideAndTheGameStartsEmpty) {
    // Among these, the first is cut off before its closing brace, the second is valid JSON but no
    // object, and the third has a trailing comma.
    for (const char* bytes : {"{\"ClearStgNum\": 2", "[1, 2]", "{\"a\": 1,}", "\x00\x01garbage"}) {
        // Emptied on every turn, so the count of files put aside belongs to this content alone.
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(file, std::ios::binary) << bytes;
        Prefs prefs(file);
        EXPECT_FALSE(prefs.hasKey("ClearStgNum")) << bytes;
        EXPECT_FALSE(prefs.recoveryNote().empty());
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(dir)) {
            aside += entry.path().filename().string().starts_with("prefs.json.corrupt-");
        }
        EXPECT_EQ(aside, 1) << bytes;
        // After the recovery the store has to work as usual, with a good file under the old name
        // again.
        prefs.setInt("ClearStgNum", 1);
        EXPECT_TRUE(prefs.save());
        EXPECT_EQ(Prefs(file).getInt("ClearStgNum"), 1);
    }
}

TEST_F(PrefsTest, ValuesThatCannotBeStoredAsTheyAreAreRefusedAtTheDoor) {
    Prefs prefs(file);
    prefs.setInt("ClearStgNum", 2);
    // JSON has no way to write infinity, and a lone E9 or FF byte is not UTF-8. Each call is
    // dropped when made, for a bad key as for a bad value, so the save below has nothing to choke
    // on.
    prefs.setFloat("Bad", std::numeric_limits<float>::infinity());
    prefs.setString("Latin1", "caf\xE9");
    prefs.setInt("Key\xFF", 1);
    EXPECT_FALSE(prefs.hasKey("Bad"));
    EXPECT_FALSE(prefs.hasKey("Latin1"));
    EXPECT_FALSE(prefs.hasKey("Key\xFF"));
    EXPECT_TRUE(prefs.save());
    EXPECT_EQ(Prefs(file).getInt("ClearStgNum"), 2);
}

// Each bad key is refused alone: the rest of the store, and the next two starts, keep everything else.
TEST_F(PrefsTest, AKeyOfTheWrongTypeOrRangeCostsNoOtherKey) {
    // Far and Tiny are beyond a float. Wide and Low are whole numbers outside the 32-bit int
    // range, which ends at 2147483647, and Huge is the largest unsigned 64-bit value. List, Map,
    // None and Flag are types the store does not hold, and the last two bad entries have broken
    // UTF-8, one in the value and one in the key.
    std::ofstream(file, std::ios::binary) << "{\"ClearStgNum\": 3, \"Name\": \"\xE3\x81\x82\", \"Volume\": 0.5,"
                                             " \"Far\": 1e300, \"Tiny\": -1e300, \"Wide\": 3000000000,"
                                             " \"Low\": -3000000000, \"Huge\": 18446744073709551615,"
                                             " \"List\": [1], \"Map\": {}, \"None\": null, \"Flag\": true,"
                                             " \"Latin1\": \"caf\xE9\", \"Bad\xFFKey\": 1, \"Archive\": \"010000\"}";
    engine::Log::startCapture();
    // The first start meets the bad keys and saves over the file; the next two show that this
    // rewrite lost none of the good ones.
    for (int start = 0; start < 3; ++start) {
        Prefs prefs(file);
        EXPECT_TRUE(prefs.recoveryNote().empty()) << prefs.recoveryNote();
        EXPECT_EQ(prefs.getInt("ClearStgNum"), 3);
        EXPECT_EQ(prefs.getString("Name"), "\xE3\x81\x82");
        EXPECT_EQ(prefs.getString("Archive"), "010000");
        EXPECT_FLOAT_EQ(prefs.getFloat("Volume"), 0.5f);
        for (const char* refused : {"Far", "Tiny", "Wide", "Low", "Huge", "List", "Map", "None", "Flag", "Latin1"}) {
            EXPECT_FALSE(prefs.hasKey(refused)) << refused;
        }
        // A new value on each turn, so that every save has something to write.
        prefs.setInt("Starts", start);
        ASSERT_TRUE(prefs.save());
    }
    const std::string log = engine::Log::stopCapture();
    EXPECT_NE(log.find("\"Far\" holds a number beyond the float range"), std::string::npos) << log;
    EXPECT_NE(log.find("\"Latin1\" holds text that is not UTF-8"), std::string::npos) << log;
    // The store's own file must be the only entry: refusing single keys is not a corrupt store,
    // and no temporary file stays behind.
    for (const auto& entry : fs::directory_iterator(dir)) EXPECT_EQ(entry.path(), file) << "nothing is put aside";
}

// Not a file the store wrote: never read (a FIFO would block), renamed or replaced.
TEST_F(PrefsTest, APathThatIsNoRegularFileIsRefusedAndLeftAlone) {
    const fs::path folder = dir / "folder", fifo = dir / "fifo", link = dir / "link";
    fs::create_directories(folder / "inside");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(folder, link);
    // The link points to a folder, and /dev/null is a device that exists on the system itself, so
    // replacing it would do harm outside the test.
    for (const fs::path& path : {folder, fifo, link, fs::path("/dev/null")}) {
        EXPECT_NE(Prefs::problemWithPath(path), "") << path;
        engine::Log::setLevel(engine::LogLevel::Silent);
        Prefs prefs(path);
        engine::Log::setLevel(engine::LogLevel::Warning);
        EXPECT_FALSE(prefs.writable()) << path;
        // Tries to make the store write. The result of save() is not looked at; what counts is
        // that each path is still what it was, as checked after the loop.
        prefs.setInt("ClearStgNum", 1);
        prefs.save();
    }
    EXPECT_NE(Prefs::problemWithPath(folder).find("cannot be a folder"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(Prefs::problemWithPath(file), "") << "an absent file is fine";
    for (const auto& entry : fs::directory_iterator(dir)) {
        EXPECT_FALSE(entry.path().filename().string().find(".corrupt-") != std::string::npos) << entry.path();
        EXPECT_FALSE(entry.path().filename().string().ends_with(".tmp")) << entry.path();
    }
}

TEST_F(PrefsTest, SavingReplacesOnlyARegularFileThroughATemporaryFileOfItsOwn) {
    Prefs prefs(file);
    prefs.setInt("ClearStgNum", 1);
    ASSERT_TRUE(prefs.save());
    // A save writes here first and then puts the result in the store's place, so this name decides
    // what may stand in its way.
    const fs::path temporary = file.string() + ".tmp";

    std::ofstream(temporary) << "left by a killed write";
    prefs.setInt("ClearStgNum", 2);
    EXPECT_TRUE(prefs.save()) << "a stale temporary file of ours is replaced";

    engine::Log::setLevel(engine::LogLevel::Silent);
    // The save above used up the temporary file, so the name is free for a folder.
    fs::create_directories(temporary);
    prefs.setInt("ClearStgNum", 3);
    EXPECT_FALSE(prefs.save()) << "a folder where the temporary file goes stays";
    EXPECT_TRUE(fs::is_directory(temporary));
    // Taken away again, so that the next failure can only come from the folder at the store's own
    // path.
    fs::remove(temporary);

    fs::remove(file);
    fs::create_directories(file);
    EXPECT_FALSE(prefs.save()) << "a folder where the store was stays";
    engine::Log::setLevel(engine::LogLevel::Warning);
    EXPECT_TRUE(fs::is_directory(file));
}

// Run as root a read-only folder is writable, so the store sits under a file.
TEST_F(PrefsTest, AnUnwritableStoreIsSaidOnceAtTheStartAndNeverAgain) {
    std::ofstream(dir / "plain") << "a file, not a folder";
    engine::Log::startCapture();
    Prefs prefs(dir / "plain" / "prefs.json");
    EXPECT_FALSE(prefs.writable());
    for (int frame = 0; frame < 300; ++frame) {
        // A changed value on each turn makes every save a real attempt, as in a game that saves
        // each frame.
        prefs.setInt("Counter", frame);
        EXPECT_FALSE(prefs.save());
    }
    const std::string log = engine::Log::stopCapture();
    std::size_t said = 0;
    // Counts every place where the warning occurs. The search goes on one character past the last
    // hit, or it would find the same one for ever.
    for (std::size_t at = log.find("progress will not be kept"); at != std::string::npos;
         at = log.find("progress will not be kept", at + 1)) {
        ++said;
    }
    EXPECT_EQ(said, 1u) << log;
    EXPECT_EQ(prefs.getInt("Counter"), 299) << "the game plays on with the store in memory";
}

TEST_F(PrefsTest, KillingTheProcessWhileItSavesNeverLeavesAnUnreadableStore) {
    // The wait before the kill grows by 0.7 ms a round, from 2 ms to 15.3 ms, so that the blow
    // falls at different moments of a save. The folder is not emptied in between, so later rounds
    // also write over an existing store.
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs prefs(file);
            // The child has no way out of this loop, so it never runs on into the test framework's
            // code; only the kill ends it.
            for (int i = 0;; ++i) {
                prefs.setInt("Counter", i);
                // The length moves between 4000 and 4996 characters, so the file keeps changing
                // size, and a write that stopped halfway would not look whole.
                prefs.setString("Padding", std::string(static_cast<std::size_t>(4000 + i % 997), 'x'));
                prefs.save();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The child may die before its first save is done; then there is no store to judge.
        if (!fs::exists(file)) continue;
        engine::Log::setLevel(engine::LogLevel::Silent);
        Prefs survivor(file);
        engine::Log::setLevel(engine::LogLevel::Warning);
        // A note would mean the file could not be read and was put aside. An empty one, together
        // with the Counter key below, shows a complete save.
        EXPECT_TRUE(survivor.recoveryNote().empty()) << "round " << round << ": " << survivor.recoveryNote();
        EXPECT_TRUE(survivor.hasKey("Counter"));
    }
}
