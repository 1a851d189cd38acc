/*
 * Offers towers, turns a screen position into a build answer, and registers the towers that stand.
 * A pointer query casts a ray and ends in a `SelectInfo` for a terrain point or a grid node.
 * Built, pre-placed and dragged towers pass through `AddTower`, which occupies the node and raises
 * the count that build limits read; `RemoveTower` undoes the lists and the count but leaves the
 * node. Several static methods use `instance` without a test, so the manager has to exist first.
 */
#include "level/building/TowerManager.h"

#include "combat/databases/Tower_DB.h"
#include "combat/units/UnitTower.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "level/building/BuildPlatform.h"
#include "level/building/SelectControl.h"
#include "level/resources/RscManager.h"
#include "level/state/Garvek.h"
#include "level/state/SavedKey.h"
#include "ui/cameras/CameraControl.h"

namespace Garvek {
namespace {

constexpr LayerMask maskPlatform = MaskOf(GetLayerPlatform());
constexpr LayerMask maskTerrain = MaskOf(GetLayerTerrain());
constexpr LayerMask mask = maskPlatform | maskTerrain;

constexpr auto noPlatformText = "No platform has been found";

UnitTower* CopyTower(const UnitTower& prefab, Vec3 position, Quat rotation = noRotation) {
    return Instantiate(prefab.object(), position, rotation).GetComponent<UnitTower>();
}

UnitTower* MakeSample(const UnitTower& prefab) {
    UnitTower* sample = CopyTower(prefab, origin);
    sample->isPreview = true;
    sample->object().SetActive(false);
    return sample;
}

int IndexOfPrefab(const TowerManager::TowerList& towers, int prefabID) {
    const auto found =
        std::ranges::find_if(towers, [&](const UnitTower* tower) { return tower->prefabID == prefabID; });
    return found == towers.end() ? -1 : static_cast<int>(found - towers.begin());
}

/// The nearest node of the grid within one cell, on any platform there.
std::pair<BuildPlatform*, const NodeTD*> FindNodeNear(Vec3 point, float gridSize) {
    std::pair<BuildPlatform*, const NodeTD*> nearest{};
    // Starts at one cell and shrinks with each nearer node; since the test is strict, a node
    // exactly `gridSize` away is not taken.
    float least = gridSize;
    for (const Collider* collider : Physics::OverlapSphere(point, gridSize, maskPlatform)) {
        BuildPlatform* platform = collider->GetComponent<BuildPlatform>();
        const NodeTD* node = platform && platform->formatted ? platform->GetNearestNode(point) : nullptr;
        if (!node || Distance(point, node->pos) >= least) continue;
        least = Distance(point, node->pos);
        nearest = {platform, node};
    }
    return nearest;
}

}  // namespace

void TowerManager::Describe(Fields<TowerManager>& fields) {
    fields.Add("gridSize", &TowerManager::gridSize)
        .Add("autoAdjustTextureToGrid", &TowerManager::autoAdjustTextureToGrid)
        .Add("freeFormMode", &TowerManager::freeFormMode)
        .Add("raycastForTerrain", &TowerManager::raycastForTerrain)
        .Add("buildableList", &TowerManager::buildableList)
        .NeedsThat(
            "towers to offer: its buildableList, or those of content/DB/TowerDB.yaml",
            [](const TowerManager& manager) { return !manager.buildableList.empty() || !Tower_DB::GetList().empty(); },
            "content/DB/TowerDB.yaml")
        .Vital();
}

void TowerManager::OnCreate() {
    instance = this;
    // The saved value is a list of unit names separated by semicolons. A tower that the scene
    // already offers is not added twice.
    const std::vector<std::string> chosen = Split(Saved().GetString(SavedKey::selectedTower), ';');
    for (UnitTower* tower : Tower_DB::GetList())
        if (std::ranges::count(chosen, tower->unitName) > 0 && IndexOfPrefab(buildableList, tower->prefabID) < 0)
            buildableList.push_back(tower);

    // Each sample gets the index of its template, and `AddBuildable` relies on the two lists
    // staying parallel.
    for (const UnitTower* tower : buildableList) {
        SceneObject& sample = sampleList.emplace_back(MakeSample(*tower))->object();
        sample.layer = GetLayerTerrain();
        sample.SetParent(&object());
    }
}

void TowerManager::Init() {
    if (!instance) instance = Scene::FindComponent<TowerManager>();
    // Some have not been created yet, and on another layer they would count as obstacles to their neighbours.
    const std::vector<BuildPlatform*> platforms = Scene::FindComponents<BuildPlatform>();
    for (BuildPlatform* platform : platforms) platform->object().layer = GetLayerPlatform();
    for (BuildPlatform* platform : platforms) FormatPlatform(platform);
}

void TowerManager::FormatPlatform(BuildPlatform* p) {
    if (instance) p->Format(instance->gridSize, instance->autoAdjustTextureToGrid);
}

const TowerManager::TowerList& TowerManager::GetActiveTowerList() {
    static const TowerList none;
    return instance ? instance->activeTowerList : none;
}

std::vector<Unit*> TowerManager::GetActiveUnitList() {
    return {GetActiveTowerList().begin(), GetActiveTowerList().end()};
}

std::vector<Unit*> TowerManager::GetUnitsWithinRange(Vec3 pos, float range) {
    std::vector<Unit*> found;
    // Counts the tower's own radius: with a range of 5 and a `unitRadius` of 0.5, a tower 5.4 away
    // is found and one 5.5 away is not.
    for (UnitTower* tower : GetActiveTowerList())
        if (Distance(pos, tower->GetPos()) < range + tower->unitRadius) found.push_back(tower);
    return found;
}

std::vector<Unit*> TowerManager::GetUnitsWithinRange(const Unit* srcUnit, float range) {
    return GetUnitsWithinRange(srcUnit->GetPos(), range);
}

bool TowerManager::CheckTowerCounterLimit(int prefabID, int limit) {
    // A limit of 0 or less means no limit. With a limit of 2, one standing tower lets another be
    // built and two do not; a prefabID not counted yet reads as 0.
    return limit <= 0 || instance->towerCounterList[prefabID] < limit;
}

void TowerManager::AddBuildable(int prefabID, int replacePID, std::string_view askedBy) {
    if (!instance) return;
    UnitTower* tower = Tower_DB::GetPrefab(prefabID);
    if (!tower) {
        return Log::Warning(fmt::format("Invalid prefabID? {} asks for the tower {}, which content/{}.yaml lacks",
                                        askedBy, prefabID, Tower_DB::path));
    }

    Log::Info(fmt::format("{}   {}", tower->object().name, prefabID));
    UnitTower* sample = MakeSample(*tower);
    Log::Info(fmt::format("{}   {}", tower->object().name, sample->object().name));

    // One index serves both lists. A negative `replacePID`, or one not on offer, gives -1 and the
    // tower is appended.
    const int idx = replacePID >= 0 ? IndexOfPrefab(instance->buildableList, replacePID) : -1;
    if (idx < 0) {
        instance->buildableList.push_back(tower);
        instance->sampleList.push_back(sample);
        OnNewBuildable(tower);
    } else {
        instance->buildableList[idx] = tower;
        // The exchange hands back the old sample, which may be on show, so it is hidden as it
        // leaves the list.
        std::exchange(instance->sampleList[idx], sample)->object().SetActive(false);
        OnReplaceBuildable(idx, tower);
    }
}

SelectInfo TowerManager::GetSelectInfo(Vec2 pointer, int ID, float towerSize) {
    const Camera* camera = CameraControl::GetMainCam();
    if (!camera) return SelectInfo(noPlatformText);
    const Ray ray = camera->ScreenPointToRay(pointer);
    TowerManager& self = *instance;
    // `SelectOnTerrain` reads `dndTower`, so without a dragged tower even free-form mode takes the
    // grid path.
    return self.freeFormMode && self.dndTower ? self.SelectOnTerrain(ray, towerSize) : self.SelectOnGrid(ray, ID);
}

SelectInfo TowerManager::SelectOnTerrain(const Ray& ray, float towerSize) const {
    const auto hit = Physics::Raycast(ray, infinity, maskTerrain);
    if (!hit) return SelectInfo("No valid build-point has been found");
    const std::vector<Collider*> inTheWay = Physics::OverlapSphere(hit->point, towerSize, ~maskTerrain);
    // The dragged tower follows the pointer, so its own collider may be found here; as the sole
    // hit it does not count as an obstacle.
    const bool free = inTheWay.empty() || (inTheWay.size() == 1 && &inTheWay[0]->object() == &dndTower->object());
    return free ? SelectInfo(hit->point) : SelectInfo("Invalid build-point!", hit->point);
}

SelectInfo TowerManager::SelectOnGrid(const Ray& ray, int ID) {
    // With terrain in the mask, ground in front of a platform stops the ray, and the answer is
    // then invalid but has a point.
    const auto hit = Physics::Raycast(ray, infinity, raycastForTerrain ? mask : maskPlatform);
    if (hit && hit->collider->object().layer != GetLayerPlatform()) return SelectInfo(noPlatformText, hit->point);
    BuildPlatform* platform = hit ? hit->collider->GetComponent<BuildPlatform>() : nullptr;
    const NodeTD* node = platform ? platform->GetNearestNode(platform->GetTilePos(hit->point, gridSize)) : nullptr;
    if (!node) return SelectInfo(noPlatformText);

    // A plain query, with ID -1, stops at the first test and leaves `lastSelectID` alone. For drag
    // 3 the first query swaps 3 in for an older value and is no match; the next one finds 3.
    const bool sameDrag = ID > 0 && std::exchange(lastSelectID, ID) == ID;
    // Reusing the kept answer on the same node saves filtering the buildable towers again for each
    // pointer move.
    if (sameDrag && sInfo && sInfo->platform == platform && sInfo->nodeID == node->ID) return *sInfo;
    return SelectInfo(platform, node->ID);
}

UnitTower* TowerManager::BuildTower(UnitTower* prefab, BuildPlatform* platform, int nodeID, bool useRsc,
                                    bool updatePath) {
    // Payment comes before the copy, so a refusal leaves no tower to undo.
    if (useRsc && !RscManager::SpendRsc(prefab->GetCost(-1))) {
        Log::Info("Insufficient resources");
        return nullptr;
    }
    UnitTower* tower = CopyTower(*prefab, platform->GetNode(nodeID).GetPos(), Euler(0, platform->GetHeading(), 0));
    // A one-node platform passes from the tower that is replaced to the new one.
    if (!platform->formatted) platform->object().SetParent(&tower->object());
    AddTower(tower, platform, nodeID, updatePath);
    return tower;
}

void TowerManager::PreBuildTower(UnitTower* tower) {
    const auto [platform, node] = FindNodeNear(tower->GetPos(), GetGridSize());
    // With no node of a formatted platform within a cell, the tower gets its own platform, whose
    // node is 0.
    if (!platform) return AddTower(tower, CreatePlatformForTower(tower, GetGridSize()), 0);
    tower->transform().SetPosition(node->pos);
    AddTower(tower, platform, node->ID);
}

void TowerManager::AddTower(UnitTower* tower, BuildPlatform* platform, int nodeID, bool updatePath) {
    TowerManager& self = *instance;
    tower->isPreview = false;
    // The counter only rises here, so a number does not come back after a removal.
    tower->instanceID = self.towerCounter++;
    self.activeTowerList.push_back(tower);
    if (tower->IsSupport()) self.supportTowerList.push_back(tower);
    // A null platform or a negative node registers the tower without a place on the grid.
    if (platform && nodeID >= 0) {
        tower->SetBuildPoint(platform, nodeID);
        platform->BuildTower(nodeID, tower, updatePath);
    }
    ++self.towerCounterList[tower->prefabID];
    UnitTower::NewTower(tower);
    // Comes last, when the lists, the node and the count already include the tower.
    OnNewTower(tower);
}

void TowerManager::RemoveTower(UnitTower* tower) {
    // A tower that is not registered, or was removed already, ends here, so its count is not
    // lowered twice.
    if (std::erase(instance->activeTowerList, tower) == 0) return;
    std::erase(instance->supportTowerList, tower);
    UnitTower::RemoveTower(tower);
    --instance->towerCounterList[tower->prefabID];
    OnNewTower(nullptr);
}

BuildPlatform* TowerManager::CreatePlatformForTower(UnitTower* tower, float size) {
    // As a child, the platform moves with its tower until `BuildTower` hands it to a replacement.
    SceneObject& object = CreateObject("platform", &tower->object());
    object.transform().SetRotation(Euler(90, 0, 0));
    object.AddComponent<SphereCollider>().radius = size / 2;
    BuildPlatform& platform = object.AddComponent<BuildPlatform>();
    platform.SingleNodePlatform();
    platform.SetEnabled(false);  // or it would format itself when it starts
    return &platform;
}

void TowerManager::ShowSampleTower(int prefabID, const SelectInfo& info) {
    const int idx = IndexOfPrefab(instance->sampleList, prefabID);
    if (idx < 0) return;
    UnitTower* sample = instance->sampleList[instance->activeSampleTowerIdx = idx];
    sample->transform().SetRotation(info.GetRot());
    sample->transform().SetPosition(info.GetPos());
    sample->object().SetActive(true);
    // The sample is placed first because `SelectUnit` draws the range around its current position.
    SelectControl::SelectUnit(sample);
}

void TowerManager::HideSampleTower() {
    SelectControl::ClearUnit();
    // -1 means that no sample has been shown yet. The index is kept after hiding, so a second call
    // just hides the same sample again.
    if (const int idx = instance->activeSampleTowerIdx; idx >= 0) instance->sampleList[idx]->object().SetActive(false);
}

}  // namespace Garvek
