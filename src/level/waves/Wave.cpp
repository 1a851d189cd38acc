/*
 * Names the fields that content may set on waves and groups, explains why a creep cannot be
 * spawned, and pays out a cleared wave. SpawnManager decides when a wave is cleared and calls
 * Cleared only while the flag is still unset.
 */
#include "level/waves/Wave.h"

#include "combat/abilities/AbilityManager.h"
#include "combat/databases/Rsc_DB.h"
#include "combat/perks/PerkManager.h"
#include "combat/units/UnitCreep.h"
#include "level/paths/Path.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"

namespace Garvek {

void SubWave::Describe(Fields<SubWave>& fields) {
    fields.Add("prefab", &SubWave::prefab)
        .Add("delay", &SubWave::delay)
        .AtLeast(0)
        .Add("spawnCount", &SubWave::spawnCount)
        .AtLeast(0)
        .Add("spacing", &SubWave::spacing)
        .AtLeast(0)
        .Add("path", &SubWave::path)
        .Add("HP", &SubWave::HP)
        .Add("SH", &SubWave::SH)
        .Add("speed", &SubWave::speed)
        .Add("overrideRscGain", &SubWave::overrideRscGain)
        .Add("rscGain", &SubWave::rscGain);
}

// Missing levels are reported first, even when the creep is also withheld. An empty result means
// that nothing stands in the way.
std::string SubWave::Unspawnable(const UnitCreep& creep, std::string_view name) {
    if (std::string missing = creep.LevelsMissing(); !missing.empty()) {
        // Where the part without levels is one that the creep's template shares, that template is the one to mend.
        const std::string_view file = creep.object().source.file();
        // The file is added only where it differs from the creep's own: a creep from a.yaml whose
        // object comes from b.yaml ends in "mend b.yaml".
        return file.empty() || file == creep.source().file() ? missing : fmt::format("{}: mend {}", missing, file);
    }
    if (!creep.withheld()) return "";
    return fmt::format("the creep {} is left out, as the error before this says: mend {}", name, creep.source().file());
}

std::string SubWave::UnspawnableTemplate(const Ref<UnitCreep>& creep) {
    // A null template yields no complaint here.
    return creep ? Unspawnable(*creep, creep->object().name) : "";
}

void Wave::Describe(Fields<Wave>& fields) {
    fields.Add("subWaveList", &Wave::subWaveList)
        .Add("timeToNextWave", &Wave::timeToNextWave)
        .AtLeast(0)
        .Add("rscGainOnCleared", &Wave::rscGainOnCleared)
        .AtLeast(0)
        .Entries(resourceTypes)
        .Add("perkRscGainOnCleared", &Wave::perkRscGainOnCleared)
        .AtLeast(0)
        .Add("abilityRscGainOnCleared", &Wave::abilityRscGainOnCleared)
        .AtLeast(0)
        .Add("lifeGainOnCleared", &Wave::lifeGainOnCleared)
        .AtLeast(0);
}

void Wave::Cleared() {
    // SpawnManager reads this flag to avoid paying twice and to see whether every wave is done.
    cleared = true;
    // Life and ability rewards pass through PerkManager first; the other two are handed on as they
    // stand.
    GameControl::GainLife(PerkManager::GetLifeGainOnWaveCleared(lifeGainOnCleared));
    RscManager::GainRsc(rscGainOnCleared, RscManager::_GainType::WaveCleared);
    PerkManager::GainRsc(perkRscGainOnCleared);
    AbilityManager::GainRsc(PerkManager::GetAbRscGainOnWaveCleared(abilityRscGainOnCleared));
    // Indices start at 0 but this number at 1, so wave 0 is reported as 1.
    PerkManager::WaveCleared(waveIdx + 1);
}

}  // namespace Garvek
