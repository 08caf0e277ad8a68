/*
 * Ending 6 reads over view 17 with a looping boat sound, fades that sound and bgm_bad out together
 * on the way into talk 3, and ends with the white logo over chara2-3.
 */
#include "scenes/endings/ED6.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed6Sounds[] = {
    {"bgm_bad", SoundKind::BGM, true},
    {"bgm_another", SoundKind::BGM, true},
    {"boat", SoundKind::SE, true, true},
    {"dobon", SoundKind::SE, false},
    {"stone", SoundKind::SE, false},
    {"machinegun", SoundKind::SE, false},
};
constexpr EndingFade ed6Fades[] = {{3, "boat", "bgm_bad"}};
constexpr EndingPlan ed6Plan{17, ed6Sounds, 3, EndingClose::WhiteLogo, "chara2-3", false, ed6Fades};

}  // namespace

NC_METHODS(ED6)
NC_REGISTER_COMPONENT(ED6)

ED6::ED6() : EndingBase(ed6Plan) {}

}  // namespace scenes
