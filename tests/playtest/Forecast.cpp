/*
 * Turns the level's wave list into threats, each a group of creeps tied to a lane, with its
 * health, crowd and weight. Read walks the waves in order, AddGroup makes one threat for each path
 * that a group may take, and IndexOf lets equal lanes share one entry. The figures come from the
 * spawn manager and the saved difficulty, so a level must be loaded first.
 */
#include "playtest/Forecast.h"

#include "combat/units/UnitCreep.h"
#include "level/paths/Path.h"
#include "level/state/SavedKey.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
const Stats& StatsOf(const Unit& unit, int level) {
    static const Stats defaults;
    return level >= 0 && level < std::ssize(unit.statsList) ? unit.statsList[level] : defaults;
}

namespace {

float Duration(const SubWave& group) { return static_cast<float>(group.spawnCount) * group.spacing; }

/// With the creeps that come out of it.
float HealthOf(const SubWave& group, int waveIdx) {
    const UnitCreep& creep = *group.prefab;
    const Stats& stats = StatsOf(creep);
    float hp = group.HP > 0 ? group.HP : stats.hp;
    if (creep.spawnOnDestroyed) hp += StatsOf(*creep.spawnOnDestroyed).hp * static_cast<float>(creep.sodCount);
    // Growth multiplies the creep and its offspring but not the shield: 10 hp, 2 offspring of 3
    // hp, growth 1.5 and shield 4 make 28.
    return hp * UnitCreep::WaveGrowth(Saved().GetInt(SavedKey::difficulty), waveIdx) +
           (group.SH > 0 ? group.SH : stats.sh);
}

/// The creeps of the wave that come out by the same gate while the group does.
float CrowdAround(const SubWave& group, const Wave& wave) {
    float crowd = 0;
    for (const SubWave& other : wave.subWaveList) {
        // The overlap of two spans in time: a group out from 0 to 10 and another from 5 to 10 at
        // spacing 0.5 share 5 seconds, so 10 of the other's creeps count.
        const float together =
            std::min(group.delay + Duration(group), other.delay + Duration(other)) - std::max(group.delay, other.delay);
        if (other.path == group.path && together > 0) crowd += together / other.spacing;
    }
    // The group meets itself in the loop too, except at spacing 0, where the overlap is 0; this
    // floor then still counts its own creeps.
    return std::max(crowd, static_cast<float>(group.spawnCount));
}

class Forecaster {
public:
    Forecast Read(int first, int count, float fading) {
        const std::vector<Wave>& waves = SpawnManager::instance->waveList;
        float weight = 1;
        // With fading 0.6, four waves weigh 1, 0.6, 0.36 and 0.216; the bound leaves out those
        // past the last wave.
        for (int i = first; i < std::min(first + count, SpawnManager::GetTotalWaveCount()); ++i, weight *= fading)
            for (const SubWave& group : waves[i].subWaveList)
                if (group.prefab) AddGroup(group, waves[i], i, weight);
        return std::move(forecast_);
    }

private:
    void AddGroup(const SubWave& group, const Wave& wave, int waveIdx, float weight) {
        const UnitCreep& creep = *group.prefab;
        const Stats& stats = StatsOf(creep);
        const auto starts = group.path ? std::vector{group.path} : SpawnManager::instance->pathList;
        // When a crowd gets through, it is only its last few that do.
        const float stake =
            std::sqrt(static_cast<float>(group.spawnCount)) * static_cast<float>(creep.lifeLostOnDestination);
        // A group without a path is spread over the whole path list: 9 creeps costing 1 life each
        // have a stake of 3, so two starts get 1.5 each before the wave's weight.
        for (Path* start : starts)
            forecast_.threats.push_back({.lane = IndexOf(Lane::From(*start, creep)),
                                         .health = HealthOf(group, waveIdx),
                                         .speed = group.speed > 0 ? group.speed : stats.speed,
                                         .dodge = stats.dodge,
                                         .armour = stats.armorType,
                                         .crowd = CrowdAround(group, wave),
                                         .seconds = Duration(group),
                                         .weight = weight * stake / static_cast<float>(starts.size())});
    }

    std::size_t IndexOf(Lane lane) {
        std::vector<Lane>& lanes = forecast_.lanes;
        const std::size_t index = std::ranges::find(lanes, lane) - lanes.begin();
        if (index == lanes.size()) lanes.push_back(std::move(lane));
        return index;
    }

    Forecast forecast_;
};

}  // namespace

Forecast Forecast::NextWaves() { return Forecaster().Read(std::max(SpawnManager::GetCurrentWaveIndex(), 0), 4, 0.6f); }

Forecast Forecast::WholeLevel() { return Forecaster().Read(0, SpawnManager::GetTotalWaveCount(), 1); }

}  // namespace Garvek
