/*
 * Builds random waves from a list of creep settings. `Generate` reads the unit total and the
 * number of groups, collects the creeps that may appear at that index, then adds the rewards and
 * the groups; a group gets a creep chosen by weight, a path and a share of the total. The random
 * figures come from `Random::Game()`, so the order of these steps is part of the result: moving
 * one changes the waves that follow from the same random state.
 */
#include "level/waves/SpawnGenerator.h"

#include <numeric>

#include <fmt/format.h>

#include "combat/databases/Creep_DB.h"
#include "combat/units/UnitCreep.h"
#include "engine/core/Random.h"
#include "level/paths/Path.h"
#include "level/resources/RscManager.h"

namespace Garvek {
namespace {

constexpr float maxGroupDelay = 5;

/// Hands the starting paths to a wave's groups.
class PathDealer {
public:
    // `paths_` has to stay declared before the other two members, which are initialised from its
    // size. The random `last_` lets dealing in turn start at a random path.
    PathDealer()
        : paths_(Path::GetAllStartingPath()), weights_(paths_.size(), 1), last_(Random::Game().Range(0, count())) {}

    int count() const { return static_cast<int>(paths_.size()); }

    Path* Deal(bool inTurn) {
        if (paths_.empty()) return nullptr;
        if (inTurn) return paths_[last_ = (last_ + 1) % count()];
        const int pick = std::max(0, SpawnGenerator::ChooseOption(weights_));
        weights_[pick] *= 0.25f;  // later groups prefer the other paths
        return paths_[pick];
    }

private:
    std::vector<Ref<Path>> paths_;
    std::vector<float> weights_;
    int last_;
};

// The order of the readings is the order of the random draws.
SubWave MakeGroup(const GenItem& item, int waveIdx, bool first) {
    SubWave group{.prefab = item.prefab};
    group.delay = first ? 0 : Random::Game().Range(0.f, maxGroupDelay);
    group.spacing = item.GetInterval(waveIdx);
    group.HP = item.GetHP(waveIdx);
    group.SH = item.GetSH(waveIdx);
    group.speed = item.GetSpeed(waveIdx);
    group.overrideRscGain = item.enableRscOverride;
    if (group.overrideRscGain) group.rscGain = item.GetRscGain(waveIdx);
    return group;
}

void ShareOutByWeight(std::vector<SubWave>& groups, const std::vector<float>& weights, int total) {
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.f);
    // Weights 1 and 3 share 8 units as 2 and 6. Because of the rounding and the minimum of 1, the
    // counts need not add up to `total`.
    for (std::size_t i = 0; i < groups.size(); ++i)
        groups[i].spawnCount = sum == 0 ? 1 : std::max(1, RoundToInt(weights[i] / sum * static_cast<float>(total)));
}

}  // namespace

// Two parallel lists: `weights[i]` belongs to `items[i]`. The pointers lead into `genItemList`, so
// that list must not change while one of these is in use.
struct SpawnGenerator::Eligible {
    std::vector<const GenItem*> items;
    std::vector<float> weights;
};

void SpawnGenerator::Describe(Fields<SpawnGenerator>& fields) {
    fields.Add("attSubWaveCount", &SpawnGenerator::attSubWaveCount)
        .Add("attTotalUnitCount", &SpawnGenerator::attTotalUnitCount)
        .Add("attLifeGainOnCleared", &SpawnGenerator::attLifeGainOnCleared)
        .Add("attRscGainOnCleared", &SpawnGenerator::attRscGainOnCleared)
        .Add("attPerkRscGainOnCleared", &SpawnGenerator::attPerkRscGainOnCleared)
        .Add("attAbilityRscGainOnCleared", &SpawnGenerator::attAbilityRscGainOnCleared)
        .Add("useAllPath", &SpawnGenerator::useAllPath)
        .Add("limitSubWaveCountToPath", &SpawnGenerator::limitSubWaveCountToPath)
        .Add("similarSubWave", &SpawnGenerator::similarSubWave)
        .Add("genItemList", &SpawnGenerator::genItemList);
}

void SpawnGenerator::Init() {
    if (std::exchange(init, true)) return;
    const int count = RscManager::GetResourceCount();
    attRscGainOnCleared.resize(count, GenAttribute::Disabled());
    for (GenItem& item : genItemList) {
        item.VerifyRsc(count);
        if (item.prefab) item.unitPrefabID = item.prefab->prefabID;
    }
}

Wave SpawnGenerator::Generate(int waveIdx) {
    Init();
    Wave wave{.waveIdx = waveIdx};
    if (genItemList.empty()) {
        Log::Warning(fmt::format("Error generating wave-{}, there's no unit information", waveIdx));
        return wave;
    }
    const int total = std::max(1, attTotalUnitCount.GetValueInt(waveIdx));
    // No more groups than units, so `total / count` in `MakeGroups` is at least 1.
    const int groups = std::min(total, attSubWaveCount.GetValueInt(waveIdx));
    const Eligible eligible = FindEligible(waveIdx);
    if (eligible.items.empty()) {
        Log::Warning(fmt::format("Error generating wave-{}, no unit is eligible", waveIdx));
        return wave;
    }
    SetRewards(wave);
    wave.subWaveList = MakeGroups(waveIdx, eligible, groups, total);
    return wave;
}

SpawnGenerator::Eligible SpawnGenerator::FindEligible(int waveIdx) const {
    Eligible eligible;
    for (const GenItem& item : genItemList) {
        if (!item.IsAvailable(waveIdx)) continue;
        eligible.items.push_back(&item);
        eligible.weights.push_back(item.GetOdds(waveIdx));
    }
    return eligible;
}

void SpawnGenerator::SetRewards(Wave& wave) const {
    wave.lifeGainOnCleared = attLifeGainOnCleared.GetValueInt(wave.waveIdx);
    for (const GenAttribute& gain : attRscGainOnCleared)
        wave.rscGainOnCleared.push_back(static_cast<float>(gain.GetValueInt(wave.waveIdx)));
    wave.perkRscGainOnCleared = attPerkRscGainOnCleared.GetValueInt(wave.waveIdx);
    wave.abilityRscGainOnCleared = attAbilityRscGainOnCleared.GetValueInt(wave.waveIdx);
}

std::vector<SubWave> SpawnGenerator::MakeGroups(int waveIdx, const Eligible& eligible, int wanted, int total) const {
    PathDealer paths;
    const int count = limitSubWaveCountToPath ? std::min(wanted, paths.count()) : wanted;
    std::vector<SubWave> groups;
    std::vector<float> chosenWeights;
    for (int i = 0; i < count; ++i) {
        if (i > 0 && similarSubWave) {
            // The copy has the creep, the figures and the unit count of the first group, and its
            // delay of 0; only the path is dealt anew.
            groups.push_back(groups.front());
        } else {
            const int pick = std::max(0, ChooseOption(eligible.weights));
            groups.push_back(MakeGroup(*eligible.items[pick], waveIdx, i == 0));
            // Final for a single group and for similar ones: 10 units in 4 similar groups give 2
            // each, and the remainder is dropped. Otherwise `ShareOutByWeight` replaces it.
            groups.back().spawnCount = total / count;
            chosenWeights.push_back(eligible.weights[pick]);
        }
        // Taking turns needs at least as many groups as paths; with fewer, the paths are picked by
        // weight.
        groups.back().path = paths.Deal(useAllPath && count >= paths.count());
    }
    if (count >= 2 && !similarSubWave) ShareOutByWeight(groups, chosenWeights, total);
    return groups;
}

int SpawnGenerator::ChooseOption(const std::vector<float>& weights) {
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    if (sums.empty() || sums.back() == 0) return -1;
    const float draw = Random::Game().Range(0.f, sums.back());
    // Weights 1 and 3 give sums 1 and 4, so a draw of 2.5 picks index 1. The strict comparison
    // passes over an option of weight 0, whose sum equals the one before.
    const auto chosen = std::ranges::find_if(sums, [&](float sum) { return sum > draw; });
    return chosen == sums.end() ? 0 : static_cast<int>(chosen - sums.begin());
}

void SpawnGenerator::UpdateUnitList() {
    Init();
    std::vector<GenItem> items;
    for (UnitCreep* creep : Creep_DB::GetList()) {
        // A creep already in the list keeps its settings, a new one gets defaults, and one no
        // longer in `Creep_DB` drops out. The match needs the ids that `Init` fills in.
        const auto known = std::ranges::find(genItemList, creep->prefabID, &GenItem::unitPrefabID);
        items.push_back(known != genItemList.end() ? *known : GenItem(*creep));
    }
    genItemList = std::move(items);
}

}  // namespace Garvek
