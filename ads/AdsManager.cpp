#include "ads/AdsManager.h"

#include <algorithm>

#include "core/SharedInstance.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

engine::Ref<AdsManager> sharedInstance;

}  // namespace

NC_METHODS(AdsManager)
NC_REGISTER_COMPONENT(AdsManager)

AdsManager* AdsManager::instance() { return sharedInstance.get(); }

void AdsManager::onCreate() { claimSharedInstance(*this, sharedInstance); }

void AdsManager::ctrlShowBanner(int slot, bool show) {
    engine::logDebug("ctrlShowBanner ", slot, show ? " show" : " hide");
    bannerRequests_.push_back({slot, show});
}

void AdsManager::ctrlShowInters() {
    engine::logDebug("ctrlShowInters");
    ++intersRequests_;
}

bool AdsManager::isBannerShown(int slot) const {
    const auto last = std::find_if(bannerRequests_.rbegin(), bannerRequests_.rend(),
                                   [slot](const BannerRequest& r) { return r.slot == slot; });
    return last != bannerRequests_.rend() && last->show;
}
