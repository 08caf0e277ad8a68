#include "scenes/extras/Profile3.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr std::string_view music[] = {"bgm_chara3"};
constexpr int view = 16;

}  // namespace

NC_METHODS(Profile3)
NC_REGISTER_COMPONENT(Profile3)

Profile3::Profile3() : ProfileBase(view, music) {}

// Her cell as a portrait: the way back to the corridor is not part of it.
void Profile3::setObjOpteBg16() {
    if (!bgObj) return;
    if (engine::GameObject* exit = bgObj->findChild("toBg11")) exit->setActive(false);
}

}  // namespace scenes
