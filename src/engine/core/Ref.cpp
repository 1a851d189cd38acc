#include "engine/core/Ref.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

struct Generations {
    std::deque<std::uint32_t> cells;  // a deque never moves its elements
    std::vector<std::uint32_t*> unused;
};

Generations& AllGenerations() {
    // Never destroyed, because static handles may be read until the process ends.
    static auto* generations = new Generations;
    return *generations;
}

}  // namespace

Referent::Referent() {
    auto& [cells, unused] = AllGenerations();
    if (unused.empty()) unused.push_back(&cells.emplace_back());
    generation_ = unused.back();
    unused.pop_back();
}

Referent::~Referent() {
    ++*generation_;
    AllGenerations().unused.push_back(generation_);
}

}  // namespace Engine
