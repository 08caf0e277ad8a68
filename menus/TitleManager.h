#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The title screen: title music, the completion look, the first-launch reset
// of the save data, the epilogue notice, the offline guard, and an intro that
// reveals the logo and the buttons, which a tap can cut short. Leaving fades
// out for two seconds and goes through the transit scene.
class TitleManager : public engine::Component {
    NC_COMPONENT(TitleManager, engine::Component)
public:
    static constexpr float introSeconds = 4.0f;
    static constexpr double logoToButtonsSeconds = 3.0;
    static constexpr double skipBlockSeconds = 1.0;
    static constexpr float offlineTickSeconds = 0.2f;
    // The guard decides on its fourth tick only.
    static constexpr int offlineDecidingTick = 3;
    static constexpr double noticeSoundDelaySeconds = 1.0;

    engine::Ref<engine::GameObject> bottomObj;
    engine::Ref<engine::GameObject> middleObj;
    engine::Ref<engine::GameObject> tmpObj1;
    engine::Ref<engine::GameObject> goBg;
    engine::Ref<engine::GameObject> goTitleLogo;
    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> goTitleMenu;
    engine::Ref<engine::GameObject> goAllNonActive;
    engine::Ref<engine::GameObject> goFadeOut;
    engine::Ref<engine::GameObject> goMenuPopUp;
    std::string atlasComplete;
    bool bBtnReadyFlg = false;
    bool bMoveSceneFlg = false;
    bool bAllCompFlg = false;
    int iOfflineCheckCount = 0;

    void readFields(engine::Fields& fields) override;
    void onStart() override;

    // The first-launch reset of the save data.
    void InitPrefs();

    engine::Routine scTitlLogo(float seconds);
    engine::Routine ctrlTitleSkip();
    engine::Routine scKinaiGard(float seconds);
    engine::Routine scGojitudanShow();

    // The menu pop-up: sharing, the review, the support mail and the pages.
    void setMenuPopUp();
    void closeMenuPopUp();

    // args[0] names the scene to go to.
    void startScene(const engine::Args& args);
    engine::Routine scFadeIn(std::string sceneName);

    // A copy of the template under that layer, not kept.
    void setBottomObj(std::string_view path);
    void setMiddleObj(std::string_view path);
    void tmpNull();

private:
    void setSounds();
    void showCompletionLook();
    void resetOnFirstLaunch();
    void setUnderLayer(std::string_view path, const engine::Ref<engine::GameObject>& layer);
    // A scene exit keeps the screen blocked until the next scene.
    void releaseTouch();
};
