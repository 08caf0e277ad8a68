/*
 * Builds scene objects as JSON when a template path is asked for. addStageTemplates registers a
 * generator per path prefix; each one checks the whole path and returns nullopt for a spelling or
 * number it does not serve. The item generators also look the number up in the item table, then
 * pass it to builders that assemble sprites, colliders and buttons from the small helpers.
 * stageTemplatePaths spells out matching paths, so a change to a path format has to be made in
 * both places.
 */
#include "stage/StageTemplates.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/media/Resources.h"
#include "engine/platform/NumberText.h"
#include "stage/EndingArchiveTemplates.h"
#include "stage/ItemTable.h"

namespace stage {

namespace {

using Json = nlohmann::json;

// Bounds both the numbers the generators accept and the ones stageTemplatePaths lists, which keeps
// the two in step.
constexpr int itemCount = ItemTable::highestItem;
constexpr int stageTargetSceneManager = 1;

const Json stageFullScreen = {640, 1136};
// Between the talk's mask (22) and the item icons (25).
constexpr int closeUpPanelDepth = 24;

// The number after `prefix`, written exactly as the game writes it, within 1..highest.
std::optional<int> numberAfter(std::string_view path, std::string_view prefix,
                               std::string_view suffix, int highest) {
    // The length test keeps prefix and suffix from overlapping and the subtraction below from
    // wrapping round. "Item/itemicon" still passes with empty digits and is turned down further
    // on.
    if (path.size() < prefix.size() + suffix.size() || !path.starts_with(prefix) ||
        !path.ends_with(suffix)) {
        return std::nullopt;
    }
    const std::string_view digits =
        path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    const auto n = engine::parseInt(digits);
    if (!n || *n < 1 || *n > highest) return std::nullopt;
    // Printing the number back leaves one spelling per item: for "Item/item05icon" the digits "05"
    // differ from "5", so the path is refused.
    if (std::to_string(*n) != digits) return std::nullopt;
    return n;
}

Json sprite(const std::string& picture, const Json& size, int depth) {
    // nlohmann reads a brace list made up of pairs that start with a string as an object. Lists
    // meant as arrays of components or children therefore go through Json::array.
    return {{"type", "Sprite"}, {"picture", picture}, {"size", size}, {"depth", depth}};
}

Json button(const std::string& method, const std::vector<std::string>& args) {
    return {
        {"type", "BtnMng"}, {"target", stageTargetSceneManager}, {"sMethod", method}, {"args", args}};
}

Json collider() {
    return {{"type", "BoxCollider"}};
}

// Black rises over `seconds` and falls over as many again; then the fade removes itself.
std::optional<Json> fade(std::string_view path) {
    constexpr std::string_view prefix = "Common/FadeInOut";
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string_view text = path.substr(prefix.size());
    const auto seconds = engine::parseFloat(text);
    // Written as !(x > 0) so that NaN is refused along with zero and negatives. The text must also
    // be the shortest form: "1.0" parses as 1 but does not match "1".
    if (!seconds || !(*seconds > 0) || engine::shortestText(*seconds) != text) return std::nullopt;
    // The Timer child finds the fade by this name when it finishes, so both uses must stay equal.
    const std::string name = "FadeInOut" + std::string(text);
    Json black = sprite("UI/white", stageFullScreen, 100);
    black["color"] = {0, 0, 0, 0};
    // The alpha tween takes `seconds` each way, so the Timer runs twice as long: "FadeInOut2"
    // rises for 2 seconds, falls for 2, and destoryObj is called after 4.
    return Json{
        {"name", name},
        {"components", Json::array({black,
                                    {{"type", "TweenAlpha"},
                                     {"from", 0},
                                     {"to", 1},
                                     {"duration", *seconds},
                                     {"style", 2}},
                                    {{"type", "DestoryObj"}}})},
        {"children",
         Json::array({{{"name", "Timer"},
                       {"components", Json::array({{{"type", "TweenScale"},
                                                    {"duration", 2 * *seconds},
                                                    {"onFinishedTarget", name},
                                                    {"onFinishedMethod", "destoryObj"}}})}}})},
    };
}

Json itemIcon(int n) {
    // Item 5 becomes "Item5icon" with the picture "Item/item5", and its button sends "5" to
    // selectItem. The select frame starts inactive; at 108 against 100 it leaves a rim of 4 on
    // each side.
    const std::string number = std::to_string(n);
    Json frame = {{"name", "select"},
                  {"tag", "ItemSelect"},
                  {"active", false},
                  {"components", Json::array({sprite("Item/select", {108, 108}, 11)})}};
    return {{"name", "Item" + number + "icon"},
            {"tag", "ItemIcon"},
            {"components", Json::array({sprite("Item/item" + number, {100, 100}, 10), collider(),
                                        button("selectItem", {number})})},
            {"children", Json::array({frame})}};
}

Json closeUpButton(const std::string& name, const Json& position, const std::string& method,
                   const std::vector<std::string>& args) {
    // The name doubles as the picture's file name, so "Batu" draws "ZmItem/Batu"; renaming a
    // button needs a picture to match.
    return {{"name", name},
            {"position", position},
            {"components", Json::array({sprite("ZmItem/" + name, {160, 70}, 22), collider(),
                                        button(method, args)})}};
}

Json itemCloseUp(const ItemEntry& item) {
    const std::string number = std::to_string(item.number);
    Json buttons =
        Json::array({closeUpButton("Batu", {220, 240, 0}, "destroyZmItemTalk", {number})});
    // The close button is there for each item, the other two only by the table's flags: an item
    // with just `use` set gets Batu and Use.
    if (item.gousei)
        buttons.push_back(closeUpButton("Gousei", {-120, -230, 0}, "setItemGousei", {number}));
    if (item.use)
        buttons.push_back(closeUpButton("Use", {120, -230, 0}, "setItemAction", {number}));
    // Above the talk's mask and clear of the talk window, so its buttons work
    // while the item talk shows; the picture itself takes the taps it covers.
    return {{"name", "ZmItem_item" + number},
            {"tag", "ZmItem"},
            {"position", {0, 120, 0}},
            {"components", Json::array({{{"type", "Panel"}, {"depth", closeUpPanelDepth}},
                                        sprite(item.closeUpPicture, {520, 520}, 20), collider()})},
            {"children", buttons}};
}

}  // namespace

// The item generators hold `resources` by reference, so it must stay alive and in place for as
// long as they can be called.
void addStageTemplates(engine::Resources& resources) {
    resources.addTemplateGenerator("Common/FadeInOut", fade);
    // Items answer only while the item table lists them.
    resources.addTemplateGenerator("Item/item", [&resources](std::string_view path) -> std::optional<Json> {
        const auto n = numberAfter(path, "Item/item", "icon", itemCount);
        if (!n || ItemTable::load(resources).find(*n) == nullptr) return std::nullopt;
        return itemIcon(*n);
    });
    resources.addTemplateGenerator(
        "ZmItem/ZmItem_item", [&resources](std::string_view path) -> std::optional<Json> {
            const auto n = numberAfter(path, "ZmItem/ZmItem_item", "", itemCount);
            if (!n) return std::nullopt;
            // Kept in a local because the entry found in it is still read in the next statement.
            const ItemTable table = ItemTable::load(resources);
            const ItemEntry* item = table.find(*n);
            return item ? std::optional<Json>(itemCloseUp(*item)) : std::nullopt;
        });
    addEndingAndArchiveTemplates(resources);
}

std::vector<std::string> stageTemplatePaths() {
    std::vector<std::string> paths;
    // The faded move's fade, and the hidings' of chapter 3.
    paths.push_back("Common/FadeInOut1");
    paths.push_back("Common/FadeInOut2");
    // Built from the number range alone, without loading the item table, so an item path listed
    // here yields a template only if the table has that number.
    for (int n = 1; n <= itemCount; ++n) {
        paths.push_back("Item/item" + std::to_string(n) + "icon");
        paths.push_back("ZmItem/ZmItem_item" + std::to_string(n));
    }
    return paths;
}

}  // namespace stage
