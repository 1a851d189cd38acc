#include "ui/items/ScreenParts.h"

#include <fstream>
#include <sstream>

#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "support/ProjectFolder.h"
#include "ui/PlayedLevel.h"

namespace Garvek {
namespace {

using testing::ElementsAre;

std::string Shipped(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(ProjectFolder() / "content" / path).rdbuf();
    return text.str();
}

std::size_t Indent(std::string_view line) { return std::min(line.find_first_not_of(' '), line.size()); }

/// The content without the list entry of the object named `part`, whether the entry is a block or one line.
std::string Without(const std::string& yaml, std::string_view part) {
    std::vector<std::string> lines = Split(yaml, '\n');
    const auto named = std::ranges::find_if(lines, [&](const std::string& line) {
        const std::size_t at = line.find(fmt::format("name: {}", part));
        const std::size_t end = at + part.size() + 6;
        return at != line.npos && (end == line.size() || line[end] == ',' || line[end] == '}');
    });
    if (named == lines.end()) throw std::runtime_error(fmt::format("nothing is named {}", part));
    auto first = named;
    while (Trim(*first).substr(0, 2) != "- ") --first;
    const std::size_t indent = Indent(*first);
    const auto next = std::find_if(
        first + 1, lines.end(), [&](const std::string& line) { return !Trim(line).empty() && Indent(line) <= indent; });
    lines.erase(first, next);
    return fmt::format("{}", fmt::join(lines, "\n"));
}

TEST(ScreenParts, AMenuThatLacksAPartSaysSoAndGoesOn) {
    const std::string scene = "scenes/07_DiamondStore.yaml";
    TestGame game({.files = {{scene, Without(Shipped(scene), "TopDiamondBox")}}});
    game.store().SetString("backToScene", "08_Settings");
    game.Open("07_DiamondStore");
    game.Run(0.2);
    EXPECT_THAT(game.Problems(), ElementsAre("The scene 07_DiamondStore lacks TopDiamondBox, and goes on without it"));

    game.Click("CloseButton");
    game.RunFrames(2);
    EXPECT_EQ(Scene::Name(), "08_Settings");
}

TEST(ScreenParts, ALevelThatLacksAPartOfItsDisplaySaysSoAndGoesOn) {
    const std::string status = "templates/level/interface/Status.yaml";
    PlayedLevel game({.files = {{status, Without(Shipped(status), "DifficultyMode")}}});
    game.store().SetInt("difficulty", 3);
    game.Enter();
    ASSERT_THAT(game.Problems(), ElementsAre(testing::EndsWith(" lacks DifficultyMode, and goes on without it")));

    EXPECT_EQ(game.TextOf("WaveItem"), "1/2");
    game.Build(PlayedLevel::plasma, 2, -1);
    game.Tap("ButtonMenu");
    EXPECT_TRUE(game.IsShown("PauseScreen"));
    EXPECT_EQ(game.Problems().size(), 1u);
}

TEST(ScreenParts, WhatAPartLacksIsLentByAStandInThatIsReportedOnce) {
    TestGame game;
    game.OpenObjects("- {name: Row, children: [{name: Title, Label: {text: Hello}}]}");
    SceneObject& row = ScreenParts::Part("Row");
    EXPECT_EQ(&ScreenParts::ComponentBelow<Label>(row), row.FindChild("Title")->GetComponent<Label>());
    EXPECT_EQ(&ScreenParts::ChildOf(row, 0), row.FindChild("Title"));
    EXPECT_THAT(game.Problems(), testing::IsEmpty());

    Slider& lent = ScreenParts::ComponentOf<Slider>(row);
    lent.SetValue(0.5f);
    EXPECT_EQ(&ScreenParts::ComponentOf<Slider>(row), &lent);
    EXPECT_EQ(row.GetComponent<Slider>(), nullptr);
    EXPECT_FALSE(lent.object().activeInHierarchy());
    SceneObject& third = ScreenParts::ChildOf(row, 2);
    EXPECT_FALSE(third.activeInHierarchy());
    EXPECT_EQ(&ScreenParts::ChildOf(row, 2), &third);
    ScreenParts::ComponentOf<Label>(ScreenParts::ChildOf(third, 0)).SetText("quietly");
    ScreenParts::ComponentBelow<Label>(ScreenParts::Part("Gone")).SetText("quietly too");
    game.RunFrames(2);
    const auto said = [](const std::string& missing) {
        return fmt::format("The scene {} lacks {}, and goes on without it", Scene::Name(), missing);
    };
    EXPECT_THAT(game.Problems(), ElementsAre(said("a component on Row"), said("child 3 of Row"), said("Gone")));
}

}  // namespace
}  // namespace Garvek
