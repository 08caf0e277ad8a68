/*
 * Plays the game-over scene headless and checks what it shows, plays and leaves in the app state.
 * A test arrives with the lost chapter in iStgNum, then steps to moments counted from the screen's
 * first frame, so the times it passes to at() must rise. Exits are tried in two ways, by tapping
 * buttons and by sending messages straight to the scene manager, and both end in a fade before the
 * transit scene takes over.
 */
#include <gtest/gtest.h>

#include "ads/AdsManager.h"
#include "core/BtnMng.h"
#include "engine/script/Send.h"
#include "engine/ui/CameraShake.h"
#include "menus/GameOverManager.h"
#include "tests/menus/MenuSceneTest.h"

namespace {

const std::string gameOverLogo = "UI Root/Screen/GoGameOverLogo";
const std::string gameOverLogoBack = "UI Root/Screen/GoGameOverLogoBack";
const std::string gameOverBlocker = "UI Root/GoAllNonActive";
const std::string gameOverFade = "UI Root/GoFadeOut";

class GameOverTest : public MenuSceneTest {
protected:
    // A camera without the component counts as not shaking, but the Camera object itself must be
    // in the scene.
    bool cameraShaking() {
        const auto* shake = engine().find("Camera")->getComponent<engine::CameraShake>();
        return shake != nullptr && shake->shaking();
    }
};

TEST_F(GameOverTest, MusicAndLogoAtOnceThenTheShakeWithTheLockAtTwoSeconds) {
    arriveFromChapter("GameOver", 3);
    EXPECT_TRUE(audio().isPlaySound("gameover"));
    EXPECT_TRUE(shown(gameOverLogo));
    EXPECT_TRUE(shown(gameOverLogoBack));
    EXPECT_EQ(AdsManager::instance()->intersRequests(), 1);

    at(1.9);
    EXPECT_FALSE(cameraShaking());
    EXPECT_FALSE(audio().isPlaySound("kagi"));
    at(2.05);
    EXPECT_TRUE(cameraShaking());
    EXPECT_TRUE(audio().isPlaySound("kagi"));
    EXPECT_FLOAT_EQ(audio().ReturnSoundVolume("kagi"), 0.5f);
    // Still at 2.05 and over by 2.6, so the shake lasts well under a second.
    at(2.6);
    EXPECT_FALSE(cameraShaking());
}

class GameOverRetryTest : public GameOverTest, public testing::WithParamInterface<int> {};

TEST_P(GameOverRetryTest, RetryPlaysTheChapterThatWasLost) {
    const int lost = GetParam();
    arriveFromChapter("GameOver", lost);
    EXPECT_EQ(engine().find("RetryBtn")->getComponent<BtnMng>()->args, engine::Args{std::to_string(lost)});

    // The screen takes no tap until the logo has settled.
    at(1.0);
    // An empty string from tap() only means the tap could be made; the hidden fade shows that no
    // button acted on it.
    ASSERT_EQ(driver().tap("RetryBtn"), "");
    EXPECT_FALSE(shown(gameOverFade));
    closeScreenAds();
    at(2.6);
    EXPECT_FALSE(shown(gameOverBlocker));

    app().iStgNum = 99;  // whatever the stage left there, the button names the lost chapter
    ASSERT_EQ(driver().tap("RetryBtn"), "");
    EXPECT_TRUE(shown(gameOverFade));
    EXPECT_EQ(app().iStgNum, lost);
    // The fade takes two seconds: still here at 1.9, gone within the next 0.2.
    driver().advance(1.9);
    EXPECT_EQ(engine().sceneName(), "GameOver");
    EXPECT_TRUE(leftFor("Game", 0.2));
}

INSTANTIATE_TEST_SUITE_P(Chapters, GameOverRetryTest, testing::Values(0, 3, 7));

TEST_F(GameOverTest, TitleButtonLeavesOnceForTheTitle) {
    arriveFromChapter("GameOver", 2);
    closeScreenAds();
    at(2.6);
    ASSERT_EQ(driver().tap("TitleBtn"), "");
    EXPECT_TRUE(audio().isPlaySound("button"));
    EXPECT_TRUE(shown(gameOverBlocker));
    EXPECT_TRUE(shown(gameOverFade));
    // Sent while the screen is already leaving. Were it obeyed, the next scene would be Gallery
    // and leftFor("Title") would return false.
    engine::send(sceneManager(), "startTitle", engine::Args{"Gallery"});
    EXPECT_TRUE(leftFor("Title", 2.2));
}

TEST_F(GameOverTest, ARetryWithoutAChapterThatExistsDoesNothing) {
    arriveFromChapter("GameOver", 2);
    at(2.6);
    for (const char* argument : {"8", "-1", "two", ""}) {
        engine::send(sceneManager(), "startStg", engine::Args{argument});
    }
    // Longer than the two-second fade, so an accepted argument would have changed the scene by
    // now.
    driver().advance(2.5);
    EXPECT_EQ(engine().sceneName(), "GameOver");
    EXPECT_FALSE(shown(gameOverFade));
    EXPECT_EQ(app().iStgNum, 2);
}

}  // namespace
