#include "core/TimeManager.h"

#include "core/AppManager.h"
#include "core/SharedInstance.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

engine::Ref<TimeManager> sharedTimeManager;

constexpr const char* tickMethod = "countTime";

}  // namespace

NC_METHODS(TimeManager, engine::method(tickMethod, &TimeManager::countTime))
NC_REGISTER_COMPONENT(TimeManager)

TimeManager* TimeManager::instance() { return sharedTimeManager.get(); }

void TimeManager::onCreate() { claimSharedInstance(*this, sharedTimeManager); }

void TimeManager::startAdCount(int seconds) {
    iIdleSec = seconds;
    bAdRectShown = false;
    // Only the very first press starts the ticks; later presses just restart the count.
    if (!isInvoking(tickMethod) && iIdleSec == 0) countTime();
}

void TimeManager::countTime() {
    ++iIdleSec;
    if (iIdleSec == idleTicksForAd && !bAdRectShown) {
        iIdleSec = 0;
        if (AppManager* app = AppManager::instance()) app->setAdRec();
        // Spent even when the pop-up was declined (web view open, pop-up already up).
        bAdRectShown = true;
    }
    invoke(tickMethod, 1.0);
}
