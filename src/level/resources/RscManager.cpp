/*
 * Keeps the level's balances in lists indexed like the resource database. OnCreate fits the lists
 * to the database, takes over carried balances and the saved score, and then publishes the
 * instance that the static methods work on. Gains pass a length check, then the perks, then Book;
 * spending passes the check of affordability, then Book with a minus sign. Regeneration adds to
 * the balances directly on fixed steps. CachedRsc leaves balances for the OnCreate of a later
 * level.
 */
#include "level/resources/RscManager.h"

#include "combat/databases/Rsc_DB.h"
#include "combat/perks/PerkManager.h"
#include "level/state/Garvek.h"
#include "level/state/SavedKey.h"
#include "level/utilities/Regeneration.h"
#include "online/challenges/ChallengeContainer.h"

namespace Garvek {
namespace {

// Entries already there stay and surplus ones are cut off: with three types, {100} filled with 0
// becomes {100, 0, 0}.
template <class T>
std::vector<T>& Match(std::vector<T>& list, T fill) {
    list.resize(Rsc_DB::GetList().size(), fill);
    return list;
}

template <class T, class Combine>
std::vector<T>& CombineInto(std::vector<T>& list, const std::vector<float>& other, Combine combine) {
    if (list.size() == other.size()) std::ranges::transform(list, other, list.begin(), combine);
    return list;
}

// Unlike CombineInto, lists of different lengths are added as far as both reach.
void AddRates(std::vector<float>& rates, const std::vector<float>& changes) {
    for (std::size_t i = 0; i < std::min(rates.size(), changes.size()); ++i) rates[i] += changes[i];
}

// A new _GainType needs a case here, or its gains pass without perks.
void ApplyPerks(std::vector<float>& list, RscManager::_GainType type) {
    switch (type) {
        using enum RscManager::_GainType;
        case Generic: PerkManager::ApplyRscGain(list); break;
        case CreepKilled: PerkManager::ApplyRscGainCreepKilled(list); break;
        case WaveCleared: PerkManager::ApplyRscGainWaveCleared(list); break;
        case RscTower: PerkManager::ApplyRscGainRscTower(list); break;
    }
}

}  // namespace

// The least count matters because OnCreate writes the score balance through `at`, which throws if
// the list is too short.
void RscManager::Describe(Fields<RscManager>& fields) {
    fields.Add("rscList", &RscManager::rscList)
        .NotEmpty()
        .Add("carryOver", &RscManager::carryOver)
        .Add("sellValueMultiplier", &RscManager::sellValueMultiplier)
        .Add("regenerateRsc", &RscManager::regenerateRsc)
        .Add("regenModList", &RscManager::regenModList)
        .Add("regenMulList", &RscManager::regenMulList)
        .NeedsThat(
            fmt::format("{} resource types, coins and score: mend content/{}.yaml", Rsc_DB::leastCount, Rsc_DB::path),
            [](const RscManager&) { return Rsc_DB::GetCount() >= Rsc_DB::leastCount; },
            fmt::format("content/{}.yaml", Rsc_DB::path))
        .Vital();
}

void RscManager::OnCreate() {
    // Init may have found this very component before its OnCreate ran; that is no duplicate. A
    // real second one leaves before touching shared state.
    if (instance && instance != this) return Log::Warning("Multiple RscManager in scene! ");
    *rscItemList = Rsc_DB::GetList();
    // The fill values are neutral: 0 where amounts are added, 1 where they multiply. Matching
    // comes first because the carried balances are taken only at equal length.
    MatchRscList(rscList, 0);
    MatchRscList(regenModList, 0);
    MatchRscList(regenMulList, 1);
    MatchRscList(regenCachedList, 0);
    if (carryOver) TakeCarriedBalances();
    // Read after the carried balances, so the saved score wins even if its type is carried too.
    rscList.at(scoreIdx) = Saved().GetInt(SavedKey::score);
    challengeContainer = ChallengeContainer::instance;
    instance = this;
}

void RscManager::TakeCarriedBalances() {
    // Before anything has been cached the list is empty, so the level keeps its own starting
    // balances.
    if (cachedList->size() != rscList.size()) return;
    for (std::size_t i = 0; i < rscList.size(); ++i)
        if ((*rscItemList)[i].enableCarry) rscList[i] = (*cachedList)[i];
}

void RscManager::CachedRsc() {
    if (!instance->carryOver) return;
    *cachedList = instance->rscList;
    // The -1 only marks types that are not carried; TakeCarriedBalances goes by enableCarry and
    // does not read it.
    for (std::size_t i = 0; i < cachedList->size(); ++i)
        if (!(*rscItemList)[i].enableCarry) (*cachedList)[i] = -1;
}

void RscManager::OnFixedStep() {
    if (!regenerateRsc) return;
    bool changed = false;
    for (std::size_t i = 0; i < regenCachedList.size(); ++i) {
        // The rate is the product of both lists, so a multiplier does nothing for a type whose
        // rate is 0.
        const int gain = Regenerate(regenCachedList[i], regenModList[i] * regenMulList[i]);
        rscList[i] = SaturatingAdd(rscList[i], gain);
        changed |= gain != 0;
    }
    // Sent at most once a step, after all balances are up to date.
    if (changed) OnRscChanged(rscList);
}

// Allows use before OnCreate has run, by searching the scene for as long as no instance is set.
bool RscManager::Init() {
    if (!instance) instance = Scene::FindComponent<RscManager>();
    if (!instance) Log::Warning("No RscManager in scene!");
    return instance != nullptr;
}

int RscManager::GetResourceCount() { return Init() ? static_cast<int>(instance->rscList.size()) : Rsc_DB::GetCount(); }

Asset<Sprite> RscManager::GetRscIcon(int idx) { return Rsc_DB::GetIcon(idx); }

void RscManager::GainRsc(std::vector<float>& list, _GainType type) {
    // A list of the wrong length is dropped whole, before the perks see it.
    if (!instance->Fits(list)) return;
    ApplyPerks(list, type);
    instance->Book(list, 1);
}

void RscManager::GainRsc(const std::vector<int>& list, _GainType type) {
    // The perks work on a temporary copy, so the caller's list stays unchanged.
    GainRsc(std::vector<float>(list.begin(), list.end()), type);
}

bool RscManager::HasSufficientRsc(const std::vector<float>& cost) {
    // What costs nothing is affordable even when a saved score below zero came into the level.
    const auto affordable = [](float price, int balance) { return price <= static_cast<float>(std::max(0, balance)); };
    // Prices are compared unrounded. One within a whole balance also rounds to no more than it:
    // 9.5 against 10 passes, and Book takes 10.
    return instance->Fits(cost) && std::ranges::equal(cost, instance->rscList, affordable);
}

// All or nothing: if one type falls short, no balance changes.
bool RscManager::SpendRsc(const std::vector<float>& cost) {
    if (!HasSufficientRsc(cost)) return false;
    instance->Book(cost, -1);
    return true;
}

bool RscManager::Fits(const std::vector<float>& list) const {
    // The list is a tower's cost, a creep's reward or a perk's gain, which the warning cannot name; the types can.
    if (list.size() != rscList.size())
        Log::Warning(
            fmt::format("resource list count doesn't match! {} amounts for the {} resource types of content/{}.yaml",
                        list.size(), rscList.size(), Rsc_DB::path));
    return list.size() == rscList.size();
}

void RscManager::Book(const std::vector<float>& amounts, int sign) {
    // In a challenge only the coins move, as count is then 0 + 1. Callers check the length with
    // Fits first, since amounts is indexed unchecked.
    const std::size_t count = challengeContainer ? coinIdx + 1 : rscList.size();
    for (std::size_t i = 0; i < count; ++i)
        rscList[i] = SaturatingAdd(rscList[i], static_cast<long long>(RoundToInt(amounts[i])) * sign);
    OnRscChanged(rscList);
}

void RscManager::ModifyRegenModRate(const std::vector<float>& list) { AddRates(instance->regenModList, list); }
// Changes to the multiplier add up rather than compound: 1 with 0.2 twice gives 1.4.
void RscManager::ModifyRegenMulRate(const std::vector<float>& list) { AddRates(instance->regenMulList, list); }

std::vector<float>& RscManager::MatchRscList(std::vector<float>& list, float fill) { return Match(list, fill); }
std::vector<int>& RscManager::MatchRscList(std::vector<int>& list, int fill) { return Match(list, fill); }

std::vector<float>& RscManager::ApplyModifier(std::vector<float>& list, const std::vector<float>& mod) {
    return CombineInto(list, mod, std::plus());
}

std::vector<int>& RscManager::ApplyModifier(std::vector<int>& list, const std::vector<float>& mod) {
    // The fraction of the change is cut off before adding: 5 and 1.9 give 6.
    return CombineInto(list, mod, [](int value, float change) { return SaturatingAdd(value, TruncateToInt(change)); });
}

std::vector<float>& RscManager::ApplyMultiplier(std::vector<float>& list, const std::vector<float>& mul) {
    return CombineInto(list, mul, std::multiplies());
}

std::vector<float>& RscManager::ApplyMultiplier(std::vector<float>& list, float mul) {
    for (float& value : list) value *= mul;
    return list;
}

std::vector<int>& RscManager::ApplyMultiplier(std::vector<int>& list, float mul) {
    // Each value is rounded by itself, halves to even: 5 times 0.5 gives 2.
    for (int& value : list) value = RoundToInt(static_cast<float>(value) * mul);
    return list;
}

}  // namespace Garvek
