#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Maps resource paths ("Common/FadeInOut1", "CSV/stg1", "Audio/button") to
// files under the assets folder, then under the folder the build draws
// pictures and sounds into, and caches what was loaded.
class Resources {
public:
    using Json = nlohmann::json;
    // Makes a template that has no file of its own (families of near-identical ones).
    using TemplateGenerator = std::function<std::optional<Json>(std::string_view path)>;

    explicit Resources(std::filesystem::path assetsDir, std::filesystem::path drawnDir = {});

    const std::filesystem::path& assetsDir() const { return assetsDir_; }
    const std::filesystem::path& drawnDir() const { return drawnDir_; }

    // The file for a resource path with one of the given extensions (a file
    // under the assets folder before a drawn one); none when there is none,
    // or when the path would leave the folders.
    std::optional<std::filesystem::path> locate(std::string_view resourcePath,
                                                std::initializer_list<std::string_view> extensions) const;
    static bool isSafeResourcePath(std::string_view resourcePath);

    // Text assets, byte for byte, less a leading UTF-8 byte-order mark.
    // A text asset; none (said in the log with the file looked for) when missing.
    std::shared_ptr<const std::string> loadText(std::string_view resourcePath);
    // The file a resource path names (found, or where it was looked for first), for messages.
    std::string describe(std::string_view resourcePath, std::initializer_list<std::string_view> extensions) const;

    // Object templates and scenes, parsed. A file that does not parse is an error
    // naming the file and the place; see loadError().
    std::shared_ptr<const Json> loadTemplate(std::string_view resourcePath);
    std::shared_ptr<const Json> loadScene(std::string_view sceneName);
    bool hasTemplate(std::string_view resourcePath) const;
    bool hasScene(std::string_view sceneName) const;
    const std::string& loadError() const { return loadError_; }

    void addTemplateGenerator(std::string prefix, TemplateGenerator generator);

    // Drops every cached asset that no live object holds.
    void unloadUnused();
    std::size_t cachedCount() const;

    // Any cached asset kind the media layer adds (textures, clips) joins the sweep.
    void addUnloadHook(std::function<void()> hook) { unloadHooks_.push_back(std::move(hook)); }

    static std::string fileLabel(const std::filesystem::path& file);

private:
    std::shared_ptr<const Json> parseFile(const std::filesystem::path& file);
    std::optional<Json> generate(std::string_view resourcePath) const;

    std::filesystem::path assetsDir_;
    std::filesystem::path drawnDir_;
    std::map<std::string, std::shared_ptr<const std::string>, std::less<>> texts_;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> documents_;
    std::map<std::string, TemplateGenerator, std::less<>> generators_;
    std::vector<std::function<void()>> unloadHooks_;
    std::string loadError_;
};

// Why `file` cannot be read as a file: empty when it is a regular file (or a
// link to one), else "does not exist", "is a folder" or "is not a regular file".
std::string unreadableReason(const std::filesystem::path& file);

std::string readFileBytes(const std::filesystem::path& file, bool& ok);

}  // namespace engine
