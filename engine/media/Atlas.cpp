/*
 * Turns an atlas table on disk into a shared, read-only lookup from sprite names to rectangles.
 * loadAtlas resolves the path, reuses a table that a holder still keeps alive, and otherwise reads
 * the file and passes its text to Atlas::parse, which accepts the whole table or nothing. Lookups
 * go through a map in byte order, and naturalLess puts numbered names into counting order. The
 * cache and the list of reported paths are function-local statics that last for the whole run.
 */
#include "engine/media/Atlas.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Moves the caller's index past the digits and returns a view into the same text, so the result
// lives no longer than that text.
std::string_view digitRun(std::string_view s, std::size_t& at) {
    const std::size_t start = at;
    while (at < s.size() && isDigit(s[at])) ++at;
    return s.substr(start, at - start);
}

// Compares two digit runs by value; leading zeros do not count.
int compareNumbers(std::string_view a, std::string_view b) {
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // With leading zeros gone, the longer run is the larger number: "10" beats "9" on length
    // alone. No integer is built, so a run of any length compares without overflow.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

// Takes whole numbers only, so 1.5 is refused. A corner at 0 is valid, a width or height of 0 is
// not. On false, out may already hold the refused numbers.
bool readEntry(const nlohmann::json& value, AtlasEntry& out) {
    if (!value.is_array() || value.size() != 4) return false;
    int numbers[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number_integer()) return false;
        numbers[i] = value[i].get<int>();
    }
    out = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return out.x >= 0 && out.y >= 0 && out.width > 0 && out.height > 0;
}

// A missing atlas is normal before the art exists; a broken one is a mistake.
void reportOnce(const std::string& atlasPath, LogLevel level, const std::string& problem) {
    static std::set<std::string, std::less<>> reported;
    // The set is keyed by path alone, so a path gets one message whatever its level, and it counts
    // as reported even when the log level hides that message.
    if (reported.insert(atlasPath).second && Log::level() <= level) Log::write(level, problem);
}

}  // namespace

bool naturalLess(std::string_view a, std::string_view b) {
    // Two indices are needed because runs of equal value can differ in length: in "a01b" and "a1b"
    // the digits match, and the walk goes on at 3 and 2.
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const int order = compareNumbers(digitRun(a, i), digitRun(b, j));
            if (order != 0) return order < 0;
            continue;
        }
        // Compared as unsigned, so bytes above 127, as in UTF-8 names, sort after ASCII whether or
        // not char is signed.
        if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

// The pointer leads into the map, so it is valid only while the atlas is held.
const AtlasEntry* Atlas::find(std::string_view name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::namesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    // Names with a common prefix are neighbours in the map, so the scan can stop at the first
    // mismatch. An empty prefix yields all names.
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    std::sort(names.begin(), names.end(), [](const auto& a, const auto& b) { return naturalLess(a, b); });
    return names;
}

std::shared_ptr<const Atlas> Atlas::parse(std::string_view text, std::string_view atlasPath, std::string& error) {
    // The false turns exceptions off: malformed text comes back as a discarded value.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return nullptr;
    }
    auto atlas = std::make_shared<Atlas>();
    atlas->picture_ = std::string(atlasPath);
    if (doc.contains("picture")) {
        if (!doc["picture"].is_string()) {
            error = "\"picture\" expects a resource path";
            return nullptr;
        }
        atlas->picture_ = doc["picture"].get<std::string>();
    }
    if (!doc.contains("sprites") || !doc["sprites"].is_object()) {
        error = "\"sprites\" expects {\"name\": [x, y, width, height], ...}";
        return nullptr;
    }
    for (const auto& [name, value] : doc["sprites"].items()) {
        AtlasEntry entry;
        if (!readEntry(value, entry)) {
            error = "sprite \"" + name + "\" expects [x, y, width, height] with a positive size";
            return nullptr;
        }
        atlas->entries_.emplace(name, entry);
    }
    return atlas;
}

std::shared_ptr<const Atlas> loadAtlas(std::string_view atlasPath) {
    // Weak pointers let an atlas go with its last holder; an expired entry is replaced on the next
    // load.
    static std::map<std::string, std::weak_ptr<const Atlas>, std::less<>> loaded;
    if (atlasPath.empty()) return nullptr;
    const auto file = Engine::current().resources().locate(atlasPath, {".atlas.json"});
    if (!file) {
        reportOnce(std::string(atlasPath), LogLevel::Debug, concat("no atlas \"", atlasPath, "\""));
        return nullptr;
    }
    // Keyed by the located file, so different resource paths that lead to one file share its
    // table.
    const std::string key = file->string();
    if (auto it = loaded.find(key); it != loaded.end()) {
        if (auto alive = it->second.lock()) return alive;
    }
    bool ok = false;
    const std::string text = readFileBytes(*file, ok);
    std::string error = ok ? std::string() : "cannot be read";
    auto atlas = ok ? Atlas::parse(text, atlasPath, error) : nullptr;
    if (!atlas) {
        reportOnce(std::string(atlasPath), LogLevel::Warning, concat("atlas \"", atlasPath, "\" (", key, "): ", error));
        return nullptr;
    }
    loaded[key] = atlas;
    return atlas;
}

}  // namespace engine
