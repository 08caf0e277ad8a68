#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/MyDT.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace MyLib {

// Small operations every scene uses: copies from templates, placing objects in
// the tree, binding buttons, and acting on all active objects of a tag. Every
// tag operation ends by unloading the assets nothing holds any more, so use
// them on batches, not every frame.
class MyMethod {
public:
    using Target = MyDT::EnumBtnTarget;

    // A copy of the template at the resource path, in the current scene; none
    // when the path names no object template.
    static engine::GameObject* setInstantiate(std::string_view resourcePath);
    static engine::GameObject* setInstantiate(engine::GameObject* original);

    // Under the parent with scale 1, keeping the local position it had, so a
    // template's own position becomes its place relative to the parent.
    static void setParrent(engine::GameObject* child, engine::GameObject* parent);
    static void setParrent(engine::GameObject* child, engine::GameObject* parent, engine::Vec3 localScale,
                           engine::Vec3 localPosition);
    static void setParrentExec(engine::GameObject* child, engine::GameObject* parent, engine::Vec3 localScale,
                               engine::Vec3 localPosition);

    static void setLocalScale(engine::GameObject* object, engine::Vec3 scale);
    static void setLocalPosition(engine::GameObject* object, engine::Vec3 position);
    // Euler degrees in the scene, not relative to the parent.
    static void setLocalRotate(engine::GameObject* object, engine::Vec3 degrees);

    // Binds the button's BtnMng; no method leaves it as it is, no arguments
    // store an empty array. sTargetName and fWaitSecond are kept.
    static void setBm(engine::GameObject* button, const std::optional<std::string>& method, Target target,
                      const std::optional<engine::Args>& args, bool delayed);
    static void setBmExec(engine::GameObject* button, const std::optional<std::string>& method, const Target& target,
                          const std::optional<engine::Args>& args, const bool& delayed);

    // The tag search sees active objects only, so setOnTag cannot show a hidden one.
    static void setOnTag(std::string_view tag);
    static void setOffTag(std::string_view tag);
    static void setDestroyTag(std::string_view tag);
    // The alpha tween of each object: from its beginning, playing.
    static void setTweenTag(std::string_view tag);
    static void resetTweenTag(std::string_view tag);
    static void setPlayForwardTweenTag(std::string_view tag);
    static void resetReverseTweenTag(std::string_view tag);
    // The position tween of each object: from its beginning, playing / stopped.
    static void setTweenPTag(std::string_view tag);
    static void stopTweenPTag(std::string_view tag);
    // Replaces each object's alpha tween with a five-second fade-out.
    static void setTweenLongTag(std::string_view tag);

    // Rounds to the given decimal places, halves away from zero.
    static double ToHalfAdjust(double value, int digits);
};

}  // namespace MyLib
