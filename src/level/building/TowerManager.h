#pragma once

#include <map>
#include <optional>
#include <vector>

#include "level/Prelude.h"
#include "level/building/SelectInfo.h"

namespace Garvek {

class Unit;

/// Building: which towers the player may build and where, the towers that stand, previews and drag-and-drop.
class TowerManager : public Component {
public:
    using TowerList = std::vector<Ref<UnitTower>>;

    static inline Ref<TowerManager> instance;

    float gridSize = 1;
    bool autoAdjustTextureToGrid = true;
    bool freeFormMode = false;  ///< towers stand anywhere on the terrain
    bool raycastForTerrain = true;

    TowerList buildableList;  ///< templates; those that the player chose follow those of the scene
    TowerList sampleList;     ///< an inactive preview of each
    int activeSampleTowerIdx = -1;

    TowerList activeTowerList, supportTowerList;
    int towerCounter = 0;                 ///< the next `instanceID`
    std::map<int, int> towerCounterList;  ///< standing towers by `prefabID`

    Ref<UnitTower> dndTower;
    Vec2 dndOffset{0};
    std::optional<Vec2> lastDnDCursorPos;
    std::optional<SelectInfo> sInfo;  ///< the answer for the dragged tower
    int dndInstanceID = 0;
    int lastSelectID = -1;
    double dndCooldown = -infinity;  ///< the real time at which a drag last began or built

    static void Describe(Fields<TowerManager>& fields);
    void OnCreate() override;
    void OnFrame() override;

    /// Formats every platform of the scene.
    static void Init();
    static void FormatPlatform(BuildPlatform* p);

    static float GetGridSize() { return instance ? instance->gridSize : 1; }
    static bool UseFreeFormMode() { return instance->freeFormMode; }
    static bool RaycastForTerrain() { return instance->raycastForTerrain; }

    static const TowerList& GetBuildableList() { return instance->buildableList; }
    /// Empty without a manager.
    static const TowerList& GetActiveTowerList();
    static const TowerList& GetSupportTowerList() { return instance->supportTowerList; }
    static std::vector<Unit*> GetActiveUnitList();
    static std::vector<Unit*> GetUnitsWithinRange(Vec3 pos, float range);
    static std::vector<Unit*> GetUnitsWithinRange(const Unit* srcUnit, float range);
    static bool CheckTowerCounterLimit(int prefabID, int limit);

    /// Offers one more tower, in the place of `replacePID` when that is on offer.
    /// `askedBy` says what wants it, for the warning where no tower has that prefabID.
    static void AddBuildable(int prefabID, int replacePID = -1, std::string_view askedBy = "code");

    /// `ID` is that of a drag, whose answer is kept while the pointer stays on one node.
    static SelectInfo GetSelectInfo(Vec2 pointer, int ID = -1, float towerSize = 1);

    /// Null when the resources do not suffice.
    static UnitTower* BuildTower(UnitTower* prefab, BuildPlatform* platform, int nodeID, bool useRsc = true,
                                 bool updatePath = true);
    /// Puts a tower that the scene came with on the grid.
    static void PreBuildTower(UnitTower* tower);
    static void AddTower(UnitTower* tower, BuildPlatform* platform, int nodeID, bool updatePath = true);
    /// Freeing the node is the caller's part.
    static void RemoveTower(UnitTower* tower);
    static BuildPlatform* CreatePlatformForTower(UnitTower* tower, float size);

    static void ShowSampleTower(int prefabID, const SelectInfo& info);
    static void HideSampleTower();

    static UnitTower* CreateDragNDropTower(UnitTower* prefab);
    static void SetDragNDropOffset(Vec2 v) { instance->dndOffset = v; }
    /// Lasts a moment beyond a drop, so that the release is not taken as a click on the map.
    static bool InDragNDropPhase();
    static UnitTower* GetDragNDropTower() { return instance->dndTower; }
    static bool DnDHasValidPos();

private:
    SelectInfo SelectOnTerrain(const Ray& ray, float towerSize) const;
    SelectInfo SelectOnGrid(const Ray& ray, int ID);
    void FollowPointer();
    void Drop();
    void BuildDragged();
    void EndDrag();
};

}  // namespace Garvek
