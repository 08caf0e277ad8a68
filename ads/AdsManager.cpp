/*
 * Creates the banner slots, the interstitial and the rewarded video object from templates, and
 * passes show and hide calls on to them. onCreate builds the objects and then starts the
 * configuration, which leads to AdAwake at once when no fetch is started. Banner wishes made
 * before AdAwake wait in pendingBanners_ and are replayed at its end. On Japanese devices
 * setDispersion handles a show request; elsewhere the "Adfuri" network is asked for directly. The
 * manager is shared through sharedAdsManager, which instance() returns.
 */
#include "ads/AdsManager.h"

#include <algorithm>

#include "ads/AdsDevice.h"
#include "ads/AdsViewSeting.h"
#include "ads/AdsWWW.h"
#include "core/SharedInstance.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace {

engine::Ref<AdsManager> sharedAdsManager;

constexpr std::string_view cloneSuffix = "(Clone)";

// A copy of the template named after it, as the ad objects are looked up by that name.
engine::GameObject* instantiateNamed(const std::string& path, std::string_view what) {
    engine::GameObject* object = engine::Engine::current().instantiate(path);
    if (object == nullptr) {
        engine::logWarning("ad manager: no ", what, " template ", path);
        return nullptr;
    }
    const std::string& name = object->name();
    // "Slot(Clone)" becomes "Slot". substr makes its own string, so the new name does not depend
    // on the reference to the old one.
    if (name.ends_with(cloneSuffix)) object->setName(name.substr(0, name.size() - cloneSuffix.size()));
    return object;
}

}  // namespace

// The string must stay the same as the one given to invoke and cancelInvoke below.
NC_METHODS(AdsManager, engine::method("NendAdNative_Reflesh", &AdsManager::NendAdNative_Reflesh))
NC_REGISTER_COMPONENT(AdsManager)

AdsManager* AdsManager::instance() {
    return sharedAdsManager.get();
}

void AdsManager::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    C_WWWInfo.readFields(fields);
    fields.read("goExtraTemplate", goExtraTemplate);
    engine::Args templates;
    fields.read("goAdsBanner", templates);
    // Cleared first so that a repeated read replaces the slots rather than adding to them. The
    // order of the paths sets the slot numbers, starting at 1.
    C_PropertyBanner.clear();
    for (std::string& path : templates) C_PropertyBanner.push_back({std::move(path), {}});
    fields.read("goAdsInters", C_PropertyInters.goAdsInters);
    fields.read("C_MovieReward", C_MovieReward);
    fields.read("iNativeRefreshSec", iNativeRefreshSec);
    if (iNativeRefreshSec < 1) fields.fail("iNativeRefreshSec", "a reload period is 1 s or more");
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
    // When the claim fails, nothing below runs: this manager creates no ad objects and starts no
    // configuration.
    if (!claimSharedInstance(*this, sharedAdsManager)) return;
    iBannerNum = bannerSlotCount();
    // Must be sized before startConfiguration, which may run AdAwake straight away, and replay
    // covers just the slots counted here.
    pendingBanners_ = AdsBannerRequests(iBannerNum);
    if (!goExtraTemplate.empty()) engine::Engine::current().instantiate(goExtraTemplate);
    C_DeviceInfo = AdsDevice::setDeviceInfo();
    createBannerSlots();
    createInterstitial();
    findMovieReward();
    // Comes last because AdAwake uses the device facts, the slots and the interstitial made above.
    startConfiguration();
}

void AdsManager::onStart() { Video_Init(); }

void AdsManager::createBannerSlots() {
    for (AdsPropertyBanner& entry : C_PropertyBanner) {
        // A skipped entry stays in the list with no component, so the slots after it keep their
        // numbers.
        if (entry.goAdsBanner.empty()) continue;
        engine::GameObject* slot = instantiateNamed(entry.goAdsBanner, "banner slot");
        if (slot == nullptr) continue;
        entry.gcAdsBanner = slot->getComponent<AdsManagerBanner>();
        if (!entry.gcAdsBanner)
            engine::logWarning("ad manager: banner slot ", entry.goAdsBanner,
                               " has no slot component");
    }
}

void AdsManager::createInterstitial() {
    if (C_PropertyInters.goAdsInters.empty()) return;
    engine::GameObject* inters = instantiateNamed(C_PropertyInters.goAdsInters, "interstitial");
    if (inters == nullptr) return;
    C_PropertyInters.gcAdsInters = inters->getComponent<AdsManagerInters>();
    if (!C_PropertyInters.gcAdsInters)
        engine::logWarning("ad manager: interstitial ", C_PropertyInters.goAdsInters,
                           " has no controller");
}

// The video network's object is kept for the run; the stage finds it by name too.
void AdsManager::findMovieReward() {
    if (C_MovieReward.empty()) return;
    engine::Engine& engine = engine::Engine::current();
    // An object already present is reused, so a second copy is not made.
    engine::GameObject* utility = engine.find(RewardedVideoAd::objectName);
    if (utility == nullptr) {
        utility = engine.instantiate(C_MovieReward);
        if (utility == nullptr) {
            engine::logWarning("ad manager: no rewarded-video template ", C_MovieReward);
            return;
        }
        // Gives the new object the name that this lookup and AdfurikunMovieMng search for.
        utility->setName(RewardedVideoAd::objectName);
    }
    movieReward = utility->getComponent<RewardedVideoAd>();
}

void AdsManager::startConfiguration() {
    auto* www = gameObject()->getComponent<AdsWWW>();
    // Both conditions must hold for a fetch. Otherwise control falls through to AdAwake, and the
    // values already in the records stand.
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
    // Slots count from 1, so 0, negatives and numbers past the end give null. An entry without a
    // component gives null too.
    if (slot < 1 || slot > bannerSlotCount()) return nullptr;
    return C_PropertyBanner[static_cast<std::size_t>(slot - 1)].gcAdsBanner.get();
}

AdsDataClass::AdsDataBanner* AdsManager::bannerData(int slot) {
    AdsManagerBanner* banner = bannerSlot(slot);
    // The pointer leads into the slot component itself, so writes through it change the live
    // record and it must not outlive the slot.
    return banner != nullptr ? &banner->C_DataBanner : nullptr;
}

void AdsManager::setWebView(const std::string& page, int rate) {
    url = page;
    iWebViewRate = rate;
}

void AdsManager::AdAwake() {
    // A second pass would wake every slot and replay the stored wishes again.
    if (bAdsReady()) {
        engine::logWarning("ad manager: the configuration was handed over again; ignored");
        return;
    }
    for (const AdsPropertyBanner& entry : C_PropertyBanner) {
        if (!entry.gcAdsBanner) continue;
        entry.gcAdsBanner->AwakeBanner(C_DeviceInfo);
        // One slot that sizes itself is enough to set the flag for the whole layout, which makes
        // AdsBannerLayout::shift return 0.
        bAdjustBanner = bAdjustBanner || entry.gcAdsBanner->adjustsBannerSize();
    }
    if (C_PropertyInters.gcAdsInters) C_PropertyInters.gcAdsInters->AwakeInters();
    // Replayed only after the slots are awake, since a wish may show a banner at once.
    pendingBanners_.replay([this](int slot, bool show) { applyBanner(slot, show); });
}

void AdsManager::ctrlShowBanner(int slot, bool show) {
    engine::logDebug("ctrlShowBanner ", slot, show ? " show" : " hide");
    // Recorded before the admit test, so the list also holds wishes that are postponed or name no
    // slot.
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

AdsDataClass::AdsDataInters* AdsManager::intersData() {
    AdsManagerInters* inters = C_PropertyInters.gcAdsInters.get();
    return inters != nullptr ? &inters->C_DataInters : nullptr;
}

void AdsManager::ctrlShowInters(bool countFrequency, float delay) {
    engine::logDebug("ctrlShowInters");
    // Counted before the null check, so requests count even when there is no interstitial.
    ++intersRequests_;
    AdsManagerInters* inters = C_PropertyInters.gcAdsInters.get();
    if (inters == nullptr) return;
    if (!AdsDevice::isJapanese()) {
        // callerDefaultDelay stands for "no delay given" and is replaced by the configured
        // fInterval. This path does not wait for the configuration, whereas the Japanese one drops
        // requests made before it is ready.
        inters->setShow("Adfuri", delay == callerDefaultDelay ? inters->C_DataInters.fInterval : delay);
    } else if (bAdsReady()) {
        inters->setDispersion(countFrequency, delay);
    }
}

bool AdsManager::isBannerShown(int slot) const {
    const AdsManagerBanner* banner = bannerSlot(slot);
    return banner != nullptr && banner->isShowing();
}

void AdsManager::NendAdNative_View(bool show) {
    engine::Engine& engine = engine::Engine::current();
    // The search includes inactive objects because hiding deactivates the canvas, and a missed one
    // would lead to a second copy.
    if (!goNativeCanvas) goNativeCanvas = engine.findIncludingInactive(nativeCanvasName);
    if (!goNativeCanvas) {
        goNativeCanvas = engine.instantiate(nativeCanvasTemplate);
        if (goNativeCanvas) goNativeCanvas->setName(nativeCanvasName);
    }
    if (goNativeCanvas) goNativeCanvas->setActive(show);
    // Cancelled on every call, so repeated shows restart one timer instead of stacking several,
    // and hiding stops the reloads.
    cancelInvoke("NendAdNative_Reflesh");
    if (show) invoke("NendAdNative_Reflesh", iNativeRefreshSec);
}

void AdsManager::NendAdNative_Reflesh() {
    engine::Engine& engine = engine::Engine::current();
    // Reloading means replacing: the old canvas is destroyed and a fresh copy takes over its name.
    engine.destroy(goNativeCanvas.get());
    goNativeCanvas = engine.instantiate(nativeCanvasTemplate);
    if (goNativeCanvas) goNativeCanvas->setName(nativeCanvasName);
    // Each run schedules the next, so reloads go on until NendAdNative_View cancels them.
    invoke("NendAdNative_Reflesh", iNativeRefreshSec);
}

void AdsManager::Video_Init() {
    // movieReward stays empty when no template is named or creation fails, and the video set-up is
    // then skipped.
    if (!movieReward) return;
    strMovieAppID = movieReward->appIdAndroid;
    bVideoForReward = true;
    movieReward->initialize(strMovieAppID);
    movieReward->setCallbackObject(gameObject());
}

bool AdsManager::CheckShowVideo() const {
    // Asks about the same app id that Video_Init passed to initialize.
    return movieReward && movieReward->isPrepared(strMovieAppID);
}

void AdsManager::playVideo(bool forReward) {
    if (!CheckShowVideo()) return;
    // The video's trip to the background is the game's own: no resume ad after it.
    if (AdsViewSeting* view = AdsViewSeting::Instance()) view->bVideoShown = true;
    // Stored before play, so a report that arrives during the call already sees this video's
    // purpose.
    bVideoForReward = forReward;
    movieReward->play(strMovieAppID);
}
