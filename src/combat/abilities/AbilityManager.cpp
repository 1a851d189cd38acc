/*
 * Runs the abilities of a level through one shared instance. OnCreate clones the items that were
 * taken in, Prepare initialises them a frame after the start, and OnFixedStep refills the resource
 * and runs the cooldowns down. For an aimed ability, SelectAbility makes it pending, OnFrame moves
 * its marker, OnCursorDown turns a pointer position into a target, and ActivateAbility fires it
 * and ends the selection. Changes of the resource are announced through OnAbilityRscChanged with
 * the new total.
 */
#include "combat/abilities/AbilityManager.h"

#include "combat/databases/Ability_DB.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Store.h"
#include "engine/render/Camera.h"
#include "level/state/Garvek.h"
#include "level/utilities/Regeneration.h"
#include "ui/cameras/CameraControl.h"

namespace Garvek {
namespace {

/// Keeps the click that selects an ability from also firing it, in seconds.
constexpr float selectionGuard = 0.2f;

// Without requireUnitAsTarget the ray sees terrain alone and passes through units. With it,
// Hostile adds creeps, Friendly adds towers and All adds both; terrain stays in, so that the
// marker can follow the ground between them.
LayerMask TargetLayers(const Ability& ability) {
    LayerMask layers = MaskOf(GetLayerTerrain());
    if (ability.requireUnitAsTarget && !ability.MustTargetFriendly()) layers |= MaskOf(GetLayerCreep());
    if (ability.requireUnitAsTarget && !ability.MustTargetHostile()) layers |= MaskOf(GetLayerTower());
    return layers;
}

}  // namespace

void AbilityManager::Describe(Fields<AbilityManager>& fields) {
    fields.Add("useRscManagerForCost", &AbilityManager::useRscManagerForCost)
        .Add("startWithFullRsc", &AbilityManager::startWithFullRsc)
        .Add("rsc", &AbilityManager::rsc)
        .Add("rscCap", &AbilityManager::rscCap)
        .Add("rscRegenRate", &AbilityManager::rscRegenRate)
        .Add("rscRegenMultiplier", &AbilityManager::rscRegenMultiplier)
        .Add("unavailablePrefabIDList", &AbilityManager::unavailablePrefabIDList)
        .Add("tgtSelectIndicator", &AbilityManager::tgtSelectIndicator);
}

void AbilityManager::OnCreate() {
    instance = this;
    // An item of which none was taken in gets no place in the list. For the others the number
    // taken in replaces the prefab's limit: 3 taken in means 3 uses.
    for (const Ability& ability : Ability_DB::GetList())
        if (const int takenIn = Saved().GetInt(ability.TakenInKey()); takenIn > 0)
            abilityList.emplace_back(ability.Clone())->useLimit = takenIn;
    tgtSelectIndicator = CopyIndicator(tgtSelectIndicator, object());
}

void AbilityManager::OnStart() { StartRoutine(Prepare()); }

Routine AbilityManager::Prepare() {
    co_await NextFrame();
    if (startWithFullRsc) rsc = rscCap;
    // Sent even when the resource was not filled, so that listeners start from the present value.
    OnAbilityRscChanged(rsc);
    // The index handed to Init is the place in abilityList, and AddAbility keeps to the same rule.
    for (int idx = 0; const auto& ability : abilityList) ability->Init(idx++, object());
}

SceneObject* AbilityManager::CopyIndicator(const SceneObject* indicator, SceneObject& parent) {
    if (!indicator) return nullptr;
    SceneObject& copy = Instantiate(*indicator, &parent);
    copy.SetActive(false);
    return &copy;
}

void AbilityManager::OnFixedStep() {
    // A resource beyond the cap is left alone: 120 of 100 stays 120, where RegenerateRsc would cut
    // it to 100.
    if (rsc < rscCap) RegenerateRsc();
    for (const auto& ability : abilityList) ability->IterateCooldown();
}

void AbilityManager::RegenerateRsc() {
    const int gain = Regenerate(rscRegenCache, rscRegenRate * rscRegenMultiplier);
    // The gain is in whole points, so a step may bring none, and then listeners are not called.
    if (gain == 0) return;
    rsc = std::min(SaturatingAdd(rsc, gain), rscCap);
    OnAbilityRscChanged(rsc);
}

void AbilityManager::OnFrame() {
    // OnCursorDown takes the pending ability by default; here it only supplies a position and
    // fires nothing.
    if (pendingTgtAbilityIdx >= 0 && activeTgtSelectIndicator)
        activeTgtSelectIndicator->transform().SetPosition(OnCursorDown(Input::PointerPosition()).pos);
}

float AbilityManager::GetRscRatio() {
    return GetRscCap() > 0 ? static_cast<float>(GetRsc()) / static_cast<float>(GetRscCap()) : 0;
}

void AbilityManager::GainRsc(int value) {
    if (instance) OnAbilityRscChanged(instance->rsc += value);
}

void AbilityManager::MultiplyRscCap(float mul) {
    if (!instance) return;
    // The resource moves by as much as the cap: a cap of 100 times 1.5 gives 150, and 30 points
    // become 80.
    const int change = RoundToInt(static_cast<float>(instance->rscCap) * mul) - instance->rscCap;
    instance->rscCap += change;
    GainRsc(change);
}

void AbilityManager::ModifyRscCap(int value) {
    if (!instance) return;
    instance->rscCap += value;
    // A higher cap brings its points along, while a lower one only cuts off what is above it: with
    // the cap lowered from 100 to 80, 90 points become 80 and 50 stay 50.
    instance->rsc = std::min(instance->rsc + std::max(value, 0), instance->rscCap);
    OnAbilityRscChanged(instance->rsc);
}

void AbilityManager::ModifyRscRegen(float value) {
    if (instance) instance->rscRegenRate += value;
}

void AbilityManager::ModifyRscRegenMultiplier(float value) {
    // Adds to the multiplier: two perks of 0.5 turn 1 into 2, not 2.25.
    if (instance) instance->rscRegenMultiplier += value;
}

void AbilityManager::AddAbility(int prefabID, int replacePrefabID) {
    const Ability* prefab = instance ? Ability_DB::GetPrefab(prefabID) : nullptr;
    if (!prefab) return;
    auto& list = instance->abilityList;
    auto place = replacePrefabID >= 0 ? std::ranges::find(list, replacePrefabID, &Ability::prefabID) : list.end();
    // Nothing to replace, or nothing found, means a new slot at the end. The iterator must be
    // taken from emplace, since growth invalidates the old one. A replacement keeps its slot, so
    // the indices of the others do not shift.
    if (place == list.end()) place = list.emplace(place);

    *place = prefab->Clone();
    (*place)->Init(static_cast<int>(place - list.begin()), instance->object());
    OnNewAbility(place->get());
}

void AbilityManager::SelectAbility(int idx) {
    const Ability& ability = *GetAbility(idx);
    if (!ability.requireTargetSelection) Log::Info("select ability that doesn't require target input");
    // Comes before the new marker is chosen, because it hides whichever one is active now.
    ClearSelect();
    AbilityManager& manager = *instance;
    // An ability that needs no target keeps the template, since Init copies only for the others;
    // the manager's own marker stands in for it.
    const bool hasOwn = ability.tgtSelectIndicator && !ability.tgtSelectIndicator->IsTemplate();
    manager.activeTgtSelectIndicator = hasOwn ? ability.tgtSelectIndicator : manager.tgtSelectIndicator;
    if (manager.activeTgtSelectIndicator) manager.activeTgtSelectIndicator->SetActive(true);
    manager.pendingTgtAbilityIdx = idx;
    manager.tgtSelectCooldown = Time::Now();
}

void AbilityManager::ClearSelect() {
    if (!instance) return;
    if (instance->activeTgtSelectIndicator) instance->activeTgtSelectIndicator->SetActive(false);
    instance->pendingTgtAbilityIdx = -1;
}

TargetingInfo AbilityManager::OnCursorDown(Vec2 pointer, int idx) {
    if (idx < 0) idx = GetPendingTargetAbilityIndex();
    const Camera* camera = idx >= 0 ? CameraControl::GetMainCam() : nullptr;
    if (!camera) return {};

    const Ability& ability = *GetAbility(idx);
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(pointer), infinity, TargetLayers(ability));
    if (!hit) return {};
    // The point is returned in both cases, so the marker can move over the ground, but the flag is
    // false when the ability needs a unit.
    if (hit->collider->object().layer == GetLayerTerrain()) return {hit->point, !ability.requireUnitAsTarget};
    Unit* unit = hit->collider->GetComponent<Unit>();
    return unit && unit->IsTargetable() ? TargetingInfo(*unit) : TargetingInfo();
}

void AbilityManager::ActivateAbility(int idx, Vec3 pos) {
    if (idx < 0) {
        idx = GetPendingTargetAbilityIndex();
        // The guard holds only for a pending ability: selected at 10.0, it ignores a click at 10.1
        // and fires at 10.3. An explicit index skips it.
        if (idx < 0 || Time::Now() - instance->tgtSelectCooldown < selectionGuard) return;
    }
    Log::Info("_ActivateAbility");
    // Its kills may clear a wave, and so grant a perk that replaces it.
    const std::shared_ptr<Ability> ability = instance->abilityList[idx];
    ability->Activate(pos);
    // The selection is over before the listeners are told, so they find no pending ability.
    ClearSelect();
    OnActivateAbility(ability.get());
}

}  // namespace Garvek
