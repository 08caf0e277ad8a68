// A monkey player: from a seed it plays the headless game a little way along a
// chapter's walkthrough, then taps whatever can be tapped, with random waits.
// It fails a seed on a frame over 1 s of real time, on a screen that no tap
// changes for 60 s of game time, on a room at rest that shows no way on, and
// when the walkthrough, started again from the store the monkey left, no longer
// reaches the chapter's result. A crash or a sanitizer report ends the program,
// after the seed was printed.
//
//   monkey --walkthroughs DIR --seeds FIRST..LAST [--assets DIR] [--taps N] [--work DIR] [--verbose]
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/AppManager.h"
#include "core/SaveKeys.h"
#include "stage/GameManager.h"
#include "engine/Engine.h"
#include "engine/backend/headless/Driver.h"
#include "engine/backend/headless/PlayScript.h"
#include "engine/media/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/Reachability.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"

namespace fs = std::filesystem;
using engine::concat;

namespace {

constexpr double slowFrameSeconds = 1.0;
constexpr double stillScreenSeconds = 60.0;
constexpr double sweepWaitSeconds = 0.5;
// A room at rest that shows no way out for this long of random taps is locked,
// even where some unlikely tap would bring the way back.
constexpr double noWayOutSeconds = 5.0;
constexpr int defaultTaps = 150;
// Chapters past this one have a story script but no rooms yet: nothing there to play.
constexpr int lastPlayableChapter = 2;
// The game's own runs use this seed: the walkthrough then plays as its test does.
constexpr std::uint64_t gameSeed = 1;

// A walkthrough and the store it starts from; which one replays a store
// depends on the chapter that store has cleared.
struct Walkthrough {
    const char* file;
    const char* startingStore;
    int clearedBefore;
};

const Walkthrough walkthroughs[] = {
    {"main_road.play", "{}", 0},
    {"chapter2.play", R"({"FirstKidou": 1, "ClearStgNum": 1, "ArchiveItem": "000000"})", 1},
};

struct Options {
    fs::path walkthroughDir;
    std::string assets = NIGHTCELL_SOURCE_ASSETS;
    fs::path work;
    std::uint64_t firstSeed = 1, lastSeed = 1;
    int taps = defaultTaps;
    bool verbose = false;
};

struct Fault {
    std::string what;
};

std::string readText(const fs::path& file) {
    bool ok = false;
    std::string text = engine::readFileBytes(file, ok);
    if (!ok) throw std::runtime_error("cannot read " + file.string());
    return text;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool inPlayableScreen(const engine::Engine& engine) {
    if (engine.sceneName() != "Game") return true;
    const AppManager* app = AppManager::instance();
    return app != nullptr && !app->bEndingMode && !app->bProfileMode && !app->bGojituMode &&
           app->iStgNum <= lastPlayableChapter;
}

bool shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeInHierarchy(); }

// Empty when a tap at the object's centre reaches it; else what stops it.
std::string unreachable(const engine::Engine& engine, const engine::Ref<engine::GameObject>& object) {
    if (!object) return "is gone";
    if (!shown(object)) return object->path() + " is hidden";
    const auto* collider = object->getComponent<engine::BoxCollider>();
    const auto rect = collider != nullptr ? engine::colliderRect(*collider) : std::nullopt;
    if (!rect) return object->path() + " has no collider";
    const engine::Vec2 view = engine::viewOrigin(engine);
    const engine::GameObject* top = engine::topColliderAt(engine, {rect->center().x - view.x, rect->center().y - view.y});
    if (top == object.get()) return {};
    return object->path() + " lies under " + (top != nullptr ? top->path() : std::string("nothing"));
}

// In a room at rest (no talk, close-up, guard or fade up) the player must have a
// way on: the zoom's back button, or the footer arrows once the chapter has
// shown them. Empty when there is one, or when the room is not at rest.
std::string missingWayOut(const engine::Engine& engine, bool footerSeen) {
    if (engine.sceneName() != "Game" || engine.sceneLoadPending()) return {};
    const engine::GameObject* host = engine.find("SceneManager");
    const auto* gm = host != nullptr ? host->getComponent<stage::GameManager>() : nullptr;
    if (gm == nullptr) return {};
    for (const auto* busy : {&gm->touchGuard, &gm->touchGuard2, &gm->talkWindow, &gm->fadePanel, &gm->adPopUpBack}) {
        if (shown(*busy)) return {};
    }
    if (gm->bZmItemShown) return {};
    if (gm->bBgZoom) return unreachable(engine, gm->bgZoomBackBtn);
    if (!footerSeen) return {};
    const std::string a = unreachable(engine, gm->footerBtnA), b = unreachable(engine, gm->footerBtnB);
    return a.empty() || b.empty() ? "" : a + " and " + b;
}

bool footerShown(const engine::Engine& engine) {
    const engine::GameObject* host = engine.find("SceneManager");
    const auto* gm = host != nullptr ? host->getComponent<stage::GameManager>() : nullptr;
    return gm != nullptr && engine.sceneName() == "Game" && shown(gm->footerBtns);
}

// What the player sees change: the scene, what can be tapped and every text shown.
std::string screenState(const engine::Engine& engine) {
    std::string state = engine.sceneName();
    for (const engine::OrderedObject& entry : engine::orderedActiveObjects(engine)) {
        const engine::GameObject& object = *entry.object;
        if (object.getComponent<engine::BoxCollider>() != nullptr) state += "|" + object.path();
        if (const auto* label = object.getComponent<engine::Label>(); label != nullptr && label->enabled()) {
            state += "|" + object.path() + "=" + label->text;
        }
    }
    return state;
}

// Every object a tap can reach now: the topmost collider at the centre of each shown one.
std::vector<engine::Vec2> tapPoints(const engine::Engine& engine) {
    std::vector<engine::Vec2> points;
    std::set<const engine::GameObject*> reached;
    const engine::Vec2 view = engine::viewOrigin(engine);
    for (const engine::OrderedObject& entry : engine::orderedActiveObjects(engine)) {
        for (const engine::BoxCollider* collider : entry.object->getComponents<engine::BoxCollider>()) {
            if (!collider->enabled()) continue;
            const auto rect = engine::colliderRect(*collider);
            if (!rect) continue;
            const engine::Vec2 point{rect->center().x - view.x, rect->center().y - view.y};
            const engine::GameObject* top = engine::topColliderAt(engine, point);
            if (top != nullptr && reached.insert(top).second) points.push_back(point);
        }
    }
    return points;
}

class MonkeyRun {
public:
    MonkeyRun(const Options& options, std::uint64_t seed) : options_(options), seed_(seed), random_(seed) {}

    std::optional<Fault> play() {
        const Walkthrough& road = walkthroughs[random_() % std::size(walkthroughs)];
        const fs::path store = options_.work / ("monkey-" + std::to_string(seed_) + ".json");
        std::ofstream(store, std::ios::trunc) << road.startingStore;
        const std::vector<std::string> lines = linesOf(readText(options_.walkthroughDir / road.file));
        const std::size_t cut = random_() % (lines.size() + 1);
        note(concat("walkthrough ", road.file, " to line ", cut, " of ", lines.size()));
        std::optional<Fault> fault = playMonkey(store, lines, cut);
        if (!fault) fault = replay(store);
        fs::remove(store);
        return fault;
    }

private:
    std::optional<Fault> playMonkey(const fs::path& store, const std::vector<std::string>& lines, std::size_t cut) {
        engine::Engine engine({options_.assets, store.string(), gameSeed});
        engine::Driver driver(engine);
        if (!engine.loadSceneNow("Init")) return Fault{"cannot start in scene Init"};
        std::string prefix;
        for (std::size_t i = 0; i < cut; ++i) prefix += lines[i] + "\n";
        engine::PlayScript script(driver);
        if (!script.run(prefix, "walkthrough prefix")) return Fault{"the walkthrough's own lines failed: " + script.error()};
        std::optional<Fault> fault = tapAbout(engine, driver);
        engine.quit();
        return fault;
    }

    std::optional<Fault> tapAbout(engine::Engine& engine, engine::Driver& driver) {
        std::uniform_real_distribution<double> waitSeconds(0.05, 3.0);
        std::string seen = screenState(engine);
        double seenSince = engine.clock().nowSeconds();
        // A room that looks locked is played on until the lock is sure or gone.
        for (int action = 0; (action < options_.taps || lockedSince_) && !engine.quitRequested(); ++action) {
            if (!inPlayableScreen(engine) && !engine.sceneLoadPending()) {
                note("stops at a chapter that is not built yet");
                break;
            }
            const std::vector<engine::Vec2> points = tapPoints(engine);
            const bool tap = !points.empty() && random_() % 4 != 0;
            if (tap) {
                const engine::Vec2 point = points[random_() % points.size()];
                const engine::GameObject* hit = engine.tapAt(point);
                note(concat("tap ", engine.sceneName(), " at ", point.x, ",", point.y, hit ? " on " + hit->path() : ""));
                if (auto fault = step(engine, driver, 1.0 / engine::Driver::framesPerSecond)) return fault;
            } else if (auto fault = step(engine, driver, waitSeconds(random_))) {
                return fault;
            }
            if (auto fault = checkWayOut(engine)) return fault;
            const std::string now = screenState(engine);
            if (now != seen) {
                seen = now;
                seenSince = engine.clock().nowSeconds();
            } else if (engine.clock().nowSeconds() - seenSince >= stillScreenSeconds) {
                if (auto fault = sweep(engine, driver, seen)) return fault;
                seen = screenState(engine);
                seenSince = engine.clock().nowSeconds();
            }
        }
        return std::nullopt;
    }

    std::optional<Fault> checkWayOut(engine::Engine& engine) {
        if (engine.sceneName() != footerScene_) {
            footerScene_ = engine.sceneName();
            footerSeen_ = false;
        }
        footerSeen_ = footerSeen_ || footerShown(engine);
        const std::string missing = missingWayOut(engine, footerSeen_);
        const double now = engine.clock().nowSeconds();
        if (missing.empty()) {
            lockedSince_.reset();
            return std::nullopt;
        }
        if (!lockedSince_) lockedSince_ = now;
        if (now - *lockedSince_ < noWayOutSeconds) return std::nullopt;
        return Fault{concat("soft-lock: no way out of a room at rest for ", noWayOutSeconds, " s: ", missing)};
    }

    // The screen stood still for a minute: one tap on everything tappable must change it.
    std::optional<Fault> sweep(engine::Engine& engine, engine::Driver& driver, const std::string& still) {
        const std::vector<engine::Vec2> points = tapPoints(engine);
        for (const engine::Vec2 point : points) {
            engine.tapAt(point);
            if (auto fault = step(engine, driver, sweepWaitSeconds)) return fault;
            if (screenState(engine) != still) return std::nullopt;
        }
        std::string names;
        for (const engine::Vec2 point : points) {
            const engine::GameObject* top = engine::topColliderAt(engine, point);
            names += (names.empty() ? "" : ", ") + (top != nullptr ? top->path() : std::string("?"));
        }
        return Fault{concat("soft-lock: in scene ", engine.sceneName(), " no tap on any tappable object (", names,
                            ") changed the screen for ", stillScreenSeconds, " s of game time")};
    }

    // Frames for this much game time, each timed against the wall clock.
    std::optional<Fault> step(engine::Engine& engine, engine::Driver& driver, double seconds) {
        const engine::Micros until = engine.clock().now() + engine::secondsToMicros(seconds);
        do {
            const auto start = std::chrono::steady_clock::now();
            driver.stepFrame();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            if (took.count() > slowFrameSeconds) {
                return Fault{concat("a frame in scene ", engine.sceneName(), " took ", took.count(), " s")};
            }
        } while (engine.clock().now() < until && !engine.quitRequested());
        return std::nullopt;
    }

    // The walkthrough of the chapter the store is at must still reach its result.
    std::optional<Fault> replay(const fs::path& store) {
        bool ok = false;
        const engine::Prefs::Reading reading = engine::Prefs::read(engine::readFileBytes(store, ok));
        if (!ok || !reading.unreadable.empty()) return Fault{"the store is unreadable: " + reading.unreadable};
        const auto cleared = reading.values.find(SaveKeys::ClearStgNum);
        const int* chapter = cleared != reading.values.end() ? std::get_if<int>(&cleared->second) : nullptr;
        const int clearedBefore = chapter != nullptr ? *chapter : 0;
        for (const Walkthrough& road : walkthroughs) {
            if (road.clearedBefore != clearedBefore) continue;
            note(concat("replaying ", road.file));
            engine::Engine engine({options_.assets, store.string(), gameSeed});
            engine::Driver driver(engine);
            if (!engine.loadSceneNow("Init")) return Fault{"cannot start in scene Init"};
            engine::PlayScript script(driver);
            const bool passed = script.run(readText(options_.walkthroughDir / road.file), road.file);
            engine.quit();
            if (!passed) return Fault{"soft-lock: from the store the monkey left, " + script.error()};
        }
        return std::nullopt;
    }

    void note(const std::string& line) const {
        if (options_.verbose) std::cout << "  seed " << seed_ << ": " << line << '\n';
    }

    const Options& options_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    std::string footerScene_;
    bool footerSeen_ = false;
    std::optional<double> lockedSince_;
};

std::optional<std::uint64_t> parseSeed(std::string_view text) {
    const auto value = engine::parseDouble(text);
    if (!value || *value < 0 || *value > 1e15 || *value != static_cast<double>(static_cast<std::uint64_t>(*value))) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(*value);
}

std::string parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--walkthroughs" && hasValue) {
            options.walkthroughDir = argv[++i];
        } else if (arg == "--assets" && hasValue) {
            options.assets = argv[++i];
        } else if (arg == "--work" && hasValue) {
            options.work = argv[++i];
        } else if (arg == "--taps" && hasValue) {
            const auto taps = engine::parseInt(argv[++i]);
            if (!taps || *taps < 0) return "--taps needs a whole number";
            options.taps = *taps;
        } else if (arg == "--seeds" && hasValue) {
            const std::string range = argv[++i];
            const std::size_t dots = range.find("..");
            const auto first = parseSeed(range.substr(0, dots));
            const auto last = dots == std::string::npos ? first : parseSeed(range.substr(dots + 2));
            if (!first || !last || *last < *first) return "--seeds needs FIRST..LAST";
            options.firstSeed = *first;
            options.lastSeed = *last;
        } else {
            return "unknown or incomplete option " + arg;
        }
    }
    if (options.walkthroughDir.empty()) return "--walkthroughs DIR is needed";
    if (options.work.empty()) options.work = fs::temp_directory_path() / ("nightcell-monkey-" + std::to_string(::getpid()));
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (const std::string problem = parse(argc, argv, options); !problem.empty()) {
        std::cerr << "monkey: " << problem << "\nusage: monkey --walkthroughs DIR --seeds FIRST..LAST [--assets DIR]"
                  << " [--taps N] [--work DIR] [--verbose]\n";
        return 2;
    }
    engine::Log::setLevel(options.verbose ? engine::LogLevel::Warning : engine::LogLevel::Silent);
    engine::Reachability::setMode(engine::NetworkMode::Online);
    fs::create_directories(options.work);
    int faults = 0;
    for (std::uint64_t seed = options.firstSeed; seed <= options.lastSeed; ++seed) {
        std::cout << "monkey seed " << seed << std::endl;
        const std::optional<Fault> fault = MonkeyRun(options, seed).play();
        if (fault) {
            ++faults;
            std::cout << "monkey seed " << seed << " FAILED: " << fault->what << "\n  again: monkey --seeds " << seed
                      << " --walkthroughs " << options.walkthroughDir.string() << " --verbose" << std::endl;
        }
    }
    std::cout << "monkey: " << faults << " of " << (options.lastSeed - options.firstSeed + 1) << " seeds failed"
              << std::endl;
    return faults == 0 ? 0 : 1;
}
