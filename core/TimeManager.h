#pragma once

#include "engine/scene/Component.h"

// Counts the seconds since the last button press and, once per idle period,
// asks for the rectangle-ad pop-up on the 180th tick. Stopped until the first
// press of the run; from then on it ticks once a second for good.
class TimeManager : public engine::Component {
    NC_COMPONENT(TimeManager, engine::Component)
public:
    static constexpr int idleTicksForAd = 180;

    static TimeManager* instance();

    int iIdleSec = 0;
    bool bAdRectShown = false;  // this idle period's request was made

    void onCreate() override;

    // Every button press calls it with 0 before anything else.
    void startAdCount(int seconds);
    // One tick; schedules the next one a second later.
    void countTime();
};
