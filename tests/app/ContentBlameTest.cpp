#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "playtest/Playtest.h"
#include "support/ProjectFolder.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

/// "content/`file`:N", where N is the number of that line.
std::string At(const std::string& file, std::string_view line) {
    return fmt::format("content/{}:{}", file, IndexOfShippedLine(file, line) + 1);
}

/// One line of a shipped file as an author might get it wrong, and where the error must send the author.
struct Damage {
    std::string file;     ///< below content/
    std::string line;     ///< as written, without its indent; nothing for the whole file
    std::string becomes;  ///< nothing takes the line out, or empties the file
    std::string scene;
    std::string blamed;             ///< the place that the error starts with: by default the line damaged, or removed
    std::string said;               ///< what it says there
    std::vector<std::string> also;  ///< the other places that it names, such as where a value comes from
};

std::string Damaged(const Damage& damage) {
    return damage.line.empty() ? "" : ShippedWithLine(damage.file, damage.line, damage.becomes);
}

// Each error names the file and line where the author must type, and where a value came from another file, that one
// too: a `$value` from values/ or a template's `with:`, an emptied template named where it is used, a part that a
// screen looks up named on the template of the object that lacks it.
TEST(ContentMistakes, AreBlamedOnTheLineWhereTheAuthorTypesAndOnTheFileThatAValueComesFrom) {
    const std::string amber = At("values/theme.yaml", "amber: \"#ffb92e\" # coins and rewards");
    const std::vector<Damage> damages{
        // A misspelt key whose value is a $value.
        {"templates/menu/Beacon.yaml",
         "Image: {sprite: frames/Outline, color: $amber, blocksPointer: false}",
         "Image: {sprite: frames/Outline, colr: $amber, blocksPointer: false}",
         "03_TowerSelect_TUT",
         "",
         "unknown field \"colr\"",
         {fmt::format("(its value from {})", amber)}},
        {"templates/creeps/SplitterCreep.yaml",
         "level1: {hp: 32, armorType: $mediumArmour, speed: 0.85}",
         "level1: {hp: 32, ArmorType: $mediumArmour, speed: 0.85}",
         "City_2",
         "",
         "unknown field \"ArmorType\"",
         {fmt::format("(its value from {})", At("values/combat.yaml", "mediumArmour: 1"))}},
        {"levels/Demo_Platform.yaml",
         "GameControl: $demoControl",
         "GameControls: $demoControl",
         "Demo_Platform",
         "",
         "\"GameControls\" is neither a key of an object nor a registered component",
         {fmt::format("(its value from {})",
                      At("values/demo.yaml", "demoControl: {mainMenuName: Demo_Menu, rscGainOnWin: [320, 0]}"))}},
        // A parameter misspelt where it is declared: it is used, and the error says which declaration it may be.
        {"templates/menu/Notice.yaml", "params: {title: \"\", message: \"\", icon: icons/Info, tint: $white}",
         "params: {title: \"\", message: \"\", icon: icons/Info, tintx: $white}", "05_AbilityShop",
         At("templates/menu/Notice.yaml",
            "- {name: Sign, Rect: {at: [-220, 8], size: 92}, Image: {sprite: $icon, color: $tint}}"),
         "$tint is neither a parameter nor in values/; is it the parameter \"tintx\" of "
         "content/templates/menu/Notice.yaml:3?"},
        // A text that is partly a value.
        {"templates/shop/SupportItem.yaml",
         "- {name: AbilityIcon, Rect: {anchor: top, at: [0, -48], size: 104}, Image: {sprite: \"abilities/${item}\"}}",
         "- {name: AbilityIcon, Rect: {anchor: top, at: [0, -48], size: 104}, Image: {sprite: \"abilitie/${item}\"}}",
         "05_AbilityShop",
         "",
         "there is no sprite sprites/abilitie/SkyHawk.svg",
         {fmt::format("(its value from {})", At("values/shop.yaml", "- {item: SkyHawk, price: 7}"))}},
        // A template emptied, which a `with:` whose value is from values/ uses: named, and so is the line that uses it.
        {"templates/selection/ItemBox.yaml", "", "", "04_SupportSelect",
         At("templates/selection/SupportSelect.yaml",
            "children: [{repeat: $shopItems, use: selection/ItemBox, name: $item, with: {item: $item}}]"),
         "content/templates/selection/ItemBox.yaml:1: the file is empty"},
        // A template that declares no parameter, which a `with:` whose value is from values/ gives one.
        {"templates/selection/ItemBox.yaml",
         "params: {item: Nuke}",
         "",
         "04_SupportSelect",
         At("templates/selection/SupportSelect.yaml",
            "children: [{repeat: $shopItems, use: selection/ItemBox, name: $item, with: {item: $item}}]"),
         "the template has no parameter \"item\": content/templates/selection/ItemBox.yaml declares none",
         {fmt::format("(its value from {})", At("values/shop.yaml", "- {item: SkyHawk, price: 7}"))}},
        // Templates emptied that a field names, a creep and a tower: named, with the line that names them.
        {"templates/creeps/ArmouredCreep.yaml", "", "", "City_6", "content/levels/City_6.yaml:54",
         "content/templates/creeps/ArmouredCreep.yaml:1: the file is empty"},
        {"templates/towers/Glue.yaml", "", "", "Winter_1", At("DB/TowerDB.yaml", "- /towers/Glue"),
         "content/templates/towers/Glue.yaml:1: the file is empty"},
        // A field that names a template of another kind: the error says where that one is described.
        {"DB/TowerDB.yaml",
         "- /towers/Glue",
         "- /creeps/ArmouredCreep",
         "Winter_1",
         "",
         "expected a Garvek::UnitTower on the object \"/creeps/ArmouredCreep\"",
         {"(described at content/templates/creeps/ArmouredCreep.yaml:1)"}},
        // A part that a screen looks up, missing from the template that describes its object.
        {"templates/shop/SupportItem.yaml",
         "Deal: {deal: {name: $item, price: $price, items: [{name: $item, qty: 1}]}}", "", "05_AbilityShop",
         At("templates/shop/SupportItem.yaml", "params: {item: Nuke, price: 0}"),
         "the scene 05_AbilityShop (content/scenes/05_AbilityShop.yaml) lacks a Deal on "
         "Shop/Body/MainScrollView/Viewport/Content/SupportItems/Sheet/SupportItemsContainer/SkyHawk"},
        {"templates/menu/Amount.yaml",
         "Label: {text: $text, size: $fontSize, minSize: $textSmall, ellipsis: true, bold: true, color: $textColor}",
         "", "07_DiamondStore", "content/templates/menu/Amount.yaml:2",
         "the scene 07_DiamondStore (content/scenes/07_DiamondStore.yaml) lacks a Label on "
         "Canvas/Body/Balance/TopDiamondBox"},
        // The same in the copies that a screen makes of a template.
        {"templates/menu/Amount.yaml",
         "Label: {text: $text, size: $fontSize, minSize: $textSmall, ellipsis: true, bold: true, color: $textColor}",
         "", "03_TowerSelect", At("templates/menu/Amount.yaml", "- name: $textName"),
         "the scene 03_TowerSelect (content/scenes/03_TowerSelect.yaml) lacks a Label on "
         "TowerSelect/Body/Towers/Viewport/Content/TowerBoxClone/Amount/PriceText"},
        // A part of the scene that a component needs, said with the template that gives it.
        {"templates/level/interface/BuildBar.yaml",
         "UIBuildButton: {buttonLayoutGroup: Row, buildButtons: [BuildButton], maxRowWidth: 1044}",
         "",
         "Winter_1",
         At("templates/level/Interface.yaml", "buildMode: $buildMode"),
         "the UIControl on \"Interface\" in the scene Winter_1 lacks a UIBuildButton in the scene",
         {"content/templates/level/interface/BuildBar.yaml"}},
        // Lines that leave the parser to find its error further down.
        {"scenes/01_Challenge_Main.yaml", "- name: Players", "", "01_Challenge_Main", "", "end of map not found"},
        // The parser's own line, where that is the one left out before it: the block above is as it should be.
        {"templates/level/interface/Status.yaml", "children:", "", "Winter_1", "", "end of map not found"},
        {"scenes/08_Settings.yaml", "buttonCancel: ButtonCancel", std::string("buttonCancel: Button\0Cancel", 27),
         "08_Settings", "", "a control character, byte 0x00"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(fmt::format("{} of {}", damage.line.empty() ? "all" : damage.line, damage.file));
        TestGame game({.files = {{damage.file, Damaged(damage)}}});
        game.store().SetInt("highestLevel", 8);
        try {
            game.Open(damage.scene);
            game.Run(0.5);
        } catch (const std::runtime_error&) {
            // Not opened: the log says why.
        }
        const std::string blamed = damage.blamed.empty() ? At(damage.file, damage.line) : damage.blamed;
        std::vector<testing::Matcher<const std::string&>> named;
        for (const std::string& place : damage.also) named.push_back(HasSubstr(place));
        EXPECT_THAT(game.Problems(),
                    Contains(AllOf(HasSubstr(fmt::format("{}: {}", blamed, damage.said)), testing::AllOfArray(named))));
    }
}

// A scene that cannot go on ends its errors with the file to mend: the template that gives the part where the scene
// uses that template, the file that would use it where none does, and where the part was there and was left out, the
// file that its own error sends the author to.
TEST(ContentMistakes, ASceneThatCannotGoOnSaysToMendTheFileWhereTheMistakeStands) {
    const std::string interface = "templates/level/Interface.yaml";
    for (const auto& [damage, mend] : std::vector<std::pair<Damage, std::string>>{
             {Damage{"templates/level/interface/BuildBar.yaml",
                     "UIBuildButton: {buttonLayoutGroup: Row, buildButtons: [BuildButton], maxRowWidth: 1044}"},
              "templates/level/interface/BuildBar.yaml"},
             {Damage{"templates/level/interface/PauseScreen.yaml",
                     "UIPauseScreen: {buttonResume: ButtonResume, buttonRestart: ButtonRestart, buttonMainMenu: "
                     "ButtonMainMenu}"},
              "templates/level/interface/PauseScreen.yaml"},
             {Damage{interface, "- {use: level/interface/PauseScreen}"}, interface},
             {Damage{interface, "- {use: level/interface/TowerPanel, with: {tutorial: $tutorial}}"}, interface},
             // The bar is left out for want of the canvas above it, which this file gives.
             {Damage{interface, "Canvas: {order: 2}"}, interface},
             // The level's state is left out for want of its resource manager, which was there and was left out for
             // want of the resource types of its database.
             {Damage{"DB/RscDB.yaml", "- {name: Score, icon: icons/Score}"}, "DB/RscDB.yaml"},
             // The towers to offer are those of the tower database, which a mistake in a tower's file kept from
             // loading.
             {Damage{"templates/towers/Gatling.yaml", "shootObject: /shots/Bullet", "shootObject: /shots/Bulet"},
              "templates/towers/Gatling.yaml"},
             {Damage{"templates/towers/Glue.yaml"}, "templates/towers/Glue.yaml"},
         }) {
        SCOPED_TRACE(fmt::format("{} of {}", damage.line, damage.file));
        TestGame game({.files = {{damage.file, Damaged(damage)}}});
        EXPECT_THROW(game.Open("Winter_1"), std::runtime_error);
        EXPECT_THAT(game.Problems(), Contains(AllOf(StartsWith("The scene Winter_1 cannot go on without"),
                                                    testing::EndsWith(fmt::format(": mend content/{}", mend)))));
    }
}

// The hint is for a name that a template has: without the slash, it is looked for among the objects around.
TEST(ContentMistakes, AMissingObjectIsHintedAtATemplatesPathOnlyWhereATemplateOfTheNameIsThere) {
    for (const auto& [name, said] : {std::pair{"Nowhere", "there is no object \"Nowhere\""},
                                     {"towers/Gatling",
                                      "there is no object \"towers/Gatling\"; a template's path starts with a slash: "
                                      "/towers/Gatling"}}) {
        TestGame game;
        EXPECT_THROW(game.OpenObjects(fmt::format("- {{name: Mover, Button: {{graphic: {}}}}}", name)),
                     std::runtime_error);
        EXPECT_THAT(game.Problems(), Contains(fmt::format("content/scenes/InPlace1.yaml:1: {}", said)));
    }
}

// It stopped with only "there is no tower Gatling", where the game had said why it left Gatling out.
TEST(ContentMistakes, ATowerThatTheTestPlayerIsToldToTakeButTheGameLeftOutIsSaidWithTheGamesReason) {
    const std::string gatling = "templates/towers/Gatling.yaml";
    const Damage damage{gatling, "shootObject: /shots/Bullet"};
    try {
        Playtest("Winter_1",
                 {.loadout = Loadout{.towers = {"Gatling", "Glue"}}, .app = {.files = {{gatling, Damaged(damage)}}}});
        ADD_FAILURE() << "the test player plays without Gatling";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), AllOf(StartsWith("content/templates/towers/Gatling.yaml:4: the turret Gatling Tower "
                                                   "has no shootObject"),
                                        HasSubstr("\nthere is no tower Gatling")));
    }
}

}  // namespace
}  // namespace Garvek
