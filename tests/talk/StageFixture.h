#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "stage/StgBase.h"
#include "tests/support/EngineTest.h"

namespace stage {
class GameManager;
}

// A stage over the fixture talk table that records what its hooks were told.
class TalkStage : public stage::StgBase {
    NC_COMPONENT(TalkStage, stage::StgBase)
public:
    struct HookCall {
        engine::Args endRow;
        bool eventPlayInHook = false;
    };
    std::vector<HookCall> endTalks;
    // Runs inside the end hook, after the call is recorded.
    std::function<void(TalkStage&, const engine::Args&)> onEndTalk;
    std::vector<int> autoFadeNextTalks;
    int gameOverTalks = 0;
    int scareTalks = 0;
    int scareEndTalks = 0;
    int helpsClosed = 0;
    int answerBindings = 0;

    void StartStg() override;
    void setEndTalkOption(const engine::Args& endRow) override;
    void scAutoFadeMoveTalkOpt(int next) override { autoFadeNextTalks.push_back(next); }
    void setGameOverTalk() override { ++gameOverTalks; }
    void scOdokasiGimikOpt() override { ++scareTalks; }
    void scOdokasiGimikEndOpt() override { ++scareEndTalks; }
    void closePopUpOpt() override { ++helpsClosed; }
    void setAnswerBtn() override { ++answerBindings; }
};

// The game's services and its scene "Game" with a TalkStage in place of a
// chapter script, over the game's assets; the engine runs headless at 60
// frames a second.
class StageTest : public testing_support::EngineTest {
public:
    // A file of the talk fixtures.
    static std::string fixture(const std::string& file);

protected:
    explicit StageTest(std::string prefsFile = {});

    void SetUp() override;

    TalkStage& stage() { return *stage_; }
    stage::GameManager& manager();
    engine::Prefs& prefs() { return engine().prefs(); }

    bool shown(const std::string& name);
    std::string spriteName(const std::string& name);
    std::string talkText();
    // Where a tap on the object's collider lands.
    engine::Vec2 centreOf(const std::string& name);
    float gauge();
    void setGauge(float fill);
private:
    TalkStage* stage_ = nullptr;
};
