#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "level/Prelude.h"

namespace Garvek {

class ChallengeContainer;
class UnitTower;

/// The large picture of a tower, whose name is compared without regard to case.
struct TowerIcon {
    std::string name;
    Asset<Sprite> sprite;

    static void Describe(Fields<TowerIcon>& fields) {
        fields.Add("name", &TowerIcon::name).Add("sprite", &TowerIcon::sprite);
    }
};

/// Lets the player fill a row of slots with the towers for the next level, and buy further slots.
class TowerSelectController : public Component {
public:
    static constexpr int startingSlots = 3;

    Ref<SceneObject> towerBox, towerBoxLockedLevel;
    Ref<SceneObject> towersContainer;  ///< the row of slots
    Ref<SceneObject> activeBoxSelectedTower, activeBoxEmpty;
    Ref<SceneObject> towerInformationPanel;
    std::vector<TowerIcon> towerIconsTransparent;
    std::vector<Ref<UnitTower>> towers;
    std::vector<std::string> enabledTowers;  ///< the names on offer, in list order
    std::map<std::string, int> towersLockedLevel;
    Ref<ChallengeContainer> challengeContainer;

    TowerSelectController();

    static void Describe(Fields<TowerSelectController>& fields);
    void OnCreate() override;
    void OnStart() override;

    void OnTowerBoxButton(const std::string& name);
    void OnSelectedTowerButton(const std::string& name);
    void OnSelectedInfoButton(const std::string& name);
    void ShowSlotUnlock(int price);
    void BuySlot(int price);
    void OnButtonNext();
    /// Saves the towers that the tutorial has a newcomer take.
    static void SelectStartingTowers();

private:
    const UnitTower* FindTower(const std::string& name) const;
    void AddListBox(const UnitTower& tower);
    void OpenEarnedSlots();
    void FillSlot(SceneObject& empty, const UnitTower& tower);
    void validateButtonNext();
};

}  // namespace Garvek
