#include "ads/VideoReward.h"

#include "ads/AdsManager.h"
#include "ads/MovieRewardStatus.h"
#include "core/ArgReader.h"
#include "engine/scene/ComponentRegistry.h"

NC_METHODS(VideoReward, engine::methodArgs("MovieRewardCallback", &VideoReward::MovieRewardCallback))
NC_REGISTER_COMPONENT(VideoReward)

// The desktop window is always portrait, so only the reload is left to do.
void VideoReward::MovieRewardCallback(const engine::Args& args) {
    const int status = ArgReader(args).integer(0).value_or(0);
    if (status != MovieRewardStatus::finishedPlaying && status != MovieRewardStatus::failedPlaying) return;
    if (AdsManager* ads = AdsManager::instance()) ads->ReloadMovie();
}
