#pragma once

#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "combat/units/UnitCreep.h"
#include "combat/units/UnitTower.h"
#include "support/TestGame.h"

namespace Garvek {

/// A bare level in play, with databases of its own, into which a test puts units written as YAML fields.
/// The road runs along x from 0 to 20, and the player has 100 coins and 10 lives.
class Arena : public TestGame {
public:
    enum EffectID { slow = 1, stun, burn, doubleDamage, stackingSlow, mend };

    struct Setup {
        std::string rules = "{}";  ///< laid over the components of the managers' object
        std::string objects;       ///< more entries of the scene
        std::string perks = "[]", abilities = "[]";
        std::map<std::string, int> saved;
    };

    Arena() : Arena(Setup{}) {}
    explicit Arena(const Setup& setup);

    /// Loads the level, as at first.
    void Enter();

    /// An object out of play, to be copied or referred to by its name.
    SceneObject& Shelve(const std::string& description);
    /// Unless the fields say otherwise: 100 HP, standing still, 5 coins.
    UnitCreep& CreepTemplate(const std::string& fields = "", const std::string& name = "Creep");
    /// Unless the fields say otherwise: 100 HP, range 2, and a shot of 10 damage a second that lands at once.
    UnitTower& TowerTemplate(const std::string& fields = "", const std::string& name = "Tower");

    /// Heading for the end of the road.
    UnitCreep& Spawn(UnitCreep& prefab, Vec3 at = origin);
    UnitCreep& Creep(const std::string& fields = "", Vec3 at = origin) { return Spawn(CreepTemplate(fields), at); }
    /// Runs the frames that it takes to stand and be ready.
    UnitTower& Place(const UnitTower& prefab, Vec3 at = {0, 0, 1});
    UnitTower& Tower(const std::string& fields = "", Vec3 at = {0, 0, 1}) { return Place(TowerTemplate(fields), at); }

    static void Strike(Unit& attacker, Unit& target) { target.ApplyAttack(AttackInfo(attacker, target, true)); }
    static void Afflict(Unit& unit, EffectID effect);
    static int Coins();
    static int CreepCount();

    std::vector<std::string> texts;  ///< the floating texts so far

private:
    std::string scene_;
};

/// The fields of a unit whose first level has these stats.
inline std::string With(const std::string& stats) { return "statsList: {level1: {" + stats + "}}"; }

}  // namespace Garvek
