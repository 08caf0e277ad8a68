#pragma once

#include <cstdint>

namespace engine {

using Micros = std::int64_t;

// The longest span the clock converts (about 31 years); longer ones, from data
// or a command, saturate here rather than overflow the conversion.
inline constexpr double maxSeconds = 1e9;

constexpr Micros secondsToMicros(double seconds) {
    if (!(seconds == seconds)) return 0;  // NaN
    if (seconds > maxSeconds) seconds = maxSeconds;
    if (seconds < -maxSeconds) seconds = -maxSeconds;
    return static_cast<Micros>(seconds * 1'000'000.0 + (seconds >= 0 ? 0.5 : -0.5));
}
constexpr double microsToSeconds(Micros micros) { return static_cast<double>(micros) / 1'000'000.0; }

// Game time in whole microseconds. The headless backend steps it by a fixed
// amount per frame; the window backend by the measured frame time.
class Clock {
public:
    Micros now() const { return now_; }
    Micros delta() const { return delta_; }
    double nowSeconds() const { return microsToSeconds(now_); }
    float deltaSeconds() const { return static_cast<float>(microsToSeconds(delta_)); }
    std::uint64_t frame() const { return frame_; }

    void advance(Micros step) {
        delta_ = step;
        now_ += step;
        ++frame_;
    }

private:
    Micros now_ = 0;
    Micros delta_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
