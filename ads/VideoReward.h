#pragma once

#include "engine/scene/Component.h"

// On the ad manager's object, the rewarded video's registered receiver: once
// a video has finished or failed, the next one is prepared.
class VideoReward : public engine::Component {
    NC_COMPONENT(VideoReward, engine::Component)
public:
    // args: status code, app id, network key.
    void MovieRewardCallback(const engine::Args& args);
};
