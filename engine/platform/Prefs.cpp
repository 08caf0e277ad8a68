#include "engine/platform/Prefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/media/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

bool writeAll(int fd, const std::string& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

void syncDirectory(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool replaceAtomically(const fs::path& file, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    syncDirectory(file.parent_path().empty() ? fs::path(".") : file.parent_path());
    return true;
}

}  // namespace

Prefs::Prefs(fs::path file) : file_(std::move(file)) {
    if (!file_.empty()) load();
}

fs::path Prefs::defaultFile() {
    if (const char* fromEnv = std::getenv("NIGHTCELL_PREFS"); fromEnv && *fromEnv) return fromEnv;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        return fs::path(data) / "nightcell" / "prefs.json";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".local" / "share" / "nightcell" / "prefs.json";
    }
    return fs::path("nightcell-prefs.json");
}

void Prefs::load() {
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;
    bool ok = false;
    const std::string bytes = readFileBytes(file_, ok);
    try {
        if (!ok) throw std::runtime_error("cannot be read");
        const Json doc = Json::parse(bytes);
        if (!doc.is_object()) throw std::runtime_error("is not a JSON object");
        for (const auto& [key, value] : doc.items()) {
            if (value.is_number_integer()) {
                values_[key] = value.get<int>();
            } else if (value.is_number_float()) {
                values_[key] = value.get<float>();
            } else if (value.is_string()) {
                values_[key] = value.get<std::string>();
            } else {
                throw std::runtime_error("key \"" + key + "\" holds no int, float or string");
            }
        }
    } catch (const std::exception& e) {
        values_.clear();
        const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
        const fs::path aside = file_.string() + ".corrupt-" + std::to_string(stamp);
        fs::rename(file_, aside, ec);
        recoveryNote_ = concat("stored preferences ", file_.string(), " ", e.what(), "; kept aside as ",
                               aside.string(), " and started empty");
        logError(recoveryNote_);
    }
}

int Prefs::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* value = std::get_if<int>(&it->second);
    return value ? *value : fallback;
}

float Prefs::getFloat(std::string_view key, float fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* value = std::get_if<float>(&it->second);
    return value ? *value : fallback;
}

std::string Prefs::getString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    dirty_ = true;
}

void Prefs::setInt(std::string_view key, int value) { set(key, value); }
void Prefs::setFloat(std::string_view key, float value) {
    // JSON has no infinities or NaN: such a value would make the file unreadable.
    if (!std::isfinite(value)) {
        logWarning("refused to store a non-finite value under \"", key, "\"");
        return;
    }
    set(key, value);
}
void Prefs::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Prefs::deleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void Prefs::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool Prefs::save() {
    if (!dirty_ || file_.empty()) {
        dirty_ = false;
        return true;
    }
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&](const auto& v) { doc[key] = v; }, value);
    }
    if (!replaceAtomically(file_, doc.dump(1))) {
        logError("could not write stored preferences to ", file_.string());
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
