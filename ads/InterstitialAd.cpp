/*
 * Holds the method table entry of the abstract interstitial component.
 */
#include "ads/InterstitialAd.h"

NC_METHODS(InterstitialAd)
