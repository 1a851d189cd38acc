#pragma once

#include <string>

#include <gmock/gmock.h>

#include "combat/units/UnitTower.h"
#include "engine/widgets/Image.h"
#include "level/building/TowerManager.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "support/TestGame.h"

namespace Garvek {

/// The level of fixture/PlayedLevel, played through the pointer. Its bar offers a Gatling, a Plasma and a Flame Tower.
class PlayedLevel : public TestGame {
public:
    static constexpr int gatling = 0, plasma = 1, flame = 2;

    explicit PlayedLevel(Options options = {});

    /// `values` are the template's parameters, as the entries of a YAML map; `others` is a list of further objects.
    void Enter(const std::string& values = "", const std::string& others = "");

    /// The screen point of a place on the ground.
    static Vec2 At(float x, float z);
    static std::string BuildButton(int idx) { return "Row/Button" + std::to_string(idx); }
    static std::string AbilityButton(int idx) { return "Abilities/Button" + std::to_string(idx); }
    static int& Coins() { return RscManager::GetResourceList()[0]; }
    static int Price(int idx) { return RoundToInt(TowerManager::GetBuildableList()[idx]->GetCost(-1)[0]); }
    static int TowerCount() { return static_cast<int>(TowerManager::GetActiveTowerList().size()); }

    /// Drags a tower from the bar, and waits until the map takes clicks again.
    void DragTower(int idx, Vec2 to);
    /// The same, waiting until it stands.
    UnitTower& Build(int idx, float x, float z);
    /// Clicks, and waits for the fade of whatever that opens or closes.
    template <class Target>
    void Tap(const Target& target) {
        Click(target);
        Run(0.3);
    }

    /// Whether a popup message with that text is showing.
    bool Says(std::string_view text);
    bool IsLit(const std::string& button, const std::string& part = "Highlight");
    std::string SpriteOf(std::string_view path) { return Find(path).GetComponent<Image>()->sprite->name; }
};

class PlayedLevelTest : public testing::Test, public PlayedLevel {
protected:
    using PlayedLevel::Run;
};

}  // namespace Garvek
