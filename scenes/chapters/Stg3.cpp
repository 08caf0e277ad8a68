/*
 * Plays chapter 3 from the locket to the exit, with flags that taps and ends of talks set in turn.
 * The wire and the flame give item11; the next return to view 2 starts talk 7, and its end binds
 * the hide button to setYarisugosu. The first hiding sets isHidden, which opens the two foods, and
 * combining them gives item13. Putting it under the blanket sets isMoufuUsed, so the same button
 * now runs the second hiding, whose talk 16 leads to the result.
 */
#include "scenes/chapters/Stg3.h"

#include <algorithm>
#include <map>

#include "core/MyMethod.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Routine;
using stage::support::setShown;

namespace {

constexpr ChapterSound chapterThreeSounds[] = {
    {"bgm_danger", SoundKind::BGM, 1.0f}, {"bgm_main", SoundKind::BGM, 0.6f},
    {"bgm_shikou", SoundKind::BGM, 0.6f}, {"supon", SoundKind::SE, 1.0f},
    {"katya", SoundKind::SE, 1.0f},       {"tokasu", SoundKind::SE, 1.0f},
    {"wire", SoundKind::SE, 1.0f},        {"ashi", SoundKind::SE, 1.0f},
    {"setudan", SoundKind::SE, 1.0f},     {"keru", SoundKind::SE, 1.0f},
    {"neji", SoundKind::SE, 1.0f},        {"buriki", SoundKind::SE, 1.0f},
    {"charin", SoundKind::SE, 1.0f},      {"tobira", SoundKind::SE, 1.0f},
    {"kagi", SoundKind::SE, 1.0f},        {"gasa", SoundKind::SE, 1.0f},
    {"saku", SoundKind::SE, 1.0f},        {"pakin", SoundKind::SE, 1.0f},
};

constexpr int stg3CellView = 1;
constexpr int archivePieceOfTheCorridor = 3;
constexpr double firstHidingSeconds = 4.0;
// Waited twice in scYarisugosu2, on either side of the view change, so both hidings last the same
// time: 2 + 2 = 4 seconds.
constexpr double secondHidingSeconds = 2.0;

constexpr const char* hidingFade = "Common/FadeInOut2";
constexpr const char* stg3MirrorZoom = "Zm_kagami";
constexpr const char* passageToViewFour = "toBg04";
constexpr const char* blanket = "moufu";
constexpr const char* blanketWithTheDummy = "bg01_moufu_2";

}  // namespace

NC_METHODS(Stg3, engine::routine("scYarisugosu1", &Stg3::scYarisugosu1),
           engine::routine("scYarisugosu2", &Stg3::scYarisugosu2))
NC_REGISTER_COMPONENT(Stg3)

Stg3::Stg3() : ChapterBase(3, chapterThreeSounds, stg3CellView) {}

void Stg3::prepareStart() {
    itemList.push_back("item8");
    odokasiRate = scareOdds;
}

// ---- Views. ----

void Stg3::setObjOpteBg2() {
    showViewChild("gokan", !isGetItem[12]);
    showViewChild("water", !isGetItem[14]);
    stage::GameManager* gm = gameManager.get();
    // No hiding before the guard's warning.
    if (gm != nullptr && !isWarningHeard) setShown(gm->restBtn, false);
    // Coming back with item11 starts talk 7 once. Because isLagTalkDone is set before the last
    // line of this method, the passage to view 4 is not shown on this entry or on later ones.
    if (isItem11Got && !isLagTalkDone) {
        isEventPlay = true;
        if (gm != nullptr) setShown(gm->restBtn, false);
        startRoutine(scTimeLagTalk(7));
        isLagTalkDone = true;
    }
    if (isBarsChecked && !isLagTalkDone) showViewChild(passageToViewFour, true);
}

void Stg3::setObjOpteBg4() {
    showHiddenArchivePiece(archivePieceOfTheCorridor);
}

// ---- Hiding. ----

void Stg3::setYarisugosu() {
    // isMoufuUsed, set when item13 goes under the blanket, picks the routine: without it the
    // hiding opens up the food, with it the chapter draws to its end.
    if (!isWarningHeard) return;
    startRoutine(isMoufuUsed ? scYarisugosu2() : scYarisugosu1());
}

// The guard holds the taps while the fade covers the room, so nothing can
// start a talk in place of the one the hiding ends with.
Routine Stg3::scYarisugosu1() {
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
    setBottomObj(hidingFade);
    co_await engine::waitSeconds(firstHidingSeconds);
    startTalk(8);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->restBtn, false);
    // tapMeal, tapWater and tapBlanket wait for this flag, so the foods can be taken only after
    // the first hiding has reached talk 8.
    isHidden = true;
}

Routine Stg3::scYarisugosu2() {
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
    setBottomObj(hidingFade);
    co_await engine::waitSeconds(secondHidingSeconds);
    viewNum = stg3CellView;
    setObjBg();
    co_await engine::waitSeconds(secondHidingSeconds);
    startTalk(16);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->restBtn, false);
}

// With shown false the button is only bound: its visibility stays as it was and is not turned off.
void Stg3::bindHideButton(bool shown) const {
    stage::GameManager* gm = gameManager.get();
    if (gm == nullptr) return;
    MyLib::MyMethod::setBm(gm->restBtn.get(), "setYarisugosu", MyLib::MyMethod::Target::SceneManager,
                           std::nullopt, false);
    if (shown) setShown(gm->restBtn, true);
}

// ---- Taps. ----

bool Stg3::runTapCase(const std::string& hotspot) {
    static const CaseTable<Stg3> cases{
        {"gokan", &Stg3::tapMeal},
        {"water", &Stg3::tapWater},
        {"tetugousi", &Stg3::tapBars},
        {"bed", &Stg3::tapBed},
        {"kagami", &Stg3::tapMirror},
        {"mado", &Stg3::tapWindow},
        {"benki", &Stg3::tapToilet},
        {"moufu", &Stg3::tapBlanket},
        {"bis", &Stg3::tapScrew},
        {"eri", &Stg3::tapCollar},
        {"honou", &Stg3::tapFlame},
        {"kaidan", &Stg3::tapStairs},
        {"kabe", &Stg3::tapWall},
        {"Bg06tobira", &Stg3::tapDoorOfViewSix},
        {"Bg06kabe", &Stg3::tapWallOfViewSix},
        {"neko", &Stg3::tapCat},
        {"Bg04tenjyou", &Stg3::tapCeiling},
    };
    return cases.run(*this, hotspot);
}

void Stg3::tapMeal() {
    if (isGetItem[11] && isHidden) {
        stage::support::playSound("button");
        ctrlGetItem({"item12"});
        return;
    }
    tapTalk(31);
}

void Stg3::tapWater() {
    if (isGetItem[11] && isHidden) {
        stage::support::playSound("button");
        ctrlGetItem({"item14"});
        return;
    }
    tapTalk(32);
}

void Stg3::tapBars() {
    if (isGetItem[10] && !isBarsChecked) {
        tapTalk(4);
        // Set as talk 4 starts, but the passage itself appears only when that talk ends, in
        // barsLoosened.
        isBarsChecked = true;
        return;
    }
    tapTalk(30);
}

void Stg3::tapMirror() {
    stage::support::playSound("button");
    setBgZm(stg3MirrorZoom);
    showZoomChild("biscol/bis", true);
    showZoomChild("buriki", false);
}

void Stg3::tapBlanket() {
    if (selected(13) && !isMoufuUsed && isHidden) {
        tapTalk(15);
        isMoufuUsed = true;
        removeItem("item13");
        return;
    }
    tapTalk(29);
}

void Stg3::tapCollar() {
    // A tap here is silent unless the locket has been used and the wire is still in the collar;
    // there is no fallback talk.
    if (!isGetItem[10] && isItem8Used) tapTalk(3);
}

void Stg3::tapFlame() {
    // isHonouUsed keeps talk 5 from playing twice, since each end of it runs keyMade and would
    // push another item11.
    if (selected(10) && !isHonouUsed) {
        tapTalk(5);
        isHonouUsed = true;
        return;
    }
    tapTalk(39);
}

// ---- Items. ----

bool Stg3::runItemTalkCase(const std::string& itemId) {
    static const CaseTable<Stg3> cases{
        {"item8", &Stg3::talkItem8},   {"item10", &Stg3::talkItem10}, {"item11", &Stg3::talkItem11},
        {"item12", &Stg3::talkItem12}, {"item14", &Stg3::talkItem14}, {"item13", &Stg3::talkItem13},
    };
    return cases.run(*this, itemId);
}

// Once both are in hand, either one suggests kneading them together.
void Stg3::talkItem12() {
    showItemTalk(isGetItem[12] && isGetItem[14] ? 11 : 10);
}

void Stg3::talkItem14() {
    // On its own item14 gives talk 9 where item12 gives 10; with both obtained the two methods
    // meet in talk 11.
    showItemTalk(isGetItem[12] && isGetItem[14] ? 11 : 9);
}

// The dummy's head is typed as it is made, and read at once when examined later.
void Stg3::talkItem13() {
    if (isGetItem[13]) {
        showItemTalk(13);
    } else {
        startTalk(12);
    }
}

bool Stg3::runItemActionCase(const std::string& itemId) {
    static const CaseTable<Stg3> cases{{"item8", &Stg3::useLocket}};
    return cases.run(*this, itemId);
}

// The close-up stays open over the talk; the talk's end closes it.
void Stg3::useLocket() {
    if (isItem8Used) return;
    startTalk(2);
    isItem8Used = true;
}

const Recipe* Stg3::recipeFor(const std::string& itemId) const {
    static const std::map<std::string, Recipe, std::less<>> recipes{
        {"item12", {"14", "item13", {"item12", "item14"}}},
        {"item14", {"12", "item13", {"item12", "item14"}}},
    };
    // Both entries describe one pair seen from either side, and both foods are used up. The
    // pointer leads into the static map and so outlives the call; null means nothing combines.
    const auto found = recipes.find(itemId);
    return found == recipes.end() ? nullptr : &found->second;
}

// ---- Per-line staging. ----

bool Stg3::runNextLineCase(const std::string& key) {
    static const CaseTable<Stg3> cases{
        {"16-4", &Stg3::dummyUnderTheBlanket},
        {"7-11", &Stg3::keyPassedOn},
    };
    return cases.run(*this, key);
}

void Stg3::dummyUnderTheBlanket() {
    if (engine::GameObject* cover = viewChild(blanket)) {
        if (auto* sprite = cover->getComponent<engine::Sprite>()) sprite->setSpriteName(blanketWithTheDummy);
    }
}

void Stg3::keyPassedOn() {
    removeItem("item11");
}

// ---- Ends of talks. ----

bool Stg3::runEndCase(const std::string& talk) {
    static const CaseTable<Stg3> cases{
        {"3", &Stg3::wireFound},      {"4", &Stg3::barsLoosened},    {"5", &Stg3::keyMade},
        {"7", &Stg3::warningHeard},   {"13", &Stg3::dummyThoughtOn}, {"15", &Stg3::dummyInPlace},
        {"16", &Stg3::leaveChapter},
    };
    return cases.run(*this, talk);
}

// The wire goes into the box without a word: the talk told of it.
void Stg3::wireFound() {
    if (isGetItem[10]) return;
    itemList.push_back("item10");
    setItemBox();
    isGetItem[10] = true;
}

void Stg3::barsLoosened() {
    // Shows the passage without waiting for a new entry to view 2, where setObjOpteBg2 applies the
    // same test.
    if (isBarsChecked && !isLagTalkDone) showViewChild(passageToViewFour, true);
}

void Stg3::keyMade() {
    startTalk(6);
    isEventPlay = true;
    itemList.push_back("item11");
    isGetItem[11] = true;
    // These two leave the list only: isGetItem[10] stays true, so tapCollar does not offer the
    // wire again. The box is redrawn once, after the last change to the list.
    std::erase(itemList, std::string("item8"));
    std::erase(itemList, std::string("item10"));
    isItem11Got = true;
    setItemBox();
}

void Stg3::warningHeard() {
    removeItem("item11");
    isWarningHeard = true;
    bindHideButton(true);
}

void Stg3::dummyThoughtOn() {
    startTalk(14);
    isEventPlay = true;
}

// The stage offers the hide button again on view 2.
void Stg3::dummyInPlace() {
    bindHideButton(false);
}

void Stg3::leaveChapter() {
    dummyUnderTheBlanket();
    isEventPlay = true;
    startRoutine(scGoToResult());
}

// ---- Small steps. ----

}  // namespace scenes
