/*
 * Ending 5 reads over view 17, lists the boat sound without looping, and goes straight to the
 * black logo when talk 2 ends.
 */
#include "scenes/endings/ED5.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed5Sounds[] = {
    {"bgm_bad", SoundKind::BGM, true},
    {"boat", SoundKind::SE, false},
    {"machinegun", SoundKind::SE, false},
};
constexpr EndingPlan ed5Plan{17, ed5Sounds, 2, EndingClose::BlackLogo, "", false, {}};

}  // namespace

NC_METHODS(ED5)
NC_REGISTER_COMPONENT(ED5)

ED5::ED5() : EndingBase(ed5Plan) {}

}  // namespace scenes
