#include "ui/items/ScreenParts.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "level/reader/LevelReader.h"
#include "level/state/GameControl.h"
#include "level/utilities/GameObjectTools.h"
#include "support/ProjectFolder.h"
#include "ui/PlayedLevel.h"
#include "ui/Visit.h"
#include "ui/screens/UIGameOverScreen.h"

namespace Garvek {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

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
    TestGame game({.files = {{scene, Without(ShippedContent(scene), "TopDiamondBox")}}});
    game.store().SetString("backToScene", "08_Settings");
    game.Open("07_DiamondStore");
    game.Run(0.2);
    EXPECT_THAT(game.Problems(), ElementsAre("content/scenes/07_DiamondStore.yaml: the scene 07_DiamondStore lacks "
                                             "TopDiamondBox, and goes on without it"));

    game.Click("CloseButton");
    game.RunFrames(2);
    EXPECT_EQ(Scene::Name(), "08_Settings");
}

TEST(ScreenParts, ALevelThatLacksAPartOfItsDisplaySaysSoAndGoesOn) {
    const std::string status = "templates/level/interface/Status.yaml";
    PlayedLevel game({.files = {{status, Without(ShippedContent(status), "DifficultyMode")}}});
    game.store().SetInt("difficulty", 3);
    game.Enter();
    ASSERT_THAT(game.Problems(), ElementsAre(testing::EndsWith(" lacks DifficultyMode, and goes on without it")));

    EXPECT_EQ(game.TextOf("WaveItem"), "1/2");
    game.Build(PlayedLevel::plasma, 2, -1);
    game.Tap("ButtonMenu");
    EXPECT_TRUE(game.IsShown("PauseScreen"));
    EXPECT_EQ(game.Problems().size(), 1u);
}

TEST(ScreenParts, WhatAPartLacksIsLentByAStandInOfThatPartAndTypeThatIsReportedOnceAndFoundByNoSearch) {
    TestGame game;
    game.OpenObjects(R"(
- {name: Row, children: [{name: Title, Label: {text: Hello}}]}
- {name: Panel, children: [{name: Row}]}
)");
    SceneObject& row = ScreenParts::Part("Row");
    EXPECT_EQ(&ScreenParts::ComponentBelow<Label>(row), row.FindChild("Title")->GetComponent<Label>());
    EXPECT_EQ(&ScreenParts::ChildOf(row, 0), row.FindChild("Title"));
    EXPECT_THAT(game.Problems(), testing::IsEmpty());

    Slider& lent = ScreenParts::ComponentOf<Slider>(row);
    lent.SetValue(0.5f);
    EXPECT_EQ(&ScreenParts::ComponentOf<Slider>(row), &lent);
    EXPECT_EQ(row.GetComponent<Slider>(), nullptr);
    EXPECT_FALSE(lent.object().activeInHierarchy());
    // Another part of the same name, or another type, has a lender of its own.
    SceneObject& other = ScreenParts::Part("Panel/Row");
    EXPECT_NE(&ScreenParts::ComponentOf<Slider>(other), &lent);
    EXPECT_NE(&ScreenParts::ComponentOf<TextInput>(row).object(), &row);

    SceneObject& third = ScreenParts::ChildOf(row, 2);
    EXPECT_FALSE(third.activeInHierarchy());
    EXPECT_EQ(&ScreenParts::ChildOf(row, 2), &third);
    ScreenParts::ComponentOf<Label>(ScreenParts::ChildOf(third, 0)).SetText("quietly");
    SceneObject& gone = ScreenParts::Part("Gone");
    ScreenParts::ComponentBelow<Label>(gone).SetText("quietly too");
    EXPECT_EQ(GameObjectTools::Find("Gone"), nullptr);
    EXPECT_EQ(Scene::FindByName("Gone", Include::Inactive), nullptr);
    EXPECT_EQ(&ScreenParts::Part("Gone"), &gone);
    game.RunFrames(2);
    // At the line of the object where the part was looked for, where there is one.
    const auto said = [](std::string_view line, const std::string& missing) {
        return fmt::format("content/scenes/{0}.yaml{1}: the scene {0} lacks {2}, and goes on without it", Scene::Name(),
                           line, missing);
    };
    EXPECT_THAT(game.Problems(),
                ElementsAre(said(":2", "a Slider on Row"), said(":3", "a Slider on Panel/Row"),
                            said(":2", "a TextInput on Row"), said(":2", "child 3 of Row"), said("", "Gone")));

    const Ref<SceneObject> before = &gone;
    game.OpenObjects("- {name: Row}");
    ScreenParts::Part("Gone");
    EXPECT_FALSE(before) << "a stand-in goes with its scene";
    EXPECT_EQ(game.Problems().size(), 6u) << "and one of the next scene is reported again";
}

namespace fs = std::filesystem;

bool IsLevel(const std::string& scene) { return !std::isdigit(static_cast<unsigned char>(scene[0])); }

/// The menu and challenge scenes, with their tutorial variants, and a level.
std::vector<std::string> SweptScenes() {
    std::vector<std::string> scenes{"Winter_2"};
    for (const auto& file : fs::directory_iterator(ProjectFolder() / "content" / "scenes"))
        if (!IsLevel(file.path().stem())) scenes.push_back(file.path().stem());
    std::ranges::sort(scenes);
    return scenes;
}

void Rename(SceneObject& object, const std::string& from, const std::string& to) {
    if (object.name == from) object.name = to;
    for (SceneObject* child : object.children()) Rename(*child, from, to);
}

/// While it lives, only `scene` is built: any other that a click opens stays empty, for the visit to come back from at
/// once. Given a part, the scene lacks the objects of that name, and so do the templates that it loads. They are
/// renamed rather than taken out, so that the references in the content still hold and only a lookup by name misses
/// them.
class Staging {
public:
    Staging(const std::string& scene, std::string part) {
        const std::string file = fmt::format("{}/{}.yaml", IsLevel(scene) ? "levels" : "scenes", scene);
        for (const auto& [folder, read] : readers) {
            Scene::AddFolder(folder, [read, file, part](const Node& source, SceneObject& root) {
                if (&source != &Content::ReadRaw(file)) return;
                read(source, root);
                if (part.empty()) return;
                Rename(root, part, "Removed");
                for (SceneObject* loaded : Scene::FindObjects(IsNamed(part), Include::Inactive))
                    loaded->name = "Removed";
            });
        }
    }
    ~Staging() {
        for (const auto& [folder, read] : readers) Scene::AddFolder(folder, read);
    }
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

private:
    static std::function<bool(SceneObject&)> IsNamed(std::string name) {
        return [name](const SceneObject& object) { return object.name == name; };
    }

    inline static const std::map<std::string, Scene::Reader> readers{
        {"scenes", [](const Node& source, SceneObject& root) { BuildObjects(source, root); }}, {"levels", ReadLevel}};
};

class MissingParts : public testing::TestWithParam<std::string> {
protected:
    const std::string scene = GetParam();

    /// The ways in which a visit begins. Each readies a start of the scene, and gives the object below which the clicks
    /// go, or null for anywhere. A level's screens look their parts up as it starts and as it ends, so a level is lost
    /// in one and won in the other, and only its end screen is clicked.
    std::vector<Phase> Phases() const {
        if (!IsLevel(scene)) return {[] { return nullptr; }};
        const auto endScreen = [] { return &UIGameOverScreen::instance->object(); };
        return {[=] {
                    GameControl::LostLife(GameControl::GetLife());
                    return endScreen();
                },
                [=] {
                    GameControl::EndGame();
                    return endScreen();
                }};
    }

    /// Opens the scene as a player some way into the game would, lets it run and clicks what it can.
    void Visit(TestGame& game, const Phase& phase) const {
        AsAPlayerSomeWayIn(game);
        ClickAround(game, scene, phase);
    }

    /// The names that the scene's screens look up on a visit, with each step of a path, and the first phase in which
    /// each is looked up.
    std::map<std::string, Phase> LookedUp() const {
        std::map<std::string, Phase> names;
        for (const Phase& phase : Phases()) {
            ScreenParts::WatchLookups([&](std::string_view path) {
                if (Scene::Name() != scene) return;
                for (const std::string& name : Split(path, '/')) names.emplace(name, phase);
            });
            TestGame game;
            const Staging staging(scene, "");
            Visit(game, phase);
            ScreenParts::WatchLookups({});
            EXPECT_THAT(game.Problems(), testing::IsEmpty());
        }
        return names;
    }
};

// Except a screen's way back, without which it is not opened.
TEST_P(MissingParts, EachThatAScreenLooksUpIsReportedAndTheSceneGoesOn) {
    const auto names = LookedUp();
    ASSERT_FALSE(names.empty());
    for (const auto& [part, phase] : names) {
        TestGame game;
        const Staging staging(scene, part);
        if (part == "CloseButton" || part == "ExitButton") {
            EXPECT_THROW(Visit(game, phase), std::runtime_error) << "without " << part;
            EXPECT_THAT(game.Problems(),
                        Contains(HasSubstr(fmt::format(" lacks {}, a control in reach that leads back", part))));
            EXPECT_THAT(game.Problems(), Contains(HasSubstr(fmt::format("The scene {} cannot go on", scene))));
            continue;
        }
        Visit(game, phase);
        EXPECT_THAT(game.Problems(), Contains(AllOf(HasSubstr(" lacks "), HasSubstr(part)))) << "without " << part;
        EXPECT_THAT(game.Problems(), Each(EndsWith(", and goes on without it"))) << "without " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MissingParts, testing::ValuesIn(SweptScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Garvek
