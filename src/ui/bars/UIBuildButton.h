#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/LayoutGroup.h"
#include "level/building/SelectInfo.h"
#include "ui/items/UIButton.h"
#include "ui/screens/UIScreen.h"

namespace Garvek {

class UnitTower;

/// The build bar. For drag-and-drop it always shows every buildable tower; for point-and-build it opens, as a row or a
/// ring, with the towers that can stand on one node.
class UIBuildButton : public UIScreen {
public:
    static inline Ref<UIBuildButton> instance;

    Ref<HorizontalLayout> buttonLayoutGroup;
    std::vector<UIButton> buildButtons;  ///< the scene places one, which becomes the template
    float maxRowWidth = infinity;        ///< a longer row is scaled down to it

    Ref<SceneObject> buttonTemplate;
    std::vector<Ref<UnitTower>> buildableList;
    std::optional<SelectInfo> sInfo;
    bool isOnHoverBuildButton = false;
    int touchModeButtonIdx = -1;
    double showTime = 0;

    static void Describe(Fields<UIBuildButton>& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override { UpdatePrices(); }
    void OnLateFrame() override;
    void OnDisable() override;

    /// It fades in and closes at once, whatever `instant` says.
    static void Show(const SelectInfo& info, bool instant);
    static void Hide(bool instant);
    static bool IsActive() { return instance && instance->object().activeInHierarchy(); }

    static void NewBuildable(UnitTower*) { FollowBuildableList(); }
    static void ReplaceBuildable(int, UnitTower*) { FollowBuildableList(); }

    /// Where the buttons of a ring stand, in canvas units. `cutoff` is the angle left open at the bottom.
    static std::vector<Vec3> GetPieMenuPos(int count, Vec3 centre, float cutoff, float size);

    void SetCallback(UIButton& button);
    /// The button no longer reacts, until `SetCallback`.
    static void RemoveCallback(UIButton& button);

    void OnHoverBuildButton(SceneObject& butObj);
    void OnExitBuildButton();
    void OnBuildButton(SceneObject& butObj);
    void OnNewTower(UnitTower*) { UpdateBuildableStatus(); }

private:
    static void FollowBuildableList();
    void AddBuildButton(int idx);
    void UpdateDisplay();
    void UpdatePrices();
    void UpdateBuildableStatus();
    void CentreRow(int count);
    /// The towers that the buttons stand for.
    const std::vector<Ref<UnitTower>>& offered() const { return sInfo ? sInfo->buildableList : buildableList; }

    bool ValidForInteraction() const { return Time::PreciseNow() > showTime; }
    void BuildOnNode(SceneObject& butObj, int idx);
    void ClearTouchModeSelect();

    Vec2 rowHome_{0};
};

}  // namespace Garvek
