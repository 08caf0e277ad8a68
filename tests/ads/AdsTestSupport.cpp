/*
 * Gives the ad tests their surroundings: changes to the environment, the temporary folder and the
 * device that destructors take back, and a GameRun that starts an engine in a scene and steps it.
 * Environment and device have to be set before a GameRun is built, since its constructor already
 * loads the scene. Waiting goes through pumpUntil, on which awaitHandOver rests.
 */
#include "AdsTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "ads/AdsManager.h"
#include "ads/AdsManagerBanner.h"

namespace ads_test {

std::string assetsDir() {
    return std::string(NIGHTCELL_FIXTURES) + "/../ads/assets";
}

ScopedEnv::ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The old value is copied before the write, because setenv may change the storage that getenv
    // points into.
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value) {
        ::setenv(name, value->c_str(), 1);
    } else {
        ::unsetenv(name);
    }
}

ScopedEnv::~ScopedEnv() {
    if (previous_) {
        ::setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
        ::unsetenv(name_.c_str());
    }
}

TempFolder::TempFolder() {
    // The process id keeps test processes running side by side apart, and the counter does so for
    // folders within one process. A leftover of the same name is removed first.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("nightcell-ads-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

DeviceSetting::DeviceSetting(const std::string& locale, engine::ScreenFacts screen) {
    engine::Device::setLocaleOverride(locale);
    engine::Device::setScreen(screen);
}

DeviceSetting::~DeviceSetting() {
    engine::Device::setLocaleOverride(std::nullopt);
    engine::Device::setScreen({});
}

std::string visibleNetworks(const AdsManagerBanner& slot) {
    const auto& d = slot.C_DataBanner;
    std::string shown;
    const std::pair<const char*, const engine::Ref<BannerAd>*> banners[] = {
        {"Nend", &d.gcNend}, {"Zucks", &d.gcZucks}, {"Adfuri", &d.auAdfuri}};
    for (const auto& [name, banner] : banners) {
        if (*banner && (*banner)->isShowing())
            shown += (shown.empty() ? "" : "+") + std::string(name);
    }
    return shown;
}

bool pumpUntil(engine::Driver& driver, const std::function<bool()>& test, double wallSeconds) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The test is tried before the deadline and the first frame, so a condition that already holds
    // costs no frame.
    while (!test()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        driver.stepFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

GameRun::GameRun(const std::filesystem::path& prefsFile, const std::string& scene)
    : engine_(std::make_unique<engine::Engine>(
          engine::EngineOptions{assetsDir(), prefsFile.string(), 11})),
      driver_(std::make_unique<engine::Driver>(*engine_)) {
    engine_->loadSceneNow(scene);
}

AdsManager* GameRun::manager() const {
    return AdsManager::instance();
}

bool GameRun::awaitHandOver() {
    return pumpUntil(*driver_,
                     [this] { return manager() != nullptr && manager()->bAdsReady(); });
}

}  // namespace ads_test
