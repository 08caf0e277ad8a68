/*
 * Steps an engine in frames of a sixtieth of a second and acts on its objects by name. The waiting
 * methods all go through stepFrame, which works out the step from the clock's frame number, and
 * tap sends a point through the engine's own hit test.
 */
#include "engine/backend/headless/Driver.h"

#include <cmath>
#include <sstream>

#include "engine/ui/BoxCollider.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"

namespace engine {

namespace {

// A frame lasts 16666.67 microseconds, which no whole number can hold. Dividing the running total
// keeps the error from adding up: frames 1, 2 and 3 end at 16666, 33333 and 50000.
Micros timeAtFrame(std::uint64_t frame) {
    return static_cast<Micros>(frame * 1'000'000ull / Driver::framesPerSecond);
}

}  // namespace

void Driver::stepFrame() {
    const std::uint64_t next = engine_.clock().frame() + 1;
    engine_.frame(timeAtFrame(next) - engine_.clock().now());
}

void Driver::stepFrames(int count) {
    for (int i = 0; i < count; ++i) stepFrame();
}

// Overshoots to a whole frame: 0.01 s from time zero runs one frame and ends at 16666
// microseconds. A quit request stops it early.
void Driver::advance(double seconds) {
    const Micros target = engine_.clock().now() + secondsToMicros(seconds);
    while (engine_.clock().now() < target && !engine_.quitRequested()) stepFrame();
}

// The test comes before the first step, so a condition that already holds costs no time, and a
// limit of 0 still gets one test.
bool Driver::advanceUntil(const std::function<bool()>& test, double within) {
    const Micros limit = engine_.clock().now() + secondsToMicros(within);
    while (!test()) {
        if (engine_.clock().now() >= limit) return false;
        stepFrame();
    }
    return true;
}

GameObject* Driver::tapTarget(std::string_view nameOrPath, std::string& error) {
    GameObject* object = engine_.find(nameOrPath);
    // A plain name finds active objects, but a path can lead to a hidden child.
    if (object != nullptr && !object->activeInHierarchy()) {
        error = "is inactive";
        return nullptr;
    }
    if (object == nullptr) {
        error = engine_.findIncludingInactive(nameOrPath) ? "is inactive" : "does not exist";
        return nullptr;
    }
    const BoxCollider* collider = object->getComponent<BoxCollider>();
    std::optional<Rect> rect = collider ? colliderRect(*collider) : std::nullopt;
    if (!rect) {
        error = "has no collider";
        return nullptr;
    }
    return object;
}

std::string Driver::tap(std::string_view nameOrPath) {
    std::string error;
    GameObject* object = tapTarget(nameOrPath, error);
    // Both dereferences rely on tapTarget having just found the collider and its rectangle.
    if (object == nullptr) return std::string(nameOrPath) + " " + error;
    // The collider is where the world has it; the tap lands where the screen shows it.
    const Rect rect = *colliderRect(*object->getComponent<BoxCollider>());
    const Vec2 view = viewOrigin(engine_);
    // With a collider centred at x 500 and the view at x 400, the tap lands at x 100.
    engine_.tapAt({rect.center().x - view.x, rect.center().y - view.y});
    stepFrame();
    return {};
}

std::string Driver::labelText(std::string_view nameOrPath) const {
    GameObject* object = engine_.findIncludingInactive(nameOrPath);
    const Label* label = object ? object->getComponent<Label>() : nullptr;
    return label ? label->text : std::string();
}

std::string Driver::prefText(std::string_view key) const {
    const Prefs& prefs = engine_.prefs();
    if (!prefs.hasKey(key)) return "(none)";
    // The type is found by probing: a string that comes back as the odd default, then a float that
    // comes back as NaN, rule those types out and leave int.
    const std::string text = prefs.getString(key, "\x01");
    if (text != "\x01") return text;
    const float asFloat = prefs.getFloat(key, NAN);
    if (!std::isnan(asFloat)) {
        std::ostringstream out;
        out << asFloat;
        return out.str();
    }
    return std::to_string(prefs.getInt(key));
}

}  // namespace engine
