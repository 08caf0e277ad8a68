#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/platform/Clock.h"
#include "engine/script/Routine.h"

namespace engine {

class Component;

// Runs the timed routines and the delayed calls of every component.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine, std::string name = {});
    void stop(RoutineHandle handle);
    void stop(const Component& owner, std::string_view name);
    void stopRoutinesOf(const Component& owner);
    // Routines and delayed calls alike: the owner is gone.
    void stopAll(const Component& owner);
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningCount() const;

    void invoke(Component& owner, std::string_view name, double seconds);
    bool isInvoking(const Component& owner, std::string_view name) const;
    void cancelInvoke(const Component& owner, std::string_view name);
    void cancelInvoke(const Component& owner);

    // Resumes the routines whose waits are over, then fires the due calls.
    void step();
    // Frees finished and stopped routines that are not on the stack.
    void sweep();

private:
    struct Delayed {
        std::uint64_t id;
        Component* owner;
        std::string name;
        Micros dueAt;
        std::uint64_t scheduledOnFrame;
        bool cancelled = false;
    };

    void resume(RoutineState& state);
    void release(RoutineState& state);
    void resumeDueRoutines();
    void fireDueCalls();

    const Clock& clock_;
    std::uint64_t nextId_ = 1;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<std::uint64_t, RoutineState*> routinesById_;
    std::vector<Delayed> delayed_;
};

}  // namespace engine
