/*
 * Ending 7 reads over view 17 with the boat hidden, and the end of talk 2 plays the rifle, which
 * is why that sound is in its list, before the black logo.
 */
#include "scenes/endings/ED7.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed7Sounds[] = {
    {"bgm_bad", SoundKind::BGM, true},
    {"bgm_another", SoundKind::BGM, true},
    {"boat", SoundKind::SE, false},
    {"dobon", SoundKind::SE, false},
    {"stone", SoundKind::SE, false},
    {"machinegun", SoundKind::SE, false},
    {"rifle", SoundKind::SE, false},
};
constexpr EndingPlan ed7Plan{17, ed7Sounds, 2, EndingClose::RifleThenBlack, "", true, {}};

}  // namespace

NC_METHODS(ED7)
NC_REGISTER_COMPONENT(ED7)

ED7::ED7() : EndingBase(ed7Plan) {}

}  // namespace scenes
