/*
 * Loads typed values from a JSON file into a map, serves reads from that map and writes the whole
 * map back on save(). The constructor vets the path, loads, then tests whether the folder can be
 * written; a failure at any of these steps leaves a usable store in memory. Changes only mark the
 * map dirty, so nothing reaches the disk until save() is called. The setters keep out what JSON
 * cannot carry, which save() relies on when it turns the map into text.
 */
#include "engine/platform/Prefs.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/media/Resources.h"
#include "engine/platform/Log.h"
#include "engine/platform/StoreFile.h"
#include "engine/platform/Utf8.h"

namespace engine {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* progressLost = "progress will not be kept";

// The parser stores whole numbers without a minus sign as unsigned, so these are compared as
// 64-bit unsigned first; read as signed, a huge one could wrap round and seem to fit. 3000000000
// is refused here, as the int limit is 2147483647.
bool fitsInt(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    const auto whole = value.get<std::int64_t>();
    return whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
}

// The value as the store keeps it, or why it cannot be kept as it is.
std::optional<Prefs::Value> storable(const Json& value, bool textWasRepaired, std::string& why) {
    // True for signed and unsigned whole numbers alike; 5 becomes an int and 5.0 goes to the float
    // branch.
    if (value.is_number_integer()) {
        if (fitsInt(value)) return value.get<int>();
        why = "a whole number beyond the int range";
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        // The range is tested before the cast, since converting a double beyond the float range is
        // undefined. 1e39 is refused, the float limit being about 3.4e38.
        if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
        why = "a number beyond the float range";
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        // The replacement character counts as damage only if the bytes had to be mended; in a file
        // that was valid UTF-8 it is ordinary text and is kept.
        if (!textWasRepaired || text.find(replacementCharacter) == std::string::npos) return text;
        why = "text that is not UTF-8";
    } else {
        why = std::string("a value of type ") + value.type_name();
    }
    return std::nullopt;
}

}  // namespace

Prefs::Prefs(fs::path file) : file_(std::move(file)) {
    if (file_.empty()) return;
    if (const std::string problem = problemWithPath(file_); !problem.empty()) {
        // Nothing there is ours to read, rename or replace: play on in memory.
        logError(problem, "; ", progressLost);
        file_.clear();
        // With the path cleared, save() takes its memory-only way and returns true, so writable()
        // is what tells a caller that nothing is kept.
        writable_ = false;
        return;
    }
    load();
    checkWritable();
}

// The first variable that is set and not empty wins; without any of them the file lies in the
// working directory. Nothing is created here.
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

std::string Prefs::problemWithPath(const fs::path& file) {
    const std::string problem = StoreFile::problemWith(file);
    if (problem.empty()) return {};
    std::error_code ec;
    // symlink_status looks at the path itself and does not follow a link, so a link to a folder
    // gets the second message, not this one.
    if (fs::is_directory(fs::symlink_status(file, ec))) {
        return "the stored preferences cannot be a folder: " + file.string();
    }
    return "the stored preferences must be a regular file: " + problem;
}

Prefs::Reading Prefs::read(std::string_view bytes) {
    Reading reading;
    // One bad string must not cost the whole store: mend the bytes so the rest parses.
    const bool repaired = !isUtf8(bytes);
    Json doc;
    try {
        doc = Json::parse(repaired ? withInvalidUtf8Replaced(bytes) : std::string(bytes));
    } catch (const Json::exception& e) {
        // A parse error ends the reading with no values; load() takes a non-empty text here as the
        // sign to set the file aside.
        reading.unreadable = e.what();
        return reading;
    }
    if (!doc.is_object()) {
        reading.unreadable = "is not a JSON object";
        return reading;
    }
    for (const auto& [key, value] : doc.items()) {
        std::string why;
        // A mended key is no longer the name it was stored under, so its value is refused whatever
        // its type.
        if (repaired && key.find(replacementCharacter) != std::string::npos) {
            why = "a key that is not UTF-8";
        } else if (auto kept = storable(value, repaired, why)) {
            reading.values.emplace(key, std::move(*kept));
            continue;
        }
        reading.refused.push_back(concat("\"", key, "\" holds ", why));
    }
    return reading;
}

void Prefs::load() {
    std::error_code ec;
    // No file is the normal first start: the map stays empty and nothing is logged. A dangling
    // link does count as present, because the link is not followed.
    if (!fs::exists(fs::symlink_status(file_, ec))) return;
    bool ok = false;
    const std::string bytes = readFileBytes(file_, ok);
    Reading reading = ok ? read(bytes) : Reading{{}, {}, "cannot be read"};
    if (reading.unreadable.empty()) {
        // dirty_ stays false, so loading alone never rewrites the file. Refused keys are not in
        // the map, and the next save that writes will leave them out.
        values_ = std::move(reading.values);
        for (const std::string& refused : reading.refused) {
            logWarning("stored preferences ", file_.string(), ": ", refused, "; it reads as its default");
        }
        return;
    }
    // The clock count in the name keeps one set-aside file from replacing an earlier one.
    const auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    const fs::path aside = file_.string() + ".corrupt-" + std::to_string(stamp);
    fs::rename(file_, aside, ec);
    recoveryNote_ = concat("stored preferences ", file_.string(), " ", reading.unreadable, "; kept aside as ",
                           aside.string(), " and started empty");
    logError(recoveryNote_);
}

void Prefs::checkWritable() {
    std::string why;
    if (StoreFile::folderWritable(file_, why)) return;
    writable_ = false;
    // Marks the failure as already told, so that a failing save() does not log it again. A later
    // save that works sets writable_ back to true.
    failureSaid_ = true;
    logError("cannot save the stored preferences (", why, "): ", progressLost);
}

int Prefs::getInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if gives null when the key holds another type, so a stored float or string yields the
    // fallback and is not converted.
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

// True for a value of any type, so getInt may still return its fallback for a key that is present.
bool Prefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::set(std::string_view key, Value value) {
    // JSON text is UTF-8: anything else could not be written at all.
    if (!isUtf8(key)) {
        logWarning("refused a key that is not UTF-8: \"", withInvalidUtf8Replaced(key), "\"");
        return;
    }
    auto it = values_.find(key);
    // Storing an equal value leaves the store clean and spares a write. The variant compares the
    // type too, so int 1 over float 1 is a change.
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
void Prefs::setString(std::string_view key, std::string_view value) {
    if (!isUtf8(value)) {
        // The key is mended for the message because set(), which checks it, has not run yet.
        logWarning("refused to store text that is not UTF-8 under \"", withInvalidUtf8Replaced(key), "\"");
        return;
    }
    set(key, std::string(value));
}

void Prefs::deleteKey(std::string_view key) {
    // Removing an absent key changes nothing and must not cause a write.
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
    // A store without a file reports success and drops its dirty mark, so callers need no special
    // case for it.
    if (!dirty_ || file_.empty()) {
        dirty_ = false;
        return true;
    }
    Json doc = Json::object();
    for (const auto& [key, value] : values_) {
        // The type survives the trip: a float 1 is written as "1.0" and read back as a float, so
        // getFloat still finds it.
        std::visit([&](const auto& v) { doc[key] = v; }, value);
    }
    std::string why;
    // dump() throws on text that is not UTF-8; the checks in set(), setString() and read() keep
    // such text out of the map.
    if (!StoreFile::replace(file_, doc.dump(1), why)) {
        // Said once: the game saves every frame that changes a key.
        if (!failureSaid_) logError("could not write stored preferences to ", file_.string(), " (", why, "): ", progressLost);
        failureSaid_ = true;
        // dirty_ stays set, so the next call tries again.
        return false;
    }
    if (failureSaid_) logInfo("stored preferences are saved again to ", file_.string());
    failureSaid_ = false;
    writable_ = true;
    dirty_ = false;
    return true;
}

}  // namespace engine
