/*
 * Builds scene templates as JSON, on request, from two short lists of names.
 * addEndingAndArchiveTemplates registers one generator per path prefix; a generator cuts the fixed
 * part off the requested path, looks the rest up in its list and returns either the finished
 * template or nothing. endingAndArchiveTemplatePaths walks the same lists, so the paths it reports
 * and the paths the generators accept stay in step.
 */
#include "stage/EndingArchiveTemplates.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/media/Resources.h"

namespace stage {

namespace {

using Json = nlohmann::json;

constexpr std::string_view archivePrefix = "Archive/ZmArchiveItem";
constexpr std::string_view galleryPrefix = "Gallery/chara";
constexpr const char* pieceNumbers[] = {"1", "2", "3", "4", "5", "6"};
// The pictures the endings show their logo over.
constexpr const char* endingPictures[] = {"chara1-3", "chara2-3", "chara3-3", "chara4-2"};
constexpr int archiveTargetSceneManager = 1;

const Json archiveFullScreen = {640, 1136};

// Compares characters, not pointers, because the name is a string_view. The whole name must match,
// so "12" is not taken for "1".
template <std::size_t Size>
bool listed(const char* const (&list)[Size], std::string_view name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

// A found piece fills the screen; a tap anywhere puts it away.
Json archiveCloseUp(const std::string& piece) {
    // The object's name, its picture and the argument for setCloseArchive all carry the same piece
    // number, so the three must change together.
    return {{"name", "ZmArchiveItem" + piece},
            {"components", Json::array({{{"type", "Panel"}, {"depth", 45}},
                                        {{"type", "Sprite"},
                                         {"picture", "Archive/ZmArchiveItem" + piece},
                                         {"size", archiveFullScreen}},
                                        {{"type", "BoxCollider"}},
                                        {{"type", "Button"}},
                                        {{"type", "BtnMng"},
                                         {"target", archiveTargetSceneManager},
                                         {"sMethod", "setCloseArchive"},
                                         {"args", {piece}}}})}};
}

// Drawn over the ending panel's black and under its logo.
Json endingPicture(const std::string& picture) {
    return {{"name", picture},
            {"components", Json::array({{{"type", "Sprite"},
                                         {"picture", "Gallery/" + picture},
                                         {"size", archiveFullScreen},
                                         {"depth", 50}}})}};
}

std::optional<Json> archiveTemplate(std::string_view path) {
    // The path must begin with the prefix, since substr throws when the path is shorter than that.
    // "Archive/ZmArchiveItem3" leaves "3"; "Archive/ZmArchiveItem7" leaves "7", which is not
    // listed and gives no template.
    const std::string_view piece = path.substr(archivePrefix.size());
    if (!listed(pieceNumbers, piece)) return std::nullopt;
    return archiveCloseUp(std::string(piece));
}

std::optional<Json> galleryTemplate(std::string_view path) {
    // Cuts only "Gallery/" and not the whole galleryPrefix, because the listed names keep their
    // "chara": "Gallery/chara1-3" leaves "chara1-3", while "Gallery/chara1-1" finds no match.
    const std::string_view picture = path.substr(std::string_view("Gallery/").size());
    if (!listed(endingPictures, picture)) return std::nullopt;
    return endingPicture(std::string(picture));
}

}  // namespace

void addEndingAndArchiveTemplates(engine::Resources& resources) {
    resources.addTemplateGenerator(std::string(archivePrefix), archiveTemplate);
    resources.addTemplateGenerator(std::string(galleryPrefix), galleryTemplate);
}

std::vector<std::string> endingAndArchiveTemplatePaths() {
    std::vector<std::string> paths;
    for (const char* piece : pieceNumbers) paths.push_back(std::string(archivePrefix) + piece);
    for (const char* picture : endingPictures) paths.push_back(std::string("Gallery/") + picture);
    return paths;
}

}  // namespace stage
