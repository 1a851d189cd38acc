#pragma once

#include <map>
#include <optional>
#include <string>

#include "playtest/Hands.h"
#include "playtest/Planner.h"

namespace Garvek {

/// Plays the running level through the pointer, with no gift of coins or life. It never calls a wave early.
class TestPlayer {
public:
    /// With `mostTowers` it upgrades nothing either, and with 0 it only calls the waves.
    TestPlayer(TestApp& app, std::optional<int> mostTowers, bool buysPerks);

    /// Does the one thing that is most pressing, if there is any. False when there is none, and no frame has run.
    bool Act();

    /// The coins that went into each kind of tower, by template name.
    const std::map<std::string, int>& spending() const { return spending_; }
    int itemsUsed() const { return itemsUsed_; }
    /// The purchases that the interface did not let it make.
    int fumbles() const { return fumbles_; }

private:
    void KeepPlanFresh();
    bool UseItem();
    bool BuyPerk();
    bool TurnTower();
    bool Spend();
    bool CallWave();

    Hands hands_;
    Planner planner_;
    std::optional<int> mostTowers_;
    std::vector<std::string> wantedPerks_;

    std::map<std::string, int> spending_;
    int built_ = 0, itemsUsed_ = 0, fumbles_ = 0;
    std::vector<Ref<UnitTower>> toTurn_;
    int plannedWave_ = -1;
    std::optional<std::pair<std::size_t, std::ptrdiff_t>> plannedTowers_;  ///< how many stood, and how many were rising
    float nextItemTime_ = 0;
};

}  // namespace Garvek
