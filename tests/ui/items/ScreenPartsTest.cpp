#include "ui/items/ScreenParts.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/assets/Content.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/Text.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerHandler.h"
#include "engine/widgets/Rect.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widgets.h"
#include "level/reader/LevelReader.h"
#include "level/state/GameControl.h"
#include "support/ProjectFolder.h"
#include "ui/PlayedLevel.h"
#include "ui/screens/UIGameOverScreen.h"

namespace Garvek {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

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

/// Where the object sits in the scene, which tells apart the many buttons of one name.
std::string PlaceOf(const SceneObject& object) {
    std::string place = fmt::format("{}#{}", object.name, object.siblingIndex());
    for (const SceneObject* above = object.parent(); above; above = above->parent()) place = above->name + "/" + place;
    return place;
}

/// The middle of each widget at or below `area` that takes the pointer there, by its place.
std::vector<std::pair<std::string, Vec2>> InReach(const SceneObject* area) {
    const auto takesPointer = [](const SceneObject& object) {
        return object.GetComponent<PointerHandler>() != nullptr;
    };
    const auto within = [area](const SceneObject* object) {
        while (object && object != area) object = object->parent();
        return !area || object;
    };
    const Vec2 screen(Screen::Width(), Screen::Height());
    std::vector<std::pair<std::string, Vec2>> targets;
    for (const SceneObject* widget : Scene::FindObjects(takesPointer)) {
        const Rect* rect = widget->GetComponent<Rect>();
        if (!rect || !within(widget)) continue;
        const Vec2 middle = Vec2(rect->WorldCorner(0) + rect->WorldCorner(2)) / 2.f;
        if (middle != glm::clamp(middle, Vec2(0), screen)) continue;
        SceneObject* hit = Widgets::HitTest(middle);
        while (hit && !takesPointer(*hit)) hit = hit->parent();
        if (hit == widget) targets.emplace_back(PlaceOf(*widget), middle);
    }
    return targets;
}

class MissingParts : public testing::TestWithParam<std::string> {
protected:
    static constexpr int mostClicks = 60, mostAgain = 8;

    const std::string scene = GetParam();

    using Phase = std::function<SceneObject*()>;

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
        game.store().SetInt("highestLevel", 8);
        game.store().SetString("User", "123456789");  // a name of digits only is asked for again
        game.store().SetString("selectedTower", "Gatling Tower;Plasma Tower;Flame Tower");
        game.store().SetString("nextScene", "Winter_2");
        game.store().SetString("backToScene", "01_MainMenu");
        game.store().SetInt("nuke", 2);
        ClickAround(game, phase);
    }

    /// Each widget in reach once, with a few letters into each input. A popup in front of all else, such as a help
    /// text that takes a click a sentence, is clicked on while nothing new comes into reach. Each click that leaves the
    /// scene is followed by a new start of it, as is the first; `prepare` readies each start, as well as a start of the
    /// scene anew such as Restart makes, and gives the object below which the clicks go, or null for anywhere.
    void ClickAround(TestGame& game, const Phase& prepare) const {
        std::map<std::string, int> clicks;
        Ref<SceneObject> area;
        bool bounded = false;
        for (int click = 0, again = 0; click < mostClicks; ++click) {
            if (click == 0 || Scene::Name() != scene || (bounded && !area)) {
                if (click == 0 || Scene::Name() != scene) game.Open(scene);
                area = prepare();
                bounded = area != nullptr;
                game.Run(0.5);
            }
            const auto targets = InReach(area.get());
            auto next = std::ranges::find_if(targets, [&](const auto& target) { return clicks[target.first] == 0; });
            if (next == targets.end()) {
                if (targets.empty() || targets.size() > 2 || ++again > mostAgain) return;
                next = std::ranges::min_element(targets, {}, [&](const auto& target) { return clicks[target.first]; });
            }
            ++clicks[next->first];
            game.Click(next->second);
            if (std::ranges::any_of(Scene::FindComponents<TextInput>(), &TextInput::focused)) game.Type("an");
            game.Run(0.1);
        }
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

TEST_P(MissingParts, EachThatAScreenLooksUpIsReportedAndTheSceneGoesOn) {
    const auto names = LookedUp();
    ASSERT_FALSE(names.empty());
    for (const auto& [part, phase] : names) {
        TestGame game;
        const Staging staging(scene, part);
        Visit(game, phase);
        EXPECT_THAT(game.Problems(), Contains(AllOf(HasSubstr(" lacks "), HasSubstr(part)))) << "without " << part;
        EXPECT_THAT(game.Problems(), Each(EndsWith(", and goes on without it"))) << "without " << part;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MissingParts, testing::ValuesIn(SweptScenes()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Garvek
