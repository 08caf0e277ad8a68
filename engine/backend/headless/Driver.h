#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Engine.h"

namespace engine {

// Drives an engine frame by frame at a fixed 60 frames a second, as the
// headless game and the tests do: advance time, tap objects by name, read
// labels and stored keys.
class Driver {
public:
    static constexpr int framesPerSecond = 60;

    explicit Driver(Engine& engine) : engine_(engine) {}

    Engine& engine() { return engine_; }

    void stepFrame();
    void stepFrames(int count);
    // Steps whole frames until at least this much game time has passed.
    void advance(double seconds);
    // Steps frames until the test holds; false when it still fails after `within` seconds.
    bool advanceUntil(const std::function<bool()>& test, double within);

    // Taps the centre of the named object's collider through the normal hit
    // path, then steps one frame. Empty on success, else what went wrong.
    std::string tap(std::string_view nameOrPath);
    // Whatever object a tap at the centre of this one would reach; none if it has no collider.
    GameObject* tapTarget(std::string_view nameOrPath, std::string& error);

    GameObject* find(std::string_view nameOrPath) const { return engine_.find(nameOrPath); }
    // The text of the named object's label; empty when there is none.
    std::string labelText(std::string_view nameOrPath) const;
    // A stored key as text: ints and floats as numbers, strings as they are;
    // "(none)" when absent.
    std::string prefText(std::string_view key) const;

private:
    Engine& engine_;
};

}  // namespace engine
