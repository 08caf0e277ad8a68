/*
 * Turns a tap on an enabled button with a method name into a send to its target or its own object.
 */
#include "engine/ui/Button.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/script/Send.h"

namespace engine {

NC_METHODS(Button)
NC_REGISTER_COMPONENT(Button)

void Button::readFields(Fields& fields) {
    Component::readFields(fields);
    fields.read("target", target);
    fields.read("method", method);
    fields.read("args", args);
    fields.read("pressedColor", pressedColor);
    fields.read("pressedSprite", pressedSprite);
}

void Button::onClick() {
    if (!enabled() || method.empty()) return;
    GameObject* receiver = target ? target.get() : gameObject();
    // An empty list is sent as no arguments at all, so a plain method is called and an argument
    // form is not given an empty list.
    if (args.empty()) {
        send(receiver, method);
    } else {
        send(receiver, method, args);
    }
}

}  // namespace engine
