#include "engine/backend/sdl/FramePacer.h"

#include <algorithm>

namespace engine {

namespace {

// A present that takes a quarter of a period or more has waited for the display.
constexpr Micros waitingPresent = FramePacer::period / 4;

}  // namespace

Micros FramePacer::waitBeforeStep(Micros now) {
    if (!due_ || now > *due_ + period) due_ = now;
    const Micros wait = std::max<Micros>(0, *due_ - now);
    *due_ += period;
    return wait;
}

void FramePacer::presented(Micros took) { recent_[seen_++ % recent_.size()] = took; }

bool FramePacer::presentsWait() const {
    if (!presentsMeasured()) return false;
    const auto waited = std::count_if(recent_.begin(), recent_.end(), [](Micros t) { return t >= waitingPresent; });
    return static_cast<std::size_t>(waited) * 2 > recent_.size();
}

}  // namespace engine
