#pragma once

#include "engine/scene/Component.h"
#include "stage/StageTypes.h"

namespace stage {

// Stands in for the rewarded-video network on the object
// "AdfurikunMovieRewardUtility" until a real one is behind it: the game is
// paused as a video would pause it, a labelled screen shows for a few seconds,
// then the game resumes and the video reports that it closed. Kept for the
// run; a later copy removes itself.
class MovieRewardStandIn : public engine::Component {
    NC_COMPONENT(MovieRewardStandIn, engine::Component)
public:
    float fPlaySeconds = 4.0f;
    // The placeholder screen, hidden while no video plays.
    ObjRef videoScreen;

    static MovieRewardStandIn* instance();

    void readFields(engine::Fields& fields) override;
    void onCreate() override;

    // A request while a video plays is one request: it closes once.
    void playRewardVideo();
    bool isPlaying() const { return playing_; }

private:
    Routine scPlayVideo();

    bool playing_ = false;
};

}  // namespace stage
