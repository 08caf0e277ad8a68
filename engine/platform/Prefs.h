#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Stored preferences: typed keys kept in one JSON file, replaced atomically
// (temporary file, flush to disk, rename) so that a crash or a kill never
// leaves a half-written store.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;

    // An empty path keeps the store in memory only.
    explicit Prefs(std::filesystem::path file = {});

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool hasKey(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the store when it changed since the last write; false when the write failed.
    bool save();
    bool dirty() const { return dirty_; }

    const std::filesystem::path& file() const { return file_; }
    // Set when the file on disk could not be read and was moved aside.
    const std::string& recoveryNote() const { return recoveryNote_; }

    static std::filesystem::path defaultFile();

private:
    void load();
    void set(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    std::string recoveryNote_;
};

}  // namespace engine
