/*
 * Carries a stage from creation to quitting and loads its talk tables. onCreate finds the managers
 * on the same object, onStart prepares saved state and sounds, and each then calls the derived
 * script's hook, AwakeStg or StartStg. The four loaders differ only in the path they build and
 * share loadTalkTable, which replaces csvAsset and talkList. The by-name method lists of all areas
 * are joined here into one table.
 */
#include "stage/StgBase.h"

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "stage/GameManager.h"
#include "stage/ItemManager.h"

namespace stage {

namespace {

// Every stage plays these; the story scripts register their own on top.
constexpr std::string_view stageSoundEffects[] = {
    "button", "cancel",   "view",    "itemselect", "subtitle",         "item",    "damage",
    "ashi",   "jyousyou", "kaifuku", "clock",      "monster_surprise", "message",
};
constexpr std::string_view loopedSoundEffect = "clock";

constexpr std::string_view allEndingsFlag = "111111111111";
// "PlayingGame" while an ending or a profile plays.
constexpr int playingOutsideChapters = 100;

void registerStageSounds() {
    AudioManager* audio = AudioManager::instance();
    if (audio == nullptr) return;
    for (std::string_view name : stageSoundEffects) {
        // The last argument is true for "clock" alone, so the other effects are registered without
        // looping.
        audio->_SetData(name, SoundKind::SE, false, 1.0f, name == loopedSoundEffect);
    }
}

void loadTalkTable(StgBase& stage, const std::string& resourcePath) {
    engine::Resources& resources = engine::Engine::current().resources();
    stage.csvAsset = resources.loadText(resourcePath);
    if (stage.csvAsset) {
        stage.talkList = MyLib::MyCSV::CSVLoadToList(*stage.csvAsset);
        // A table without talks leaves the chapter on a screen nothing moves.
        if (const std::string problem = MyLib::MyCSV::tableProblem(*stage.csvAsset, stage.talkList); !problem.empty()) {
            engine::logError("talk table ", resources.describe(resourcePath, {".csv"}), " ", problem);
        }
    } else {
        // Without this, a failed load would leave the talks of the previous table in place under
        // the new chapter.
        stage.talkList.clear();
    }
}

}  // namespace

const engine::MethodTable& StgBase::staticMethods() {
    // Built on the first call and shared by later ones, so the area lists are gathered once.
    static const engine::MethodTable table(
        &Base::staticMethods(),
        {lifeMethods(), talkMethods(), charaMethods(), exitMethods(), popUpMethods(), viewMethods(),
         layerMethods(), itemMethods(), archiveMethods(), gaugeMethods()});
    return table;
}

StgBase::StgBase() = default;
StgBase::~StgBase() = default;

std::vector<std::string_view> StgBase::registeredSounds() const {
    return {std::begin(stageSoundEffects), std::end(stageSoundEffects)};
}

// Nothing of the stage's life is reached by name.
std::vector<engine::MethodDef> StgBase::lifeMethods() {
    return {};
}

// The base version only waits. The chapter is taken by value because a reference could dangle once
// the routine is suspended.
Routine StgBase::scShowTitle(float seconds, std::string /*chapter*/) {
    co_await engine::waitSeconds(seconds);
}

// The desktop window is always the 640 x 1136 portrait canvas, so there is no
// resolution to set here.
void StgBase::onCreate() {
    gameManager = gameObject()->getComponent<GameManager>();
    itemManager = gameObject()->getComponent<ItemManager>();
    AwakeStg();
}

void StgBase::onStart() {
    // The whole string has to match: a single "0" among the twelve, or a shorter string, leaves
    // the flag false.
    isAllEnding = engine::Engine::current().prefs().getString("EndingFlg") == allEndingsFlag;
    if (AdsManager* ads = AdsManager::instance()) ads->ctrlShowBanner(2, false);
    // Comes before StartStg, so a derived script's start finds the common sounds registered.
    registerStageSounds();
    StartStg();
    chkKaifukuBtn();
}

void StgBase::onQuit() {
    AppManager* app = AppManager::instance();
    if (app == nullptr) return;
    engine::Prefs& prefs = engine::Engine::current().prefs();
    // Quitting chapter 3 stores 3, while an ending or profile stores 100. The mode flags are
    // cleared only in the second case, so a later quit is not taken for one.
    if (!app->bEndingMode && !app->bProfileMode) {
        prefs.setInt("PlayingGame", app->iStgNum);
        return;
    }
    prefs.setInt("PlayingGame", playingOutsideChapters);
    app->bEndingMode = false;
    app->bProfileMode = false;
}

void StgBase::setCsvData() {
    // With no AppManager the current table stays as it is, whereas a missing file empties it.
    // Chapter 3 reads "CSV/stg3".
    if (const AppManager* app = AppManager::instance())
        loadTalkTable(*this, "CSV/stg" + std::to_string(app->iStgNum));
}

void StgBase::setEDCsvData() {
    if (const AppManager* app = AppManager::instance())
        loadTalkTable(*this, "CSV/ED" + std::to_string(app->iEndingNum));
}

void StgBase::setProfileCsvData() {
    if (const AppManager* app = AppManager::instance()) {
        loadTalkTable(*this, "CSV/Profile" + std::to_string(app->iProfileNum));
    }
}

void StgBase::setGojituCsvData() {
    loadTalkTable(*this, "CSV/Gojitu");
}

}  // namespace stage
