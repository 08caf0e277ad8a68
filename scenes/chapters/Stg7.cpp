/*
 * Drives the last chapter through numbered talks: a tap, a line or the end of a talk looks up a
 * handler in a case table, and the handler changes the view, starts a talk or starts a timed
 * coroutine. Asking at a cell marks one of three routes in stageFlg. That mark then closes other
 * ways, makes the iron door answer and picks the arrival talk in view 18. The routes share one
 * pattern of talks eight numbers apart, such as 33, 41 and 49 before the flood, and each has its
 * own last question. The padlock and items 19 and 18 form a side path to ending 10.
 */
#include "scenes/chapters/Stg7.h"

#include <map>

#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Routine;
using stage::support::setShown;

namespace {

constexpr ChapterSound chapterSevenSounds[] = {
    {"bgm_danger", SoundKind::BGM, 1.0f}, {"bgm_main", SoundKind::BGM, 1.0f},
    {"bgm_title", SoundKind::BGM, 1.0f},  {"kick", SoundKind::SE, 1.0f},
    {"biribiri", SoundKind::SE, 1.0f},    {"spotlight", SoundKind::SE, 1.0f},
    {"down", SoundKind::SE, 1.0f},        {"stone", SoundKind::SE, 1.0f},
    {"boat", SoundKind::SE, 1.0f},        {"boat2", SoundKind::SE, 1.0f},
    {"water", SoundKind::SE, 1.0f},       {"tokasu", SoundKind::SE, 1.0f},
    {"kagi", SoundKind::SE, 1.0f},        {"futa", SoundKind::SE, 1.0f},
    {"nankin", SoundKind::SE, 1.0f},
};

constexpr int stg7CellView = 1;
constexpr int stg7ScareOdds = 20;
constexpr int exitView = 18;
constexpr int ironDoorView = 6;
constexpr int archivePieceBehindLid1 = 6;
constexpr int trueEnding = 10;
constexpr double waterSeconds = 2.0;
constexpr double boatSeconds = 1.0;
constexpr const char* stg7MirrorZoom = "Zm_kagami";
constexpr const char* backlitFigure = "Common/gyakkou";
// Lid 1 lifted: the archive piece lies in front of it; shut: behind it.
constexpr int pieceInFrontDepth = 3;
constexpr int pieceBehindDepth = 2;

// Each route's arrival talk beyond the iron door, by its mark.
constexpr int arrivalTalks[] = {0, 36, 44, 52};

engine::Prefs& store() {
    return engine::Engine::current().prefs();
}

}  // namespace

// Methods are registered under string names. setAnswerBtn binds "showKatorea" by that string, so a
// rename has to change both places.
NC_METHODS(Stg7, engine::method("showKatorea", &Stg7::showKatorea),
           engine::routine("scWaterAttack", &Stg7::scWaterAttack),
           engine::routine("scBoatFuwato", &Stg7::scBoatFuwato))
NC_REGISTER_COMPONENT(Stg7)

Stg7::Stg7() : ChapterBase(7, chapterSevenSounds, stg7CellView) {}

void Stg7::prepareStart() {
    odokasiRate = stg7ScareOdds;
}

// Only a player who has seen the second unlock notice starts with the key.
void Stg7::titleCardEndsOpt() {
    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr && store().getInt("EDSecondKaihouShow") == 1) setShown(gm->keyIcon, true);
}

// ---- Views. ----

void Stg7::setViewSprite(const std::string& path, const std::string& sprite) const {
    // A view without this child, or a child without a Sprite, is left as it is.
    if (engine::GameObject* child = viewChild(path)) {
        if (auto* picture = child->getComponent<engine::Sprite>()) picture->setSpriteName(sprite);
    }
}

void Stg7::setObjOpteBg1() {
    setViewSprite("moufu", "bg01_moufu_2");
}

void Stg7::setObjOpteBg2() {
    showViewChild("toBg04", true);
}

// Once a prisoner comes along, the way runs only to the iron door.
void Stg7::setObjOpteBg3() {
    if (!anyRouteMarked()) return;
    showViewChild("toBg06", false);
    showViewChild("toBg05", false);
}

void Stg7::setObjOpteBg6() {
    // With a route marked, the way back to view 3 closes here as well, which leaves tapIronDoor as
    // the way on.
    if (!anyRouteMarked()) return;
    setViewSprite("tobira", "");
    showViewChild("toBg03", false);
}

void Stg7::setObjOpteBg7() {
    showViewChild("toBg08", true);
}

void Stg7::keepMainMusic() {
    const AudioManager* audio = AudioManager::instance();
    // Asking for the track only when it isn't already playing lets it run unbroken from one
    // corridor view to the next. Without an audio manager the request still goes to setBGM.
    if (audio == nullptr || !audio->isPlaySound("bgm_main")) setBGM("bgm_main");
}

// The rebuilt room shows every lid shut; an opened padlock stays off.
void Stg7::setObjOpteBg13() {
    // The flags must match the freshly built view. If one stayed true, the next tap would treat a
    // lid drawn shut as open.
    for (int lid = 1; lid <= 3; ++lid) lidOpen(lid) = false;
    // The order of these two steps matters. With the padlock opened but item 19 not yet taken, the
    // first shows the padlock and the second takes it off again; swapped, it would hang there once
    // more.
    if (!isGetItem[18] || !isGetItem[19]) showViewChild("nankinjyou", true);
    if (padlockOpened) showViewChild("nankinjyou", false);
}

// Every faded arrival beyond the iron door tells the marked route's talk again.
void Stg7::fadeMoveViewOpt() {
    if (viewNum != exitView) {
        ChapterBase::fadeMoveViewOpt();
        return;
    }
    for (int route = 1; route <= 3; ++route) {
        // The mark itself is the index, and slot 0 is filler: route 2 gives arrivalTalks[2], talk
        // 44. With no route marked the loop ends and no talk starts.
        if (!routeMarked(route)) continue;
        startEvent(scTimeLagTalk(arrivalTalks[route]));
        return;
    }
}

// ---- The cell question. ----

void Stg7::markRoute(int route) {
    // Writing all three flags each time keeps the marks exclusive: markRoute(2) leaves false,
    // true, false, and markRoute(0) matches none of them and so clears them all.
    for (int mark = 1; mark <= 3; ++mark) stageFlg[static_cast<std::size_t>(mark)] = mark == route;
}

// The route counts as marked while the question is still on screen, before any answer.
// cancelQuestionOpt takes the mark back if the question is cancelled.
void Stg7::askAtCell(int route) {
    setQuiestion("Question1-4");
    markRoute(route);
}

void Stg7::setAnswerBtn() {
    engine::GameObject* answer = questionObj ? questionObj->findChild("Ans1") : nullptr;
    if (answer == nullptr) return;
    const auto bind = [answer](const char* method, const std::optional<engine::Args>& args) {
        MyLib::MyMethod::setBm(answer, method, MyLib::MyMethod::Target::SceneManager, args, false);
    };
    // The choice goes by viewNum and not by the route mark, which askAtCell sets only after
    // setQuiestion has returned. Views 14 and 15 pass 31 and 39 to clickAns, while view 16 only
    // brings Cattleya out and leaves the talk to tapKatorea.
    if (viewNum == 14) bind("clickAns", engine::Args{"31"});
    if (viewNum == 15) bind("clickAns", engine::Args{"39"});
    if (viewNum == 16) bind("showKatorea", std::nullopt);
}

void Stg7::showKatorea() {
    // Only the panel goes. The mark of route 3 set by askAtCell stays on while she waits to be
    // tapped.
    stage::support::destroyObject(questionObj);
    showViewChild("katorea", true);
}

void Stg7::tapCell16() {
    // Once she stands in the view the question isn't asked again, and her own hotspot decides what
    // follows.
    const engine::GameObject* cattleya = viewChild("katorea");
    if (cattleya != nullptr && cattleya->activeSelf()) return;
    askAtCell(3);
}

// The half-locket leads her to the true ending; anything else starts her route.
void Stg7::tapKatorea() {
    if (selectItemNum == "18") {
        endSelectionHere();
        endTapHere();
        // The item has to leave itemList before setItemBox refreshes the box, or it would still be
        // shown. The return below keeps talk 47 from starting over the ending.
        std::erase(itemList, std::string("item18"));
        setItemBox();
        startRoutine(scGoToEnding(trueEnding));
        return;
    }
    const bool spannerShown = selectItemNum == "19";
    showViewChild("katorea", false);
    // Talk 62 ends in showKatoreaAgain, so after being shown item 19 she comes back and can still
    // be given item 18 or start her route. Talk 47 has no such return.
    startTalk(spannerShown ? 62 : 47);
}

void Stg7::tapSebastian() {
    // Without item 19 selected the tap does nothing, not even a talk.
    if (selectItemNum == "19") showViewChild("sebasutyan", false);
}

void Stg7::tapIronDoor() {
    if (!anyRouteMarked()) return;
    // Set before the move begins, so that it is already in force when the fade reaches view 18 and
    // fadeMoveViewOpt starts the arrival talk.
    isOdokasiSkipOnce = true;
    fadeMoveView({std::to_string(exitView)});
}

// ---- The last questions. ----

void Stg7::showFinalPanel(const char* panel, const char* unlockKey) {
    stage::support::destroyObject(questionObj);
    setBottomObj(panel, questionObj);
    // The third answer is switched on only when the value stored under unlockKey is exactly 1.
    // Otherwise it stays as the panel brought it.
    if (!questionObj || store().getInt(unlockKey) != 1) return;
    if (engine::GameObject* third = questionObj->findChild("Ans3")) third->setActive(true);
}

// The backlit figure stays whole under the last question.
void Stg7::endRoute1() {
    // Building the figure anew gives the same picture however far the line staging of talk 38 had
    // got: the three separate layers off, gyakkou_4 on.
    stage::support::destroyObject(eventObj);
    setBottomObj(backlitFigure, eventObj);
    for (const char* piece : {"gyakkou_2", "gyakkou_3a", "gyakkou_3b"}) {
        if (engine::GameObject* object = gyakkouPiece(piece)) object->setActive(false);
    }
    if (engine::GameObject* whole = gyakkouPiece("gyakkou_4")) whole->setActive(true);
    showFinalPanel("Question/Question1-5", "SyoukoED");
}

// ---- Taps. ----

bool Stg7::runTapCase(const std::string& hotspot) {
    // The table is built once, on the first call. It holds member pointers that are run against
    // *this, so it keeps no state of any one chapter object. Mind the similar keys: "bg14" asks
    // the question at the cell, while "bg14move" walks to view 14.
    static const CaseTable<Stg7> cases{
        {"water", &Stg7::tapWater},           {"tetugousi", &Stg7::tapBars},
        {"bed", &Stg7::tapBed},               {"kagami", &Stg7::tapMirror},
        {"mado", &Stg7::tapWindow},           {"benki", &Stg7::tapToilet},
        {"moufu", &Stg7::tapBlanket},         {"bis", &Stg7::tapScrew},
        {"bg14", &Stg7::tapCell14},           {"bg15", &Stg7::tapCell15},
        {"bg16", &Stg7::tapCell16},           {"katorea", &Stg7::tapKatorea},
        {"sebasutyan", &Stg7::tapSebastian},  {"honou", &Stg7::tapFlame},
        {"kabe", &Stg7::tapWall},             {"Bg06tobira", &Stg7::tapIronDoor},
        {"Bg06kabe", &Stg7::tapClawMarks},    {"neko", &Stg7::tapCat},
        {"Bg04tenjyou", &Stg7::tapCeiling},   {"taru", &Stg7::tapBarrel},
        {"tyoutyonosu", &Stg7::tapNest},      {"Bg10oku", &Stg7::tapCorridorEnd},
        {"syanderia", &Stg7::tapChandelier},  {"bg11isi", &Stg7::tapStone},
        {"Bg12door", &Stg7::tapDoor12},       {"syoukaykuro", &Stg7::tapIncinerator},
        {"tyosui", &Stg7::tapTank},           {"haisuikou", &Stg7::tapDrain},
        {"bg13futa1", &Stg7::tapLid1},        {"bg13futa2", &Stg7::tapLid2},
        {"bg13futa3", &Stg7::tapLid3},        {"mizo", &Stg7::tapGroove},
        {"bg14move", &Stg7::toCell14},        {"bg15move", &Stg7::toCell15},
        {"bg16move", &Stg7::toCell16},        {"bg05tana", &Stg7::tapShelf},
        {"suihanki", &Stg7::tapCauldron},     {"paipu", &Stg7::tapPipes},
        {"supana", &Stg7::tapSpanner},        {"nankinjyou", &Stg7::tapPadlock},
    };
    return cases.run(*this, hotspot);
}

void Stg7::tapWater() {
    ctrlGetItem({"item14"});
}

void Stg7::tapMirror() {
    stage::support::playSound("button");
    setBgZm(stg7MirrorZoom);
    if (!bgZoomObj) return;
    for (const auto& [path, shown] : {std::pair{"biscol/bis", true}, {"buriki", false}, {"jibun", false}}) {
        if (engine::GameObject* child = bgZoomObj->findChild(path)) child->setActive(shown);
    }
}

// Lid 1 hides archive piece 6: it shows in front of the lifted lid while it may still be taken.
void Stg7::tapLid1() {
    // A reference to the flag itself, so the tests after toggleLid see the new state of the lid.
    bool& open = lidOpen(1);
    toggleLid(1, open);
    engine::GameObject* piece = viewChild("kakusiItem");
    if (piece == nullptr) return;
    if (open) showHiddenArchivePiece(archivePieceBehindLid1);
    else piece->setActive(false);
    if (auto* picture = piece->getComponent<engine::Sprite>())
        picture->setDepth(open ? pieceInFrontDepth : pieceBehindDepth);
}

void Stg7::tapLid2() {
    toggleLid(2, lidOpen(2));
}

void Stg7::tapLid3() {
    // While the padlock hangs, a tap gives talk 28 and the lid's flag isn't touched.
    if (!padlockOpened) {
        tapTalk(28);
        return;
    }
    bool& open = lidOpen(3);
    toggleLid(3, open);
    if (open && !isGetItem[19]) showViewChild("syoukaykuro/supana", true);
}

void Stg7::tapSpanner() {
    ctrlGetItem({"item19"});
}

void Stg7::tapPadlock() {
    // Holding the key isn't enough: it must be switched on, or the tap ends in talk 29 and the
    // padlock stays.
    if (!isKeyOn) {
        tapTalk(29);
        return;
    }
    padlockOpened = true;
    setSE("nankin");
    showViewChild("nankinjyou", false);
    // The key goes back to its off state, icon and flag together. A missing manager or icon skips
    // only the sprite change; padlockOpened is already set and keeps the padlock off when view 13
    // is rebuilt.
    stage::GameManager* gm = gameManager.get();
    if (auto* key = gm && gm->keyIcon ? gm->keyIcon->getComponent<engine::Sprite>() : nullptr)
        key->setSpriteName("key1");
    isKeyOn = false;
}

bool Stg7::runItemTalkCase(const std::string& itemId) {
    if (itemId == "item18") showItemTalk(56);
    else if (itemId == "item19") showItemTalk(57);
    else return false;
    return true;
}

// Dead content kept as the rooms have it: nothing in the chapter gives item16.
const Recipe* Stg7::recipeFor(const std::string& itemId) const {
    static const std::map<std::string, Recipe, std::less<>> recipes{
        {"item14", {"16", "item17", {"item14", "item16"}, true}},
        {"item16", {"14", "item17", {"item14", "item16"}, true}},
    };
    const auto found = recipes.find(itemId);
    return found == recipes.end() ? nullptr : &found->second;
}

// ---- Ends of talks. ----

bool Stg7::runEndCase(const std::string& talk) {
    // Routes 1 and 2 reach their question straight from talks 38 and 46. Route 3 takes one step
    // more: talk 54 starts the boat, the boat starts talk 55, and the end of 55 brings the
    // question.
    static const CaseTable<Stg7> cases{
        {"32", &Stg7::guardIsGone},   {"40", &Stg7::guardIsGone},   {"48", &Stg7::guardIsGone},
        {"33", &Stg7::endSpoutTalk34},   {"41", &Stg7::endSpoutTalk42},   {"49", &Stg7::endSpoutTalk50},
        {"35", &Stg7::runToTheIronDoor}, {"43", &Stg7::runToTheIronDoor}, {"51", &Stg7::runToTheIronDoor},
        {"38", &Stg7::endRoute1},        {"46", &Stg7::endRoute2},        {"54", &Stg7::startBoat},
        {"55", &Stg7::endRoute3},        {"57", &Stg7::endSpannerTalk},   {"62", &Stg7::showKatoreaAgain},
    };
    return cases.run(*this, talk);
}

// No scare on the run to the door.
void Stg7::runToTheIronDoor() {
    isEventPlay = false;
    isOdokasiSkipOnce = true;
    fadeMoveView({std::to_string(ironDoorView)});
}

void Stg7::endSpannerTalk() {
    // Talk 57 is also the one shown for looking at item 19, so it can end more than once. This
    // check keeps item 18 from being given a second time.
    if (isGetItem[18]) return;
    isEventPlay = true;
    ctrlGetItem({"item18"});
}

// The spout kicked open floods the corridor; taps wait for the beast.
Routine Stg7::scWaterAttack(int talk) {
    setSE("kick");
    showViewChild("jyaguti", true);
    showViewChild("mizutamari", true);
    setSE("water");
    // The guard goes up before the wait and comes down before the talk starts. The manager is
    // fetched again after the wait instead of carrying its pointer across the suspension.
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
    co_await engine::waitSeconds(waterSeconds);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, false);
    startTalk(talk);
}

Routine Stg7::scBoatFuwato() {
    if (engine::GameObject* boat = viewChild("boat")) {
        if (auto* fade = boat->getComponent<engine::TweenAlpha>()) {
            // Rewinding before enabling makes the fade play from its beginning even if it has
            // already run.
            fade->resetToBeginning();
            fade->setEnabled(true);
        }
    }
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, true);
    co_await engine::waitSeconds(boatSeconds);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->touchGuard, false);
    startTalk(55);
}

// ---- Per-line staging. ----

bool Stg7::runNextLineCase(const std::string& key) {
    static const CaseTable<Stg7> cases{
        {"32-8", &Stg7::guardComesDown},  {"40-8", &Stg7::guardComesDown},  {"48-8", &Stg7::guardComesDown},
        {"32-9", &Stg7::guardIsGone},     {"40-9", &Stg7::guardIsGone},     {"48-9", &Stg7::guardIsGone},
        {"34-2", &Stg7::shockStrikes},    {"42-2", &Stg7::shockStrikes},    {"50-2", &Stg7::shockStrikes},
        {"34-3", &Stg7::shockEnds},       {"42-3", &Stg7::shockEnds},       {"50-3", &Stg7::shockEnds},
        {"38-1", &Stg7::openingLightUp},  {"38-8", &Stg7::lightWidens},     {"38-9", &Stg7::lightWidensMore},
        {"38-12", &Stg7::figureAppears},  {"38-14", &Stg7::wholeSceneShown},
    };
    return cases.run(*this, key);
}

void Stg7::guardIsGone() {
    showViewChild("Bg03tobira", false);
    showViewChild("kansyu", false);
}

void Stg7::shockEnds() {
    showViewChild("kuwagatabiribiri", false);
    AudioManager* audio = AudioManager::instance();
    if (audio != nullptr && audio->isPlaySound("biribiri")) audio->_Stop(engine::Args{"biribiri"});
}

void Stg7::openingLightUp() {
    stage::support::destroyObject(eventObj);
    setBottomObj(backlitFigure, eventObj);
}

void Stg7::wholeSceneShown() {
    if (engine::GameObject* whole = gyakkouPiece("gyakkou_4")) whole->setActive(true);
}

// The pieces live only as long as eventObj. With none on screen this returns null, and the staging
// steps built on it do nothing.
engine::GameObject* Stg7::gyakkouPiece(const char* piece) const {
    return eventObj ? eventObj->findChild(piece) : nullptr;
}

void Stg7::playGyakkouTween(const char* piece) const {
    engine::GameObject* object = gyakkouPiece(piece);
    auto* fade = object ? object->getComponent<engine::TweenAlpha>() : nullptr;
    if (fade != nullptr) fade->setEnabled(true);
}

}  // namespace scenes
