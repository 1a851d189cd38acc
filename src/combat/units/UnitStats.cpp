/*
 * Prepares the two effect totals as a modifier and a multiplier, and supplies the parts of the
 * stat formula that need perks or resource lists.
 */
#include "combat/units/UnitStats.h"

#include "combat/perks/PerkTerms.h"
#include "level/resources/RscManager.h"

namespace Garvek {

UnitStats::UnitStats() {
    activeEffectMod.SetAsModifier(true);
    activeEffectMul.SetAsMultiplier(true);
}

void UnitStats::Describe(Fields<UnitStats>& fields) {
    fields.Add("prefabID", &UnitStats::prefabID)
        .Add("level", &UnitStats::level)
        .AtLeast(0)
        .Add("statsList", &UnitStats::statsList)
        .NotEmpty();
}

// Follows the order of Resolve for each resource, additions before multiplications: 10 with +2 and
// x1.5 gives 18. It works on a copy, so the level's own list is unchanged.
std::vector<float> UnitStats::GetRscGain() const {
    std::vector<float> gain = statsList[level].rscGain;
    RscManager::ApplyModifier(gain, activeEffectMod.stats.rscGain);
    if (takesPerks_) RscManager::ApplyModifier(gain, PerkTerms::GetModUnitRscGain(prefabID));
    RscManager::ApplyMultiplier(gain, activeEffectMul.stats.rscGain);
    if (takesPerks_) RscManager::ApplyMultiplier(gain, PerkTerms::GetMulUnitRscGain(prefabID));
    return gain;
}

float UnitStats::PerkModifier(Stat stat) const { return PerkTerms::Sum(PerkTerms::units, stat, prefabID); }
float UnitStats::PerkMultiplier(Stat stat) const { return PerkTerms::Product(PerkTerms::units, stat, prefabID); }

}  // namespace Garvek
