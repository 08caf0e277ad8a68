/*
 * Helpers the menu managers share for loading a screen's sounds, switching objects on and off, and
 * leaving a scene. Each looks up the singleton it needs at the moment of the call and carries on
 * quietly or gives up when there is none. An exit is a coroutine: overlay on, a wait of
 * fadeSeconds, then the target's name goes into AppManager and the "Load" scene is entered.
 */
#include "menus/MenuScreen.h"

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "core/PPManager.h"
#include "core/SaveKeys.h"
#include "engine/platform/Log.h"
#include "menus/ChapterNumber.h"

namespace MenuScreen {

namespace {

constexpr float galleryMusicFadeSeconds = 2.0f;

}  // namespace

// Both kinds are destroyed before the loop registers anything; the other order would wipe the new
// entries too.
void setSounds(std::span<const Sound> sounds) {
    AudioManager* audio = AudioManager::instance();
    if (audio == nullptr) return;
    audio->_Destroy(SoundKind::BGM, true);
    audio->_Destroy(SoundKind::SE, true);
    for (const Sound& sound : sounds) audio->_SetData(sound.name, sound.kind, false, sound.volume, sound.loop);
}

std::vector<std::string_view> namesOf(std::span<const Sound> sounds) {
    std::vector<std::string_view> names;
    for (const Sound& sound : sounds) names.push_back(sound.name);
    return names;
}

void play(std::string_view name) {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play(name);
}

void fadeOut(std::string_view name, float seconds) {
    if (AudioManager* audio = AudioManager::instance()) audio->_StopEffect(name, seconds);
}

void requestInterstitial() {
    if (AdsManager* ads = AdsManager::instance()) ads->ctrlShowInters(true, AdsManager::callerDefaultDelay);
}

void setShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

bool startLeavingGallery(bool& leaving, const engine::Ref<engine::GameObject>& touchBlock,
                         const std::string& sceneName) {
    if (leaving || sceneName.empty()) return false;
    // Set before the sounds and the touch block, so a second call with the same flag returns false
    // and the caller can start its exit on true alone.
    leaving = true;
    setShown(touchBlock, true);
    play("button");
    if (sceneName == "Title") fadeOut("bgm_gallery", galleryMusicFadeSeconds);
    return true;
}

namespace {

void goThroughLoadTo(const std::string& sceneName) {
    AppManager* app = AppManager::instance();
    if (app == nullptr) {
        engine::logWarning("no AppManager to leave for ", sceneName);
        return;
    }
    // The name must be stored before the move, since the move itself only says "Load".
    app->sNextScene = sceneName;
    app->setMoveScene("Load");
}

// A stored chapter beyond the last would start a game scene with no script.
void setChapterAfterHighestCleared() {
    PPManager* saved = PPManager::instance();
    AppManager* app = AppManager::instance();
    if (saved == nullptr || app == nullptr) return;
    // Refreshes the cached iClearStgNum before it is used: with 3 cleared, chapter 4 is set.
    saved->getPP(SaveKeys::ClearStgNum);
    app->iStgNum = ChapterNumber::clamp(saved->iClearStgNum + 1);
}

}  // namespace

// Both parameters are taken by value because the coroutine reads them after the wait, when the
// caller's arguments may be gone.
engine::Routine leaveThroughFade(engine::Ref<engine::GameObject> fadeOverlay, std::string sceneName) {
    setShown(fadeOverlay, true);
    co_await engine::waitSeconds(fadeSeconds);
    goThroughLoadTo(sceneName);
}

engine::Routine leaveThroughFadeForChapter(engine::Ref<engine::GameObject> fadeOverlay, std::string sceneName) {
    setShown(fadeOverlay, true);
    co_await engine::waitSeconds(fadeSeconds);
    if (sceneName == "Game") setChapterAfterHighestCleared();
    goThroughLoadTo(sceneName);
}

}  // namespace MenuScreen
