#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/core/Text.h"
#include "level/state/GameControl.h"
#include "support/ProjectFolder.h"
#include "support/Sweeps.h"
#include "ui/PlayedLevel.h"
#include "ui/Visit.h"
#include "ui/screens/UIGameOverScreen.h"

namespace Garvek {
namespace {

namespace fs = std::filesystem;

/// The templates that the file uses, or names in a field.
std::set<std::string> Uses(const std::string& path) {
    static const std::regex use(R"re((?:use:\s*|:\s*/)([A-Za-z][\w/]*))re");
    std::set<std::string> found;
    const std::string text = ShippedContent(path);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), use); match != std::sregex_iterator(); ++match) {
        const std::string file = "templates/" + (*match)[1].str() + ".yaml";
        if (fs::exists(ProjectFolder() / "content" / file)) found.insert(file);
    }
    return found;
}

void Reach(const std::string& path, std::set<std::string>& reached) {
    for (const std::string& used : Uses(path))
        if (reached.insert(used).second) Reach(used, reached);
}

/// A level of the game's own interface, in which a tower is built: see tests/content/templates/fixture/PlayedLevel.
constexpr std::string_view level = "level";

/// Those that say what the author wrote, not a blank line nor a comment.
std::vector<int> RemovableLines(const std::string& file) {
    const std::vector<std::string> lines = Split(ShippedContent(file), '\n');
    std::vector<int> removable;
    for (int i = 0; i < std::ssize(lines); ++i)
        if (!Trim(lines[i]).empty() && !Trim(lines[i]).starts_with('#')) removable.push_back(i);
    return removable;
}

/// Content files and the scene that shows them: a menu or challenge scene, or the level. A scene's files come in
/// groups of a few hundred lines, which the tests sweep side by side.
struct Swept {
    std::string scene;
    std::vector<std::string> files;
};

/// Every menu and challenge scene, and each template that one of them uses, with the first scene that uses it; the
/// templates of a level's interface, with the level.
std::vector<Swept> SweptFiles() {
    std::vector<std::string> scenes;
    for (const auto& entry : fs::directory_iterator(ProjectFolder() / "content" / "scenes"))
        if (std::isdigit(static_cast<unsigned char>(entry.path().stem().string()[0])))
            scenes.push_back(entry.path().stem());
    std::ranges::sort(scenes);
    std::map<std::string, std::string> sceneOf;
    std::set<std::string> ofLevel{"templates/level/Interface.yaml"};
    Reach("templates/level/Interface.yaml", ofLevel);
    for (const std::string& file : ofLevel)
        if (file.starts_with("templates/level/")) sceneOf.emplace(file, level);
    for (const std::string& scene : scenes) {
        std::set<std::string> files{"scenes/" + scene + ".yaml"};
        Reach("scenes/" + scene + ".yaml", files);
        for (const std::string& file : files) sceneOf.emplace(file, scene);
    }
    constexpr std::size_t linesInGroup = 250;
    std::map<std::string, std::vector<Swept>> groups;
    std::map<std::string, std::size_t> lines;
    for (const auto& [file, scene] : sceneOf) {
        std::vector<Swept>& ofScene = groups[scene];
        const std::size_t count = RemovableLines(file).size();
        if (ofScene.empty() || lines[scene] + count > linesInGroup) {
            ofScene.push_back({scene, {}});
            lines[scene] = 0;
        }
        ofScene.back().files.push_back(file);
        lines[scene] += count;
    }
    std::vector<Swept> swept;
    for (const auto& [scene, ofScene] : groups) swept.insert(swept.end(), ofScene.begin(), ofScene.end());
    return swept;
}

struct Removal {
    std::string file;
    int line;  ///< from 0
};

/// Every line when asked for (Sweeps::EveryLine), from the removal asked for on; else every seventh of each file, and
/// the first of a file that has fewer, so that each file and each scene is visited.
std::vector<Removal> Chosen(const std::vector<Removal>& all) {
    if (Sweeps::EveryLine())
        return {all.begin() + std::clamp<std::ptrdiff_t>(Sweeps::EveryLineFrom(), 0, std::ssize(all)), all.end()};
    constexpr int stride = 7;
    std::vector<Removal> chosen;
    std::map<std::string, int> seen;
    for (const Removal& removal : all) {
        const int index = seen[removal.file]++;
        if (index % stride == static_cast<int>(std::hash<std::string>{}(removal.file) % stride) % stride ||
            (index == 0 && std::ranges::count(all, removal.file, &Removal::file) <= stride))
            chosen.push_back(removal);
    }
    return chosen;
}

class ContentSweep : public testing::TestWithParam<Swept> {
protected:
    const Swept& swept = GetParam();

    /// Opens the menu scene as a player some way into the game would, lets it run and clicks what it can.
    void VisitMenu(const std::string& file, const std::string& content) const {
        TestGame game({.files = {{file, content}}});
        AsAPlayerSomeWayIn(game);
        Judge(game, [&] { ClickAround(game, swept.scene, [] { return nullptr; }); });
    }

    /// Plays the level: clicks around its display, builds a tower and clicks it and its panel, and then loses and
    /// clicks the end screen.
    void VisitLevel(const std::string& file, const std::string& content) const {
        PlayedLevel game({.files = {{file, content}}});
        Judge(game, [&] {
            game.Enter();
            const std::string scene = Scene::Name();
            ClickAround(
                game, scene, [] { return nullptr; }, 20);
            const auto withTower = [&]() -> SceneObject* {
                try {
                    game.Build(PlayedLevel::plasma, 2, -1);
                } catch (const std::runtime_error&) {
                    return nullptr;  // the bar or the plot is gone
                }
                game.Click(PlayedLevel::At(2, -1));
                game.Run(0.3);
                return nullptr;
            };
            ClickAround(game, scene, withTower, 20);
            ClickAround(
                game, scene,
                [] {
                    GameControl::LostLife(GameControl::GetLife());
                    return UIGameOverScreen::instance ? &UIGameOverScreen::instance->object() : nullptr;
                },
                20);
        });
    }

    /// Runs the visit: whatever it meets is an error or warning that names a content file.
    void Judge(TestGame& game, const std::function<void()>& visit) const {
        try {
            visit();
        } catch (const std::runtime_error& error) {
            // The scene did not load, or a step of the visit could not be taken; the log says why.
        }
        EXPECT_THAT(game.Problems(), testing::Each(testing::HasSubstr(".yaml")));
    }
};

TEST_P(ContentSweep, TakingOutAnyLineIsAnErrorWithTheFileAndNeverACrash) {
    std::vector<Removal> all;
    for (const std::string& file : swept.files)
        for (int line : RemovableLines(file)) all.push_back({file, line});
    ASSERT_FALSE(all.empty());
    for (const Removal& removal : Chosen(all)) {
        std::vector<std::string> lines = Split(ShippedContent(removal.file), '\n');
        SCOPED_TRACE(fmt::format("without line {} of {}: {}", removal.line + 1, removal.file, lines[removal.line]));
        lines.erase(lines.begin() + removal.line);
        const std::string content = fmt::format("{}", fmt::join(lines, "\n"));
        // For a sweep of every line, which goes on after a crash from the removal after the one named last.
        if (Sweeps::EveryLine()) {
            const auto index = std::ranges::find_if(all,
                                                    [&](const Removal& known) {
                                                        return known.file == removal.file && known.line == removal.line;
                                                    }) -
                               all.begin();
            std::cerr << "removal " << index << " " << removal.file << ":" << removal.line + 1 << std::endl;
        }
        if (swept.scene == level)
            VisitLevel(removal.file, content);
        else
            VisitMenu(removal.file, content);
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentSweep, testing::ValuesIn(SweptFiles()),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.scene, info.index); });

/// The content without its line that reads `line`, and the lines below it that are indented further.
std::string Without(const std::string& file, std::string_view line) {
    std::vector<std::string> lines = Split(ShippedContent(file), '\n');
    const auto found = std::ranges::find(lines, line, [](const std::string& text) { return Trim(text); });
    if (found == lines.end() || std::ranges::count(lines, line, Trim) != 1)
        throw std::runtime_error(fmt::format("{} has not one line {}", file, line));
    const std::size_t indent = found->find_first_not_of(' ');
    const auto next = std::find_if(found + 1, lines.end(), [&](const std::string& text) {
        return !Trim(text).empty() && text.find_first_not_of(' ') <= indent;
    });
    lines.erase(found, next);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

/// Enters the level, where it is opened.
void EnterIfItOpens(PlayedLevel& game) {
    try {
        game.Enter();
    } catch (const std::runtime_error&) {
        // the log says why
    }
}

struct Mistake {
    std::string file, line, scene;  ///< no scene for the level
    bool opens;
    std::string said;  ///< the error, after "content/" and the file
    std::function<void(PlayedLevel&)> act = {};
};

// The scene goes on without the component that lacks what it needs, or where it cannot, is not opened, and the
// scene before goes on.
TEST(ContentMistakes, AreErrorsWithTheirFileAndLineAndNeverACrash) {
    const auto copy = [](PlayedLevel& game) { game.Tap("ButtonCopyClipboard"); };
    // The message that says so has no label to show, and the copy is made.
    const auto copied = [](PlayedLevel& game) {
        game.Tap("ButtonCopyClipboard");
        EXPECT_FALSE(game.clipboard().empty());
    };
    const std::string container = "- {name: ChallengeContainer, ChallengeContainer: {}}";
    const std::vector<Mistake> mistakes{
        {"scenes/01_MainMenu.yaml", "buttonNewGame: ButtonNewGame", "01_MainMenu", false,
         ":8: the MainMenuController on \"MainMenuController\" in the scene 01_MainMenu lacks buttonNewGame"},
        {"scenes/01_MainMenu.yaml", "buttonContinueGame: ButtonContinueGame", "01_MainMenu", true,
         ":8: buttonContinueGame on \"MainMenuController\" in the scene 01_MainMenu"},
        {"scenes/08_Settings.yaml", "ChangeNamePopUp: ChangeNamePopUp", "08_Settings", true,
         ":3: the SettingsController on \"SettingsController\" in the scene 08_Settings lacks ChangeNamePopUp", copy},
        {"scenes/06_Leaderboards.yaml", "Content: TopList/Viewport/Content", "06_Leaderboards", false, ":3: "},
        {"templates/selection/TowerSelect.yaml", "towerBox: /selection/TowerBox", "03_TowerSelect", false,
         ":5: the TowerSelectController on \"TowerSelect\" in the scene 03_TowerSelect lacks towerBox"},
        // A level whose towers cannot be upgraded or sold is not played.
        {"templates/level/interface/TowerPanel.yaml", "lbTowerName: TowerName", "", false,
         ":4: the UITowerSelect on \"PlayedLevel/Interface/Canvas_Controls/TowerPanel\""},
        {"scenes/00_Challenge_Home.yaml", container, "00_Challenge_Home", false, ":3: "},
        {"scenes/01_Challenge_Main.yaml", container, "01_Challenge_Main", false,
         ":4: the ChallengeController on \"ChallengeController\" in the scene 01_Challenge_Main lacks a "
         "ChallengeContainer in the scene"},
        {"templates/shop/Shop.yaml", "- use: shop/Page", "05_AbilityShop", false, ":5: "},
        {"templates/menu/Messages.yaml",
         "children: [{name: Text, Rect: {fit: both}, Label: {size: $textButton, bold: true, color: $amber}}]",
         "08_Settings", true,
         ":9: the UIMessage on \"Canvas_Messages/UIMessage\" in the scene 08_Settings lacks a Label", copied},
        {"templates/shop/StickyIcon.yaml", "Image: {sprite: icons/PageDot}", "05_AbilityShop", false,
         "templates/shop/Shop.yaml:5: the StoreController on \"Shop\" in the scene 05_AbilityShop lacks an Image on "
         "StickyIcon (\"StickyIcon\" of content/templates/shop/StickyIcon.yaml)"},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(fmt::format("without {} of {}", mistake.line, mistake.file));
        PlayedLevel game({.files = {{mistake.file, Without(mistake.file, mistake.line)}}});
        game.store().SetString("backToScene", "01_MainMenu");
        game.OpenObjects("- {name: Before}");
        const std::string before = Scene::Name();
        if (mistake.scene.empty())
            EnterIfItOpens(game);
        else
            Scene::Load(mistake.scene);
        game.Run(0.5);
        EXPECT_EQ(Scene::Name() != before, mistake.opens);
        if (!mistake.scene.empty() && mistake.opens) {
            EXPECT_EQ(Scene::Name(), mistake.scene);
        }
        if (mistake.act) mistake.act(game);
        const std::string file = mistake.said.starts_with(':') ? mistake.file : "";
        EXPECT_THAT(game.Problems(), testing::Contains(testing::HasSubstr("content/" + file + mistake.said)));
        if (!mistake.opens) {
            const testing::Matcher<std::string> refusal =
                mistake.scene.empty()
                    ? testing::Matcher<std::string>(testing::HasSubstr(" cannot go on without its "))
                    : testing::StartsWith(fmt::format("The scene {} cannot go on without its ", mistake.scene));
            EXPECT_THAT(game.Problems(), testing::Contains(refusal));
        }
        EXPECT_THAT(game.Problems(), testing::Each(testing::HasSubstr(".yaml")));
    }
}

// Every screen leads back to the main menu, and the intro only to it: without one the game ends, with the file to
// mend, rather than leave the player on the intro's last picture. Any other scene that is not opened leaves the way
// back.
TEST(ContentMistakes, WithoutAMainMenuEndTheGameWithTheFileToMend) {
    {
        const std::string menu = "scenes/01_MainMenu.yaml";
        PlayedLevel game({.files = {{menu, Without(menu, "buttonNewGame: ButtonNewGame")}}});
        game.Open("00_Intro");
        game.Run(8.2);
        game.Tap("ButtonSkip");
        EXPECT_EQ(Scene::Name(), "00_Intro");
        EXPECT_THAT(game.Problems(),
                    testing::Contains("The scene 01_MainMenu cannot go on without its MainMenuController on "
                                      "\"MainMenuController\": mend content/scenes/01_MainMenu.yaml"));
        EXPECT_EQ(WhyTheGameCannotGoOn(),
                  "The main menu, 01_MainMenu, cannot be opened: mend the file that the error before this names.");
        Scene::Load("08_Settings");
        game.RunFrames(2);
        EXPECT_EQ(WhyTheGameCannotGoOn(), "") << "once another scene opens";
    }
    const std::string challenge = "scenes/01_Challenge_Main.yaml";
    PlayedLevel game(
        {.files = {{challenge, Without(challenge, "- {name: ChallengeContainer, ChallengeContainer: {}}")}}});
    game.Open("01_MainMenu");
    Scene::Load("01_Challenge_Main");
    game.RunFrames(2);
    EXPECT_EQ(Scene::Name(), "01_MainMenu");
    EXPECT_EQ(WhyTheGameCannotGoOn(), "");
}

}  // namespace
}  // namespace Garvek
