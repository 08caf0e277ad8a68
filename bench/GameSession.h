#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/headless/Driver.h"
#include "engine/platform/Reachability.h"
#include "tests/support/ScreenAds.h"

namespace bench_support {

// The whole game over its real assets, headless, with an empty store in memory;
// the network check says online (no request is made: no ad address is set).
class GameSession {
public:
    GameSession() : engine_(engine::EngineOptions{NIGHTCELL_SOURCE_ASSETS, "", 1, NIGHTCELL_DRAWN_ASSETS}), driver_(engine_) {
        engine::Reachability::setMode(engine::NetworkMode::Online);
    }

    engine::Engine& engine() { return engine_; }
    engine::Driver& driver() { return driver_; }

    // From a chapter result, past its ads, "next chapter": chapter 1's first room with its opening talk.
    void enterChapterOne() {
        load("Result");
        if (const std::string error = testing_support::closeScreenAds(driver_); !error.empty())
            throw std::runtime_error("the result's ads: " + error);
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

// Frame times in milliseconds, reported as p50, p99 and the longest, in wall
// time and in this thread's processor time (which other programs on a busy
// machine do not stretch).
class FrameTimes {
public:
    struct Start {
        std::chrono::steady_clock::time_point wall;
        double cpu;
    };

    static Start now() { return {std::chrono::steady_clock::now(), threadCpuMillis()}; }

    void add(const Start& start) {
        wall_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start.wall).count());
        cpu_.push_back(threadCpuMillis() - start.cpu);
    }

    void report(benchmark::State& state) {
        state.counters["frames"] = static_cast<double>(wall_.size());
        reportOne(state, wall_, "");
        reportOne(state, cpu_, "cpu_");
    }

private:
    static double threadCpuMillis() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    static void reportOne(benchmark::State& state, std::vector<double>& millis, const std::string& prefix) {
        std::sort(millis.begin(), millis.end());
        const auto at = [&](double share) {
            return millis[std::min(millis.size() - 1, static_cast<std::size_t>(share * millis.size()))];
        };
        state.counters[prefix + "p50_ms"] = at(0.50);
        state.counters[prefix + "p99_ms"] = at(0.99);
        state.counters[prefix + "max_ms"] = millis.back();
    }

    std::vector<double> wall_, cpu_;
};

}  // namespace bench_support
