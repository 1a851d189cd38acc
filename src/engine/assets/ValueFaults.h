#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Node.h"

namespace Engine {

/// Values that content gave and that the rules of their fields refuse, such as a number out of its range. Whoever
/// reads a record collects them while it reads, reports each and leaves the record out; where nobody collects, the
/// first one is a `ContentError`.
class ValueFaults {
public:
    ValueFaults();
    ~ValueFaults();
    ValueFaults(const ValueFaults&) = delete;
    ValueFaults& operator=(const ValueFaults&) = delete;

    bool any() const { return !said_.empty(); }
    /// Whether one is not of an entry that a list left out, and so leaves out what holds the list.
    bool anyOutsideEntries() const;

    /// Logs each as an error with the file and line of its value, followed by `consequence` or, for one of an entry
    /// that a list left out, by `ofEntry`; once a run however often its content is read.
    void LogOnce(std::string_view consequence, std::string_view ofEntry = {}) const;

    /// Notes a problem with the value of `at`, for the innermost collector; throws where there is none.
    static void Report(const Node& at, std::string_view problem);

    /// How many the innermost collector holds, to tell whether a part of a record brought any.
    static std::size_t Mark();
    /// Those since `mark` are of an entry that its list leaves out.
    static void OfEntryLeftOut(std::size_t mark);

private:
    struct Said {
        std::string problem;
        bool ofEntry = false;
    };
    std::vector<Said> said_;
    ValueFaults* outer_;
};

}  // namespace Engine
