/*
 * Turns changes of a component's own switch and of its object's activity into lifecycle callbacks,
 * and passes its routines to the world's runner. Both kinds of change meet in `Reconcile`, which
 * compares the wanted state with `running_` and acts only on a difference.
 */
#include "engine/scene/Component.h"

#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// Both parameters are taken by value, so the coroutine's own frame keeps the callable alive
// through the wait.
Routine CallAfter(float seconds, std::function<void()> call) {
    co_await WaitForSeconds(seconds);
    call();
}

}  // namespace

Component::~Component() { assert(!running_ && routineCount_ == 0); }

void Component::SetEnabled(bool enabled) {
    if (withheld_) return;
    enabled_ = enabled;
    Reconcile();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (object_->activeInHierarchy()) return World::Current().routines().Start(*this, std::move(routine));
    Log::Warning("A routine cannot start on the inactive object " + object_->name);
    return {};
}

void Component::StopRoutine(RoutineHandle handle) {
    if (routineCount_ > 0) World::Current().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (routineCount_ > 0) World::Current().routines().StopAll(*this);
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> call) {
    return StartRoutine(CallAfter(seconds, std::move(call)));
}

void Component::Reconcile() {
    if (withheld_) return;
    // The flag is set before the call, so a `SetEnabled` inside `OnCreate` cannot run `OnCreate`
    // twice.
    if (object_->activeInHierarchy() && !std::exchange(created_, true)) OnCreate();
    if (!object_->activeInHierarchy()) StopAllRoutines();

    // Worked out after `OnCreate`, so a component that disables itself there gets no `OnEnable`.
    const bool shouldRun = enabled_ && object_->activeInHierarchy();
    if (running_ == shouldRun) return;
    // Set before the callbacks, so that a nested `Reconcile` compares with the new state.
    running_ = shouldRun;
    if (shouldRun) {
        World::Current().Schedule(*this);
        OnEnable();
    } else {
        World::Current().Unschedule(*this);
        OnDisable();
    }
}

}  // namespace Engine
