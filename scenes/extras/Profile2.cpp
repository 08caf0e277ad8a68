#include "scenes/extras/Profile2.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr std::string_view music[] = {"bgm_chara2"};
constexpr int view = 23;

}  // namespace

NC_METHODS(Profile2)
NC_REGISTER_COMPONENT(Profile2)

Profile2::Profile2() : ProfileBase(view, music) {}

}  // namespace scenes
