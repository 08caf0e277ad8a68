#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Rules for files the game replaces whole (the stored preferences, screenshots):
// only a regular file, or nothing, may stand where the file goes, and the
// temporary file beside it is one the game made itself.
class StoreFile {
public:
    // Empty when `file` is absent or a regular file; else what stands there instead.
    static std::string problemWith(const std::filesystem::path& file);

    // Removes a temporary file a killed write left behind, when it is a regular
    // file; false (with the reason) when something else stands at that path.
    static bool clearTemporary(const std::filesystem::path& temporary, std::string& error);

    // Writes `bytes` to a new temporary file, flushes it to disk and renames it
    // over `file`. False, with the reason, when anything fails; the old file is
    // then as it was.
    static bool replace(const std::filesystem::path& file, const std::string& bytes, std::string& error);

    // True when a file can be made in the folder `file` goes in (made on the way).
    static bool folderWritable(const std::filesystem::path& file, std::string& error);

    static std::filesystem::path temporaryFor(const std::filesystem::path& file);
};

}  // namespace engine
