#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/SoundUser.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/StageTypes.h"
#include "stage/TalkParts.h"

namespace stage {

// The game scene's host on "SceneManager": holds every user-interface object of
// the scene (set in scene data) and adds the story script of the current mode.
class GameManager : public engine::Component, public SoundUser {
    NC_COMPONENT(GameManager, engine::Component)
public:
    static constexpr std::size_t itemChoiceMarkCount = 4;

    // Scene settings, in their declared order.
    int itemSlotCount = 4;
    engine::Ref<engine::Label> talkTextLabel;
    ObjRef topObj;
    ObjRef bottomObj;
    ObjRef middleObj;
    ObjRef touchGuard;
    ObjRef maskObj;
    ObjRef footerBtns;
    ObjRef talkWindow;
    ObjRef zmItemBack;
    ObjRef stageStartObj;
    ObjRef standCharaObj;
    engine::Ref<engine::Sprite> faceSprite;
    engine::Ref<engine::Sprite> iconFaceSprite;
    ObjRef iconObj;
    engine::Ref<engine::Sprite> eyeSprite;
    engine::Ref<engine::Sprite> iconEyeSprite;
    Numbered<std::string, 5> charaAtlas;  // atlas resource paths, charaAtlas1 .. charaAtlas5
    Numbered<std::string, 5> iconAtlas;   // iconAtlas1 .. iconAtlas5
    ObjRef talkTextObj;
    engine::Ref<engine::Label> nameLabel;
    engine::Ref<engine::Sprite> baseBgSprite;
    TalkParts talkParts;
    bool bZmItemOutFlg = false;
    ObjRef zmItemOutObj;
    // One mark per item slot; scene data lists them as an array of paths.
    std::vector<ObjRef> itemChoiceMarks = std::vector<ObjRef>(itemChoiceMarkCount);
    ObjRef adRecoverBtn;
    ObjRef restBtn;
    engine::Ref<engine::Sprite> chapterTitleSprite;
    ObjRef chapterTitleObj;
    bool bItemSelected = false;
    bool bZmItemShown = false;
    bool bBgZoom = false;
    bool bZmFlag = false;
    ObjRef nameBack;
    ObjRef touchGuard2;
    ObjRef fadePanel;
    ObjRef skipBtn;
    ObjRef tapBtn;
    ObjRef adPopUpBack;
    bool bGameOverVideo = false;
    ObjRef bgZoomBackBtn;
    ObjRef bannerFrame;
    ObjRef footerBtnA;
    ObjRef footerBtnB;
    engine::Ref<engine::Sprite> powerGaugeSprite;
    ObjRef powerGaugeObj;
    ObjRef keyIcon;

    void readFields(engine::Fields& fields) override;
    void onCreate() override;
    void onStart() override;
    std::vector<std::string_view> registeredSounds() const override;

    void getTalkObj();
    void addStgScript();
    void addEDScript();
    void addProfileScript();
    void addGojituScript();

    void touchAvailable();
    void setTextSpeedUp();
    void ctrlPopUpAfterMovieCM();
    void moveTitleScene();
    void changeAfterMovieFlg(int flag);
};

}  // namespace stage
