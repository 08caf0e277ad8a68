#include "ads/DesktopRewardedVideoAd.h"

#include "ads/MovieRewardStatus.h"
#include "core/SharedInstance.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

NC_METHODS(DesktopRewardedVideoAd)
NC_REGISTER_COMPONENT(DesktopRewardedVideoAd)

namespace {

engine::Ref<DesktopRewardedVideoAd> sharedRewardedVideoAd;

constexpr const char* networkKey = "desktop";

}  // namespace

DesktopRewardedVideoAd* DesktopRewardedVideoAd::instance() { return sharedRewardedVideoAd.get(); }

void DesktopRewardedVideoAd::readFields(engine::Fields& fields) {
    RewardedVideoAd::readFields(fields);
    fields.read("fPlaySeconds", fPlaySeconds);
    fields.read("videoScreen", videoScreen);
}

void DesktopRewardedVideoAd::onCreate() { claimSharedInstance(*this, sharedRewardedVideoAd); }

void DesktopRewardedVideoAd::initialize(const std::string& appId) {
    rememberInitialized(appId);
    prepared_ = true;
    report("PrepareSuccess", appId);
}

bool DesktopRewardedVideoAd::isPrepared(const std::string& appId) const {
    // Ready only for the app id given to initialize; any other id counts as having no video.
    return prepared_ && appId == initializedAppId();
}

void DesktopRewardedVideoAd::play(const std::string& appId) {
    if (playing_) return;
    if (!isPrepared(appId)) {
        report("FailedPlaying", appId);
        report("AdClose", appId);
        return;
    }
    // One initialize gives one video: isPrepared is false from here until initialize runs again.
    prepared_ = false;
    startRoutine(scPlayVideo(appId));
}

void DesktopRewardedVideoAd::report(std::string_view state, const std::string& appId) {
    // A close, for example, goes out as "state:AdClose;appId:ID;adnetworkKey:desktop", with the
    // app id for ID.
    MovieRewardCallback(std::string_view(MovieRewardStatus::message(state, appId, networkKey)));
}

// The id is taken by value because the routine outlives the call that passed it.
engine::Routine DesktopRewardedVideoAd::scPlayVideo(std::string appId) {
    playing_ = true;
    engine::Engine& engine = engine::Engine::current();
    report("StartPlaying", appId);
    engine.pause();
    if (videoScreen) videoScreen->setActive(true);
    co_await engine::waitSeconds(fPlaySeconds);
    report("FinishedPlaying", appId);
    if (videoScreen) videoScreen->setActive(false);
    engine.resume();
    // Cleared before the close is reported, so a play request made in answer to it is not ignored.
    playing_ = false;
    report("AdClose", appId);
}
