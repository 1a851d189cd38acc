#pragma once

#include <cstdint>

namespace Engine {

/// The game clock, which the time scale speeds up or stops, and the real clock. All values are seconds.
class Time {
public:
    static constexpr float defaultFixedStep = 0.02f;

    /// Game time since the application started; inside a fixed step, the time of that step.
    static float Now() { return static_cast<float>(PreciseNow()); }
    static double PreciseNow() { return clock_.inFixedStep ? clock_.fixedNow : clock_.now; }
    static double RealNow() { return clock_.realNow; }

    /// Game time since the last frame; inside a fixed step, the step.
    static float Delta() { return clock_.inFixedStep ? clock_.runningStep : clock_.delta; }
    static float RealDelta() { return clock_.realDelta; }
    static std::int64_t Frame() { return clock_.frame; }

    static float Scale() { return clock_.scale; }
    static void SetScale(float scale);

    static float FixedStep() { return clock_.fixedStep; }
    /// A step of 0 or less is refused, and the last one stays.
    static void SetFixedStep(float step);

private:
    friend class Application;

    struct Clock {
        double now, fixedNow, realNow;
        float delta, realDelta, runningStep;
        float scale, fixedStep;
        std::int64_t frame;
        bool inFixedStep;
    };

    static void Reset();
    static void BeginFrame(double realSeconds);
    /// Enters the next fixed step that is due, or returns to frame time and answers false.
    static bool NextFixedStep();

    static inline Clock clock_{.scale = 1, .fixedStep = defaultFixedStep};
};

}  // namespace Engine
