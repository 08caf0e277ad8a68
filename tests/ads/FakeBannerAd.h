/*
 * Stands in for a banner network: setups are kept in call order, and show and hide count even
 * repeated calls while setting the flag that isShowing reports.
 */
#pragma once

#include <vector>

#include "ads/BannerAd.h"

// A banner network that only records what it is asked.
class FakeBannerAd : public BannerAd {
    NC_COMPONENT(FakeBannerAd, BannerAd)
public:
    std::vector<BannerAdSetup> setups;
    int shows = 0;
    int hides = 0;
    bool visible = false;

    void setUp(const BannerAdSetup& setup) override { setups.push_back(setup); }
    void show() override {
        ++shows;
        visible = true;
    }
    void hide() override {
        ++hides;
        visible = false;
    }
    bool isShowing() const override { return visible; }
};
