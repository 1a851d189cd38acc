#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"
#include "level/Prelude.h"
#include "support/TestApp.h"

namespace Garvek {

/// Gives a game seeded random input.
class Monkey {
public:
    Monkey(TestApp& game, std::uint64_t seed) : game_(game), dice_(seed) {}

    /// Presses, drags, pinches or scrolls, often on a button or near the middle of the map.
    void Act();
    /// Clicks one of the buttons that are within reach.
    void PressAnyButton();
    /// Clicks on, preferring buttons that lead back. False when that does not bring it to the main menu with nothing
    /// in front of it.
    bool FindMainMenu();

private:
    struct Target {
        std::string name;
        Vec2 point;
    };

    Vec2 AnyPoint();
    std::vector<Target> ButtonsInReach();
    void ClickOneOf(const std::vector<Target>& targets);

    TestApp& game_;
    Random dice_;
};

}  // namespace Garvek
