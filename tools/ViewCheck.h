/*
 * Cross-checks three sources that refer to each other by plain text: the room view templates, the
 * methods of the stage and the C++ source of the story scripts. The scripts are read as text and
 * their names picked out by regular expressions. A run first flattens and checks each view,
 * gathering the names its hotspots send, then adds those of the zooms, and only then compares the
 * scripts with what was gathered. The listing of names draws on the same stored views, so it has
 * something to print only after a run.
 */
#pragma once
// The room views "Bg/Bg01" .. "Bg/Bg25" against the canvas, the stage's methods
// and the story scripts that name their children. Included by asset_check only.

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/media/Resources.h"
#include "engine/ui/DrawOrder.h"

namespace asset_check {

// What one story script names: every text it writes, the hotspots of its tap
// table and the view children it shows, hides or changes.
struct ScriptNames {
    // The widest net: any quoted text counts, so this serves the listing and raises no problems.
    std::set<std::string> texts;
    std::set<std::string> tapKeys;
    // Compared with whole paths below a view, such as "Desk/Drawer", not with bare names.
    std::set<std::string> viewChildren;
};

// Every script under `dir` by its file stem ("Stg2", "ED9", "ChapterBase").
inline std::map<std::string, ScriptNames> readScripts(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::map<std::string, ScriptNames> scripts;
    // With an error code a missing folder gives an empty map instead of an exception, and the
    // script checks then have nothing to compare.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return scripts;
    static const std::regex literal("\"([^\"\\\\]*)\"");
    // Takes the name out of a row that starts like {"Door", &... and needs the comma and the
    // ampersand after it.
    static const std::regex tapKey("\\{\\s*\"([^\"]+)\"\\s*,\\s*&");
    // Finds calls such as showViewChild("Door/Open", true). The name must be one whole literal, so
    // one put together with + is not picked up.
    static const std::regex childUse("(?:showViewChild|viewChild)\\(\\s*\"([^\"]+)\"\\s*[,)]");
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        bool ok = false;
        const std::string text = engine::readFileBytes(entry.path(), ok);
        if (!ok) continue;
        // Files with the same stem in different folders share one entry, and their names are
        // merged.
        ScriptNames& names = scripts[entry.path().stem().string()];
        for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
            names.texts.insert((*it)[1]);
        for (std::sregex_iterator it(text.begin(), text.end(), childUse), end; it != end; ++it)
            names.viewChildren.insert((*it)[1]);
        // The tap table is the one table in runTapCase.
        const std::size_t tapCase = text.find("::runTapCase(");
        // This leaves the rest of the loop body for a script without a table, so whatever applies
        // to every script must come before it.
        if (tapCase == std::string::npos) continue;
        const std::size_t tableEnd = text.find("cases.run", tapCase);
        // Without a "cases.run" after the table the length is 0, so no keys are read rather than
        // the rest of the file.
        const std::string table = text.substr(tapCase, tableEnd == std::string::npos ? 0 : tableEnd - tapCase);
        for (std::sregex_iterator it(table.begin(), table.end(), tapKey), end; it != end; ++it)
            names.tapKeys.insert((*it)[1]);
    }
    return scripts;
}

// One object of a view: its path below the view, its canvas position, its object.
struct ViewObject {
    std::string path;
    double x = 0, y = 0;
    // Points into the view's document and does not own it. checkView follows it while it holds
    // that document; later passes read just the path.
    const nlohmann::json* node = nullptr;
};

// Pads to two digits: 7 gives "Bg/Bg07" and 12 gives "Bg/Bg12".
inline std::string viewPath(int view) {
    return std::string("Bg/Bg") + (view < 10 ? "0" : "") + std::to_string(view);
}

class ViewCheck {
public:
    // Also the upper limit for exits and moves. The message in checkObject spells out "1 to 25",
    // so change both together.
    static constexpr int lastView = 25;
    using Problem = std::function<void(const std::string& where, const std::string& what)>;

    using MethodTest = std::function<bool(const std::string& method)>;

    // `stageHas` tells whether the stage or some story script answers to a method.
    ViewCheck(engine::Resources& resources, MethodTest stageHas, std::map<std::string, ScriptNames> scripts,
              Problem problem)
        : resources_(resources),
          stageHas_(std::move(stageHas)),
          scripts_(std::move(scripts)),
          problem_(std::move(problem)) {}

    // The script check comes last because it needs sentNames_ and views_ complete; run earlier, it
    // would report names that a later view or zoom supplies.
    void run(const std::vector<std::string>& zoomTemplates) {
        for (int view = 1; view <= lastView; ++view) checkView(view);
        for (const std::string& zoom : zoomTemplates) {
            if (auto doc = resources_.loadTemplate(zoom)) collectSent(*doc);
        }
        checkScriptsAgainstViews();
    }

    // Per view, each child with the scripts that name it.
    void listNames(std::ostream& out) const {
        for (const auto& [view, objects] : views_) {
            for (const ViewObject& object : objects) {
                out << viewPath(view) << " " << object.path << ":";
                // Keeps what follows the last slash: "Desk/Drawer" gives "Drawer". Without a slash
                // rfind returns npos, and npos + 1 wraps to 0, so the whole path stays.
                const std::string name = object.path.substr(object.path.rfind('/') + 1);
                bool any = false;
                for (const auto& [script, names] : scripts_) {
                    if (names.texts.contains(name) || names.texts.contains(object.path)) {
                        out << " " << script;
                        any = true;
                    }
                }
                out << (any ? "\n" : " -\n");
            }
        }
    }

private:
    void checkView(int view) {
        const std::string where = viewPath(view);
        const auto doc = resources_.loadTemplate(where);
        if (!doc) {
            problem_(where, "no such view");
            return;
        }
        std::vector<ViewObject>& objects = views_[view];
        // The root's position is added to that of its children, but the root itself gets no entry.
        walk(*doc, "", 0, 0, objects, true);
        std::set<std::string> names;
        for (const ViewObject& object : objects) {
            const std::string name = object.path.substr(object.path.rfind('/') + 1);
            // Names must be unique in the whole view, not just among siblings: "Desk/Lamp" and
            // "Shelf/Lamp" clash.
            if (!names.insert(name).second) problem_(where, "two children are named \"" + name + "\"");
            checkObject(where, object);
        }
        collectSent(*doc);
    }

    void walk(const nlohmann::json& node, const std::string& parent, double x, double y,
              std::vector<ViewObject>& out, bool root) {
        if (node.contains("position") && node["position"].is_array() && node["position"].size() >= 2) {
            x += node["position"][0].get<double>();
            y += node["position"][1].get<double>();
        }
        const std::string name = node.value("name", std::string("?"));
        const std::string path = root ? std::string() : (parent.empty() ? name : parent + "/" + name);
        if (!root) out.push_back(ViewObject{path, x, y, &node});
        if (!node.contains("children") || !node["children"].is_array()) return;
        for (const auto& child : node["children"]) walk(child, path, x, y, out, false);
    }

    static const nlohmann::json* buttonOf(const nlohmann::json& node) {
        if (!node.contains("components") || !node["components"].is_array()) return nullptr;
        for (const auto& component : node["components"]) {
            if (component.value("type", std::string()) == "BtnMng") return &component;
        }
        return nullptr;
    }

    // Compares text, so "7" passes while "07", "0" and "26" do not. A text that passes can go to
    // std::stoi without an exception.
    static bool isViewNumber(const std::string& text) {
        for (int view = 1; view <= lastView; ++view) {
            if (text == std::to_string(view)) return true;
        }
        return false;
    }

    void checkObject(const std::string& view, const ViewObject& object) {
        const std::string where = view + " (" + object.path + ")";
        // Tests the object's position alone, not its size, so a picture may reach over the edge.
        if (std::abs(object.x) > engine::canvasWidth / 2 || std::abs(object.y) > engine::canvasHeight / 2) {
            problem_(where, "lies off the canvas at (" + number(object.x) + ", " + number(object.y) + ")");
        }
        const std::string name = object.path.substr(object.path.rfind('/') + 1);
        static const std::regex exitName("toBg(\\d\\d)");
        // The match keeps iterators into `name`, so `name` must live as long as `exit` is used.
        std::smatch exit;
        const bool isExit = std::regex_match(name, exit, exitName);
        // Going through a number drops the leading zero that isViewNumber would refuse: "toBg07"
        // becomes "7" and passes, "toBg26" is reported.
        if (isExit && !isViewNumber(std::to_string(std::stoi(exit[1])))) {
            problem_(where, "an exit to a view that does not exist");
        }
        const nlohmann::json* button = buttonOf(*object.node);
        if (button == nullptr) return;
        const std::string method = button->value("sMethod", std::string());
        const auto args = button->value("args", std::vector<std::string>{});
        if (button->value("target", 0) == sceneManagerTarget && !stageHas_(method)) {
            problem_(where, "sends \"" + method + "\", which neither the stage nor a story script has");
        }
        // The first argument is the hotspot's name, the one the scripts' tap tables are matched
        // against.
        if (method == "setBgCollider" && (args.empty() || args[0].empty())) {
            problem_(where, "a hotspot that sends no name");
        }
        if (method == "fadeMoveView" || method == "moveView") {
            if (args.empty() || !isViewNumber(args[0])) {
                problem_(where, "moves to \"" + (args.empty() ? std::string() : args[0]) + "\", not a view 1 to 25");
            } else if (isExit && std::stoi(exit[1]) != std::stoi(args[0])) {
                problem_(where, "named for view " + std::string(exit[1]) + " but moves to view " + args[0]);
            }
        }
    }

    // The names the hotspots of a view or zoom send to the stage.
    void collectSent(const nlohmann::json& node) {
        if (const nlohmann::json* button = buttonOf(node); button && button->value("sMethod", std::string()) == "setBgCollider") {
            const auto args = button->value("args", std::vector<std::string>{});
            if (!args.empty()) sentNames_.insert(args[0]);
        }
        if (!node.contains("children") || !node["children"].is_array()) return;
        for (const auto& child : node["children"]) collectSent(child);
    }

    // Works one way: a name that a script expects must exist, but a hotspot that no script
    // mentions is not reported. The paths of all views are pooled, so a child found in any view
    // will do.
    void checkScriptsAgainstViews() {
        std::set<std::string> paths;
        for (const auto& [view, objects] : views_) {
            for (const ViewObject& object : objects) paths.insert(object.path);
        }
        for (const auto& [script, names] : scripts_) {
            for (const std::string& key : names.tapKeys) {
                if (!sentNames_.contains(key))
                    problem_(script, "its tap table has \"" + key + "\", which no hotspot of a view or zoom sends");
            }
            for (const std::string& child : names.viewChildren) {
                if (!paths.contains(child)) problem_(script, "names the view child \"" + child + "\", which no view has");
            }
        }
    }

    // Stream output drops trailing zeros, so a message shows 120.5 where std::to_string would give
    // 120.500000.
    static std::string number(double v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    // The target kind that tagOfTarget in asset_check.cpp maps to "SceneManager"; the two must
    // agree.
    static constexpr int sceneManagerTarget = 1;

    engine::Resources& resources_;
    MethodTest stageHas_;
    std::map<std::string, ScriptNames> scripts_;
    Problem problem_;
    // Filled by checkView. A view that fails to load gets no entry.
    std::map<int, std::vector<ViewObject>> views_;
    std::set<std::string> sentNames_;
};

}  // namespace asset_check
