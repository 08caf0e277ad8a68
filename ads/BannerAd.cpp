/*
 * Holds the method table entry of the abstract banner component.
 */
#include "ads/BannerAd.h"

NC_METHODS(BannerAd)
