#include <fstream>
#include <regex>
#include <set>

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace Garvek
