/*
 * Carries an ability from its activation to its hits and works out its figures with the perks.
 * Activate counts and charges the use, then starts RunEffect as a routine on the AbilityManager,
 * which therefore must exist. RunEffect waits for the delay and calls Strike, which gathers the
 * targets and applies a separate AttackInfo to each. The perk terms are looked up by prefabID, so
 * clones of one prefab share them.
 */
#include "combat/abilities/Ability.h"

#include <fmt/format.h>

#include "combat/abilities/AbilityManager.h"
#include "combat/perks/PerkTerms.h"
#include "combat/units/UnitCreep.h"
#include "engine/core/Text.h"
#include "level/building/TowerManager.h"
#include "level/resources/RscManager.h"
#include "level/sound/AudioManager.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

constexpr float poisonDamage = 50;  ///< in the first wave; it grows as the creeps do
// Includes the first strike: with an interval of 1 the hits fall 0, 1, 2 and 3 seconds after the
// effect delay.
constexpr int poisonRounds = 4;
constexpr float poisonInterval = 1;

// Stops at zero: 3 becomes 2, and 0 stays 0.
void UseOne(const std::string& key) { Saved().SetInt(key, std::max(Saved().GetInt(key), 1) - 1); }

}  // namespace

void Ability::Describe(Fields<Ability>& fields) {
    fields.Inherit<TDItem>()
        .Add("requireTargetSelection", &Ability::requireTargetSelection)
        .Add("requireUnitAsTarget", &Ability::requireUnitAsTarget)
        .Add("targetType", &Ability::targetType)
        .Add("useLimit", &Ability::useLimit)
        .Add("cost", &Ability::cost)
        .Add("effectType", &Ability::effectType)
        .Add("effectDelay", &Ability::effectDelay)
        .Add("stats", &Ability::stats)
        .Add("tgtSelectIndicator", &Ability::tgtSelectIndicator)
        .Add("effectOnActivate", &Ability::effectOnActivate)
        .Add("effectOnTarget", &Ability::effectOnTarget)
        .Add("soundOnActivate", &Ability::soundOnActivate)
        .Add("hideInInspector", &Ability::hideInInspector);
}

// The copy still has the prefab's useCount and its indicator; Init resets the one and replaces the
// other, so it must follow before the clone is used.
std::shared_ptr<Ability> Ability::Clone() const {
    auto clone = std::make_shared<Ability>(*this);
    clone->currentCD = 0;
    return clone;
}

void Ability::Init(int ID, SceneObject& abManagerT) {
    instanceID = ID;
    useCount = 0;
    currentCD = 0;
    stats.VerifyBaseStats(false, false, true);
    if (requireTargetSelection) tgtSelectIndicator = AbilityManager::CopyIndicator(tgtSelectIndicator, abManagerT);
}

std::string Ability::StockKey() const { return ToLower(name); }

void Ability::Activate(Vec3 pos) {
    ++useCount;
    // Both saved counts drop with each use, while useLimit stays as it is and is compared with
    // useCount. If a perk lifts a limit of 2 to 3, the third use finds the taken-in count at 0 and
    // leaves it there.
    UseOne(StockKey());
    UseOne(TakenInKey());
    currentCD = GetCooldown();
    if (AbilityManager::UseRscManagerForCost())
        RscManager::SpendRsc(GetCostRsc());
    else
        AbilityManager::SpendRsc(GetCost());

    effectOnActivate.Spawn(pos);
    AudioManager::PlaySound(soundOnActivate, pos);
    // shared_from_this needs an ability that a shared_ptr already owns, as those made by Clone
    // are.
    if (effectType == _EffectType::Default) AbilityManager::instance->StartRoutine(RunEffect(shared_from_this(), pos));
}

Routine Ability::RunEffect(std::shared_ptr<Ability> ability, Vec3 pos) {
    if (ability->effectDelay > 0) co_await WaitForSeconds(ability->effectDelay);
    const bool isPoison = ability->StockKey() == "poison";
    if (isPoison) {
        const float growth =
            UnitCreep::WaveGrowth(Saved().GetInt(SavedKey::difficulty), SpawnManager::GetCurrentWaveIndex());
        // The damage is set from the constant, not multiplied onto the last value, so repeated
        // uses do not pile up. A growth of 1.5 gives 75, and all rounds of this use keep it.
        ability->stats.damageMin = ability->stats.damageMax = poisonDamage * growth;
    }
    ability->Strike(pos, "first");
    for (int round = 1; isPoison && round < poisonRounds; ++round) {
        co_await WaitForSeconds(poisonInterval);
        ability->Strike(pos, "next");
    }
}

void Ability::Strike(Vec3 pos, const char* round) const {
    // Gathered anew for each round: a creep that has walked into the cloud is hit by the next one,
    // and one that has left is spared.
    const std::vector<Unit*> targets = GetTargetList(pos);
    Log::Info(fmt::format("{}{}", round, targets.size()));
    for (Unit* target : targets) {
        effectOnTarget.Spawn(target->GetTargetPoint());
        // The list already holds everyone in range, so the single attack is given no area of its
        // own.
        target->ApplyAttack(AttackInfo(*this, *target, false));
    }
}

std::vector<Unit*> Ability::GetTargetList(Vec3 pos) const {
    const float range = requireTargetSelection ? stats.aoeRange : infinity;
    std::vector<Unit*> targets;
    // The two tests are crossed on purpose of the third type: Hostile takes only creeps, Friendly
    // only towers, and All passes both.
    if (!MustTargetFriendly()) targets = SpawnManager::GetUnitsWithinRange(pos, range);
    if (!MustTargetHostile())
        std::ranges::copy(TowerManager::GetUnitsWithinRange(pos, range), std::back_inserter(targets));
    return targets;
}

std::vector<Effect> Ability::GetEffectOnHit() const {
    std::vector<Effect> effects = PerkTerms::EffectsOnHit(PerkTerms::abilities, prefabID, stats.effectOnHitIDList);
    for (int position = 0; position < std::ssize(effects); ++position) effects[position].SetType(position, *this);
    return effects;
}

// The order decides which reason is given: an ability that is both cooling down and too dear
// reports OnCooldown.
Ability::_Status Ability::IsReady() const {
    if (OnCooldown()) return _Status::OnCooldown;
    if (UseLimitReached()) return _Status::UseLimitReached;
    const bool affordable = AbilityManager::UseRscManagerForCost()
                                ? RscManager::HasSufficientRsc(GetCostRsc())
                                : AbilityManager::HasSufficientRsc(static_cast<float>(GetCost()));
    return affordable ? _Status::Ready : _Status::InsufficientRsc;
}

// Rises from 0 after a use to 1 when ready: with 4 of 10 seconds left it is 0.6. Without a
// cooldown it is 1, which also avoids a division by zero.
float Ability::GetCDRatio() const { return GetCooldown() > 0 ? 1 - currentCD / GetCooldown() : 1; }

void Ability::IterateCooldown() {
    // The count ends up to one step below 0, which OnCooldown takes as over.
    if (currentCD >= 0) currentCD -= Time::Delta();
}

int Ability::GetUseLimit() const { return SaturatingAdd(useLimit, RoundToInt(GetModUseLimit())); }

std::string Ability::GetUseLimitText() const {
    return useLimit > 0 ? fmt::format("{}/{}", GetUseLimit() - useCount, GetUseLimit()) : "";
}

std::vector<float> Ability::GetCostRsc() const {
    std::vector<float> price = stats.cost;
    RscManager::ApplyModifier(price, GetModCostRsc());
    return RscManager::ApplyMultiplier(price, GetMulCostRsc());
}

float Ability::GetModUseLimit() const { return PerkTerms::GetModAbilityUseLimit(prefabID); }
float Ability::GetModCost() const { return PerkTerms::GetModAbilityCost(prefabID); }
float Ability::GetMulCost() const { return PerkTerms::GetMulAbilityCost(prefabID); }
std::vector<float> Ability::GetModCostRsc() const { return PerkTerms::GetModAbilityCostRsc(prefabID); }
std::vector<float> Ability::GetMulCostRsc() const { return PerkTerms::GetMulAbilityCostRsc(prefabID); }
// Resolve adds this sum to the base before it multiplies by the product: 50 with a sum of 10 and a
// product of 1.5 gives 90, not 85.
float Ability::Modifier(Stat stat) const { return PerkTerms::Sum(PerkTerms::abilities, stat, prefabID); }
float Ability::Multiplier(Stat stat) const { return PerkTerms::Product(PerkTerms::abilities, stat, prefabID); }

}  // namespace Garvek
