#include <cstring>
#include <regex>

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "frontend/demo/Demo_Menu.h"
#include "playtest/Playtest.h"
#include "support/OwnProcess.h"
#include "support/ProjectFolder.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

// A number out of its range, a list of the wrong length, an id or a name that its table lacks: each is an error at the
// line of the value, said once, and what holds it is left out, never a crash nor silence. Each edit is one that a
// careless author makes to a shipped file, and is played by the test player in a process of its own.

struct Edit {
    std::string file;     ///< below content/
    std::string pattern;  ///< its first match is replaced
    std::string by;
    std::string level;
    std::string blamed;  ///< what the error says, below content/: the file, the line, the field and the rule
    bool plays;          ///< whether the level still opens, without what the error leaves out
    std::string also{};  ///< what a further error says, where what is left out is said apart
    int difficulty = 0;  ///< above 0 the test player buys perks
};

void PrintTo(const Edit& edit, std::ostream* out) { *out << edit.file << ": " << edit.pattern << " -> " << edit.by; }

/// What the test player came to: whether the level opened, and what was logged.
struct Played {
    bool crashed = false;
    std::string how;  ///< of a crash
    bool opened = false;
    std::vector<std::string> problems;
};

/// Plays the level with the file edited, in a process of its own.
Played PlayEdited(const Edit& edit) {
    const std::string shipped = ShippedContent(edit.file);
    const std::string content =
        std::regex_replace(shipped, std::regex(edit.pattern), edit.by, std::regex_constants::format_first_only);
    if (content == shipped) return {.crashed = true, .how = "the edit matches nothing"};
    // A hang is counted as a crash.
    const OwnProcessEnd end = InOwnProcess(
        [&] {
            try {
                Playtest play(edit.level, {.difficulty = edit.difficulty,
                                           .app = {.frameSeconds = 0.1, .files = {{edit.file, content}}}});
                play.Play();
                return "1" + fmt::format("{}", fmt::join(play.game().Problems(), "\n"));
            } catch (const std::runtime_error& error) {
                const std::string said = error.what(), opening = edit.level + " did not load: ";
                return "0" + (said.starts_with(opening) ? said.substr(opening.size()) : said);
            }
        },
        120);
    const std::string& report = end.report;
    if (end.signal) return {.crashed = true, .how = strsignal(end.signal)};
    if (report.empty()) return {.crashed = true, .how = "no report"};
    Played played{.opened = report[0] == '1'};
    for (std::string& line : Split(report.substr(1), '\n'))
        if (!line.empty()) played.problems.push_back(std::move(line));
    return played;
}

class OutOfRange : public testing::TestWithParam<Edit> {};

TEST_P(OutOfRange, IsAnErrorAtTheLineOfTheValueSaidOnce) {
    const Edit& edit = GetParam();
    const Played played = PlayEdited(edit);
    ASSERT_FALSE(played.crashed) << played.how;
    EXPECT_EQ(played.opened, edit.plays) << fmt::format("{}", fmt::join(played.problems, "\n"));
    if (edit.blamed.empty()) {
        EXPECT_THAT(played.problems, testing::IsEmpty()) << "a value within its rules";
        return;
    }
    EXPECT_EQ(
        std::ranges::count_if(played.problems,
                              [&](const std::string& problem) { return Contains(problem, "content/" + edit.blamed); }),
        1)
        << fmt::format("{}", fmt::join(played.problems, "\n"));
    if (!edit.also.empty()) {
        EXPECT_THAT(played.problems, testing::Contains(testing::HasSubstr("content/" + edit.also)));
    }
    const std::set<std::string> distinct(played.problems.begin(), played.problems.end());
    EXPECT_EQ(distinct.size(), played.problems.size()) << "each is said once";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shipped, OutOfRange, testing::Values(
    // A tower's cost has an entry for each resource type: the test player read an empty one past its end.
    Edit{"templates/towers/Plasma.yaml", R"(level2: \{cost: \[85, 0\])", "level2: {cost: []", "Winter_2",
         "templates/towers/Plasma.yaml:11: cost: expected 1 to 2 entries, one for each of the resource types of "
         "content/DB/RscDB.yaml, not 0", true,
         "templates/towers/Plasma.yaml:4: the tower Plasma Tower is left out of content/DB/TowerDB.yaml"},
    // A shorter one is for the first resource types, and serves as the tower is offered and built.
    Edit{"templates/towers/Gatling.yaml", R"(cost: \[40, 0\])", "cost: [40]", "Winter_1", "", true},
    Edit{"templates/towers/Gatling.yaml", R"(cost: \[40, 0\])", "cost: [40, 0, 5]", "Winter_1",
         "templates/towers/Gatling.yaml:13: cost:", true},
    Edit{"templates/towers/Glue.yaml", R"(sellValue: \[35, 0\])", "sellValue: []", "Winter_1",
         "templates/towers/Glue.yaml:15: sellValue:", true},
    // Ids are found in their table.
    Edit{"templates/towers/Glue.yaml", R"(\[\$glue1\])", "[9999]", "Winter_1",
         "templates/towers/Glue.yaml:16: effectOnHitIDList: expected the prefabID of an effect in "
         "content/DB/EffectDB.yaml, not \"9999\"", true},
    // The id comes from values/: the error is where it is used, and names where it comes from.
    Edit{"DB/EffectDB.yaml", R"(  - \{prefabID: \$glue1,[^\n]*\n[^\n]*\n)", "", "Winter_1",
         "templates/towers/Glue.yaml:16: effectOnHitIDList: expected the prefabID of an effect in "
         "content/DB/EffectDB.yaml, not \"1\" (its value from content/values/combat.yaml:11)",
         true},
    // A database that is emptied or cut short.
    Edit{"DB/EffectDB.yaml", R"([^]*)", "", "Winter_1", "DB/EffectDB.yaml:1: the file is empty", true},
    Edit{"DB/EffectDB.yaml", R"(effectList:[^]*)", "effectList: []", "Winter_1",
         "DB/EffectDB.yaml:3: effectList: expected at least one entry", true},
    Edit{"DB/PerkDB.yaml", R"([^]*)", "", "Winter_3", "DB/PerkDB.yaml:1: the file is empty", true},
    Edit{"DB/PerkDB.yaml", R"(  - prefabID: 27[^]*)", "", "Demo_LinearLoop",
         "templates/level/interface/PerkTree.yaml:33: linkedPerkPID: expected the prefabID of a perk in "
         "content/DB/PerkDB.yaml, not \"27\"", true},
    Edit{"DB/DamageTableDB.yaml", R"([^]*)", "", "Winter_1", "DB/DamageTableDB.yaml:1: the file is empty",
         true},
    Edit{"DB/DamageTableDB.yaml", R"(\[1\.5, 1, 0\.8\])", "[1.5, -1, 0.8]", "Winter_1",
         "DB/DamageTableDB.yaml:3: modifiers: expected a number of at least 0, not -1; content/DB/DamageTableDB.yaml is "
         "not used", true},
    // An entry of a database that goes by ids is left out, and so is what needs it.
    Edit{"DB/EffectDB.yaml", R"(duration: 1.5, stats: \{speed: 0.7\})", "duration: -1, stats: {speed: 0.7}", "Winter_1",
         "DB/EffectDB.yaml:4: duration: expected a number of at least 0, not -1; its entry is left out of "
         "content/DB/EffectDB.yaml", true},
    // A perk's price in a level that sells perks for coins has an entry for each resource type: one cut short could
    // never be bought, without a word of where. What a perk pays or raises may leave out the last types.
    Edit{"DB/PerkDB.yaml", R"(costRsc: \[120, 0\])", "costRsc: [120]", "Demo_BranchingPath",
         "DB/PerkDB.yaml:10: costRsc: expected 2 entries, one for each of the resource types of content/DB/RscDB.yaml, "
         "not 1; its entry is left out of content/DB/PerkDB.yaml", true},
    Edit{"DB/PerkDB.yaml", R"(gainList: \[120, 0\])", "gainList: []", "Demo_BranchingPath",
         "DB/PerkDB.yaml:133: gainList: expected 1 to 2 entries", true},
    Edit{"DB/PerkDB.yaml", R"(gainList: \[120, 0\])", "gainList: [120, 0, 5]", "Demo_BranchingPath",
         "DB/PerkDB.yaml:133: gainList: expected 1 to 2 entries", true},
    // The towers that a perk makes buildable or changes are in the tower database: one that it lacks was bought for
    // nothing.
    Edit{"DB/PerkDB.yaml", "newTowerPID: 12", "newTowerPID: 99", "Winter_1",
         "DB/PerkDB.yaml:97: newTowerPID: expected the prefabID of a tower in content/DB/TowerDB.yaml, not \"99\"; its "
         "entry is left out of content/DB/PerkDB.yaml", true, "", 1},
    Edit{"DB/PerkDB.yaml", R"(towerPIDList: \[2, 5, 16, 17\])", "towerPIDList: [2, 5, 99, 17]", "Winter_1",
         "DB/PerkDB.yaml:66: towerPIDList: expected the prefabID of a tower in content/DB/TowerDB.yaml, not \"99\"", true,
         "", 1},
    // A creep's levels.
    Edit{"templates/creeps/GruntCreep.yaml", R"(  statsList:\n[^\n]*\n)", "", "Winter_1",
         "templates/creeps/GruntCreep.yaml:4: statsList: expected at least one level", false},
    Edit{"templates/creeps/GruntCreep.yaml", R"(statsList:\n[^\n]*\n)", "statsList: {}\n", "Winter_1",
         "templates/creeps/GruntCreep.yaml:8: statsList: expected at least one entry", false},
    // A generator's creep is one that a wave can spawn, as a written-out wave's is: one with no levels spawned as a
    // creep of no health, and one left out was never spawned, both without a word.
    Edit{"templates/creeps/ArmouredCreep.yaml", R"(  statsList:\n[^\n]*\n)", "", "City_6",
         "levels/City_6.yaml:54: prefab: content/templates/creeps/ArmouredCreep.yaml:4: statsList: expected at least "
         "one level",
         false},
    Edit{"templates/creeps/ArmouredCreep.yaml", R"(UnitCreep:[^]*)", "", "City_6",
         "levels/City_6.yaml:54: prefab: content/templates/creeps/Base.yaml:8: statsList: expected at least one "
         "level, and none is given: mend content/templates/creeps/ArmouredCreep.yaml",
         false},
    Edit{"templates/creeps/ArmouredCreep.yaml", R"(statsList:\n[^\n]*\n)", "statsList: {}\n", "City_6",
         "levels/City_6.yaml:54: prefab: the creep ArmouredCreep is left out, as the error before this says: mend "
         "content/templates/creeps/ArmouredCreep.yaml",
         false, "templates/creeps/ArmouredCreep.yaml:9: statsList: expected at least one entry"},
    // The same edit where the waves are written out.
    Edit{"templates/creeps/ArmouredCreep.yaml", R"(UnitCreep:[^]*)", "", "Winter_1",
         "levels/Winter_1.yaml:25: content/templates/creeps/Base.yaml:8: statsList: expected at least one level, and "
         "none is given: mend content/templates/creeps/ArmouredCreep.yaml",
         false},
    Edit{"templates/creeps/GruntCreep.yaml", "hp: 20", "hp: 2147483648", "Winter_1",
         "templates/creeps/GruntCreep.yaml:9: hp: expected a number of at most 1000000, not 2147483648", false},
    // Where a unit's number is corrected, the warning says where it stands.
    Edit{"templates/creeps/GruntCreep.yaml", "hp: 20", "hp: -20", "Winter_1",
         "templates/creeps/GruntCreep.yaml:9: Unit hp is set as 0. Adjust it to 1 instead", true},
    Edit{"templates/towers/Gatling.yaml", "cooldown: 0.3}", "cooldown: 0}", "Winter_1",
         "templates/towers/Gatling.yaml:15: Unit cooldown is set to equal or less than 0. Adjust it to 1 instead",
         true},
    // The numbers of a level file.
    Edit{"levels/Winter_1.yaml", "- 6 Grunt every 1.6", "- -5 Grunt every 1.6", "Winter_1",
         "levels/Winter_1.yaml:21: count: expected a whole number of at least 0, not -5", false},
    Edit{"levels/Winter_1.yaml", "- 6 Grunt every 1.6", "- 6 Grunt every 0", "Winter_1",
         "levels/Winter_1.yaml:21: every: expected a number above 0, not 0", false},
    Edit{"levels/Winter_1.yaml", "- 6 Grunt every 1.6", "- 6 Grunt every -1", "Winter_1",
         "levels/Winter_1.yaml:21: every: expected a number above 0, not -1", false},
    // What a wave pays once cleared has an entry for each resource type: one of another length paid nothing, with a
    // warning that named the resource types rather than the wave.
    Edit{"levels/Winter_1.yaml", "- 6 Grunt every 1.6", "- {creeps: 6 Grunt every 1.6, rscGainOnCleared: [5]}",
         "Winter_1",
         "levels/Winter_1.yaml:21: rscGainOnCleared: expected 2 entries, one for each of the resource types of "
         "content/DB/RscDB.yaml, not 1", false},
    Edit{"levels/Winter_1.yaml", "coins: 15", "coins: -100", "Winter_1",
         "levels/Winter_1.yaml:19: coins: expected a number of at least 0, not -100", false},
    Edit{"levels/Winter_1.yaml", "rules:\n", "rules:\n  RscManager: {rscList: []}\n", "Winter_1",
         "levels/Winter_1.yaml:18: rscList: expected at least one entry", false},
    // A scene named to be opened later is one that exists.
    Edit{"templates/level/Rules.yaml", "mainMenuName: 01_MainMenu", "mainMenuName: 01_MainMenux", "Winter_1",
         "templates/level/Rules.yaml:3: mainMenuName: expected the name of a scene, not \"01_MainMenux\"", false}));
// clang-format on

// Its levels are named in code, where no content rule reaches them.
TEST(DemoMenu, OpensOnlyScenesThatExist) {
    TestGame game;
    game.Open("Demo_Menu");
    const Demo_Menu* menu = Scene::FindComponent<Demo_Menu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->levelInfoList.empty());
    for (const Demo_Menu::LvlInfo& level : menu->levelInfoList)
        EXPECT_TRUE(std::ranges::binary_search(Scene::List(), level.lvlName)) << level.lvlName;
}

}  // namespace
}  // namespace Garvek
