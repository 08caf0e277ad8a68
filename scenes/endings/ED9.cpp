/*
 * Ending 9 starts on view 17 without its boat, hides further children when views 5 and 16 are set
 * up, and closes talk 4 with the white logo over chara3-3.
 */
#include "scenes/endings/ED9.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound ed9Sounds[] = {{"bgm_bad", SoundKind::BGM, true}, {"bgm_another", SoundKind::BGM, true}};
constexpr EndingPlan ed9Plan{17, ed9Sounds, 4, EndingClose::WhiteLogo, "chara3-3", true, {}};

}  // namespace

NC_METHODS(ED9)
NC_REGISTER_COMPONENT(ED9)

ED9::ED9() : EndingBase(ed9Plan) {}

void ED9::setObjOpteBg5() {
    hideViewChild("toBg03");
    hideViewChild("kuwagata1");
}

void ED9::setObjOpteBg16() {
    hideViewChild("toBg11");
}

}  // namespace scenes
