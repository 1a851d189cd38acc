/*
 * Advances the game and real clocks once a frame, then lets fixed steps catch up with game time.
 * `BeginFrame` comes first, and `NextFixedStep` is called until it answers false, which also
 * returns `Now` and `Delta` to frame time.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {
namespace {

// After a stall the game loses time rather than freezing while it catches up.
constexpr double longestFrame = 0.25;
constexpr double mostStepsInFrame = 64;

}  // namespace

// In this order of arguments a NaN gives 0 as well.
void Time::SetScale(float scale) { clock_.scale = std::max(0.f, scale); }

void Time::SetFixedStep(float step) {
    if (step > 0) clock_.fixedStep = step;
}

void Time::Reset() { clock_ = {.scale = 1, .fixedStep = defaultFixedStep}; }

void Time::BeginFrame(double realSeconds) {
    const double bounded = std::min(realSeconds, longestFrame);
    ++clock_.frame;
    clock_.realNow += realSeconds;
    clock_.realDelta = static_cast<float>(bounded);
    clock_.now += bounded * clock_.scale;
    clock_.delta = static_cast<float>(bounded * clock_.scale);
    // Steps beyond the newest 64 are skipped: at 0.02 seconds, at most 1.28 are caught up.
    clock_.fixedNow = std::max(clock_.fixedNow, clock_.now - mostStepsInFrame * clock_.fixedStep);
}

bool Time::NextFixedStep() {
    // Keeps a step that is due from being missed through accumulated rounding.
    constexpr double rounding = 1e-6;
    clock_.inFixedStep = clock_.scale > 0 && clock_.fixedNow + clock_.fixedStep <= clock_.now + rounding;
    if (clock_.inFixedStep) {
        // Kept apart, so that `SetFixedStep` during a step leaves its `Delta` alone.
        clock_.runningStep = clock_.fixedStep;
        clock_.fixedNow += clock_.fixedStep;
    }
    return clock_.inFixedStep;
}

}  // namespace Engine
