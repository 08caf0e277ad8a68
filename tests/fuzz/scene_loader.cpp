// The scene and template loader over any JSON: it builds the objects or throws
// LoadError, and leaves nothing behind either way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneBuilder.h"

namespace {

// One engine serves all inputs, so an object left over from one input would show up in the count
// of a later one.
engine::Engine& fuzzedEngine() {
    static engine::Engine engine{engine::EngineOptions{NIGHTCELL_FUZZ_ASSETS, {}, 1}};
    return engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setLevel(engine::LogLevel::Silent);
    engine::Engine& engine = fuzzedEngine();
    // With exceptions off, bad JSON gives a discarded value instead of throwing, and the next line
    // drops it.
    auto doc = std::make_shared<const nlohmann::json>(nlohmann::json::parse(data, data + size, nullptr, false));
    if (doc->is_discarded()) return 0;
    engine::SceneBuilder builder(engine);
    try {
        for (engine::GameObject* top : builder.buildScene(doc, "Scenes/Fuzz")) engine.destroy(top);
    } catch (const engine::LoadError&) {
    }
    try {
        // The same document goes through the template path too, whether or not the scene path
        // threw.
        engine.destroy(builder.buildTemplate(doc, "Fuzz/Input", nullptr));
    } catch (const engine::LoadError&) {
    }
    // Destroyed objects are freed at the end of a frame, so the count is checked only after one
    // has run.
    engine.frame(16'667);
    if (engine.liveObjectCount() != 0) std::abort();
    return 0;
}
