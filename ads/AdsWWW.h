#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdsConfigTarget.h"
#include "ads/AdsDataClass.h"
#include "engine/platform/Http.h"
#include "engine/scene/Component.h"

// Fetches the remote ad configuration once per run: a version file tells
// whether the settings cached on the device are current; if not, the settings
// are downloaded, checked, cached and applied. Every way through ends with
// one hand-over to the ad manager on the same object.
class AdsWWW : public engine::Component {
    NC_COMPONENT(AdsWWW, engine::Component)
public:
    static constexpr std::size_t maxVersionBytes = 64 * 1024;
    static constexpr std::size_t maxSettingsBytes = 1024 * 1024;

    bool bDebugLog = false;

    void readFields(engine::Fields& fields) override;

    // Resolves the address and completes the folder and file names; false when
    // nothing is to be fetched, and the manager hands over to itself at once.
    static bool prepareStart(AdsDataClass::AdsWWWInfo& info);
    void WWWConnectStart(const AdsDataClass::AdsWWWInfo& info);

    static const char* versionKey(bool modeDev);
    // A version text is a whole number of 0 or more, spaces and line ends aside.
    static std::optional<int> parseVersion(std::string_view text);
    // Writes the checked values into the manager's records, rejecting unusable ones.
    static void applySettings(const std::vector<AdsDataClass::AdsSettingItem>& items,
                              AdsConfigTarget& target);

private:
    using Items = std::vector<AdsDataClass::AdsSettingItem>;

    engine::Routine scWWWConnectStart();
    engine::Routine ResponceCheckForTimeOutWWW(std::shared_ptr<const engine::HttpRequest> request);

    std::optional<int> versionOf(const engine::HttpRequest& request) const;
    void takeDownload(const engine::HttpRequest& request, std::optional<int> served);
    std::optional<std::filesystem::path> cacheFile() const;
    std::optional<Items> readCache() const;
    std::optional<Items> readCacheFile(const std::optional<std::filesystem::path>& file) const;
    bool writeCache(const std::string& bytes) const;
    void removeStaleParts() const;
    void handOver(const Items& items);
    void clearStoredVersions() const;
    template <class... Parts>
    void debugLog(const Parts&... parts) const;

    std::unique_ptr<engine::HttpClient> http_;
    AdsDataClass::AdsWWWInfo info_;
    bool started_ = false;
    bool handedOver_ = false;
};
