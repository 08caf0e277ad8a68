#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one source of randomness, seeded so tests can fix it.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void seed(std::uint64_t value) { generator_.seed(value); }

    // An integer in [minInclusive, maxExclusive); an empty range gives minInclusive.
    int range(int minInclusive, int maxExclusive);

    // A real in [minInclusive, maxInclusive]; a reversed range gives minInclusive.
    float rangeFloat(float minInclusive, float maxInclusive);

    // A real in [0, 1].
    float value() { return rangeFloat(0.0f, 1.0f); }

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
