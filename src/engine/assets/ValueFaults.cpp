/*
 * Keeps a stack of fault collectors for each thread, linked through `outer_`, so that code deep in
 * a read can report without being handed a collector. With an empty stack, a report throws
 * instead.
 */
#include "engine/assets/ValueFaults.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

thread_local ValueFaults* innermost = nullptr;

}  // namespace

ValueFaults::ValueFaults() : outer_(innermost) { innermost = this; }

// Collectors must end in the reverse order of their creation, as local variables do.
ValueFaults::~ValueFaults() { innermost = outer_; }

bool ValueFaults::anyOutsideEntries() const {
    return std::ranges::any_of(said_, [](const Said& said) { return !said.ofEntry; });
}

void ValueFaults::LogOnce(std::string_view consequence, std::string_view ofEntry) const {
    // A template is read again for each use, and would say the same each time.
    for (const Said& said : said_)
        Log::ErrorOnce(fmt::format("{}; {}", said.problem, said.ofEntry && !ofEntry.empty() ? ofEntry : consequence));
}

void ValueFaults::Report(const Node& at, std::string_view problem) {
    if (!innermost) at.Fail(problem);
    innermost->said_.push_back({at.Blame(problem)});
}

std::size_t ValueFaults::Mark() { return innermost ? innermost->said_.size() : 0; }

// The mark must come from the same collector: with a mark of 2 and five faults held, those at 2, 3
// and 4 are flagged.
void ValueFaults::OfEntryLeftOut(std::size_t mark) {
    if (!innermost) return;
    for (std::size_t i = mark; i < innermost->said_.size(); ++i) innermost->said_[i].ofEntry = true;
}

}  // namespace Engine
