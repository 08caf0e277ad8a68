/*
 * Turns the network's text reports into a numeric status for the registered receiver. A report
 * comes in by name with an argument list, its first argument is parsed, and an unknown state ends
 * there. A close is told to the AppManager first, and then the status goes on to the callback
 * object like the others.
 */
#include "ads/RewardedVideoAd.h"

#include "ads/MovieRewardStatus.h"
#include "core/AppManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/script/Send.h"

NC_METHODS(RewardedVideoAd, engine::method("playRewardVideo", &RewardedVideoAd::playRewardVideo),
           engine::methodArgs("MovieRewardCallback",
                              static_cast<void (RewardedVideoAd::*)(const engine::Args&)>(
                                  &RewardedVideoAd::MovieRewardCallback)))

void RewardedVideoAd::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("appIdAndroid", appIdAndroid);
}

void RewardedVideoAd::MovieRewardCallback(const engine::Args& args) {
    if (!args.empty()) MovieRewardCallback(std::string_view(args[0]));
}

void RewardedVideoAd::MovieRewardCallback(std::string_view message) {
    const std::optional<MovieRewardStatus> status = MovieRewardStatus::parse(message);
    if (!status) {
        engine::logDebug("rewarded video: a report of no known state; ignored");
        return;
    }
    if (status->code == MovieRewardStatus::adClose) {
        if (AppManager* app = AppManager::instance()) app->finishedMovieAD();
    }
    // The code travels as decimal text, so a finished video arrives as "3" and the receiver has to
    // read it back as an integer.
    engine::send(callbackObject_.get(), "MovieRewardCallback",
                 {std::to_string(status->code), status->appId, status->networkKey});
}
