#pragma once

#include <optional>

#include "level/Prelude.h"
#include "support/TestApp.h"

namespace Garvek {

struct Site;
class UIButton;
class UnitTower;

/// Works a level's interface through the pointer, in whichever modes the level has. Each action takes the frames that
/// it needs and answers whether it came off.
class Hands {
public:
    explicit Hands(TestApp& app);

    /// A screen point that shows the site and is not under the interface.
    static std::optional<Vec2> PointAt(const Site& site);

    /// Null when it was not built.
    UnitTower* Build(const UnitTower& kind, const Site& site);
    bool Upgrade(UnitTower& tower, int option = 0);
    /// Turns a tower's cone to that yaw in the world.
    bool Turn(UnitTower& tower, float yaw);
    bool BuyPerk(int perkIdx);
    bool UseItem(int abilityIdx, Vec3 target);
    bool CallWave();

private:
    std::optional<Vec2> PointOn(SceneObject* widget);
    bool Tap(const UIButton& button);
    /// Taps twice where a first tap only selects.
    bool Confirm(const UIButton& button);
    void DragTo(const UIButton& button, Vec2 point);
    bool Select(UnitTower& tower);
    void Deselect();
    void AwaitFade();

    TestApp& app_;
};

}  // namespace Garvek
