#include "menus/GalleryStillTemplates.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/media/Resources.h"

namespace {

using Json = nlohmann::json;

constexpr std::string_view stillPrefix = "Gallery/still";
// Three pictures on each character's page, two on the last.
constexpr const char* stills[] = {"1-1", "1-2", "1-3", "2-1", "2-2", "2-3",
                                  "3-1", "3-2", "3-3", "4-1", "4-2"};
constexpr int targetSceneManager = 1;

Json still(const std::string& number) {
    const Json closeButton = {
        {"name", "close"},
        {"position", {250, 500, 0}},
        {"components", Json::array({{{"type", "Sprite"}, {"picture", "Common/btn_batu"}, {"size", {72, 72}}, {"depth", 2}},
                                    {{"type", "BoxCollider"}},
                                    {{"type", "Button"}},
                                    {{"type", "BtnMng"}, {"target", targetSceneManager}, {"sMethod", "closeStill"}}})},
        {"children", Json::array({{{"name", "closeMark"},
                                   {"components", Json::array({{{"type", "Label"},
                                                                {"text", "×"},
                                                                {"fontSize", 40},
                                                                {"align", 1},
                                                                {"depth", 3}}})}}})}};
    return {{"name", "still" + number},
            {"components", Json::array({{{"type", "Panel"}, {"depth", 70}},
                                        {{"type", "Sprite"},
                                         {"picture", "Gallery/chara" + number},
                                         {"size", {640, 1136}}},
                                        {{"type", "BoxCollider"}}})},
            {"children", Json::array({closeButton})}};
}

std::optional<Json> stillTemplate(std::string_view path) {
    const std::string_view number = path.substr(stillPrefix.size());
    if (std::find(std::begin(stills), std::end(stills), number) == std::end(stills)) return std::nullopt;
    return still(std::string(number));
}

}  // namespace

void addGalleryStillTemplates(engine::Resources& resources) {
    resources.addTemplateGenerator(std::string(stillPrefix), stillTemplate);
}

std::vector<std::string> galleryStillTemplatePaths() {
    std::vector<std::string> paths;
    for (const char* number : stills) paths.push_back(std::string(stillPrefix) + number);
    return paths;
}
