/*
 * Profile 1 hands ProfileBase view 21 and bgm_chara1, its sole and therefore opening music; the
 * rest is inherited.
 */
#include "scenes/extras/Profile1.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr std::string_view profile1Music[] = {"bgm_chara1"};
constexpr int profile1View = 21;

}  // namespace

NC_METHODS(Profile1)
NC_REGISTER_COMPONENT(Profile1)

Profile1::Profile1() : ProfileBase(profile1View, profile1Music) {}

}  // namespace scenes
