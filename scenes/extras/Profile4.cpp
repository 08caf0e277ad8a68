#include "scenes/extras/Profile4.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr std::string_view music[] = {"bgm_gojitu"};
constexpr int view = 24;

}  // namespace

NC_METHODS(Profile4)
NC_REGISTER_COMPONENT(Profile4)

Profile4::Profile4() : ProfileBase(view, music) {}

}  // namespace scenes
