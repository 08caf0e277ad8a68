/*
 * Keeps coroutine frames and named delayed calls for components and moves both forward against the
 * clock. A routine runs up to its first suspension inside start(); later calls of step() resume it
 * once its wait is over, and then fire the delayed calls by looking up their method names.
 * Stopping a routine that is executing only marks it, and sweep() destroys its frame afterwards.
 * Entries leave routines_ only in sweep(), so indices into that list hold while routines stop each
 * other; sweep() must therefore not be called from inside a resumed routine.
 */
#include "engine/script/Scheduler.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& state : routines_) {
        // A routine that was already released has an empty root, so no frame is destroyed twice.
        if (state->root) state->root.destroy();
    }
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, std::string name) {
    if (!routine.valid() || owner.isDestroyed()) return {};
    auto handle = routine.release();
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->name = std::move(name);
    state->owner = &owner;
    state->root = handle;
    state->current = handle;
    // The promise needs its state before the first resume, and the state must already be in both
    // containers, because the routine's first step may look itself up, stop itself or start
    // others.
    handle.promise().state = state.get();
    // The reference survives the move into routines_ and any later growth of it, since the vector
    // holds pointers and the state itself stays where it is.
    RoutineState& added = *state;
    routinesById_[added.id] = &added;
    routines_.push_back(std::move(state));
    resume(added);
    // The routine may have finished during its first step; the id is then no longer in the map and
    // isRunning() answers false.
    return RoutineHandle{added.id};
}

void Scheduler::resume(RoutineState& state) {
    // While this flag is set, release() will not destroy the frame, which is what lets a routine
    // stop itself or its owner.
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.finished) release(state);
}

// Marks first, frees second. For a routine on the stack only the mark is made, and a later call
// from resume() or sweep() does the rest. Calling it again after the frame is gone does nothing.
void Scheduler::release(RoutineState& state) {
    state.cancelled = true;
    if (state.running || !state.root) return;
    routinesById_.erase(state.id);
    // The root is emptied before the frame is destroyed, so a destructor of the routine's locals
    // that stops the same routine returns early instead of destroying it again.
    auto root = std::exchange(state.root, {});
    state.current = {};
    root.destroy();
}

void Scheduler::stop(RoutineHandle handle) {
    if (auto it = routinesById_.find(handle.id); it != routinesById_.end()) release(*it->second);
}

void Scheduler::stop(const Component& owner, std::string_view name) {
    for (auto& state : routines_) {
        if (state->owner == &owner && !state->cancelled && state->name == name) release(*state);
    }
}

void Scheduler::stopRoutinesOf(const Component& owner) {
    for (auto& state : routines_) {
        if (state->owner == &owner && !state->cancelled) release(*state);
    }
}

void Scheduler::stopAll(const Component& owner) {
    stopRoutinesOf(owner);
    cancelInvoke(owner);
}

bool Scheduler::isRunning(RoutineHandle handle) const {
    auto it = routinesById_.find(handle.id);
    // A routine stopped during its own step stays in the map until its frame is freed, so the mark
    // has to be checked too.
    return it != routinesById_.end() && !it->second->cancelled;
}

std::size_t Scheduler::runningCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const auto& s) { return !s->cancelled; }));
}

void Scheduler::invoke(Component& owner, std::string_view name, double seconds) {
    delayed_.push_back(Delayed{nextId_++, &owner, std::string(name),
                               clock_.now() + secondsToMicros(seconds), clock_.frame()});
}

bool Scheduler::isInvoking(const Component& owner, std::string_view name) const {
    return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
        return !d.cancelled && d.owner == &owner && d.name == name;
    });
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view name) {
    for (Delayed& d : delayed_) {
        if (d.owner == &owner && d.name == name) d.cancelled = true;
    }
}

void Scheduler::cancelInvoke(const Component& owner) {
    for (Delayed& d : delayed_) {
        if (d.owner == &owner) d.cancelled = true;
    }
}

void Scheduler::step() {
    resumeDueRoutines();
    fireDueCalls();
}

void Scheduler::resumeDueRoutines() {
    // Routines started during this pass have already run their first step.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& state = *routines_[i];
        if (state.cancelled || state.running) continue;
        if (state.owner->isDestroyed()) {
            release(state);
            continue;
        }
        // A routine resumes at most once a frame, however short its wait: one that suspended on
        // frame 10 is skipped while the frame is still 10, even if wakeAt has passed, and can go
        // on at frame 11.
        if (state.suspendedOnFrame >= clock_.frame() || state.wakeAt > clock_.now()) continue;
        resume(state);
    }
}

void Scheduler::fireDueCalls() {
    // Due calls are copied out and removed before any of them runs, because a called method may
    // use invoke() and grow delayed_. A method can thus schedule itself again.
    std::vector<Delayed> due;
    for (Delayed& d : delayed_) {
        if (d.cancelled || d.scheduledOnFrame >= clock_.frame() || d.dueAt > clock_.now()) continue;
        due.push_back(d);
        d.cancelled = true;
    }
    // Earlier due times go first; calls due at the same moment keep the order in which they were
    // scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Delayed& a, const Delayed& b) { return a.dueAt < b.dueAt; });
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled; });
    for (const Delayed& d : due) {
        if (d.owner->isDestroyed()) continue;
        const MethodEntry* entry = d.owner->methods().find(d.name);
        if (entry == nullptr) {
            logDebug("delayed call ", d.name, " names no method of ", d.owner->typeName());
        } else if (entry->plain) {
            entry->plain(*d.owner);
        } else if (entry->routine) {
            // The method name becomes the routine's name, so stop() with owner and name finds it.
            if (auto routine = entry->routine(*d.owner, RoutineArg{})) start(*d.owner, std::move(*routine), d.name);
        }
    }
}

void Scheduler::sweep() {
    for (auto& state : routines_) {
        // Finishes the release of routines that were stopped while they were executing.
        if (state->cancelled && !state->running) release(*state);
    }
    std::erase_if(routines_, [](const auto& s) { return s->cancelled && !s->running && !s->root; });
    // The mark is tested first, so the owner pointer of a cancelled call is not followed.
    std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled || d.owner->isDestroyed(); });
}

}  // namespace engine
