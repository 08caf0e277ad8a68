#include "scenes/endings/ED3.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {{"bgm_bad", SoundKind::BGM, true}, {"bgm_another", SoundKind::BGM, true}};
constexpr EndingFade fades[] = {{2, "bgm_bad", ""}};
constexpr EndingPlan plan{17, sounds, 2, EndingClose::WhiteLogo, "chara1-3", false, fades};

}  // namespace

NC_METHODS(ED3)
NC_REGISTER_COMPONENT(ED3)

ED3::ED3() : EndingBase(plan) {}

}  // namespace scenes
