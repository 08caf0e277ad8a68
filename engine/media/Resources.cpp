/*
 * Turns slash-separated resource names into files and keeps what was read from them. A load looks
 * in its cache first; on a miss locate() checks the name and tries the folders, and the bytes are
 * then read and, for JSON, parsed. Templates and scenes share one map, told apart by a key prefix,
 * and both leave the reason for a read or parse failure in loadError_. Failed loads are not
 * cached, so the next call goes to the disk again. unloadUnused() goes by the shared_ptr counts to
 * find entries that only the cache still holds.
 */
#include "engine/media/Resources.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

std::string unreadableReason(const fs::path& file) {
    std::error_code ec;
    // Follows links, and the error_code form reports a failed lookup instead of throwing.
    const fs::file_status status = fs::status(file, ec);
    if (status.type() == fs::file_type::regular) return {};
    if (status.type() == fs::file_type::not_found || ec) return "does not exist";
    if (status.type() == fs::file_type::directory) return "is a folder";
    return "is not a regular file";
}

// Only regular files: a folder would throw on reading and a FIFO would block.
std::string readFileBytes(const fs::path& file, bool& ok) {
    // Set to true only after the whole read, so an empty file (empty string, ok true) can be told
    // from a failure (empty string, ok false).
    ok = false;
    if (!unreadableReason(file).empty()) return {};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    try {
        std::string bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
        ok = true;
        return bytes;
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

Resources::Resources(fs::path assetsDir, fs::path drawnDir)
    : assetsDir_(std::move(assetsDir)), drawnDir_(std::move(drawnDir)) {}

// Accepts relative names whose parts between slashes are neither empty nor "." nor "..", so the
// name itself cannot step above the folder it is joined to. "CSV/stg1" passes; "/CSV", "CSV//stg1"
// and "CSV/../x" are refused.
bool Resources::isSafeResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    // Backslash and colon are path syntax on Windows (separator and drive letter); they are
    // refused on every platform.
    if (path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // With <= a trailing slash is noticed: in "CSV/" the second round starts at 4, the size, and
    // finds an empty part. Without one, the last round sets start to size + 1 and the loop ends.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Resources::locate(std::string_view resourcePath,
                                          std::initializer_list<std::string_view> extensions) const {
    if (!isSafeResourcePath(resourcePath)) {
        logWarning("refused resource path outside the assets: \"", resourcePath, "\"");
        return std::nullopt;
    }
    // Folders are the outer loop, so an asset with the last extension still wins over a drawn file
    // with the first.
    for (const fs::path* root : {&assetsDir_, &drawnDir_}) {
        // Joining a name to an empty root would look in the working directory.
        if (root->empty()) continue;
        for (std::string_view ext : extensions) {
            // The extension is added as text, not swapped in: "a.b" with ".json" gives "a.b.json".
            fs::path candidate = *root / (std::string(resourcePath) + std::string(ext));
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::string Resources::fileLabel(const fs::path& file) { return file.generic_string(); }

std::string Resources::describe(std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const {
    if (auto file = locate(resourcePath, extensions)) return fileLabel(*file);
    const std::string_view first = extensions.size() > 0 ? *extensions.begin() : std::string_view{};
    return fileLabel(assetsDir_ / (std::string(resourcePath) + std::string(first)));
}

std::shared_ptr<const std::string> Resources::loadText(std::string_view resourcePath) {
    if (auto it = texts_.find(resourcePath); it != texts_.end()) return it->second;
    // Tried in this order. The empty one lets a name carry its own extension, as in
    // "CSV/stg1.txt".
    auto file = locate(resourcePath, {".csv", ".txt", ".json", ""});
    if (!file) {
        const std::string expected = describe(resourcePath, {".csv"});
        logError("text asset \"", resourcePath, "\": ", expected, " ", unreadableReason(expected));
        return nullptr;
    }
    bool ok = false;
    std::string bytes = readFileBytes(*file, ok);
    if (!ok) {
        logError("text asset \"", resourcePath, "\": ", fileLabel(*file), " cannot be read");
        return nullptr;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    auto text = std::make_shared<const std::string>(std::move(bytes));
    // The key is the name asked for, so one file reached by two names is held twice.
    texts_.emplace(std::string(resourcePath), text);
    return text;
}

std::shared_ptr<const Resources::Json> Resources::parseFile(const fs::path& file) {
    bool ok = false;
    const std::string bytes = readFileBytes(file, ok);
    if (!ok) {
        loadError_ = fileLabel(file) + ": cannot be read";
        return nullptr;
    }
    try {
        return std::make_shared<const Json>(Json::parse(bytes));
    } catch (const Json::parse_error& e) {
        // The parser counts bytes; a line and column are what an author needs.
        const std::size_t at = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, bytes.size());
        std::size_t line = 1, column = 1;
        for (std::size_t i = 0; i < at; ++i) {
            if (bytes[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        loadError_ = concat(fileLabel(file), ":", line, ":", column, ": JSON syntax error: ", e.what());
        return nullptr;
    }
}

// Generators are asked in the map's order, sorted by prefix and not by when they were added, so
// "Common/" comes before "Common/Fade". One that returns none passes the name on to the next
// match.
std::optional<Resources::Json> Resources::generate(std::string_view resourcePath) const {
    for (const auto& [prefix, generator] : generators_) {
        if (!resourcePath.starts_with(prefix)) continue;
        if (auto made = generator(resourcePath)) return made;
    }
    return std::nullopt;
}

std::shared_ptr<const Resources::Json> Resources::loadTemplate(std::string_view resourcePath) {
    // Cleared before the cache lookup, so that loadError() speaks of the latest JSON load alone.
    loadError_.clear();
    const std::string key = "template:" + std::string(resourcePath);
    if (auto it = documents_.find(key); it != documents_.end()) return it->second;
    std::shared_ptr<const Json> doc;
    if (auto file = locate(resourcePath, {".json"})) {
        doc = parseFile(*file);
    } else if (isSafeResourcePath(resourcePath)) {
        if (auto made = generate(resourcePath)) doc = std::make_shared<const Json>(std::move(*made));
    }
    // When there is neither a file nor a generated document, doc is null and loadError_ stays
    // empty, which tells an unknown template from a broken one.
    if (doc) documents_.emplace(key, doc);
    return doc;
}

std::shared_ptr<const Resources::Json> Resources::loadScene(std::string_view sceneName) {
    loadError_.clear();
    const std::string key = "scene:" + std::string(sceneName);
    if (auto it = documents_.find(key); it != documents_.end()) return it->second;
    auto file = locate("Scenes/" + std::string(sceneName), {".json"});
    if (!file) {
        loadError_ = concat("no scene named \"", sceneName, "\" under ", fileLabel(assetsDir_ / "Scenes"));
        return nullptr;
    }
    auto doc = parseFile(*file);
    if (doc) documents_.emplace(key, doc);
    return doc;
}

// Says nothing of whether the file parses. Without a file it runs the generator and throws the
// result away, so it costs as much as making the template.
bool Resources::hasTemplate(std::string_view resourcePath) const {
    return locate(resourcePath, {".json"}).has_value() ||
           (isSafeResourcePath(resourcePath) && generate(resourcePath).has_value());
}

bool Resources::hasScene(std::string_view sceneName) const {
    // Checking the bare name first answers false without the warning locate() would log.
    return isSafeResourcePath(sceneName) && locate("Scenes/" + std::string(sceneName), {".json"}).has_value();
}

// A second generator for the same prefix replaces the first; templates already cached stay as they
// are.
void Resources::addTemplateGenerator(std::string prefix, TemplateGenerator generator) {
    generators_[std::move(prefix)] = std::move(generator);
}

void Resources::unloadUnused() {
    // A count of 1 means the map holds the last pointer. Entries held elsewhere stay, so later
    // loads keep sharing them.
    std::erase_if(texts_, [](const auto& entry) { return entry.second.use_count() == 1; });
    std::erase_if(documents_, [](const auto& entry) { return entry.second.use_count() == 1; });
    for (const auto& hook : unloadHooks_) hook();
}

// Leaves out whatever the unload hooks look after.
std::size_t Resources::cachedCount() const { return texts_.size() + documents_.size(); }

}  // namespace engine
