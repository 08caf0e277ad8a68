/*
 * Hands EndingBase a fixed plan with one background track and a blood close, adding no behaviour
 * of its own.
 */
#include "scenes/endings/ED1.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed1Sounds[] = {{"bgm_bad", SoundKind::BGM, true}};
constexpr EndingPlan ed1Plan{20, ed1Sounds, 1, EndingClose::Blood, "", false, {}};

}  // namespace

NC_METHODS(ED1)
NC_REGISTER_COMPONENT(ED1)

ED1::ED1() : EndingBase(ed1Plan) {}

}  // namespace scenes
