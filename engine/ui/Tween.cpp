/*
 * Moves a phase in microseconds along a span and turns it into a factor from 0 to 1 for apply();
 * the small overrides at the end write the resulting values to the object. onUpdate() uses up the
 * delay first, then advance() moves the phase according to style and direction. Only the Once
 * style reaches finish(), which disables the tween and tells its listeners.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/script/Send.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine {

NC_METHODS(Tween, method("resetToBeginning", &Tween::resetToBeginning), method("playForward", &Tween::playForward),
           method("playReverse", &Tween::playReverse))
NC_METHODS(TweenAlpha)
NC_METHODS(TweenPosition)
NC_METHODS(TweenScale)
NC_METHODS(TweenRotation)
NC_METHODS(TweenColor)
NC_REGISTER_COMPONENT(TweenAlpha)
NC_REGISTER_COMPONENT(TweenPosition)
NC_REGISTER_COMPONENT(TweenScale)
NC_REGISTER_COMPONENT(TweenRotation)
NC_REGISTER_COMPONENT(TweenColor)

void Tween::readFields(Fields& fields) {
    Component::readFields(fields);
    fields.read("duration", duration);
    fields.read("delay", delay);
    fields.read("style", style);
    fields.read("onFinishedTarget", onFinishedTarget);
    fields.read("onFinishedMethod", onFinishedMethod);
    fields.read("onFinishedArgs", onFinishedArgs);
}

// A tween of no duration still has a start and an end: it reaches the end on its first frame.
Micros Tween::span() const { return std::max<Micros>(1, secondsToMicros(duration)); }

Micros Tween::cycle() const { return style == TweenStyle::PingPong ? 2 * span() : span(); }

// In the second half of a PingPong cycle the phase is folded back: with a span of 1000000, phase
// 1500000 gives 500000 and so 0.5. The span is at least 1, so the division is defined.
float Tween::factor() const {
    const Micros length = span();
    const Micros along = phase_ <= length ? phase_ : 2 * length - phase_;
    return static_cast<float>(static_cast<double>(along) / static_cast<double>(length));
}

void Tween::resetToBeginning() {
    // The beginning depends on the direction: a reversed tween starts from factor 1.
    phase_ = direction_ > 0 ? 0 : span();
    // Negative means not yet loaded, so the next update reads the delay again. The start value is
    // applied at once and shows during the wait.
    delayLeft_ = -1;
    apply(factor());
}

void Tween::playForward() {
    direction_ = 1;
    setEnabled(true);
}

// Changes direction without moving the phase, so a tween halfway through turns back from where it
// is.
void Tween::playReverse() {
    direction_ = -1;
    setEnabled(true);
}

void Tween::setFactor(float factor) {
    phase_ = secondsToMicros(std::clamp(factor, 0.0f, 1.0f) * microsToSeconds(span()));
    apply(this->factor());
}

void Tween::onUpdate() {
    Micros step = Engine::current().clock().delta();
    if (delayLeft_ < 0) delayLeft_ = secondsToMicros(std::max(0.0f, delay));
    if (delayLeft_ > 0) {
        const Micros waited = std::min(step, delayLeft_);
        delayLeft_ -= waited;
        // Time left over from the delay goes into the motion: with 4 ms still to wait, a 16 ms
        // update advances by 12 ms.
        step -= waited;
        if (delayLeft_ > 0) return;
    }
    advance(step);
}

void Tween::advance(Micros step) {
    const Micros length = span();
    if (style == TweenStyle::Once) {
        // The clamp makes the last step land exactly on the end value however long the update was.
        phase_ = std::clamp<Micros>(phase_ + direction_ * step, 0, length);
        apply(factor());
        const bool atEnd = direction_ > 0 ? phase_ >= length : phase_ <= 0;
        if (atEnd) finish();
        return;
    }
    const Micros full = cycle();
    // The remainder of a negative number is negative in C++, so the cycle is added before the
    // second one. Going back 300 from phase 100 in a cycle of 1000 gives -200, then 800.
    phase_ = ((phase_ + direction_ * step) % full + full) % full;
    apply(factor());
}

void Tween::finish() {
    // Disabled before anyone is told, so a listener that starts the tween again is not undone.
    setEnabled(false);
    // A copy is walked because a listener may change onFinished.
    const auto listeners = onFinished;
    for (const auto& listener : listeners) listener();
    // Checked after the listeners, since one of them may have destroyed this tween.
    if (onFinishedMethod.empty() || isDestroyed()) return;
    GameObject* receiver = onFinishedTarget ? onFinishedTarget.get() : gameObject();
    if (onFinishedArgs.empty()) {
        send(receiver, onFinishedMethod);
    } else {
        send(receiver, onFinishedMethod, onFinishedArgs);
    }
}

// An object that has both a widget and a panel gets the value on both.
void TweenAlpha::applyValue(float alpha) {
    if (Widget* widget = gameObject()->getComponent<Widget>()) widget->setAlpha(alpha);
    if (Panel* panel = gameObject()->getComponent<Panel>()) panel->alpha = alpha;
}

void TweenPosition::applyValue(Vec3 position) { gameObject()->setLocalPosition(position); }

void TweenScale::applyValue(Vec3 scale) { gameObject()->setLocalScale(scale); }

void TweenRotation::applyValue(Vec3 degrees) { gameObject()->setLocalRotation(degrees); }

void TweenColor::applyValue(Color color) {
    // Replaces the whole colour, alpha included.
    if (Widget* widget = gameObject()->getComponent<Widget>()) widget->color = color;
}

}  // namespace engine
