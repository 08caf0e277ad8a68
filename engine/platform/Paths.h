#pragma once

#include <filesystem>

namespace engine {

// The per-user folders of the game, made when first asked for:
// data ($NIGHTCELL_DATA_DIR, else $XDG_DATA_HOME/nightcell, else
// ~/.local/share/nightcell) and the temporary cache ($NIGHTCELL_CACHE_DIR,
// else $XDG_CACHE_HOME/nightcell, else ~/.cache/nightcell).
class Paths {
public:
    static std::filesystem::path dataDirectory();
    static std::filesystem::path cacheDirectory();
};

}  // namespace engine
