/*
 * Builds a small fixed level for combat tests and gives them short ways to put units into it. The
 * constructor supplies databases and templates as in-memory files, stores the saved values and
 * enters the scene. Tests then make templates on an inactive shelf, bring copies of them into play
 * with Spawn or Place, and read the outcome from the managers. The scene text is kept, so Enter
 * can open the same arena again.
 */
#include "combat/Arena.h"

#include "combat/databases/Effect_DB.h"
#include "engine/assets/ObjectBuilder.h"
#include "level/paths/Path.h"
#include "level/pools/ObjectPoolManager.h"
#include "level/resources/RscManager.h"
#include "level/state/GameControl.h"
#include "level/state/Garvek.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

// The base rules, which a setup extends through the TestRules template. There is a single wave,
// and clearing it yields nothing, so it does not disturb counts of coins.
constexpr auto rules = R"(
name: GameControl
GameControl: {capLife: true, regenLife: true}
RscManager: {rscList: [100, 0], regenerateRsc: true}
TowerManager: {}
AudioManager: {}
AbilityManager: {}
PerkManager: {}
SpawnManager: {waveList: [{rscGainOnCleared: [0, 0]}]}
)";

// The road is a straight line of 20 units along x, starting at the origin. The shelf is inactive,
// so what lies on it serves for copying and takes no part in the fight.
constexpr auto scene = R"(
- name: Road
  Path: {waypointTList: [Gate, Base]}
  children: [{name: Gate}, {name: Base, position: [20, 0, 0]}]
- name: Shelf
  active: false
  children:
    - {name: Instant, ShootObject: {type: Effect, effectDuration: -1}}
)";

// Tests refer to these by prefabID. Effects 1 and 5 have the same duration and slowdown and differ
// in that 5 is stackable and 1 shows a mark.
constexpr auto effects = R"(
effectList:
  - {prefabID: 1, duration: 2, stats: {speed: 0.5}, activeVisualEffect: /Mark}
  - {prefabID: 2, duration: 1, stun: true}
  - {prefabID: 3, duration: 1, effType: Modifier, stats: {hpRate: -10, damageType: 1}}
  - {prefabID: 4, duration: 1, stats: {damageMin: 2, damageMax: 2}}
  - {prefabID: 5, duration: 2, stackable: true, stats: {speed: 0.5}}
  - {prefabID: 6, duration: 1, effType: Modifier, stats: {hpRate: 10, shRate: 5, dmgReduc: 2, dodge: -1}}
)";

// The Odd armour lists one modifier for two damage types, which gives tests a table with a gap.
constexpr auto damageTable = R"(
damageTypeList: [{name: Plain}, {name: Fire}]
armorTypeList: [{name: Skin, modifiers: [1, 1]}, {name: Plate, modifiers: [0.5, 2]}, {name: Odd, modifiers: [3]}]
)";

// The opening brace of setup.rules is cut off and replaced, so the rules must be a mapping in
// braces: "{PerkManager: {}}" becomes "{use: Rules, PerkManager: {}}". An empty string would
// throw.
TestApp::Options FilesFor(const Arena::Setup& setup) {
    return {.files = {{"DB/EffectDB.yaml", effects},
                      {"DB/DamageTableDB.yaml", damageTable},
                      {"DB/TowerDB.yaml", "towerList: [/Spare]"},
                      {"DB/PerkDB.yaml", "perkList: " + setup.perks},
                      {"DB/AbilityDB.yaml", "abilityList: " + setup.abilities},
                      {"templates/Spare.yaml", "UnitTower: {prefabID: 9, shootObject: /fixture/Shot}"},
                      {"templates/Mark.yaml", "name: Mark"},
                      {"templates/Rules.yaml", rules},
                      {"templates/TestRules.yaml", "{use: Rules, " + setup.rules.substr(1)},
                      {"templates/Creep.yaml",
                       "UnitCreep: {rscGainOnDestroyed: [5], statsList: {level1: {hp: 100, speed: 0}}}"},
                      {"templates/Tower.yaml",
                       "UnitTower: {prefabID: 1, constructRemained: 0, "
                       "statsList: {level1: {hp: 100, damageMin: 10, damageMax: 10}}}"}}};
}

}  // namespace

// The fixed scene text begins with a line break, which ends the "use" entry. The setup's objects
// follow as further entries of the same list, so they must be written as list items without
// indentation.
Arena::Arena(const Setup& setup) : TestGame(FilesFor(setup)), scene_("- use: TestRules" + (scene + setup.objects)) {
    // Stored before the scene opens, so that its objects already find these values when they
    // start.
    for (const auto& [key, value] : setup.saved) store().SetInt(key, value);
    Enter();
}

// The order matters: GameControl::instance comes from the scene, so the scene must be open before
// the game is started and the subscription made.
void Arena::Enter() {
    OpenObjects(scene_);
    RunFrames(2);
    GameControl::StartGame();
    onTextOverlayE.Subscribe(GameControl::instance.get(),
                             [this](const std::string& text, Vec3) { texts.push_back(text); });
}

// The brackets make a list of one object, which is added as the shelf's last child and returned
// from there.
SceneObject& Arena::Shelve(const std::string& description) {
    SceneObject& shelf = Find("Shelf");
    BuildObjects(Node::Parse("[" + description + "]", "Arena"), shelf);
    return *shelf.children().back();
}

// The fields go inside the UnitCreep mapping, so they are written without outer braces, as in
// "rscGainOnDestroyed: [7]". Doubled braces in the format stand for single ones.
UnitCreep& Arena::CreepTemplate(const std::string& fields, const std::string& name) {
    return *Shelve(fmt::format("{{use: Creep, name: {}, UnitCreep: {{{}}}}}", name, fields)).GetComponent<UnitCreep>();
}

UnitTower& Arena::TowerTemplate(const std::string& fields, const std::string& name) {
    // A tower gets the Instant shot unless its fields name another. The check looks for the bare
    // word anywhere in the text, and the comma is needed only when the default goes in front.
    const char* shot = fields.find("shootObject") == std::string::npos ? "shootObject: Instant, " : "";
    return *Shelve(fmt::format("{{use: Tower, name: {}, UnitTower: {{{}{}}}}}", name, shot, fields))
                .GetComponent<UnitTower>();
}

// An object from the pool may have been used before, so its health and reward are reset before it
// is sent down the road. The spawn manager is told last, when the creep is ready.
UnitCreep& Arena::Spawn(UnitCreep& prefab, Vec3 at) {
    UnitCreep& creep = *ObjectPoolManager::Spawn(&prefab.object(), at)->GetComponent<UnitCreep>();
    creep.ResetHP();
    creep.ResetRscGainOnDestroy();
    creep.Init(0, Find("Road").GetComponent<Path>(), 1, 0, false);
    SpawnManager::SubUnitSpawned(&creep);
    return creep;
}

UnitTower& Arena::Place(const UnitTower& prefab, Vec3 at) {
    UnitTower& tower = *Instantiate(prefab.object(), at, noRotation).GetComponent<UnitTower>();
    // Lets the game run until the tower has its ID and is built, so time passes for everything
    // else in the arena too.
    RunUntil([&] { return tower.instanceID >= 0 && !tower.InConstruction(); });
    return tower;
}

void Arena::Afflict(Unit& unit, EffectID effect) {
    // Works on a clone, so that setting the source ID does not alter the database's entry for
    // later uses.
    Effect clone = Effect_DB::GetPrefab(effect)->Clone();
    clone.srcPrefabID = effect;
    unit.ApplyEffect(clone);
}

int Arena::Coins() { return RscManager::GetResourceList()[RscManager::coinIdx]; }
int Arena::CreepCount() { return static_cast<int>(SpawnManager::GetActiveUnitList().size()); }

}  // namespace Garvek
