#include "level/waves/Wave.h"

#include "combat/abilities/AbilityManager.h"
#include "combat/perks/PerkManager.h"
#include "combat/units/UnitCreep.h"
#include "level/paths/Path.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"

namespace Garvek {

void SubWave::Describe(Fields<SubWave>& fields) {
    fields.Add("prefab", &SubWave::prefab)
        .Add("delay", &SubWave::delay)
        .Add("spawnCount", &SubWave::spawnCount)
        .Add("spacing", &SubWave::spacing)
        .Add("path", &SubWave::path)
        .Add("HP", &SubWave::HP)
        .Add("SH", &SubWave::SH)
        .Add("speed", &SubWave::speed)
        .Add("overrideRscGain", &SubWave::overrideRscGain)
        .Add("rscGain", &SubWave::rscGain);
}

void Wave::Describe(Fields<Wave>& fields) {
    fields.Add("subWaveList", &Wave::subWaveList)
        .Add("timeToNextWave", &Wave::timeToNextWave)
        .Add("rscGainOnCleared", &Wave::rscGainOnCleared)
        .Add("perkRscGainOnCleared", &Wave::perkRscGainOnCleared)
        .Add("abilityRscGainOnCleared", &Wave::abilityRscGainOnCleared)
        .Add("lifeGainOnCleared", &Wave::lifeGainOnCleared);
}

void Wave::Cleared() {
    cleared = true;
    GameControl::GainLife(PerkManager::GetLifeGainOnWaveCleared(lifeGainOnCleared));
    RscManager::GainRsc(rscGainOnCleared, RscManager::_GainType::WaveCleared);
    PerkManager::GainRsc(perkRscGainOnCleared);
    AbilityManager::GainRsc(PerkManager::GetAbRscGainOnWaveCleared(abilityRscGainOnCleared));
    PerkManager::WaveCleared(waveIdx + 1);
}

}  // namespace Garvek
