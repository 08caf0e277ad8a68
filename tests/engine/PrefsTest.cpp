#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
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
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir, file;
};

TEST_F(PrefsTest, TypedKeysWithDefaultsSurviveASave) {
    {
        Prefs prefs(file);
        EXPECT_EQ(prefs.getInt("ClearStgNum"), 0);
        EXPECT_EQ(prefs.getInt("Audio", 1), 1);
        EXPECT_EQ(prefs.getString("ArchiveItem"), "");
        prefs.setInt("ClearStgNum", 3);
        prefs.setFloat("Volume", 0.5f);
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
    for (const char* bytes : {"{\"ClearStgNum\": 2", "[1, 2]", "{\"a\": [1]}", "\x00\x01garbage"}) {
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
        prefs.setInt("ClearStgNum", 1);
        EXPECT_TRUE(prefs.save());
        EXPECT_EQ(Prefs(file).getInt("ClearStgNum"), 1);
    }
}

TEST_F(PrefsTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
    Prefs prefs(file);
    prefs.setFloat("Bad", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(prefs.hasKey("Bad"));
}

TEST_F(PrefsTest, KillingTheProcessWhileItSavesNeverLeavesAnUnreadableStore) {
    for (int round = 0; round < 20; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Prefs prefs(file);
            for (int i = 0;; ++i) {
                prefs.setInt("Counter", i);
                prefs.setString("Padding", std::string(static_cast<std::size_t>(4000 + i % 997), 'x'));
                prefs.save();
            }
        }
        ::usleep(static_cast<useconds_t>(2000 + round * 700));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (!fs::exists(file)) continue;
        engine::Log::setLevel(engine::LogLevel::Silent);
        Prefs survivor(file);
        engine::Log::setLevel(engine::LogLevel::Warning);
        EXPECT_TRUE(survivor.recoveryNote().empty()) << "round " << round << ": " << survivor.recoveryNote();
        EXPECT_TRUE(survivor.hasKey("Counter"));
    }
}
