/*
 * Ending 2 opens on the backlit figure instead of a view, and the end of talk 1 closes it with
 * blood.
 */
#include "scenes/endings/ED2.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed2Sounds[] = {{"bgm_bad", SoundKind::BGM, true}};
constexpr EndingPlan ed2Plan{0, ed2Sounds, 1, EndingClose::Blood, "", false, {}};

}  // namespace

NC_METHODS(ED2)
NC_REGISTER_COMPONENT(ED2)

ED2::ED2() : EndingBase(ed2Plan) {}

}  // namespace scenes
