/*
 * Profile 4 hands ProfileBase view 24, the epilogue's own view number, and bgm_gojitu as its
 * opening music.
 */
#include "scenes/extras/Profile4.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr std::string_view profile4Music[] = {"bgm_gojitu"};
constexpr int profile4View = 24;

}  // namespace

NC_METHODS(Profile4)
NC_REGISTER_COMPONENT(Profile4)

Profile4::Profile4() : ProfileBase(profile4View, profile4Music) {}

}  // namespace scenes
