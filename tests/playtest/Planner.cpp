/*
 * Rates towers, sites and upgrades by how much risk they take off a Defence. ChooseTowers compares
 * whole sets of kinds by spending an imagined budget on a few good sites. During play, Reconsider
 * rebuilds the forecast, the defence and the list of purchases, and Favourite picks from that
 * list, so Reconsider has to come first and again after each change. Shun bars a position from the
 * next list on.
 */
#include "playtest/Planner.h"

#include <map>
#include <ranges>
#include <span>

#include "combat/units/UnitTower.h"
#include "level/building/TowerManager.h"

namespace Garvek {
namespace {

constexpr std::size_t shortlistSize = 6;
/// About how much of a lane lies under fire, against which a detour between towers is measured.
constexpr float guardedLength = 12;
/// How much dearer each coin counts that has yet to be earned.
constexpr float impatience = 0.5f;

// The site points into the vector that was given to BestPlacement, and holds only until that
// vector changes.
struct Placement {
    const Site* site;
    Weapon weapon;
    float gain;
};

// Works in two passes: a quick estimate for every site, then the full risk for the best few.
// Returns nothing when no site takes the tower.
std::optional<Placement> BestPlacement(const UnitTower& tower, int level, const std::vector<Site>& sites,
                                       const Forecast& forecast, const Defence& defence) {
    const float risk = defence.Risk();
    // A detour of 3 steps makes the way under fire 1 + 3 / 12 = 1.25 times as long.
    const auto stretch = [](const Site& site) { return 1 + site.detour / guardedLength; };
    std::vector<Placement> placements;
    Weapon weapon(tower, level, origin);
    for (const Site& site : sites) {
        if (!site.Takes(tower.prefabID)) continue;
        weapon.place = FromAbove(site.position);
        weapon.FaceTheRoad(forecast);
        // Here the fire and the longer way are judged apart and added up, which is good enough for
        // ranking.
        const float asWall = site.detour > 0 ? risk - defence.Risk(stretch(site)) : 0;
        placements.push_back({&site, weapon, risk - defence.RiskWithFireOf(weapon) + asWall});
    }
    if (placements.empty()) return {};

    // The span looks at the front of the same storage that is sorted next, so afterwards it holds
    // the highest gains.
    const auto shortlist = std::span(placements).first(std::min(shortlistSize, placements.size()));
    std::ranges::partial_sort(placements, placements.begin() + std::ssize(shortlist), std::greater(), &Placement::gain);
    // Now both effects count together, since the longer way also exposes creeps to the new weapon.
    for (Placement& placement : shortlist)
        placement.gain = risk - defence.With(placement.weapon).Risk(stretch(*placement.site));
    return std::ranges::max(shortlist, {}, &Placement::gain);
}

// The costs of all levels up to this one: level 1 adds the cost of level 0 to its own.
float PriceUpTo(const UnitTower& tower, int level) {
    return tower.GetCost(level)[0] + (level > 0 ? PriceUpTo(tower, level - 1) : 0);
}

/// The risk that is left once a level's worth of coins has gone, in thought, into those kinds at their middle level.
float RiskWithOnly(std::span<UnitTower*> kinds, std::vector<Site> sites, const Forecast& forecast) {
    constexpr int level = 1;
    // Starts with no weapons at all, so that only the kinds in question make a difference.
    Defence defence(forecast, {});
    for (float coins = 1400;;) {
        std::optional<Placement> best;
        float price = 1;
        for (const UnitTower* kind : kinds)
            if (const auto placement = BestPlacement(*kind, level, sites, forecast, defence))
                if (!best || placement->gain / PriceUpTo(*kind, level) > best->gain / price) {
                    best = placement;
                    price = PriceUpTo(*kind, level);
                }
        if (!best) return defence.Risk();
        // The last purchase counts in part, so that sets don't differ just by what is left over.
        // With 100 coins left, a price of 400 and a gain of 8, the risk drops by 2.
        if (price >= coins) return defence.Risk() - best->gain * coins / price;
        coins -= price;
        defence = defence.With(best->weapon);
        // The index comes from the pointer into this function's own copy of the sites. The erase
        // invalidates it, so it has to come after the last use of best.
        sites.erase(sites.begin() + (best->site - sites.data()));
    }
}

/// The few sites that see the most road, which are enough to compare towers on.
std::vector<Site> PrimeSites(std::vector<Site> sites, const Forecast& forecast) {
    constexpr std::size_t enough = 16;
    // Counts the lane points within 2.7 of the site, each weighted by the threat on its lane. A
    // lane that several threats use counts for each of them.
    const auto roadInSight = [&](const Site& site) {
        const auto isNear = [&](Vec2 point) { return glm::distance(point, FromAbove(site.position)) < 2.7f; };
        float sum = 0;
        for (const auto& threat : forecast.threats)
            sum +=
                threat.weight * static_cast<float>(std::ranges::count_if(forecast.lanes[threat.lane].points, isNear));
        return sum;
    };
    // A multimap, as sites that see equally much must all be kept. The highest sum comes first.
    std::multimap<float, Site, std::greater<>> ranked;
    for (const Site& site : sites) ranked.emplace(roadInSight(site), site);
    sites.clear();
    for (const auto& entry : ranked) {
        // Neighbouring sites see nearly the same road. Skipping those closer than 0.9 to a better
        // one spreads the few that are kept.
        const auto overlaps = [&](const Site& other) { return Distance(entry.second.position, other.position) < 0.9f; };
        if (sites.size() < enough && std::ranges::none_of(sites, overlaps)) sites.push_back(entry.second);
    }
    return sites;
}

}  // namespace

// Starts from the first towers, and swaps each for any other that makes the set better.
std::vector<std::string> Planner::ChooseTowers(std::vector<UnitTower*> unlocked, std::size_t slots) const {
    const Forecast forecast = Forecast::WholeLevel();
    const std::vector<Site> sites = PrimeSites(sites_, forecast);
    slots = std::min(slots, unlocked.size());
    // Both spans look into the one vector, so a swap moves a tower between the chosen and the
    // others without resizing anything.
    const std::span chosen = std::span(unlocked).first(slots), others = std::span(unlocked).subspan(slots);
    float least = RiskWithOnly(chosen, sites, forecast);
    // Begins with the last slot. With 3 slots and 7 unlocked towers this compares 3 * 4 = 12
    // swaps, in a single round.
    for (UnitTower*& slot : chosen | std::views::reverse)
        for (UnitTower*& other : others) {
            std::swap(slot, other);
            // Only a strictly lower risk keeps the swap, so on a tie the tower that was there
            // stays.
            if (const float risk = RiskWithOnly(chosen, sites, forecast); risk < least)
                least = risk;
            else
                std::swap(slot, other);
        }
    std::vector<std::string> names;
    for (const UnitTower* tower : chosen) names.push_back(tower->object().name);
    return names;
}

void Planner::Reconsider(bool mayBuild, bool mayUpgrade) {
    const TowerManager::TowerList& standing = TowerManager::GetActiveTowerList();
    std::vector<Weapon> weapons;
    for (const UnitTower* tower : standing) {
        // A tower that is rising to its next level counts as if it had reached it, since those
        // coins are already spent.
        const bool rising = tower->InConstruction() && tower->constructState == UnitTower::_ConstructState::Upgrade &&
                            tower->GetUpgradeType() == 0;
        // One weapon per tower in the order of the list, because WeighUpgrades uses the tower's
        // index to replace its weapon.
        weapons.emplace_back(*tower, tower->level + rising, tower->GetPos());
    }
    forecast_ = Forecast::NextWaves();
    defence_.emplace(forecast_, std::move(weapons));
    purchases_.clear();
    for (std::size_t i = 0; mayUpgrade && i < standing.size(); ++i) WeighUpgrades(*standing[i], i);
    if (!mayBuild) return;

    std::vector<Site> free = sites_;
    // Sites were surveyed once, so what has been occupied since is sorted out here.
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
        // Type 0 raises the tower's own level. Any other type turns it into another tower, which
        // starts at level 0.
        const Weapon upgraded = tower.GetUpgradeType() == 0 ? Weapon(tower, tower.level + 1, tower.GetPos())
                                                            : Weapon(*tower.GetUpgradeTower(option), 0, tower.GetPos());
        const float gain = defence_->Risk() - defence_->Replacing(index, upgraded).Risk();
        purchases_.push_back({&tower, {}, option, tower.GetUpgradeCost(option)[0], gain});
    }
}

std::optional<Purchase> Planner::Favourite(float coins) const {
    // Coins that are missing make a purchase dearer: a price of 100 with 60 in hand counts as 100
    // + 0.5 * 40 = 120. A purchase whose tower is gone is worth 0 and can't win.
    const auto value = [&](const Purchase& purchase) {
        return purchase.tower ? purchase.gain / (purchase.price + impatience * std::max(purchase.price - coins, 0.f))
                              : 0;
    };
    const auto best = std::ranges::max_element(purchases_, {}, value);
    // The price may exceed the coins, so the caller has to compare them. Nothing is returned when
    // no purchase lowers the risk.
    return best != purchases_.end() && value(*best) > 0 ? std::optional(*best) : std::nullopt;
}

void Planner::Shun(const Purchase& purchase) {
    // A new tower is barred by its site and an upgrade by where the tower stands. Reconsider skips
    // both kinds at a barred position.
    if (purchase.tower) shunned_.push_back(purchase.site ? purchase.site->position : purchase.tower->GetPos());
}

}  // namespace Garvek
