#include "playtest/Planner.h"

#include "combat/units/UnitTower.h"
#include "level/building/TowerManager.h"

namespace Garvek {
namespace {

constexpr std::size_t shortlistSize = 6;
/// About how much of a lane lies under fire, against which a detour between towers is measured.
constexpr float guardedLength = 12;
/// How much dearer each coin counts that has yet to be earned.
constexpr float impatience = 0.5f;

struct Placement {
    const Site* site;
    Weapon weapon;
    float gain;
};

std::optional<Placement> BestPlacement(const UnitTower& tower, int level, const std::vector<Site>& sites,
                                       const Forecast& forecast, const Defence& defence) {
    const float risk = defence.Risk();
    const auto stretch = [](const Site& site) { return 1 + site.detour / guardedLength; };
    std::vector<Placement> placements;
    Weapon weapon(tower, level, origin);
    for (const Site& site : sites) {
        if (!site.Takes(tower.prefabID)) continue;
        weapon.place = FromAbove(site.position);
        weapon.FaceTheRoad(forecast);
        const float asWall = site.detour > 0 ? risk - defence.Risk(stretch(site)) : 0;
        placements.push_back({&site, weapon, risk - defence.RiskWithFireOf(weapon) + asWall});
    }
    if (placements.empty()) return {};

    const auto shortlist = std::span(placements).first(std::min(shortlistSize, placements.size()));
    std::ranges::partial_sort(placements, placements.begin() + std::ssize(shortlist), std::greater(), &Placement::gain);
    for (Placement& placement : shortlist)
        placement.gain = risk - defence.With(placement.weapon).Risk(stretch(*placement.site));
    return std::ranges::max(shortlist, {}, &Placement::gain);
}

float PriceUpTo(const UnitTower& tower, int level) {
    return tower.GetCost(level)[0] + (level > 0 ? PriceUpTo(tower, level - 1) : 0);
}

}  // namespace

// Builds a defence in thought, of towers at their middle level, and takes the kinds that it reaches for.
std::vector<std::string> Planner::ChooseTowers(const std::vector<UnitTower*>& unlocked, std::size_t slots) const {
    constexpr int level = 1, freeRounds = 10;
    const Forecast forecast = Forecast::WholeLevel();
    Defence defence(forecast, {});
    std::vector<Site> sites = sites_;
    std::vector<std::string> chosen;
    for (int round = 0; chosen.size() < std::min(slots, unlocked.size()); ++round) {
        std::optional<Placement> best;
        const UnitTower* bestTower = nullptr;
        for (const UnitTower* tower : unlocked) {
            if (round >= freeRounds && std::ranges::count(chosen, tower->object().name) > 0) continue;
            std::optional<Placement> placement = BestPlacement(*tower, level, sites, forecast, defence);
            if (!placement) continue;
            placement->gain /= PriceUpTo(*tower, level);
            if (!best || placement->gain > best->gain) std::tie(best, bestTower) = std::tie(placement, tower);
        }
        if (!best) break;
        if (std::ranges::count(chosen, bestTower->object().name) == 0) chosen.push_back(bestTower->object().name);
        defence = defence.With(best->weapon);
        std::erase_if(sites, [&](const Site& site) {
            return glm::distance(FromAbove(site.position), best->weapon.place) < 0.9f;
        });
    }
    return chosen;
}

void Planner::Reconsider(bool mayBuild, bool mayUpgrade) {
    const TowerManager::TowerList& standing = TowerManager::GetActiveTowerList();
    std::vector<Weapon> weapons;
    for (const UnitTower* tower : standing) {
        const bool rising = tower->InConstruction() && tower->constructState == UnitTower::_ConstructState::Upgrade &&
                            tower->GetUpgradeType() == 0;
        weapons.emplace_back(*tower, tower->level + rising, tower->GetPos());
    }
    forecast_ = Forecast::NextWaves();
    defence_.emplace(forecast_, std::move(weapons));
    purchases_.clear();
    for (std::size_t i = 0; mayUpgrade && i < standing.size(); ++i) WeighUpgrades(*standing[i], i);
    if (!mayBuild) return;

    std::vector<Site> free = sites_;
    std::erase_if(free, [&](const Site& site) { return IsShunned(site.position) || !site.IsFree(); });
    for (UnitTower* tower : TowerManager::GetBuildableList())
        if (TowerManager::CheckTowerCounterLimit(tower->prefabID, tower->limitInScene) && !tower->IsMine())
            if (const auto best = BestPlacement(*tower, 0, free, forecast_, *defence_))
                purchases_.push_back({tower, *best->site, 0, tower->GetCost()[0], best->gain});
}

void Planner::WeighUpgrades(UnitTower& tower, std::size_t index) {
    if (tower.InConstruction() || IsShunned(tower.GetPos())) return;
    for (int option = 0; option < tower.GetUpgradeOptionCount(); ++option) {
        if (!tower.ReadyForUpgrade(option)) continue;
        const Weapon upgraded = tower.GetUpgradeType() == 0 ? Weapon(tower, tower.level + 1, tower.GetPos())
                                                            : Weapon(*tower.GetUpgradeTower(option), 0, tower.GetPos());
        const float gain = defence_->Risk() - defence_->Replacing(index, upgraded).Risk();
        purchases_.push_back({&tower, {}, option, tower.GetUpgradeCost(option)[0], gain});
    }
}

std::optional<Purchase> Planner::Favourite(float coins) const {
    const auto value = [&](const Purchase& purchase) {
        return purchase.tower ? purchase.gain / (purchase.price + impatience * std::max(purchase.price - coins, 0.f))
                              : 0;
    };
    const auto best = std::ranges::max_element(purchases_, {}, value);
    return best != purchases_.end() && value(*best) > 0 ? std::optional(*best) : std::nullopt;
}

void Planner::Shun(const Purchase& purchase) {
    if (purchase.tower) shunned_.push_back(purchase.site ? purchase.site->position : purchase.tower->GetPos());
}

}  // namespace Garvek
