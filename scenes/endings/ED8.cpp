/*
 * Ending 8 reads over view 17 with the boat hidden, and the end of talk 1 brings the black logo.
 */
#include "scenes/endings/ED8.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed8Sounds[] = {{"bgm_bad", SoundKind::BGM, true}, {"gun", SoundKind::SE, false}};
constexpr EndingPlan ed8Plan{17, ed8Sounds, 1, EndingClose::BlackLogo, "", true, {}};

}  // namespace

NC_METHODS(ED8)
NC_REGISTER_COMPONENT(ED8)

ED8::ED8() : EndingBase(ed8Plan) {}

}  // namespace scenes
