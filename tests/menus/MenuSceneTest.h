#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/platform/Device.h"
#include "engine/platform/Reachability.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenAds.h"

// The real game assets with an empty store kept in memory, played headless
// from the start-up scene. Times are measured from the frame in which the
// screen under test started.
class MenuSceneTest : public testing_support::EngineTest {
protected:
    // An empty file keeps the store in memory.
    explicit MenuSceneTest(std::string prefsFile = {}) : EngineTest(NIGHTCELL_SOURCE_ASSETS, std::move(prefsFile)) {}

    // Banners and interstitials follow the system language: these screens run
    // as on an English phone unless a test says otherwise.
    void SetUp() override {
        engine::Reachability::setMode(engine::NetworkMode::Online);
        engine::Device::setLocaleOverride("en_US");
    }
    void TearDown() override {
        engine::Reachability::setMode(engine::NetworkMode::Auto);
        engine::Device::setLocaleOverride(std::nullopt);
    }

    // As the player starts the game: the start-up scene hands over to the title.
    void launch() {
        ASSERT_TRUE(engine().loadSceneNow("Init"));
        ASSERT_TRUE(waitForScene("Title", 2.0));
    }

    // As a chapter ends: the lost or cleared chapter is still the current one,
    // and the screen is reached through the transit scene.
    void arriveFromChapter(const std::string& scene, int chapter) {
        ASSERT_TRUE(engine().loadSceneNow("Init"));
        driver().stepFrame();
        app().iStgNum = chapter;
        goTo(scene);
    }

    // The interstitial of a result or game-over screen, and the pop-up after it.
    void closeScreenAds() { ASSERT_EQ(testing_support::closeScreenAds(driver()), ""); }

    void goTo(const std::string& scene) {
        app().sNextScene = scene;
        app().setMoveScene("Load");
        ASSERT_TRUE(waitForScene(scene, 1.0));
    }

    // Steps until the scene is current and has run its first frame.
    bool waitForScene(const std::string& scene, double within) {
        if (!driver().advanceUntil([&] { return engine().sceneName() == scene; }, within)) return false;
        driver().stepFrame();
        startedAt_ = engine().clock().now();
        return true;
    }

    // Steps until this long after the screen started.
    void at(double seconds) {
        const engine::Micros target = startedAt_ + engine::secondsToMicros(seconds);
        while (engine().clock().now() < target) driver().stepFrame();
    }

    // Steps until the current screen has handed over to the transit scene and
    // that has run, naming the scene it was sent to.
    bool leftFor(const std::string& scene, double within) {
        const std::string from = engine().sceneName();
        if (!driver().advanceUntil([&] { return engine().sceneName() != from; }, within)) return false;
        driver().stepFrame();
        return app().sNextScene == scene;
    }

    bool shown(const std::string& path) {
        const engine::GameObject* object = engine().findIncludingInactive(path);
        return object != nullptr && object->activeInHierarchy();
    }
    bool exists(const std::string& name) { return engine().findIncludingInactive(name) != nullptr; }

    AppManager& app() { return *AppManager::instance(); }
    AudioManager& audio() { return *AudioManager::instance(); }
    engine::Prefs& prefs() { return engine().prefs(); }
    engine::GameObject* sceneManager() { return engine().find("SceneManager"); }

private:
    engine::Micros startedAt_ = 0;
};
