#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {

// A present that takes a quarter of a period or more has waited for the display.
constexpr Micros waitingPresent = FramePacer::period / 4;

}  // namespace

Micros FramePacer::due() const { return *origin_ + steps_ * 1'000'000 / stepsPerSecond; }

Micros FramePacer::waitBeforeStep(Micros now) {
    if (!origin_ || now > due() + period) {
        origin_ = now;
        steps_ = 0;
    }
    const Micros wait = std::max<Micros>(0, due() - now);
    ++steps_;
    return wait;
}

void FramePacer::presented(Micros took) { recent_[seen_++ % recent_.size()] = took; }

bool FramePacer::presentsWait() const {
    if (!presentsMeasured()) return false;
    const auto waited = std::count_if(recent_.begin(), recent_.end(), [](Micros t) { return t >= waitingPresent; });
    return static_cast<std::size_t>(waited) * 2 > recent_.size();
}

}  // namespace engine
