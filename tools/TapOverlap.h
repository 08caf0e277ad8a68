/*
 * Flattens the objects of scenes and templates into lists of canvas boxes, then reports the pairs
 * that overlap and can show together. The reader walks an object tree from the top down, adding up
 * positions and passing the panel depth on, and marks a collider without a button as a blocker.
 * The checker compares the frame's buttons with one another, then the close-ups with the frame,
 * then the pop-ups with both. Problems go out through a callback, so the caller decides what
 * becomes of them.
 */
#pragma once
// Tappable boxes of the stage's frame (the game scene and the item icons), the
// item close-ups and the pop-ups that overlap while both can be shown: the one
// below loses its taps where the other lies. Included by asset_check only.

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/DrawOrder.h"

namespace asset_check {

struct Tappable {
    std::string where;  // "file (path)"
    std::string path;   // the object's path in its file
    int panelDepth = 0;
    engine::Rect rect;
    bool blocker = false;  // a box without a button: swallows taps, sends nothing
};

// Every collider of a file with its canvas box, placed at `origin` in a panel of
// depth `panelDepth` unless the file has panels of its own.
class TappableReader {
public:
    // The root's name is left out of the paths, so a child "Btn" of the root has the path "Btn".
    // The root's own collider falls back to the root's name.
    static std::vector<Tappable> read(const nlohmann::json& root, const std::string& file, engine::Vec2 origin,
                                      int panelDepth) {
        std::vector<Tappable> out;
        visit(root, file, "", origin, panelDepth, out, true);
        return out;
    }

    // Here the top objects do count in the path, which lets prefixes in frameExclusions such as
    // "UI/RestBtn" match. Depth starts at 0 for objects outside a panel.
    static std::vector<Tappable> readScene(const nlohmann::json& scene, const std::string& file) {
        std::vector<Tappable> out;
        if (!scene.contains("objects") || !scene["objects"].is_array()) return out;
        for (const auto& object : scene["objects"]) visit(object, file, "", {0, 0}, 0, out, false);
        return out;
    }

private:
    static const nlohmann::json* component(const nlohmann::json& node, std::string_view type) {
        if (!node.contains("components") || !node["components"].is_array()) return nullptr;
        for (const auto& c : node["components"]) {
            if (c.value("type", std::string()) == type) return &c;
        }
        return nullptr;
    }

    static engine::Vec2 pair(const nlohmann::json& node, const char* key) {
        if (!node.contains(key) || !node[key].is_array() || node[key].size() < 2) return {0, 0};
        return {node[key][0].get<float>(), node[key][1].get<float>()};
    }

    static void visit(const nlohmann::json& node, const std::string& file, const std::string& parent,
                      engine::Vec2 at, int panelDepth, std::vector<Tappable>& out, bool root) {
        const engine::Vec2 local = pair(node, "position");
        at = {at.x + local.x, at.y + local.y};
        const std::string name = node.value("name", std::string("?"));
        const std::string path = root ? std::string() : (parent.empty() ? name : parent + "/" + name);
        // The nearest panel above a collider sets its depth. A panel without a depth gives 0, not
        // the depth of the panel around it.
        if (const nlohmann::json* panel = component(node, "Panel")) panelDepth = panel->value("depth", 0);
        const nlohmann::json* collider = component(node, "BoxCollider");
        if (collider != nullptr && collider->value("enabled", true)) {
            engine::Vec2 size = pair(*collider, "size");
            // A collider with no size of its own takes that of the widget. Label comes last, so
            // its size wins when the object has a Sprite too.
            if (size.x == 0 && size.y == 0) {
                for (const char* widget : {"Sprite", "Label"}) {
                    if (const nlohmann::json* w = component(node, widget)) size = pair(*w, "size");
                }
            }
            const engine::Vec2 centre = pair(*collider, "center");
            const engine::Vec2 c{at.x + centre.x, at.y + centre.y};
            const bool sends = component(node, "BtnMng") != nullptr || component(node, "Button") != nullptr;
            if (size.x > 0 && size.y > 0) {
                // The box is centred on the collider: an object at (100, 50) with centre (10, 0)
                // and size (40, 20) spans 90 to 130 across and 40 to 60 up.
                out.push_back(Tappable{file + " (" + (path.empty() ? name : path) + ")", path.empty() ? name : path,
                                       panelDepth,
                                       {c.x - size.x / 2, c.y - size.y / 2, c.x + size.x / 2, c.y + size.y / 2},
                                       !sends});
            }
        }
        if (!node.contains("children") || !node["children"].is_array()) return;
        for (const auto& child : node["children"]) visit(child, file, path, at, panelDepth, out, false);
    }
};

inline bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so boxes that merely share an edge, one ending at 100 where the
    // other starts, do not overlap.
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

inline bool coversCanvas(const engine::Rect& r) {
    // The canvas has its origin in the middle, so it reaches half its size each way.
    return r.left <= -engine::canvasWidth / 2 && r.right >= engine::canvasWidth / 2 &&
           r.bottom <= -engine::canvasHeight / 2 && r.top >= engine::canvasHeight / 2;
}

// Frame buttons the stage never shows at the same time, by path prefix.
struct NeverTogether {
    const char* a;
    const char* b;
    const char* why;
};

inline constexpr NeverTogether frameExclusions[] = {
    {"UI/RestBtn", "UI/AdRecoverBtn", "the stage offers one recovery at a time"},
    {"UI/FooterBtns/", "UI/BgZoomBackBtn", "a zoom hides the footer and shows its back button"},
    {"TalkWindow/", "UI/FooterBtns/", "a talk hides the footer"},
    {"TalkWindow/", "UI/BgZoomBackBtn", "a talk hides the zoom's back button"},
};

class TapOverlap {
public:
    using Problem = std::function<void(const std::string& where, const std::string& what)>;

    TapOverlap(std::vector<Tappable> frame, Problem problem) : frame_(std::move(frame)), problem_(std::move(problem)) {
        // With the blockers gone from the frame here, the loops in run need not test its boxes for
        // them again.
        std::erase_if(frame_, [](const Tappable& t) { return t.blocker; });
    }

    void run(const std::vector<std::vector<Tappable>>& closeUps, const std::vector<std::vector<Tappable>>& popUps) {
        for (std::size_t i = 0; i < frame_.size(); ++i) {
            for (std::size_t j = i + 1; j < frame_.size(); ++j) {
                if (!exclusive(frame_[i].path, frame_[j].path)) report(frame_[i], frame_[j]);
            }
        }
        for (const auto& closeUp : closeUps) {
            for (const Tappable& button : closeUp) {
                if (button.blocker) continue;
                for (const Tappable& f : frame_) report(button, f);
            }
        }
        for (const auto& popUp : popUps) {
            // Blockers count here, since a canvas-wide box shades what lies below whether or not
            // it has a button. The loop further down skips both blockers and canvas-wide buttons.
            const bool shaded =
                std::any_of(popUp.begin(), popUp.end(), [](const Tappable& t) { return coversCanvas(t.rect); });
            // The first box's depth stands for the whole pop-up.
            const int depth = popUp.empty() ? 0 : popUp.front().panelDepth;
            for (const Tappable& button : popUp) {
                if (button.blocker || coversCanvas(button.rect)) continue;
                for (const Tappable& f : frame_) {
                    // A shaded pop-up takes every tap below it.
                    if (!(shaded && f.panelDepth < depth)) report(button, f);
                }
                for (const auto& closeUp : closeUps) {
                    for (const Tappable& c : closeUp) {
                        // With a shaded pop-up at depth 30, a close-up button at 10 is skipped,
                        // while one at 30 or 40 is still compared.
                        if (!c.blocker && !(shaded && c.panelDepth < depth)) report(button, c);
                    }
                }
            }
        }
    }

private:
    static bool exclusive(const std::string& a, const std::string& b) {
        // An entry is tried both ways round, because the pair arrives in the frame's list order,
        // not in the order of the table.
        return std::any_of(std::begin(frameExclusions), std::end(frameExclusions), [&](const NeverTogether& n) {
            return (a.starts_with(n.a) && b.starts_with(n.b)) || (a.starts_with(n.b) && b.starts_with(n.a));
        });
    }

    // Drops pairs that do not overlap, so the loops can pass every candidate. The problem is filed
    // under `a`, so callers put the pop-up or close-up first and the frame's button second.
    void report(const Tappable& a, const Tappable& b) {
        if (!overlap(a.rect, b.rect)) return;
        problem_(a.where, "its tappable box overlaps " + b.where + ", which can show at the same time");
    }

    std::vector<Tappable> frame_;
    Problem problem_;
};

}  // namespace asset_check
