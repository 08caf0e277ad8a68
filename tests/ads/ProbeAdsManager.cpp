/*
 * Creates one banner object for each template in goAdsBanner, wakes them and turns show and hide
 * requests into calls on them. Creation either starts the configuration fetch or, without an
 * AdsWWW component or when prepareStart refuses, goes straight on to AdAwake. AdAwake wakes the
 * slots, then replays requests through ctrlShowBanner, so a replayed request takes the same path
 * as a direct one.
 */
#include "ProbeAdsManager.h"

#include "ads/AdsBannerLayout.h"
#include "ads/AdsDevice.h"
#include "ads/AdsWWW.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

NC_METHODS(ProbeAdsManager)
NC_REGISTER_COMPONENT(ProbeAdsManager)

ProbeAdsManager* ProbeAdsManager::find() {
    engine::GameObject* object = engine::Engine::current().findIncludingInactive("AdsManager");
    return object != nullptr ? object->getComponent<ProbeAdsManager>() : nullptr;
}

void ProbeAdsManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    C_WWWInfo.readFields(fields);
    fields.read("goAdsBanner", goAdsBanner);
}

void ProbeAdsManager::onCreate() {
    engine::Engine& engine = engine::Engine::current();
    requests_ = AdsBannerRequests(static_cast<int>(goAdsBanner.size()));
    C_DeviceInfo = AdsDevice::setDeviceInfo();
    AdsBannerLayout::publish({C_DeviceInfo.fScale, bAdjustBanner});
    for (const std::string& path : goAdsBanner) {
        engine::GameObject* slot = engine.instantiate(path);
        // A name without "(Clone)" stays whole: rfind then gives npos, and substr(0, npos) copies
        // everything.
        if (slot != nullptr) slot->setName(slot->name().substr(0, slot->name().rfind("(Clone)")));
        // A template that cannot be instantiated still takes a null entry, so slot n stays at
        // index n - 1 for the ones after it.
        slots.emplace_back(slot != nullptr ? slot->getComponent<AdsManagerBanner>() : nullptr);
    }
    auto* www = gameObject()->getComponent<AdsWWW>();
    if (www != nullptr && AdsWWW::prepareStart(C_WWWInfo)) {
        www->WWWConnectStart(C_WWWInfo);
    } else {
        AdAwake();
    }
}

void ProbeAdsManager::onDestroy() {
    AdsBannerLayout::withdraw();
}

AdsDataClass::AdsDataBanner* ProbeAdsManager::bannerData(int slot) {
    if (slot < 1 || slot > bannerSlotCount()) return nullptr;
    AdsManagerBanner* banner = slots[static_cast<std::size_t>(slot - 1)].get();
    return banner != nullptr ? &banner->C_DataBanner : nullptr;
}

void ProbeAdsManager::setWebView(const std::string& page, int rate) {
    url = page;
    iWebViewRate = rate;
}

void ProbeAdsManager::AdAwake() {
    ++adAwakeCalls;
    for (const auto& slot : slots) {
        if (!slot) continue;
        slot->AwakeBanner(C_DeviceInfo);
        bAdjustBanner = bAdjustBanner || slot->adjustsBannerSize();
    }
    // Published again because a slot woken above may have turned bAdjustBanner on; the values from
    // onCreate would miss that.
    AdsBannerLayout::publish({C_DeviceInfo.fScale, bAdjustBanner});
    requests_.replay([this](int slot, bool show) { ctrlShowBanner(slot, show); });
}

void ProbeAdsManager::ctrlShowBanner(int slot, bool show) {
    if (!requests_.admit(slot, show)) return;
    AdsManagerBanner* banner = slots[static_cast<std::size_t>(slot - 1)].get();
    if (banner == nullptr) return;
    if (!show) {
        banner->setHide();
    } else if (AdsDevice::isJapanese()) {
        banner->setDispersion();
    } else {
        banner->setShow("Adfuri", true);
    }
}
