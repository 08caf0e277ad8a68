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

void Tween::resetToBeginning() {
    factor_ = direction_ > 0 ? 0.0f : 1.0f;
    delayLeft_ = -1.0f;
    apply(factor_);
}

void Tween::playForward() {
    direction_ = 1.0f;
    setEnabled(true);
}

void Tween::playReverse() {
    direction_ = -1.0f;
    setEnabled(true);
}

void Tween::setFactor(float factor) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    apply(factor_);
}

void Tween::onUpdate() {
    float dt = Engine::current().clock().deltaSeconds();
    if (delayLeft_ < 0) delayLeft_ = delay;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    const float step = duration > 0 ? dt / duration : 1.0f;
    factor_ += direction_ * step;
    switch (style) {
        case TweenStyle::Once:
            if (factor_ >= 1.0f || factor_ <= 0.0f) {
                factor_ = std::clamp(factor_, 0.0f, 1.0f);
                apply(factor_);
                finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            factor_ -= std::floor(factor_);
            break;
        case TweenStyle::PingPong:
            if (factor_ > 1.0f) {
                factor_ = 2.0f - factor_;
                direction_ = -direction_;
            } else if (factor_ < 0.0f) {
                factor_ = -factor_;
                direction_ = -direction_;
            }
            factor_ = std::clamp(factor_, 0.0f, 1.0f);
            break;
    }
    apply(factor_);
}

void Tween::finish() {
    setEnabled(false);
    const auto listeners = onFinished;
    for (const auto& listener : listeners) listener();
    if (onFinishedMethod.empty() || isDestroyed()) return;
    GameObject* receiver = onFinishedTarget ? onFinishedTarget.get() : gameObject();
    if (onFinishedArgs.empty()) {
        send(receiver, onFinishedMethod);
    } else {
        send(receiver, onFinishedMethod, onFinishedArgs);
    }
}

void TweenAlpha::readFields(Fields& fields) {
    Tween::readFields(fields);
    fields.read("from", from);
    fields.read("to", to);
}

void TweenAlpha::apply(float t) {
    const float alpha = lerp(from, to, t);
    if (Widget* widget = gameObject()->getComponent<Widget>()) widget->setAlpha(alpha);
    if (Panel* panel = gameObject()->getComponent<Panel>()) panel->alpha = alpha;
}

void TweenPosition::readFields(Fields& fields) {
    Tween::readFields(fields);
    fields.read("from", from);
    fields.read("to", to);
}

void TweenPosition::apply(float t) {
    gameObject()->setLocalPosition({lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)});
}

void TweenScale::readFields(Fields& fields) {
    Tween::readFields(fields);
    fields.read("from", from);
    fields.read("to", to);
}

void TweenScale::apply(float t) {
    gameObject()->setLocalScale({lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)});
}

void TweenRotation::readFields(Fields& fields) {
    Tween::readFields(fields);
    fields.read("from", from);
    fields.read("to", to);
}

void TweenRotation::apply(float t) {
    gameObject()->setLocalRotation({lerp(from.x, to.x, t), lerp(from.y, to.y, t), lerp(from.z, to.z, t)});
}

void TweenColor::readFields(Fields& fields) {
    Tween::readFields(fields);
    fields.read("from", from);
    fields.read("to", to);
}

void TweenColor::apply(float t) {
    if (Widget* widget = gameObject()->getComponent<Widget>()) {
        widget->color = {lerp(from.r, to.r, t), lerp(from.g, to.g, t), lerp(from.b, to.b, t), lerp(from.a, to.a, t)};
    }
}

}  // namespace engine
