#include "engine/script/Routine.h"

#include "engine/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // The game's code throws nothing; an escaped exception ends only this routine.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        logError("routine ended by exception: ", e.what());
    } catch (...) {
        logError("routine ended by unknown exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.continuation) {
        if (promise.state != nullptr) promise.state->current = promise.continuation;
        return promise.continuation;
    }
    if (promise.state != nullptr) promise.state->finished = true;
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle outer) noexcept {
    promise_type& inner = handle_.promise();
    inner.state = outer.promise().state;
    inner.continuation = outer;
    if (inner.state != nullptr) inner.state->current = handle_;
    return handle_;
}

void WaitSeconds::await_suspend(Routine::Handle waiting) const noexcept {
    RoutineState* state = waiting.promise().state;
    if (state == nullptr) return;
    const Clock& clock = Engine::current().clock();
    state->current = waiting;
    state->wakeAt = clock.now() + secondsToMicros(seconds);
    state->suspendedOnFrame = clock.frame();
}

}  // namespace engine
