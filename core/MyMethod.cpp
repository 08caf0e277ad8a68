/*
 * Static helpers that act either on one object handed in or on the objects a tag search finds. The
 * helpers that place, scale, rotate or bind a single object do nothing when that object is null.
 * The tag operations share forEachTagged, which does the search, the loop and the clean-up; those
 * that drive an existing tween reach it through forEachTaggedTween, which narrows the objects to
 * one tween type. Nothing is kept between calls: the current engine is looked up each time.
 */
#include "core/MyMethod.h"

#include <cmath>

#include "core/BtnMng.h"
#include "engine/Engine.h"
#include "engine/ui/Tween.h"

namespace MyLib {

namespace {

constexpr float longFadeSeconds = 5.0f;

// The search runs once, before the first action, so the loop can reach an object that an earlier
// action has already destroyed; the isDestroyed test skips it. The action receives a live object
// by reference and needs no null check.
template <class Action>
void forEachTagged(std::string_view tag, Action action) {
    engine::Engine& engine = engine::Engine::current();
    for (engine::GameObject* object : engine.findAllWithTag(tag)) {
        if (!object->isDestroyed()) action(*object);
    }
    // Runs once per call, after the loop, and also when the tag matched nothing.
    engine.resources().unloadUnused();
}

// Objects without the tween are skipped.
template <class TweenType, class Action>
void forEachTaggedTween(std::string_view tag, Action action) {
    forEachTagged(tag, [&action](engine::GameObject& object) {
        if (auto* tween = object.getComponent<TweenType>()) action(*tween);
    });
}

}  // namespace

engine::GameObject* MyMethod::setInstantiate(std::string_view resourcePath) {
    return engine::Engine::current().instantiate(resourcePath);
}

engine::GameObject* MyMethod::setInstantiate(engine::GameObject* original) {
    return engine::Engine::current().instantiate(original);
}

void MyMethod::setParrent(engine::GameObject* child, engine::GameObject* parent) {
    if (child == nullptr) return;
    // The null check has to come first because the position is read from the child here. It is
    // read before the parent changes and written back afterwards, so a child at (10, 0, 0) ends at
    // (10, 0, 0) under the new parent.
    setParrentExec(child, parent, {1, 1, 1}, child->localPosition());
}

void MyMethod::setParrent(engine::GameObject* child, engine::GameObject* parent, engine::Vec3 localScale,
                          engine::Vec3 localPosition) {
    setParrentExec(child, parent, localScale, localPosition);
}

void MyMethod::setParrentExec(engine::GameObject* child, engine::GameObject* parent, engine::Vec3 localScale,
                              engine::Vec3 localPosition) {
    if (child == nullptr) return;
    // The parent is set first, so the scale and position that follow are relative to the new
    // parent.
    child->setParent(parent);
    child->setLocalScale(localScale);
    child->setLocalPosition(localPosition);
}

void MyMethod::setLocalScale(engine::GameObject* object, engine::Vec3 scale) {
    if (object != nullptr) object->setLocalScale(scale);
}

void MyMethod::setLocalPosition(engine::GameObject* object, engine::Vec3 position) {
    if (object != nullptr) object->setLocalPosition(position);
}

void MyMethod::setLocalRotate(engine::GameObject* object, engine::Vec3 degrees) {
    if (object != nullptr) object->setWorldRotation(degrees);
}

void MyMethod::setBm(engine::GameObject* button, const std::optional<std::string>& method, Target target,
                     const std::optional<engine::Args>& args, bool delayed) {
    setBmExec(button, method, target, args, delayed);
}

void MyMethod::setBmExec(engine::GameObject* button, const std::optional<std::string>& method, const Target& target,
                         const std::optional<engine::Args>& args, const bool& delayed) {
    // Only an absent method leaves the binding alone; an empty string counts as a method and is
    // stored.
    if (!method || button == nullptr) return;
    BtnMng* bm = button->getComponent<BtnMng>();
    if (bm == nullptr) return;
    bm->sMethod = *method;
    bm->target = target;
    // Absent arguments replace those of an earlier binding, so a button bound again does not send
    // old ones.
    bm->args = args.value_or(engine::Args{});
    bm->bDelaySend = delayed;
}

void MyMethod::setOnTag(std::string_view tag) {
    forEachTagged(tag, [](engine::GameObject& object) { object.setActive(true); });
}

void MyMethod::setOffTag(std::string_view tag) {
    forEachTagged(tag, [](engine::GameObject& object) { object.setActive(false); });
}

void MyMethod::setDestroyTag(std::string_view tag) {
    forEachTagged(tag, [](engine::GameObject& object) { engine::Engine::current().destroy(&object); });
}

// Rewinds before enabling, so a tween that has already run starts over.
void MyMethod::setTweenTag(std::string_view tag) {
    forEachTaggedTween<engine::TweenAlpha>(tag, [](engine::Tween& tween) {
        tween.resetToBeginning();
        tween.setEnabled(true);
    });
}

// Only rewinds; whether the tween is enabled is not touched here.
void MyMethod::resetTweenTag(std::string_view tag) {
    forEachTaggedTween<engine::TweenAlpha>(tag, [](engine::Tween& tween) { tween.resetToBeginning(); });
}

// Does not rewind first, unlike setTweenTag.
void MyMethod::setPlayForwardTweenTag(std::string_view tag) {
    forEachTaggedTween<engine::TweenAlpha>(tag, [](engine::Tween& tween) { tween.playForward(); });
}

// Calls playReverse alone, with no rewind before it.
void MyMethod::resetReverseTweenTag(std::string_view tag) {
    forEachTaggedTween<engine::TweenAlpha>(tag, [](engine::Tween& tween) { tween.playReverse(); });
}

void MyMethod::setTweenPTag(std::string_view tag) {
    forEachTaggedTween<engine::TweenPosition>(tag, [](engine::Tween& tween) {
        tween.resetToBeginning();
        tween.setEnabled(true);
    });
}

// Rewinds as well as disabling, so the tween is not left halfway.
void MyMethod::stopTweenPTag(std::string_view tag) {
    forEachTaggedTween<engine::TweenPosition>(tag, [](engine::Tween& tween) {
        tween.resetToBeginning();
        tween.setEnabled(false);
    });
}

void MyMethod::setTweenLongTag(std::string_view tag) {
    forEachTagged(tag, [](engine::GameObject& object) {
        // Uses forEachTagged directly, so an object without an alpha tween gets a fade too. The
        // old tween goes first, so that the two do not both drive the alpha, and the new one takes
        // over none of its settings.
        object.removeComponent(object.getComponent<engine::TweenAlpha>());
        auto* fade = object.addComponent<engine::TweenAlpha>();
        fade->from = 1.0f;
        fade->to = 0.0f;
        fade->duration = longFadeSeconds;
        fade->setEnabled(true);
    });
}

double MyMethod::ToHalfAdjust(double value, int digits) {
    const double scale = std::pow(10.0, digits);
    // Each sign moves half a unit away from zero before cutting: with 0 digits, 2.5 becomes
    // floor(3.0) = 3 and -2.5 becomes ceil(-3.0) = -3. With 1 digit, 1.25 scales to 12.5, floors
    // to 13 and returns 1.3. Zero takes the second branch, where ceil(-0.5) still gives zero.
    return value > 0 ? std::floor(value * scale + 0.5) / scale : std::ceil(value * scale - 0.5) / scale;
}

}  // namespace MyLib
