#include "engine/core/RunState.h"

#include <deque>

namespace Engine {
namespace {

std::deque<std::function<void()>>& Resets() {
    static std::deque<std::function<void()>> resets;
    return resets;
}

}  // namespace

void RegisterRunState(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetRunState() {
    // By index, because a reset may be the first use of another state.
    for (std::size_t i = 0; i < Resets().size(); ++i) Resets()[i]();
}

}  // namespace Engine
