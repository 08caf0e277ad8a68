/*
 * Checks the video that lets a finished game go on: a notice for three seconds, the video, then a
 * reward that takes 0.3 off the gauge. A request ends either with the report that the video has
 * closed or with a time-out, and it must give one reward whichever comes first. The tests
 * therefore let the clock run on after the reward and read the gauge again, where a second reward
 * would show as 0.4. They start from a game that is already over, with the footer hidden.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "core/AppManager.h"
#include "engine/script/Send.h"
#include "stage/GameManager.h"
#include "ads/DesktopRewardedVideoAd.h"

namespace {

// A video network that takes the request and never reports back.
class SilentVideo : public engine::Component {
    NC_COMPONENT(SilentVideo, engine::Component)
public:
    int requests = 0;
    void playRewardVideo() { ++requests; }
};

// Counts what a component hears of the game going into the background and coming back, so a test
// can tell one interruption from several.
class PauseProbe : public engine::Component {
    NC_COMPONENT(PauseProbe, engine::Component)
public:
    int pauses = 0;
    int resumes = 0;
    void onPause() override { ++pauses; }
    void onResume() override { ++resumes; }
};

}  // namespace

// Messages find a method by its registered name, so the request reaches the component only through
// this entry. PauseProbe needs no names, as its methods are overrides.
NC_METHODS(SilentVideo, engine::method("playRewardVideo", &SilentVideo::playRewardVideo))
NC_METHODS(PauseProbe)

class RewardVideoTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        probe = make("Probe")->addComponent<PauseProbe>();
        // The game is over: the gauge is full and the heart beats.
        stage().viewNum = 3;
        setGauge(1.0f);
        // Setting the fill judges nothing by itself; this call starts the heartbeat and the
        // game-over talk that the two assertions below require.
        stage().chkPower(1.0f);
        ASSERT_TRUE(stage().isHeartBeat);
        ASSERT_EQ(stage().gameOverTalks, 1);
        // As the chapter's game-over talk leaves it.
        manager().footerBtns->setActive(false);
    }
    PauseProbe* probe = nullptr;
};

TEST_F(RewardVideoTest, ContinuingAtGameOverPlaysTheVideoAndLowersTheGaugeByThreeTenths) {
    stage().startRoutine("setPopUp", std::string("continue"));
    driver().advance(2.05);
    ASSERT_EQ(driver().tap("PopUpGameOver(Clone)/PopSet/continue"), "");
    EXPECT_FALSE(stage().bGameOverVideo);
    EXPECT_FALSE(stage().popUpObj);
    ASSERT_TRUE(shown("MiddleObj/videoBefore(Clone)"));

    driver().advance(3.0);
    EXPECT_FALSE(shown("videoBefore(Clone)"));
    engine::GameObject* utility = engine().find("AdfurikunMovieRewardUtility");
    ASSERT_NE(utility, nullptr) << "made on first use";
    EXPECT_TRUE(utility->keptAcrossLoads());
    EXPECT_TRUE(shown("AdfurikunMovieRewardUtility/VideoScreen"));
    EXPECT_EQ(probe->pauses, 1) << "the video takes the game into the background";
    EXPECT_EQ(probe->resumes, 0);
    // Nothing is taken off while the video plays; the reward waits for its end.
    EXPECT_EQ(gauge(), 1.0f);

    driver().advance(4.0);
    EXPECT_FALSE(shown("AdfurikunMovieRewardUtility/VideoScreen"));
    EXPECT_EQ(probe->resumes, 1);
    ASSERT_TRUE(shown("MiddleObj/MessagePanel(Clone)"));
    EXPECT_EQ(spriteName("MessagePanel(Clone)/moji"), "message_1");
    EXPECT_EQ(gauge(), 0.7f);
    EXPECT_TRUE(shown("TouchGuard"));

    driver().advance(3.0);
    EXPECT_FALSE(shown("MessagePanel(Clone)"));
    EXPECT_FALSE(shown("TouchGuard"));
    EXPECT_TRUE(shown("FooterBtns"));
    EXPECT_TRUE(stage().isHeartBeat) << "the heartbeat goes on until the gauge is judged again";

    // Runs past the time-out of about 30 seconds that the next test measures. If it were still
    // waiting after the normal close, it would lower the gauge again.
    driver().advance(40);
    EXPECT_EQ(gauge(), 0.7f) << "a video that closed gives one reward";

    // The video's own trip away brings no rectangle ad; the player's next one does.
    EXPECT_EQ(engine().find("AdRectan(Clone)"), nullptr);
    engine().pause();
    engine().resume();
    EXPECT_NE(engine().find("AdRectan(Clone)"), nullptr);
}

TEST_F(RewardVideoTest, AVideoThatNeverClosesStillGivesTheRewardAfterATimeOut) {
    // In place of the game's own video network.
    engine().destroy(engine().find("AdfurikunMovieRewardUtility"));
    // The request goes to the object of this name, so the silent player has to bear the name of
    // the one just destroyed.
    SilentVideo* network = make("AdfurikunMovieRewardUtility")->addComponent<SilentVideo>();
    engine::send(engine().find("SceneManager"), "showVideo");
    driver().advance(3.0);
    EXPECT_EQ(network->requests, 1);
    // The time-out counts from the request, not from the notice: no reward after 29.9 seconds, the
    // reward after 30.1.
    driver().advance(29.9);
    EXPECT_EQ(gauge(), 1.0f);
    EXPECT_FALSE(shown("FooterBtns"));
    driver().advance(0.2);
    EXPECT_EQ(gauge(), 0.7f);
    driver().advance(3.0);
    EXPECT_TRUE(shown("FooterBtns"));
    EXPECT_FALSE(shown("TouchGuard"));

    // Reports the close by hand, since SilentVideo never does, after the time-out has already
    // settled the request.
    AppManager::instance()->finishedMovieAD();
    driver().advance(3.0);
    EXPECT_EQ(gauge(), 0.7f) << "a close after the time-out gives no second reward";
    EXPECT_FALSE(shown("MessagePanel(Clone)"));
}

TEST_F(RewardVideoTest, TheStandInClosesOnceForARequestMadeWhileItPlays) {
    engine::send(engine().find("SceneManager"), "showVideo");
    driver().advance(3.05);
    ASSERT_NE(DesktopRewardedVideoAd::instance(), nullptr);
    EXPECT_TRUE(DesktopRewardedVideoAd::instance()->isPlaying());
    // The second request comes in the middle of the video and must neither start it over nor add a
    // close of its own: it is over within the four seconds, with one pause counted.
    engine::send(engine().find("AdfurikunMovieRewardUtility"), "playRewardVideo");
    driver().advance(4.0);
    EXPECT_FALSE(DesktopRewardedVideoAd::instance()->isPlaying());
    EXPECT_EQ(probe->pauses, 1);
    EXPECT_EQ(gauge(), 0.7f);
    driver().advance(10);
    EXPECT_EQ(gauge(), 0.7f);
}
