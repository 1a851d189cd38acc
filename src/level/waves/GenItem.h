/*
 * Holds the settings of one creep for generated waves and reads them for a wave index. A
 * switched-off override of HP, SH or speed reads as -1 and spends no random draw.
 */
#pragma once

#include <vector>

#include "level/waves/GenAttribute.h"

namespace Garvek {

class UnitCreep;

/// When and how the wave generator uses one creep.
struct GenItem {
    int unitPrefabID = -1;
    Ref<UnitCreep> prefab;
    bool enabled = true;
    int minWave = 0;
    int maxWave = -1;  ///< 0 or less: no limit
    GenAttribute attOdds, attInterval;

    bool enableHPOverride = true, enableSHOverride = true, enableSpeedOverride = true, enableRscOverride = true;
    GenAttribute attHP, attSH, attSpeed;
    std::vector<GenAttribute> attRscGain;

    GenItem() = default;
    explicit GenItem(UnitCreep& creep);

    static void Describe(Fields<GenItem>& fields);

    bool IsAvailable(int waveIdx) const;
    float GetOdds(int waveIdx) const { return attOdds.GetValue(waveIdx); }
    float GetInterval(int waveIdx) const { return attInterval.GetValue(waveIdx); }
    float GetHP(int waveIdx) const { return enableHPOverride ? attHP.GetValue(waveIdx) : -1; }
    float GetSH(int waveIdx) const { return enableSHOverride ? attSH.GetValue(waveIdx) : -1; }
    float GetSpeed(int waveIdx) const { return enableSpeedOverride ? attSpeed.GetValue(waveIdx) : -1; }
    // Does not look at `enableRscOverride`; the caller has to ask that flag first.
    std::vector<int> GetRscGain(int waveIdx) const;

    // Entries already set are kept, new ones read 0, and those beyond `count` are dropped.
    void VerifyRsc(int count) { attRscGain.resize(count, GenAttribute::Disabled()); }
    void SetAllOverride(bool flag);
};

}  // namespace Garvek
