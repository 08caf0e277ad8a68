/*
 * Turns every call into a line of text, so a test can check which methods were reached, in what
 * order and with which arguments. All methods go through note(), which appends to one journal
 * shared by all instances; the label tells them apart. Nothing here empties the journal.
 */
#include "Recorder.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

NC_METHODS(Recorder, engine::method("hit", &Recorder::hit), engine::methodArgs("hitArgs", &Recorder::hitArgs),
           engine::methodBoth("both", &Recorder::both, &Recorder::both),
           engine::method("showVideoAfter", &Recorder::showVideoAfter),
           engine::routine("scRoutine", &Recorder::scRoutine))
NC_REGISTER_COMPONENT(Recorder)

namespace {

// {"a", "b"} gives "a,b". A comma goes in only once there is text, so empty elements at the front
// leave no trace.
std::string joined(const engine::Args& args) {
    std::string text;
    for (const std::string& part : args) text += (text.empty() ? "" : ",") + part;
    return text;
}

}  // namespace

std::vector<std::string>& Recorder::journal() {
    static std::vector<std::string> lines;
    return lines;
}

void Recorder::readFields(engine::Fields& fields) {
    Component::readFields(fields);
    fields.read("label", label);
}

void Recorder::note(const std::string& what) { journal().push_back(label + " " + what); }

void Recorder::hit() { note("hit"); }
void Recorder::hitArgs(const engine::Args& args) { note("hitArgs " + joined(args)); }
void Recorder::both() { note("both"); }
void Recorder::both(const engine::Args& args) { note("both " + joined(args)); }
void Recorder::showVideoAfter() { note("showVideoAfter"); }

// Taken by value: the coroutine frame then owns the arguments, whenever the body runs.
engine::Routine Recorder::scRoutine(engine::Args args) {
    note("scRoutine starts " + joined(args));
    co_await engine::waitSeconds(1.0);
    note("scRoutine ends");
}
