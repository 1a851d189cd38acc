#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Garvek {

enum class ProcessingType { BUILD_TOWER, UPGRADE_TOWER, ACTIVATE_ABILITY };

/// The tutorial's fixed steps, and which of them the player has done. A step is due once its wave has been called.
class TutorialPlan {
public:
    struct Step {
        int wave = 0;
        ProcessingType type = ProcessingType::BUILD_TOWER;
        std::string name;  ///< of the tower to build or the ability to use
        int tower = -1;    ///< the one to upgrade, counted from 0 in the order of building
        bool done = false;
    };

    TutorialPlan() = default;
    /// The counts are those of the support items taken into the level.
    TutorialPlan(int skyHawks, int fireBalls);

    /// The kind of step that comes next; a finished plan reads as a build.
    ProcessingType NextType() const;
    /// The steps of one kind that are due and still to do, in order.
    std::vector<const Step*> Outstanding(ProcessingType type, int waveIdx) const;
    int BuildsDone() const;

    /// Counts the first outstanding step of that kind and name.
    void Count(ProcessingType type, std::string_view name, int waveIdx);
    /// Upgrades count only in the planned order.
    void CountUpgrade(int tower, int waveIdx);

    const std::vector<Step>& steps() const { return steps_; }

private:
    Step* FirstOutstanding(ProcessingType type, std::string_view name, int waveIdx);

    std::vector<Step> steps_;
};

}  // namespace Garvek
