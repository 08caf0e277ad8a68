/*
 * Ending 3 reads over view 17, fades bgm_bad out on the way into talk 2, and ends that talk with
 * the white logo over chara1-3.
 */
#include "scenes/endings/ED3.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed3Sounds[] = {{"bgm_bad", SoundKind::BGM, true}, {"bgm_another", SoundKind::BGM, true}};
constexpr EndingFade ed3Fades[] = {{2, "bgm_bad", ""}};
constexpr EndingPlan ed3Plan{17, ed3Sounds, 2, EndingClose::WhiteLogo, "chara1-3", false, ed3Fades};

}  // namespace

NC_METHODS(ED3)
NC_REGISTER_COMPONENT(ED3)

ED3::ED3() : EndingBase(ed3Plan) {}

}  // namespace scenes
