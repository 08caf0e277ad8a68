// Play-script conditions on the talk window: "talk N" holds while talk N is on
// screen, "talk N line L" while its line L (counted from 0) is.
#include <optional>
#include <string>
#include <string_view>

#include "engine/backend/headless/PlayScript.h"
#include "engine/platform/NumberText.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"
#include "stage/StgBase.h"

namespace stage {

namespace {

// Gives null when there is no scene manager or it carries no stage, which talkIsShown reports as
// "no talk".
const StgBase* stageOf(engine::Engine& engine) {
    engine::GameObject* host = engine.find("SceneManager");
    return host ? host->getComponent<StgBase>() : nullptr;
}

bool talkIsShown(engine::Driver& driver, std::string_view argument, std::string& seen) {
    const std::string text(argument);
    const std::size_t lineWord = text.find(" line ");
    const auto talk = engine::parseInt(text.substr(0, lineWord));
    const auto line = lineWord == std::string::npos ? std::optional<int>() : engine::parseInt(text.substr(lineWord + 6));
    if (!talk || (lineWord != std::string::npos && !line)) {
        seen = "\"talk " + text + "\" instead of talk N or talk N line L";
        return false;
    }
    const StgBase* stage = stageOf(driver.engine());
    const GameManager* gm = stage ? stage->gameManager.get() : nullptr;
    if (gm == nullptr || !support::isShown(gm->talkWindow)) {
        seen = "no talk";
        return false;
    }
    seen = "talk " + std::to_string(stage->talkOnScreen) + " line " + std::to_string(stage->lineOnScreen);
    return stage->talkOnScreen == *talk && (!line || stage->lineOnScreen == *line);
}

// Registers the condition while the program's statics are initialised; the comma expression just
// gives the constant a value.
[[maybe_unused]] const bool talkConditionRegistered = (engine::PlayScript::addCondition("talk", talkIsShown), true);

}  // namespace

}  // namespace stage
