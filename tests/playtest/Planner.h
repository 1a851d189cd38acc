#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/Defence.h"
#include "playtest/Site.h"

namespace Garvek {

/// A new tower on a site, or an upgrade of one that stands.
struct Purchase {
    Ref<UnitTower> tower;  ///< the template, or the tower to upgrade
    std::optional<Site> site;
    int option = 0;  ///< which of the upgrades
    float price = 0;
    float gain = 0;  ///< the risk that it takes away
};

/// Decides what the coins are best spent on.
class Planner {
public:
    Planner() : sites_(Site::Survey()) {}

    /// The template names of the towers to take into the running level.
    std::vector<std::string> ChooseTowers(std::vector<UnitTower*> unlocked, std::size_t slots) const;

    /// Weighs every purchase anew, for the towers that stand and the waves that come.
    void Reconsider(bool mayBuild, bool mayUpgrade);
    /// The best value for its price, which may be worth saving up for.
    std::optional<Purchase> Favourite(float coins) const;
    /// Passes over a purchase that could not be made, until `Forgive`.
    void Shun(const Purchase& purchase);
    void Forgive() { shunned_.clear(); }

    const Forecast& forecast() const { return forecast_; }
    const Defence& defence() const { return *defence_; }

private:
    bool IsShunned(Vec3 position) const { return std::ranges::count(shunned_, position) > 0; }
    void WeighUpgrades(UnitTower& tower, std::size_t index);

    std::vector<Site> sites_;
    std::vector<Vec3> shunned_;
    Forecast forecast_;
    std::optional<Defence> defence_;
    std::vector<Purchase> purchases_;
};

}  // namespace Garvek
