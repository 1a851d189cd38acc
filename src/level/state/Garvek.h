/*
 * Carries notices between parts of the game that need not know each other. A signature near the
 * top gives an event its argument types, and a small function with the same arguments raises that
 * event, so a sender calls the function while a listener subscribes to the event object. The hub
 * keeps no game state of its own: a listener learns what the arguments say at that call. The rest
 * is a set of layer numbers and a helper that reads an object's scale.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "level/Prelude.h"

// The event hub, through which a level tells the interface and the tutorial what happened.
// Listen with `onNewWaveE.Subscribe(this, &Hud::OnNewWave)` in `OnEnable`, and `Unsubscribe(this)` in `OnDisable`.
namespace Garvek {

// Declarations are enough here because the signatures only carry pointers and references to these
// types. A listener that looks inside one has to include its header itself.
class Ability;
class Unit;
class UnitTower;
struct Wave;

using PopupMessageHandler = void(const std::string& msg);
using textOverlayHandler = void(const std::string& msg, Vec3 pos);
using GameOverHandler = void(bool playerWon);
using RscChangedHandler = void(const std::vector<int>& rsclist);
using LifeChangedHandler = void(int life);
using AbilityRscChangedHandler = void(int rsc);
using PerkRscChangedHandler = void(int rsc);
using EnableSpawnHandler = void();
using NewWaveHandler = void(int wave);  ///< counted from 1
using SpawnCountDownHandler = void();
using NewUnitHandler = void(Unit* unit);
using OnTowerConstructHandler = void(UnitTower* tower);
using NewTowerHandler = void(UnitTower* tower);  ///< null when a tower was removed
using NewBuildableHandler = void(UnitTower* tower);
using ReplaceBuildableHandler = void(int idx, UnitTower* tower);
using NewAbilityHandler = void(Ability* ability);
using ActivateAbilityHandler = void(Ability* ability);
using ShowUpgradeWindowHandler = void(UnitTower* tower);
using HideUpgradeWindowHandler = void(UnitTower* tower);
using DoneSpawningWaveHandler = void(const Wave& wave);

// Left without a body, so a handler type that is not a function returning void fails to compile.
template <class Handler>
class HubEvent;

// Takes the argument list out of the function type: `GameOverHandler` is `void(bool)`, so its
// event derives from `Event<bool>`. Changing an alias above therefore changes the event, and the
// function that raises it must follow.
template <class... Args>
class HubEvent<void(Args...)> : public Event<Args...> {};

// Being `inline`, each of these variables is one object for the whole program. Plain `static` ones
// would give each source its own listeners, and a notice raised in one source would not reach the
// others.
inline HubEvent<PopupMessageHandler> onPopupMessageE;
inline HubEvent<textOverlayHandler> onTextOverlayE;
inline HubEvent<GameOverHandler> onGameOverE;
inline HubEvent<RscChangedHandler> onRscChangedE;
inline HubEvent<LifeChangedHandler> onLifeChangedE;
inline HubEvent<AbilityRscChangedHandler> onAbilityRscChangedE;
inline HubEvent<PerkRscChangedHandler> onPerkRscChangedE;
inline HubEvent<EnableSpawnHandler> onEnableSpawnE;
inline HubEvent<NewWaveHandler> onNewWaveE;
inline HubEvent<SpawnCountDownHandler> onSpawnCountDownE;
inline HubEvent<NewUnitHandler> onNewUnitE;
inline HubEvent<OnTowerConstructHandler> onTowerConstructingE;
inline HubEvent<NewTowerHandler> onNewTowerE;
inline HubEvent<NewBuildableHandler> onNewBuildableE;
inline HubEvent<ReplaceBuildableHandler> onReplaceBuildableE;
inline HubEvent<NewAbilityHandler> onNewAbilityE;
inline HubEvent<ActivateAbilityHandler> onActivateAbilityE;
inline HubEvent<ShowUpgradeWindowHandler> onShowUpgradeWindowE;
inline HubEvent<HideUpgradeWindowHandler> onHideUpgradeWindowE;
inline HubEvent<DoneSpawningWaveHandler> onDoneSpawningWaveE;

// Texts, lists and waves travel by reference, so a listener that wants to keep one after the call
// needs its own copy.
inline void PopupMessage(const std::string& msg) { onPopupMessageE.Raise(msg); }
inline void TextOverlay(const std::string& msg, Vec3 pos) { onTextOverlayE.Raise(msg, pos); }
inline void OnGameOver(bool playerWon) { onGameOverE.Raise(playerWon); }
inline void OnRscChanged(const std::vector<int>& rsclist) { onRscChangedE.Raise(rsclist); }
inline void OnLifeChanged(int life) { onLifeChangedE.Raise(life); }
inline void OnAbilityRscChanged(int rsc) { onAbilityRscChangedE.Raise(rsc); }
inline void OnPerkRscChanged(int rsc) { onPerkRscChangedE.Raise(rsc); }
inline void OnEnableSpawn() { onEnableSpawnE.Raise(); }
inline void OnNewWave(int wave) { onNewWaveE.Raise(wave); }
inline void OnSpawnCountDown() { onSpawnCountDownE.Raise(); }
inline void OnNewUnit(Unit* unit) { onNewUnitE.Raise(unit); }
inline void OnTowerConstructing(UnitTower* tower) { onTowerConstructingE.Raise(tower); }
inline void OnNewTower(UnitTower* tower) { onNewTowerE.Raise(tower); }
inline void OnNewBuildable(UnitTower* tower) { onNewBuildableE.Raise(tower); }
inline void OnReplaceBuildable(int idx, UnitTower* tower) { onReplaceBuildableE.Raise(idx, tower); }
inline void OnNewAbility(Ability* ability) { onNewAbilityE.Raise(ability); }
inline void OnActivateAbility(Ability* ability) { onActivateAbilityE.Raise(ability); }
inline void OnShowUpgradeWindow(UnitTower* tower) { onShowUpgradeWindowE.Raise(tower); }
inline void OnHideUpgradeWindow(UnitTower* tower) { onHideUpgradeWindowE.Raise(tower); }
inline void OnDownSpawningWave(const Wave& wave) { onDoneSpawningWaveE.Raise(wave); }

// No two kinds share a number, so a layer identifies one kind.
constexpr int GetLayerTerrain() { return 31; }
constexpr int GetLayerPath() { return 30; }
constexpr int GetLayerPlatform() { return 29; }
constexpr int GetLayerTower() { return 28; }
constexpr int GetLayerCreep() { return 27; }
constexpr int GetLayerObstacle() { return 26; }
constexpr int GetLayerNoBuild() { return 25; }

inline Vec3 GetWorldScale(const Transform& transform) { return transform.world().scale; }

}  // namespace Garvek
