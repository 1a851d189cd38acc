#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "level/state/GameControl.h"
#include "playtest/Playtest.h"
#include "support/OwnProcess.h"
#include "support/ProjectFolder.h"
#include "support/Sweeps.h"
#include "ui/Monkey.h"

namespace Garvek {
namespace {

namespace fs = std::filesystem;

/// A line left out of a content file, and the level that shows it.
struct Removal {
    std::string level, file;
    std::size_t line = 0;               ///< from 0
    std::vector<std::string> towers{};  ///< that the test player takes, where it would not pick the one damaged
};

std::vector<std::string> LinesOf(const std::string& file) {
    std::ifstream in(ProjectFolder() / "content" / file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string Without(const std::vector<std::string>& lines, std::size_t gone) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (i != gone) text += lines[i] + '\n';
    return text;
}

/// The level that reads the file, where the first of the campaign does not.
std::string LevelFor(const std::string& file) {
    static const std::map<std::string, std::string> levels{
        {"templates/level/interface/PerkTree.yaml", "Demo_LinearLoop"},
        {"templates/level/Checkpoint.yaml", "Demo_LinearLoop"},
        {"templates/level/FreeCameraRig.yaml", "Demo_Linear"},
        {"templates/level/MapCameraRig.yaml", "Demo_Platform"},
        {"templates/level/Maze.yaml", "Demo_Platform"},
        {"templates/level/interface/Tutorial.yaml", "Winter_1_Tutorial"},
        {"templates/level/TutorialPlot.yaml", "Winter_1_Tutorial"},
        {"templates/level/DustDevil.yaml", "Desert_2"},
        {"templates/level/LightPool.yaml", "City_3"},
        {"templates/level/Burrow.yaml", "Underground_9"},
        {"templates/level/FaintLine.yaml", "Underground_9"}};
    const auto found = levels.find(file);
    return found == levels.end() ? "Winter_1" : found->second;
}

/// A campaign level that has the creep of the template in a wave; a tower's template is played with that tower taken.
Removal PlayedWith(const std::string& file, std::size_t line) {
    const std::string name = fs::path(file).stem();
    if (file.starts_with("templates/towers/")) {
        // The templates that towers share are none of them.
        if (!Contains(ShippedContent(file), "prefabID:")) return {"Winter_2", file, line};
        return {"Winter_2", file, line, {name, name == "Gatling" ? "Glue" : "Gatling"}};
    }
    if (file.starts_with("templates/creeps/")) {
        const std::regex group(fmt::format(R"(\d+ {}\b)", name.substr(0, name.rfind("Creep"))));
        for (const auto& entry : fs::directory_iterator(ProjectFolder() / "content/levels")) {
            const std::string level = entry.path().stem();
            if (Contains(level, "Demo") || Contains(level, "TestOnly")) continue;
            std::ifstream in(entry.path());
            if (std::regex_search(std::string(std::istreambuf_iterator<char>(in), {}), group))
                return {level, file, line};
        }
    }
    return {LevelFor(file), file, line};
}

/// Every template of a level and its interface, of a tower and of a creep, a level, the resource types and a database.
/// Of each file every `step`-th line that says something, starting at a place of its own, so that small files have one
/// too.
std::vector<Removal> Sample(std::size_t step) {
    std::vector<std::string> files{"levels/Winter_1.yaml", "DB/RscDB.yaml", "DB/EffectDB.yaml"};
    for (const auto& entry : fs::recursive_directory_iterator(ProjectFolder() / "content/templates/level"))
        if (entry.path().extension() == ".yaml")
            files.push_back(fs::relative(entry.path(), ProjectFolder() / "content").string());
    for (const char* folder : {"content/templates/towers", "content/templates/creeps"})
        for (const auto& entry : fs::directory_iterator(ProjectFolder() / folder))
            if (entry.path().extension() == ".yaml")
                files.push_back(fs::relative(entry.path(), ProjectFolder() / "content").string());
    std::ranges::sort(files);
    std::vector<Removal> sample;
    for (const std::string& file : files) {
        const std::vector<std::string> lines = LinesOf(file);
        std::vector<std::size_t> meaningful;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (const std::string_view line = Trim(lines[i]); !line.empty() && !line.starts_with('#'))
                meaningful.push_back(i);
        if (meaningful.empty()) continue;
        for (std::size_t i = std::hash<std::string>{}(file) % std::min(step, meaningful.size()); i < meaningful.size();
             i += step)
            sample.push_back(PlayedWith(file, meaningful[i]));
    }
    return sample;
}

/// Runs `body` in a process of its own, so that a crash ends only that, and gives what it returned.
std::string InOwnProcess(const std::function<std::string()>& body) {
    const OwnProcessEnd end = Engine::InOwnProcess([&]() -> std::string {
        try {
            return body();
        } catch (const std::exception& error) {
            return fmt::format("threw \"{}\"", error.what());
        }
    });
    return end.signal ? fmt::format("crashed with signal {} {}", end.signal, end.report) : end.report;
}

/// The test player plays a little of the level, then a hand presses what it finds and the level is lost. Empty when
/// nothing went wrong, or when the log blames a content file for what did.
std::string PlayDamaged(const Removal& removal) {
    Playtest::Options options{.difficulty = 1};
    if (!removal.towers.empty()) options.loadout = Loadout{.towers = removal.towers};
    options.app.files[removal.file] = Without(LinesOf(removal.file), removal.line);
    std::vector<std::string> problems;
    try {
        Playtest playtest(removal.level, options);
        playtest.PlayUntil([] { return Time::Now() > 12; });
        TestGame& game = playtest.game();
        Monkey hand(game, removal.line);
        for (int press = 0; press < 4; ++press) {
            hand.PressAnyButton();
            game.Run(0.3);
        }
        if (GameControl::instance && !GameControl::IsGameOver()) GameControl::LostLife(GameControl::GetLife());
        game.Run(2);
        problems = game.Problems();
    } catch (const std::exception& error) {
        problems.push_back(fmt::format("threw \"{}\"", error.what()));
    }
    static const std::regex blame(R"(content/[\w/.-]+\.yaml)");
    const bool blamed =
        std::ranges::any_of(problems, [](const std::string& problem) { return std::regex_search(problem, blame); });
    return problems.empty() || blamed ? "" : fmt::format("{}", fmt::join(problems, " | "));
}

TEST(DamagedLevel, ThatCannotBePlayedIsNotOpenedAndTheErrorSaysWhichFileToMend) {
    std::vector<std::string> rules = LinesOf("templates/level/Rules.yaml");
    std::erase_if(rules, [](const std::string& line) { return line.starts_with("RscManager:"); });
    const std::string noResources = Without(rules, rules.size());
    for (auto [file, text, blamed] :
         {std::tuple{"DB/RscDB.yaml", "rscList: []", "content/DB/RscDB.yaml"},
          {"DB/RscDB.yaml", "rscList: [{name: Coins}]", "content/DB/RscDB.yaml:1"},
          {"DB/RscDB.yaml", "", "content/DB/RscDB.yaml:1"},
          {"DB/TowerDB.yaml", "towerList: []", "content/DB/TowerDB.yaml"},
          {"templates/level/Rules.yaml", noResources.c_str(), "lacks a RscManager in the scene"}}) {
        TestGame game({.files = {{file, text}}});
        game.Open("04_SupportSelect");
        Scene::Load("Winter_1");
        game.RunFrames(2);
        EXPECT_EQ(Scene::Name(), "04_SupportSelect") << file << ": " << text;
        EXPECT_THAT(game.Problems(), testing::Contains(testing::HasSubstr(blamed))) << file << ": " << text;
    }
}

TEST(DamagedLevel, CutAnywhereBeforeItsWavesIsRefusedWithTheFileAndLine) {
    const std::vector<std::string> lines = LinesOf("levels/Winter_1.yaml");
    const auto waves = std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("waves:"); });
    ASSERT_NE(waves, lines.end());
    std::string kept;
    for (auto line = lines.begin(); line <= waves; kept += *line++ + '\n') {
        TestGame game({.files = {{"levels/Winter_1.yaml", kept}}});
        Scene::Load("Winter_1");
        game.RunFrames();
        EXPECT_NE(Scene::Name(), "Winter_1") << "cut before line " << line - lines.begin() + 1;
        EXPECT_THAT(game.Problems(), testing::Contains(testing::HasSubstr("content/levels/Winter_1.yaml:")));
    }
}

/// One of several that share the sample, so that they run side by side.
class DamagedLevel : public testing::TestWithParam<int> {
public:
    static constexpr int shares = 4;
};

TEST_P(DamagedLevel, WithALineLeftOutIsPlayedWithoutACrashAndAnyFaultIsBlamedOnAFile) {
    // Every line, when asked for; otherwise a sample that keeps the test quick.
    const std::vector<Removal> sample = Sample(Sweeps::EveryLine() ? 1 : 10);
    int made = 0;
    for (std::size_t i = GetParam(); i < sample.size(); i += shares) {
        const Removal& removal = sample[i];
        ++made;
        const std::string report = InOwnProcess([&] { return PlayDamaged(removal); });
        const std::string line = LinesOf(removal.file)[removal.line];
        EXPECT_EQ(report, "") << removal.file << ":" << removal.line + 1 << " left out: " << Trim(line) << " ("
                              << removal.level << ")";
    }
    EXPECT_GT(made, 0);
}

INSTANTIATE_TEST_SUITE_P(Sample, DamagedLevel, testing::Range(0, DamagedLevel::shares));

}  // namespace
}  // namespace Garvek
