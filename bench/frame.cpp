// Frame time of a busy screen: update and draw of 60 widgets with text,
// headless, through SDL's software renderer. Reported as mean and 99th percentile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/backend/headless/Driver.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/ui/Label.h"

namespace {

// 30 pictures (missing ones, so each is a placeholder with its path written on
// it) and 30 labels, in three panels, with a fade running on one panel.
nlohmann::json busyScreen() {
    nlohmann::json root = {{"name", "Screen"}, {"children", nlohmann::json::array()}};
    for (int p = 0; p < 3; ++p) {
        nlohmann::json panel = {{"name", "Panel" + std::to_string(p)},
                                {"components", {{{"type", "Panel"}, {"depth", p}}}},
                                {"children", nlohmann::json::array()}};
        for (int i = 0; i < 10; ++i) {
            const float x = -240.0f + 53.0f * static_cast<float>(i), y = 400.0f - 350.0f * static_cast<float>(p);
            panel["children"].push_back(
                {{"name", "Picture" + std::to_string(i)},
                 {"position", {x, y, 0}},
                 {"components",
                  {{{"type", "Sprite"},
                    {"picture", "Bench/Picture" + std::to_string(p * 10 + i)},
                    {"size", {120, 90}},
                    {"depth", i}}}}});
            panel["children"].push_back(
                {{"name", "Text" + std::to_string(i)},
                 {"position", {x, y - 80, 0}},
                 {"components",
                  {{{"type", "Label"}, {"text", "部屋 " + std::to_string(i) + " the door"}, {"fontSize", 24},
                    {"size", {200, 60}}, {"wrapWidth", 180}, {"effect", i % 3}}}}});
        }
        if (p == 1) panel["components"].push_back({{"type", "TweenAlpha"}, {"from", 0.2}, {"to", 1.0}, {"style", 2}});
        root["children"].push_back(panel);
    }
    return root;
}

void frameOfSixtyWidgets(benchmark::State& state) {
    engine::Engine engine({NIGHTCELL_FIXTURES, "", 1});
    engine.resources().addTemplateGenerator("Bench/", [](std::string_view) { return busyScreen(); });
    engine::Driver driver(engine);
    engine.instantiate("Bench/Screen");
    engine::OffscreenCanvas canvas;
    // A typed line changes every frame, as the talk window's does.
    engine::Label* typed = engine.find("Screen(Clone)/Panel0/Text0")->getComponent<engine::Label>();
    const std::string line = "a line that is typed one letter a frame";
    driver.stepFrame();
    canvas.draw(engine);  // first loads: fonts and line textures

    std::vector<double> millis;
    std::size_t letter = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        typed->text = line.substr(0, 1 + letter++ % line.size());
        driver.stepFrame();
        canvas.draw(engine);
        millis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(millis.begin(), millis.end());
    const double mean = std::accumulate(millis.begin(), millis.end(), 0.0) / static_cast<double>(millis.size());
    const std::size_t p99 = std::min(millis.size() - 1, millis.size() * 99 / 100);
    state.counters["mean_ms"] = mean;
    state.counters["p99_ms"] = millis[p99];
    state.counters["widgets"] = 60;
}
BENCHMARK(frameOfSixtyWidgets)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
