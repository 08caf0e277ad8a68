/*
 * Checks that the stage copes with missing scene objects: moves must still finish, and item, zoom,
 * character and talk calls must return without a crash. SetUp loads the scene, sets the chapter,
 * steps two frames and only then looks up the stage script. The tests drive it by sent method
 * names and by direct calls, then advance time so that delayed work can end.
 */
#include <string>

#include "engine/script/Send.h"
#include "tests/stage/GameSceneTest.h"

namespace stage_tests {
namespace {

// A game scene that lacks nearly every object the stage works with.
class BareSceneTest : public testing_support::EngineTest {
protected:
    BareSceneTest() : EngineTest(NIGHTCELL_FIXTURES "/stage") {}

    void SetUp() override {
        ASSERT_TRUE(engine().loadSceneNow("Bare"));
        AppManager::instance()->iStgNum = 1;
        driver().stepFrames(2);
        host_ = engine().find("SceneManager");
        stage_ = host_->getComponent<stage::StgBase>();
        ASSERT_NE(stage_, nullptr);
    }

    // Has to find the guard while it is switched off too. The result is used unchecked, so the
    // Bare scene must contain a TouchGuard.
    bool guarded() { return engine().findIncludingInactive("TouchGuard")->activeSelf(); }

    engine::GameObject* host_ = nullptr;
    stage::StgBase* stage_ = nullptr;
};

TEST_F(BareSceneTest, MovesStillReleaseTheGuard) {
    engine::send(host_, "moveView", engine::Args{"3"});
    EXPECT_TRUE(guarded());
    driver().advance(0.5);
    EXPECT_EQ(stage_->viewNum, 3);
    EXPECT_TRUE(stage_->bgObj) << "the room needs no layer to exist";
    EXPECT_FALSE(guarded());

    engine::send(host_, "fadeMoveView", engine::Args{"4"});
    EXPECT_TRUE(guarded());
    driver().advance(1.2);
    EXPECT_EQ(stage_->viewNum, 4);
    EXPECT_FALSE(guarded());
}

TEST_F(BareSceneTest, ItemsZoomsAndCharactersWithoutTheirObjectsDoNoHarm) {
    engine::send(host_, "ctrlGetItem", engine::Args{"item5"});
    EXPECT_EQ(stage_->itemList.size(), 1u);
    engine::GameObject* icon = engine().find("Item5icon(Clone)");
    ASSERT_NE(icon, nullptr) << "with no icon layer the icon stands at the root";
    EXPECT_EQ(icon->localPosition(), (engine::Vec3{-228.68f, 462, 0}));
    engine::send(host_, "selectItem", engine::Args{"5"});
    EXPECT_EQ(stage_->selectItemNum, "5");
    engine::send(host_, "destroyZmItemTalk");
    EXPECT_FALSE(host_->getComponent<stage::GameManager>()->bZmItemShown);
    // Several calls from here on have no check of their own: returning is what is tested.
    engine::send(host_, "clickKey");
    engine::send(host_, "setBgZm", engine::Args{"desk"});
    engine::send(host_, "closeBgZoom");
    engine::send(host_, "closeBgZoomSecond");
    engine::send(host_, "setStandChara", engine::Args{"2"});
    engine::send(host_, "resetStandChara");
    stage_->setNameLabelandColor("1");
    stage_->setColor("1");
    stage_->resetChara("3");
    stage_->setFullBodyicon("3");
    stage_->setFace("2", "3");
    stage_->setStill("a");
    stage_->setEffect("1");
    engine::send(host_, "ctrlPopUpAfterMovieCM");
    driver().advance(1);
    EXPECT_TRUE(stage_->isKeyOn);
    // Raised by setStandChara above; resetStandChara does not clear it.
    EXPECT_TRUE(stage_->standCharaFlg);
}

}  // namespace
}  // namespace stage_tests
