#pragma once

#include "ads/RewardedVideoAd.h"
#include "engine/scene/Component.h"

// A scene that wants the rewarded video's reports itself: from its first
// frame on its own object is the registered receiver.
class AdfurikunMovieMng : public engine::Component {
    NC_COMPONENT(AdfurikunMovieMng, engine::Component)
public:
    void onStart() override;
    void onUpdate() override;
    // args: status code, app id, network key.
    void MovieRewardCallback(const engine::Args& args);

private:
    engine::Ref<RewardedVideoAd> network_;
    bool registered_ = false;
};
