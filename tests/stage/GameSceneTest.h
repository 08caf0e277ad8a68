#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/AppManager.h"
#include "core/BtnMng.h"
#include "engine/Engine.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/StgBase.h"
#include "tests/support/EngineTest.h"

namespace stage_tests {

// The real scene "Game" over the game's assets, driven headless. Loading runs
// the create steps; the first frame adds the story script for the mode the
// test set on AppManager, the second starts it.
class GameSceneTest : public testing_support::EngineTest {
protected:
    GameSceneTest() : EngineTest(NIGHTCELL_SOURCE_ASSETS) {}

    void loadGame(const std::function<void(AppManager&)>& mode = {}) {
        ASSERT_TRUE(engine().loadSceneNow("Game"));
        ASSERT_NE(AppManager::instance(), nullptr);
        if (mode) mode(*AppManager::instance());
        driver().stepFrames(2);
    }

    // The game scene with chapter 1's script, the guards down and view `view` built.
    void playChapterOneOn(int view) {
        loadGame([](AppManager& app) { app.iStgNum = 1; });
        ASSERT_NE(stage(), nullptr);
        manager().touchAvailable();
        stage()->viewNum = view;
        stage()->setObjBg();
        stage()->setFooterBtnParamOpt();
    }

    engine::GameObject* sceneManager() { return engine().find("SceneManager"); }
    stage::GameManager& manager() { return *sceneManager()->getComponent<stage::GameManager>(); }
    stage::ItemManager& items() { return *sceneManager()->getComponent<stage::ItemManager>(); }
    stage::StgBase* stage() { return sceneManager()->getComponent<stage::StgBase>(); }

    void tap(const std::string& name) { ASSERT_EQ(driver().tap(name), "") << "tapping " << name; }

    bool shown(const std::string& path) {
        engine::GameObject* object = engine().findIncludingInactive(path);
        return object != nullptr && object->activeSelf();
    }

    const BtnMng* buttonOf(const std::string& path) {
        engine::GameObject* object = engine().findIncludingInactive(path);
        return object ? object->getComponent<BtnMng>() : nullptr;
    }
};

}  // namespace stage_tests
