#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundUser.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// The title screen: title music, the completion look, the first-launch reset
// of the save data, the epilogue notice, the offline guard, and an intro that
// reveals the logo and the buttons, which a tap can cut short. Leaving fades
// out for two seconds and goes through the transit scene. From the menu: the
// chapter select, the menu, help and privacy pop-ups, and the background alone.
class TitleManager : public engine::Component, public SoundUser {
    NC_COMPONENT(TitleManager, engine::Component)
public:
    static constexpr float introSeconds = 4.0f;
    static constexpr double logoToButtonsSeconds = 3.0;
    static constexpr double skipBlockSeconds = 1.0;
    static constexpr float offlineTickSeconds = 0.2f;
    // The guard decides on its fourth tick only.
    static constexpr int offlineDecidingTick = 3;
    static constexpr double noticeSoundDelaySeconds = 1.0;
    static constexpr int chapterButtonCount = 7;

    engine::Ref<engine::GameObject> bottomObj;
    engine::Ref<engine::GameObject> middleObj;
    engine::Ref<engine::GameObject> tmpObj1;
    engine::Ref<engine::GameObject> goBg;
    engine::Ref<engine::GameObject> goTitleLogo;
    engine::Ref<engine::GameObject> goBtn;
    engine::Ref<engine::GameObject> goTitleMenu;
    engine::Ref<engine::GameObject> goMenuPopUp;
    engine::Ref<engine::GameObject> goStgSelectPopUp;
    // goStgBtn1 .. goStgBtn7 at [1] .. [7].
    std::array<engine::Ref<engine::GameObject>, chapterButtonCount + 1> goStgBtn;
    engine::Ref<engine::GameObject> helpPopUp;
    engine::Ref<engine::GameObject> privacyPopUp;
    engine::Ref<engine::GameObject> goAllNonActive;
    engine::Ref<engine::GameObject> goFadeOut;
    std::string atlasComplete;
    float fBtnWait = 0.21f;
    bool bBtnReadyFlg = false;
    bool bMoveSceneFlg = false;
    bool bAllCompFlg = false;
    int iOfflineCheckCount = 0;

    void readFields(engine::Fields& fields) override;
    void onStart() override;
    std::vector<std::string_view> registeredSounds() const override;

    // The first-launch reset of the save data.
    void InitPrefs();

    engine::Routine scTitlLogo(float seconds);
    engine::Routine ctrlTitleSkip();
    engine::Routine scKinaiGard(float seconds);
    engine::Routine scGojitudanShow();

    // args[0] names the scene to go to.
    void startScene(const engine::Args& args);
    engine::Routine scFadeIn(std::string sceneName);

    // Shown by the scene's animations once they end.
    void finishAllEffect();
    void touchAvailable();

    // Chapter select.
    void setStgSelectPopUp();
    void closeStgSelectPopUp();
    void setStgSelect();
    engine::Routine btnActOn();
    // args[0] is the chapter; only a chapter the select shows open starts.
    void startStg(const engine::Args& args);
    // Whether the chapter select shows this chapter open.
    bool isChapterOpen(int chapter) const;

    // Pop-ups and the background alone.
    void setMenuPopUp();
    void closeMenuPopUp();
    void showHelp();
    void closeHelp();
    void openPrivacy();
    void closePrivacy();
    void showSannin();
    void closeSannin();

    // A copy of the template under that layer, not kept; the forms with a slot keep it there.
    void setBottomObj(std::string_view path);
    void setMiddleObj(std::string_view path);
    engine::GameObject* setBottomObj(std::string_view path, engine::Ref<engine::GameObject>& slot);
    engine::GameObject* setMiddleObj(std::string_view path, engine::Ref<engine::GameObject>& slot);
    void tmpNull();

private:
    void setSounds();
    void showCompletionLook();
    void resetOnFirstLaunch();
    engine::GameObject* setUnderLayer(std::string_view path, const engine::Ref<engine::GameObject>& layer,
                                      engine::Ref<engine::GameObject>& slot);
    void showChapterOpen(int chapter);
    void bindBackground(const char* method);
    // A scene exit keeps the screen blocked until the next scene.
    void releaseTouch();
};
