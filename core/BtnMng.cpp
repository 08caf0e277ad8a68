/*
 * Turns a tap into a method call sent by name to another object. onClick resolves the target into
 * goTarget, then sendToTarget runs at once or at the end of the scOnClick routine. Both paths read
 * the button's fields at the moment of sending, so a change made during the delay takes effect.
 */
#include "core/BtnMng.h"

#include "core/TimeManager.h"
#include "engine/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/script/Send.h"

using Target = MyLib::MyDT::EnumBtnTarget;

NC_METHODS(BtnMng, engine::routine("scOnClick", &BtnMng::scOnClick))
NC_REGISTER_COMPONENT(BtnMng)

void BtnMng::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("target", target);
    fields.read("sTargetName", sTargetName);
    fields.read("sMethod", sMethod);
    fields.read("args", args);
    fields.read("bDelaySend", bDelaySend);
    fields.read("fWaitSecond", fWaitSecond);
}

void BtnMng::onClick() {
    if (!enabled()) return;
    // Any tap counts as activity, even on a button that then does nothing.
    if (TimeManager* timer = TimeManager::instance()) timer->startAdCount(0);
    if (bBlocked || sMethod.empty()) return;
    // An unknown target kind keeps the goTarget already held, whereas a known kind whose object is
    // not found replaces it with null, and the tap ends on the next line.
    if (const auto found = findTarget()) goTarget = *found;
    if (!goTarget) return;
    if (bDelaySend) {
        // Started by its registered name, so this text must match the one in NC_METHODS.
        startRoutine("scOnClick");
    } else {
        sendToTarget();
    }
    bBlocked = false;
}

engine::Routine BtnMng::scOnClick() {
    co_await engine::waitSeconds(fWaitSecond);
    sendToTarget();
}

std::optional<engine::GameObject*> BtnMng::findTarget() const {
    const engine::Engine& engine = engine::Engine::current();
    switch (target) {
        case Target::AppManager: return engine.findWithTag("AppManager");
        case Target::SceneManager: return engine.findWithTag("SceneManager");
        case Target::SocialManager: return engine.findWithTag("SocialManager");
        case Target::Other: return engine.find(sTargetName);
        case Target::Self: return gameObject();
        case Target::Parrent: return gameObject()->parent();
        case Target::BgScript: return engine.findWithTag("BgScript");
    }
    return std::nullopt;
}

void BtnMng::sendToTarget() {
    // Copies: a handler may rebind this very button while the send goes on.
    const std::string method = sMethod;
    const engine::Args sent = args;
    // An empty array is sent as no argument at all, which matters to receivers that register
    // separate handlers for the two forms.
    if (sent.empty()) {
        engine::send(goTarget.get(), method);
    } else {
        engine::send(goTarget.get(), method, sent);
    }
}
