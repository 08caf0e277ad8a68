/*
 * Expands the engine macros that register the recording banner component.
 */
#include "FakeBannerAd.h"

#include "engine/scene/ComponentRegistry.h"

NC_METHODS(FakeBannerAd)
NC_REGISTER_COMPONENT(FakeBannerAd)
