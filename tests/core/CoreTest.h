#pragma once

#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/Engine.h"
#include "tests/support/EngineTest.h"

// Over the core fixtures (scenes with buttons and recorders, sound clips, a template).
class CoreFixtureTest : public testing_support::EngineTest {
protected:
    explicit CoreFixtureTest(std::string prefsFile = {})
        : EngineTest(NIGHTCELL_FIXTURES "/core", std::move(prefsFile)) {
        Recorder::journal().clear();
    }

    const std::vector<std::string>& journal() const { return Recorder::journal(); }
};

// Over the game's own assets, started in the start-up scene as the game starts.
class GameAssetsTest : public testing_support::EngineTest {
protected:
    GameAssetsTest() : EngineTest(NIGHTCELL_SOURCE_ASSETS) { Recorder::journal().clear(); }

    void startAtTitle() {
        ASSERT_TRUE(engine().loadSceneNow("Init"));
        ASSERT_TRUE(driver().advanceUntil([&] { return engine().sceneName() == "Title"; }, 1.0));
    }

    // The start-up scene's shared services in a bare scene of the test's own
    // (it never hands over), with the "BottomObj" the idle pop-up goes under.
    void startOnServicesOnly();

    // The shared services' way through the transit scene.
    void changeSceneThroughLoad(const std::string& target);

    // A plain button at the root, bound to a method of the object tagged "SceneManager".
    engine::GameObject* makeButton(const std::string& name, engine::Vec3 position = {});

    template <class T>
    int countComponents() {
        int count = 0;
        engine().forEachObject([&](const engine::GameObject& object) {
            count += static_cast<int>(object.getComponents<T>().size());
        });
        return count;
    }
};
