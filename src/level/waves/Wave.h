#pragma once

#include <vector>

#include "level/Prelude.h"

namespace Garvek {

class Path;
class UnitCreep;

/// One group of creeps in a wave.
struct SubWave {
    Ref<UnitCreep> prefab;
    float delay = 0;  ///< seconds from the wave's call
    int spawnCount = 1;
    float spacing = 1;  ///< seconds between two creeps
    Ref<Path> path;     ///< when null, one is drawn and kept for a replay
    // Each overrides the template's value when it is above 0.
    float HP = -1, SH = -1, speed = -1;
    bool overrideRscGain = false;
    std::vector<int> rscGain;

    static void Describe(Fields<SubWave>& fields);
    /// What keeps a wave from spawning `creep`, said as where to mend it, or nothing: its levels are not given, or an
    /// error of its own leaves it out. `name` is what the wave calls it.
    static std::string Unspawnable(const UnitCreep& creep, std::string_view name);
    /// The same of a generator's template, which content names by its path.
    static std::string UnspawnableTemplate(const Ref<UnitCreep>& creep);
};

/// Groups of creeps that are spawned side by side, and what clearing them pays.
struct Wave {
    int waveIdx = -1;
    std::vector<SubWave> subWaveList{1};
    float timeToNextWave = 5;

    int activeUnitCount = 0;
    bool spawned = false;
    bool cleared = false;
    bool clean = true;  ///< no creep has reached the destination

    std::vector<float> rscGainOnCleared;
    int perkRscGainOnCleared = 0;
    int abilityRscGainOnCleared = 0;
    int lifeGainOnCleared = 0;

    static void Describe(Fields<Wave>& fields);

    bool CheckClear() const { return spawned && activeUnitCount < 1; }
    /// Marks the wave as cleared and pays for it.
    void Cleared();
};

}  // namespace Garvek
