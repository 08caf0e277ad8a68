#include "menus/TitleManager.h"

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/ArgReader.h"
#include "core/MyMethod.h"
#include "core/PPManager.h"
#include "core/SaveKeys.h"
#include "engine/Engine.h"
#include "engine/platform/Reachability.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Sprite.h"
#include "menus/ChapterNumber.h"
#include "menus/MenuScreen.h"

namespace {

constexpr std::string_view allEndings = "1111111111";
constexpr std::string_view allArchivePieces = "111111";
constexpr std::string_view completionSprite = "zengamen";
constexpr std::string_view extraButton = "omake";
constexpr std::string_view offlineGuardTemplate = "Common/kinaiGard";
constexpr std::string_view epilogueNoticeTemplate = "Common/gojitudanKaihou";
constexpr int epilogueNoticeDue = 1;
constexpr int epilogueNoticeShown = 2;
constexpr float titleMusicFadeSeconds = 2.0f;
constexpr int bottomBanner = 1;

engine::Prefs& prefs() { return engine::Engine::current().prefs(); }

// A new game goes on after the highest chapter cleared; 0 stands both for
// nothing cleared and for the prologue alone, so it starts at the prologue.
int chapterOfNewStart() {
    const PPManager* saved = PPManager::instance();
    const int cleared = saved != nullptr ? saved->iClearStgNum : 0;
    return cleared != 0 ? ChapterNumber::clamp(cleared + 1) : ChapterNumber::prologue;
}

}  // namespace

NC_METHODS(TitleManager, engine::methodArgs("startScene", &TitleManager::startScene),
           engine::routine("ctrlTitleSkip", &TitleManager::ctrlTitleSkip),
           engine::routine("scFadeIn", &TitleManager::scFadeIn))
NC_REGISTER_COMPONENT(TitleManager)

void TitleManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("bottomObj", bottomObj);
    fields.read("middleObj", middleObj);
    fields.read("goBg", goBg);
    fields.read("goTitleLogo", goTitleLogo);
    fields.read("goBtn", goBtn);
    fields.read("goTitleMenu", goTitleMenu);
    fields.read("goAllNonActive", goAllNonActive);
    fields.read("goFadeOut", goFadeOut);
    fields.read("atlasComplete", atlasComplete);
}

void TitleManager::onStart() {
    setSounds();
    MenuScreen::play("bgm_title");
    showCompletionLook();
    resetOnFirstLaunch();
    if (prefs().getInt(SaveKeys::gojitudanPanel) == epilogueNoticeDue) startRoutine(scGojitudanShow());
    if (AdsManager* ads = AdsManager::instance()) ads->ctrlShowBanner(bottomBanner, true);
    startRoutine(scKinaiGard(offlineTickSeconds));
    MenuScreen::setShown(goAllNonActive, true);
    startRoutine(scTitlLogo(introSeconds));
}

void TitleManager::setSounds() {
    MenuScreen::setSounds({
        {"bgm_title", SoundKind::BGM, 1.0f, true},
        {"button", SoundKind::SE},
        {"bgm_stageselect", SoundKind::BGM, 1.0f, true},
        {"start", SoundKind::SE},
        {"cancel", SoundKind::SE},
        {"message", SoundKind::SE},
    });
}

void TitleManager::showCompletionLook() {
    if (prefs().getString(SaveKeys::ClearEndingNum) != allEndings) return;
    if (prefs().getString(SaveKeys::ArchiveItem) != allArchivePieces) return;
    if (engine::Sprite* background = goBg ? goBg->getComponent<engine::Sprite>() : nullptr) {
        background->setAtlas(atlasComplete);
        background->setSpriteName(std::string(completionSprite));
    }
    if (engine::GameObject* extra = goBtn ? goBtn->findChild(extraButton) : nullptr) extra->setActive(true);
    bAllCompFlg = true;
}

void TitleManager::resetOnFirstLaunch() {
    // A key of the wrong type was still written by an earlier launch: wiping
    // the progress for it would lose everything over one damaged value.
    constexpr int notFirst = 1;
    if (prefs().hasKey(SaveKeys::FirstKidou) && prefs().getInt(SaveKeys::FirstKidou, notFirst) != 0) return;
    InitPrefs();
    prefs().setInt(SaveKeys::FirstKidou, 1);
    // The cache was filled before the reset; a stale one would start the game
    // after chapters the store no longer holds.
    if (PPManager* saved = PPManager::instance()) {
        saved->getPP(SaveKeys::ClearFlg);
        saved->getPP(SaveKeys::ClearStgNum);
        saved->getPP(SaveKeys::Review);
    }
}

void TitleManager::InitPrefs() {
    engine::Prefs& store = prefs();
    store.setString(SaveKeys::ArchiveItem, "000000");
    store.setString(SaveKeys::ClearEndingNum, "0000000000");
    store.deleteKey(SaveKeys::ClearFlg);
    store.deleteKey(SaveKeys::ClearStgNum);
    store.deleteKey(SaveKeys::Review);
    store.deleteKey(SaveKeys::gojitudan);
    store.save();
}

engine::Routine TitleManager::scTitlLogo(float seconds) {
    co_await engine::waitSeconds(seconds);
    bBtnReadyFlg = true;
    MenuScreen::setShown(goTitleLogo, true);
    co_await engine::waitSeconds(logoToButtonsSeconds);
    MenuScreen::setShown(goBtn, true);
    releaseTouch();
}

engine::Routine TitleManager::ctrlTitleSkip() {
    if (bBtnReadyFlg) co_return;
    MenuScreen::setShown(goAllNonActive, true);
    MenuScreen::setShown(goTitleLogo, true);
    MenuScreen::setShown(goBtn, true);
    co_await engine::waitSeconds(skipBlockSeconds);
    releaseTouch();
}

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
    startRoutine(scKinaiGard(offlineTickSeconds));
}

engine::Routine TitleManager::scGojitudanShow() {
    setBottomObj(epilogueNoticeTemplate);
    prefs().setInt(SaveKeys::gojitudanPanel, epilogueNoticeShown);
    co_await engine::waitSeconds(noticeSoundDelaySeconds);
    MenuScreen::play("message");
}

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

engine::Routine TitleManager::scFadeIn(std::string sceneName) {
    co_await MenuScreen::leaveThroughFade(goFadeOut, std::move(sceneName));
}

void TitleManager::setBottomObj(std::string_view path) { setUnderLayer(path, bottomObj); }

void TitleManager::setMiddleObj(std::string_view path) { setUnderLayer(path, middleObj); }

void TitleManager::setUnderLayer(std::string_view path, const engine::Ref<engine::GameObject>& layer) {
    tmpObj1 = MyLib::MyMethod::setInstantiate(path);
    MyLib::MyMethod::setParrent(tmpObj1.get(), layer.get());
    tmpNull();
}

void TitleManager::tmpNull() { tmpObj1.reset(); }
