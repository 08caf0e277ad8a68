#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SoundUser.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The game-over screen: game-over music, an interstitial request, the logo
// with a camera shake and a lock sound, then retry or leave. The retry button
// plays the chapter that was lost: its argument is filled in when the scene
// starts, since scene data cannot know which chapter that is.
class GameOverManager : public engine::Component, public SoundUser {
    NC_COMPONENT(GameOverManager, engine::Component)
public:
    static constexpr double quakeDelaySeconds = 2.0;
    static constexpr float quakeStrength = 0.02f;
    static constexpr float quakeSeconds = 0.5f;

    engine::Ref<engine::GameObject> goAllNonActive;
    bool bMoveSceneFlg = false;
    engine::Ref<engine::GameObject> goGameOverLogo;
    engine::Ref<engine::GameObject> goGameOverLogoBack;
    engine::Ref<engine::GameObject> goFadeOut;
    engine::Ref<engine::GameObject> retryBtn;

    void readFields(engine::Fields& fields) override;
    void onStart() override;
    std::vector<std::string_view> registeredSounds() const override;

    // args[0] names the scene to go to, usually the title.
    void startTitle(const engine::Args& args);
    // args[0] is the chapter to play.
    void startStg(const engine::Args& args);
    engine::Routine scStartLogoEffect();
    void startQuake();
    engine::Routine scFadeIn(std::string sceneName);
    void touchAvailable();

private:
    void bindRetryToLostChapter();
};
