#include "stage/StageTemplates.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/media/Resources.h"
#include "engine/platform/NumberText.h"
#include "stage/EndingArchiveTemplates.h"

namespace stage {

namespace {

using Json = nlohmann::json;

constexpr int roomCount = 25;
constexpr int itemCount = 19;
constexpr int targetSceneManager = 1;

// The room picture fills the canvas between the item box and the footer.
const Json roomPosition = {0, 40, 0};
const Json roomSize = {640, 740};
const Json fullScreen = {640, 1136};

// Close-ups whose items some chapter combines or uses.
constexpr int combinableItems[] = {1, 2, 3, 5, 12, 14, 16};
constexpr int usableItems[] = {6, 8};

template <std::size_t Size>
bool listed(const int (&list)[Size], int n) {
    return std::find(std::begin(list), std::end(list), n) != std::end(list);
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

// The number after `prefix`, written exactly as the game writes it, within 1..highest.
std::optional<int> numberAfter(std::string_view path, std::string_view prefix,
                               std::string_view suffix, int highest, bool padded) {
    if (path.size() < prefix.size() + suffix.size() || !path.starts_with(prefix) ||
        !path.ends_with(suffix)) {
        return std::nullopt;
    }
    const std::string_view digits =
        path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
    const auto n = engine::parseInt(digits);
    if (!n || *n < 1 || *n > highest) return std::nullopt;
    if ((padded ? twoDigits(*n) : std::to_string(*n)) != digits) return std::nullopt;
    return n;
}

Json sprite(const std::string& picture, const Json& size, int depth) {
    return {{"type", "Sprite"}, {"picture", picture}, {"size", size}, {"depth", depth}};
}

Json button(const std::string& method, const std::vector<std::string>& args) {
    return {
        {"type", "BtnMng"}, {"target", targetSceneManager}, {"sMethod", method}, {"args", args}};
}

Json collider() {
    return {{"type", "BoxCollider"}};
}

// ---- What the chapters find in the rooms. ----

Json at(const Json& object, const Json& position, bool shown) {
    Json placed = object;
    placed["position"] = position;
    if (!shown) placed["active"] = false;
    return placed;
}

// A place the player taps; it tells the chapter its own name.
Json hotspot(const std::string& name, const Json& position, const Json& size) {
    return at({{"name", name},
               {"components", Json::array({{{"type", "BoxCollider"}, {"size", size}, {"depth", 2}},
                                           button("setBgCollider", {name})})}},
              position, true);
}

// A hotspot drawn by its own picture, hidden until a chapter puts it there.
Json drawnHotspot(const std::string& name, const std::string& tag, const Json& position,
                  const Json& size) {
    Json object = at(hotspot(name, position, size), position, false);
    object["components"].push_back(sprite("Bg/" + name, size, 1));
    object["tag"] = tag;
    return object;
}

// A picture in the room that the chapters show, hide or tween.
Json picture(const std::string& name, const Json& size, const Json& extra = Json::array()) {
    Json components = Json::array({sprite("Bg/" + name, size, 1)});
    for (const Json& component : extra) components.push_back(component);
    return {{"name", name}, {"components", components}};
}

// A walkway to another room, named after the room it leads to.
Json exitTo(int view, const Json& size) {
    const std::string target = std::to_string(view);
    return {{"name", "toBg" + twoDigits(view)},
            {"components", Json::array({sprite("UI/white", size, 1), collider(),
                                        button("fadeMoveView", {target})})}};
}

// An item lying in the room; the chapter shows it while the item was never got.
Json pickup(int item, const Json& size, const char* tag = nullptr) {
    const std::string id = "item" + std::to_string(item);
    Json object = {{"name", "pick_" + id},
                   {"components", Json::array({sprite("Item/" + id, size, 3), collider(),
                                               button("ctrlGetItem", {id})})}};
    if (tag != nullptr) object["tag"] = tag;
    return object;
}

// A loose item drawn on a hotspot; taking the item hides everything with its tag.
Json itemOnTheTray(int item, const std::string& tag) {
    const std::string id = "item" + std::to_string(item);
    return {{"name", id}, {"tag", tag}, {"components", Json::array({sprite("Item/" + id, {40, 30}, 2)})}};
}

Json withChildren(Json object, const std::vector<Json>& children) {
    for (const Json& child : children) object["children"].push_back(child);
    return object;
}

// An archive piece a later chapter hides here; never shown unless a chapter says so.
Json hiddenArchivePiece(int piece) {
    return {{"name", "kakusiItem"},
            {"components", Json::array({sprite("Archive/kakusi", {70, 70}, 3), collider(),
                                        button("ctrlGetArchive", {std::to_string(piece)})})}};
}

const Json guardTint = {{"type", "TweenColor"}, {"enabled", false}, {"from", {255, 255, 255, 255}},
                        {"to", {120, 120, 160, 255}}, {"duration", 1.0}, {"style", 2}};

// Children each room carries for every chapter that builds it, with the state
// every chapter expects to find.
const std::map<int, std::vector<Json>>& roomChildren() {
    static const std::map<int, std::vector<Json>> children{
        {1,
         {
             hotspot("tetugousi", {-160, 160, 0}, {260, 360}),
             hotspot("kagami", {160, 250, 0}, {160, 140}),
             hotspot("mado", {160, 90, 0}, {160, 120}),
             hotspot("bed", {-170, -200, 0}, {260, 140}),
             hotspot("moufu", {-170, -90, 0}, {220, 70}),
             hotspot("benki", {190, -200, 0}, {160, 160}),
             at(picture("kansyu", {220, 420}, Json::array({guardTint})), {-160, 160, 0}, false),
             at(picture("gokan", {100, 60}), {-60, -10, 0}, false),
             at(picture("water", {60, 60}), {-120, -10, 0}, false),
             at(pickup(1, {80, 80}), {40, -230, 0}, false),
             at(pickup(2, {80, 80}), {-20, -320, 0}, false),
             at(pickup(10, {80, 80}), {40, -20, 0}, false),
             // Taking item 12 hides everything tagged with it; the others hide their own pickup.
             at(pickup(12, {80, 80}, "item12"), {40, -120, 0}, false),
             at(hiddenArchivePiece(1), {260, -320, 0}, false),
         }},
        {2,
         {
             withChildren(drawnHotspot("gokan", "item12", {-120, -200, 0}, {100, 60}),
                          {at(itemOnTheTray(5, "item5"), {30, 10, 0}, false)}),
             drawnHotspot("water", "item14", {-20, -200, 0}, {60, 60}),
             at(exitTo(4, {120, 200}), {230, 0, 0}, false),
             at(picture("kansyu", {220, 420}, Json::array({guardTint})), {0, 100, 0}, false),
         }},
    };
    return children;
}

// A room's base picture with what the chapters find in it.
Json room(int view) {
    Json object = {{"name", "Bg" + twoDigits(view)},
                   {"position", roomPosition},
                   {"components", Json::array({sprite("Bg/Bg" + twoDigits(view), roomSize, 0)})}};
    if (auto found = roomChildren().find(view); found != roomChildren().end())
        object["children"] = found->second;
    return object;
}

// Black rises over `seconds` and falls over as many again; then the fade removes itself.
std::optional<Json> fade(std::string_view path) {
    constexpr std::string_view prefix = "Common/FadeInOut";
    if (!path.starts_with(prefix)) return std::nullopt;
    const std::string_view text = path.substr(prefix.size());
    const auto seconds = engine::parseFloat(text);
    if (!seconds || !(*seconds > 0) || engine::shortestText(*seconds) != text) return std::nullopt;
    const std::string name = "FadeInOut" + std::string(text);
    Json black = sprite("UI/white", fullScreen, 100);
    black["color"] = {0, 0, 0, 0};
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
    return {{"name", name},
            {"position", position},
            {"components", Json::array({sprite("ZmItem/" + name, {160, 70}, 22), collider(),
                                        button(method, args)})}};
}

Json itemCloseUp(int n) {
    const std::string number = std::to_string(n);
    Json buttons =
        Json::array({closeUpButton("Batu", {220, 240, 0}, "destroyZmItemTalk", {number})});
    if (listed(combinableItems, n))
        buttons.push_back(closeUpButton("Gousei", {-120, -230, 0}, "setItemGousei", {number}));
    if (listed(usableItems, n))
        buttons.push_back(closeUpButton("Use", {120, -230, 0}, "setItemAction", {number}));
    return {{"name", "ZmItem_item" + number},
            {"tag", "ZmItem"},
            // Clear of the talk window, so its buttons work while the item talk shows.
            {"position", {0, 120, 0}},
            {"components", Json::array({sprite("ZmItem/item" + number, {520, 520}, 20)})},
            {"children", buttons}};
}

}  // namespace

void addStageTemplates(engine::Resources& resources) {
    resources.addTemplateGenerator("Bg/Bg", [](std::string_view path) -> std::optional<Json> {
        const auto view = numberAfter(path, "Bg/Bg", "", roomCount, true);
        return view ? std::optional<Json>(room(*view)) : std::nullopt;
    });
    resources.addTemplateGenerator("Common/FadeInOut", fade);
    resources.addTemplateGenerator("Item/item", [](std::string_view path) -> std::optional<Json> {
        const auto n = numberAfter(path, "Item/item", "icon", itemCount, false);
        return n ? std::optional<Json>(itemIcon(*n)) : std::nullopt;
    });
    resources.addTemplateGenerator(
        "ZmItem/ZmItem_item", [](std::string_view path) -> std::optional<Json> {
            const auto n = numberAfter(path, "ZmItem/ZmItem_item", "", itemCount, false);
            return n ? std::optional<Json>(itemCloseUp(*n)) : std::nullopt;
        });
    addEndingAndArchiveTemplates(resources);
}

std::vector<std::string> stageTemplatePaths() {
    std::vector<std::string> paths;
    for (int view = 1; view <= roomCount; ++view) paths.push_back("Bg/Bg" + twoDigits(view));
    paths.push_back("Common/FadeInOut1");
    for (int n = 1; n <= itemCount; ++n) {
        paths.push_back("Item/item" + std::to_string(n) + "icon");
        paths.push_back("ZmItem/ZmItem_item" + std::to_string(n));
    }
    return paths;
}

}  // namespace stage
