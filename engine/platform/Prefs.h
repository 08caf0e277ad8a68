#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Stored preferences: typed keys kept in one JSON file, replaced atomically
// (temporary file, flush to disk, rename) so that a crash or a kill never
// leaves a half-written store. Only a regular file is ever read, renamed or
// replaced; a key that holds no int, float or UTF-8 string is refused alone.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // What a store file holds: its keys, the keys refused (each with the reason),
    // or, when the text is no store at all, why not.
    struct Reading {
        Values values;
        std::vector<std::string> refused;
        std::string unreadable;
    };
    static Reading read(std::string_view bytes);

    // Empty when the path can hold the store (absent or a regular file); else
    // what is wrong, for the command line to say before anything starts.
    static std::string problemWithPath(const std::filesystem::path& file);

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
    // False when saving cannot work (said once in the log): progress will not be kept.
    bool writable() const { return writable_; }

    static std::filesystem::path defaultFile();

private:
    void load();
    void checkWritable();
    void set(std::string_view key, Value value);

    std::filesystem::path file_;
    Values values_;
    bool dirty_ = false;
    bool writable_ = true;
    bool failureSaid_ = false;
    std::string recoveryNote_;
};

}  // namespace engine
