/*
 * Tests the abilities that a player takes into a level: their stock, cooldown, cost, targets and
 * aiming. Taking describes a level whose ability list holds a single ability, so the tests address
 * it as index 0 of the static AbilityManager. Time passes only through the arena's Run, and damage
 * is read from the hp of units or from the floating texts.
 */
#include "combat/Arena.h"
#include "combat/abilities/AbilityManager.h"
#include "engine/core/Text.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "level/state/Garvek.h"
#include "level/waves/SpawnManager.h"

namespace Garvek {
namespace {

using testing::ElementsAre;

using enum Ability::_Status;

/// A level into which three of the one ability were taken.
Arena::Setup Taking(const std::string& fields, const std::string& name = "Bomb") {
    // The stock is saved under the name in lower case, 5 here, and the number taken in under the
    // same key with Selected after it, 3 here. Idle has no saved number and stays out, which is
    // why ability 2 gets index 0.
    const std::string key = ToLower(name);
    // The ground and the camera that looks straight down on it serve the tests that aim with the
    // pointer. Empty fields leave a comma before the closing brace, which YAML allows.
    return {.rules = "{AbilityManager: {tgtSelectIndicator: /Mark}}",
            .objects = R"(
- {name: Ground, layer: 31, BoxCollider: {size: [40, 0, 40]}}
- {name: Camera, tag: MainCamera, position: [0, 20, 0], rotation: [90, 0, 0], Camera: {}})",
            .abilities = fmt::format("[{{prefabID: 1, name: Idle}}, {{prefabID: 2, name: {}, {}}}]", name, fields),
            .saved = {{key, 5}, {key + "Selected", 3}, {"difficulty", 2}}};
}

TEST(Ability, EachUseTakesFromTheSavedStockWhichNeverGoesBelowZero) {
    Arena arena(Taking(""));
    ASSERT_EQ(AbilityManager::GetAbilityList().size(), 1u);
    AbilityManager::ActivateAbility(0);
    EXPECT_EQ(AbilityManager::GetAbility(0)->GetUseLimitText(), "2/3");
    EXPECT_EQ(arena.store().GetInt("bomb"), 4);
    EXPECT_EQ(arena.store().GetInt("bombSelected"), 2);

    // Ability 2 takes the place of ability 2, so the list keeps its length, but the new copy comes
    // from the template and not from the saved number.
    AbilityManager::AddAbility(2, 2);
    ASSERT_EQ(AbilityManager::GetAbilityList().size(), 1u);
    EXPECT_EQ(AbilityManager::GetAbility(0)->GetUseLimitText(), "") << "the template has no limit";
    // Six uses meet a stock of 4 and a selection of 2, which would otherwise end at -2 and -4.
    // They also follow without a wait: ActivateAbility doesn't ask IsReady.
    for (int i = 0; i < 6; ++i) AbilityManager::ActivateAbility(0);
    EXPECT_EQ(arena.store().GetInt("bomb"), 0);
    EXPECT_EQ(arena.store().GetInt("bombSelected"), 0);
}

TEST(Ability, ItIsReadyWhenCooledDownAffordableAndNotUsedUp) {
    Arena arena(Taking("cost: 60"));
    const auto use = [&](double thenWait) {
        EXPECT_EQ(AbilityManager::IsReady(0), Ready);
        AbilityManager::ActivateAbility(0);
        EXPECT_EQ(AbilityManager::IsReady(0), OnCooldown);
        arena.Run(thenWait);
    };
    // The resource regrows by about 2 a second: 100 - 60 leaves 40, 9 seconds make it 58, and 1.2
    // more lift it just over 60. Right after a use the answer is OnCooldown although the resource
    // is short too, so the cooldown is reported ahead of the cost.
    use(9);
    EXPECT_EQ(AbilityManager::IsReady(0), InsufficientRsc);
    arena.Run(1.2);
    use(31);
    use(2);
    EXPECT_EQ(AbilityManager::IsReady(0), UseLimitReached);
}

TEST(Ability, ALevelMayChargeCoinsInstead) {
    Arena::Setup setup = Taking("stats: {cost: [70], cooldown: 0}");
    setup.rules = "{AbilityManager: {useRscManagerForCost: true}}";
    Arena arena(setup);
    AbilityManager::ActivateAbility(0);
    EXPECT_EQ(Arena::Coins(), 30);
    EXPECT_EQ(AbilityManager::GetRsc(), 100);
    EXPECT_EQ(AbilityManager::IsReady(0), InsufficientRsc);
}

TEST(Ability, ItReachesItsSideAroundThePointOrEverywhere) {
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"targetType: Hostile", {98, 100, 100, 100}},
        {"targetType: Friendly", {100, 100, 98, 100}},
        {"targetType: All", {98, 100, 98, 100}},
        {"requireTargetSelection: false", {98, 98, 100, 100}},
        {"requireTargetSelection: false, targetType: All", {98, 98, 98, 98}},
        {"effectType: Custom", {100, 100, 100, 100}},
    };
    for (const auto& [fields, health] : cases) {
        // With the delay of 0.5 the ability is used before the creeps exist; they appear at 0.4
        // and are hit all the same. Targets are thus chosen when the effect lands, not at the use.
        Arena arena(Taking(fields + std::string(", effectDelay: 0.5, stats: {aoeRange: 2}")));
        UnitTower &nearTower = arena.Tower("towerType: Block"), &farTower = arena.Tower("towerType: Block", {9, 0, 1});
        AbilityManager::ActivateAbility(0, origin);
        arena.Run(0.4);
        UnitCreep &near = arena.Creep(), &far = arena.Creep("", {9, 0, 0});
        arena.Run(0.2);
        // The order is near creep, far creep, near tower, far tower. A hit takes 2, and the far
        // ones stand 9 away, well outside the range of 2.
        EXPECT_EQ((std::vector{near.hp, far.hp, nearTower.hp, farTower.hp}), health) << fields;
    }
}

TEST(Ability, HealingIgnoresArmourAndEachEffectTakesHold) {
    Arena arena(Taking("stats: {aoeRange: 1, damageMin: -10, damageMax: -10, effectOnHitIDList: [1, 2]}"));
    UnitCreep& creep = arena.Creep(With("armorType: 1, dmgReduc: 0.5"));
    creep.hp = 50;
    AbilityManager::ActivateAbility(0, origin);
    // A reduction of 0.5 would have cut the 10 points to 5 and left 55.
    EXPECT_EQ(creep.hp, 60);
    EXPECT_EQ(creep.allEffectList.size(), 2u);
}

TEST(Ability, PoisonHitsFourTimesAndGrowsWithTheWaves) {
    Arena arena(Taking("stats: {aoeRange: 1}", "Poison"));
    arena.Creep(With("hp: 1000"));
    SpawnManager::instance->currentWaveIdx = 4;
    AbilityManager::ActivateAbility(0, origin);
    // The ability leaves the list while its poison is still at work, and the remaining hits must
    // come anyway. The creep has 1000 HP so that it outlives all four, 4 * 68 = 272.
    AbilityManager::AddAbility(1, 2);
    arena.Run(2.5);
    EXPECT_EQ(arena.texts.size(), 3u);
    arena.Run(5);
    EXPECT_THAT(arena.texts, ElementsAre("68", "68", "68", "68"));
}

TEST(Ability, ItsMarkerFollowsThePointerAndTheSelectingClickDoesNotFireIt) {
    Arena arena(Taking(""));
    AbilityManager::SelectAbility(0);
    // The index -1 stands for the selected ability. Coming in the same moment as the selection,
    // this call must leave the selection open and count no use.
    AbilityManager::ActivateAbility(-1);
    arena.MoveTo(Vec2(Camera::Main()->WorldToScreenPoint({3, 0, 2})));
    ASSERT_TRUE(AbilityManager::InTargetSelectionMode());
    EXPECT_LT(Distance(arena.Find("MarkClone").transform().position(), Vec3(3, 0, 2)), 0.05f);

    arena.Run(0.25);
    AbilityManager::ActivateAbility(-1);
    EXPECT_EQ(AbilityManager::GetAbility(0)->useCount, 1);
    EXPECT_FALSE(AbilityManager::InTargetSelectionMode());
    EXPECT_FALSE(arena.Find("MarkClone").activeSelf());
}

TEST(Ability, OneThatNeedsAUnitTakesOnlyItsOwnSide) {
    Arena arena(Taking("requireUnitAsTarget: true"));
    Unit &tower = arena.Tower("", {5, 0, 5}), &creep = arena.Creep();
    const auto pointAt = [](Unit& unit, int layer) {
        // The layer and the collider let the pointer find the unit.
        unit.object().layer = layer;
        unit.object().AddComponent<SphereCollider>();
        return AbilityManager::OnCursorDown(Vec2(Camera::Main()->WorldToScreenPoint(unit.GetPos())), 0);
    };
    EXPECT_FALSE(pointAt(tower, GetLayerTower()).valid);
    EXPECT_EQ(pointAt(creep, GetLayerCreep()).tgtUnit, &creep);
    creep.hp = 0;
    EXPECT_FALSE(pointAt(creep, GetLayerCreep()).valid);
}

TEST(AbilityResource, OnlyRewardsLiftItAboveTheCap) {
    Arena arena;
    AbilityManager::SpendRsc(60);
    // The growth of the cap is handed out as well: 100 - 60 = 40, plus the 50 that the cap gains,
    // gives 90.
    AbilityManager::MultiplyRscCap(1.5f);
    EXPECT_EQ(AbilityManager::GetRsc(), 90);
    arena.Run(40);
    EXPECT_EQ(AbilityManager::GetRsc(), 150);
    AbilityManager::GainRsc(20);
    // Regrowth neither adds to an amount above the cap nor cuts it back; lowering the cap to 100
    // does cut it.
    arena.Run(1);
    EXPECT_EQ(AbilityManager::GetRsc(), 170);
    AbilityManager::ModifyRscCap(-50);
    EXPECT_EQ(AbilityManager::GetRsc(), 100);
}

}  // namespace
}  // namespace Garvek
