/*
 * Profile 2 hands ProfileBase view 23 and bgm_chara2, its sole and therefore opening music; the
 * rest is inherited.
 */
#include "scenes/extras/Profile2.h"

#include "engine/scene/ComponentRegistry.h"

namespace scenes {

namespace {

constexpr std::string_view profile2Music[] = {"bgm_chara2"};
constexpr int profile2View = 23;

}  // namespace

NC_METHODS(Profile2)
NC_REGISTER_COMPONENT(Profile2)

Profile2::Profile2() : ProfileBase(profile2View, profile2Music) {}

}  // namespace scenes
