/*
 * Checks the engine's services that face the host system: opening links, locale and screen facts,
 * quitting, data and cache folders, and the network state. The launcher, the locale override and
 * the environment variables are shared by the whole process, so the code that sets them also
 * clears them for the tests that follow. Each check sets its input first and then asks the engine,
 * since the answers come from that shared state.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/headless/CommandLine.h"
#include "engine/platform/Device.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Reachability.h"
#include "tests/support/EngineTest.h"

namespace {

// Swaps the real launcher for one that records the link and reports success, so no browser starts
// and each link handed on shows up in opened.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::OpenUrl::setLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The launcher captures this fixture, so it has to go before the fixture does, or a later
    // open() would call into a destroyed object.
    void TearDown() override { engine::OpenUrl::setLauncher(nullptr); }
    std::vector<std::string> opened;
};

TEST_F(OpenUrlTest, OnlyWebAndMailLinksAreHandedToTheDesktop) {
    const char* allowed[] = {"https://example.com/app", "http://example.com", "HTTPS://example.com/a?b=c",
                             "mailto:help@example.com?subject=%E3%83%B4 [Android]&body=x"};
    for (const char* url : allowed) EXPECT_TRUE(engine::OpenUrl::open(url)) << url;
    EXPECT_EQ(opened.size(), std::size(allowed));
    // The last link holds percent escapes, a space and square brackets, so any re-encoding on the
    // way would show here.
    EXPECT_EQ(opened.back(), allowed[3]) << "the link goes out unchanged";

    const char* refused[] = {"file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "https:", "https://",
                             "http:example.com", "-e https://example.com", "https://example.com/\nrm -rf ~",
                             "mailto:", "", "intent://scan/#Intent;end", " https://example.com"};
    // Each refusal has to return false, and the count below shows that the launcher was not called
    // either.
    for (const char* url : refused) EXPECT_FALSE(engine::OpenUrl::open(url)) << url;
    EXPECT_EQ(opened.size(), std::size(allowed)) << "nothing refused reached the opener";
}

TEST(DeviceTest, TheLanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* language;
        const char* bare;
    };
    // The bare locale ends before the dot and the language before the underscore: "ja_JP.UTF-8"
    // gives "ja_JP" and "ja". "C" and "POSIX" name no language, so both answers are empty.
    const Case cases[] = {{"ja_JP.UTF-8", "ja", "ja_JP"}, {"en_US", "en", "en_US"}, {"zh_TW.Big5", "zh", "zh_TW"},
                          {"C", "", ""}, {"POSIX", "", ""}, {"de", "de", "de"}, {"", "", ""}};
    for (const Case& c : cases) {
        engine::Device::setLocaleOverride(c.locale);
        EXPECT_EQ(engine::Device::systemLanguage(), c.language) << c.locale;
        EXPECT_EQ(engine::Device::systemLocale(), c.bare) << c.locale;
    }
    // The override is dropped with nullopt first, because one left in place would hide the
    // environment variable set next.
    engine::Device::setLocaleOverride(std::nullopt);
    ::setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(engine::Device::systemLanguage(), "ja") << "without an override the environment decides";
    ::unsetenv("LC_ALL");
}

TEST(DeviceTest, HeadlessScreenIsThePortraitCanvasAndQuitEndsTheRun) {
    const engine::ScreenFacts screen = engine::Device::screen();
    EXPECT_EQ(screen.width, 640);
    EXPECT_EQ(screen.height, 1136);
    EXPECT_GT(screen.density, 0);

    engine::Engine engine({NIGHTCELL_FIXTURES, "", 1});
    engine::Driver driver(engine);
    // quit() is static and names no engine, yet the request has to reach the one built above.
    engine::Device::quit();
    EXPECT_TRUE(engine.quitRequested());
    driver.advance(10);
    EXPECT_EQ(engine.clock().frame(), 0u) << "a quitting run steps no more frames";
}

TEST(PathsTest, TheDataAndCacheFoldersCanBeMovedAndAreMade) {
    const auto root = std::filesystem::temp_directory_path() / ("nightcell-paths-" + std::to_string(::getpid()));
    ::setenv("NIGHTCELL_DATA_DIR", (root / "data").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", (root / "xdg").c_str(), 1);
    // NIGHTCELL_DATA_DIR is the data folder itself, while XDG_CACHE_HOME is only a parent that
    // gets a "nightcell" folder beneath it.
    EXPECT_EQ(engine::Paths::dataDirectory(), root / "data");
    EXPECT_EQ(engine::Paths::cacheDirectory(), root / "xdg" / "nightcell");
    // The test never creates this folder, so asking for the path must have made it.
    EXPECT_TRUE(std::filesystem::is_directory(root / "xdg" / "nightcell"));
    ::unsetenv("NIGHTCELL_DATA_DIR");
    ::unsetenv("XDG_CACHE_HOME");
    std::filesystem::remove_all(root);
}

TEST(ReachabilityTest, TheCommandLineFixesTheAnswer) {
    engine::CommandLine options;
    // parse() returns the error text, so an empty result means success; "--font" without its value
    // has to give a message.
    ASSERT_EQ(engine::CommandLine::parse({"--offline", "--font", "/x/font.ttf"}, options), "");
    EXPECT_EQ(options.network, "offline");
    EXPECT_EQ(options.fontFile, "/x/font.ttf");
    EXPECT_NE(engine::CommandLine::parse({"--font"}, options), "");

    engine::Reachability::setMode(engine::NetworkMode::Offline);
    EXPECT_FALSE(engine::Reachability::isReachable());
    engine::Reachability::setMode(engine::NetworkMode::Online);
    EXPECT_TRUE(engine::Reachability::isReachable());
    // The automatic answer depends on the machine, so it is compared with systemHasRoute() instead
    // of a fixed value.
    engine::Reachability::setMode(engine::NetworkMode::Auto);
    EXPECT_EQ(engine::Reachability::isReachable(), engine::Reachability::systemHasRoute());
}

}  // namespace
