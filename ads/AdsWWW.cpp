/*
 * Runs one routine that compares a served version number with the one stored in the preferences,
 * then takes the settings from the cache file or from a download. prepareStart must have completed
 * the addresses in the info before WWWConnectStart gets it, because they are used as they stand.
 * The routine hands each finished request to versionOf or takeDownload, and its paths meet in
 * handOver. That applies the items to the AdsConfigTarget on the same object and then wakes it. An
 * empty item list stands for "nothing usable" and leaves the target's records as they were.
 */
#include "ads/AdsWWW.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "ads/AdsConfigAddress.h"
#include "ads/greeWebView.h"
#include "engine/Engine.h"
#include "engine/media/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/NumberText.h"
#include "engine/platform/Paths.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace fs = std::filesystem;

NC_METHODS(AdsWWW)
NC_REGISTER_COMPONENT(AdsWWW)

namespace {

// Text of nothing but white space gives an empty view. The result points into the given text and
// must not outlive it.
std::string_view trimmed(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The cache file is named by our own settings, never by a downloaded address.
bool isBareFileName(const std::string& name) {
    // A separator or ".." could lead out of the cache directory, and a NUL would cut the name
    // short in C file calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}

int checkedWeight(int value, std::string_view what) {
    // Out-of-range weights are pulled to the nearest bound, not refused: -5 becomes 0, with a
    // warning.
    const int weight = std::clamp(value, 0, AdsDataClass::maxWeight);
    if (weight != value)
        engine::logWarning("ad configuration: ", what, " ", value, " is out of range; using ",
                           weight);
    return weight;
}

// The value as a float seconds count, when it is one.
std::optional<float> finiteSeconds(double value) {
    // The range test has to come before the cast, since converting a double beyond float's range
    // is undefined. 30.5 passes, while 1e39, NaN and infinity give no value.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) return std::nullopt;
    return static_cast<float>(value);
}

void applyBanner(const AdsDataClass::AdsSettingItem& item, AdsConfigTarget& target) {
    // Slots are numbered from 1, so 0 and anything above the slot count are skipped.
    if (item.number < 1 || item.number > target.bannerSlotCount()) {
        engine::logDebug("ad configuration: no banner slot ", item.number);
        return;
    }
    AdsDataClass::AdsDataBanner* data = target.bannerData(item.number);
    if (data == nullptr) return;
    engine::logInfo("C_adsData.iRateNend:: ", item.rateNend);
    engine::logInfo("C_adsData.iRateZucks:: ", item.rateZucks);
    engine::logInfo("C_adsData.rateAdfuri:: ", item.rateAdfuri);
    // A missing or unusable period would rotate the banner every frame.
    const std::optional<float> period = finiteSeconds(item.switchTime);
    // The test is on the converted float, so a period as small as 1e-50, which becomes 0 as a
    // float, is refused too. The weights below are applied whether or not the period is.
    if (period && *period > 0) {
        data->fSwitchTime = *period;
    } else {
        engine::logWarning("ad configuration: banner ", item.number, " switchTime ",
                           item.switchTime, " is not a period; keeping ", data->fSwitchTime, " s");
    }
    data->iRateNend = checkedWeight(item.rateNend, "rateNend");
    data->iRateZucks = checkedWeight(item.rateZucks, "rateZucks");
    data->iRateAdfuri = checkedWeight(item.rateAdfuri, "rateAdfuri");
}

void applyInters(const AdsDataClass::AdsSettingItem& item, AdsConfigTarget& target) {
    AdsDataClass::AdsDataInters* data = target.intersData();
    if (data == nullptr) return;
    // A frequency of 0 or less becomes 1.
    data->iFrequency = std::max(1, item.frequency);
    // A negative interval becomes 0, but one that is not a finite float keeps the value already in
    // the record.
    if (const std::optional<float> interval = finiteSeconds(item.interval)) {
        data->fInterval = std::max(0.0f, *interval);
    } else {
        engine::logWarning("ad configuration: interval ", item.interval, " is not a time; keeping ",
                           data->fInterval, " s");
    }
    data->iRateNend = checkedWeight(item.rateNend, "rateNend");
    data->iRateZucks = checkedWeight(item.rateZucks, "rateZucks");
    data->iRateIm = checkedWeight(item.rateIm, "rateIm");
    data->iRateAdfuri = checkedWeight(item.rateAdfuri, "rateAdfuri");
}

void applyWebView(const AdsDataClass::AdsSettingItem& item, AdsConfigTarget& target) {
    std::string url = item.url;
    // An empty address is accepted without a warning. A refused one becomes empty, and setWebView
    // is still called with it.
    if (!url.empty() && !greeWebView::isPageAddress(url)) {
        engine::logWarning(
            "ad configuration: the web-view page is not an http or https address; no page");
        url.clear();
    }
    target.setWebView(url, std::max(0, item.frequency));
}

}  // namespace

template <class... Parts>
void AdsWWW::debugLog(const Parts&... parts) const {
    // The switch only stops the output: the arguments are evaluated by the caller either way.
    if (bDebugLog) engine::logInfo(parts...);
}

void AdsWWW::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("bDebugLog", bDebugLog);
}

// Edits the info in place. The folder name is joined on without a separator, so the resolved
// address has to end in a slash.
bool AdsWWW::prepareStart(AdsDataClass::AdsWWWInfo& info) {
    if (!info.bUseWWW) return false;
    info.URL = AdsConfigAddress::resolve(info.URL);
    if (info.URL.empty()) return false;
    info.URL += info.bModeDev ? "Dev/" : "Pub/";
    info.Ver = info.Ver_Android;
    info.Setting = info.Setting_Android;
    return true;
}

// Development and public settings keep separate version numbers, so one is never compared with the
// other.
const char* AdsWWW::versionKey(bool modeDev) {
    return modeDev ? "AdsVer_AndroidDev" : "AdsVer_AndroidPub";
}

std::optional<int> AdsWWW::parseVersion(std::string_view text) {
    // Trimming lets through the line end that often closes a text file: "12\r\n" gives 12. A
    // negative number counts as no version.
    const std::optional<int> version = engine::parseInt(trimmed(text));
    if (!version || *version < 0) return std::nullopt;
    return version;
}

void AdsWWW::WWWConnectStart(const AdsDataClass::AdsWWWInfo& info) {
    // The flag is never cleared, so a second call does nothing, even after the first fetch has
    // ended.
    if (started_) return;
    started_ = true;
    // Copied, because the routine reads it over many frames, when the caller's object may be gone.
    info_ = info;
    http_ = std::make_unique<engine::HttpClient>(engine::Engine::current().clock());
    // Must come before the routine reads the stored version. With debugging on, that then reads as
    // 0, so any served version above 0 leads to a fresh download.
    if (bDebugLog) {
        debugLog("WWWConnectStart");
        clearStoredVersions();
    }
    startRoutine(scWWWConnectStart());
}

void AdsWWW::clearStoredVersions() const {
    engine::Prefs& prefs = engine::Engine::current().prefs();
    for (const char* key :
         {"AdsVer_AndroidDev", "AdsVer_iOSDev", "AdsVer_AndroidPub", "AdsVer_iOSPub"}) {
        prefs.deleteKey(key);
    }
}

// Suspends the calling routine until the request is done, whether it succeeded or not; the caller
// has to check which. The shared pointer is taken by value to keep the request alive between
// frames.
engine::Routine AdsWWW::ResponceCheckForTimeOutWWW(
    std::shared_ptr<const engine::HttpRequest> request) {
    // The client cancels a request that outlives its time-out.
    for (;;) {
        // Polling before the test lets a request that finishes in this poll return in the same
        // frame. handOver destroys the client, so nothing may wait here after it.
        http_->poll();
        if (request->done()) co_return;
        co_await engine::nextFrame();
    }
}

engine::Routine AdsWWW::scWWWConnectStart() {
    removeStaleParts();
    // A missing key reads as 0, which therefore means that no version was ever stored.
    const int stored = engine::Engine::current().prefs().getInt(versionKey(info_.bModeDev), 0);
    auto versionRequest = http_->get(info_.URL + info_.Ver, {info_.fTimeOut, maxVersionBytes});
    debugLog("Ver ConnectURL => ", info_.URL, info_.Ver);
    debugLog("iFileVer => ", stored);
    co_await ResponceCheckForTimeOutWWW(versionRequest);

    const std::optional<int> served = versionOf(*versionRequest);
    // With neither a served nor a stored version the settings are not even requested, and the
    // manager starts with what it has.
    if (!served && stored == 0) {
        handOver({});
        co_return;
    }
    // With 7 stored, a served 7 or 6 uses the cache, and so does a failed version request; a
    // served 8 goes on to the download. If the cache turns out unreadable, control falls through
    // to the download as well.
    if (!served || stored >= *served) {
        if (served) debugLog("Local Success Start");
        co_await engine::nextFrame();
        if (const std::optional<Items> cached = readCache()) {
            handOver(*cached);
            co_return;
        }
    }

    debugLog("Json ConnectURL => ", info_.URL, info_.Setting);
    auto settingsRequest =
        http_->get(info_.URL + info_.Setting, {info_.fTimeOut, maxSettingsBytes});
    co_await ResponceCheckForTimeOutWWW(settingsRequest);
    // The served version may be empty here, when the version request failed and the cache could
    // not be read.
    takeDownload(*settingsRequest, served);
}

std::optional<int> AdsWWW::versionOf(const engine::HttpRequest& request) const {
    // A failed request and an unreadable text give the same empty result; only the log tells them
    // apart.
    const std::optional<int> version =
        request.succeeded() ? parseVersion(request.body()) : std::nullopt;
    if (version) {
        debugLog("Ver Connect Success");
    } else {
        debugLog("Ver Connect Failded");
        engine::logDebug("ad configuration: no version: ",
                         request.succeeded() ? "not a whole number" : request.error());
    }
    return version;
}

// Only settings that read as settings are cached, and the version is stored
// only once they are, so a bad download never replaces a good copy.
void AdsWWW::takeDownload(const engine::HttpRequest& request, std::optional<int> served) {
    // Starts as the transfer's error, and parseSettings gets the same string for its own reason,
    // so one log line serves both failures.
    std::string problem = request.error();
    std::optional<Items> downloaded;
    if (request.succeeded()) downloaded = AdsDataClass::parseSettings(request.body(), problem);
    // A failure leaves the cache file and the stored version untouched and hands over an empty
    // list.
    if (!downloaded) {
        debugLog("Json Connect Failed");
        engine::logDebug("ad configuration: settings not taken: ", problem);
        handOver({});
        return;
    }
    debugLog("Json Connect Success");
    debugLog(request.body());
    // If the write fails, the settings still serve this run but the old number stays. With 3
    // stored and 4 served, the next run compares 3 with 4 again and downloads once more.
    if (writeCache(request.body()) && served) {
        engine::Prefs& prefs = engine::Engine::current().prefs();
        prefs.setInt(versionKey(info_.bModeDev), *served);
        prefs.save();
    }
    handOver(*downloaded);
}

// No path means no caching at all: reading finds nothing, writing reports failure and the clean-up
// returns at once.
std::optional<fs::path> AdsWWW::cacheFile() const {
    if (!isBareFileName(info_.Setting)) return std::nullopt;
    return engine::Paths::cacheDirectory() / info_.Setting;
}

std::optional<AdsWWW::Items> AdsWWW::readCache() const {
    const std::optional<fs::path> file = cacheFile();
    debugLog("Local FilePath => file://", file ? file->string() : std::string());
    std::optional<Items> items = readCacheFile(file);
    debugLog(items ? "Local Connect Success" : "Local Connect Failed");
    return items;
}

std::optional<AdsWWW::Items> AdsWWW::readCacheFile(const std::optional<fs::path>& file) const {
    if (!file) return std::nullopt;
    std::error_code ec;
    // The size is checked before reading, so an oversized file is never loaded. A missing file
    // ends here too, through the error code.
    const auto size = fs::file_size(*file, ec);
    if (ec || size > maxSettingsBytes) return std::nullopt;
    bool ok = false;
    const std::string text = engine::readFileBytes(*file, ok);
    if (!ok) return std::nullopt;
    debugLog(text);
    std::string problem;
    std::optional<Items> items = AdsDataClass::parseSettings(text, problem);
    if (!items) engine::logDebug("ad configuration: the cached settings are unusable: ", problem);
    return items;
}

// Temporary file, flushed to disk, then renamed over the old one: a crash
// leaves either the old cache or the new, never half of one.
bool AdsWWW::writeCache(const std::string& bytes) const {
    const std::optional<fs::path> file = cacheFile();
    if (!file) return false;
    std::error_code ec;
    // The error is not looked at here, because a folder that could not be made shows up as a
    // failed fopen.
    fs::create_directories(file->parent_path(), ec);
    // The process number keeps two running copies of the game out of each other's part file, and
    // lets removeStaleParts find out whose it was.
    const fs::path part = file->string() + engine::concat(".part-", ::getpid());
    std::FILE* out = std::fopen(part.c_str(), "wb");
    bool written = out != nullptr;
    if (written) {
        // The order matters: fflush moves the C library's buffer to the system, and only then can
        // fsync bring all of it to the disk.
        written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() &&
                  std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
        // fclose stands first so that it runs even after a failed write; the other way round, the
        // short circuit would leave the file open.
        written = std::fclose(out) == 0 && written;
    }
    if (written) {
        // The part file lies in the same folder as the cache, so the rename stays within one file
        // system and replaces the old file in one step.
        fs::rename(part, *file, ec);
        written = !ec;
    }
    if (!written) {
        fs::remove(part, ec);
        engine::logWarning("ad configuration: cannot write the cache ", file->string());
    }
    return written;
}

// A write killed before its rename leaves its ".part-PID" behind; no process of
// that number is writing it any more.
void AdsWWW::removeStaleParts() const {
    const std::optional<fs::path> file = cacheFile();
    if (!file) return;
    const std::string prefix = file->filename().string() + ".part-";
    std::error_code ec;
    // If the folder does not exist yet, the iterator starts at its end and the loop does not run.
    for (const auto& entry : fs::directory_iterator(file->parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // is_regular_file follows links, so symbolic links need a test of their own.
        if (!name.starts_with(prefix) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        const std::optional<int> pid = engine::parseInt(std::string_view(name).substr(prefix.size()));
        // To kill, 0 or a negative number means a group of processes, which says nothing about a
        // single writer.
        if (!pid || *pid <= 0) continue;
        // Signal 0 sends nothing and only asks whether the process exists. Any error but ESRCH,
        // such as a lack of permission, means that it may be alive, so its file stays. A part with
        // our own number is left from an earlier process, as this one has not written yet.
        if (*pid != ::getpid() && (::kill(*pid, 0) == 0 || errno != ESRCH)) continue;
        fs::remove(entry.path(), ec);
        debugLog("removed the cache part of a killed write: ", name);
    }
}

void AdsWWW::handOver(const Items& items) {
    // Guards the single hand-over, so AdAwake cannot be called twice from here.
    if (handedOver_) return;
    handedOver_ = true;
    // No request follows the hand-over, so the client can go; the routine still holds its finished
    // requests itself.
    http_.reset();
    auto* target = gameObject()->getComponent<AdsConfigTarget>();
    if (target == nullptr) {
        engine::logError("AdsWWW: no ad manager on ", gameObject()->name(),
                         " to hand the configuration to");
        return;
    }
    applySettings(items, *target);
    // Comes after the settings, so the manager wakes with the final values, and it is called for
    // an empty list too.
    target->AdAwake();
}

void AdsWWW::applySettings(const Items& items, AdsConfigTarget& target) {
    // Items are applied in list order, so a later one for the same record overwrites an earlier
    // one. Unknown types are passed over.
    for (const AdsDataClass::AdsSettingItem& item : items) {
        if (item.type == "banner") {
            applyBanner(item, target);
        } else if (item.type == "inters") {
            applyInters(item, target);
        } else if (item.type == "webView") {
            applyWebView(item, target);
        }
    }
}
