/*
 * Plays a talk scene whose view, music and talk endings come from its subclass. StartStg silences
 * everything, registers the music, builds the view, has loadTalkTable fill the talks and starts
 * the opening routine. When a talk ends, setEndTalkOption starts the move onwards, lets runEndCase
 * react to the talk number, and tidies up last. The music span and the opening name are views, so
 * the subclass must pass data that outlives the scene.
 */
#include "scenes/extras/ExtraScene.h"

#include "core/AudioManager.h"
#include "stage/GameManager.h"
#include "stage/StageSupport.h"

namespace scenes {

using stage::Args;
using stage::argAt;
using stage::Routine;
using stage::support::isShown;
using stage::support::setShown;

NC_METHODS(ExtraScene, engine::routine("scFirstAction", &ExtraScene::scFirstAction),
           engine::method("setMaskOn", &ExtraScene::setMaskOn))

ExtraScene::ExtraScene(int view, std::span<const std::string_view> music, std::string_view openingMusic)
    : view_(view), music_(music), openingMusic_(openingMusic) {}

std::vector<std::string_view> ExtraScene::registeredSounds() const {
    std::vector<std::string_view> names = StgBase::registeredSounds();
    names.insert(names.end(), music_.begin(), music_.end());
    return names;
}

void ExtraScene::StartStg() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->_ALLSoundStop();
        // The last argument makes the music loop. The opening piece has to be in this list too,
        // since scFirstAction plays it by name.
        for (std::string_view name : music_) audio->_SetData(name, SoundKind::BGM, false, 1.0f, true);
    }
    viewNum = view_;
    setObjBg();
    if (stage::GameManager* gm = gameManager.get()) setShown(gm->stageStartObj, false);
    loadTalkTable();
    startRoutine(scFirstAction());
}

Routine ExtraScene::scFirstAction() {
    co_await engine::waitSeconds(openingSeconds);
    setBGM(std::string(openingMusic_));
    ctrlTalk(1, 0, true, true);
}

void ExtraScene::setEndTalkOption(const Args& endRow) {
    startRoutine(scAutoFadeMoveTalk(endRow));
    runEndCase(argAt(endRow, 0));
    tidyUpAfterTalk();
}

void ExtraScene::tidyUpAfterTalk() {
    stage::support::destroyObject(stillObj);
    stage::GameManager* gm = gameManager.get();
    if (gm != nullptr && isShown(gm->standCharaObj)) setShown(gm->standCharaObj, false);
    // The mask would swallow the taps meant for what the talk leaves on screen.
    setMaskOn();
}

void ExtraScene::setMaskOn() {
    stage::GameManager* gm = gameManager.get();
    // An event that is still playing keeps its mask.
    if (gm != nullptr && !isEventPlay) setShown(gm->maskObj, false);
}

}  // namespace scenes
