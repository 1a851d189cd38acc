/*
 * Holds the running routines in one vector and resumes those whose wait is over. Ending a routine
 * only clears its owner and lowers the owner's count; the entry itself stays until
 * `ResumeAtEndOfFrame` erases it, so indices remain valid while routines start and stop one
 * another.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    if (routine.done()) return {};
    const RoutineHandle handle{++lastId_};
    ++owner.routineCount_;
    entries_.push_back({std::move(routine), &owner, handle.id});
    Resume(entries_.size() - 1);
    return handle;
}

// The binary search relies on ids in ascending order: `Start` appends growing ids, and erasing
// keeps the order. An id that is no longer there is ignored.
void RoutineRunner::Stop(RoutineHandle handle) {
    const auto entry = std::ranges::lower_bound(entries_, handle.id, {}, &Entry::id);
    if (entry != entries_.end() && entry->id == handle.id) End(*entry);
}

void RoutineRunner::StopAll(const Component& owner) {
    for (Entry& entry : entries_)
        if (entry.owner == &owner) End(entry);
}

void RoutineRunner::ResumeDue() {
    // The count is fixed beforehand, so routines started during the pass are left out; `Start` has
    // already run them to their first wait.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
        if (entries_[i].owner && IsDue(entries_[i])) Resume(i);
}

void RoutineRunner::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i)
        if (entries_[i].owner && entries_[i].routine.wake().kind == Wake::Kind::EndOfFrame) Resume(i);
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

bool RoutineRunner::IsDue(const Entry& entry) {
    // A wait of 0.1f is a hair longer than five frames of 0.02.
    constexpr double rounding = 1e-5;
    const Wake& wake = entry.routine.wake();
    // A routine already resumed in this frame is not due again, so even a wait of zero seconds
    // lasts until the next frame.
    if (entry.lastFrame == Time::Frame() || wake.kind == Wake::Kind::EndOfFrame) return false;
    return wake.at - rounding <= (wake.kind == Wake::Kind::GameTime ? Time::PreciseNow() : Time::RealNow());
}

void RoutineRunner::End(Entry& entry) {
    // Clearing the owner makes a second `End` harmless, as when a routine stops itself and then
    // finishes: the count drops once.
    if (entry.owner) --std::exchange(entry.owner, nullptr)->routineCount_;
}

// By index, because the routine may start others and so move the entries.
void RoutineRunner::Resume(std::size_t index) {
    entries_[index].lastFrame = Time::Frame();
    entries_[index].routine.Resume();
    if (entries_[index].routine.done()) End(entries_[index]);
}

}  // namespace Engine
