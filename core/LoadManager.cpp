#include "core/LoadManager.h"

#include <string>

#include "ads/AdsManager.h"
#include "core/AppManager.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

NC_METHODS(LoadManager)
NC_REGISTER_COMPONENT(LoadManager)

void LoadManager::onStart() {
    if (AdsManager* ads = AdsManager::instance()) ads->ctrlShowBanner(2, false);
    const AppManager* app = AppManager::instance();
    const std::string target = app != nullptr ? app->sNextScene : std::string();
    engine::Engine& engine = engine::Engine::current();
    // A scene that cannot be loaded would leave the player in the transit scene for good.
    if (!target.empty() && engine.loadSceneNow(target)) return;
    engine::logWarning("Load: cannot go to scene \"", target, "\"; going to ", fallbackScene);
    engine.loadSceneNow(fallbackScene);
}
