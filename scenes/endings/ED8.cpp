#include "scenes/endings/ED8.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {{"bgm_bad", SoundKind::BGM, true}, {"gun", SoundKind::SE, false}};
constexpr EndingPlan plan{17, sounds, 1, EndingClose::BlackLogo, "", true, {}};

}  // namespace

NC_METHODS(ED8)
NC_REGISTER_COMPONENT(ED8)

ED8::ED8() : EndingBase(plan) {}

}  // namespace scenes
