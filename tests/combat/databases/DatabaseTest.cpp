/*
 * Tests how databases are read from YAML, looked up and repaired, and what remains when the
 * reading fails. Most tests hand TestGame files of their own, which stand in for the content of
 * that name. A database is read when first used and then kept; one that failed is tried again at
 * the next use, yet its problem is reported once.
 */
#include "combat/Arena.h"
#include "combat/attacks/DamageTable.h"
#include "combat/databases/Effect_DB.h"
#include "combat/databases/Rsc_DB.h"
#include "combat/databases/Tower_DB.h"
#include "engine/assets/Content.h"
#include "support/TempFolder.h"

namespace Garvek {
namespace {

using testing::Each;
using testing::ElementsAre;

TEST(Database, LooksUpByPositionAndByTheFirstMatchingId) {
    TestGame game(
        {.files = {{"DB/EffectDB.yaml",
                    "effectList: [{prefabID: 7, name: A}, {prefabID: 3, name: B}, {prefabID: 3, name: C}]"}}});
    EXPECT_THAT(Effect_DB::GetPrefabIDList(), ElementsAre(7, 3, 3));
    EXPECT_EQ(Effect_DB::GetPrefab(3)->name, "B");
    EXPECT_EQ(Effect_DB::GetPrefabIndex(4), -1);
    // Positions before the start and past the end give null, as an unknown id does, so callers
    // must check the result.
    EXPECT_THAT((std::vector{Effect_DB::GetItem(-1), Effect_DB::GetItem(3), Effect_DB::GetPrefab(4)}), Each(nullptr));
    EXPECT_EQ(Effect_DB::GetDB()->label[2], "2 - C");

    const Effect* first = Effect_DB::GetItem(0);
    // Opening another scene doesn't read the database again, so pointers into it stay good.
    game.OpenObjects("[]");
    EXPECT_EQ(Effect_DB::GetItem(0), first);
}

TEST(Database, AMissingUnitIsRefilledFromItsObjectOrDropped) {
    TestGame game({.files = {{"DB/TowerDB.yaml", "{objList: [/Rock, /One], towerList: [~, ~, /Two]}"},
                             {"templates/Rock.yaml", "name: Rock"},
                             {"templates/One.yaml", "UnitTower: {prefabID: 1, towerType: Support}"},
                             {"templates/Two.yaml", "UnitTower: {prefabID: 2, towerType: Support}"}}});
    // The false asks for the list as it was read, gaps included, and so has to come before the
    // call that repairs it. Rock has no UnitTower and its gap is dropped, One fills the second gap
    // from objList, and Two stays.
    EXPECT_EQ(Tower_DB::GetList(false).size(), 3u);
    EXPECT_THAT(Tower_DB::GetPrefabIDList(), ElementsAre(1, 2));
    ASSERT_EQ(Tower_DB::GetDB()->objList.size(), 2u);
    // The object list is rebuilt from the towers that are left, so Rock is gone and Two has
    // joined.
    EXPECT_EQ(Tower_DB::GetDB()->objList[1]->name, "Two");
}

TEST(Database, ATurretWithoutAShotIsLeftOutWithAnErrorThatNamesItsFile) {
    // Bare gives no towerType and so counts as a turret, which needs a shot; Aura is of type AOE
    // and may do without.
    TestGame game({.files = {{"DB/TowerDB.yaml", "towerList: [/Armed, /Bare, /Aura]"},
                             {"templates/Armed.yaml", "UnitTower: {prefabID: 1, shootObject: /fixture/Shot}"},
                             {"templates/Bare.yaml", "UnitTower: {prefabID: 2, unitName: Bare}"},
                             {"templates/Aura.yaml", "UnitTower: {prefabID: 3, towerType: AOE}"}}});
    EXPECT_THAT(Tower_DB::GetPrefabIDList(), ElementsAre(1, 3));
    EXPECT_THAT(game.Problems(), ElementsAre(testing::AllOf(testing::HasSubstr("content/templates/Bare.yaml:1"),
                                                            testing::HasSubstr("Bare has no shootObject"))));
}

TEST(Database, OneThatCannotBeLoadedCountsAsEmpty) {
    // Neither database knows a perkList, so both files exist but can't be loaded. Callers still
    // get a count of 0, an empty name and a factor of 1 that leaves damage as it is.
    TestGame game({.files = {{"DB/RscDB.yaml", "perkList: []"}, {"DB/DamageTableDB.yaml", "perkList: []"}}});
    EXPECT_EQ(Rsc_DB::GetCount(), 0);
    EXPECT_EQ(Rsc_DB::GetName(0), "");
    EXPECT_EQ(DamageTable::GetModifier(0, 0), 1);
    EXPECT_TRUE(game.Logged("Loading Damage Table failed"));
    // What follows from the fault names the file too, and so does the warning where there is no file.
    EXPECT_THAT(game.Problems(), testing::Each(testing::HasSubstr(".yaml")));
}

TEST(Database, AFaultyOneIsSaidOnceThoughEachUseTriesItAgain) {
    TestGame game({.files = {{"DB/EffectDB.yaml", "effectList: 3"}}});
    for (int use = 0; use < 3; ++use) EXPECT_EQ(Effect_DB::GetDB(), nullptr);
    EXPECT_THAT(game.Problems(), ElementsAre(testing::StartsWith("content/DB/EffectDB.yaml:1: ")));
}

TEST(Database, AMissingOneIsSaidOnceThoughEachUseLooksForItAgain) {
    TestGame game;
    const TempFolder nothing;
    // The folders are swapped after the game is set up, so the lookups from here on find no file.
    Content::SetFolders({nothing.path()});
    for (int use = 0; use < 3; ++use) EXPECT_EQ(Effect_DB::GetDB(), nullptr);
    EXPECT_THAT(game.Problems(), ElementsAre("content/DB/EffectDB.yaml: the database is missing"));
}

}  // namespace
}  // namespace Garvek
