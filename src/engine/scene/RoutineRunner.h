#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Routine.h"

namespace Engine {

class Component;

/// The routines under way, resumed in the order in which they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    struct Entry {
        Routine routine;
        Component* owner;  ///< null once it has ended; it is freed later, since a routine may stop itself
        std::uint64_t id;
        std::int64_t lastFrame = 0;
    };

    static bool IsDue(const Entry& entry);
    static void End(Entry& entry);
    void Resume(std::size_t index);

    std::vector<Entry> entries_;
    std::uint64_t lastId_ = 0;
};

}  // namespace Engine
