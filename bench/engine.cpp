// Speed of the engine's hot paths: send by name and building a template.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/backend/headless/Driver.h"
#include "engine/script/Send.h"
#include "engine/ui/Label.h"

namespace {

// 200 objects: 20 rows of a label with 9 buttons under it.
nlohmann::json manyObjects() {
    nlohmann::json root = {{"name", "Many"}, {"children", nlohmann::json::array()}};
    for (int row = 0; row < 20; ++row) {
        nlohmann::json line = {{"name", "Row" + std::to_string(row)},
                               {"components", {{{"type", "Label"}, {"text", "row"}}}},
                               {"children", nlohmann::json::array()}};
        for (int i = 0; i < 9; ++i) {
            // Buttons step by 60 across and 50 down while their colliders are 50 by 40, so
            // neighbours stay 10 apart both ways.
            line["children"].push_back({{"name", "Btn" + std::to_string(i)},
                                        {"position", {i * 60, row * 50, 0}},
                                        {"components",
                                         {{{"type", "BoxCollider"}, {"size", {50, 40}}},
                                          {{"type", "Button"}, {"target", "Many/Row0"}, {"method", "setText"}, {"args", {"x"}}}}}});
        }
        root["children"].push_back(line);
    }
    return root;
}

void sendByName(benchmark::State& state) {
    engine::Engine engine({".", "", 1});
    engine::GameObject* target = engine.createObject("Target");
    // Two components on one object, so that a send has more than one to look through.
    target->addComponent<engine::Label>();
    target->addComponent<engine::Label>();
    const engine::Args args{"text"};
    for (auto _ : state) {
        engine::send(target, "setText", args);
        // A name that no label is expected to answer: one iteration times a hit and a miss
        // together.
        engine::send(target, "noSuchMethod");
    }
}
BENCHMARK(sendByName);

void instantiateTemplate(benchmark::State& state) {
    engine::Engine engine({".", "", 1});
    // The generator ignores the name it is asked for and returns the same tree, so "Bench/Many"
    // needs no file on disk.
    engine.resources().addTemplateGenerator("Bench/", [](std::string_view) { return manyObjects(); });
    engine::Driver driver(engine);
    for (auto _ : state) {
        engine::GameObject* copy = engine.instantiate("Bench/Many");
        benchmark::DoNotOptimize(copy);
        engine.destroy(copy);
        // The frame is part of the measured time: each iteration covers the build, the destroy and
        // the update that follows, and copies are not left to pile up from one round to the next.
        driver.stepFrame();
    }
    state.counters["objects"] = 200;
}
BENCHMARK(instantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
