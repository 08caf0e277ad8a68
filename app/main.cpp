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
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace {

constexpr const char* startScene = "Init";
constexpr const char* adsUrlOption = "--ads-url";
constexpr int usageError = 2;
constexpr const char* synopsis =
    "usage: nightcell [--headless] [--play SCRIPT] [--scene NAME] [--prefs PATH] [--assets DIR]\n"
    "                 [--seed N] [--seconds S] [--offline | --online] [--font FILE]\n"
    "                 [--ads-url URL] [--verbose] [--help]\n";
constexpr const char* gameUsage =
    "  --ads-url URL  the ad configuration's base address (also NIGHTCELL_ADS_URL)\n";
constexpr const char* howToPlay =
    "\nHow to play: click or touch to tap. Tap the talk window to go on; the skip button\n"
    "skips the rest of a talk. Tap an item in the box once to select it and again for its\n"
    "close-up; there, select a second item and tap \"Gousei\" to combine the two.\n"
    "F11 toggles full screen; Escape does nothing yet. Closing the window quits and saves.\n";
constexpr const char* storeNotice = "progress will not be kept";
constexpr int noticeDepth = 100000;
constexpr float noticeY = 510;
constexpr int noticeFontSize = 24;

// Every fault here would otherwise surface only later, mid-game.
std::string problemBeforeStart(const engine::CommandLine& options, const std::string& prefsPath) {
    // The first fault found is the one returned, and an empty string means the game can start. A
    // play script is checked only when one was named.
    if (const std::string problem = engine::Prefs::problemWithPath(prefsPath); !problem.empty()) return problem;
    if (!options.playScript.empty()) {
        if (const std::string why = engine::unreadableReason(options.playScript); !why.empty()) {
            return "the play script " + options.playScript + " " + why;
        }
    }
    // This has to see the font given by --font, so applyPlatformOptions must have run before.
    return engine::Fonts::checkFile();
}

// Shown over every screen for the whole run, so a player in a window knows.
void showStoreNotice(engine::Engine& engine) {
    engine::GameObject* notice = engine.createObject("StoreNotice");
    notice->addComponent<engine::Panel>()->depth = noticeDepth;
    engine::GameObject* text = engine.createObject("StoreNoticeText", notice);
    text->setLocalPosition({0, noticeY, 0});
    auto* label = text->addComponent<engine::Label>();
    label->text = storeNotice;
    label->align = engine::TextAlign::Center;
    label->verticalAlign = engine::TextVerticalAlign::Middle;
    label->fontSize = noticeFontSize;
    label->effect = engine::TextEffect::Outline;
    // The notice is made before the first scene is loaded, so it has to be marked as kept before
    // that load.
    engine.keepAcrossLoads(notice);
    // Activated last, when the panel and the label already have their depth, text and style.
    engine.activateTree(*notice);
}

// A directory given by option is taken as it stands, without a look at the disk. Otherwise
// "assets" beside the program wins over the path fixed at build time. If argv0 is a bare
// "nightcell", its parent path is empty and the lookup becomes "assets" in the working directory.
std::string findAssets(const std::string& given, const char* argv0) {
    if (!given.empty()) return given;
    const std::filesystem::path besideBinary = std::filesystem::path(argv0).parent_path() / "assets";
    // With an error code the check does not throw; a directory that cannot be examined counts as
    // absent and the next choice is taken.
    std::error_code ec;
    if (std::filesystem::is_directory(besideBinary, ec)) return besideBinary.string();
    return NIGHTCELL_SOURCE_ASSETS;
}

// The pictures and sounds the build drew: beside the binary when shipped, else in the build tree.
std::string findDrawn(const char* argv0) {
    const std::filesystem::path besideBinary = std::filesystem::path(argv0).parent_path() / "drawn";
    std::error_code ec;
    if (std::filesystem::is_directory(besideBinary, ec)) return besideBinary.string();
    return NIGHTCELL_DRAWN_ASSETS;
}

void applyPlatformOptions(const engine::CommandLine& options) {
    // With neither word given, the mode stays as Reachability has it.
    if (options.network == "online") engine::Reachability::setMode(engine::NetworkMode::Online);
    if (options.network == "offline") engine::Reachability::setMode(engine::NetworkMode::Offline);
    if (!options.fontFile.empty()) engine::Fonts::setOverride(options.fontFile);
}

void applyGameOptions(const engine::CommandLine& options) {
    // The value is found under the option's full name, dashes included, which is the same constant
    // that main hands to the parser.
    if (const auto url = options.gameValues.find(adsUrlOption); url != options.gameValues.end())
        AdsConfigAddress::setFromCommandLine(url->second);
}

int runHeadless(engine::Engine& engine, const engine::CommandLine& options) {
    engine::installHeadlessDrawing(engine);
    engine::Driver driver(engine);
    // Without a script the run is simply the requested number of seconds, and it ends with exit
    // code 0.
    if (options.playScript.empty()) {
        driver.advance(options.seconds);
        engine.quit();
        return 0;
    }
    engine::PlayScript script(driver);
    // The result is held back so that the engine quits on both outcomes before the message and the
    // exit code are chosen.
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
    // The range starts at argv + 1 to leave out the program's name. The last argument tells the
    // parser which option belongs to the game and not to the engine.
    const std::string problem = engine::CommandLine::parse({argv + 1, argv + argc}, options, {adsUrlOption});
    // Help comes before the problem check: once the parser has set it, the full text goes to
    // standard output with code 0, even if another argument was wrong.
    if (options.help) {
        std::cout << synopsis << engine::CommandLine::usage() << gameUsage << howToPlay;
        return 0;
    }
    if (!problem.empty()) {
        std::cerr << "nightcell: " << problem << '\n' << synopsis << engine::CommandLine::usage() << gameUsage;
        return usageError;
    }
    // The log level, network mode, font and ad address are set before the engine is built, so they
    // already hold during its construction and the first scene load.
    if (options.verbose) engine::Log::setLevel(engine::LogLevel::Debug);
    applyPlatformOptions(options);
    applyGameOptions(options);

    engine::EngineOptions engineOptions;
    engineOptions.assetsDir = findAssets(options.assetsDir, argv[0]);
    engineOptions.prefsPath = options.prefsPath.empty() ? engine::Prefs::defaultFile().string() : options.prefsPath;
    engineOptions.seed = options.seed;
    engineOptions.drawnDir = findDrawn(argv[0]);
    // Checked before the engine exists, so a bad path ends the program with code 2 and no window
    // or scene has to be taken down.
    if (const std::string fault = problemBeforeStart(options, engineOptions.prefsPath); !fault.empty()) {
        std::cerr << "nightcell: " << fault << '\n';
        return usageError;
    }
    engine::Engine engine(engineOptions);
    // A store that cannot be written does not stop the game; the player is only told.
    if (!engine.prefs().writable()) showStoreNotice(engine);

    const std::string firstScene = options.scene.empty() ? startScene : options.scene;
    // A scene that will not load ends with 1, which keeps it apart from the 2 of a wrong command
    // line.
    if (!engine.loadSceneNow(firstScene)) {
        std::cerr << "nightcell: cannot start in scene \"" << firstScene << "\"\n";
        return 1;
    }
    // Only the headless run is handed the command line, for its script and its seconds. The
    // windowed run gets default window options, and its result becomes the exit code.
    if (options.headless) return runHeadless(engine, options);
    return engine::runWindowed(engine, engine::WindowOptions{});
}
