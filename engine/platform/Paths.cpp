/*
 * Picks each folder from the first environment variable that is set, creates it and returns its
 * path. Both public methods differ just in the names they pass to choose().
 */
#include "engine/platform/Paths.h"

#include <cstdlib>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// A variable set to nothing counts as unset, so the search goes on to the next one.
const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

fs::path choose(const char* ownVariable, const char* xdgVariable, const char* homeRelative) {
    // The game's own variable is taken as the whole path; the other choices get a "nightcell"
    // folder added.
    if (const char* own = environment(ownVariable)) return own;
    if (const char* xdg = environment(xdgVariable)) return fs::path(xdg) / "nightcell";
    if (const char* home = environment("HOME")) return fs::path(home) / homeRelative / "nightcell";
    return fs::temp_directory_path() / "nightcell";
}

fs::path made(fs::path folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A failure is only logged: the caller still gets the path and meets the error when it uses
    // it.
    if (ec) logWarning("cannot make the folder ", folder.string(), ": ", ec.message());
    return folder;
}

}  // namespace

fs::path Paths::dataDirectory() { return made(choose("NIGHTCELL_DATA_DIR", "XDG_DATA_HOME", ".local/share")); }

fs::path Paths::cacheDirectory() { return made(choose("NIGHTCELL_CACHE_DIR", "XDG_CACHE_HOME", ".cache")); }

}  // namespace engine
