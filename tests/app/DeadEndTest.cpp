#include <filesystem>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/core/Text.h"
#include "support/ProjectFolder.h"
#include "support/TestGame.h"
#include "ui/Visit.h"

namespace Garvek {
namespace {

namespace fs = std::filesystem;

/// A careless edit of a shipped content file, after which the scene that shows it could not be left, or the level
/// not be played.
struct Damage {
    std::string file;
    /// "" empties the file, "1 byte" keeps its first; "line N" takes out that line, and any other text the one line
    /// that reads so.
    std::string cut;
    std::string scene;
    /// What an error says, besides the file's name.
    std::string said;
    /// The file that the error names, where not the damaged one: a way back that is out of reach is blamed on the
    /// screen that needs it, and the error gives the screen's place.
    std::string blamed = "";
};

std::string Damaged(const Damage& damage) {
    const std::string shipped = ShippedContent(damage.file);
    if (damage.cut.empty()) return "";
    if (damage.cut == "1 byte") return shipped.substr(0, 1);
    if (!damage.cut.starts_with("line ")) return ShippedWithLine(damage.file, damage.cut);
    std::vector<std::string> lines = Split(shipped, '\n');
    lines.erase(lines.begin() + (std::stoi(damage.cut.substr(5)) - 1));
    return fmt::format("{}", fmt::join(lines, "\n"));
}

constexpr std::string_view empty = "the file is empty";
constexpr std::string_view unrun = "which runs it and leads out of it; it is not opened";
constexpr std::string_view noWayBack = "a control in reach that leads back";
constexpr std::string_view panel = "lacks a UITowerSelect in the scene";

/// Each menu scene but the intro emptied, and each of the damages below.
std::vector<Damage> Damages() {
    std::vector<Damage> damages;
    for (const auto& entry : fs::directory_iterator(ProjectFolder() / "content" / "scenes")) {
        const std::string scene = entry.path().stem();
        if (std::isdigit(static_cast<unsigned char>(scene[0])) && scene != "00_Intro")
            damages.push_back({"scenes/" + scene + ".yaml", "", scene, std::string(empty)});
    }
    std::ranges::sort(damages, {}, &Damage::file);
    const std::vector<Damage> more{
        {"scenes/01_MainMenu.yaml", "1 byte", "01_MainMenu", std::string(unrun)},
        {"templates/menu/Screen.yaml", "1 byte", "07_DiamondStore", std::string(empty)},  // a comment's mark
        {"templates/menu/LevelSelect.yaml", "", "02_LevelSelect", std::string(empty)},
        {"templates/menu/DifficultySelect.yaml", "", "04_DifficultySelect", std::string(empty)},
        {"templates/selection/TowerSelect.yaml", "", "03_TowerSelect", std::string(empty)},
        {"templates/selection/SupportSelect.yaml", "", "04_SupportSelect", std::string(empty)},
        {"templates/shop/Shop.yaml", "", "05_AbilityShop", std::string(empty)},
        {"scenes/02_LevelSelect.yaml", "- use: menu/LevelSelect", "02_LevelSelect", std::string(unrun)},
        {"scenes/03_TowerSelect.yaml", "- use: selection/TowerSelect", "03_TowerSelect", std::string(unrun)},
        {"scenes/04_DifficultySelect.yaml", "- use: menu/DifficultySelect", "04_DifficultySelect", std::string(empty)},
        {"scenes/04_SupportSelect.yaml", "- use: selection/SupportSelect", "04_SupportSelect", std::string(empty)},
        {"scenes/07_DiamondStore.yaml", "DiamondStoreController: {}", "07_DiamondStore", std::string(unrun)},
        {"scenes/09_Videos.yaml", "VideoController: {Video: /menu/VideoEntry, Content: Videos/Viewport/Content}",
         "09_Videos", std::string(unrun)},
        {"scenes/01_MainMenu.yaml", "Canvas: {}", "01_MainMenu", "lacks buttonNewGame in reach"},
        {"templates/menu/Screen.yaml", "Canvas: {}", "07_DiamondStore", std::string(noWayBack),
         "scenes/07_DiamondStore.yaml"},
        {"templates/ui/Button.yaml", "Image: {sprite: \"frames/${frame}\"}", "01_MainMenu",
         "lacks buttonNewGame in reach", "scenes/01_MainMenu.yaml"},
        {"templates/menu/Help.yaml", "Button: {actions: [{target: TextController, action: ChangeText.NextSentence}]}",
         "05_AbilityShop", "a Button whose action goes on to its NextSentence"},
        {"scenes/06_Leaderboards.yaml", "line 50", "06_Leaderboards", std::string(noWayBack)},
        // A page leads back through a link that its button opens.
        {"templates/menu/Page.yaml",
         "Button: {actions: [{target: ., action: Load_TestScene.btn_change_scene, argument: 01_MainMenu}]}",
         "08_Settings", "a Button on its object whose action opens the scene"},
        {"templates/online/Dialog.yaml", "line 5", "01_Challenge_Main", std::string(noWayBack),
         "scenes/01_Challenge_Main.yaml"},
        // The level's interface: what the player reaches, and what the level ends in.
        {"templates/level/Interface.yaml", "", "Winter_1", std::string(empty)},
        {"templates/level/interface/PauseScreen.yaml",
         "UIPauseScreen: {buttonResume: ButtonResume, buttonRestart: ButtonRestart, buttonMainMenu: ButtonMainMenu}",
         "Winter_1", "lacks a UIPauseScreen in the scene", "templates/level/Interface.yaml"},
        {"templates/level/Interface.yaml", "line 28", "Winter_1", std::string(panel)},
        {"templates/level/Interface.yaml", "line 36", "Winter_1", "lacks a UIPauseScreen in the scene"},
        {"templates/level/Interface.yaml", "line 23", "Winter_1", "cannot go on without its UIControl"},
        {"templates/level/Interface.yaml", "line 37", "Winter_1", "lacks a UIGameOverScreen in the scene"},
        {"templates/level/interface/EndScreen.yaml", "line 93", "Winter_1", "lacks its ways out"},
        {"templates/level/Plot.yaml", "", "Winter_1", std::string(empty)},
        {"templates/level/interface/Tutorial.yaml", "", "Winter_1_Tutorial", std::string(empty)},
    };
    damages.insert(damages.end(), more.begin(), more.end());
    return damages;
}

class DeadEnd : public testing::TestWithParam<Damage> {};

// A scene that could not be left, or a level that could not be played, is not opened: the one before goes on, and an
// error names the file to mend.
TEST_P(DeadEnd, IsNotOpenedAndAnErrorNamesTheFileToMend) {
    const Damage& damage = GetParam();
    SCOPED_TRACE(fmt::format("{} {}", damage.file, damage.cut.empty() ? "emptied" : "without " + damage.cut));
    TestGame game({.files = {{damage.file, Damaged(damage)}}});
    AsAPlayerSomeWayIn(game);
    game.OpenObjects("- {name: Before}");
    const std::string before = Scene::Name();
    Scene::Load(damage.scene);
    game.RunFrames(2);
    EXPECT_EQ(Scene::Name(), before);
    EXPECT_EQ(Scene::Refused(), damage.scene);
    EXPECT_THAT(game.Problems(),
                testing::Contains(testing::AllOf(
                    testing::HasSubstr("content/" + (damage.blamed.empty() ? damage.file : damage.blamed)),
                    testing::HasSubstr(damage.said))));
    EXPECT_THAT(game.Problems(), testing::Each(testing::HasSubstr(".yaml")));
}

INSTANTIATE_TEST_SUITE_P(Shipped, DeadEnd, testing::ValuesIn(Damages()), [](const auto& info) {
    std::string name = fmt::format("{}_{}", info.index, fs::path(info.param.file).stem().string());
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
}  // namespace Garvek
