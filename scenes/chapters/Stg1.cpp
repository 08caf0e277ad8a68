/*
 * Runs chapter 1 as a chain in which the end of one talk starts a timed routine and the routine
 * starts the next talk. The end of talk 2 brings the guard and talk 3, its end sets out the meal
 * and leads to talk 4, and its end shows the blood effect and talk 5. Taps, item talks and
 * combining sit beside this chain as lookups by key, which report false or null for a key they
 * lack.
 */
#include "scenes/chapters/Stg1.h"

#include <map>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Tween.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Routine;

namespace {

constexpr ChapterSound chapterOneSounds[] = {
    {"bgm_danger", SoundKind::BGM, 1.0f}, {"bgm_main", SoundKind::BGM, 0.6f},
    {"bgm_shikou", SoundKind::BGM, 1.0f}, {"chain", SoundKind::SE, 1.0f},
    {"ashi", SoundKind::SE, 1.0f},        {"kagi", SoundKind::SE, 1.0f},
    {"tobira", SoundKind::SE, 1.0f},      {"naguru", SoundKind::SE, 1.0f},
};

constexpr int stg1CellView = 1;
constexpr double guardStaysSeconds = 2.0;
constexpr double mealSeconds = 1.0;
constexpr double bloodFirstSeconds = 0.5;
constexpr double bloodSecondSeconds = 1.5;

}  // namespace

NC_METHODS(Stg1, engine::routine("scKansyuChange", &Stg1::scKansyuChange),
           engine::routine("scGohanWaterPut", &Stg1::scGohanWaterPut),
           engine::routine("scBloodEffect", &Stg1::scBloodEffect))
NC_REGISTER_COMPONENT(Stg1)

Stg1::Stg1() : ChapterBase(1, chapterOneSounds, stg1CellView) {}

// The cell's loose items lie where they were until the player takes them.
void Stg1::setObjOpteBg1() {
    // Item 3 is not listed because it comes from combining items 1 and 2.
    showPickupsNeverGot({1, 2, 10, 12});
}

bool Stg1::runEndCase(const std::string& talk) {
    // Talk 6 has no entry, so its end returns false here; only the end of talk 7 leaves the
    // chapter.
    static const CaseTable<Stg1> cases{
        {"2", &Stg1::guardArrives}, {"3", &Stg1::mealServed},  {"4", &Stg1::bloodShows},
        {"5", &Stg1::bloodClears},  {"7", &Stg1::leaveChapter},
    };
    return cases.run(*this, talk);
}

bool Stg1::runNextLineCase(const std::string& key) {
    static const CaseTable<Stg1> cases{{"3-6", &Stg1::guardLeaves}};
    return cases.run(*this, key);
}

bool Stg1::runTapCase(const std::string& hotspot) {
    static const CaseTable<Stg1> cases{
        {"tetugousi", &Stg1::tapBars}, {"bed", &Stg1::tapBed},       {"kagami", &Stg1::tapMirror},
        {"mado", &Stg1::tapWindow},    {"benki", &Stg1::tapToilet},  {"moufu", &Stg1::tapBlanket},
    };
    return cases.run(*this, hotspot);
}

bool Stg1::runItemTalkCase(const std::string& itemId) {
    static const CaseTable<Stg1> cases{
        {"item1", &Stg1::talkItem1},   {"item2", &Stg1::talkItem2},   {"item3", &Stg1::talkItem3},
        {"item10", &Stg1::talkItem10}, {"item12", &Stg1::talkItem12},
    };
    return cases.run(*this, itemId);
}

// The recipe is entered under both items, so the combine works from either side: looking up item1
// asks for partner 2, and item2 asks for partner 1. The partner is a bare number while the other
// fields hold full ids. The returned pointer stays valid because the map is static.
const Recipe* Stg1::recipeFor(const std::string& itemId) const {
    static const std::map<std::string, Recipe, std::less<>> recipes{
        {"item1", {"2", "item3", {"item1", "item2"}, true}},
        {"item2", {"1", "item3", {"item1", "item2"}, true}},
    };
    const auto found = recipes.find(itemId);
    return found == recipes.end() ? nullptr : &found->second;
}

// The saw is typed as it is made, and read at once when examined later.
void Stg1::talkItem3() {
    if (isGetItem[3]) {
        showItemTalk(25);
    } else {
        startTalk(24);
    }
}

void Stg1::guardArrives() {
    startEvent(scKansyuChange());
}

void Stg1::mealServed() {
    startEvent(scGohanWaterPut());
    // The guard is hidden here too, so he is gone even if case 3-6 did not run.
    showViewChild("kansyu", false);
}

void Stg1::bloodShows() {
    startEvent(scBloodEffect());
}

void Stg1::bloodClears() {
    stage::support::destroyObject(effectObj);
    // Talk 6 follows at once with no routine between, so the flag is set directly.
    isEventPlay = true;
    startTalk(6);
}

void Stg1::leaveChapter() {
    startEvent(scGoToResult());
}

void Stg1::guardLeaves() {
    showViewChild("kansyu", false);
}

// A missing guard or tween skips only the picture; talk 3 still starts after the wait, so the
// chain goes on.
Routine Stg1::scKansyuChange() {
    if (engine::GameObject* guard = viewChild("kansyu")) {
        guard->setActive(true);
        if (auto* tween = guard->getComponent<engine::TweenColor>()) {
            tween->resetToBeginning();
            tween->setEnabled(true);
        }
    }
    co_await engine::waitSeconds(guardStaysSeconds);
    startTalk(3);
}

Routine Stg1::scGohanWaterPut() {
    showViewChild("gokan", true);
    showViewChild("water", true);
    co_await engine::waitSeconds(mealSeconds);
    startTalk(4);
}

// With the waits added up, hinsi appears at 0.5 seconds, and bloodEffect at 2.0 seconds together
// with talk 5. The effect stays up through that talk until bloodClears destroys it.
Routine Stg1::scBloodEffect() {
    setBottomObj("Effect/bloodEffect", effectObj);
    co_await engine::waitSeconds(bloodFirstSeconds);
    showEffectChild("hinsi");
    co_await engine::waitSeconds(bloodSecondSeconds);
    showEffectChild("bloodEffect");
    startTalk(5);
}

void Stg1::showEffectChild(const std::string& name) {
    if (effectObj) stage::support::setShown(effectObj->findChild(name), true);
}

}  // namespace scenes
