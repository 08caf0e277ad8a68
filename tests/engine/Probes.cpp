/*
 * Writes a line to one shared journal for the create, start, destroy and click steps and for the
 * calls and routines below, so that a test can compare the exact order of events. Updates are
 * counted instead of logged. The method list makes functions reachable by string name, and the
 * routines log before and after their waits to show when they resume.
 */
#include "Probes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace probes {

using engine::Args;
using engine::Routine;

// One list serves the whole process and outlives each test, so a fixture clears it before it
// compares contents.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

// Sends, delayed calls and routines started by name use these strings. `nested` is not listed, so
// tests start it by calling it directly.
NC_METHODS(Probe, engine::method("ping", &Probe::ping), engine::methodArgs("pingArgs", &Probe::pingArgs),
           engine::methodArgs("hook", &Probe::hook), engine::routine("count", &Probe::count),
           engine::routine("waitThenLog", &Probe::waitThenLog), engine::method("tick", &Probe::tick))
NC_REGISTER_COMPONENT(Probe)
NC_METHODS(LoudProbe)
NC_REGISTER_COMPONENT(LoudProbe)

void Probe::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("label", label);
    fields.read("other", other);
    fields.read("findOnCreate", findOnCreate);
    fields.read("destroySelfOnCreate", destroySelfOnCreate);
    fields.read("value", value);
}

void Probe::onCreate() {
    journal().push_back("create " + label);
    if (!findOnCreate.empty()) foundOnCreate = engine::Engine::current().find(findOnCreate) != nullptr;
    // Comes after the journal line, so "create" is logged ahead of the "destroy" this call causes.
    if (destroySelfOnCreate) engine::Engine::current().destroy(gameObject());
}
void Probe::onStart() { journal().push_back("start " + label); }
void Probe::onUpdate() { ++updates; }
void Probe::onDestroy() { journal().push_back("destroy " + label); }
void Probe::onClick() { journal().push_back("click " + label); }
void Probe::ping() { journal().push_back("ping " + label); }
void Probe::tick() { journal().push_back("tick " + label); }

void Probe::pingArgs(const Args& args) {
    std::string joined;
    // The comma goes in once something is joined: "a" and "b" give "a,b".
    for (const auto& a : args) joined += (joined.empty() ? "" : ",") + a;
    journal().push_back("pingArgs " + label + " " + joined);
}

void Probe::hook(const Args&) { journal().push_back("hook base " + label); }
void LoudProbe::hook(const Args&) { journal().push_back("hook loud " + label); }

Routine Probe::count(int times) {
    for (int i = 1; i <= times; ++i) {
        journal().push_back(label + " step " + std::to_string(i));
        // Also waits after the last step, so count(2) logs twice and ends on the second frame
        // after its start.
        co_await engine::nextFrame();
    }
}

Routine Probe::waitThenLog(float seconds) {
    journal().push_back(label + " waiting");
    co_await engine::waitSeconds(seconds);
    journal().push_back(label + " waited");
}

Routine Probe::nested() {
    journal().push_back(label + " outer begins");
    co_await waitThenLog(0.5f);
    journal().push_back(label + " outer ends");
}

}  // namespace probes
