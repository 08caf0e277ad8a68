// The remote ad configuration end to end: the game starts against the
// loopback configuration server, runs after runs over one stored-preferences
// file and one cache folder.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "AdsTestSupport.h"
#include "ConfigServer.h"
#include "FakeBannerAd.h"
#include "ads/AdsConfigAddress.h"
#include "ads/AdsManager.h"
#include "engine/platform/Log.h"

namespace {

using ads_test::ConfigServer;
using ads_test::GameRun;
using ads_test::Route;

const char* const pubVersion = "/cfg/Pub/Android_Ver.txt";
const char* const pubSettings = "/cfg/Pub/Android_Setting.json";

// The banner switch times, 30 and 15, differ from the built-in 20, so hasGoodValues and
// hasBuiltInValues can never both hold for one run.
const std::string goodSettings = R"([
  {"type":"banner","number":1,"switchTime":30.0,"rateNend":2,"rateZucks":1,"rateAdfuri":1},
  {"type":"banner","number":2,"switchTime":15.0,"rateNend":1,"rateZucks":0,"rateAdfuri":0},
  {"type":"inters","frequency":3,"interval":2.5,"rateNend":1,"rateZucks":0,"rateIm":1,"rateAdfuri":0},
  {"type":"webView","url":"http://127.0.0.1:9/notice.html","frequency":4}
])";

// Configures slot 1 alone, with values that differ from goodSettings in every member: 12 for 30,
// and weights 0, 3, 0 for 2, 1, 1.
const std::string newerSettings = R"([
  {"type":"banner","number":1,"switchTime":12.0,"rateNend":0,"rateZucks":3,"rateAdfuri":0}
])";

// What a run ended with, read while its engine was alive.
struct Outcome {
    // Stays 0 if the manager never became ready; the tests expect exactly 1.
    int handOvers = 0;
    float switchTime1 = 0;
    int nend1 = 0, zucks1 = 0, adfuri1 = 0;
    float switchTime2 = 0;
    int nend2 = 0;
    AdsDataClass::AdsDataInters inters;
    std::string url;
    int webViewRate = 0;
    // The stored preference as text, "(none)" when nothing is stored, which keeps a stored 0 apart
    // from no version at all.
    std::string storedVersion;

    // Banners start with a switch time of 20 and zero weights. The interstitial values are
    // compared with a default-constructed AdsDataInters, so a changed default there needs no
    // change here.
    bool hasBuiltInValues() const {
        const AdsDataClass::AdsDataInters defaults;
        return switchTime1 == 20 && nend1 == 0 && zucks1 == 0 && adfuri1 == 0 &&
               switchTime2 == 20 && nend2 == 0 && inters.iFrequency == defaults.iFrequency &&
               inters.fInterval == defaults.fInterval && inters.iRateNend == defaults.iRateNend &&
               inters.iRateIm == defaults.iRateIm && url.empty() && webViewRate == 0;
    }
    // Exact float comparison works here because 30, 15 and 2.5 have exact binary forms.
    bool hasGoodValues() const {
        return switchTime1 == 30 && nend1 == 2 && zucks1 == 1 && adfuri1 == 1 &&
               switchTime2 == 15 && nend2 == 1 && inters.iFrequency == 3 &&
               inters.fInterval == 2.5f && inters.iRateIm == 1 &&
               url == "http://127.0.0.1:9/notice.html" && webViewRate == 4;
    }
};

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// How often the configuration was handed over to the manager, by what it logged.
int handOversIn(const std::string& log, const AdsManager& manager) {
    // The first hand-over shows as readiness and each later one as a log line, so a ready manager
    // with two such lines gives 3. The log must cover the run from its start, or later hand-overs
    // go uncounted.
    return manager.bAdsReady() ? 1 + occurrences(log, "handed over again") : 0;
}

// Binary mode keeps line endings as they are, so the cache can be compared byte for byte. A file
// that cannot be opened gives an empty string.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Points the game at the loopback server and at a cache and preferences file in a temporary
// folder. Each play() is a fresh engine over the same files, which is how a test carries state
// from one run to the next.
class RemoteConfigTest : public ads_test::WithConfigServer {
protected:
    std::filesystem::path prefsFile() const { return temp_.path() / "prefs.json"; }
    std::filesystem::path cacheFile() const {
        return temp_.path() / "cache" / "Android_Setting.json";
    }

    void servePub(const std::string& version, const std::string& settings) {
        server().serve(pubVersion, version);
        server().serve(pubSettings, settings);
    }

    // One whole run of the game, until a second after the hand-over.
    Outcome play(const std::string& scene = "AdsRun") {
        // Capturing starts before the run is built, since the hand-over can already come while the
        // manager is being created.
        engine::Log::startCapture();
        GameRun run(prefsFile(), scene);
        Outcome out;
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(run.awaitHandOver()) << "the configuration was never handed over";
        AdsManager* manager = run.manager();
        // The extra second gives a wrong second hand-over time to appear in the log.
        run.driver().advance(1);
        const std::string log = engine::Log::stopCapture();
        // The untouched Outcome has switch times of 0, so it passes neither hasBuiltInValues nor
        // hasGoodValues.
        if (manager == nullptr) return out;
        out.handOvers = handOversIn(log, *manager);
        const AdsDataClass::AdsDataBanner& slot1 = manager->bannerSlot(1)->C_DataBanner;
        const AdsDataClass::AdsDataBanner& slot2 = manager->bannerSlot(2)->C_DataBanner;
        out.switchTime1 = slot1.fSwitchTime;
        out.nend1 = slot1.iRateNend;
        out.zucks1 = slot1.iRateZucks;
        out.adfuri1 = slot1.iRateAdfuri;
        out.switchTime2 = slot2.fSwitchTime;
        out.nend2 = slot2.iRateNend;
        if (const AdsDataClass::AdsDataInters* inters = manager->intersData()) out.inters = *inters;
        out.url = manager->url;
        out.webViewRate = manager->iWebViewRate;
        // Everything is copied into the outcome before quit(), so the tests compare plain values
        // and hold no pointers into a finished engine.
        out.storedVersion = run.driver().prefText("AdsVer_AndroidPub");
        run.engine().quit();
        return out;
    }

    // A good first run: version 3 downloaded, cached and stored.
    void playGoodFirstRun() {
        servePub("3", goodSettings);
        const Outcome first = play();
        ASSERT_TRUE(first.hasGoodValues());
        ASSERT_EQ(first.storedVersion, "3");
        ASSERT_EQ(fileText(cacheFile()), goodSettings);
    }

    // Declared before cache_, whose initializer reads the folder's path. Members are destroyed in
    // reverse order, so the cache setting ends before the folder object does.
    ads_test::TempFolder temp_;
    ads_test::ScopedEnv address_{AdsConfigAddress::environmentVariable, server().base()};
    ads_test::ScopedEnv cache_{"NIGHTCELL_CACHE_DIR", (temp_.path() / "cache").string()};
    ads_test::DeviceSetting device_{"ja_JP"};
};


// Three runs share one set of files: nothing stored leads to a download, an equal version to the
// cache, and a changed version to a new download that replaces both cache and stored version.
TEST_F(RemoteConfigTest, theServerVersionDecidesBetweenCacheAndDownload) {
    // The line ending belongs to the served text only; the version is expected to be stored as
    // plain "3".
    servePub("3\r\n", goodSettings);
    const Outcome first = play();
    EXPECT_EQ(first.handOvers, 1);
    EXPECT_TRUE(first.hasGoodValues());
    EXPECT_EQ(first.storedVersion, "3");
    EXPECT_EQ(fileText(cacheFile()), goodSettings)
        << "the cache holds the downloaded bytes unchanged";
    EXPECT_EQ(server().hits(pubSettings), 1);

    const Outcome second = play();
    EXPECT_EQ(second.handOvers, 1);
    EXPECT_TRUE(second.hasGoodValues()) << "the cached copy is applied";
    // The version is asked for on every start, even when the settings then come from the cache.
    EXPECT_EQ(server().hits(pubVersion), 2);
    EXPECT_EQ(server().hits(pubSettings), 1) << "a current cache is not downloaded again";

    servePub("4", newerSettings);
    const Outcome third = play();
    EXPECT_EQ(server().hits(pubSettings), 2);
    EXPECT_EQ(third.storedVersion, "4");
    EXPECT_EQ(third.switchTime1, 12);
    EXPECT_EQ(third.zucks1, 3);
    EXPECT_EQ(third.nend1, 0);
    EXPECT_EQ(fileText(cacheFile()), newerSettings);
}

// A served 0 must not be taken as equal to "nothing stored", or a first run would look for a cache
// that does not exist.
TEST_F(RemoteConfigTest, aServerVersionOfZeroOnAFirstRunDownloads) {
    servePub("0", goodSettings);
    const Outcome first = play();
    EXPECT_TRUE(first.hasGoodValues());
    EXPECT_EQ(first.storedVersion, "0");
    EXPECT_EQ(server().hits(pubSettings), 1);
}

TEST_F(RemoteConfigTest, anUnreadableCacheIsDownloadedAgain) {
    playGoodFirstRun();
    // Cuts the cached JSON off inside a string. The stored and served versions are still both 3,
    // so only the failed reading of the cache can cause the second download.
    std::ofstream(cacheFile(), std::ios::binary | std::ios::trunc) << "[{\"type\":\"ban";
    const Outcome again = play();
    EXPECT_TRUE(again.hasGoodValues());
    EXPECT_EQ(server().hits(pubSettings), 2);
    EXPECT_EQ(fileText(cacheFile()), goodSettings);
}

// A killed write's temporary file is removed at the next start; one a live process may still be writing stays.
TEST_F(RemoteConfigTest, theTemporaryFileOfAKilledWriteIsRemovedAtTheNextStart) {
    playGoodFirstRun();
    // The two names differ only in the number after ".part-", and only this first file may be gone
    // after the next start.
    const std::filesystem::path killed = cacheFile().string() + ".part-2147483646";
    const std::filesystem::path live = cacheFile().string() + ".part-1";
    std::ofstream(killed) << "half";
    std::ofstream(live) << "being written";
    const Outcome again = play();
    EXPECT_TRUE(again.hasGoodValues());
    EXPECT_FALSE(std::filesystem::exists(killed));
    EXPECT_TRUE(std::filesystem::exists(live));
}

// One way for the settings download to fail. The name becomes part of the test's name, so it may
// hold only letters, digits and underscores; the route's path stays empty until the test fills it
// in.
struct BadDownload {
    const char* name;
    Route route;
    const char* scene;
};

// Lets a failing case print its name instead of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BadDownload& c) {
    return out << c.name;
}

class RemoteConfigBadDownloadTest : public RemoteConfigTest,
                                    public ::testing::WithParamInterface<BadDownload> {};

// A newer version is announced but its settings cannot be had: the game runs
// on the built-in values, and the good cache and its version stay for the
// next run.
TEST_P(RemoteConfigBadDownloadTest, keepsCacheAndVersionAndUsesBuiltInValues) {
    // Leaves version 3 stored, the good cache on disk and one hit on the settings, which the
    // counts below build on.
    playGoodFirstRun();
    Route route = GetParam().route;
    route.path = pubSettings;
    server().serve(pubVersion, "4");
    server().route(route);
    const Outcome outcome = play(GetParam().scene);
    EXPECT_EQ(outcome.handOvers, 1);
    EXPECT_TRUE(outcome.hasBuiltInValues());
    EXPECT_EQ(outcome.storedVersion, "3");
    EXPECT_EQ(fileText(cacheFile()), goodSettings);
    // One hit from the good first run and one from the failed download: the run does not try
    // again.
    EXPECT_EQ(server().hits(pubSettings), 2);
}

// The serverError and timeOut cases carry the good settings, so it is the status or the missing
// answer that must make them fail, not the body. The truncated and cutShort cases share the same
// first 60 characters, but only the first uses the server's "truncate" mode. In wrongKindOfMember
// the weight is the string "2" where a number belongs, and the built-in 0 must stay.
INSTANTIATE_TEST_SUITE_P(
    Downloads, RemoteConfigBadDownloadTest,
    ::testing::Values(
        BadDownload{"timeOut", Route{"", 200, goodSettings, 0, "hang"}, "AdsRunQuick"},
        BadDownload{"serverError", Route{"", 500, goodSettings}, "AdsRun"},
        BadDownload{"notFoundPage", Route{"", 404, "<html><body>404 Not Found</body></html>"},
                    "AdsRun"},
        BadDownload{"garbage", Route{"", 200, "<html><body>maintenance</body></html>"}, "AdsRun"},
        BadDownload{"truncated", Route{"", 200, goodSettings.substr(0, 60), 0, "truncate"},
                    "AdsRun"},
        BadDownload{"cutShort", Route{"", 200, goodSettings.substr(0, 60)}, "AdsRun"},
        BadDownload{"objectNotArray", Route{"", 200, R"({"type":"banner","number":1})"}, "AdsRun"},
        BadDownload{"wrongKindOfMember",
                    Route{"", 200, R"([{"type":"banner","number":1,"rateNend":"2"}])"}, "AdsRun"},
        BadDownload{"oversize", Route{"", 200, "", 0, "normal", "", 2 * 1024 * 1024}, "AdsRun"},
        BadDownload{"redirect", Route{"", 302, "", 0, "redirect", "/cfg/Pub/Other.json"},
                    "AdsRun"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, aTimedOutDownloadIsCancelled) {
    server().serve(pubVersion, "1");
    server().route(Route{pubSettings, 200, "", 0, "hang"});
    const Outcome outcome = play("AdsRunQuick");
    EXPECT_TRUE(outcome.hasBuiltInValues());
    bool aborted = false;
    // The server notices the closed connection in its own time, so this polls for up to 250 x 20
    // ms, about 5 seconds, and stops at the first sign of it.
    for (int i = 0; i < 250 && !aborted; ++i) {
        aborted = server().aborted(pubSettings) == 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(aborted) << "the timed-out request still holds its connection";
}

// One way for the version request to give nothing usable, put together like BadDownload; here the
// test sets the route's path to the version file.
struct BadVersion {
    const char* name;
    Route route;
    const char* scene;
};

std::ostream& operator<<(std::ostream& out, const BadVersion& c) {
    return out << c.name;
}

class RemoteConfigBadVersionTest : public RemoteConfigTest,
                                   public ::testing::WithParamInterface<BadVersion> {};

// Without a usable version: a first run asks for nothing more and keeps the
// built-in values; a run with a version stored reads its cache.
TEST_P(RemoteConfigBadVersionTest, firstRunsUseBuiltInsAndLaterRunsTheCache) {
    Route route = GetParam().route;
    route.path = pubVersion;
    server().route(route);
    // Good settings are on offer, so zero hits below show that the game did not ask, rather than
    // that it asked and failed.
    server().serve(pubSettings, goodSettings);
    const Outcome fresh = play(GetParam().scene);
    EXPECT_EQ(fresh.handOvers, 1);
    EXPECT_TRUE(fresh.hasBuiltInValues());
    EXPECT_EQ(fresh.storedVersion, "(none)");
    EXPECT_EQ(server().hits(pubSettings), 0);

    // Takes the bad version route away so that the good first run can succeed. The fresh run
    // stored no version, so the next one still counts as a first run.
    server().clear();
    playGoodFirstRun();
    server().route(route);
    const Outcome cached = play(GetParam().scene);
    EXPECT_TRUE(cached.hasGoodValues());
    EXPECT_EQ(cached.storedVersion, "3");
    // The one hit is the good run's own download; the run with the bad version read the cache.
    EXPECT_EQ(server().hits(pubSettings), 1);
}

// The notFound and timeOut cases carry "4", a body that would do as a version, so the status or
// the timeout has to rule it out. 99999999999 lies beyond the 32-bit limit of 2147483647, and
// "3.5" must not be read as 3, which would hide the bad answer behind a matching version.
INSTANTIATE_TEST_SUITE_P(
    Versions, RemoteConfigBadVersionTest,
    ::testing::Values(BadVersion{"letters", Route{"", 200, "abc"}, "AdsRun"},
                      BadVersion{"empty", Route{"", 200, ""}, "AdsRun"},
                      BadVersion{"negative", Route{"", 200, "-1"}, "AdsRun"},
                      BadVersion{"tooLarge", Route{"", 200, "99999999999"}, "AdsRun"},
                      BadVersion{"fraction", Route{"", 200, "3.5"}, "AdsRun"},
                      BadVersion{"notFound", Route{"", 404, "4"}, "AdsRun"},
                      BadVersion{"redirect", Route{"", 302, "", 0, "redirect", "/v"}, "AdsRun"},
                      BadVersion{"timeOut", Route{"", 200, "4", 0, "hang"}, "AdsRunQuick"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, withTheServerDownTheCacheServesUntilItIsGone) {
    // A server of its own, because it is stopped halfway through while the fixture's server keeps
    // running. The address set below stands in for the fixture's until the test ends.
    ConfigServer own;
    ASSERT_TRUE(own.running()) << own.startError();
    ads_test::ScopedEnv address(AdsConfigAddress::environmentVariable, own.base());
    own.serve(pubVersion, "3");
    own.serve(pubSettings, goodSettings);
    ASSERT_TRUE(play().hasGoodValues());
    own.stop();

    const Outcome offline = play();
    EXPECT_TRUE(offline.hasGoodValues());
    EXPECT_EQ(offline.storedVersion, "3");

    std::filesystem::remove(cacheFile());
    const Outcome noCache = play();
    EXPECT_EQ(noCache.handOvers, 1);
    EXPECT_TRUE(noCache.hasBuiltInValues());
    // The version stays stored although its cache is gone; the failed run changes neither.
    EXPECT_EQ(noCache.storedVersion, "3");
}

TEST_F(RemoteConfigTest, theDevelopmentFolderHasItsOwnFilesAndVersion) {
    // The Pub settings give slot 1 a Nend weight of 0 and the Dev settings give 2, so the 2 read
    // below can only come from the Dev folder.
    servePub("3", newerSettings);
    server().serve("/cfg/Dev/Android_Ver.txt", "7");
    server().serve("/cfg/Dev/Android_Setting.json", goodSettings);
    // Runs the game directly instead of through play(), which reads only the stored Pub version.
    GameRun run(prefsFile(), "AdsRunDev");
    ASSERT_TRUE(run.awaitHandOver());
    EXPECT_EQ(run.manager()->bannerSlot(1)->C_DataBanner.iRateNend, 2);
    EXPECT_EQ(run.driver().prefText("AdsVer_AndroidDev"), "7");
    EXPECT_EQ(run.driver().prefText("AdsVer_AndroidPub"), "(none)");
    EXPECT_EQ(server().hits(pubVersion), 0);
    EXPECT_EQ(server().hits(pubSettings), 0);
}

TEST_F(RemoteConfigTest, debugLoggingForgetsStoredVersionsAndDownloadsEveryStart) {
    playGoodFirstRun();
    {
        // Plants versions under two other keys, using the scene with the fetch off so that the
        // server's hit count stays at 1. The block ends this engine before the next run opens the
        // same preferences file.
        GameRun seed(prefsFile(), "AdsRunOff");
        seed.engine().prefs().setInt("AdsVer_iOSPub", 5);
        seed.engine().prefs().setInt("AdsVer_AndroidDev", 5);
        seed.engine().quit();
    }
    engine::Log::startCapture();
    GameRun run(prefsFile(), "AdsRunDebug");
    const bool handedOver = run.awaitHandOver();
    const std::string log = engine::Log::stopCapture();
    ASSERT_TRUE(handedOver);
    // The second download happens although the stored version equalled the served 3, because the
    // debug run forgot it first. Only the key it then downloads for is stored again.
    EXPECT_EQ(server().hits(pubSettings), 2);
    EXPECT_EQ(run.driver().prefText("AdsVer_AndroidPub"), "3");
    EXPECT_EQ(run.driver().prefText("AdsVer_iOSPub"), "(none)");
    EXPECT_EQ(run.driver().prefText("AdsVer_AndroidDev"), "(none)");
    // "iFileVer => 0" is the telling line: version 3 was stored by the first run, yet the debug
    // run starts from 0.
    for (const char* line :
         {"WWWConnectStart", "Ver ConnectURL => ", "iFileVer => 0", "Ver Connect Success",
          "Json ConnectURL => ", "Json Connect Success", "C_adsData.iRateNend:: 2"}) {
        EXPECT_NE(log.find(line), std::string::npos) << line;
    }
}

TEST_F(RemoteConfigTest, withoutAnAddressOrWithTheFetchOffNothingIsAsked) {
    servePub("3", goodSettings);
    struct Case {
        const char* scene;
        std::optional<std::string> address;
    };
    // The cases are no address at all, an address with a scheme other than http or https, and a
    // good address in a scene with the fetch off.
    for (const Case& c :
         {Case{"AdsRun", std::nullopt}, Case{"AdsRun", std::string("ftp://127.0.0.1/cfg/")},
          Case{"AdsRunOff", server().base()}}) {
        ads_test::ScopedEnv address(AdsConfigAddress::environmentVariable, c.address);
        engine::Log::startCapture();
        GameRun run(prefsFile(), c.scene);
        ASSERT_NE(run.manager(), nullptr);
        EXPECT_TRUE(run.manager()->bAdsReady())
            << c.scene << ": the hand-over comes during the manager's creation";
        // As in play(), the extra second leaves room for a second hand-over to be logged before
        // the count is taken.
        run.driver().advance(1);
        EXPECT_EQ(handOversIn(engine::Log::stopCapture(), *run.manager()), 1);
        EXPECT_EQ(run.manager()->bannerSlot(1)->C_DataBanner.fSwitchTime, 20);
    }
    EXPECT_EQ(server().hits(pubVersion), 0);
}

TEST_F(RemoteConfigTest, theCommandLineAddressWinsOverTheEnvironment) {
    servePub("3", goodSettings);
    // Hides the fixture's address behind a path that serves nothing, so good values can only
    // arrive through the command-line address.
    ads_test::ScopedEnv elsewhere(AdsConfigAddress::environmentVariable,
                                  server().url("/elsewhere/"));
    AdsConfigAddress::setFromCommandLine(server().base());
    const Outcome outcome = play();
    // The command-line address is static and outlives the run, so it is emptied before the checks;
    // otherwise it would also override the environment in later tests.
    AdsConfigAddress::setFromCommandLine("");
    EXPECT_TRUE(outcome.hasGoodValues());
    EXPECT_EQ(server().hits("/elsewhere/Pub/Android_Ver.txt"), 0);
}

// Starts with no environment address, so the first three results depend on the scene's address
// alone: empty stays empty, a missing final slash is added, and file: gives an empty result.
TEST(AdsConfigAddress, resolvesCommandLineThenEnvironmentThenSceneData) {
    ads_test::ScopedEnv unset(AdsConfigAddress::environmentVariable, std::nullopt);
    EXPECT_EQ(AdsConfigAddress::resolve(""), "");
    EXPECT_EQ(AdsConfigAddress::resolve("http://127.0.0.1:8000/cfg"), "http://127.0.0.1:8000/cfg/");
    EXPECT_EQ(AdsConfigAddress::resolve("file:///tmp/cfg/"), "") << "only http and https";
    {
        // With all three sources filled, the environment beats the scene and then the command line
        // beats the environment.
        ads_test::ScopedEnv set(AdsConfigAddress::environmentVariable,
                                std::string("https://127.0.0.1/env/"));
        EXPECT_EQ(AdsConfigAddress::resolve("http://127.0.0.1/scene/"), "https://127.0.0.1/env/");
        AdsConfigAddress::setFromCommandLine("http://127.0.0.1/cli/");
        EXPECT_EQ(AdsConfigAddress::resolve("http://127.0.0.1/scene/"), "http://127.0.0.1/cli/");
        AdsConfigAddress::setFromCommandLine("");
    }
}

}  // namespace
