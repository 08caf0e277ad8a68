#include "engine/platform/Random.h"

#include "engine/platform/Log.h"

namespace engine {

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        logDebug("Random::range on empty range [", minInclusive, ", ", maxExclusive, ")");
        return minInclusive;
    }
    std::uniform_int_distribution<int> pick(minInclusive, maxExclusive - 1);
    return pick(generator_);
}

float Random::rangeFloat(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // Drawn on a fine integer grid so that both ends can actually come out.
    constexpr std::uint32_t steps = 1u << 24;
    std::uniform_int_distribution<std::uint32_t> pick(0, steps);
    const double t = static_cast<double>(pick(generator_)) / steps;
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * t);
}

}  // namespace engine
