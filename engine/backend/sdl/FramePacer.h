#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "engine/platform/Clock.h"

namespace engine {

// Keeps the window's frames at 60 a second whatever the renderer claims:
// steps fall due one period apart and the loop sleeps until the next is due.
// A present that waits for the display leaves nothing to sleep; one that
// does not (a software renderer that reports vsync without waiting) does.
// After a stall the schedule starts again from now rather than catching up.
class FramePacer {
public:
    static constexpr Micros stepsPerSecond = 60;
    static constexpr Micros period = 1'000'000 / stepsPerSecond;

    // How long to wait from `now` before the next step, which is then taken as due.
    Micros waitBeforeStep(Micros now);
    // How long a present took.
    void presented(Micros took);
    // Whether presents wait for the display: most of the recent ones took a
    // good part of a period. False until enough have been seen.
    bool presentsWait() const;
    bool presentsMeasured() const { return seen_ >= recent_.size(); }

private:
    // When the next step is due: counted from the schedule's start, so that
    // whole microseconds do not add up to a 61st step.
    Micros due() const;

    std::optional<Micros> origin_;
    Micros steps_ = 0;
    std::array<Micros, 16> recent_{};
    std::size_t seen_ = 0;
};

}  // namespace engine
