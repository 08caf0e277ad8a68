#include "StageFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/AppManager.h"
#include "core/MyCSV.h"
#include "engine/media/Resources.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"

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
    // No chapter script of the game: the test's own stage takes its place.
    AppManager::instance()->iStgNum = 8;
    auto scene = std::make_shared<const nlohmann::json>(nlohmann::json::parse(readFixture("Game.json")));
    engine::SceneBuilder(engine()).buildScene(scene, "talk/Game.json");
    driver().stepFrame();
    stage_ = engine().find("SceneManager")->addComponent<TalkStage>();
    driver().stepFrame();
    AppManager::instance()->iStgNum = 1;
}

stage::GameManager& StageTest::manager() { return *stage_->gameManager; }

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
