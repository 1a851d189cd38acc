/*
 * Decides whether a creep may appear in a wave and reads its resource gain for that wave. An item
 * made from a creep starts with one gain entry for each resource that `RscManager` counts.
 */
#include "level/waves/GenItem.h"

#include "combat/units/UnitCreep.h"
#include "level/resources/RscManager.h"
#include "level/waves/Wave.h"

namespace Garvek {

GenItem::GenItem(UnitCreep& creep) : unitPrefabID(creep.prefabID), prefab(&creep) {
    VerifyRsc(RscManager::GetResourceCount());
}

// `unitPrefabID` is left out; `SpawnGenerator::Init` takes it from `prefab` again.
void GenItem::Describe(Fields<GenItem>& fields) {
    fields.Add("prefab", &GenItem::prefab)
        .Obeys(&SubWave::UnspawnableTemplate)
        .Add("enabled", &GenItem::enabled)
        .Add("minWave", &GenItem::minWave)
        .Add("maxWave", &GenItem::maxWave)
        .Add("attOdds", &GenItem::attOdds)
        .Add("attInterval", &GenItem::attInterval)
        .Add("enableHPOverride", &GenItem::enableHPOverride)
        .Add("enableSHOverride", &GenItem::enableSHOverride)
        .Add("enableSpeedOverride", &GenItem::enableSpeedOverride)
        .Add("enableRscOverride", &GenItem::enableRscOverride)
        .Add("attHP", &GenItem::attHP)
        .Add("attSH", &GenItem::attSH)
        .Add("attSpeed", &GenItem::attSpeed)
        .Add("attRscGain", &GenItem::attRscGain);
}

bool GenItem::IsAvailable(int waveIdx) const {
    // The odds come last because reading them spends a random draw, which a disabled item or one
    // outside its waves is spared. With `minWave` 3 and `maxWave` 5, waves 3, 4 and 5 pass.
    return enabled && prefab && minWave <= waveIdx && (maxWave < 1 || waveIdx <= maxWave) && GetOdds(waveIdx) > 0;
}

std::vector<int> GenItem::GetRscGain(int waveIdx) const {
    std::vector<int> gain;
    // A reading below 0 counts as 0.
    for (const GenAttribute& attribute : attRscGain) gain.push_back(std::max(0, attribute.GetValueInt(waveIdx)));
    return gain;
}

void GenItem::SetAllOverride(bool flag) {
    enableHPOverride = enableSHOverride = enableSpeedOverride = enableRscOverride = flag;
}

}  // namespace Garvek
