#include "scenes/endings/ED6.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {
    {"bgm_bad", SoundKind::BGM, true},
    {"bgm_another", SoundKind::BGM, true},
    {"boat", SoundKind::SE, true, true},
    {"dobon", SoundKind::SE, false},
    {"stone", SoundKind::SE, false},
    {"machinegun", SoundKind::SE, false},
};
constexpr EndingFade fades[] = {{3, "boat", "bgm_bad"}};
constexpr EndingPlan plan{17, sounds, 3, EndingClose::WhiteLogo, "chara2-3", false, fades};

}  // namespace

NC_METHODS(ED6)
NC_REGISTER_COMPONENT(ED6)

ED6::ED6() : EndingBase(plan) {}

}  // namespace scenes
