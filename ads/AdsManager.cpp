#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/AdsDevice.h"
#include "ads/AdsWWW.h"
#include "core/SharedInstance.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace {

engine::Ref<AdsManager> sharedInstance;

constexpr std::string_view cloneSuffix = "(Clone)";

}  // namespace

NC_METHODS(AdsManager)
NC_REGISTER_COMPONENT(AdsManager)

AdsManager* AdsManager::instance() {
    return sharedInstance.get();
}

void AdsManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    C_WWWInfo.readFields(fields);
    fields.read("goExtraTemplate", goExtraTemplate);
    engine::Args templates;
    fields.read("goAdsBanner", templates);
    C_PropertyBanner.clear();
    for (std::string& path : templates) C_PropertyBanner.push_back({std::move(path), {}});
    iBannerNum = bannerSlotCount();
    // The slot count is said twice in scene data; the two must agree.
    if (fields.has("iBannerNum")) {
        int said = 0;
        fields.read("iBannerNum", said);
        if (said != iBannerNum)
            fields.fail("iBannerNum", engine::concat("there are ", iBannerNum, " banner slots"));
    }
}

// The desktop keeps its portrait window rather than switching to full screen.
void AdsManager::onCreate() {
    if (!claimSharedInstance(*this, sharedInstance)) return;
    iBannerNum = bannerSlotCount();
    pendingBanners_ = AdsBannerRequests(iBannerNum);
    if (!goExtraTemplate.empty()) engine::Engine::current().instantiate(goExtraTemplate);
    C_DeviceInfo = AdsDevice::setDeviceInfo();
    createBannerSlots();
    startConfiguration();
}

void AdsManager::createBannerSlots() {
    engine::Engine& engine = engine::Engine::current();
    for (AdsPropertyBanner& entry : C_PropertyBanner) {
        if (entry.goAdsBanner.empty()) continue;
        engine::GameObject* slot = engine.instantiate(entry.goAdsBanner);
        if (slot == nullptr) {
            engine::logWarning("ad manager: no banner slot template ", entry.goAdsBanner);
            continue;
        }
        const std::string& name = slot->name();
        if (name.ends_with(cloneSuffix))
            slot->setName(name.substr(0, name.size() - cloneSuffix.size()));
        entry.gcAdsBanner = slot->getComponent<AdsManagerBanner>();
        if (!entry.gcAdsBanner)
            engine::logWarning("ad manager: banner slot ", entry.goAdsBanner,
                               " has no slot component");
    }
}

void AdsManager::startConfiguration() {
    auto* www = gameObject()->getComponent<AdsWWW>();
    if (www != nullptr && AdsWWW::prepareStart(C_WWWInfo)) {
        www->WWWConnectStart(C_WWWInfo);
        return;
    }
    if (www == nullptr && C_WWWInfo.bUseWWW)
        engine::logWarning("ad manager: no AdsWWW on ", gameObject()->name(),
                           "; built-in ad values");
    AdAwake();
}

AdsManagerBanner* AdsManager::bannerSlot(int slot) const {
    if (slot < 1 || slot > bannerSlotCount()) return nullptr;
    return C_PropertyBanner[static_cast<std::size_t>(slot - 1)].gcAdsBanner.get();
}

AdsDataClass::AdsDataBanner* AdsManager::bannerData(int slot) {
    AdsManagerBanner* banner = bannerSlot(slot);
    return banner != nullptr ? &banner->C_DataBanner : nullptr;
}

void AdsManager::setWebView(const std::string& page, int rate) {
    url = page;
    iWebViewRate = rate;
}

void AdsManager::AdAwake() {
    if (bAdsReady()) {
        engine::logWarning("ad manager: the configuration was handed over again; ignored");
        return;
    }
    for (const AdsPropertyBanner& entry : C_PropertyBanner) {
        if (!entry.gcAdsBanner) continue;
        entry.gcAdsBanner->AwakeBanner(C_DeviceInfo);
        bAdjustBanner = bAdjustBanner || entry.gcAdsBanner->adjustsBannerSize();
    }
    pendingBanners_.replay([this](int slot, bool show) { applyBanner(slot, show); });
}

void AdsManager::ctrlShowBanner(int slot, bool show) {
    engine::logDebug("ctrlShowBanner ", slot, show ? " show" : " hide");
    bannerRequests_.push_back({slot, show});
    if (pendingBanners_.admit(slot, show)) applyBanner(slot, show);
}

void AdsManager::applyBanner(int slot, bool show) {
    AdsManagerBanner* banner = bannerSlot(slot);
    if (banner == nullptr) return;
    if (!show) {
        banner->setHide();
    } else if (AdsDevice::isJapanese()) {
        banner->setDispersion();
    } else {
        banner->setShow("Adfuri", true);
    }
}

// There is no interstitial object yet: a request is only counted.
void AdsManager::ctrlShowInters() {
    engine::logDebug("ctrlShowInters");
    ++intersRequests_;
}

bool AdsManager::isBannerShown(int slot) const {
    const auto last = std::find_if(bannerRequests_.rbegin(), bannerRequests_.rend(),
                                   [slot](const BannerRequest& r) { return r.slot == slot; });
    return last != bannerRequests_.rend() && last->show;
}
