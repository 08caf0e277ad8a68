#include "menus/MenuScreen.h"

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "core/AudioManager.h"
#include "engine/platform/Log.h"

namespace MenuScreen {

void setSounds(std::initializer_list<Sound> sounds) {
    AudioManager* audio = AudioManager::instance();
    if (audio == nullptr) return;
    audio->_Destroy(SoundKind::BGM, true);
    audio->_Destroy(SoundKind::SE, true);
    for (const Sound& sound : sounds) audio->_SetData(sound.name, sound.kind, false, sound.volume, sound.loop);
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

engine::Routine leaveThroughFade(engine::Ref<engine::GameObject> fadeOverlay, std::string sceneName) {
    setShown(fadeOverlay, true);
    co_await engine::waitSeconds(fadeSeconds);
    AppManager* app = AppManager::instance();
    if (app == nullptr) {
        engine::logWarning("no AppManager to leave for ", sceneName);
        co_return;
    }
    app->sNextScene = sceneName;
    app->setMoveScene("Load");
}

}  // namespace MenuScreen
