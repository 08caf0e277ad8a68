#include "scenes/endings/ED5.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {
    {"bgm_bad", SoundKind::BGM, true},
    {"boat", SoundKind::SE, false},
    {"machinegun", SoundKind::SE, false},
};
constexpr EndingPlan plan{17, sounds, 2, EndingClose::BlackLogo, "", false, {}};

}  // namespace

NC_METHODS(ED5)
NC_REGISTER_COMPONENT(ED5)

ED5::ED5() : EndingBase(plan) {}

}  // namespace scenes
