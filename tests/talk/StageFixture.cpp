#include "StageFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/AppManager.h"
#include "core/MyCSV.h"
#include "engine/media/Resources.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/TypingText.h"

NC_METHODS(TalkStage)

namespace {

std::string readFixture(const std::string& file) {
    bool ok = false;
    std::string bytes = engine::readFileBytes(StageTest::fixture(file), ok);
    EXPECT_TRUE(ok) << "cannot read fixture " << file;
    return bytes;
}

}  // namespace

void TalkStage::StartStg() {
    csvAsset = std::make_shared<const std::string>(readFixture("talk.csv"));
    talkList = MyLib::MyCSV::CSVLoadToList(*csvAsset);
}

void TalkStage::setEndTalkOption(const engine::Args& endRow) {
    endTalks.push_back({endRow, isEventPlay});
    if (onEndTalk) onEndTalk(*this, endRow);
}

StageTest::StageTest(std::string prefsFile) : EngineTest(NIGHTCELL_SOURCE_ASSETS, std::move(prefsFile)) {}

std::string StageTest::fixture(const std::string& file) { return std::string(NIGHTCELL_FIXTURES) + "/talk/" + file; }

void StageTest::SetUp() {
    // The shared services of the start-up scene, without its move to the title.
    ASSERT_TRUE(engine().loadSceneNow("Init"));
    engine().destroy(engine().find("InitScene"));
    // The game scene with no chapter script of the game: the test's own stage takes its place.
    AppManager::instance()->iStgNum = 8;
    ASSERT_TRUE(engine().loadSceneNow("Game"));
    driver().stepFrame();
    stage_ = engine().find("SceneManager")->addComponent<TalkStage>();
    driver().stepFrame();
    AppManager::instance()->iStgNum = 1;
    // As a chapter's opening leaves the scene: the guard lifted, the typer at a
    // speed that is no whole number of frames.
    manager().touchGuard->setActive(false);
    auto* typer = manager().talkTextObj->getComponent<stage::TypingText>();
    typer->fInterval = typer->fSpeedB = 0.03f;
}

stage::GameManager& StageTest::manager() { return *stage_->gameManager; }

engine::Vec2 StageTest::centreOf(const std::string& name) {
    engine::GameObject* object = engine().findIncludingInactive(name);
    const auto* collider = object != nullptr ? object->getComponent<engine::BoxCollider>() : nullptr;
    const auto rect = collider != nullptr ? engine::colliderRect(*collider) : std::nullopt;
    EXPECT_TRUE(rect.has_value()) << name << " has no collider";
    return rect ? rect->center() : engine::Vec2{};
}

// Shown on screen: active with every parent.
bool StageTest::shown(const std::string& name) {
    engine::GameObject* object = engine().findIncludingInactive(name);
    return object != nullptr && object->activeInHierarchy();
}

std::string StageTest::spriteName(const std::string& name) {
    engine::GameObject* object = engine().findIncludingInactive(name);
    const auto* sprite = object != nullptr ? object->getComponent<engine::Sprite>() : nullptr;
    return sprite != nullptr ? sprite->spriteName : "(no sprite)";
}

std::string StageTest::talkText() { return manager().talkTextLabel->text; }

float StageTest::gauge() { return manager().powerGaugeSprite->fillAmount(); }

void StageTest::setGauge(float fill) { manager().powerGaugeSprite->setFillAmount(fill); }
