#include "scenes/endings/ED1.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {{"bgm_bad", SoundKind::BGM, true}};
constexpr EndingPlan plan{20, sounds, 1, EndingClose::Blood, "", false, {}};

}  // namespace

NC_METHODS(ED1)
NC_REGISTER_COMPONENT(ED1)

ED1::ED1() : EndingBase(plan) {}

}  // namespace scenes
