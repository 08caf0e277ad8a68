/*
 * Plays an ending as a scene with its own taps, item and talks, built on ChapterBase. Talk ends
 * and timed coroutines hand control to each other: the end of talk 5 starts the flood, the flood
 * starts talk 6, and the end of 6 starts the shock, which leads to talk 7. The one choice for the
 * player is at the butler, who answers with talk 2 until the spanner is selected and then lets
 * talk 3 begin the chain. The spanner's place in itemList also decides whether closing a popup may
 * restart the opening.
 */
#include "scenes/endings/ED10.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Tween.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Routine;
using stage::support::setShown;

namespace {

constexpr ChapterSound ed10Sounds[] = {
    {"bgm_danger", SoundKind::BGM, 1.0f}, {"bgm_main", SoundKind::BGM, 1.0f},
    {"bgm_shikou", SoundKind::BGM, 1.0f}, {"bgm_chara4", SoundKind::BGM, 1.0f},
    {"bgm_kanasii", SoundKind::BGM, 1.0f}, {"bgm_true", SoundKind::BGM, 1.0f},
    {"nankin", SoundKind::SE, 1.0f},      {"gasa", SoundKind::SE, 1.0f},
    {"tokasu", SoundKind::SE, 1.0f},      {"down", SoundKind::SE, 1.0f},
    {"kick", SoundKind::SE, 1.0f},        {"biribiri", SoundKind::SE, 1.0f},
    {"bachun", SoundKind::SE, 1.0f},      {"gun2", SoundKind::SE, 1.0f},
    {"goton", SoundKind::SE, 1.0f},       {"gogogo", SoundKind::SE, 1.0f},
};

constexpr const char* spanner = "item19";
// The same item in its second spelling: itemList holds "item19", while selectItemNum holds the
// bare number. The two constants have to change together.
constexpr const char* spannerNumber = "19";
constexpr const char* butler = "sebasutyan";
constexpr const char* padlock = "nankin";
constexpr int spannerTalk = 57;
constexpr const char* doorWings[] = {"doorhidari", "doormigi"};

}  // namespace

// The coroutines are registered under string names, so a renamed method needs its string here
// changed as well.
NC_METHODS(ED10, engine::routine("scFirstAction", &ED10::scFirstAction),
           engine::routine("scChara4Syoutai", &ED10::scChara4Syoutai),
           engine::routine("scWaterAttack", &ED10::scWaterAttack),
           engine::routine("scWaterBiribiri", &ED10::scWaterBiribiri),
           engine::routine("scOpenTobira", &ED10::scOpenTobira))
NC_REGISTER_COMPONENT(ED10)

ED10::ED10() : ChapterBase(FrameRules::ofLaterScript(), ed10Sounds, 0) {}

void ED10::StartStg() {
    if (AudioManager* audio = AudioManager::instance()) {
        // Everything still playing is stopped before this scene's sounds are registered. Without
        // an audio manager only the sound setup is skipped, and the scene still starts.
        audio->_Stop(true);
        for (const ChapterSound& sound : ed10Sounds)
            audio->SetSoundData(sound.name, sound.kind, false, sound.volume, sound.kind == SoundKind::BGM);
    }
    // The view number has to be set before setObjBg puts up the background, and the talk data is
    // loaded below before scFirstAction asks for talk 1.
    viewNum = routeView;
    setObjBg();
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->stageStartObj, false);
    setEDCsvData();
    odokasiRate = scareRate;
    startRoutine(scFirstAction());
}

Routine ED10::scFirstAction() {
    co_await engine::waitSeconds(openingSeconds);
    startTalk(1);
    // The spanner is given here without a pickup, and the box is refreshed after the list has
    // changed. The interface hidden in StartStg comes back only now.
    itemList.push_back(spanner);
    setItemBox();
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->stageStartObj, true);
}

// Once the spanner is used the talks on screen start the events; starting the
// opening over them would leave the route without its end.
void ED10::closePopUpOpt() {
    // Both conditions are needed: endOfOpening sets isEventPlay, so a popup closed while that flag
    // is up doesn't bring talk 1 back even though the spanner is still held.
    if (holdsSpanner() && !isEventPlay) startTalk(1);
}

// Looks in the item list itself, so the erase in tapButler changes the answer at once and there is
// no second flag to keep in step.
bool ED10::holdsSpanner() const {
    return std::find(itemList.begin(), itemList.end(), spanner) != itemList.end();
}

// ---- Cases. ----

bool ED10::runEndCase(const std::string& talk) {
    // A talk without a case, such as 4 or 7, triggers no event from this table when it ends.
    static const CaseTable<ED10> cases{
        {"1", &ED10::endOfOpening},    {"2", &ED10::endOfRefusal},   {"3", &ED10::endOfUnbolting},
        {"5", &ED10::endOfTellingAll}, {"6", &ED10::endOfFlood},     {"9", &ED10::endOfUnlocking},
        {"10", &ED10::endOfWayOut},
    };
    return cases.run(*this, talk);
}

bool ED10::runNextLineCase(const std::string& key) {
    static const CaseTable<ED10> cases{
        {"1-4", &ED10::showPadlock}, {"3-1", &ED10::showPadlock}, {"3-2", &ED10::hidePadlock},
        {"3-8", &ED10::showPadlock}, {"3-9", &ED10::hidePadlock},
    };
    return cases.run(*this, key);
}

bool ED10::runTapCase(const std::string& hotspot) {
    static const CaseTable<ED10> cases{{butler, &ED10::tapButler}};
    return cases.run(*this, hotspot);
}

bool ED10::runItemTalkCase(const std::string& itemId) {
    static const CaseTable<ED10> cases{{spanner, &ED10::lookAtSpanner}};
    return cases.run(*this, itemId);
}

void ED10::endOfOpening() {
    isEventPlay = true;
    showViewChild("toBg11", false);
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->maskObj, false);
    showViewChild(butler, true);
    hidePadlock();
}

void ED10::endOfRefusal() {
    showViewChild(butler, true);
}

void ED10::endOfUnbolting() {
    startEvent(scChara4Syoutai());
}

void ED10::endOfTellingAll() {
    startEvent(scWaterAttack(6));
}

void ED10::endOfFlood() {
    startEvent(scWaterBiribiri());
}

void ED10::endOfUnlocking() {
    startEvent(scOpenTobira());
}

void ED10::endOfWayOut() {
    startEvent(showLogoTitleWhite("chara4-2"));
}

void ED10::showPadlock() {
    showViewChild(padlock, true);
}

void ED10::hidePadlock() {
    showViewChild(padlock, false);
}

void ED10::tapButler() {
    // Any other selection, or none, gets the refusal. The end of talk 2 shows the butler again, so
    // the player can try once more.
    if (selectItemNum != spannerNumber) {
        startTalk(2);
        return;
    }
    std::erase(itemList, std::string(spanner));
    setItemBox();
    // The selection is cleared along with the item. Otherwise the number 19 would stay selected
    // after the spanner has left the list.
    if (stage::GameManager* gm = gameManager.get()) gm->bItemSelected = false;
    selectItemNum.clear();
    startTalk(3);
    showViewChild(butler, false);
}

void ED10::lookAtSpanner() {
    showItemTalk(spannerTalk);
}

// ---- Events. ----

Routine ED10::scChara4Syoutai() {
    setSE("gasa");
    // The face is switched on only if the reveal, its child and the sprite are all there. If one
    // is missing, the wait and talk 4 still follow, so the route goes on.
    if (engine::GameObject* reveal = setBottomObj("Event/chara4open", eventObj)) {
        engine::GameObject* face = reveal->findChild("chara5");
        if (auto* sprite = face ? face->getComponent<engine::Sprite>() : nullptr) sprite->setEnabled(true);
    }
    co_await engine::waitSeconds(revealSeconds);
    stage::support::destroyObject(eventObj);
    startTalk(4);
}

Routine ED10::scWaterAttack(int talk) {
    stage::support::playSound("kick");
    showViewChild("jyaguti", true);
    showViewChild("mizutamari", true);
    stage::support::playSound("water");
    co_await engine::waitSeconds(waterSeconds);
    startTalk(talk);
}

Routine ED10::scWaterBiribiri() {
    stage::support::playSound("biribiri");
    showViewChild("kuwagatabiribiri", true);
    co_await engine::waitSeconds(shockSeconds);
    // The shock is taken off before talk 7 starts, so it doesn't stay on screen behind the lines.
    showViewChild("kuwagatabiribiri", false);
    startTalk(7);
}

Routine ED10::scOpenTobira() {
    setSE("gogogo");
    setEffect("1");
    setBottomObj("Effect/openEffect", effectObj);
    // A wing that is missing or has no tween just doesn't slide. The waits are fixed times and
    // don't depend on the tweens finishing.
    for (const char* wing : doorWings) {
        engine::GameObject* door = viewChild(wing);
        if (auto* slide = door ? door->getComponent<engine::TweenPosition>() : nullptr) slide->setEnabled(true);
    }
    co_await engine::waitSeconds(doorSeconds);
    setBottomObj("Common/FadeInOut3.1", fadeObj);
    co_await engine::waitSeconds(doorFadeSeconds);
    // The old view is cleared between two waits of equal length, so that the change falls in the
    // middle of the fade. Talk 10 starts after the second wait.
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->stageStartObj, false);
    showViewChild("Bg12-1", false);
    for (const char* wing : doorWings) showViewChild(wing, false);
    stage::support::destroyObject(effectObj);
    co_await engine::waitSeconds(doorFadeSeconds);
    startTalk(10);
}

// ---- Views the talk table might move to. ----

void ED10::setObjOpteBg1() {
    engine::GameObject* blanket = viewChild("moufu");
    if (auto* sprite = blanket ? blanket->getComponent<engine::Sprite>() : nullptr)
        sprite->setSpriteName("bg01_moufu_2");
}

void ED10::setObjOpteBg2() {
    showViewChild("toBg04", true);
}

void ED10::setObjOpteBg7() {
    showViewChild("toBg08", true);
}

void ED10::setObjOpteBg9() {
    setCorridorMusic();
}

void ED10::setObjOpteBg10() {
    setCorridorMusic();
}

void ED10::setObjOpteBg11() {
    setCorridorMusic();
}

void ED10::setCorridorMusic() {
    // The track is requested only when it isn't already playing, so moving between views 9, 10 and
    // 11 doesn't start it over.
    const AudioManager* audio = AudioManager::instance();
    if (audio == nullptr || !audio->isPlaySound("bgm_main")) setBGM("bgm_main");
}

}  // namespace scenes
