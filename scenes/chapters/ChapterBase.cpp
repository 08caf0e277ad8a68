/*
 * Holds the flow the chapters share: sounds, title card, first talk, what follows each talk, taps,
 * items, footer and scares. Shared methods do the common steps and call hooks such as runTapCase,
 * runEndCase and runItemTalkCase for what belongs to one chapter. FrameRules captures how
 * behaviour differs by chapter number, so the shared code tests a rule instead of the number in
 * most places. isEventPlay, isTalking, selectItemNum and the item list are the state that ties
 * these parts together.
 */
#include "scenes/chapters/ChapterBase.h"

#include <algorithm>
#include <optional>

#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/Engine.h"
#include "engine/platform/NumberText.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Args;
using stage::argAt;
using stage::ObjRef;
using stage::Routine;
using stage::support::isShown;
using stage::support::setShown;

namespace {

constexpr double firstActionSeconds = 2.0;
constexpr double afterCardSeconds = 2.0;
constexpr int highestItem = 19;
constexpr int highestArchivePiece = 6;
// The footer's move buttons are handled on these views only; the rooms without
// neighbours in reach hide them.
constexpr int firstFooterView = 2;
constexpr int lastFooterView = 16;
constexpr int viewsWithoutMoves[] = {5, 6, 14, 15, 16};
// The talks the debug button jumps to, for "1" .. "5".
constexpr int debugTalks[] = {1, 6, 11, 16, 19};

// Accepts a number only in its plain spelling: the round trip through to_string turns away forms
// such as "07", which would otherwise name a different object than "7" does.
std::optional<int> wholeNumber(const std::string& text, int lowest, int highest) {
    const auto n = engine::parseInt(text);
    if (!n || *n < lowest || *n > highest || std::to_string(*n) != text) return std::nullopt;
    return n;
}

// "item7" gives 7, while "item07", "item20" and "7" give nothing. The bounds also make the result
// usable as an index into isGetItem.
std::optional<int> itemNumberOf(std::string_view id) {
    if (!id.starts_with("item")) return std::nullopt;
    return wholeNumber(std::string(id.substr(4)), 1, highestItem);
}

ObjRef objectOf(const engine::Ref<engine::Sprite>& sprite) {
    return sprite ? ObjRef(sprite->gameObject()) : ObjRef();
}

}  // namespace

NC_METHODS(ChapterBase, engine::routine("scFirstAction", &ChapterBase::scFirstAction),
           engine::method("setMaskOn", &ChapterBase::setMaskOn),
           stage::support::argsMethod("anserQuesion", &ChapterBase::anserQuesion),
           stage::support::argsMethod("debugTalk", &ChapterBase::debugTalk),
           engine::routine("scTimeLagTalk", &ChapterBase::scTimeLagTalk),
           engine::routine("scFadeMoveViewOpt", &ChapterBase::scFadeMoveViewOpt),
           engine::method("setYarisugosu", &ChapterBase::setYarisugosu),
           engine::routine("scYarisugosu", &ChapterBase::scYarisugosu),
           engine::routine("clickAns", &ChapterBase::clickAns),
           engine::method("cancelQuestion", &ChapterBase::cancelQuestion),
           stage::support::argsMethod("setGoToEnding", &ChapterBase::setGoToEnding))

FrameRules FrameRules::ofChapter(int chapter) {
    // Chapter 0 has only the plain footer. Chapter 1 adds the mask and the frame found as
    // "select". Chapters 2 and 3 drop both the plain footer and that frame, and gain kept stills
    // and combining that ends the selection. From 4 on, taps also wait for the talk.
    return {.plainFooter = chapter <= 1,
            .masksTalks = chapter >= 1,
            .keepsMarkedStill = chapter >= 2,
            .tapsWaitForTalk = chapter >= 4,
            .frameBySelectObject = chapter == 1,
            .combineEndsSelection = chapter >= 2};
}

ChapterBase::ChapterBase(int chapter, std::span<const ChapterSound> sounds, int firstView)
    : chapter_(chapter), rules_(FrameRules::ofChapter(chapter)), sounds_(sounds), firstView_(firstView) {}

// chapter_ becomes -1, which the tests in scShowTitle read as not 0 and below 2: the subtitle
// sound and the banner are used, setItemBox is skipped and the guard is lifted early.
ChapterBase::ChapterBase(FrameRules rules, std::span<const ChapterSound> sounds, int firstView)
    : chapter_(-1), rules_(rules), sounds_(sounds), firstView_(firstView) {}

std::vector<std::string_view> ChapterBase::registeredSounds() const {
    std::vector<std::string_view> names = StgBase::registeredSounds();
    for (const ChapterSound& sound : sounds_) names.push_back(sound.name);
    return names;
}

// The view, the talk data and the chapter's own preparation are all in place before scFirstAction
// starts, since the story runs on from that routine. A first view of 0 or less keeps the current
// view. Only music is registered as looping.
void ChapterBase::StartStg() {
    if (AudioManager* audio = AudioManager::instance()) {
        for (const ChapterSound& sound : sounds_)
            audio->SetSoundData(sound.name, sound.kind, false, sound.volume, sound.kind == SoundKind::BGM);
    }
    if (firstView_ > 0) {
        viewNum = firstView_;
        setObjBg();
    }
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->stageStartObj, false);
    setCsvData();
    prepareStart();
    startRoutine(scFirstAction());
}

Routine ChapterBase::scFirstAction() {
    co_await engine::waitSeconds(firstActionSeconds);
    startRoutine(scShowTitle(titleCardSeconds, std::to_string(chapter_)));
}

// The card stays for the given seconds, then two more pass with the room in view before the music,
// the footer and the first talk.
Routine ChapterBase::scShowTitle(float seconds, std::string chapterText) {
    stage::GameManager* gm = gameManager.get();
    if (gm == nullptr) co_return;
    if (chapter_ != 0) stage::support::playSound("subtitle");
    setShown(objectOf(gm->chapterTitleSprite), true);
    setShown(gm->chapterTitleObj, true);
    // The digit is appended to a fixed "0", so chapter 3 uses "stagetitle03".
    if (engine::Sprite* sprite = gm->chapterTitleSprite.get()) sprite->setSpriteName("stagetitle0" + chapterText);
    co_await engine::waitSeconds(seconds);
    // The manager is fetched again after each wait, because it may have gone while the routine
    // slept; the pointer from before the wait must not be used.
    if ((gm = gameManager.get()) == nullptr) co_return;

    // Taps come back with the room in view; from chapter 2 on only with the talk.
    const bool liftGuardEarly = chapter_ <= 1;
    setShown(objectOf(gm->chapterTitleSprite), false);
    if (liftGuardEarly) setShown(gm->touchGuard, false);
    co_await engine::waitSeconds(afterCardSeconds);
    if ((gm = gameManager.get()) == nullptr) co_return;

    // Chapter 0 goes straight to its first talk, without main music, banner, footer or item box.
    if (chapter_ != 0) {
        setBGM("bgm_main");
        setShown(gm->bannerFrame, true);
        setShown(gm->stageStartObj, true);
        titleCardEndsOpt();
        if (chapter_ >= 2) setItemBox();
        if (!liftGuardEarly) setShown(gm->touchGuard, false);
    }
    startTalk(firstTalk());
}

// Closing the help during play must not restart the story over what is shown.
void ChapterBase::closePopUpOpt() {
    const bool talkShownInThisPlay = talkNum != 0;
    if (!talkShownInThisPlay) startTalk(1);
}

// ---- End of a talk. ----

void ChapterBase::setEndTalkOption(const Args& endRow) {
    startRoutine(scAutoFadeMoveTalk(endRow));
    const std::string& talk = argAt(endRow, 0);
    const auto number = engine::parseInt(talk);
    if (!(number && runCommonEndCase(*number))) runEndCase(talk);
    tidyUpAfterTalk();
}

bool ChapterBase::runCommonEndCase(int talk) {
    // gameOverTalk and scareTalk use 0 for having no such talk, so talk 0 would match them by
    // accident.
    if (talk == 0) return false;
    if (runTrapEndCase(talk)) return true;
    if (talk == gameOverTalk()) {
        isEventPlay = true;
        startRoutine(setPopUp(scLotteryGimmik(2) == 1 ? "GameOver" : "continue"));
        return true;
    }
    if (talk == scareTalk()) {
        isEventPlay = true;
        startRoutine(scOdokasiGimikEnd());
        return true;
    }
    // Without the test for 0, a chapter with no scare would take the end of talk 1 for the end of
    // a scare. With a scare at talk 8, the end of 8 runs scOdokasiGimikEnd and the end of 9 opens
    // the ad panel.
    if (scareTalk() != 0 && talk == scareTalk() + 1) {
        isEventPlay = true;
        startRoutine(scAdViewPanel());
        return true;
    }
    return false;
}

void ChapterBase::tidyUpAfterTalk() {
    // The still survives a talk only when the chapter's rules allow it and keepStillFlg is set;
    // otherwise it is destroyed.
    if (!rules_.keepsMarkedStill || !keepStillFlg) stage::support::destroyObject(stillObj);
    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr && isShown(gm->standCharaObj)) setShown(gm->standCharaObj, false);
    setFooterBtnOn();
    setFooterBtnParamOpt();
    if (rules_.masksTalks) setMaskOn();
}

void ChapterBase::setNextTalkOpt(const Args& args) {
    runNextLineCase(lineKey(args));
}

std::string ChapterBase::lineKey(const Args& args) {
    return argAt(args, 0) + "-" + argAt(args, 1);
}

// ---- Taps and items. ----

void ChapterBase::setBgCollider(const Args& args) {
    if (rules_.tapsWaitForTalk && isTalking) return;
    const std::string& hotspot = argAt(args, 0);
    // Cleared on each tap so that an earlier one has no say. If it is true after runTapCase, the
    // tap is finished and the selected item is left as that case put it; otherwise the item's use
    // is reset below.
    tapEndedHere_ = false;
    if (!hotspot.empty()) runTapCase(hotspot);
    if (tapEndedHere_) return;
    const stage::GameManager* gm = gameManager.get();
    if (gm != nullptr && gm->bItemSelected) resetItemUse();
}

void ChapterBase::setItemTalkCommon(const std::string& itemId) {
    if (!itemId.empty()) runItemTalkCase(itemId);
}

// A pickup is taken once: it leaves the room with the item.
void ChapterBase::ctrlGetItem(const Args& args) {
    const std::string& id = argAt(args, 0);
    // Compared with the state after the base call, so the pickup is hidden only when the item was
    // gained just now, not when it was already held or not added.
    const bool held = holds(id);
    StgBase::ctrlGetItem(args);
    if (!held && holds(id))
        showViewChild("pick_" + id, false);
}

// Like the icons, a close-up's buttons wait while a typed talk is shown: the
// talk they start would take the window from it, and its end would never come.
void ChapterBase::setItemGousei(const Args& args) {
    if (selectItemNum.empty() || isTalking) return;
    hideSelectionFrames();
    const std::string& n = argAt(args, 0);
    const std::string closeUpItem = "item" + n;
    // Tapping the close-up of item 5 with item 3 selected looks up the recipe of "item5" and
    // combines only if its partner is "3". Any other pair just loses its selection.
    const Recipe* recipe = itemNumberOf(closeUpItem) ? recipeFor(closeUpItem) : nullptr;
    if (recipe != nullptr && selectItemNum == recipe->partner) makeCombined(*recipe, n);
    selectItemNum.clear();
}

void ChapterBase::hideSelectionFrames() {
    if (rules_.frameBySelectObject) {
        if (engine::GameObject* frame = engine::Engine::current().find("select")) frame->setActive(false);
    } else {
        MyLib::MyMethod::setOffTag("ItemSelect");
    }
}

void ChapterBase::makeCombined(const Recipe& recipe, const std::string& closeUpItem) {
    engine::Engine& engine = engine::Engine::current();
    // The icons are cleared here and drawn again by setItemBox below, once the list is final.
    MyLib::MyMethod::setDestroyTag("ItemIcon");
    if (engine::GameObject* closeUp = engine.find("ZmItem_item" + closeUpItem + "(Clone)")) engine.destroy(closeUp);
    if (stage::ItemManager* items = itemManager.get()) items->goZmItem.reset();
    // The backdrop goes with the close-up; a made item that opens its own brings it back.
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->zmItemBack, false);

    const std::string result(recipe.result);
    for (std::string_view used : recipe.consumed) std::erase(itemList, std::string(used));
    // A result given like a pickup is not added here: ctrlGetItem would find it already held and
    // leave its pickup in the room. Other results are added at most once.
    if (!recipe.givenLikeAPickup && std::find(itemList.begin(), itemList.end(), result) == itemList.end())
        itemList.push_back(result);
    setItemBox();

    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr) {
        gm->bZmItemShown = false;
        if (rules_.combineEndsSelection) gm->bItemSelected = false;
    }
    // ctrlGetItem does the rest for such a result, so the close-up, the item talk and the
    // isGetItem mark below are for the other recipes.
    if (recipe.givenLikeAPickup) {
        ctrlGetItem({result});
        return;
    }
    if (recipe.opensCloseUp) {
        if (stage::ItemManager* items = itemManager.get()) items->setZmItem(result);
    }
    playItemTalk(result);
    if (const auto number = itemNumberOf(result)) isGetItem[static_cast<std::size_t>(*number)] = true;
}

// The selection ends whether or not the number names an item, but during a talk nothing is
// touched.
void ChapterBase::setItemAction(const Args& args) {
    if (isTalking) return;
    MyLib::MyMethod::setOffTag("ItemSelect");
    const std::string& n = argAt(args, 0);
    if (itemNumberOf("item" + n)) runItemActionCase("item" + n);
    selectItemNum.clear();
    if (stage::GameManager* gm = gameManager.get()) gm->bItemSelected = false;
}

// ---- Footer and mask. ----

void ChapterBase::setFooterBtnOn() {
    stage::GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    if (rules_.plainFooter) {
        setShown(gm->footerBtns, !isEventPlay);
    } else if (isEventPlay) {
        setShown(gm->footerBtns, false);
    } else if (!gm->bBgZoom) {
        setShown(gm->footerBtns, true);
    }
    // Views outside 2 to 16 keep the move buttons in their present state. Within the range, view 7
    // shows both and view 5 hides both.
    if (viewNum < firstFooterView || viewNum > lastFooterView) return;
    const bool moves = std::find(std::begin(viewsWithoutMoves), std::end(viewsWithoutMoves), viewNum) ==
                       std::end(viewsWithoutMoves);
    setShown(gm->footerBtnA, moves);
    setShown(gm->footerBtnB, moves);
}

// During an event the mask is left alone, so whatever the event shows stays covered as it set it.
void ChapterBase::setMaskOn() {
    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr && !isEventPlay) setShown(gm->maskObj, false);
}

// ---- Game over, scares, answers, debug. ----

void ChapterBase::setGameOverTalk() {
    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr && isShown(gm->adRecoverBtn)) setShown(gm->adRecoverBtn, false);
    if (gameOverTalk() != 0) startTalk(gameOverTalk());
}

void ChapterBase::scOdokasiGimikOpt() {
    if (scareTalk() != 0) startTalk(scareTalk());
}

void ChapterBase::scOdokasiGimikEndOpt() {
    if (scareTalk() != 0) startTalk(scareTalk() + 1);
}

void ChapterBase::anserQuesion(const Args& args) {
    // The question goes before the answer is handled, so an answer that puts a new object in
    // answerObj does not have it destroyed.
    stage::support::destroyObject(answerObj);
    runAnswerCase(argAt(args, 0));
}

void ChapterBase::debugTalk(const Args& args) {
    engine::Engine& engine = engine::Engine::current();
    if (engine::GameObject* button = engine.find("debugBtn")) engine.destroy(button);
    // "3" picks index 2 and starts talk 11; "6" or "03" starts nothing, though the button is gone
    // by then.
    if (const auto n = wholeNumber(argAt(args, 0), 1, std::size(debugTalks)))
        startTalk(debugTalks[*n - 1]);
}

// ---- Shared steps. ----

void ChapterBase::startTalk(int talk) {
    ctrlTalk(talk, 0, true, true);
}

void ChapterBase::showItemTalk(int talk) {
    ctrlTalk(talk, 0, false, true);
}

void ChapterBase::startEvent(Routine routine) {
    // Set before the routine starts, so the footer and mask code that runs meanwhile already sees
    // the event.
    isEventPlay = true;
    startRoutine(std::move(routine));
}

void ChapterBase::tapTalk(int talk) {
    stage::support::playSound("button");
    startTalk(talk);
}

// The frame is switched off while the icon reference is still held; after the reset there would be
// no way to find it.
void ChapterBase::endSelectionHere() {
    if (selectItemIcon) {
        if (engine::GameObject* frame = selectItemIcon->findChild("select")) frame->setActive(false);
    }
    selectItemIcon.reset();
    if (stage::GameManager* gm = gameManager.get()) gm->bItemSelected = false;
    selectItemNum.clear();
}

// Null both when no view is loaded and when the view has no such child, so a path that exists in
// one room only can be asked for in any.
engine::GameObject* ChapterBase::viewChild(const std::string& path) const {
    return bgObj ? bgObj->findChild(path) : nullptr;
}

void ChapterBase::showViewChild(const std::string& path, bool shown) const {
    if (engine::GameObject* child = viewChild(path)) child->setActive(shown);
}

void ChapterBase::showZoomChild(const std::string& path, bool shown) const {
    if (!bgZoomObj) return;
    if (engine::GameObject* child = bgZoomObj->findChild(path)) child->setActive(shown);
}

// selectItemNum holds the bare number, such as "7", while itemList and holds use "item7".
bool ChapterBase::selected(int item) const {
    return selectItemNum == std::to_string(item);
}

bool ChapterBase::holds(const std::string& item) const {
    return std::find(itemList.begin(), itemList.end(), item) != itemList.end();
}

// The box is drawn again even if the item was not in the list.
void ChapterBase::removeItem(const std::string& item) {
    std::erase(itemList, item);
    setItemBox();
}

void ChapterBase::toggleLid(int lid, bool& open) {
    stage::support::playSound("futa");
    const std::string name = "futa" + std::to_string(lid);
    // The state flips even when the cover is not in view. Lid 2 goes from closed to
    // "bg13_futa2_2", and the next call brings back "bg13_futa2_1".
    open = !open;
    if (engine::GameObject* cover = viewChild("syoukaykuro/" + name)) {
        if (auto* sprite = cover->getComponent<engine::Sprite>())
            sprite->setSpriteName("bg13_" + name + (open ? "_2" : "_1"));
    }
}

// Goes by isGetItem rather than the list of held items, so something already used up in a
// combination does not lie in the room again.
void ChapterBase::showPickupsNeverGot(std::initializer_list<int> items) const {
    for (int item : items) {
        if (item >= 1 && item <= highestItem && !isGetItem[static_cast<std::size_t>(item)])
            showViewChild("pick_item" + std::to_string(item), true);
    }
}

// Needs the unlocking setting at 1, the piece not marked in isGetArchive, and a '0' at its place
// in the saved string. Piece 3 is read at index 2; a string too short for that shows nothing.
void ChapterBase::showHiddenArchivePiece(int piece) const {
    if (piece < 1 || piece > highestArchivePiece) return;
    const engine::Prefs& prefs = engine::Engine::current().prefs();
    if (prefs.getInt("EDKaihouShow") != 1 || isGetArchive[static_cast<std::size_t>(piece)]) return;
    const std::string kept = prefs.getString("ArchiveItem");
    const auto k = static_cast<std::size_t>(piece - 1);
    if (k < kept.size() && kept[k] == '0') showViewChild("kakusiItem", true);
}

}  // namespace scenes
