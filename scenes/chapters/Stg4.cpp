/*
 * Plays chapter 4 as a walk through the corridor, where three first meetings, in tapCell14,
 * tapCell15 and tapCell16, open the way step by step. On entry a view's hook reads the met flags,
 * shows passages and may start a talk, with further flags that keep several of these talks to one
 * showing. The footer ring lengthens with the same met flags. With all three met, view 4 gives
 * talk 37, after which view 2 starts talk 38, and its end leads to the result.
 */
#include "scenes/chapters/Stg4.h"

#include <optional>
#include <utility>

#include "core/MyMethod.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Sprite.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

namespace {

constexpr ChapterSound chapterFourSounds[] = {
    {"bgm_chara1", SoundKind::BGM, 1.0f}, {"bgm_main", SoundKind::BGM, 1.0f},
    {"bgm_chara2", SoundKind::BGM, 1.0f}, {"bgm_chara3", SoundKind::BGM, 1.0f},
    {"bgm_danger", SoundKind::BGM, 1.0f}, {"bgm_shikou", SoundKind::BGM, 1.0f},
    {"chain", SoundKind::SE, 1.0f},       {"kagi", SoundKind::SE, 1.0f},
    {"tobira", SoundKind::SE, 1.0f},      {"dota", SoundKind::SE, 1.0f},
    {"futa", SoundKind::SE, 1.0f},
};

constexpr int stg4CellView = 1;
constexpr int stg4ScareOdds = 10;
constexpr int archivePieceOfView7 = 5;

constexpr const char* stg4MirrorZoom = "Zm_kagami";

void bindMove(const stage::ObjRef& button, const char* view) {
    MyLib::MyMethod::setBm(button.get(), "moveView", MyLib::MyDT::EnumBtnTarget::SceneManager,
                           stage::Args{view}, false);
}

}  // namespace

NC_METHODS(Stg4)
NC_REGISTER_COMPONENT(Stg4)

Stg4::Stg4() : ChapterBase(4, chapterFourSounds, stg4CellView) {}

void Stg4::prepareStart() {
    odokasiRate = stg4ScareOdds;
}

// ---- Views. ----

void Stg4::setObjOpteBg1() {
    // Chapter 3 ends by putting this same picture on the blanket; the cell keeps it here, set anew
    // whenever this hook runs.
    if (engine::GameObject* blanket = viewChild("moufu")) {
        if (auto* sprite = blanket->getComponent<engine::Sprite>()) sprite->setSpriteName("bg01_moufu_2");
    }
}

// Once the hint is given, the cell is where the night ends, on every return.
void Stg4::setObjOpteBg2() {
    if (exitHintShown) delayTalk(38);
    showViewChild("toBg04", true);
    showViewChild("gokan", true);
    showViewChild("water", true);
}

void Stg4::setObjOpteBg4() {
    // All three meetings are needed: with metCattleya still false, for example, the method returns
    // and nothing plays. exitHintShown stops a second showing and also switches on talk 38 in view
    // 2.
    if (!(metYuko() && metNatsumi() && metCattleya()) || exitHintShown) return;
    delayTalk(37);
    exitHintShown = true;
}

void Stg4::setObjOpteBg7() {
    showViewChild("toBg08", true);
    showHiddenArchivePiece(archivePieceOfView7);
}

void Stg4::setObjOpteBg9() {
    if (!metYuko() || view9TalkShown()) return;
    delayTalk(29);
    view9TalkShown() = true;
}

void Stg4::setObjOpteBg10() {
    // The passage is set before the early return, so it is right on each entry, even when there is
    // no talk to play.
    showViewChild("toBg15", metYuko());
    if (!metNatsumi() || view10TalkShown()) return;
    delayTalk(32);
    view10TalkShown() = true;
}

// The way to cell 16 opens with talk 33; talk 36 waits for a later visit.
void Stg4::setObjOpteBg11() {
    if (metYuko() && metNatsumi() && !route16Opened) {
        delayTalk(33);
        showViewChild("toBg16", true);
        route16Opened = true;
        return;
    }
    // On later visits this line, not route16Opened, decides the passage; that flag only keeps talk
    // 33 to one showing.
    showViewChild("toBg16", metYuko() && metNatsumi());
    if (!metCattleya() || view11TalkShown()) return;
    delayTalk(36);
    view11TalkShown() = true;
}

// The rebuilt room shows both lids shut, as the room's data has them.
void Stg4::setObjOpteBg13() {
    lid1Open() = false;
    lid2Open() = false;
}

void Stg4::delayTalk(int talk) {
    startEvent(scTimeLagTalk(talk));
}

// ---- Footer: the ring grows with each cell visited. ----

void Stg4::setFooterBtnParamOpt() {
    stage::GameManager* gm = gameManager.get();
    const auto targets = footerTargets();
    // Views without targets leave the footer buttons bound as they were before.
    if (gm == nullptr || !targets) return;
    bindMove(gm->footerBtnA, targets->first);
    bindMove(gm->footerBtnB, targets->second);
}

// Views 10 and 11 stay out of the ring until the cells before them are met.
std::optional<std::pair<const char*, const char*>> Stg4::footerTargets() {
    // The first target is the way back and the second the way on. With nobody met the far ring
    // runs 8, 9, 12, 13 and round to 8; metYuko puts 10 between 9 and 12, and metNatsumi then puts
    // 11 between 10 and 12. A change to one view's pair needs the matching change in its
    // neighbours.
    switch (viewNum) {
        case 1: return {{"2", "2"}};
        case 2: return {{"1", "1"}};
        case 3: return {{"7", "4"}};
        case 4: return {{"3", "7"}};
        case 7: return {{"4", "3"}};
        case 8: return {{"13", "9"}};
        case 9: return {{"8", metYuko() ? "10" : "12"}};
        case 10: return {{"9", metNatsumi() ? "11" : "12"}};
        case 11: return {{"10", "12"}};
        // The furthest open view comes first: 11 once metNatsumi is set, else 10 with metYuko,
        // else 9.
        case 12: return {{metNatsumi() ? "11" : metYuko() ? "10" : "9", "13"}};
        case 13: return {{"12", "8"}};
        default: return std::nullopt;
    }
}

// ---- Taps. ----

bool Stg4::runTapCase(const std::string& hotspot) {
    // Some handlers serve two hotspots: sikakuimizo and mizo share tapGroove, and Bg06kabe answers
    // as the stairs do.
    static const CaseTable<Stg4> cases{
        {"taru", &Stg4::tapBarrel},          {"tyoutyonosu", &Stg4::tapNest},
        {"Bg10oku", &Stg4::tapCorridorEnd},  {"syanderia", &Stg4::tapChandelier},
        {"bg11isi", &Stg4::tapStone},        {"Bg12door", &Stg4::tapDoor12},
        {"syoukaykuro", &Stg4::tapIncinerator}, {"tyosui", &Stg4::tapTank},
        {"haisuikou", &Stg4::tapDrain},      {"sikakuimizo", &Stg4::tapGroove},
        {"mizo", &Stg4::tapGroove},          {"moufu", &Stg4::tapBlanket},
        {"kabe", &Stg4::tapWall},            {"Bg04tenjyou", &Stg4::tapCeiling},
        {"neko", &Stg4::tapCat},             {"Bg06tobira", &Stg4::tapDoor6},
        {"kaidan", &Stg4::tapStairs},        {"Bg06kabe", &Stg4::tapStairs},
        {"bis", &Stg4::tapScrew},            {"bed", &Stg4::tapBed},
        {"mado", &Stg4::tapWindow},          {"benki", &Stg4::tapToilet},
        {"tetugousi", &Stg4::tapBars},       {"gokan", &Stg4::tapMeal},
        {"water", &Stg4::tapWater},          {"honou", &Stg4::tapFlame},
        {"kagami", &Stg4::tapMirror},        {"bg14", &Stg4::tapCell14},
        {"bg15", &Stg4::tapCell15},          {"bg16", &Stg4::tapCell16},
        {"bg13futa1", &Stg4::tapLid1},       {"bg13futa2", &Stg4::tapLid2},
        {"bg13futa3", &Stg4::tapLid3},       {"bg14move", &Stg4::toCell14},
        {"bg15move", &Stg4::toCell15},       {"bg16move", &Stg4::toCell16},
    };
    return cases.run(*this, hotspot);
}

// The mirror hides nothing tonight: the screw is back and no reflection looks out.
void Stg4::tapMirror() {
    stage::support::playSound("button");
    setBgZm(stg4MirrorZoom);
    showZoomChild("biscol/bis", true);
    showZoomChild("buriki", false);
    showZoomChild("jibun", false);
}

// Meeting a prisoner for the first time opens more of the corridor.
void Stg4::tapCell14() {
    if (metYuko()) {
        startTalk(28);
        return;
    }
    startTalk(27);
    // Set as talk 27 starts, so the next tap gives 28. It opens the passage from view 10 to 15 and
    // lets view 9 play talk 29.
    metYuko() = true;
}

void Stg4::tapCell15() {
    if (metNatsumi()) {
        startTalk(31);
        return;
    }
    startTalk(30);
    // Brings view 11 into the ring and lets view 10 play talk 32 on its next entry.
    metNatsumi() = true;
}

void Stg4::tapCell16() {
    if (metCattleya()) {
        startTalk(35);
        return;
    }
    startTalk(34);
    metCattleya() = true;
}

void Stg4::tapLid1() {
    toggleLid(1, lid1Open());
}

void Stg4::tapLid2() {
    toggleLid(2, lid2Open());
}

// ---- Ends of talks. ----

bool Stg4::runEndCase(const std::string& talk) {
    static const CaseTable<Stg4> cases{{"38", &Stg4::leaveChapter}};
    return cases.run(*this, talk);
}

void Stg4::leaveChapter() {
    startEvent(scGoToResult());
}

}  // namespace scenes
