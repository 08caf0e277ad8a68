/*
 * Runs the game's real scenes to check how it moves from one to the next and what survives the
 * move. A test begins in Init, at the title or with the services alone, triggers a change directly
 * or through the transit scene Load, and steps frames until it has happened. The outcome is read
 * from the scene name, the captured log and the services' own state. Log capture has to be started
 * before the step under test, since direct and transit loads can end in the same scene and differ
 * only in what was logged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "CoreTest.h"
#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/PPManager.h"
#include "core/TimeManager.h"
#include "engine/platform/Log.h"
#include "engine/script/Send.h"

using Banner = AdsManager::BannerRequest;

namespace {

// The search resumes one character after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa". An empty part would count once for each position, the end included.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace

class AppFlowTest : public GameAssetsTest {};

TEST_F(AppFlowTest, StartUpHandsOverToTheTitleOnceAfterHalfASecond) {
    ASSERT_TRUE(engine().loadSceneNow("Init"));
    engine::Log::startCapture();
    driver().stepFrame();
    EXPECT_EQ(engine().findIncludingInactive("EditorCamera"), nullptr) << "removes itself when it starts";

    // The hand-over is boxed in: still Init after one frame and 0.49 s, Title within the next 0.1
    // s, and the clock below 0.55 s.
    driver().advance(0.49);
    EXPECT_EQ(engine().sceneName(), "Init");
    ASSERT_TRUE(driver().advanceUntil([&] { return engine().sceneName() == "Title"; }, 0.1));
    EXPECT_LT(engine().clock().nowSeconds(), 0.55);

    // Two more seconds give a repeated hand-over time to show as a second load line.
    driver().advance(2.0);
    const std::string log = engine::Log::stopCapture();
    EXPECT_EQ(occurrences(log, "scene loaded: Title"), 1) << log;
    EXPECT_EQ(log.find("setMoveScene"), std::string::npos) << "start-up loads directly";
}

// Both checks are needed: the counts rule out a second copy, the pointers rule out a fresh one
// having taken the place of the first.
TEST_F(AppFlowTest, SharedServicesExistOnceAndKeepTheirStateAcrossSceneChanges) {
    startAtTitle();
    AppManager* app = AppManager::instance();
    ASSERT_NE(app, nullptr);
    const TimeManager* timer = TimeManager::instance();
    const AudioManager* audio = AudioManager::instance();
    const PPManager* pp = PPManager::instance();
    const AdsManager* ads = AdsManager::instance();
    app->iStgNum = 3;
    app->bProfileMode = true;

    changeSceneThroughLoad("Title");
    changeSceneThroughLoad("Title");
    EXPECT_EQ(engine().sceneName(), "Title");

    EXPECT_EQ(countComponents<AppManager>(), 1);
    EXPECT_EQ(countComponents<TimeManager>(), 1);
    EXPECT_EQ(countComponents<AudioManager>(), 1);
    EXPECT_EQ(countComponents<PPManager>(), 1);
    EXPECT_EQ(countComponents<AdsManager>(), 1);
    EXPECT_EQ(AppManager::instance(), app);
    EXPECT_EQ(TimeManager::instance(), timer);
    EXPECT_EQ(AudioManager::instance(), audio);
    EXPECT_EQ(PPManager::instance(), pp);
    EXPECT_EQ(AdsManager::instance(), ads);
    EXPECT_EQ(app->iStgNum, 3);
    EXPECT_TRUE(app->bProfileMode);
    EXPECT_EQ(engine().findWithTag("AppManager"), app->gameObject());
}

TEST_F(AppFlowTest, ThePassageThroughLoadHidesTheRectangleBannerBeforeTheTargetLoads) {
    startOnServicesOnly();
    AdsManager* ads = AdsManager::instance();
    ads->ctrlShowBanner(2, true);
    changeSceneThroughLoad("Init");
    EXPECT_EQ(engine().sceneName(), "Init");
    // Comparing the whole list proves that the passage added exactly one request, the hiding of
    // slot 2, and asked for nothing else.
    EXPECT_EQ(ads->bannerRequests(), (std::vector<Banner>{{2, true}, {2, false}}));
}

TEST_F(AppFlowTest, ADuplicateServiceRemovesItsOwnObjectInsideItsCreateStep) {
    startOnServicesOnly();
    const std::vector<std::pair<std::string, std::function<void(engine::GameObject*)>>> services{
        {"AppManager", [](engine::GameObject* o) { o->addComponent<AppManager>(); }},
        {"TimeManager", [](engine::GameObject* o) { o->addComponent<TimeManager>(); }},
        {"AudioManager", [](engine::GameObject* o) { o->addComponent<AudioManager>(); }},
        {"PPManager", [](engine::GameObject* o) { o->addComponent<PPManager>(); }},
        {"AdsManager", [](engine::GameObject* o) { o->addComponent<AdsManager>(); }},
    };
    // A mark on the first AppManager, to prove at the end that the survivor is the original.
    AppManager::instance()->sNextScene = "kept";
    for (const auto& [name, addService] : services) {
        engine::GameObject* copy = make("Copy");
        engine::GameObject* child = make("CopyChild", copy);
        // Plain pointers would dangle after the removal; a Ref turns false instead. No frame is
        // stepped before the checks, so the object must go during addComponent itself.
        const engine::Ref<engine::GameObject> copyRef = copy, childRef = child;
        addService(copy);
        EXPECT_FALSE(copyRef) << name << ": the whole object goes at once";
        EXPECT_FALSE(childRef) << name;
    }
    EXPECT_EQ(countComponents<AppManager>(), 1);
    EXPECT_EQ(AppManager::instance()->sNextScene, "kept");
    // The departing AudioManager copy must not have emptied the slots of the one that stays.
    EXPECT_EQ(AudioManager::instance()->soundSlots.size(), 48u);
}

TEST_F(AppFlowTest, ButtonArrayLoadsTheNamedSceneDirectlyAndLogsIt) {
    startAtTitle();
    engine::GameObject* appObject = engine().findWithTag("AppManager");

    engine::send(appObject, "setMoveScene", engine::Args{});
    EXPECT_FALSE(engine().sceneLoadPending()) << "an empty array does nothing";

    engine::Log::startCapture();
    engine::send(appObject, "setMoveScene", engine::Args{"Title"});
    driver().stepFrame();
    const std::string log = engine::Log::stopCapture();
    EXPECT_NE(log.find("setMoveScene => Title\n"), std::string::npos) << log;
    EXPECT_EQ(occurrences(log, "scene loaded: "), 1) << "no transit scene: " << log;
    EXPECT_EQ(engine().sceneName(), "Title");
}

TEST_F(AppFlowTest, TheTransitSceneFallsBackToTheTitleForANameItCannotLoad) {
    startAtTitle();
    for (const std::string name : {"", "NoSuchScene", "../Scenes/Title", "/Scenes/Title"}) {
        // The name is written straight into sNextScene and Load is entered by hand, so the transit
        // scene itself has to cope with it. Two frames are enough to enter Load and leave it for
        // the title.
        AppManager::instance()->sNextScene = name;
        AppManager::instance()->setMoveScene("Load");
        engine::Log::startCapture();
        driver().stepFrames(2);
        const std::string log = engine::Log::stopCapture();
        EXPECT_EQ(engine().sceneName(), "Title") << "\"" << name << "\" left the player in " << engine().sceneName();
        EXPECT_NE(log.find("cannot go to scene \"" + name + "\""), std::string::npos) << log;
    }
}

TEST_F(AppFlowTest, FinishedVideoReachesTheStageOfSceneManagerOnly) {
    startOnServicesOnly();
    AppManager::instance()->finishedMovieAD();  // no such object: nothing happens

    engine::GameObject* stage = make("SceneManager");
    AppManager::instance()->finishedMovieAD();  // no stage on it: nothing happens either

    // Both objects carry a recorder, so the single journal line shows that the object's name
    // decides who is called.
    stage->addComponent<Recorder>()->label = "stage";
    make("Other")->addComponent<Recorder>()->label = "other";
    AppManager::instance()->finishedMovieAD();
    EXPECT_EQ(Recorder::journal(), std::vector<std::string>{"stage showVideoAfter"});
}
