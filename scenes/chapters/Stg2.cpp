/*
 * Runs chapter 2 as a chain of flags: taps, item uses and ends of talks test what earlier steps
 * set, then start a talk, hand over an item or open the next step. Tables keyed by hotspot, item,
 * talk or talk line pick the handler, and many steps go on only when their talk ends. The saw's
 * talk at the bars offers the branch button; setBunki then leads to the game over popup or sets
 * isYarisugosu, which opens the second half at the toilet and the bars. Two timed routines raise
 * the touch guard and count their own runs.
 */
#include "scenes/chapters/Stg2.h"

#include <algorithm>
#include <map>

#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Tween.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Routine;
using stage::support::setShown;

namespace {

constexpr ChapterSound chapterTwoSounds[] = {
    {"bgm_danger", SoundKind::BGM, 1.0f}, {"bgm_main", SoundKind::BGM, 0.6f},
    {"supon", SoundKind::SE, 1.0f},       {"katya", SoundKind::SE, 1.0f},
    {"tokasu", SoundKind::SE, 1.0f},      {"wire", SoundKind::SE, 1.0f},
    {"ashi", SoundKind::SE, 1.0f},        {"setudan", SoundKind::SE, 1.0f},
    {"keru", SoundKind::SE, 1.0f},        {"neji", SoundKind::SE, 1.0f},
    {"buriki", SoundKind::SE, 1.0f},      {"charin", SoundKind::SE, 1.0f},
    {"tobira", SoundKind::SE, 1.0f},      {"kagi", SoundKind::SE, 1.0f},
    {"gasa", SoundKind::SE, 1.0f},        {"saku", SoundKind::SE, 1.0f},
    {"pakin", SoundKind::SE, 1.0f},
};

constexpr int stg2CellView = 1;
constexpr double screwTurnSeconds = 1.0;
constexpr double barShakeSeconds = 0.9;
constexpr int archivePieceOfTheCell = 1;

// The two zoom names serve twice: tapMirror and tapBars open the zooms by them, and runTapCase
// uses them as hotspot keys for taps on the open zoom.
constexpr const char* stg2MirrorZoom = "Zm_kagami";
constexpr const char* barsZoom = "event_tetugoushi_3";
constexpr const char* screwPicture = "biscol/bis";
constexpr const char* tinPlate = "buriki";
constexpr const char* shakingBars = "BarSet";

}  // namespace

// offerBranch binds the button by the text setBunki, so the name registered here has to stay the
// same as the one passed to setBm.
NC_METHODS(Stg2, engine::method("setBunki", &Stg2::setBunki),
           engine::routine("scBisKaiten", &Stg2::scBisKaiten),
           engine::routine("scTetugousiTap", &Stg2::scTetugousiTap))
NC_REGISTER_COMPONENT(Stg2)

Stg2::Stg2() : ChapterBase(2, chapterTwoSounds, stg2CellView) {}

void Stg2::prepareStart() {
    itemList.push_back("item8");
}

// ---- Views and zooms. ----

void Stg2::setObjOpteBg1() {
    showBranchButtonWhileOffered();
    showHiddenArchivePiece(archivePieceOfTheCell);
}

void Stg2::setObjOpteBg2() {
    showViewChild("gokan", true);
    showViewChild("water", true);
    // The margarine lies on the tray until the player takes it.
    showViewChild("gokan/item5", !isGetItem[5]);
    showBranchButtonWhileOffered();
}

// A zoom closed in the middle of a turn or a shake hands the taps back at once.
void Stg2::closeBgZoomOpt() {
    showBranchButtonWhileOffered();
    stage::GameManager* gm = gameManager.get();
    // The guard is lowered only when one of these flags says a routine raised it, so a guard shown
    // for another reason is left alone.
    if (isBarsShaking) {
        if (gm != nullptr) setShown(gm->touchGuard, false);
        isBarsShaking = false;
    }
    if (isScrewTurning) {
        if (gm != nullptr) setShown(gm->touchGuard, false);
        isScrewTurning = false;
    }
}

// Both view hooks and the zoom's closing call this, so the button comes back after each of them
// while the choice is open. Once setBunki clears isBunkiShown the calls do nothing.
void Stg2::showBranchButtonWhileOffered() const {
    if (!isBunkiShown) return;
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->restBtn, true);
}

// ---- The branch: the round comes, and every trace must be gone. ----

void Stg2::setBunki() {
    stage::support::playSound("button");
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->restBtn, false);
    isBunkiShown = false;
    // Both traces must be hidden by now: the screw returned in tapScrew and item4 dropped in
    // tapToilet. With only one done, say isScrewPutBack true and isBenkiUsed false, talk 20 runs
    // and its end brings the game over popup.
    if (isScrewPutBack && isBenkiUsed) {
        setSE("tobira");
        startTalk(27);
        isYarisugosu = true;
    } else {
        startTalk(20);
    }
}

// ---- Taps. ----

bool Stg2::runTapCase(const std::string& hotspot) {
    static const CaseTable<Stg2> cases{
        {"water", &Stg2::tapWater},
        {"gokan", &Stg2::tapMeal},
        {"tetugousi", &Stg2::tapBars},
        {barsZoom, &Stg2::tapBarsZoom},
        {"bed", &Stg2::tapBed},
        {"kagami", &Stg2::tapMirror},
        {stg2MirrorZoom, &Stg2::tapMirrorZoom},
        {"mado", &Stg2::tapWindow},
        {"benki", &Stg2::tapToilet},
        {"moufu", &Stg2::tapBlanket},
        {"jibun", &Stg2::tapOwnReflection},
        {"bis", &Stg2::tapScrew},
    };
    return cases.run(*this, hotspot);
}

void Stg2::tapMeal() {
    // The tray yields item5 only after the saw's talk at the bars has set isBarsItem3; before
    // that, and once isGetItem[5] is set, a tap just gives talk 38.
    if (isBarsItem3 && !isGetItem[5]) {
        ctrlGetItem({"item5"});
        endTapHere();
        return;
    }
    tapTalk(38);
}

// Every row but the last ends the tap here.
void Stg2::tapBars() {
    // The order of the rows matters, because flags set early stay set. isBarsEvent comes first
    // since from then on a tap has to open the zoom, whatever is selected.
    if (isBarsEvent) {
        setBgZm(barsZoom);
    } else if (isYarisugosu && selected(4) && !isItem4Used) {
        startTalk(28);
        endSelectionHere();
        isItem4Used = true;
    } else if (selected(3) && !isYarisugosu && !isBarsItem3) {
        // Talk 19 ends in offerBranch, so this row is what brings up the branch. Its flag also
        // lets tapMeal hand over item5.
        startTalk(19);
        endSelectionHere();
        isBarsItem3 = true;
    } else if (selected(9) && !isScrewTalk1) {
        // The hairpin takes two taps: the first gives talk 12, the second talk 13, which uses it
        // up and sets isScrewTalk2 for tapScrew.
        startTalk(12);
        isScrewTalk1 = true;
        endSelectionHere();
    } else if (selected(9) && !isScrewTalk2) {
        startTalk(13);
        isScrewTalk2 = true;
        endSelectionHere();
        removeItem("item9");
    } else if (isGetItem[7] && !isGetItem[9]) {
        tapTalk(8);
    } else {
        tapTalk(37);
        return;
    }
    endTapHere();
}

void Stg2::tapBarsZoom() {
    // The first tap only talks and shaking begins with the second, so it takes six taps to reach
    // the fifth shake.
    if (!isBarsZoomTalk) {
        startTalk(30);
        isBarsZoomTalk = true;
        return;
    }
    stage::support::playSound("gasa");
    startRoutine(scTetugousiTap());
}

// The plate and the screw stay off the mirror once taken, the screw back in
// its hole once returned.
void Stg2::tapMirror() {
    stage::support::playSound("button");
    setBgZm(stg2MirrorZoom);
    if (isGetItem[2]) {
        showZoomChild(tinPlate, false);
        showZoomChild(screwPicture, false);
    }
    // Has to follow the hiding above: isGetItem[2] is still set after the screw is returned, so
    // the reverse order would leave the hole empty.
    if (isScrewPutBack) showZoomChild(screwPicture, true);
}

void Stg2::tapMirrorZoom() {
    if (isBunkiShown) {
        tapTalk(21);
        endTapHere();
    } else if (isKagamiTalk) {
        tapTalk(40);
        endTapHere();
    } else {
        tapTalk(3);
        isKagamiTalk = true;
    }
}

void Stg2::tapToilet() {
    // item4 passes through here three times, told apart by flags: dropped while the branch is
    // offered (isBenkiUsed), fetched back after the round (stageFlg[15]), and dropped again once
    // used at the bars, which sets isBarsEvent.
    if (stageFlg[15] && selected(4) && isItem4Used) {
        endSelectionHere();
        startTalk(29);
        removeItem("item4");
        isBarsEvent = true;
    } else if (isYarisugosu && !stageFlg[15]) {
        ctrlGetItem({"item4"});
        stageFlg[15] = true;
    } else if (isBunkiShown && selected(4)) {
        endSelectionHere();
        startTalk(25);
        removeItem("item4");
        isBenkiUsed = true;
    } else {
        tapTalk(35);
        return;
    }
    endTapHere();
}

void Stg2::tapOwnReflection() {
    if (isGetItem[7] && !isGetItem[9]) {
        tapTalk(9);
    } else {
        endTapHere();
    }
}

void Stg2::tapScrew() {
    // The flags pile up rather than replace one another, so the latest stage is tested first.
    // isScrewReady is still true after the screw is back, and without the earlier test for
    // isScrewPutBack a tap would not reach talk 32. Before isScrewTalk2 is set a tap does nothing.
    if (isBunkiShown && selected(1)) {
        endSelectionHere();
        removeItem("item1");
        showZoomChild(screwPicture, true);
        startTalk(26);
        isScrewPutBack = true;
        endTapHere();
    } else if (isScrewPutBack) {
        startTalk(32);
        endTapHere();
    } else if (isScrewReady) {
        // Once the screw is out, the hole has nothing left to turn.
        if (!isGetItem[1]) {
            stage::support::playSound("neji");
            startRoutine(scBisKaiten());
        }
    } else if (isScrewTalk2) {
        tapTalk(14);
        isScrewReady = true;
        endTapHere();
    }
}

// ---- Items. ----

bool Stg2::runItemTalkCase(const std::string& itemId) {
    static const CaseTable<Stg2> cases{
        {"item8", &Stg2::talkItem8}, {"item6", &Stg2::talkItem6}, {"item7", &Stg2::talkItem7},
        {"item9", &Stg2::talkItem9}, {"item1", &Stg2::talkItem1}, {"item2", &Stg2::talkItem2},
        {"item3", &Stg2::talkItem3}, {"item5", &Stg2::talkItem5}, {"item4", &Stg2::talkItem4},
    };
    return cases.run(*this, itemId);
}

// The saw is typed as it is made, and read at once when examined later.
void Stg2::talkItem3() {
    if (isGetItem[3]) {
        showItemTalk(18);
    } else {
        startTalk(17);
    }
}

bool Stg2::runItemActionCase(const std::string& itemId) {
    static const CaseTable<Stg2> cases{{"item8", &Stg2::useLocket}, {"item6", &Stg2::useMemo}};
    return cases.run(*this, itemId);
}

// Opening the locket only yields the memo once; the locket itself stays held.
void Stg2::useLocket() {
    if (isGetItem[6]) return;
    engine::Engine& engine = engine::Engine::current();
    if (engine::GameObject* closeUp = engine.find("ZmItem_item8(Clone)")) engine.destroy(closeUp);
    startTalk(4);
    if (stage::GameManager* gm = gameManager.get()) {
        gm->bZmItemShown = false;
        setShown(gm->zmItemBack, false);
    }
}

void Stg2::useMemo() {
    engine::Engine& engine = engine::Engine::current();
    if (engine::GameObject* closeUp = engine.find("ZmItem_item6(Clone)")) engine.destroy(closeUp);
    // The box is redrawn while talk 7 tells what the memo said.
    std::erase(itemList, std::string("item6"));
    startTalk(7);
    if (stage::GameManager* gm = gameManager.get()) {
        gm->bZmItemShown = false;
        setShown(gm->zmItemBack, false);
    }
    isGetItem[7] = true;
}

const Recipe* Stg2::recipeFor(const std::string& itemId) const {
    // The screw stays held after the saw is made: it goes back into the mirror.
    static const std::map<std::string, Recipe, std::less<>> recipes{
        {"item1", {"2", "item3", {"item2"}}},
        {"item2", {"1", "item3", {"item2"}}},
        {"item3", {"5", "item4", {"item3", "item5"}, false, true}},
        {"item5", {"3", "item4", {"item3", "item5"}, false, true}},
    };
    // Each pair is listed from both sides, so either item may be chosen first: item1 with item2
    // and item2 with item1 both give item3 and use up item2. The result points into the static
    // map, so it stays valid after the call; null means no recipe.
    const auto found = recipes.find(itemId);
    return found == recipes.end() ? nullptr : &found->second;
}

// ---- Per-line staging. ----

bool Stg2::runNextLineCase(const std::string& key) {
    static const CaseTable<Stg2> cases{
        {"7-1", &Stg2::item7Appears},
        {"7-2", &Stg2::closeUpShadeLeaves},
        {"13-1", &Stg2::wireFallsSilent},
        {"28-1", &Stg2::sawFallsSilent},
    };
    return cases.run(*this, key);
}

void Stg2::item7Appears() {
    // The check keeps item7 from being listed twice. The setItemBox that follows also takes the
    // memo out of sight, which useMemo erased from the list without redrawing.
    if (!holds("item7")) itemList.push_back("item7");
    setItemBox();
}

void Stg2::closeUpShadeLeaves() {
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->zmItemBack, false);
}

void Stg2::stopIfPlaying(const char* sound) {
    AudioManager* audio = AudioManager::instance();
    if (audio != nullptr && audio->isPlaySound(sound)) audio->_Stop(engine::Args{sound});
}

// ---- Ends of talks. ----

bool Stg2::runEndCase(const std::string& talk) {
    static const CaseTable<Stg2> cases{
        {"4", &Stg2::memoHandedOver},        {"7", &Stg2::item7Gone},
        {"9", &Stg2::hairpinFound},          {"10", &Stg2::barsThoughtOnce},
        {"15", &Stg2::plateComesOff},        {"19", &Stg2::offerBranch},
        {"22", &Stg2::margarineThoughtOnce}, {"31", &Stg2::leaveChapter},
        {"20", &Stg2::caughtByTheRound},
    };
    return cases.run(*this, talk);
}

// The locket's still stays up while the memo is handed over.
void Stg2::memoHandedOver() {
    isEventPlay = true;
    keepStillFlg = true;
    startTalk(6);
    isGetItem[6] = true;
    if (!holds("item6")) itemList.push_back("item6");
    setItemBox();
}

void Stg2::item7Gone() {
    removeItem("item7");
}

void Stg2::hairpinFound() {
    ctrlGetItem({"item9"});
}

void Stg2::barsThoughtOnce() {
    if (isBarsTalk) return;
    startTalk(11);
    isBarsTalk = true;
}

void Stg2::plateComesOff() {
    // Talk 15 comes from examining item1, which can be repeated; without this return each reading
    // would hand out item2 again.
    if (isGetItem[2]) return;
    ctrlGetItem({"item2"});
    showZoomChild(tinPlate, false);
    showZoomChild(screwPicture, false);
}

void Stg2::offerBranch() {
    stage::GameManager* gm = gameManager.get();
    // Returning before isBunkiShown is set keeps the flag and the button together: no branch
    // counts as offered without a button to answer it.
    if (gm == nullptr) return;
    setShown(gm->restBtn, true);
    MyLib::MyMethod::setBm(gm->restBtn.get(), "setBunki", MyLib::MyMethod::Target::SceneManager,
                           std::nullopt, false);
    isBunkiShown = true;
}

void Stg2::margarineThoughtOnce() {
    if (item5FollowUpShown) return;
    isEventPlay = true;
    keepStillFlg = true;
    startTalk(23);
    item5FollowUpShown = true;
}

// The bars' zoom keeps the footer away, so the exit needs no event flag.
void Stg2::leaveChapter() {
    startRoutine(scGoToResult());
}

void Stg2::caughtByTheRound() {
    startRoutine(setPopUp("GameOver"));
    isEventPlay = true;
}

// ---- Timed routines. ----

Routine Stg2::scBisKaiten() {
    isScrewTurning = true;
    // Counted before the wait and compared after it, so the fifth turn is the one that hands over
    // item1; four turns leave the count at 4 and yield nothing.
    ++screwTurnCount;
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
    if (bgZoomObj) {
        if (engine::GameObject* screw = bgZoomObj->findChild(screwPicture)) {
            if (auto* turn = screw->getComponent<engine::TweenRotation>()) {
                turn->resetToBeginning();
                turn->setEnabled(true);
            }
        }
    }
    co_await engine::waitSeconds(screwTurnSeconds);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, false);
    if (screwTurnCount == screwTurnsToFree) ctrlGetItem({"item1"});
    isScrewTurning = false;
}

Routine Stg2::scTetugousiTap() {
    isBarsShaking = true;
    ++barsShakeCount;
    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr) {
        setShown(gm->touchGuard, true);
        setShown(gm->bgZoomBackBtn, false);
    }
    engine::Ref<engine::TweenPosition> shake;
    if (bgZoomObj) {
        if (engine::GameObject* bars = bgZoomObj->findChild(shakingBars)) {
            if (auto* tween = bars->getComponent<engine::TweenPosition>()) {
                tween->resetToBeginning();
                tween->setEnabled(true);
                shake = engine::Ref<engine::TweenPosition>(tween);
            }
        }
    }
    co_await engine::waitSeconds(barShakeSeconds);
    if (shake) shake->setEnabled(false);
    // The manager is fetched again, since a pointer taken before the wait may no longer be good.
    if ((gm = gameManager.get()) != nullptr) {
        setShown(gm->touchGuard, false);
        setShown(gm->bgZoomBackBtn, true);
    }
    isBarsShaking = false;
    // The fifth shake removes the bars and starts talk 31, whose end leaves the chapter; after the
    // fourth the bars just come to rest.
    if (barsShakeCount == barShakesToBreak) {
        showZoomChild(shakingBars, false);
        startTalk(31);
    }
}

// ---- Small steps. ----

}  // namespace scenes
