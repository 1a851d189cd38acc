/*
 * Plays a level one move at a time. Act first brings the plan up to date and then tries the kinds
 * of moves by priority, carrying them out through hands_. Moves that change the defence reset
 * plannedTowers_, which makes the next Act plan again. A move that fails is counted as a fumble
 * unless the game has just ended.
 */
#include "playtest/TestPlayer.h"

#include "combat/databases/Tower_DB.h"
#include "combat/perks/PerkManager.h"
#include "level/building/TowerManager.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/waves/SpawnManager.h"
#include "playtest/ItemTactics.h"

namespace Garvek {
namespace {

// Tried from first to last, so the order is the priority. A name that the perk list lacks is
// passed over.
constexpr std::array perksByPreference{"Hardened Rounds", "Bounty",           "Autoloaders",   "Overcharged Rounds",
                                       "Long Optics",     "Weak Spots",       "Supply Drop",   "Combat Pay",
                                       "Heavy Ordnance",  "Prefabrication",   "Stickier Glue", "Gatling Refits",
                                       "Reactor",         "Emergency Repairs"};

/// Lets one item do its work before the next is judged.
constexpr float secondsBetweenItems = 2.5f, secondsBetweenLooks = 0.7f;

}  // namespace

TestPlayer::TestPlayer(TestApp& app, std::optional<int> mostTowers, bool buysPerks)
    : hands_(app), mostTowers_(mostTowers) {
    // Where perks cost coins, towers come first.
    if (buysPerks && PerkManager::IsEnabled() && !PerkManager::UseRscManagerForCost())
        wantedPerks_.assign(perksByPreference.begin(), perksByPreference.end());
}

bool TestPlayer::Act() {
    // Without towers there is nothing to plan, and the planner is never asked.
    if (mostTowers_ == 0) return CallWave();
    KeepPlanFresh();
    // The first move that succeeds ends the turn, and false means that there was nothing to do.
    // The wave comes last, so it is called only when nothing else can be done.
    return UseItem() || BuyPerk() || TurnTower() || Spend() || CallWave();
}

void TestPlayer::KeepPlanFresh() {
    const TowerManager::TowerList& standing = TowerManager::GetActiveTowerList();
    // Planning is costly, so it is repeated only when the number of towers, the number under
    // construction or the wave changes.
    const std::pair towers{standing.size(), std::ranges::count_if(standing, [](const UnitTower* tower) {
                               return tower->InConstruction();
                           })};
    const int wave = SpawnManager::GetCurrentWaveIndex();
    const bool newWave = std::exchange(plannedWave_, wave) != wave;
    // Must come before Reconsider, which leaves shunned positions out of its list.
    if (newWave) planner_.Forgive();
    // The exchange stands first so that it runs on a new wave too. With a limit on towers,
    // building stops when it is reached and upgrades are ruled out altogether.
    if (std::exchange(plannedTowers_, towers) != towers || newWave)
        planner_.Reconsider(!mostTowers_ || built_ < *mostTowers_, !mostTowers_);
}

bool TestPlayer::UseItem() {
    if (Time::Now() < nextItemTime_) return false;
    const std::optional<ItemUse> use = ChooseItem(planner_.defence());
    const bool used = use && hands_.UseItem(use->abilityIdx, use->target);
    itemsUsed_ += used;
    // The pause also follows a look that led to nothing, so the items aren't weighed on every
    // turn.
    nextItemTime_ = Time::Now() + (used ? secondsBetweenItems : secondsBetweenLooks);
    return used;
}

// It saves its points for the first perk of its list that is open.
bool TestPlayer::BuyPerk() {
    for (const std::string& name : wantedPerks_) {
        std::vector<Perk>& perks = PerkManager::GetPerkList();
        const auto perk = std::ranges::find(perks, name, &Perk::name);
        if (perk == perks.end() || !perk->IsAvailable()) continue;
        // At full life such a perk would be wasted. It stays on the list for later.
        if (perk->type == _PerkType::GainLife && GameControl::GetLife() >= GameControl::GetLifeCap()) continue;
        if (!perk->HasSufficientRsc()) return false;
        fumbles_ += !hands_.BuyPerk(static_cast<int>(perk - perks.begin())) && !GameControl::IsGameOver();
        // Struck off even if the purchase failed, so it isn't tried forever. The name is taken
        // from the perk, as the loop's own refers into the list that is being changed, which is
        // also why the loop has to end here.
        std::erase(wantedPerks_, perk->name);
        plannedTowers_.reset();
        return true;
    }
    return false;
}

bool TestPlayer::TurnTower() {
    // Towers that have gone since they were built leave null references behind.
    std::erase(toTurn_, nullptr);
    if (toTurn_.empty()) return false;
    UnitTower& tower = *toTurn_.back();
    toTurn_.pop_back();
    // The weapon is only a model here, used to work out the direction in which the real tower
    // should face.
    Weapon weapon(tower, tower.level, tower.GetPos());
    weapon.FaceTheRoad(planner_.forecast());
    fumbles_ += !hands_.Turn(tower, weapon.yaw()) && !GameControl::IsGameOver();
    plannedTowers_.reset();
    return true;
}

bool TestPlayer::Spend() {
    const auto coins = static_cast<float>(RscManager::GetResourceList()[RscManager::coinIdx]);
    const std::optional<Purchase> purchase = planner_.Favourite(coins);
    // If the favourite is too dear, nothing cheaper is bought in its place, and the coins pile up
    // for it.
    if (!purchase || purchase->price > coins) return false;
    // An upgrade is booked under the template of the tower it starts from, or under its unit name
    // if there is no template.
    const UnitTower* kind = Tower_DB::GetPrefab(purchase->tower->prefabID);
    const std::string name = kind ? kind->object().name : purchase->tower->unitName;

    UnitTower* built = purchase->site ? hands_.Build(*purchase->tower, *purchase->site) : nullptr;
    if (built) ++built_;
    if (built && built->UseDirectionalTargeting()) toTurn_.emplace_back(built);
    // A null tower can mean an upgrade or a failed build. Only a purchase without a site goes on
    // to the upgrade.
    if (built || (!purchase->site && hands_.Upgrade(*purchase->tower, purchase->option))) {
        spending_[name] += RoundToInt(purchase->price);
    } else {
        // Barred until the next wave, or the plan would pick the same purchase again at once.
        planner_.Shun(*purchase);
        fumbles_ += !GameControl::IsGameOver();
    }
    plannedTowers_.reset();
    return true;
}

bool TestPlayer::CallWave() {
    const SpawnManager& spawner = *SpawnManager::instance;
    // Once the game runs with a countdown, the waves come without a call. Otherwise the player
    // calls the next one when the field is empty.
    const bool comesByItself = GameControl::HasGameStarted() && spawner.spawnCDType != SpawnManager::_SpawnCDType::None;
    return !comesByItself && spawner.readyToSpawn && spawner.activeUnitList.empty() && hands_.CallWave();
}

}  // namespace Garvek
