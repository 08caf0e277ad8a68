/*
 * Helpers for tests over the game's own assets: changing scene by way of "Load", keeping the
 * shared services in a bare scene, and building a button that can be tapped.
 */
#include "CoreTest.h"

#include "core/AppManager.h"
#include "core/BtnMng.h"
#include "engine/ui/BoxCollider.h"

void GameAssetsTest::changeSceneThroughLoad(const std::string& target) {
    AppManager::instance()->sNextScene = target;
    AppManager::instance()->setMoveScene("Load");
    driver().stepFrames(2);
}

void GameAssetsTest::startOnServicesOnly() {
    ASSERT_TRUE(engine().loadSceneNow("Init"));
    // Removed before another frame runs, so it gets no chance to hand over to the next scene.
    engine().destroy(engine().find("InitScene"));
    make("BottomObj");
    driver().stepFrame();
}

engine::GameObject* GameAssetsTest::makeButton(const std::string& name, engine::Vec3 position) {
    engine::GameObject* button = make(name);
    button->setLocalPosition(position);
    button->addComponent<engine::BoxCollider>()->size = {100, 80};
    BtnMng* bm = button->addComponent<BtnMng>();
    bm->target = MyLib::MyDT::EnumBtnTarget::SceneManager;
    bm->sMethod = "noSuchHandler";
    return button;
}
