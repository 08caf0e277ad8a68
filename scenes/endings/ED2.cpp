#include "scenes/endings/ED2.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {{"bgm_bad", SoundKind::BGM, true}};
constexpr EndingPlan plan{0, sounds, 1, EndingClose::Blood, "", false, {}};

}  // namespace

NC_METHODS(ED2)
NC_REGISTER_COMPONENT(ED2)

ED2::ED2() : EndingBase(plan) {}

}  // namespace scenes
