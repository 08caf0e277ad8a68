/*
 * Moves the game between scenes and runs the rectangle-ad pop-up, both through the current engine.
 * Buttons reach the registered methods by name. setAdRec opens the pop-up and swaps the banners,
 * closeAd undoes both, and closePopUpObj only removes the pop-up. They share goAdRect: while it
 * refers to a live object, setAdRec opens no second one.
 */
#include "core/AppManager.h"

#include "ads/AdsManager.h"
#include "core/ArgReader.h"
#include "core/AudioManager.h"
#include "core/MyMethod.h"
#include "core/SharedInstance.h"
#include "core/TimeManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/script/Send.h"

namespace {

engine::Ref<AppManager> sharedAppManager;

constexpr std::string_view adRectTemplate = "Common/AdRectan";
constexpr std::string_view adRectParentName = "BottomObj";
constexpr int appBottomBanner = 1;
constexpr int rectangleBanner = 2;

}  // namespace

// Only the array overload of setMoveScene is registered, so a send by name goes through its check
// for an empty array.
NC_METHODS(AppManager, engine::methodArgs("setMoveScene", &AppManager::setMoveScene),
           engine::method("setAdRec", &AppManager::setAdRec), engine::method("closeAd", &AppManager::closeAd),
           engine::method("closePopUpObj", &AppManager::closePopUpObj),
           engine::method("finishedMovieAD", &AppManager::finishedMovieAD))
NC_REGISTER_COMPONENT(AppManager)

AppManager* AppManager::instance() { return sharedAppManager.get(); }

void AppManager::onCreate() { claimSharedInstance(*this, sharedAppManager); }

void AppManager::setMoveScene(std::string_view sceneName) {
    engine::logDebug("setMoveScene => ", sceneName);
    engine::Engine::current().loadScene(sceneName);
}

void AppManager::setMoveScene(const engine::Args& args) {
    if (args.empty()) return;
    setMoveScene(std::string_view(ArgReader(args).text(0)));
}

void AppManager::setAdRec() {
    const TimeManager* timer = TimeManager::instance();
    // A missing TimeManager counts as "not shown yet" and does not hold the pop-up back.
    if (goAdRect || (timer != nullptr && timer->bAdRectShown) || bWebViewOpen) return;
    engine::GameObject* popUp = MyLib::MyMethod::setInstantiate(adRectTemplate);
    if (popUp == nullptr) {
        // Showing the rectangle banner now would leave it up with no way to close it.
        engine::logDebug("setAdRec: no pop-up from \"", adRectTemplate, "\"");
        return;
    }
    goAdRect = popUp;
    goAdRectParent = engine::Engine::current().find(adRectParentName);
    MyLib::MyMethod::setParrent(popUp, goAdRectParent.get());
    // One banner goes off before the other goes on, here and in closeAd, so the two are not
    // requested together. Without an AdsManager the pop-up still opens, just with no banner
    // change.
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ctrlShowBanner(appBottomBanner, false);
        ads->ctrlShowBanner(rectangleBanner, true);
    }
}

void AppManager::closeAd() {
    engine::Engine::current().destroy(goAdRect.get());
    goAdRect.reset();
    if (AdsManager* ads = AdsManager::instance()) {
        ads->ctrlShowBanner(rectangleBanner, false);
        ads->ctrlShowBanner(appBottomBanner, true);
    }
}

// Plays the cancel sound and leaves both banners as they are; closeAd is the one that switches
// them back.
void AppManager::closePopUpObj() {
    if (AudioManager* audio = AudioManager::instance()) audio->_Play("cancel");
    engine::Engine& engine = engine::Engine::current();
    engine.destroy(goAdRect.get());
    goAdRect.reset();
    engine.resources().unloadUnused();
}

void AppManager::finishedMovieAD() { engine::send(engine::Engine::current().find("SceneManager"), "showVideoAfter"); }
