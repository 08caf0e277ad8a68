#include "scenes/extras/Profile3.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr std::string_view profile3Music[] = {"bgm_chara3"};
constexpr int profile3View = 16;

}  // namespace

NC_METHODS(Profile3)
NC_REGISTER_COMPONENT(Profile3)

Profile3::Profile3() : ProfileBase(profile3View, profile3Music) {}

// Her cell as a portrait: the way back to the corridor is not part of it.
void Profile3::setObjOpteBg16() {
    if (!bgObj) return;
    if (engine::GameObject* exit = bgObj->findChild("toBg11")) exit->setActive(false);
}

}  // namespace scenes
