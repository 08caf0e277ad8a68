#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Math.h"

namespace engine {

enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2 };

// Animates one value of its object from `from` to `to` over `duration`
// seconds after `delay`. Runs while enabled and while its object is active.
class Tween : public Component {
    NC_COMPONENT(Tween, Component)
public:
    float duration = 1.0f;
    float delay = 0.0f;
    TweenStyle style = TweenStyle::Once;
    // Sent by name when a Once tween reaches its end (scene data binds it).
    Ref<GameObject> onFinishedTarget;
    std::string onFinishedMethod;
    Args onFinishedArgs;
    // Code may listen too.
    std::vector<std::function<void()>> onFinished;

    // Back to the start of the current direction, value applied, delay restarted.
    void resetToBeginning();
    void playForward();
    void playReverse();
    // Position 0..1 along the tween; sets the value at once.
    void setFactor(float factor);
    float factor() const;
    bool forward() const { return direction_ > 0; }

    void readFields(Fields& fields) override;
    void onUpdate() override;

protected:
    // Applies the value at position t (0..1, already shaped by the style).
    virtual void apply(float t) = 0;

private:
    Micros span() const;
    Micros cycle() const;
    void advance(Micros step);
    void finish();

    // Time along the tween in whole microseconds, so that a value sampled on a
    // frame boundary is exact: 0..span for Once, one cycle for Loop and PingPong
    // (a ping-pong cycle goes there and back).
    Micros phase_ = 0;
    int direction_ = 1;
    Micros delayLeft_ = -1;  // negative: not yet started since the last reset
};

// A tween of one value type between `from` and `to`.
template <class T>
class ValueTween : public Tween {
public:
    T from{}, to{};

    void readFields(Fields& fields) override {
        Tween::readFields(fields);
        fields.read("from", from);
        fields.read("to", to);
    }

protected:
    void apply(float t) final { applyValue(lerp(from, to, t)); }
    virtual void applyValue(T value) = 0;
};

class TweenAlpha : public ValueTween<float> {
    NC_COMPONENT(TweenAlpha, ValueTween<float>)
public:
    TweenAlpha() { from = to = 1.0f; }

protected:
    void applyValue(float alpha) override;
};

class TweenPosition : public ValueTween<Vec3> {
    NC_COMPONENT(TweenPosition, ValueTween<Vec3>)
protected:
    void applyValue(Vec3 position) override;
};

class TweenScale : public ValueTween<Vec3> {
    NC_COMPONENT(TweenScale, ValueTween<Vec3>)
public:
    TweenScale() { from = to = Vec3{1, 1, 1}; }

protected:
    void applyValue(Vec3 scale) override;
};

class TweenRotation : public ValueTween<Vec3> {
    NC_COMPONENT(TweenRotation, ValueTween<Vec3>)
protected:
    void applyValue(Vec3 degrees) override;
};

class TweenColor : public ValueTween<Color> {
    NC_COMPONENT(TweenColor, ValueTween<Color>)
protected:
    void applyValue(Color color) override;
};

}  // namespace engine
