/*
 * Builds each still's template on request from one shared frame, so that a new picture needs only
 * an entry in the table, which also supplies the list of paths for asset checks.
 */
#include "menus/GalleryStillTemplates.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/media/Resources.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view stillPrefix = "Gallery/still";
// Three pictures on each character's page, two on the last.
constexpr const char* stills[] = {"1-1", "1-2", "1-3", "2-1", "2-2", "2-3",
                                  "3-1", "3-2", "3-3", "4-1", "4-2"};
// The capital S keeps this path from starting with stillPrefix, so loading the frame is not itself
// a request for a still.
constexpr std::string_view framePath = "Gallery/StillFrame";

// The frame's copy for one still: its own name and its picture.
std::optional<Json> stillTemplate(engine::Resources& resources, std::string_view path) {
    // The path must begin with stillPrefix: "Gallery/still2-3" leaves "2-3", which yields the name
    // "still2-3" and the picture "Gallery/chara2-3".
    const std::string_view number = path.substr(stillPrefix.size());
    if (std::find(std::begin(stills), std::end(stills), number) == std::end(stills)) return std::nullopt;
    const std::shared_ptr<const Json> frame = resources.loadTemplate(framePath);
    if (!frame) return std::nullopt;
    // The loaded frame is shared and const, so the changes go into a copy.
    Json still = *frame;
    still["name"] = "still" + std::string(number);
    for (Json& component : still["components"]) {
        if (component.value("type", "") == "Sprite") component["picture"] = "Gallery/chara" + std::string(number);
    }
    return still;
}

}  // namespace

void addGalleryStillTemplates(engine::Resources& resources) {
    resources.addTemplateGenerator(std::string(stillPrefix), [&resources](std::string_view path) {
        return stillTemplate(resources, path);
    });
}

std::vector<std::string> galleryStillTemplatePaths() {
    std::vector<std::string> paths;
    for (const char* number : stills) paths.push_back(std::string(stillPrefix) + number);
    return paths;
}
