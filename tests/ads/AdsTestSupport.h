#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/backend/headless/Driver.h"
#include "engine/platform/Device.h"

class AdsManager;
class AdsManagerBanner;

namespace ads_test {

// The assets of the ad tests: slot and banner templates and start scenes.
std::string assetsDir();

// Sets or clears an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::optional<std::string>& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

// A fresh folder under the system's temporary folder, removed afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The device as a test wants it; the desktop's facts come back afterwards.
class DeviceSetting {
public:
    DeviceSetting(const std::string& locale, engine::ScreenFacts screen = {});
    ~DeviceSetting();
};

// Which network's banner of the slot is on screen: "" for none, "+" joined
// for several.
std::string visibleNetworks(const AdsManagerBanner& slot);

// Steps frames with a little real time between them, so that answers from
// the loopback server can arrive; false when the test still fails after
// `wallSeconds` of real time.
bool pumpUntil(engine::Driver& driver, const std::function<bool()>& test, double wallSeconds = 20);

// One run of the game: an engine over a stored-preferences file that
// outlives it, started in a scene of the ad test assets.
class GameRun {
public:
    GameRun(const std::filesystem::path& prefsFile, const std::string& scene);

    engine::Engine& engine() { return *engine_; }
    engine::Driver& driver() { return *driver_; }
    AdsManager* manager() const;
    // Until the configuration has been handed over.
    bool awaitHandOver();

private:
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Driver> driver_;
};

}  // namespace ads_test
