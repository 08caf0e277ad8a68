#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/headless/Driver.h"
#include "engine/platform/Reachability.h"

namespace bench_support {

// The whole game over its real assets, headless, with an empty store in memory;
// the network check says online (no request is made: no ad address is set).
class GameSession {
public:
    GameSession() : engine_(engine::EngineOptions{NIGHTCELL_SOURCE_ASSETS, "", 1}), driver_(engine_) {
        engine::Reachability::setMode(engine::NetworkMode::Online);
    }

    engine::Engine& engine() { return engine_; }
    engine::Driver& driver() { return driver_; }

    // From a chapter result, "next chapter": chapter 1's first room with its opening talk.
    void enterChapterOne() {
        load("Result");
        until([&] { return shown("NextBtn"); }, 10, "the result's buttons");
        if (!driver_.tap("NextBtn").empty()) throw std::runtime_error("cannot tap NextBtn");
        until([&] { return engine_.sceneName() == "Game" && shown("TalkWindow"); }, 15, "chapter 1's talk");
    }

    void load(const std::string& scene) {
        if (!engine_.loadSceneNow(scene)) throw std::runtime_error("cannot load " + scene);
    }
    void until(const std::function<bool()>& test, double within, const std::string& what) {
        if (!driver_.advanceUntil(test, within)) throw std::runtime_error("never came: " + what);
    }
    bool shown(const std::string& path) {
        const engine::GameObject* object = engine_.findIncludingInactive(path);
        return object != nullptr && object->activeInHierarchy();
    }

private:
    engine::Engine engine_;
    engine::Driver driver_;
};

// Frame times in milliseconds, reported as p50, p99 and the longest.
class FrameTimes {
public:
    using Clock = std::chrono::steady_clock;

    void add(Clock::time_point start) {
        millis_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }

    void report(benchmark::State& state) {
        std::sort(millis_.begin(), millis_.end());
        const auto at = [&](double share) {
            return millis_[std::min(millis_.size() - 1, static_cast<std::size_t>(share * millis_.size()))];
        };
        state.counters["frames"] = static_cast<double>(millis_.size());
        state.counters["p50_ms"] = at(0.50);
        state.counters["p99_ms"] = at(0.99);
        state.counters["max_ms"] = millis_.back();
    }

private:
    std::vector<double> millis_;
};

}  // namespace bench_support
