#include "scenes/endings/ED4.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {
    {"bgm_bad", SoundKind::BGM, true},
    {"boat", SoundKind::SE, true, true},
    {"machinegun", SoundKind::SE, false},
};
constexpr EndingPlan plan{17, sounds, 2, EndingClose::StopBoatThenBlack, "", false, {}};

}  // namespace

NC_METHODS(ED4)
NC_REGISTER_COMPONENT(ED4)

ED4::ED4() : EndingBase(plan) {}

}  // namespace scenes
