// Interstitials: which requests show an ad, which network shows it and when,
// the Adfurikun touch blocker, and the draw's bounds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "FakeInterstitialAd.h"
#include "ads/AdsConfigAddress.h"
#include "ads/AdsManager.h"
#include "ads/AdsViewSeting.h"

namespace {

// Maps the short network names, as setShow takes them, to the scene objects carrying the fakes.
const std::map<std::string, std::string> networkObjects{
    {"Nend", "NendAdInterstitial"},
    {"imobile", "ImobileAdInters"},
    {"Zucks", "ZucksAdInters"},
    {"Adfuri", "AdfurikunUtility"},
};

// Runs the game headless with fake networks. Most tests call start() first, as run() and the
// helpers built on it need the game it creates; the weights and frequency are then set directly in
// data().
class IntersTest : public ::testing::Test {
protected:
    void start(const std::string& locale, const std::string& scene = "AdsRunInters") {
        // The locale has to be in place before the game starts, since it decides which rules for
        // requests apply.
        device_.emplace(locale);
        run_.emplace(temp_.path() / "prefs.json", scene);
        ASSERT_NE(manager(), nullptr);
        ASSERT_NE(inters(), nullptr);
    }

    ads_test::GameRun& run() { return *run_; }
    AdsManager* manager() { return AdsManager::instance(); }
    AdsManagerInters* inters() { return manager()->C_PropertyInters.gcAdsInters.get(); }
    AdsDataClass::AdsDataInters& data() { return inters()->C_DataInters; }

    // Null when the scene lacks the object or the object has no fake on it.
    FakeInterstitialAd* network(const std::string& name) {
        engine::GameObject* object = run().engine().find(networkObjects.at(name));
        return object != nullptr ? object->getComponent<FakeInterstitialAd>() : nullptr;
    }
    // Every network's shows so far, in the order of the names above.
    std::map<std::string, int> shows() {
        // A network missing from the scene gets no entry; reading it with [] from the returned map
        // still gives 0.
        std::map<std::string, int> counts;
        for (const auto& [name, object] : networkObjects) {
            if (FakeInterstitialAd* fake = network(name)) counts[name] = static_cast<int>(fake->shownSpots.size());
        }
        return counts;
    }
    int totalShows() {
        int total = 0;
        for (const auto& [name, count] : shows()) total += count;
        return total;
    }
    // One request as a menu screen makes it, and the wait until it would be up.
    void requestAndWait(bool counted = true) {
        manager()->ctrlShowInters(counted, AdsManager::callerDefaultDelay);
        run().driver().advance(data().fInterval + 0.1);
    }
    // Leaves a single network with weight, so that the draw has one possible outcome.
    void onlyNend() {
        data().iRateNend = 1;
        data().iRateIm = data().iRateZucks = data().iRateAdfuri = 0;
    }

    // Members are destroyed in reverse order: the game ends first, then the locale, the
    // environment variable and the folder holding its prefs are given up.
    ads_test::TempFolder temp_;
    ads_test::ScopedEnv noAddress_{AdsConfigAddress::environmentVariable, std::nullopt};
    std::optional<ads_test::DeviceSetting> device_;
    std::optional<ads_test::GameRun> run_;
};

// With frequency 3, requests 3 and 6 of the six show an ad and the others only raise the count.
TEST_F(IntersTest, aCountedRequestGoesOnEveryFrequencyThTime) {
    start("ja_JP");
    onlyNend();
    for (int frequency : {1, 2, 3}) {
        data().iFrequency = frequency;
        // Starts each frequency from zero, whatever the round before left behind.
        data().iCountFrequency = 0;
        std::vector<bool> wentOn;
        for (int request = 1; request <= 6; ++request) {
            const int before = totalShows();
            requestAndWait();
            wentOn.push_back(totalShows() > before);
        }
        for (int request = 1; request <= 6; ++request)
            EXPECT_EQ(wentOn[request - 1], request % frequency == 0)
                << "frequency " << frequency << ", request " << request;
    }
}

// Two counted requests bring the count to 2. The uncounted one shows an ad and leaves it at 2, so
// the next counted one is the third and shows again.
TEST_F(IntersTest, uncountedRequestsNeitherRaiseNorResetTheCount) {
    start("ja_JP");
    onlyNend();
    data().iFrequency = 3;
    requestAndWait();
    requestAndWait();
    requestAndWait(false);
    EXPECT_EQ(totalShows(), 1) << "the uncounted one goes on";
    EXPECT_EQ(data().iCountFrequency, 2);
    requestAndWait();
    EXPECT_EQ(totalShows(), 2) << "the third counted one";
}

// Each delay is checked 0.05 s before and after its due time: 2.5 s means nothing at 2.45 s and
// one more show at 2.55 s.
TEST_F(IntersTest, theDelayIsTheConfiguredOneFor9999AndOtherwiseAsGiven) {
    start("ja_JP");
    onlyNend();
    struct Case {
        float delay;
        double shownBy;
    };
    for (const Case c : {Case{9999, 1.4}, Case{0, 0.02}, Case{2.5f, 2.5}}) {
        const int before = totalShows();
        manager()->ctrlShowInters(false, c.delay);
        // A delay of 0 has no time before it to check, so only the later check applies.
        if (c.shownBy > 0.05) {
            run().driver().advance(c.shownBy - 0.05);
            EXPECT_EQ(totalShows(), before) << "delay " << c.delay;
        }
        run().driver().advance(0.1);
        EXPECT_EQ(totalShows(), before + 1) << "delay " << c.delay;
    }
}

// With frequency 2 the second request goes on and sets the count back to 0. The third arrives
// during its delay and changes nothing, so two more requests are needed for the next ad.
TEST_F(IntersTest, aRequestDuringTheDelayIsIgnoredAndNotCounted) {
    start("ja_JP");
    onlyNend();
    data().iFrequency = 2;
    requestAndWait();
    manager()->ctrlShowInters(true, 9999);
    manager()->ctrlShowInters(true, 9999);
    EXPECT_EQ(data().iCountFrequency, 0);
    // Longer than the delay, so an ad from the ignored request would have shown up as well.
    run().driver().advance(2);
    EXPECT_EQ(totalShows(), 1);
    requestAndWait();
    EXPECT_EQ(totalShows(), 1) << "counting starts again after the one that went on";
    requestAndWait();
    EXPECT_EQ(totalShows(), 2);
}

// Weights 2, 1 and 1 make a cycle of four draws. The totals are exact after each cycle, for
// example 6, 3 and 3 after the third, which independent random draws would not guarantee.
TEST_F(IntersTest, theWeightsAreDrawnWithoutReplacementOverACycle) {
    start("ja_JP");
    data().iRateNend = 2;
    data().iRateIm = 1;
    data().iRateZucks = 1;
    data().iRateAdfuri = 0;
    for (int cycle = 1; cycle <= 3; ++cycle) {
        // Uncounted, so that the frequency cannot hold back a draw.
        for (int pick = 0; pick < 4; ++pick) requestAndWait(false);
        const std::map<std::string, int> expected{{"Adfuri", 0}, {"Nend", 2 * cycle}, {"Zucks", cycle}, {"imobile", cycle}};
        EXPECT_EQ(shows(), expected) << "cycle " << cycle;
    }
}

// Uses a scene whose networks are only partly set up. Those that cannot show lose their weight at
// the start, so a draw cannot land on them.
TEST_F(IntersTest, networksWithoutIdsOrTemplatesWeighNothingAndNeverBlockLaterRequests) {
    start("ja_JP", "AdsRunIntersPartial");
    EXPECT_FALSE(data().bUseIm) << "empty i-mobile ids can show nothing";
    EXPECT_EQ(data().iRateIm, 0);
    EXPECT_FALSE(data().bUseAdfuri);
    EXPECT_EQ(data().iRateAdfuri, 0) << "a missing Adfurikun keeps no weight";
    EXPECT_TRUE(data().bUseZucks);
    // Zucks is in use with weight 0: the only network left shows every time.
    for (int request = 1; request <= 3; ++request) {
        requestAndWait(false);
        EXPECT_EQ(shows()["Zucks"], request);
        EXPECT_FALSE(data().bOnDisp);
    }
    // Adfurikun asked for directly cannot show: one redraw, and no loop after it.
    inters()->setShow("Adfuri", 0);
    run().driver().advance(0.5);
    // Three shows from the loop and one from the redraw.
    EXPECT_EQ(shows()["Zucks"], 4);
    EXPECT_FALSE(data().bOnDisp);
}

// Follows one blocker through show, close and reuse, then through a reload of the scene that owns
// it.
TEST_F(IntersTest, theAdfurikunInterstitialLiesUnderATouchBlockerThatFollowsTheScene) {
    start("ja_JP");
    data().iRateNend = 0;
    data().iRateAdfuri = 1;
    data().bUseAdfuri = true;
    requestAndWait(false);
    ASSERT_EQ(shows()["Adfuri"], 1);
    // A plain pointer, good only until the scene is loaded again; after that the test goes through
    // goTouchBlocker alone.
    engine::GameObject* blocker = inters()->goTouchBlocker.get();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->path(), "UI Root/Camera/TestBlocker(Clone)");
    EXPECT_TRUE(blocker->activeInHierarchy());
    // The fake sends the close message to the target it was given, and that message is what hides
    // the blocker.
    network("Adfuri")->close();
    EXPECT_FALSE(blocker->activeInHierarchy());

    requestAndWait(false);
    EXPECT_EQ(inters()->goTouchBlocker.get(), blocker) << "reused";
    EXPECT_TRUE(blocker->activeInHierarchy());
    network("Adfuri")->close();

    ASSERT_TRUE(run().engine().loadSceneNow("AdsRunInters"));
    // One frame passes before the reference is checked. The blocker goes with the old scene while
    // the manager can still be reached, so the next request has to make a new one.
    run().driver().stepFrame();
    EXPECT_FALSE(inters()->goTouchBlocker) << "gone with its scene";
    requestAndWait(false);
    ASSERT_TRUE(inters()->goTouchBlocker);
    EXPECT_TRUE(inters()->goTouchBlocker->activeInHierarchy());
}

// The flag is read from AdsViewSeting's shared instance, so that instance must exist before the
// request is made.
TEST_F(IntersTest, zucksMarksItsTripToTheBackgroundAsTheGamesOwn) {
    start("ja_JP");
    data().iRateNend = 0;
    data().iRateZucks = 1;
    ASSERT_NE(AdsViewSeting::Instance(), nullptr);
    requestAndWait(false);
    EXPECT_EQ(shows()["Zucks"], 1);
    EXPECT_TRUE(AdsViewSeting::Instance()->bVideoShown);
}

// A frequency of 3 would hold back the first two requests if it applied here, yet each one shows.
// The steps of 1.3 s and 0.2 s put the show between 1.3 s and 1.5 s.
TEST_F(IntersTest, elsewhereEveryRequestAsksAdfurikunAfterTheIntervalWithoutCounting) {
    start("en_US");
    data().iFrequency = 3;
    data().iRateAdfuri = 1;
    data().bUseAdfuri = true;
    for (int request = 1; request <= 3; ++request) {
        manager()->ctrlShowInters(true, 9999);
        run().driver().advance(1.3);
        EXPECT_EQ(shows()["Adfuri"], request - 1);
        run().driver().advance(0.2);
        EXPECT_EQ(shows()["Adfuri"], request);
        // Closed in each round, so the next request does not start with an interstitial still up.
        network("Adfuri")->close();
    }
    EXPECT_EQ(data().iCountFrequency, 0);

    // With Adfurikun out of use the one redraw picks by weight instead.
    data().bUseAdfuri = false;
    manager()->ctrlShowInters(true, 0);
    // The delay was 0, so 0.1 s covers both the failed attempt and the redraw.
    run().driver().advance(0.1);
    EXPECT_EQ(shows()["Nend"], 1);
}

// Builds its own game instead of calling start(), because it needs an address in the environment;
// the local setting replaces the fixture's unset one until the test ends.
TEST_F(IntersTest, aJapaneseDeviceDropsRequestsBeforeTheConfigurationIsIn) {
    ads_test::DeviceSetting japanese("ja_JP");
    // Nobody listens there: the fetch fails after a while.
    ads_test::ScopedEnv address(AdsConfigAddress::environmentVariable, "http://127.0.0.1:9/cfg/");
    ads_test::GameRun quick(temp_.path() / "prefs.json", "AdsRunQuick");
    // Makes sure the request below really comes before the configuration is in; otherwise the test
    // would prove nothing.
    ASSERT_FALSE(AdsManager::instance()->bAdsReady());
    AdsManager::instance()->ctrlShowInters(true, 0);
    ASSERT_TRUE(quick.awaitHandOver());
    // Time enough for a request with delay 0 to show, had it been kept until the hand-over.
    quick.driver().advance(0.2);
    const AdsDataClass::AdsDataInters& data = AdsManager::instance()->C_PropertyInters.gcAdsInters->C_DataInters;
    EXPECT_FALSE(data.bOnDisp);
    EXPECT_EQ(data.iCountFrequency, 0) << "dropped, not remembered";
    EXPECT_TRUE(quick.engine().find("NendAdInterstitial")->getComponent<FakeInterstitialAd>()->shownSpots.empty());
}

}  // namespace
