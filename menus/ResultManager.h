#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SoundUser.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The chapter result: a clear sound, an interstitial request, the stage-clear
// logo, then the buttons to play the next chapter or a chosen one, or to leave.
class ResultManager : public engine::Component, public SoundUser {
    NC_COMPONENT(ResultManager, engine::Component)
public:
    static constexpr float logoDelaySeconds = 1.0f;
    static constexpr double logoToButtonsSeconds = 1.0;

    engine::Ref<engine::GameObject> bottomObj;
    engine::Ref<engine::GameObject> tmpObj1;
    engine::Ref<engine::GameObject> goAllNonActive;
    bool bMoveSceneFlg = false;
    engine::Ref<engine::GameObject> goStageClearLogo;
    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> goFadeOut;

    void readFields(engine::Fields& fields) override;
    void onStart() override;
    std::vector<std::string_view> registeredSounds() const override;

    // args[0] names the scene; "Game" plays the chapter after the one cleared.
    void startScene(const engine::Args& args);
    // args[0] is the chapter to play.
    void startStg(const engine::Args& args);
    engine::Routine scLogoEffect(float seconds);
    engine::Routine scFadeIn(std::string sceneName);
    // Shown by the scene's animations once they end.
    void finishAllEffect();
    void touchAvailable();

    // A copy of the template under the bottom layer, not kept; the form with a slot keeps it there.
    void setBottomObj(std::string_view path);
    engine::GameObject* setBottomObj(std::string_view path, engine::Ref<engine::GameObject>& slot);
    void tmpNull();
};
