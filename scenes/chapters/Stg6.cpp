/*
 * Plays the last night's chain of errands, where each step sets a flag or an item that the next
 * one tests. The guard leaves view 3, the key from view 5 opens the three cells and goes back to
 * its nail, and only then does the toilet give item4, which cuts the cord in the groove. The iron
 * door's talk after that lets view 1 start the closing talk. Taps start talks, runEndCase carries
 * on when a talk ends, and the setObjOpte methods rebuild each view from the same flags, so a
 * change to a flag has to suit both sides.
 */
#include "scenes/chapters/Stg6.h"

#include <algorithm>
#include <map>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/platform/NumberText.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Args;
using stage::argAt;
using stage::Routine;
using stage::support::setShown;

namespace {

constexpr ChapterSound chapterSixSounds[] = {
    {"bgm_main", SoundKind::BGM, 1.0f},   {"bgm_chara1", SoundKind::BGM, 1.0f},
    {"bgm_chara2", SoundKind::BGM, 1.0f}, {"bgm_chara3", SoundKind::BGM, 1.0f},
    {"bgm_shikou", SoundKind::BGM, 1.0f}, {"bgm_title", SoundKind::BGM, 1.0f},
    {"kagi", SoundKind::SE, 1.0f},        {"tobira", SoundKind::SE, 1.0f},
    {"buchi", SoundKind::SE, 1.0f},       {"yuka", SoundKind::SE, 1.0f},
    {"futa", SoundKind::SE, 1.0f},        {"gasa", SoundKind::SE, 0.5f},
};

constexpr int stg6CellView = 1;
// The stage never lets the beast strike in this chapter, whatever the odds.
constexpr int stg6ScareOdds = 20;
constexpr int archivePieceOfView5 = 4;
constexpr const char* stg6MirrorZoom = "Zm_kagami";
constexpr const char* mainTheme = "bgm_main";

// The guard's leaving, step by step.
constexpr double guardFootstepsSeconds = 1.0;
constexpr double guardUnlocksSeconds = 1.0;
// With the other four waits of scKansyuOutSide this makes 5.5 seconds before talk 37.
constexpr double doorOpensSeconds = 1.5;
constexpr double guardGoesSeconds = 1.0;
constexpr double doorShutSeconds = 1.0;
constexpr double cutCordSeconds = 1.5;

// Accepts null, so the result of viewChild can be passed straight in; a missing object and a
// missing tween both give null.
engine::TweenAlpha* alphaTweenOf(engine::GameObject* object) {
    return object ? object->getComponent<engine::TweenAlpha>() : nullptr;
}

}  // namespace

NC_METHODS(Stg6, engine::routine("scKansyuOutSide", &Stg6::scKansyuOutSide),
           engine::routine("scCodeSetudan", &Stg6::scCodeSetudan))
NC_REGISTER_COMPONENT(Stg6)

Stg6::Stg6() : ChapterBase(6, chapterSixSounds, stg6CellView) {}

void Stg6::prepareStart() {
    odokasiRate = stg6ScareOdds;
}

// Every item of this night is found once: a pickup used up stays gone.
void Stg6::ctrlGetItem(const Args& args) {
    const std::string& id = argAt(args, 0);
    const auto number = id.starts_with("item") ? engine::parseInt(id.substr(4)) : std::nullopt;
    // The range test comes before the index: "item14" looks up isGetItem[14], while ids without a
    // number from 1 to 19 go on to the base class unchecked. Callers such as tapWater rely on this
    // and ask for their item on every tap.
    if (number && *number >= 1 && *number <= 19 && isGetItem[static_cast<std::size_t>(*number)]) return;
    ChapterBase::ctrlGetItem(args);
}

// The key hangs on its nail whenever she is not carrying it.
void Stg6::showKeyOnItsNail() const {
    // Covers the time before she takes the key as well as the time after she returns it, since she
    // does not hold item15 in either.
    showViewChild("buki/key", !holds("item15"));
}

void Stg6::keepTheMainTheme() {
    const AudioManager* audio = AudioManager::instance();
    // Setting the theme only when it is not playing keeps it running from one corridor view to the
    // next. Without an audio manager the request is still made.
    if (audio == nullptr || !audio->isPlaySound(mainTheme)) setBGM(mainTheme);
}

// ---- Views. ----

void Stg6::setObjOpteBg1() {
    if (engine::GameObject* blanket = viewChild("moufu")) {
        if (auto* sprite = blanket->getComponent<engine::Sprite>()) sprite->setSpriteName("bg01_moufu_2");
    }
    // Set by tapIronDoor. The end of talk 57 leaves the chapter.
    if (doorTalkDone) startEvent(scTimeLagTalk(57));
    if (!isGetItem[16]) showViewChild("sin", true);
}

void Stg6::setObjOpteBg2() {
    // Item17 is what recipeFor yields, so the way to view 4 opens only after the two parts are
    // joined.
    if (isGetItem[17]) showViewChild("toBg04", true);
    if (!isGetItem[14]) showViewChild("water", true);
}

// The first time at the foot of the stairs the guard is there, and the ways
// on stay shut until he has gone up.
void Stg6::setObjOpteBg3() {
    // The flag is set on the first visit itself, so a later build of the view leaves the exits
    // alone. On that first visit talk 36 leads to scKansyuOutSide, that to talk 37, and its end to
    // exitsOpen, which shows both exits again.
    if (guardSeen) return;
    showViewChild("toBg06", false);
    showViewChild("toBg05", false);
    isEventPlay = true;
    showViewChild("kansyu", true);
    startRoutine(scTimeLagTalk(36));
    guardSeen = true;
}

void Stg6::setObjOpteBg5() {
    showViewChild("buki", true);
    showViewChild("kuwagata1", false);
    showKeyOnItsNail();
    showHiddenArchivePiece(archivePieceOfView5);
}

void Stg6::setObjOpteBg7() {
    showViewChild("toBg08", true);
}

void Stg6::setObjOpteBg9() {
    keepTheMainTheme();
}

void Stg6::setObjOpteBg10() {
    keepTheMainTheme();
}

void Stg6::setObjOpteBg11() {
    keepTheMainTheme();
}

// The rebuilt room shows both lids shut, and the groove as she left it: open
// on the cord, or covered again once the cord is cut.
void Stg6::setObjOpteBg13() {
    lid1Open() = false;
    lid2Open() = false;
    if (grooveOpened) {
        showViewChild("mizo/mizofuta", false);
        showViewChild("mizo/mizocode", true);
    }
    // Has to follow the block above: with both flags set, the cover is hidden there and shown
    // again here. In the other order the groove would look open after the cut.
    if (isItem4Used) showViewChild("mizo/mizofuta", true);
}

// ---- Timed routines. ----

Routine Stg6::scKansyuOutSide() {
    // The touch guard stays up through all the waits and goes down only after talk 37 has started.
    // The manager and the view's children are fetched anew after the waits instead of being kept
    // across them, and each may be missing.
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
    setSE("gasa");
    co_await engine::waitSeconds(guardFootstepsSeconds);
    setSE("kagi");
    co_await engine::waitSeconds(guardUnlocksSeconds);
    if (engine::TweenAlpha* door = alphaTweenOf(viewChild("Bg03tobira"))) door->setEnabled(true);
    co_await engine::waitSeconds(doorOpensSeconds);
    // Rewound before the door is hidden, so that the door shown again after the guard has gone
    // starts from the beginning of its tween.
    if (engine::TweenAlpha* door = alphaTweenOf(viewChild("Bg03tobira"))) door->resetToBeginning();
    showViewChild("Bg03tobira", false);
    if (engine::TweenAlpha* guard = alphaTweenOf(viewChild("kansyu"))) guard->setEnabled(true);
    co_await engine::waitSeconds(guardGoesSeconds);
    showViewChild("Bg03tobira", true);
    co_await engine::waitSeconds(doorShutSeconds);
    setSE("kagi");
    startTalk(37);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, false);
}

// Runs after talk 54. By then tapGroove has already set isItem4Used, so a rebuilt view 13 shows
// the groove covered even if this has not reached its end.
Routine Stg6::scCodeSetudan() {
    showViewChild("mizo/mizodansen", true);
    co_await engine::waitSeconds(cutCordSeconds);
    showViewChild("mizo/mizofuta", true);
    startTalk(55);
}

// ---- Taps. ----

bool Stg6::runTapCase(const std::string& hotspot) {
    static const CaseTable<Stg6> cases{
        {"water", &Stg6::tapWater},          {"tetugousi", &Stg6::tapBars},
        {"bed", &Stg6::tapBed},              {"kagami", &Stg6::tapMirror},
        {"mado", &Stg6::tapWindow},          {"benki", &Stg6::tapToilet},
        {"moufu", &Stg6::tapBlanket},        {"bis", &Stg6::tapScrew},
        {"bg14", &Stg6::tapCell14},          {"bg15", &Stg6::tapCell15},
        {"bg16", &Stg6::tapCell16},          {"honou", &Stg6::tapFlame},
        {"kabe", &Stg6::tapWall},            {"Bg06tobira", &Stg6::tapIronDoor},
        {"Bg06kabe", &Stg6::tapClawMarks},   {"neko", &Stg6::tapCat},
        {"Bg04tenjyou", &Stg6::tapCeiling},  {"taru", &Stg6::tapBarrel},
        {"tyoutyonosu", &Stg6::tapNest},     {"Bg10oku", &Stg6::tapCorridorEnd},
        {"syanderia", &Stg6::tapChandelier}, {"bg11isi", &Stg6::tapStone},
        {"Bg12door", &Stg6::tapDoor12},      {"syoukaykuro", &Stg6::tapIncinerator},
        {"tyosui", &Stg6::tapTank},          {"haisuikou", &Stg6::tapDrain},
        {"bg13futa1", &Stg6::tapLid1},       {"bg13futa2", &Stg6::tapLid2},
        {"bg13futa3", &Stg6::tapLid3},       {"mizo", &Stg6::tapGroove},
        {"buki", &Stg6::tapKeyRack},         {"bg14move", &Stg6::tapToCell14},
        {"bg15move", &Stg6::tapToCell15},    {"bg16move", &Stg6::tapToCell16},
        {"bg05tana", &Stg6::tapShelf},       {"suihanki", &Stg6::tapCauldron},
        {"paipu", &Stg6::tapPipes},
    };
    return cases.run(*this, hotspot);
}

void Stg6::tapWater() {
    ctrlGetItem({"item14"});
}

void Stg6::tapMirror() {
    stage::support::playSound("button");
    setBgZm(stg6MirrorZoom);
    showZoomChild("biscol/bis", true);
    showZoomChild("buriki", false);
    showZoomChild("jibun", false);
}

// The saw is still in the tank; she takes it only once the key is back.
void Stg6::tapToilet() {
    // KeyUsed comes from tapKeyRack, so all three cells have been opened by then. Once item4 has
    // been taken, the tap falls back to the ordinary talk.
    if (keyUsed && !isGetItem[4]) {
        ctrlGetItem({"item4"});
        return;
    }
    tapTalk(25);
}

void Stg6::tapCell14() {
    // Carrying the key is not enough, it must be selected. The cell counts as opened from the
    // start of talk 44, not from its end; tapCell15 and tapCell16 work the same way with talks 46
    // and 48.
    if (!keySelected()) {
        startTalk(41);
        return;
    }
    startTalk(44);
    openedCell14() = true;
}

void Stg6::tapCell15() {
    if (!keySelected()) {
        startTalk(42);
        return;
    }
    startTalk(46);
    openedCell15() = true;
}

void Stg6::tapCell16() {
    if (!keySelected()) {
        startTalk(43);
        return;
    }
    startTalk(48);
    openedCell16() = true;
}

void Stg6::tapIronDoor() {
    // Heard once, after the cord is cut; doorTalkDone then makes view 1 start the closing talk.
    // Later taps give talk 20 again.
    if (isItem4Used && !doorTalkDone) {
        tapTalk(56);
        doorTalkDone = true;
        return;
    }
    tapTalk(20);
}

void Stg6::tapGroove() {
    // Tested before the plain grooveOpened case, which would otherwise answer every tap on the
    // open groove with talk 53. The first tap opens the groove even with item4 selected, and a
    // second one cuts.
    if (selectItemNum == "4" && !isItem4Used && grooveOpened) {
        tapTalk(54);
        isItem4Used = true;
        removeItem("item4");
        return;
    }
    if (grooveOpened) {
        tapTalk(53);
        return;
    }
    setSE("yuka");
    showViewChild("mizo/mizofuta", false);
    showViewChild("mizo/mizocode", true);
    grooveOpened = true;
}

// The key goes back on its nail only after all three cells are open.
void Stg6::tapKeyRack() {
    // Shows the key on the nail at once, as the view is not rebuilt here. KeyUsed keeps this from
    // happening twice and is also what lets tapToilet give item4.
    if (openedCell14() && openedCell15() && openedCell16() && !keyUsed && keySelected()) {
        tapTalk(50);
        removeItem("item15");
        keyUsed = true;
        showViewChild("buki/key", true);
        return;
    }
    // Before the key is first taken, talk 38 leads to keyTaken. With the key taken but the
    // conditions above not met, the tap does nothing.
    if (!isGetItem[15]) tapTalk(38);
}

// A cell already opened tonight is not gone into twice.
void Stg6::tapToCell14() {
    // The flag set by tapCell14 inside the cell closes the way back in, so talk 45 is heard and
    // the view stays. Cells 15 and 16 follow the same pattern with talks 47 and 49.
    if (openedCell14()) {
        tapTalk(45);
        return;
    }
    fadeMoveView({"14"});
}

void Stg6::tapToCell15() {
    if (openedCell15()) {
        tapTalk(47);
        return;
    }
    fadeMoveView({"15"});
}

void Stg6::tapToCell16() {
    if (openedCell16()) {
        tapTalk(49);
        return;
    }
    fadeMoveView({"16"});
}

// ---- Items. ----

bool Stg6::runItemTalkCase(const std::string& itemId) {
    static const CaseTable<Stg6> cases{
        {"item4", &Stg6::talkItem4},   {"item14", &Stg6::talkItem14}, {"item15", &Stg6::talkItem15},
        {"item16", &Stg6::talkItem16}, {"item17", &Stg6::talkItem17},
    };
    return cases.run(*this, itemId);
}

// The wick and the water make the wet wick, given with its sound, talk and close-up.
const Recipe* Stg6::recipeFor(const std::string& itemId) const {
    // One entry for each direction, so item16 used with 14 and item14 used with 16 both give
    // item17. The two must be kept alike. The map is static, so the returned pointer stays valid;
    // an item without a recipe gives null.
    static const std::map<std::string, Recipe, std::less<>> recipes{
        {"item16", {"14", "item17", {"item16", "item14"}, false, true}},
        {"item14", {"16", "item17", {"item16", "item14"}, false, true}},
    };
    const auto found = recipes.find(itemId);
    return found == recipes.end() ? nullptr : &found->second;
}

// ---- Per-line staging. ----

bool Stg6::runNextLineCase(const std::string& key) {
    // The keys begin with talks 44, 46 and 48, which tapCell14 to tapCell16 start. Each talk has
    // one key that opens and a later one that shuts, so inserting or removing lines in these talks
    // means adjusting the numbers here.
    static const CaseTable<Stg6> cases{
        {"44-8", &Stg6::cellOpens}, {"44-40", &Stg6::cellShuts}, {"46-6", &Stg6::cellOpens},
        {"46-36", &Stg6::cellShuts}, {"48-8", &Stg6::cellOpens}, {"48-40", &Stg6::cellShuts},
    };
    return cases.run(*this, key);
}

// ---- Ends of talks. ----

bool Stg6::runEndCase(const std::string& talk) {
    // Several ends start the next step: 36 runs the guard's leaving, which starts 37, and 54 runs
    // the cutting, which starts 55. The keys must match the numbers given to startTalk and tapTalk
    // elsewhere.
    static const CaseTable<Stg6> cases{
        {"34", &Stg6::passageOpenHere}, {"36", &Stg6::guardLeaves},  {"37", &Stg6::exitsOpen},
        {"38", &Stg6::keyTaken},        {"39", &Stg6::keyFollowUp},  {"44", &Stg6::leaveCell14},
        {"46", &Stg6::leaveCell15},     {"48", &Stg6::leaveCell16},  {"51", &Stg6::sawFollowUp},
        {"54", &Stg6::cutTheCord},      {"55", &Stg6::wickBurnt},    {"57", &Stg6::leaveChapter},
    };
    return cases.run(*this, talk);
}

// Made anywhere else, the way on shows the next time view 2 is built.
void Stg6::passageOpenHere() {
    // In another view there is nothing to show now; setObjOpteBg2 reads isGetItem[17] when view 2
    // comes up.
    if (viewNum == 2) showViewChild("toBg04", true);
}

void Stg6::guardLeaves() {
    startEvent(scKansyuOutSide());
}

void Stg6::exitsOpen() {
    showViewChild("toBg06", true);
    showViewChild("toBg05", true);
}

void Stg6::keyTaken() {
    // The item is given first, because showKeyOnItsNail decides by what she holds at that moment.
    ctrlGetItem({"item15"});
    showKeyOnItsNail();
}

void Stg6::keyFollowUp() {
    // Talk 40 follows the first end of talk 39 only; later ends of 39 pass without a sequel.
    if (keyFollowUpShown) return;
    startTalk(40);
    keyFollowUpShown = true;
}

// Out of the cell and back to its corridor, the fence shut whatever was skipped.
void Stg6::leaveCellFor(const char* corridorView) {
    // A talk cut short may not have reached its shutting line, such as "44-40", so the fence is
    // shown here if it is still hidden. A view without a fence is left as it is.
    if (engine::GameObject* fence = viewChild("saku"); fence != nullptr && !fence->activeSelf())
        fence->setActive(true);
    isEventPlay = true;
    fadeMoveView({corridorView});
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->maskObj, false);
}

void Stg6::sawFollowUp() {
    // Returns before isEventPlay is touched, so a repeated end of talk 51 does not mark an event
    // that has no talk 52 to follow.
    if (item4FollowUpShown) return;
    isEventPlay = true;
    startTalk(52);
    item4FollowUpShown = true;
}

void Stg6::cutTheCord() {
    startEvent(scCodeSetudan());
}

void Stg6::leaveChapter() {
    startEvent(scGoToResult());
}

}  // namespace scenes
