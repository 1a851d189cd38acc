#pragma once

#include <vector>

#include "playtest/Lane.h"

namespace Garvek {

class Unit;
struct Stats;

/// A unit's numbers at that level, or the defaults where its content gives none: nothing fills in a template's levels,
/// since a template is never created.
const Stats& StatsOf(const Unit& unit, int level = 0);

/// What is coming down which lane, as someone who has played the level before would remember it.
struct Forecast {
    /// One group of a wave.
    struct Threat {
        std::size_t lane = 0;
        float health = 0, speed = 1, dodge = 0;  ///< of one creep
        int armour = 0;
        float crowd = 1;    ///< the creeps that share the towers' fire with it, itself included
        float seconds = 0;  ///< that the crowd takes to come out
        float weight = 1;   ///< how much it matters
    };

    std::vector<Lane> lanes;
    std::vector<Threat> threats;

    /// The running wave and the next few, of which the nearer weigh more.
    static Forecast NextWaves();
    static Forecast WholeLevel();
};

}  // namespace Garvek
