#pragma once

#include <span>
#include <vector>

#include "level/Prelude.h"
#include "level/waves/Wave.h"

namespace Garvek {

/// What all the waves of a level share.
struct WavePace {
    float toughness = 1;  ///< a factor on every creep's HP and shield
    float growth = 1;     ///< and one more for each wave that has gone before
    float gap = 10;       ///< seconds of countdown
    float coins = 0;      ///< paid for each cleared wave, like the next three
    float score = 0;
    int perkPoints = 0, energy = 0;

    static void Describe(Fields<WavePace>& fields);
};

/// Reads a list of waves. One is written "8 Grunt every 0.8, 2 Flyer after 4 via North hp 1.5", or as a map with that
/// text under `creeps` and any fields of `Wave`. A group takes the first of `paths` unless it names one.
std::vector<Wave> ReadWaveTable(const Node& table, const WavePace& pace, std::span<Path* const> paths);

}  // namespace Garvek
