/*
 * Links routines that await one another into a chain that is resumed from its outermost end.
 * Awaiting a routine makes it the chain's `innermost`, and finishing hands that place back to its
 * caller. The waits only record a `Wake` in the outermost promise, for whoever resumes the chain
 * to read.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // With no caller, control returns to whoever called `Resume`.
    if (!promise.caller) return std::noop_coroutine();
    return promise.outermost->innermost = promise.caller;
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& error) {
        // The routine then ends as usual, and a caller awaiting it goes on.
        Log::Error(error.what());
    }
}

Routine::Handle Routine::await_suspend(Handle caller) {
    promise_type& promise = handle_.promise();
    promise.caller = caller;
    promise.outermost = caller.promise().outermost;
    return promise.outermost->innermost = handle_;
}

// Inside a fixed step this counts from the step's time.
Wait WaitForSeconds(float seconds) { return {{}, {Wake::Kind::GameTime, Time::PreciseNow() + seconds}}; }
Wait WaitForRealSeconds(float seconds) { return {{}, {Wake::Kind::RealTime, Time::RealNow() + seconds}}; }
Wait NextFrame() { return WaitForRealSeconds(0); }
Wait EndOfFrame() { return {{}, {Wake::Kind::EndOfFrame}}; }

}  // namespace Engine
