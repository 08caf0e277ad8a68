/*
 * Turns one component's JSON into typed values and throws LoadError, naming the place, when a
 * value has the wrong form. An absent key leaves the output as it was. Object references take two
 * steps: read queues a path with a callback, and LoadContext::resolve runs the callbacks once the
 * objects exist. Each key fetched through at() is recorded, which lets checkAllRead find the keys
 * nobody asked for.
 */
#include "engine/scene/Fields.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void LoadContext::defer(std::string path, std::string where, Resolver resolver) {
    pending_.push_back(Pending{std::move(path), std::move(where), std::move(resolver)});
}

// The first part of the path picks a top object and findChild takes the rest: "Hud/Score" finds
// the top object "Hud", then its child "Score". Top objects may share a name, so the search moves
// on to the next one when the child is not found.
GameObject* LoadContext::findPath(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (GameObject* top : tops_) {
        if (top->name() != first) continue;
        if (slash == std::string_view::npos) return top;
        if (GameObject* found = top->findChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Runs the callbacks in the order they were queued and stops at the first failure. A callback
// returns false when the object was found but does not carry the wanted component.
void LoadContext::resolve() {
    for (const Pending& p : pending_) {
        GameObject* target = findPath(p.path);
        if (target == nullptr) throw LoadError(concat(p.where, ": no object at path \"", p.path, "\""));
        if (!p.resolver(target)) {
            throw LoadError(concat(p.where, ": the object at \"", p.path, "\" lacks the component this field needs"));
        }
    }
    pending_.clear();
}

// `node` and `context` are kept by reference, so both must outlive this object.
Fields::Fields(const Json& node, LoadContext& context, std::string where)
    : node_(node), context_(context), where_(std::move(where)) {
    // Marks "type" as known, so checkAllRead accepts it without a read.
    read_.push_back("type");
}

bool Fields::has(std::string_view key) const { return node_.contains(key); }

std::string Fields::placeOf(std::string_view key) const { return where_ + ": field \"" + std::string(key) + "\""; }

void Fields::fail(std::string_view key, std::string_view problem) const {
    throw LoadError(concat(placeOf(key), ": ", problem));
}

// Callers test has() first, because for a missing key the JSON library throws its own exception
// and not a LoadError. The key is recorded here, so has() alone does not count as a read.
const Fields::Json& Fields::at(std::string_view key) {
    read_.emplace_back(key);
    return node_.at(std::string(key));
}

float Fields::numberAt(const Json& value, std::string_view key) const {
    if (!value.is_number()) fail(key, "expected a number");
    const double number = value.get<double>();
    if (!std::isfinite(number)) fail(key, "expected a finite number");
    return static_cast<float>(number);
}

std::string Fields::stringAt(std::string_view key) {
    const Json& value = at(key);
    // Null reads as an empty string, which the single reference reads take as "no object".
    if (value.is_null()) return {};
    if (!value.is_string()) fail(key, "expected a string");
    return value.get<std::string>();
}

void Fields::read(std::string_view key, bool& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    if (!value.is_boolean()) fail(key, "expected true or false");
    out = value.get<bool>();
}

void Fields::read(std::string_view key, int& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    if (!value.is_number_integer()) fail(key, "expected a whole number");
    out = value.get<int>();
}

void Fields::read(std::string_view key, float& out) {
    if (!has(key)) return;
    out = numberAt(at(key), key);
}

void Fields::read(std::string_view key, double& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    // Called for its checks alone; its float result is dropped and the value is fetched again, so
    // the double keeps its full precision.
    numberAt(value, key);
    out = value.get<double>();
}

void Fields::read(std::string_view key, std::string& out) {
    if (has(key)) out = stringAt(key);
}

void Fields::read(std::string_view key, Args& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    // Null is accepted here and empties the list; the other list reads refuse it.
    if (value.is_null()) {
        out.clear();
        return;
    }
    if (!value.is_array()) fail(key, "expected an array of strings");
    // The list is cleared before its items are checked, so a bad item throws with `out` already
    // changed.
    out.clear();
    for (const Json& item : value) {
        if (!item.is_string()) fail(key, "expected an array of strings");
        out.push_back(item.get<std::string>());
    }
}

void Fields::read(std::string_view key, std::vector<int>& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    if (!value.is_array()) fail(key, "expected an array of whole numbers");
    out.clear();
    for (const Json& item : value) {
        if (!item.is_number_integer()) fail(key, "expected an array of whole numbers");
        out.push_back(item.get<int>());
    }
}

void Fields::read(std::string_view key, std::vector<float>& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    if (!value.is_array()) fail(key, "expected an array of numbers");
    out.clear();
    for (const Json& item : value) out.push_back(numberAt(item, key));
}

void Fields::read(std::string_view key, Vec2& out) {
    std::vector<float> values;
    read(key, values);
    // The read above returns quietly for an absent key. Without this test the empty list would
    // fail the size check, and the field could not be left out.
    if (!has(key)) return;
    if (values.size() != 2) fail(key, "expected [x, y]");
    out = {values[0], values[1]};
}

void Fields::read(std::string_view key, Vec3& out) {
    std::vector<float> values;
    read(key, values);
    if (!has(key)) return;
    if (values.size() != 3) fail(key, "expected [x, y, z]");
    out = {values[0], values[1], values[2]};
}

void Fields::read(std::string_view key, std::vector<Vec3>& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    if (!value.is_array()) fail(key, "expected an array of [x, y, z]");
    out.clear();
    for (const Json& item : value) {
        // Each item must have exactly three entries before they are indexed.
        if (!item.is_array() || item.size() != 3) fail(key, "expected an array of [x, y, z]");
        out.push_back({numberAt(item[0], key), numberAt(item[1], key), numberAt(item[2], key)});
    }
}

void Fields::read(std::string_view key, Color& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    // Channels as bytes 0..255: [r, g, b] or [r, g, b, a], or "#RRGGBB" / "#RRGGBBAA".
    if (value.is_string()) {
        const std::string hex = value.get<std::string>();
        // The digits are checked before std::stoi sees them, since it would also take signs and
        // spaces and would throw its own exception on other text.
        if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#' ||
            hex.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            fail(key, "expected \"#RRGGBB\" or \"#RRGGBBAA\"");
        }
        auto byteAt = [&](std::size_t i) { return std::stoi(hex.substr(i, 2), nullptr, 16); };
        // "#FF8000" gives the bytes 255, 128 and 0, with alpha 255 because the short form has
        // none.
        out = Color::fromBytes(byteAt(1), byteAt(3), byteAt(5), hex.size() == 9 ? byteAt(7) : 255);
        return;
    }
    if (!value.is_array() || (value.size() != 3 && value.size() != 4)) fail(key, "expected [r, g, b, a] in 0..255");
    // Alpha starts at 255, so three channels give an opaque colour: [255, 51, 0] becomes 1, 0.2,
    // 0, 1.
    float channel[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i < value.size(); ++i) {
        channel[i] = numberAt(value[i], key);
        if (channel[i] < 0 || channel[i] > 255) fail(key, "colour channels are 0..255");
    }
    out = {channel[0] / 255, channel[1] / 255, channel[2] / 255, channel[3] / 255};
}

void Fields::read(std::string_view key, Ref<GameObject>& out) {
    if (!has(key)) return;
    const std::string path = stringAt(key);
    // An empty path queues nothing and leaves the reference as it was.
    if (path.empty()) return;
    // The callback holds a reference to `out`, so the field must stay alive and at the same
    // address until LoadContext::resolve has run.
    context_.defer(path, placeOf(key), [&out](GameObject* object) {
        out = object;
        return true;
    });
}

void Fields::read(std::string_view key, std::vector<Ref<GameObject>>& out) {
    if (!has(key)) return;
    const Json& value = at(key);
    if (!value.is_array()) fail(key, "expected an array of object paths");
    // The list gets its full size before pointers to its elements are taken; growing it item by
    // item could move them and leave earlier callbacks with dangling pointers. For the same reason
    // it must not be resized before resolve. Null items keep their empty reference, so positions
    // match the data.
    out.assign(value.size(), Ref<GameObject>{});
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i].is_null()) continue;
        if (!value[i].is_string()) fail(key, "expected an array of object paths");
        Ref<GameObject>* slot = &out[i];
        context_.defer(value[i].get<std::string>(), placeOf(key), [slot](GameObject* object) {
            *slot = object;
            return true;
        });
    }
}

// Call this after the component has done its reads, or keys still to be read are reported as
// unknown.
void Fields::checkAllRead() const {
    for (const auto& [key, value] : node_.items()) {
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            throw LoadError(concat(where_, ": unknown field \"", key, "\""));
        }
    }
}

}  // namespace engine
