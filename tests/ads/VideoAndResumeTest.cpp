// The rewarded video's reports and receivers, the resume ad around trips to
// the background, the tall-screen test and the native ad's canvas.
#include <gtest/gtest.h>

#include <optional>

#include "AdsTestSupport.h"
#include "FakeInterstitialAd.h"
#include "ads/AdfurikunMovieMng.h"
#include "ads/DesktopRewardedVideoAd.h"
#include "ads/AdsConfigAddress.h"
#include "ads/AdsManager.h"
#include "ads/AdsViewSeting.h"
#include "ads/MovieRewardStatus.h"
#include "core/AppManager.h"
#include "engine/script/Send.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

// Each row pairs a raw message with what parse must give; code 0 stands for an empty result. The
// row "s:StartPlaying:more;appId" still yields 2, so the first key is not compared with "state",
// text after a second colon is dropped, and an appId without a value reads as an empty string.
TEST(MovieRewardStatusTest, readsTheValuesOfKnownStatesAndNothingElse) {
    struct Case {
        const char* message;
        int code;  // 0: ignored
        const char* appId;
        const char* networkKey;
    };
    const Case cases[] = {
        {"state:AdClose;appId:app1;adnetworkKey:6000", 5, "app1", "6000"},
        {"state:PrepareSuccess;appId:app1", 1, "app1", ""},
        {"state:FinishedPlaying;appId:app2", 3, "app2", ""},
        {"state:FailedPlaying;appId:a;adnetworkKey:k;extra:x", 4, "a", "k"},
        {"s:StartPlaying:more;appId", 2, "", ""},
        {"state:Rewarded;appId:app1", 0, "", ""},
        {"AdClose", 0, "", ""},
        {"", 0, "", ""},
        {";;;", 0, "", ""},
        {"state:;appId:app1", 0, "", ""},
    };
    for (const Case& c : cases) {
        const std::optional<MovieRewardStatus> status = MovieRewardStatus::parse(c.message);
        if (c.code == 0) {
            EXPECT_FALSE(status) << c.message;
            continue;
        }
        // A fatal check is needed here, because the next lines dereference the optional.
        ASSERT_TRUE(status) << c.message;
        EXPECT_EQ(status->code, c.code) << c.message;
        EXPECT_EQ(status->appId, c.appId) << c.message;
        EXPECT_EQ(status->networkKey, c.networkKey) << c.message;
    }
    // Round trip: the text that message() builds has to be readable by parse(), so a change of
    // format must be made on both sides.
    EXPECT_EQ(MovieRewardStatus::parse(MovieRewardStatus::message("AdClose", "x", "y"))->networkKey, "y");
}

// The limit is pinned from both sides: 1776 / 1080 is about 1.644 and counts as tall, 1764 / 1080
// is about 1.633 and does not. A width or height of zero, or a negative width, gives false.
TEST(TallScreenTest, heightOverWidthFromOnePointSixFour) {
    struct Case {
        int width, height;
        bool tall;
    };
    for (const Case c : {Case{1080, 1920, true}, Case{1080, 1776, true}, Case{1080, 1764, false},
                         Case{768, 1024, false}, Case{640, 1136, true}, Case{0, 0, false},
                         Case{0, 1136, false}, Case{-640, 1136, false}, Case{640, 0, false}}) {
        EXPECT_EQ(AdsViewSeting::isTallScreen(c.width, c.height), c.tall) << c.width << " x " << c.height;
    }
}

// A receiver of the forwarded reports, with the stage's reward as seen from outside.
class ReportProbe : public engine::Component {
    NC_COMPONENT(ReportProbe, engine::Component)
public:
    // One entry for each report received, in order of arrival; the tests read the arguments as
    // state code, app id and network key.
    std::vector<engine::Args> reports;
    int rewardsBefore = -1;
    void MovieRewardCallback(const engine::Args& args) { reports.push_back(args); }
};

// Takes the place of the stage. The tests put it on an object called "SceneManager" and count how
// often a closed video lets the stage go on.
class RewardProbe : public engine::Component {
    NC_COMPONENT(RewardProbe, engine::Component)
public:
    int rewards = 0;
    void showVideoAfter() { ++rewards; }
};

}  // namespace

// The tests never call the probes' methods themselves; the reports arrive through the names
// registered here, so a renamed method must keep its string.
NC_METHODS(ReportProbe, engine::methodArgs("MovieRewardCallback", &ReportProbe::MovieRewardCallback))
NC_METHODS(RewardProbe, engine::method("showVideoAfter", &RewardProbe::showVideoAfter))

namespace {

// Starts a run on the scene "AdsRunInters" with the fake video in place. The tests play the part
// of the platform by handing it raw state messages.
class VideoTest : public ::testing::Test {
protected:
    void SetUp() override {
        run_.emplace(temp_.path() / "prefs.json", "AdsRunInters");
        run().driver().stepFrame();
        // A fatal failure in SetUp keeps the test body from running, so the tests may use video()
        // without a null check.
        ASSERT_NE(video(), nullptr);
    }
    ads_test::GameRun& run() { return *run_; }
    // Looks the component up afresh on each call and gives null when the object is absent or
    // carries another kind of video.
    FakeRewardedVideoAd* video() {
        engine::GameObject* utility = run().engine().find(RewardedVideoAd::objectName);
        return utility != nullptr ? utility->getComponent<FakeRewardedVideoAd>() : nullptr;
    }
    void report(const std::string& message) { video()->MovieRewardCallback(std::string_view(message)); }

    // Order matters: members are destroyed in reverse, so the run ends first, while its folder,
    // environment and device setting still stand.
    ads_test::TempFolder temp_;
    ads_test::ScopedEnv noAddress_{AdsConfigAddress::environmentVariable, std::nullopt};
    ads_test::DeviceSetting device_{"ja_JP"};
    std::optional<ads_test::GameRun> run_;
};

// The fake notes the app id of every initialize call, so the size of that list counts the loads: 1
// from the set-up, still 1 after four states that ask for no reload, then 3 after one finish and
// one failure.
TEST_F(VideoTest, theManagerSetsTheVideoUpAndReloadsItAfterEachFinishOrFailure) {
    AdsManager* manager = AdsManager::instance();
    EXPECT_EQ(manager->strMovieAppID, "test-video-app");
    EXPECT_EQ(video()->initialized, std::vector<std::string>{"test-video-app"});
    EXPECT_EQ(video()->callbackObject(), manager->gameObject());
    for (const char* state : {"PrepareSuccess", "StartPlaying", "AdClose", "Unknown"}) report(std::string("state:") + state + ";appId:test-video-app");
    EXPECT_EQ(video()->initialized.size(), 1u);
    report("state:FinishedPlaying;appId:test-video-app");
    report("state:FailedPlaying;appId:test-video-app;adnetworkKey:1");
    EXPECT_EQ(video()->initialized.size(), 3u);
}

// Three messages leave two reports: FinishedPlaying goes out as "3" without a reward, AdClose as
// "5" with one, and the unknown state is dropped. The missing network key of the first arrives as
// an empty string, not as a shorter argument list.
TEST_F(VideoTest, theCloseRewardsFirstThenEveryKnownReportIsForwarded) {
    RewardProbe* stage = run().engine().createObject("SceneManager")->addComponent<RewardProbe>();
    engine::GameObject* receiver = run().engine().createObject("Receiver");
    auto* probe = receiver->addComponent<ReportProbe>();
    // This replaces the manager's object as the receiver; there is one receiver at a time.
    video()->setCallbackObject(receiver);
    report("state:FinishedPlaying;appId:a");
    EXPECT_EQ(stage->rewards, 0) << "no reward before the close";
    report("state:AdClose;appId:a;adnetworkKey:k");
    EXPECT_EQ(stage->rewards, 1);
    report("state:Whatever;appId:a");
    ASSERT_EQ(probe->reports.size(), 2u);
    EXPECT_EQ(probe->reports[0], (engine::Args{"3", "a", ""}));
    EXPECT_EQ(probe->reports[1], (engine::Args{"5", "a", "k"}));

    // A receiver that went with its scene is skipped; the reward still comes.
    run().engine().destroy(receiver);
    report("state:AdClose;appId:a");
    EXPECT_EQ(stage->rewards, 2);
}

// Activating the object is not enough to take over: right after activateTree the manager is still
// the receiver, and the change shows only once frames have run.
TEST_F(VideoTest, aSceneWithItsOwnReceiverTakesTheReportsOverFromItsFirstFrame) {
    engine::GameObject* own = run().engine().createObject("MovieMng");
    own->addComponent<AdfurikunMovieMng>();
    run().engine().activateTree(*own);
    EXPECT_EQ(video()->callbackObject(), AdsManager::instance()->gameObject());
    run().driver().stepFrames(2);
    EXPECT_EQ(video()->callbackObject(), own);
    // With the manager listening, this state would cause a reload and a second entry in the list.
    report("state:FinishedPlaying;appId:a");
    EXPECT_EQ(video()->initialized.size(), 1u) << "the manager's receiver no longer hears it";
}

// When nothing is prepared, the request must leave bVideoShown false. Were it set, the next return
// from the background would go without its resume ad although no video had been seen.
TEST_F(VideoTest, aVideoForTheManagerPlaysOnlyWhenPreparedAndKeepsTheResumeAdAway) {
    AdsManager* manager = AdsManager::instance();
    video()->prepared = false;
    manager->ctrlShowVideo_OnReward();
    EXPECT_TRUE(video()->played.empty());
    EXPECT_FALSE(AdsViewSeting::Instance()->bVideoShown);
    video()->prepared = true;
    manager->ctrlShowVideo();
    EXPECT_EQ(video()->played, std::vector<std::string>{"test-video-app"});
    EXPECT_FALSE(manager->bVideoForReward);
    EXPECT_TRUE(AdsViewSeting::Instance()->bVideoShown);
}

// A reload replaces the canvas object by a new one of the same name, so the test tells them apart
// by address. With a refresh of 5 s, advancing 5.1 s brings a new object, while 6 s spent hidden
// must leave the last one in place.
TEST_F(VideoTest, theNativeCanvasIsMadeOnDemandAndReloadsWhileShown) {
    AdsManager* manager = AdsManager::instance();
    manager->iNativeRefreshSec = 5;
    manager->NendAdNative_View(false);
    engine::GameObject* canvas = run().engine().findIncludingInactive(AdsManager::nativeCanvasName);
    ASSERT_NE(canvas, nullptr) << "made from its resource even to stay hidden";
    EXPECT_FALSE(canvas->activeSelf());
    manager->NendAdNative_View(true);
    EXPECT_TRUE(canvas->activeInHierarchy());
    run().driver().advance(5.1);
    engine::GameObject* reloaded = run().engine().find(AdsManager::nativeCanvasName);
    ASSERT_NE(reloaded, nullptr);
    // The old canvas may be gone by now; its address is compared and nothing is read through it.
    EXPECT_NE(reloaded, canvas);
    manager->NendAdNative_View(false);
    run().driver().advance(6);
    EXPECT_EQ(run().engine().findIncludingInactive(AdsManager::nativeCanvasName), reloaded) << "no reload while hidden";
}

// Trips to the background over the game's own screens.
class ResumeAdTest : public MenuSceneTest {
protected:
    bool rectangleAdOpen() { return engine().find("AdRectan(Clone)") != nullptr; }
    // tap answers with an empty string when it worked and with a reason otherwise. The assertion
    // leaves just this helper, so a caller carries on after a failure.
    void closeRectangleAd() { ASSERT_EQ(driver().tap("AdRectan(Clone)/AdRectCloseBtn"), ""); }
    // The frame after the resume belongs to the trip: the tests look for the ad only once it has
    // run.
    void tripAway() {
        engine().pause();
        driver().advance(1);
        engine().resume();
        driver().stepFrame();
    }
};

// Three trips in a row on one run, so each must leave the flags ready for the next: a plain one
// that opens the ad, one with a video shown that does not, and one where the first pause goes
// unwatched.
TEST_F(ResumeAdTest, eachReturnFromAwayOpensTheRectangleAdOnceUnlessTheGameSentThePlayerAway) {
    launch();
    driver().advance(8);
    ASSERT_FALSE(rectangleAdOpen());
    tripAway();
    EXPECT_TRUE(rectangleAdOpen());
    closeRectangleAd();

    AdsViewSeting* view = AdsViewSeting::Instance();
    ASSERT_NE(view, nullptr);
    // Set by hand as a shown video would set it. The flag covers a single return and is cleared by
    // it.
    view->bVideoShown = true;
    tripAway();
    EXPECT_FALSE(rectangleAdOpen());
    EXPECT_FALSE(view->bVideoShown) << "the return clears both flags";
    EXPECT_FALSE(view->bWentBackground);

    // The recovery video's own pause is not watched; the next pause is again.
    view->bWatchPause = false;
    // A pause with bWatchPause off turns the watching on again but is not counted as going away.
    // The second pause therefore is the one that sets bWentBackground and leads to the ad.
    engine().pause();
    EXPECT_TRUE(view->bWatchPause);
    EXPECT_FALSE(view->bWentBackground);
    engine().pause();
    EXPECT_TRUE(view->bWentBackground);
    engine().resume();
    driver().stepFrame();
    EXPECT_TRUE(rectangleAdOpen());
}

// The ad must appear between 1.3 s and 1.5 s after the arrival. Its parent object tells which
// network supplied it, and bWentBackground stays set for as long as it covers the game.
TEST_F(ResumeAdTest, theResultScreensInterstitialTakesTheGameAwayAndBack) {
    arriveFromChapter("Result", 1);
    at(1.3);
    EXPECT_EQ(engine().find("IntersScreen(Clone)"), nullptr);
    at(1.5);
    engine::GameObject* screen = engine().find("IntersScreen(Clone)");
    ASSERT_NE(screen, nullptr) << "every result asks for one, and the built-in mix always shows Nend";
    EXPECT_EQ(screen->parent()->name(), "NendAdInterstitial");
    EXPECT_TRUE(AdsViewSeting::Instance()->bWentBackground);
    // Any answer but an empty string means that the tap did not reach the button.
    EXPECT_NE(driver().tap("NextBtn"), "") << "the stand-in covers the screen";
    closeScreenAds();
    EXPECT_EQ(engine().find("IntersScreen(Clone)"), nullptr);
    EXPECT_FALSE(AdsViewSeting::Instance()->bWentBackground);
}

TEST_F(ResumeAdTest, theAdfurikunStandInLiesOverATouchBlockerUntilItCloses) {
    ASSERT_TRUE(engine().loadSceneNow("Init"));
    driver().stepFrame();
    // The mix is changed while still in Init, before the Result screen asks for its ad. These two
    // values move the choice from NendAdInterstitial to AdfurikunUtility.
    AdsDataClass::AdsDataInters& data = AdsManager::instance()->C_PropertyInters.gcAdsInters->C_DataInters;
    data.iRateAdfuri = 1;
    data.bUseAdfuri = true;
    goTo("Result");
    at(1.5);
    engine::GameObject* screen = engine().find("IntersScreen(Clone)");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->parent()->name(), "AdfurikunUtility");
    EXPECT_TRUE(shown("UI Root/Camera/TouchBlocker(Clone)"));
    ASSERT_EQ(driver().tap("IntersScreen(Clone)/CloseBtn"), "");
    EXPECT_FALSE(shown("UI Root/Camera/TouchBlocker(Clone)")) << "the close report lifts it";
}

}  // namespace

namespace {

// The first two wishes go to banner slots 1 and 2, on and off here. The last two are both on and
// show up as the native canvas and a request for slot 3.
TEST(AdsViewTogetherTest, theWishesSwitchTheNativeAdAndTheSlotsTogether) {
    ads_test::TempFolder temp;
    ads_test::ScopedEnv noAddress(AdsConfigAddress::environmentVariable, std::nullopt);
    ads_test::DeviceSetting english("en_US");
    ads_test::GameRun run(temp.path() / "prefs.json", "AdsRunOff");
    AdsViewSeting* view = run.engine().createObject("View")->addComponent<AdsViewSeting>();
    view->InitadsView(true, false, true, true);
    AdsManager* manager = AdsManager::instance();
    EXPECT_TRUE(manager->isBannerShown(1));
    EXPECT_FALSE(manager->isBannerShown(2));
    EXPECT_TRUE(manager->goNativeCanvas && manager->goNativeCanvas->activeInHierarchy());
    EXPECT_EQ(manager->bannerRequests().back(), (AdsManager::BannerRequest{3, true})) << "slot 3 is asked for";

    // No scene of the game has one of the names the refresh knows.
    view->Ads_Refresh();
    // A refresh in a scene whose name it does not know must leave the banners as they were, even
    // after time has passed.
    run.driver().advance(1);
    EXPECT_TRUE(manager->isBannerShown(1));

    view->adsDontView();
    EXPECT_FALSE(manager->isBannerShown(1));
    EXPECT_FALSE(manager->goNativeCanvas->activeInHierarchy());
}

}  // namespace

namespace {

// A play without a loaded video sends 4 and then 5, so the stage gets its call and the game is not
// left waiting. The second half runs the normal course: initialize sends 1, the start 2, and the
// end 3 and 5.
TEST(DesktopVideoTest, withNoVideoReadyItReportsTheFailureAndStillCloses) {
    ads_test::TempFolder temp;
    ads_test::ScopedEnv noAddress(AdsConfigAddress::environmentVariable, std::nullopt);
    ads_test::GameRun run(temp.path() / "prefs.json", "AdsRunInters");
    RewardProbe* stage = run.engine().createObject("SceneManager")->addComponent<RewardProbe>();
    engine::GameObject* utility = run.engine().createObject("DesktopVideo");
    auto* video = utility->addComponent<DesktopRewardedVideoAd>();
    auto* probe = run.engine().createObject("Receiver")->addComponent<ReportProbe>();
    video->setCallbackObject(probe->gameObject());

    video->playRewardVideo();
    ASSERT_EQ(probe->reports.size(), 2u);
    EXPECT_EQ(probe->reports[0][0], "4");
    EXPECT_EQ(probe->reports[1][0], "5");
    EXPECT_EQ(stage->rewards, 1) << "the stage goes on as after a close";
    EXPECT_FALSE(video->isPlaying());

    video->initialize("desktop-video");
    video->playRewardVideo();
    EXPECT_TRUE(video->isPlaying());
    // The extra tenth of a second carries the clock past the end of the playing time, so that the
    // closing reports are in.
    run.driver().advance(video->fPlaySeconds + 0.1);
    EXPECT_FALSE(video->isPlaying());
    EXPECT_EQ(stage->rewards, 2);
    std::vector<std::string> codes;
    for (const engine::Args& report : probe->reports) codes.push_back(report[0]);
    // The full list also shows the order: "4", "5" from the failed try, "1" from the load, "2",
    // "3", "5" from the one play.
    EXPECT_EQ(codes, (std::vector<std::string>{"4", "5", "1", "2", "3", "5"}));
    video->playRewardVideo();
    EXPECT_FALSE(video->isPlaying()) << "a video plays once; the next needs a reload";
}

}  // namespace
