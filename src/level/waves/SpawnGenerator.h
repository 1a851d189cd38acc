#pragma once

#include <vector>

#include "level/waves/GenItem.h"
#include "level/waves/Wave.h"

namespace Garvek {

/// Makes up waves, for endless levels and for those that are different every time.
struct SpawnGenerator {
    GenAttribute attSubWaveCount, attTotalUnitCount;
    GenAttribute attLifeGainOnCleared, attPerkRscGainOnCleared, attAbilityRscGainOnCleared;
    std::vector<GenAttribute> attRscGainOnCleared;

    bool useAllPath = false;  ///< the groups take the starting paths in turn
    bool limitSubWaveCountToPath = true;
    bool similarSubWave = false;  ///< every group copies the first
    std::vector<GenItem> genItemList;
    bool init = false;

    static void Describe(Fields<SpawnGenerator>& fields);

    void Init();
    Wave Generate(int waveIdx);
    /// Brings `genItemList` in line with the creep database.
    void UpdateUnitList();

    /// A position drawn by weight; -1 when the weights add up to 0.
    static int ChooseOption(const std::vector<float>& weights);

private:
    struct Eligible;

    Eligible FindEligible(int waveIdx) const;
    void SetRewards(Wave& wave) const;
    std::vector<SubWave> MakeGroups(int waveIdx, const Eligible& eligible, int wanted, int total) const;
};

}  // namespace Garvek
