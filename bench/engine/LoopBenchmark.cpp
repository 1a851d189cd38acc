/*
 * Times a frame in which many components move, and counts the heap allocations made meanwhile by
 * replacing the global operator new.
 */
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace {

// One count per thread needs no locking, but allocations on other threads do not show in the
// result.
thread_local std::size_t allocations = 0;

}  // namespace

// Counts for the whole program; only this benchmark reads the count.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Engine {
namespace {

class Drifter : public Component {
public:
    void OnFixedStep() override { transform().Translate(forwardAxis * Time::Delta()); }
};

/// One frame with one fixed step.
void MovingComponents(benchmark::State& state) {
    TestApp app;
    for (int i = 0; i < state.range(); ++i) CreateObject("Drifter").AddComponent<Drifter>();
    // These frames run before timing and counting start, which keeps first-frame work out of both.
    app.RunFrames(2);

    std::size_t made = 0;
    for ([[maybe_unused]] auto frame : state) {
        const std::size_t before = allocations;
        app.RunFrames();
        made += allocations - before;
    }
    using benchmark::Counter;
    state.counters["allocations"] = static_cast<double>(made);
    // Inverting the rate gives time per component per frame: 1 ms for 10,000 components shows as
    // 100 ns.
    state.counters["each"] =
        Counter(static_cast<double>(state.range()), Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(MovingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
