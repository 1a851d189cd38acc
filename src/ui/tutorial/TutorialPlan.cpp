/*
 * Holds the tutorial as one ordered list of steps and ticks them off as the player acts. The
 * constructor fills the list, the counting methods set a step's done flag, and the queries read
 * the flags back, so list order decides which step comes next or gets counted.
 */
#include "ui/tutorial/TutorialPlan.h"

#include <algorithm>

namespace Garvek {
namespace {

using enum ProcessingType;
using Step = TutorialPlan::Step;

constexpr auto gatling = "Gatling Tower", plasma = "Plasma Tower", glue = "Electrifying Glue Tower";

Step Build(int wave, const char* name) { return {.wave = wave, .type = BUILD_TOWER, .name = name}; }
Step Upgrade(int wave, int tower) { return {.wave = wave, .type = UPGRADE_TOWER, .name = "", .tower = tower}; }

/// The use of an item that was not taken into the level counts as done.
Step Use(int wave, const char* name, bool takenIn) {
    return {.wave = wave, .type = ACTIVATE_ABILITY, .name = name, .done = !takenIn};
}

// A missed step stays due: one of wave 3 still matches at waveIdx 5.
bool IsOutstanding(const Step& step, ProcessingType type, int waveIdx) {
    return !step.done && step.type == type && step.wave <= waveIdx;
}

}  // namespace

// Upgrade numbers count the Build entries from 0, so Upgrade(17, 3) means the glue tower of wave
// 10. A Build put in earlier shifts the numbers after it.
TutorialPlan::TutorialPlan(int skyHawks, int fireBalls)
    // clang-format off
    : steps_{
          Build(0, gatling), Build(0, plasma),
          Upgrade(3, 0),
          Build(7, plasma),
          Build(10, glue),
          Upgrade(11, 0),
          Upgrade(15, 1),
          Build(17, plasma), Upgrade(17, 3),
          Upgrade(20, 1),
          Upgrade(21, 2),
          Upgrade(23, 2),
          Use(24, "SkyHawk", skyHawks >= 1),
          Upgrade(25, 4), Use(25, "FireBall", fireBalls >= 1),
          Upgrade(26, 4), Upgrade(26, 3),
          Build(27, plasma),
          Upgrade(28, 5),
          Upgrade(30, 5),
          Use(31, "SkyHawk", skyHawks >= 2), Build(31, plasma),
          Build(32, plasma),
          Build(33, plasma),
          Use(34, "FireBall", fireBalls >= 2), Build(34, glue),
          Upgrade(35, 6), Upgrade(35, 7), Upgrade(35, 8),
          Upgrade(36, 6), Upgrade(36, 7), Upgrade(36, 8),
      }  // clang-format on
{
    // Only uses without an item are done by now: with one SkyHawk, wave 24 keeps its step and wave
    // 31 loses it.
    std::erase_if(steps_, [](const Step& step) { return step.done; });
}

ProcessingType TutorialPlan::NextType() const {
    // Waves are not looked at, so the step found may not be due yet.
    const auto next = std::ranges::find(steps_, false, &Step::done);
    return next != steps_.end() ? next->type : BUILD_TOWER;
}

// The pointers lead into steps_ and must not outlive this plan or an assignment to it.
std::vector<const Step*> TutorialPlan::Outstanding(ProcessingType type, int waveIdx) const {
    std::vector<const Step*> found;
    for (const Step& step : steps_)
        if (IsOutstanding(step, type, waveIdx)) found.push_back(&step);
    return found;
}

int TutorialPlan::BuildsDone() const {
    return static_cast<int>(
        std::ranges::count_if(steps_, [](const Step& step) { return step.done && step.type == BUILD_TOWER; }));
}

void TutorialPlan::Count(ProcessingType type, std::string_view name, int waveIdx) {
    if (Step* step = FirstOutstanding(type, name, waveIdx)) step->done = true;
}

void TutorialPlan::CountUpgrade(int tower, int waveIdx) {
    // Only the first open upgrade is compared: at wave 35, upgrading tower 7 before 6 counts
    // nothing.
    if (Step* step = FirstOutstanding(UPGRADE_TOWER, "", waveIdx); step && step->tower == tower) step->done = true;
}

Step* TutorialPlan::FirstOutstanding(ProcessingType type, std::string_view name, int waveIdx) {
    const auto step = std::ranges::find_if(
        steps_, [&](const Step& each) { return IsOutstanding(each, type, waveIdx) && each.name == name; });
    return step != steps_.end() ? &*step : nullptr;
}

}  // namespace Garvek
