#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/SoundUser.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Tween.h"

// The gallery: four pages, one per main character, slid through with two
// arrows. A page opens with an ending of its character; its buttons show
// stills, play the character's profile or, on the last page, the epilogue.
// The locks are read from the stored endings at every visit.
class GalleryManager : public engine::Component, public SoundUser {
    NC_COMPONENT(GalleryManager, engine::Component)
public:
    static constexpr int pageCount = 4;
    static constexpr float pageWidth = 666.0f;
    static constexpr float slideSeconds = 0.5f;
    static constexpr double sceneFadeSeconds = 4.0;

    engine::Ref<engine::GameObject> bottomObj;
    engine::Ref<engine::GameObject> tmpObj1;
    engine::Ref<engine::GameObject> goAllNonActive;
    bool bMoveSceneFlg = false;
    engine::Ref<engine::GameObject> goBack;
    engine::Ref<engine::TweenPosition> tmpTweenPos1;
    engine::Ref<engine::GameObject> goFadeOut;
    // goChara1 .. goChara4 at [1] .. [4].
    std::array<engine::Ref<engine::GameObject>, pageCount + 1> goChara;
    engine::Ref<engine::GameObject> footerBtnB;  // next
    engine::Ref<engine::GameObject> footerBtnA;  // back
    // sCharaStatus1 .. sCharaStatus3 at [1] .. [3].
    std::array<std::string, pageCount> sCharaStatus;
    int iGalleryCharaNum = 1;
    engine::Ref<engine::GameObject> goPages;
    engine::Ref<engine::GameObject> goStill;

    void readFields(engine::Fields& fields) override;
    void onCreate() override;
    void onStart() override;
    std::vector<std::string_view> registeredSounds() const override;

    void setCharaStatus();
    void setNextChara();
    void setBackChara();
    // args[0] names a still under "Gallery/".
    void showStill(const engine::Args& args);
    void closeStill();
    // args[0] is the profile 1..4.
    void setGoToProfile(const engine::Args& args);
    engine::Routine scGoToProfile(std::string profile);
    engine::Routine scGoToGojitu();
    engine::Routine scTimeLagAllNoActive(float seconds);
    // args[0] names the scene to go to.
    void startScene(const engine::Args& args);
    engine::Routine scFadeIn(std::string sceneName);
    void touchAvailable();

    engine::GameObject* setBottomObj(std::string_view path, engine::Ref<engine::GameObject>& slot);

private:
    void chkFirstKaihou(const std::string& endings);
    void chkAnotherEd(const std::string& endings);
    void chkSecondKaihou();
    void slideTo(int page);
    void showArrowsFor(int page);
    void setPageChild(int page, std::string_view path, bool shown);
    engine::Routine fadeOutOfTheGallery();
};
