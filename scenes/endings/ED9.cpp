#include "scenes/endings/ED9.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr EndingSound sounds[] = {{"bgm_bad", SoundKind::BGM, true}, {"bgm_another", SoundKind::BGM, true}};
constexpr EndingPlan plan{17, sounds, 4, EndingClose::WhiteLogo, "chara3-3", true, {}};

}  // namespace

NC_METHODS(ED9)
NC_REGISTER_COMPONENT(ED9)

ED9::ED9() : EndingBase(plan) {}

void ED9::setObjOpteBg5() {
    hideViewChild("toBg03");
    hideViewChild("kuwagata1");
}

void ED9::setObjOpteBg16() {
    hideViewChild("toBg11");
}

}  // namespace scenes
