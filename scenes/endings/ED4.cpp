/*
 * Ending 4 reads over view 17 with a looping boat sound that is registered anew, then stopped when
 * talk 2 ends in the black logo.
 */
#include "scenes/endings/ED4.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed4Sounds[] = {
    {"bgm_bad", SoundKind::BGM, true},
    {"boat", SoundKind::SE, true, true},
    {"machinegun", SoundKind::SE, false},
};
constexpr EndingPlan ed4Plan{17, ed4Sounds, 2, EndingClose::StopBoatThenBlack, "", false, {}};

}  // namespace

NC_METHODS(ED4)
NC_REGISTER_COMPONENT(ED4)

ED4::ED4() : EndingBase(ed4Plan) {}

}  // namespace scenes
