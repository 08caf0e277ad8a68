#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/MyCSV.h"
#include "core/SoundUser.h"
#include "engine/scene/Component.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "stage/StageTypes.h"

namespace stage {

class GameManager;
class ItemManager;
class TypingText;

// The common base of every playable scene: the chapters, endings, epilogue and
// profiles. It is one large class because the story scripts override its hooks
// from every area; its operations are defined by area in the StgBase*.cpp files:
//   StgBase.cpp         life, talk-table loaders, the by-name method table
//   StgBaseTalk.cpp     the talk window            StgBaseChara.cpp   speakers and standing characters
//   StgBaseExit.cpp     scene exits, ending logos  StgBasePopUp.cpp   pop-ups and questions
//   StgBaseView.cpp     views and footer moves     StgBaseLayer.cpp   layers, stills, effects, sound cues
//   StgBaseItem.cpp     items and the item box     StgBaseArchive.cpp archive pieces
//   StgBaseGauge.cpp    fear gauge, scares, recovery
class StgBase : public engine::Component, public SoundUser {
    NC_COMPONENT(StgBase, engine::Component)
public:
    // Three ints nobody fills; kept as the stage's data declares it.
    struct StgParam {
        int param1 = 0;
        int param2 = 0;
        int param3 = 0;
    };

    using Grid = MyLib::MyCSV::Grid;

    StgBase();
    ~StgBase() override;

    // The effects every stage registers; a story script adds its own.
    std::vector<std::string_view> registeredSounds() const override;

    // ---- Virtual operations, in their slot order. ----
    virtual void setObjOpteBg17() {}
    virtual void setObjBaseBg21();
    virtual std::string setStatusChage(const std::string& flags, int n);
    virtual Routine scShowTitle(float seconds, std::string chapter);
    virtual void setObjBaseBg11();
    virtual void setObjBaseBg18();
    virtual void closeBgZoomSecondOpt() {}
    virtual void ctrlGetItem(const Args& args);
    virtual void setAnswerBtn() {}
    virtual void setObjBaseBg16();
    virtual void setObjBaseBg22();
    virtual void setObjOpteBg2() {}
    virtual void setObjOpteBg10() {}
    virtual void setStandChara();
    virtual void closeBgZoom();
    virtual void setObjBaseBg2();
    virtual void setObjBaseBg15();
    virtual void setItemChange(const Args&) {}
    virtual void setObjBaseBg10();
    virtual void setFooterBtnOn() {}
    virtual void closeBgZoomOpt() {}
    virtual void setObjOpteBg11() {}
    virtual void setObjOpteBg16() {}
    virtual void setObjOpteBg6() {}
    virtual void AwakeStg() {}
    virtual void setObjBaseBg23();
    virtual void setObjOpteBg18() {}
    virtual void setObjOpteBg24() {}
    virtual void setObjBaseBg24();
    virtual void setObjOpteBg20() {}
    virtual void fadeMoveViewOpt() {}
    virtual void endPhoneEffectOpt();
    virtual void chkEvent() {}
    virtual void setObjOpteBg25() {}
    virtual void setCharaTap(const Args&) {}
    virtual void scOdokasiGimikEndOpt() {}
    virtual void setObjBaseBg7();
    virtual void ctrlGetCard(const Args&) {}
    virtual void setObjBaseBg19();
    virtual void setObjOpteBg23() {}
    virtual void closeBgZoomSecond();
    virtual void setTalkMenuSelect(const Args&) {}
    virtual void setStandChara(const std::string& id);
    virtual void setObjBaseBg9();
    virtual void setObjOpteBg14() {}
    virtual void setObjOpteBg12() {}
    virtual bool openSNSFirstChk() { return true; }
    virtual void setObjBaseBg3();
    virtual void setObjOpteBg8() {}
    virtual void openPhoneOpt() {}
    virtual void closePopUpOpt() {}
    virtual void StartStg() {}
    virtual void setItemFind(const Args&) {}
    virtual void setObjBaseBg25();
    virtual void setItemAction(const Args&) {}
    virtual void scOdokasiGimikOpt() {}
    virtual void resetBgZmOpt() {}
    virtual void showStandChara() {}
    virtual void setBg(const std::string& name);
    virtual void setObjOpteBg4() {}
    virtual void startYoyaku(const Args&) {}
    virtual void setItemGousei(const Args&) {}
    virtual void setObjOpteBg1() {}
    virtual void setObjBaseBg17();
    virtual Routine scCloseHelpPopUp(float seconds);
    virtual void setQuiestionOpt(int) {}
    virtual void setObjBaseBg13();
    virtual void setFooterBtnParamOpt();
    virtual void setObjOpteBg3() {}
    virtual void setBgCollider(const Args&) {}
    virtual void setObjOpteBg21() {}
    virtual void setObjOpteBg13() {}
    virtual void setEndTalkOption(const Args&) {}
    virtual void moveViewEndOption(int) {}
    virtual void setGameOverTalk() {}
    virtual void setObjOpteBg15() {}
    virtual void resetSerchOpt() {}
    virtual void setObjBaseBg14();
    virtual void setObjBaseBg5();
    virtual bool chkEndingFlg(const Args&) { return false; }
    virtual void setObjBaseBg12();
    virtual void resetAllTalk();
    virtual void setObjBaseBg1();
    virtual void setObjBaseBg4();
    virtual void setItemTalkCommon(const std::string&) {}
    virtual void setObjBaseBg20();
    virtual void setCharaAllProcess(const std::string& id);
    virtual void destroyZmItemTalkOpt(const Args&) {}
    virtual void scAutoFadeMoveTalkOpt(int) {}
    virtual void setObjBaseBg6();
    virtual void setObjOpteBg5() {}
    virtual void chkComment(const std::string&) {}
    virtual void setObjBaseBg8();
    virtual void setStill(const std::string& name);
    virtual Routine showLogoTitle();
    virtual void setObjOpteBg9() {}
    virtual void setObjOpteBg19() {}
    virtual void setNextTalkOpt(const Args&) {}
    virtual void setStandCharaZoom();
    virtual void setPlayCameraTap(const Args&) {}
    virtual void setObjOpteBg7() {}
    virtual void setObjOpteBg22() {}

    // ---- Life (engine calls) and talk-table loaders. ----
    void onCreate() override;
    void onStart() override;
    void onQuit() override;
    void setCsvData();
    void setEDCsvData();
    void setProfileCsvData();
    void setGojituCsvData();

    // ---- Talk window. ----
    void ctrlTalk(int talk, int line, bool typing, bool useGrid);
    void ctrlTalk(const Args& args);
    void setNextTalk(const Args& args);
    void setEndTalk(const Args& endRow);
    void ctrlSkip(const Args& endRow);
    void setTalkParam(int line, int talk);
    void setText(int line);
    void initTalk();
    void setInitTalk();
    bool setTextSpeedChange();
    void setTextSpeedChange(const std::string& speed);
    Routine scAutoFadeMoveTalk(Args endRow);
    void setSkipNum(const std::string& talk);
    void setBackLog(const std::string& text);
    void removeBackLogText();
    // The end row of a talk line: {talk, music, fade seconds, talk + 1, view}.
    Args endRowOf(int talk, int line) const;

    // ---- Speakers and standing characters. ----
    void setNameLabelandColor(const std::string& speaker);
    void setColor(const std::string& code);
    void resetChara(const std::string& id);
    void resetCharaIcon(const std::string& id);
    void setFullBody(const std::string& id);
    void setFullBodyicon(const std::string& id);
    void setBody(const std::string& id, const std::string& code);
    void setBodyicon(const std::string& id, const std::string& code);
    void setFace(const std::string& face, const std::string& id);
    void setFaceicon(const std::string& face, const std::string& id);
    void resetStandChara();
    void chkCharaTap(const std::string& id);
    void chkEndStandChara();
    bool isCharaStand() const { return standCharaFlg; }
    bool chkTalkChara(const std::string& id) const;

    // ---- Scene exits and ending logos. ----
    Routine scGoToResult();
    Routine scGoToGameOver();
    Routine scGoToEnding(int n);
    Routine scGoToTitle();
    Routine scFadeIn(std::string scene);
    Routine showLogoTitleWhite(std::string picture);
    void nextScene(const Args& args);
    void nextSceneNoSound(const Args& args);
    void setGoTitle();
    std::string setEndingLogoName() const;
    bool chkFirstKaihou() const;
    bool chkSecondKaihou() const;
    bool chkTrueEnd() const;
    bool chkCharaED(const std::string& piece) const;
    void upDateStringPrefs(const std::string& key, int index, int length);

    // ---- Pop-ups and questions. ----
    Routine setPopUp(std::string kind);
    void closeGameOverPop();
    void resetPopUp();
    void closePopUp(const Args& args);
    void resetPopUpContinue() {}
    void setPopUpBtnAddFunc(const std::string& kind);
    void showHelpPopUp();
    void showHelp();
    void setNextHelp();
    void closeHelp();
    void closeHelpPopUp();
    void closeHelpPopUpSetting();
    void setMenuOpen();
    void closeMenuPopUp();
    void chkVibe();
    void setVibeOn();
    void startVibe();
    void openKojinDouiPopUp();
    void resetKojinDouiPopUp();
    void openPrivacy();
    void closePrivacy();
    void setQuiestion(const std::string& name);

    // ---- Views and footer navigation. ----
    void setObjBg();
    void resetBg();
    void moveView(const Args& args);
    void fadeMoveView(const Args& args);
    void setFooterBtnParam(int unused);
    void setAllNotActive(bool on);
    void setBgZm(const std::string& name);
    void resetBgZm();
    void setMovePossiblePlace();
    Routine scFooterBtnLag();
    Routine scMoveView();

    // ---- Layers, stills, effects and sound cues. ----
    engine::GameObject* setBottomObj(const std::string& path, ObjRef& slot);
    engine::GameObject* setMiddleObj(const std::string& path, ObjRef& slot);
    void setTopObj(const std::string& path, ObjRef& slot);
    void setBottomObj(const std::string& path);
    void setMiddleObj(const std::string& path);
    void tmpNull();
    void resetStill();
    void setEffect(const std::string& code);
    void startQuake();
    void startFlash(const std::string& name);
    void startFadeOut();
    void setBGM(const std::string& name);
    void setSE(const std::string& name);
    void setMoveSE(const std::string& seconds);
    void setWaterVolume(float volume);
    void setTws(engine::GameObject* object);
    void setTwaItemTag(engine::GameObject* object, const std::string& tag);

    // ---- Items and the item box. ----
    void setItemBox();
    void setItem(const std::string& id, int index);
    void selectItem(const Args& args);
    void resetItemUse();
    void destroyZmItem();
    void destroyZmItemTalk(const Args& args);
    // An item's talk, through setItemTalkCommon; the talk it starts is the one
    // that closing the item's close-up may end.
    void playItemTalk(const std::string& itemId);
    void clickKey();
    void initItemStatus();
    void setRemoveItemBox();
    void chkOffSelectItemHide();
    void InitDaiyaruCounter();

    // ---- Archive pieces. ----
    void ctrlGetArchive(const Args& args);
    void setCloseArchive(const Args& args);
    void setArchiveItem(const std::string& piece);
    void setArchiveItemSecond(const std::string& piece);
    Routine scCloseArchive(std::string piece);

    // ---- Fear gauge, scares and recovery. ----
    void chkGaugeUp();
    void chkPower(float fill);
    float setValueRounding(float value) const;
    void chkKaifukuBtn();
    void ctrlAdButtonShow(bool show);
    void chkAdPanel();
    void setPowerRecovery(const Args& args);
    void showVideo();
    void showVideoAfter();
    Routine scPowerRecovery(float amount);
    Routine scAdViewPanel();
    Routine scBeforeVideo();
    Routine scShowVideoAfter();
    Routine scOdokasiGimikStart();
    Routine scOdokasiGimikEnd();
    bool chkOdokasiGimik() const;
    int scLotteryGimmik(int n);
    // True when a scare strikes after this move (the draw of both move routines).
    bool drawOdokasi();

    // ---- State. ----
    // Life.
    engine::Ref<GameManager> gameManager;
    engine::Ref<ItemManager> itemManager;
    std::shared_ptr<const std::string> csvAsset;
    std::map<int, std::string> talkList;
    bool isAllEnding = false;
    std::vector<StgParam> stgParamList;

    // Talk window.
    std::vector<std::string> backLogList;
    bool endTalkFlg = false;
    bool isTalking = false;
    // Points at loadTalkGrid when a talk asks to use it, else none.
    const Grid* talkGrid = nullptr;
    Grid loadTalkGrid;
    engine::Ref<TypingText> typingText;
    int talkNum = 0;
    // The talk and line (from 0) last put in the window; play scripts follow them.
    int talkOnScreen = 0;
    int lineOnScreen = 0;
    bool isSkip = false;
    bool isEventPlay = false;
    bool keepStillFlg = false;

    // Speakers and standing characters.
    bool standCharaFlg = false;
    Numbered<bool, 5> isTalkChara{};  // isTalkChara2 .. isTalkChara5
    std::string lastCharaId;
    std::string lastCharaIconId;
    std::string tapCharaId;
    bool isCharaTap = false;
    std::string standCharaId;
    bool charaTapAlwaysFlg = false;

    // Scene exits.
    bool isGoResult = false;
    ObjRef endingObj;

    // Pop-ups and questions.
    ObjRef menuPopUp;
    ObjRef helpPopUp;
    int helpPage = 1;
    ObjRef questionObj;
    ObjRef popUpObj;
    ObjRef kojinDouiPopUp;
    ObjRef answerObj;
    ObjRef privacyPopUp;

    // Views.
    std::vector<ObjRef> movePossibleList;
    int viewNum = 0;
    ObjRef bgZoomObj;
    ObjRef bgZoomSecondObj;
    std::string bgName;
    ObjRef bgObj;
    ObjRef fadeObj;
    Numbered<bool, 25> isSetView{};

    // Layers, stills and effects.
    ObjRef eventObj;
    ObjRef effectObj;
    ObjRef stillObj;
    std::string stillName;
    ObjRef fadeOutObj;
    Numbered<ObjRef, 4> tmpObj;
    engine::Ref<engine::BoxCollider> tmpCollider;
    engine::Ref<engine::TweenPosition> tmpTweenPos1;
    engine::Ref<engine::TweenPosition> tmpTweenPos2;
    engine::Ref<engine::TweenScale> tmpTweenScale;
    engine::Ref<engine::TweenAlpha> tmpTweenAlpha;
    engine::Ref<engine::Sprite> tmpSprite;
    std::string bgmName;

    // Items.
    std::vector<std::string> itemList;
    ObjRef itemIconObj;
    std::string selectItemNum;
    ObjRef selectItemIcon;
    Numbered<bool, 19> isGetItem{};
    bool zmItemBackFlg = false;
    bool isKeyOn = false;
    int dialCount1 = 0;
    int dialCount2 = 0;
    int dialCount3 = 0;

    // Archive pieces.
    ObjRef archivePopUp;
    Numbered<bool, 6> isGetArchive{};

    // Fear gauge, scares and recovery.
    ObjRef messagePanel;
    ObjRef videoBeforePanel;
    bool isHeartBeat = false;
    float gaugeUpHigh = 0.02f;
    float gaugeUpLow = 0.004f;
    bool isAdBtnShow = false;
    bool bGameOverVideo = false;
    bool isOdokasi = false;
    bool isYarisugosu = false;
    bool adPanelFlg = false;
    int odokasiRate = 0;
    bool isOdokasiStop = false;
    bool isOdokasiSkipOnce = false;

    // Per-chapter puzzle flags (stageFlg1 .. stageFlg15), only the story scripts use them.
    Numbered<bool, 15> stageFlg{};

protected:
    void forgetZmItemState(GameManager& gm);
    void forgetZmItemSelection(GameManager& gm);

    // The by-name methods of each area, gathered into the table in StgBase.cpp.
    static std::vector<engine::MethodDef> lifeMethods();
    static std::vector<engine::MethodDef> talkMethods();
    static std::vector<engine::MethodDef> charaMethods();
    static std::vector<engine::MethodDef> exitMethods();
    static std::vector<engine::MethodDef> popUpMethods();
    static std::vector<engine::MethodDef> viewMethods();
    static std::vector<engine::MethodDef> layerMethods();
    static std::vector<engine::MethodDef> itemMethods();
    static std::vector<engine::MethodDef> archiveMethods();
    static std::vector<engine::MethodDef> gaugeMethods();

private:
    // What the talk on screen took from the frame when it began, so that closing
    // an item close-up together with its talk gives it back.
    struct FrameTakenByTalk {
        bool footer = false;
        bool zoomBack = false;
        bool mask = false;
    };
    FrameTakenByTalk frameTakenByTalk;
    void giveBackFrameTakenByTalk(GameManager& gm);
    // The talk an item started, until a talk ends; any other talk in the
    // window is a story talk, which closing a close-up leaves on.
    bool startingItemTalk = false;
    int itemTalk = 0;
    bool isStoryTalkOnScreen() const;
    // The recovery button a zoom hid while it is open, shown again when it closes.
    ObjRef recoveryHiddenByZoom;
    void giveBackRecoveryHiddenByZoom();

    // The rewarded video asked for by scBeforeVideo, until it reports its close
    // or the time-out gives the reward without it.
    enum class VideoWait { None, Waiting, TimedOut };
    VideoWait videoWait = VideoWait::None;
    engine::RoutineHandle videoTimeOut;
    Routine scVideoTimeOut();
};

}  // namespace stage
