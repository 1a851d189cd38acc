#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "engine/assets/Templates.h"
#include "support/ProjectFolder.h"
#include "support/TestGame.h"

namespace Garvek {
namespace {

namespace fs = std::filesystem;

/// Read from the sources, because the engine has no use for a list of them.
std::set<std::string> RegisteredNames() {
    const std::regex registration(R"re(RegisterComponent<.+>\("(\w+)"\))re");
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(ProjectFolder() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream file(entry.path());
        std::smatch match;
        for (std::string line; std::getline(file, line);)
            if (line.find("RegisterComponent<") != line.npos && std::regex_search(line, match, registration))
                names.insert(match[1]);
    }
    return names;
}

/// Takes out those on the scene's objects, active or not, and on the templates that it has loaded.
void StrikeOutCarried(std::set<std::string>& names) {
    std::set<const ComponentType*> carried;
    for (const SceneObject* object : Scene::FindObjects([](SceneObject&) { return true; }, Include::Inactive))
        for (const auto& component : object->components()) carried.insert(&component->type());
    std::erase_if(names, [&](const std::string& name) { return carried.contains(ComponentType::Named(name)); });
}

TEST(ShippedScenes, OpenWithoutAComplaintAndBetweenThemCarryEveryComponent) {
    std::set<std::string> uncarried = RegisteredNames();
    ASSERT_THAT(uncarried, testing::IsSupersetOf({"Camera", "GameControl", "UnitTower", "UIHUD", "StoreController"}));
    for (const char* folder : {"content/scenes", "content/levels"}) {
        for (const auto& file : fs::directory_iterator(ProjectFolder() / folder)) {
            const std::string scene = file.path().stem();
            TestGame game;
            game.Open(scene);
            game.Run(0.2);
            EXPECT_THAT(game.Problems(), testing::IsEmpty()) << scene;
            StrikeOutCarried(uncarried);
        }
    }
    EXPECT_THAT(uncarried, testing::IsEmpty());
}

// A template that no scene loads as it opens, such as one that code copies later, is judged as it is loaded. One that
// refers to objects around it is only a part of those that use it, and judged with them as the scenes open.
TEST(ShippedTemplates, HaveWhatTheirComponentsNeed) {
    TestGame game;
    game.OpenObjects("- {name: Empty}");
    int loaded = 0;
    for (const std::string& path : Content::List("templates")) {
        try {
            LoadTemplate(path);
            ++loaded;
        } catch (const ContentError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("there is no object")) << path;
        }
    }
    EXPECT_GT(loaded, 200);
    EXPECT_THAT(game.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Garvek
