/*
 * Drives the title screen from its intro to the fade out. onStart loads the sounds, applies saved
 * state and launches independent timed routines for the epilogue notice, the connection check and
 * the logo. bMoveSceneFlg marks that an exit has begun: it refuses further exits and keeps
 * releaseTouch from lifting the touch block. bBtnReadyFlg has two uses, ending the time in which
 * the intro can be skipped and later spacing out refreshes of the chapter select. Both exits write
 * the chapter to AppManager where one is needed, before scFadeIn runs the shared fade.
 */
#include "menus/TitleManager.h"

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/ArgReader.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Sprite.h"
#include "menus/ChapterNumber.h"
#include "menus/MenuScreen.h"

namespace {

constexpr MenuScreen::Sound titleSounds[] = {
    {"bgm_title", SoundKind::BGM, 1.0f, true},
    {"button", SoundKind::SE},
    {"bgm_stageselect", SoundKind::BGM, 1.0f, true},
    {"start", SoundKind::SE},
    {"cancel", SoundKind::SE},
    {"message", SoundKind::SE},
};

// Compared as a whole string, so a single differing position or another length keeps the ordinary
// look.
constexpr std::string_view allEndings = "1111111111";
constexpr std::string_view allArchivePieces = "111111";
constexpr std::string_view completionSprite = "zengamen";
constexpr std::string_view extraButton = "omake";
constexpr std::string_view offlineGuardTemplate = "Common/kinaiGard";
constexpr std::string_view epilogueNoticeTemplate = "Common/gojitudanKaihou";
// onStart shows the notice only while the stored value is 1, and scGojitudanShow then writes 2, so
// it appears once.
constexpr int epilogueNoticeDue = 1;
constexpr int epilogueNoticeShown = 2;
constexpr float titleMusicFadeSeconds = 2.0f;
constexpr float chapterSelectMusicFadeSeconds = 2.0f;
constexpr int titleBottomBanner = 1;
constexpr const char* helpTemplate = "Common/Help";
constexpr const char* privacyTemplate = "Common/PrivacyPolicy";
// The chapters the select offers; the prologue starts from the start button only.
constexpr int firstSelectableChapter = 1;
// With 6 cleared, chapter 7 is open, which is the last button there is; a higher value would point
// past the buttons.
constexpr int lastClearedChapterShown = 6;

engine::Prefs& titlePrefs() { return engine::Engine::current().prefs(); }

// A new game goes on after the highest chapter cleared; 0 stands both for
// nothing cleared and for the prologue alone, so it starts at the prologue.
int chapterOfNewStart() {
    // With no PPManager the game starts at the prologue. With 3 cleared it starts at 4, and clamp
    // keeps the result within the chapters that exist.
    const PPManager* saved = PPManager::instance();
    const int cleared = saved != nullptr ? saved->iClearStgNum : 0;
    return cleared != 0 ? ChapterNumber::clamp(cleared + 1) : ChapterNumber::prologue;
}

// Takes the slot by reference so that it ends up empty; an empty slot is accepted, which lets the
// show methods call this without checking.
void destroyPopUp(engine::Ref<engine::GameObject>& popUp) {
    if (popUp) engine::Engine::current().destroy(popUp.get());
    popUp.reset();
}

}  // namespace

// bindBackground passes "ctrlTitleSkip" and "closeSannin" as text, so those two entries have to
// stay in step with the strings in showSannin and closeSannin.
NC_METHODS(TitleManager, engine::methodArgs("startScene", &TitleManager::startScene),
           engine::routine("ctrlTitleSkip", &TitleManager::ctrlTitleSkip),
           engine::routine("scFadeIn", &TitleManager::scFadeIn),
           engine::method("finishAllEffect", &TitleManager::finishAllEffect),
           engine::method("touchAvailable", &TitleManager::touchAvailable),
           engine::method("setStgSelectPopUp", &TitleManager::setStgSelectPopUp),
           engine::method("closeStgSelectPopUp", &TitleManager::closeStgSelectPopUp),
           engine::method("setStgSelect", &TitleManager::setStgSelect),
           engine::routine("btnActOn", &TitleManager::btnActOn),
           engine::methodArgs("startStg", &TitleManager::startStg),
           engine::method("setMenuPopUp", &TitleManager::setMenuPopUp),
           engine::method("closeMenuPopUp", &TitleManager::closeMenuPopUp),
           engine::method("showHelp", &TitleManager::showHelp),
           engine::method("closeHelp", &TitleManager::closeHelp),
           engine::method("openPrivacy", &TitleManager::openPrivacy),
           engine::method("closePrivacy", &TitleManager::closePrivacy),
           engine::method("showSannin", &TitleManager::showSannin),
           engine::method("closeSannin", &TitleManager::closeSannin))
NC_REGISTER_COMPONENT(TitleManager)

void TitleManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("bottomObj", bottomObj);
    fields.read("middleObj", middleObj);
    fields.read("goBg", goBg);
    fields.read("goTitleLogo", goTitleLogo);
    fields.read("goBtn", goBtn);
    fields.read("goTitleMenu", goTitleMenu);
    fields.read("goMenuPopUp", goMenuPopUp);
    fields.read("goStgSelectPopUp", goStgSelectPopUp);
    // Buttons are numbered from 1 and the array has one extra place, so a chapter number indexes
    // it directly and [0] stays empty.
    for (int chapter = 1; chapter <= chapterButtonCount; ++chapter)
        fields.read("goStgBtn" + std::to_string(chapter), goStgBtn[static_cast<std::size_t>(chapter)]);
    fields.read("goAllNonActive", goAllNonActive);
    fields.read("goFadeOut", goFadeOut);
    fields.read("atlasComplete", atlasComplete);
    fields.read("fBtnWait", fBtnWait);
}

std::vector<std::string_view> TitleManager::registeredSounds() const { return MenuScreen::namesOf(titleSounds); }

// Sounds must be registered before the music is played. The touch block goes up before the logo
// routine starts, and stays until that routine or a skip releases it.
void TitleManager::onStart() {
    setSounds();
    MenuScreen::play("bgm_title");
    showCompletionLook();
    resetOnFirstLaunch();
    if (titlePrefs().getInt(SaveKeys::gojitudanPanel) == epilogueNoticeDue) startRoutine(scGojitudanShow());
    if (AdsManager* ads = AdsManager::instance()) ads->ctrlShowBanner(titleBottomBanner, true);
    startRoutine(scKinaiGard(offlineTickSeconds));
    MenuScreen::setShown(goAllNonActive, true);
    startRoutine(scTitlLogo(introSeconds));
}

void TitleManager::setSounds() {
    MenuScreen::setSounds(titleSounds);
}

// Needs both the endings and the archive pieces complete; either one short leaves everything
// untouched. bAllCompFlg is remembered because the chapter select then hides the background while
// it is open.
void TitleManager::showCompletionLook() {
    if (titlePrefs().getString(SaveKeys::ClearEndingNum) != allEndings) return;
    if (titlePrefs().getString(SaveKeys::ArchiveItem) != allArchivePieces) return;
    if (engine::Sprite* background = goBg ? goBg->getComponent<engine::Sprite>() : nullptr) {
        background->setAtlas(atlasComplete);
        background->setSpriteName(std::string(completionSprite));
    }
    if (engine::GameObject* extra = goBtn ? goBtn->findChild(extraButton) : nullptr) extra->setActive(true);
    bAllCompFlg = true;
}

// Resets when the key is missing or holds 0, and returns early otherwise. The key is written only
// after the wipe, so a launch cut off during the wipe does it again next time.
void TitleManager::resetOnFirstLaunch() {
    // A key of the wrong type was still written by an earlier launch: wiping
    // the progress for it would lose everything over one damaged value.
    constexpr int notFirst = 1;
    if (titlePrefs().hasKey(SaveKeys::FirstKidou) && titlePrefs().getInt(SaveKeys::FirstKidou, notFirst) != 0) return;
    InitPrefs();
    titlePrefs().setInt(SaveKeys::FirstKidou, 1);
    // The cache was filled before the reset; a stale one would start the game
    // after chapters the store no longer holds.
    if (PPManager* saved = PPManager::instance()) {
        saved->getPP(SaveKeys::ClearFlg);
        saved->getPP(SaveKeys::ClearStgNum);
        saved->getPP(SaveKeys::Review);
    }
}

// Two strings get a written starting value, while the other keys are deleted so that reading them
// gives the default. Keys not named here keep their values. The cached copies in PPManager are not
// touched, which is why resetOnFirstLaunch reads them again afterwards.
void TitleManager::InitPrefs() {
    engine::Prefs& store = titlePrefs();
    store.setString(SaveKeys::ArchiveItem, "000000");
    store.setString(SaveKeys::ClearEndingNum, "0000000000");
    store.deleteKey(SaveKeys::ClearFlg);
    store.deleteKey(SaveKeys::ClearStgNum);
    store.deleteKey(SaveKeys::Review);
    store.deleteKey(SaveKeys::gojitudan);
    store.save();
}

// With introSeconds the logo comes at four seconds and the buttons at seven, after which touches
// are released.
engine::Routine TitleManager::scTitlLogo(float seconds) {
    co_await engine::waitSeconds(seconds);
    // From here on ctrlTitleSkip returns at once: the logo is out and the rest of the intro runs
    // to its end.
    bBtnReadyFlg = true;
    MenuScreen::setShown(goTitleLogo, true);
    co_await engine::waitSeconds(logoToButtonsSeconds);
    MenuScreen::setShown(goBtn, true);
    releaseTouch();
}

// Shows logo and buttons together, then blocks touches for one more second so that the tapping
// which skipped the intro does not press a button that has just appeared. scTitlLogo is not
// stopped; its later steps show what is already shown.
engine::Routine TitleManager::ctrlTitleSkip() {
    if (bBtnReadyFlg) co_return;
    MenuScreen::setShown(goAllNonActive, true);
    MenuScreen::setShown(goTitleLogo, true);
    MenuScreen::setShown(goBtn, true);
    co_await engine::waitSeconds(skipBlockSeconds);
    releaseTouch();
}

// The intro, the skip and the animations all release touches through here on their own timing, so
// the flag check keeps a late one from unblocking the screen during the fade.
void TitleManager::releaseTouch() {
    if (!bMoveSceneFlg) MenuScreen::setShown(goAllNonActive, false);
}

engine::Routine TitleManager::scKinaiGard(float seconds) {
    co_await engine::waitSeconds(seconds);
    const bool reachable = engine::Reachability::isReachable();
    if (!reachable && iOfflineCheckCount == offlineDecidingTick) {
        setMiddleObj(offlineGuardTemplate);
        iOfflineCheckCount = 0;
        co_return;
    }
    ++iOfflineCheckCount;
    if (iOfflineCheckCount > offlineDecidingTick) {
        iOfflineCheckCount = 0;
        co_return;
    }
    // Each tick is a new routine that waits once; the state between ticks lives in
    // iOfflineCheckCount, not in the coroutine.
    startRoutine(scKinaiGard(offlineTickSeconds));
}

engine::Routine TitleManager::scGojitudanShow() {
    setBottomObj(epilogueNoticeTemplate);
    // Written before the wait, so leaving the title within that second still counts the notice as
    // shown.
    titlePrefs().setInt(SaveKeys::gojitudanPanel, epilogueNoticeShown);
    co_await engine::waitSeconds(noticeSoundDelaySeconds);
    MenuScreen::play("message");
}

// An exit already under way and an empty name are both refused before anything changes. For "Game"
// the chapter is settled here, since leaveThroughFade does not touch iStgNum.
void TitleManager::startScene(const engine::Args& args) {
    const std::string& sceneName = ArgReader(args).text(0);
    if (bMoveSceneFlg || sceneName.empty()) return;
    MenuScreen::setShown(goAllNonActive, true);
    MenuScreen::setShown(goTitleMenu, false);
    if (sceneName == "Game") {
        MenuScreen::play("start");
        MenuScreen::fadeOut("bgm_title", titleMusicFadeSeconds);
        if (AppManager* app = AppManager::instance()) app->iStgNum = chapterOfNewStart();
    } else {
        MenuScreen::play("button");
    }
    startRoutine(scFadeIn(sceneName));
    bMoveSceneFlg = true;
    if (AppManager* app = AppManager::instance()) app->bWebViewOpen = false;
}

// The name is held by value and moved on, so it does not depend on the arguments of the tap that
// started the exit.
engine::Routine TitleManager::scFadeIn(std::string sceneName) {
    co_await MenuScreen::leaveThroughFade(goFadeOut, std::move(sceneName));
}

void TitleManager::finishAllEffect() {
    MenuScreen::setShown(goTitleLogo, true);
    MenuScreen::setShown(goBtn, true);
}

void TitleManager::touchAvailable() { releaseTouch(); }

// ---- Chapter select. ----

void TitleManager::setStgSelectPopUp() {
    if (bAllCompFlg) MenuScreen::setShown(goBg, false);
    if (AudioManager* audio = AudioManager::instance()) audio->_Stop(engine::Args{"bgm_title"});
    MenuScreen::play("button");
    MenuScreen::play("bgm_stageselect");
    // setStgSelect returns without opening anything while this is false, so it is forced to true
    // before the call below, even if the last refresh is still in its waiting time.
    bBtnReadyFlg = true;
    MenuScreen::setShown(goTitleMenu, false);
    MenuScreen::setShown(goStgSelectPopUp, true);
    setStgSelect();
}

// Undoes setStgSelectPopUp step by step: background, music, menu and pop-up go back to how the
// title had them.
void TitleManager::closeStgSelectPopUp() {
    if (bAllCompFlg) MenuScreen::setShown(goBg, true);
    if (AudioManager* audio = AudioManager::instance()) audio->_Stop(engine::Args{"bgm_stageselect"});
    MenuScreen::play("cancel");
    MenuScreen::play("bgm_title");
    MenuScreen::setShown(goTitleMenu, true);
    MenuScreen::setShown(goStgSelectPopUp, false);
}

// After a refresh the flag stays false for fBtnWait seconds, 0.21 by default, and calls in that
// time only release touches. The loop removes locks and never puts one back, so a locked chapter
// relies on the scene starting with its lock in place.
void TitleManager::setStgSelect() {
    releaseTouch();
    if (!bBtnReadyFlg) return;
    bBtnReadyFlg = false;
    startRoutine(btnActOn());
    for (int chapter = 1; chapter <= chapterButtonCount; ++chapter) {
        if (isChapterOpen(chapter)) showChapterOpen(chapter);
    }
}

engine::Routine TitleManager::btnActOn() {
    co_await engine::waitSeconds(fBtnWait);
    bBtnReadyFlg = true;
}

// Every chapter up to one past the highest cleared; 0 stands both for nothing
// cleared and for the prologue alone, so chapter 1 needs the prologue cleared
// in this run. Other stored values open nothing.
bool TitleManager::isChapterOpen(int chapter) const {
    // Keeps the number within 1 to 7, which also makes it a valid index for goStgBtn.
    if (chapter < firstSelectableChapter || chapter > chapterButtonCount) return false;
    const PPManager* saved = PPManager::instance();
    const int cleared = saved != nullptr ? saved->iClearStgNum : 0;
    // A stored -1 is treated like 0: only chapter 1 can open, and only with bStg0ClearFlg set.
    if (cleared == 0 || cleared == -1) {
        const AppManager* app = AppManager::instance();
        return chapter == firstSelectableChapter && app != nullptr && app->bStg0ClearFlg;
    }
    // With 3 cleared, chapters 1 to 4 are open; with 6 cleared, all seven. A stored 9 opens none.
    return cleared >= 1 && cleared <= lastClearedChapterShown && chapter <= cleared + 1;
}

// The lock cover is drawn and takes the taps of a locked button; an open
// chapter's button gets both back.
void TitleManager::showChapterOpen(int chapter) {
    const engine::GameObject* button = goStgBtn[static_cast<std::size_t>(chapter)].get();
    // Lock names run one ahead of the chapter: the button of chapter 1 holds "Lock2", that of
    // chapter 7 "Lock8".
    engine::GameObject* lock = button ? button->findChild("Lock" + std::to_string(chapter + 1)) : nullptr;
    if (lock == nullptr) return;
    if (auto* sprite = lock->getComponent<engine::Sprite>()) sprite->setEnabled(false);
    if (auto* cover = lock->getComponent<engine::BoxCollider>()) cover->setEnabled(false);
}

// One chapter per visit: a second tap during the fade would load twice.
void TitleManager::startStg(const engine::Args& args) {
    const auto chapter = ChapterNumber::parse(ArgReader(args).text(0));
    AppManager* app = AppManager::instance();
    // Openness is tested again here because the argument comes from the button and does not show
    // whether its chapter is unlocked. Nothing is changed until every condition holds.
    if (!chapter || !isChapterOpen(*chapter) || bMoveSceneFlg || app == nullptr) return;
    bMoveSceneFlg = true;
    MenuScreen::setShown(goAllNonActive, true);
    MenuScreen::play("start");
    MenuScreen::fadeOut("bgm_stageselect", chapterSelectMusicFadeSeconds);
    // Must be set before the game scene loads; the fade routine only receives the scene's name.
    app->iStgNum = *chapter;
    startRoutine(scFadeIn("Game"));
}

// ---- Pop-ups and the background alone. ----

void TitleManager::setMenuPopUp() {
    MenuScreen::play("button");
    MenuScreen::setShown(goTitleMenu, false);
    MenuScreen::setShown(goMenuPopUp, true);
}

void TitleManager::closeMenuPopUp() {
    MenuScreen::play("cancel");
    MenuScreen::setShown(goTitleMenu, true);
    MenuScreen::setShown(goMenuPopUp, false);
}

void TitleManager::showHelp() {
    MenuScreen::play("button");
    // A copy left from an earlier tap is removed first. setBottomObj overwrites the slot, and
    // closeHelp could then no longer reach the older copy.
    destroyPopUp(helpPopUp);
    setBottomObj(helpTemplate, helpPopUp);
}

void TitleManager::closeHelp() {
    MenuScreen::play("cancel");
    destroyPopUp(helpPopUp);
}

// Works like showHelp, but the copy goes under the middle layer and has its own slot, so the two
// pop-ups are opened and closed independently.
void TitleManager::openPrivacy() {
    MenuScreen::play("button");
    destroyPopUp(privacyPopUp);
    setMiddleObj(privacyTemplate, privacyPopUp);
}

void TitleManager::closePrivacy() {
    MenuScreen::play("cancel");
    destroyPopUp(privacyPopUp);
}

// Leaves only the background in view and makes a tap on it call closeSannin, since the buttons
// that could lead back are hidden.
void TitleManager::showSannin() {
    MenuScreen::play("button");
    MenuScreen::setShown(goBtn, false);
    MenuScreen::setShown(goTitleLogo, false);
    bindBackground("closeSannin");
}

void TitleManager::closeSannin() {
    MenuScreen::play("button");
    MenuScreen::setShown(goBtn, true);
    MenuScreen::setShown(goTitleLogo, true);
    // Gives the background tap its skip action again; after the intro that action returns at once,
    // so the tap has no effect.
    bindBackground("ctrlTitleSkip");
}

void TitleManager::bindBackground(const char* method) {
    MyLib::MyMethod::setBm(goBg.get(), std::string(method), MyLib::MyDT::EnumBtnTarget::SceneManager, engine::Args{},
                           false);
}

// ---- Layers. ----

void TitleManager::setBottomObj(std::string_view path) {
    // tmpObj1 only serves as the slot the shared helper needs and is emptied straight after, so
    // the class keeps no handle on this copy.
    setUnderLayer(path, bottomObj, tmpObj1);
    tmpNull();
}

void TitleManager::setMiddleObj(std::string_view path) {
    setUnderLayer(path, middleObj, tmpObj1);
    tmpNull();
}

engine::GameObject* TitleManager::setBottomObj(std::string_view path, engine::Ref<engine::GameObject>& slot) {
    return setUnderLayer(path, bottomObj, slot);
}

engine::GameObject* TitleManager::setMiddleObj(std::string_view path, engine::Ref<engine::GameObject>& slot) {
    return setUnderLayer(path, middleObj, slot);
}

// Every layer method ends here. The slot is replaced without destroying what it held, so a caller
// that may be called twice has to clear it first, as showHelp and openPrivacy do.
engine::GameObject* TitleManager::setUnderLayer(std::string_view path, const engine::Ref<engine::GameObject>& layer,
                                                engine::Ref<engine::GameObject>& slot) {
    slot = MyLib::MyMethod::setInstantiate(path);
    MyLib::MyMethod::setParrent(slot.get(), layer.get());
    return slot.get();
}

void TitleManager::tmpNull() { tmpObj1.reset(); }
