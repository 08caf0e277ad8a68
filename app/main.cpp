// The desktop game: a window, or headless for scripted play and screenshots.
#include <filesystem>
#include <iostream>

#include "ads/AdsConfigAddress.h"
#include "engine/Engine.h"
#include "engine/backend/headless/CommandLine.h"
#include "engine/backend/headless/Driver.h"
#include "engine/backend/headless/PlayScript.h"
#include "engine/backend/sdl/OffscreenCanvas.h"
#include "engine/backend/sdl/WindowRunner.h"
#include "engine/media/Fonts.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"

namespace {

constexpr const char* startScene = "Init";
constexpr const char* adsUrlOption = "--ads-url";
constexpr const char* gameUsage =
    "  --ads-url URL the ad configuration's base address (also NIGHTCELL_ADS_URL)\n";

std::string findAssets(const std::string& given, const char* argv0) {
    if (!given.empty()) return given;
    const std::filesystem::path besideBinary = std::filesystem::path(argv0).parent_path() / "assets";
    std::error_code ec;
    if (std::filesystem::is_directory(besideBinary, ec)) return besideBinary.string();
    return NIGHTCELL_SOURCE_ASSETS;
}

void applyPlatformOptions(const engine::CommandLine& options) {
    if (options.network == "online") engine::Reachability::setMode(engine::NetworkMode::Online);
    if (options.network == "offline") engine::Reachability::setMode(engine::NetworkMode::Offline);
    if (!options.fontFile.empty()) engine::Fonts::setOverride(options.fontFile);
}

void applyGameOptions(const engine::CommandLine& options) {
    if (const auto url = options.gameValues.find(adsUrlOption); url != options.gameValues.end())
        AdsConfigAddress::setFromCommandLine(url->second);
}

int runHeadless(engine::Engine& engine, const engine::CommandLine& options) {
    engine::installHeadlessDrawing(engine);
    engine::Driver driver(engine);
    if (options.playScript.empty()) {
        driver.advance(options.seconds);
        engine.quit();
        return 0;
    }
    engine::PlayScript script(driver);
    const bool passed = script.runFile(options.playScript);
    engine.quit();
    if (!passed) {
        std::cerr << "play script failed: " << script.error() << '\n';
        return 1;
    }
    std::cout << "play script passed: " << options.playScript << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    engine::CommandLine options;
    const std::string problem = engine::CommandLine::parse({argv + 1, argv + argc}, options, {adsUrlOption});
    if (!problem.empty() || options.help) {
        if (!problem.empty()) std::cerr << "nightcell: " << problem << '\n';
        std::cerr << engine::CommandLine::usage() << gameUsage;
        return problem.empty() ? 0 : 2;
    }
    if (options.verbose) engine::Log::setLevel(engine::LogLevel::Debug);
    applyPlatformOptions(options);
    applyGameOptions(options);

    engine::EngineOptions engineOptions;
    engineOptions.assetsDir = findAssets(options.assetsDir, argv[0]);
    engineOptions.prefsPath = options.prefsPath.empty() ? engine::Prefs::defaultFile().string() : options.prefsPath;
    engineOptions.seed = options.seed;
    engine::Engine engine(engineOptions);

    const std::string firstScene = options.scene.empty() ? startScene : options.scene;
    if (!engine.loadSceneNow(firstScene)) {
        std::cerr << "nightcell: cannot start in scene \"" << firstScene << "\"\n";
        return 1;
    }
    if (options.headless) return runHeadless(engine, options);
    return engine::runWindowed(engine, engine::WindowOptions{});
}
