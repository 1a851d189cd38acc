#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <set>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "playtest/Playtest.h"
#include "server/Catalogue.h"
#include "support/ProjectFolder.h"
#include "support/Sweeps.h"
#include "support/TempFolder.h"
#include "support/TestGame.h"
#include "ui/Visit.h"

namespace Garvek {
namespace {

namespace fs = std::filesystem;

// Damages a shipped content file in one of the ways an author does, opens what shows it and clicks through it, each
// case in a process of its own so that a crash is counted. How many times, and from which seed, is Sweeps' to say; else
// a small sample runs. Each damage that is not met as it should be fails the test with the line as damaged, which the
// seed brings back.

/// Every content file, as "scenes/01_MainMenu.yaml".
std::vector<std::string> ContentFiles() {
    std::vector<std::string> files;
    const fs::path root = ProjectFolder() / "content";
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.path().extension() == ".yaml") files.push_back(fs::relative(entry.path(), root).string());
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Levels() {
    std::vector<std::string> levels;
    for (const std::string& file : ContentFiles())
        if (file.starts_with("levels/") && !Contains(file, "Demo") && !Contains(file, "TestOnly"))
            levels.push_back(fs::path(file).stem());
    return levels;
}

/// The menu scenes that use each template, directly or through another.
std::map<std::string, std::vector<std::string>> MenuScenesOf() {
    static const std::regex use(R"re((?:use:\s*|:\s*/)([A-Za-z][\w/]*))re");
    std::map<std::string, std::set<std::string>> uses;
    for (const std::string& file : ContentFiles()) {
        const std::string text = ShippedContent(file);
        for (auto match = std::sregex_iterator(text.begin(), text.end(), use); match != std::sregex_iterator(); ++match)
            uses[file].insert("templates/" + (*match)[1].str() + ".yaml");
    }
    std::map<std::string, std::vector<std::string>> scenesOf;
    for (const std::string& file : ContentFiles()) {
        if (!file.starts_with("scenes/")) continue;
        const std::string scene = fs::path(file).stem();
        std::set<std::string> reached{file};
        std::vector<std::string> open{file};
        while (!open.empty()) {
            const std::string next = open.back();
            open.pop_back();
            for (const std::string& used : uses[next])
                if (reached.insert(used).second) open.push_back(used);
        }
        for (const std::string& reachedFile : reached) scenesOf[reachedFile].push_back(scene);
    }
    return scenesOf;
}

enum class Damage { WrongType, OutOfRange, ShortList, Dangling, Duplicate, Cut, Indent, StrayByte };
constexpr std::array damageNames{"a value of the wrong type", "a number out of range", "a list emptied or cut short",
                                 "a name that nothing has",   "a duplicated line",     "a line cut short",
                                 "bad indentation",           "a stray byte"};

/// A random match of `pattern` in `line`, or none.
std::optional<std::smatch> AnyMatch(const std::string& line, const std::regex& pattern, std::mt19937& random) {
    std::vector<std::smatch> matches(std::sregex_iterator(line.begin(), line.end(), pattern), std::sregex_iterator());
    if (matches.empty()) return std::nullopt;
    return matches[std::uniform_int_distribution<std::size_t>(0, matches.size() - 1)(random)];
}

template <std::size_t n>
std::string AnyOf(const std::array<const char*, n>& choices, std::mt19937& random) {
    return choices[std::uniform_int_distribution<std::size_t>(0, n - 1)(random)];
}

/// Replaces the match's group.
std::string Replaced(const std::string& line, const std::smatch& match, int group, const std::string& by) {
    return line.substr(0, match.position(group)) + by + line.substr(match.position(group) + match.length(group));
}

/// The line damaged that way, or nothing where the line has no place for it.
std::optional<std::vector<std::string>> Damaged(std::vector<std::string> lines, std::size_t at, Damage damage,
                                                std::mt19937& random) {
    static const std::regex scalar(R"re([\w$]+:\s+([^\s,{}\[\]#][^,{}\[\]#]*?)\s*(?=[,}\]#]|$))re");
    static const std::regex number(R"re((?:^|[\s\[{,:])(-?\d+(?:\.\d+)?))re");
    static const std::regex list(R"re(\[([^\[\]]*)\])re");
    static const std::regex name(R"re((?:[\w]+:\s+|use:\s*"?|- )([A-Za-z][\w/]*))re");
    std::string& line = lines[at];
    const auto position = [&] { return std::uniform_int_distribution<std::size_t>(0, line.size())(random); };
    switch (damage) {
        case Damage::WrongType: {
            const auto found = AnyMatch(line, scalar, random);
            if (!found) return std::nullopt;
            line = Replaced(line, *found, 1, AnyOf(std::array{"some text", "[1, 2]", "{a: 1}", "~", "\"\""}, random));
            break;
        }
        case Damage::OutOfRange: {
            const auto found = AnyMatch(line, number, random);
            if (!found) return std::nullopt;
            line = Replaced(
                line, *found, 1,
                AnyOf(std::array{"-1", "-100000", "2147483648", "99999999999", ".nan", "nan", "1e999", "-0", "0"},
                      random));
            break;
        }
        case Damage::ShortList: {
            const auto found = AnyMatch(line, list, random);
            if (found) {
                const std::string items = (*found)[1];
                const auto comma = items.rfind(',');
                line =
                    Replaced(line, *found, 1, comma == std::string::npos || random() % 2 ? "" : items.substr(0, comma));
            } else if (Trim(line).starts_with("- ")) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));  // an item of a block list
            } else {
                return std::nullopt;
            }
            break;
        }
        case Damage::Dangling: {
            const auto found = AnyMatch(line, name, random);
            if (!found) return std::nullopt;
            line = Replaced(line, *found, 1, random() % 2 ? "Nowhere" : (*found)[1].str() + "X");
            break;
        }
        case Damage::Duplicate: lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), line); break;
        case Damage::Cut: line.resize(position()); break;
        case Damage::Indent: {
            const std::size_t indent = line.find_first_not_of(' ');
            if (indent > 0 && random() % 2)
                line.erase(0, std::min<std::size_t>(indent, 1 + random() % 2));
            else
                line.insert(0, std::string(1 + random() % 3, ' '));
            break;
        }
        case Damage::StrayByte:
            line.insert(
                position(), 1,
                AnyOf(std::array{"\t", "\x01", "\xff", "{", "[", ":", "\"", "&", "*", "%", "!", "|"}, random)[0]);
            break;
    }
    return lines;
}

struct Case {
    std::string file;
    std::size_t line = 0;  ///< from 0
    Damage damage{};
    std::string content;  ///< the damaged file
    std::string scene;    ///< a menu scene or a level that shows it
    bool level = false;
};

/// Those that say what the author wrote, not a blank line nor a comment.
std::vector<std::size_t> Written(const std::vector<std::string>& lines) {
    std::vector<std::size_t> written;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (!Trim(lines[i]).empty() && !Trim(lines[i]).starts_with('#')) written.push_back(i);
    return written;
}

/// `count` damages of the file, each of a kind that has a place in the line picked.
std::vector<Case> Cases(const std::string& file, int count, std::mt19937& random,
                        const std::map<std::string, std::vector<std::string>>& menuScenesOf,
                        const std::vector<std::string>& levels) {
    const std::vector<std::string> lines = Split(ShippedContent(file), '\n');
    const std::vector<std::size_t> written = Written(lines);
    std::vector<Case> cases;
    if (written.empty()) return cases;
    const auto any = [&](const auto& among) {
        return among[std::uniform_int_distribution<std::size_t>(0, among.size() - 1)(random)];
    };
    while (std::ssize(cases) < count) {
        Case made{.file = file, .line = any(written), .damage = Damage(random() % damageNames.size())};
        const auto damaged = Damaged(lines, made.line, made.damage, random);
        if (!damaged) continue;
        made.content = fmt::format("{}", fmt::join(*damaged, "\n"));
        if (made.content == ShippedContent(file)) continue;
        const auto scenes = menuScenesOf.find(file);
        if (file.starts_with("levels/"))
            made.scene = fs::path(file).stem();
        else if (file.starts_with("backend/"))
            made.scene = "";
        else if (scenes != menuScenesOf.end() && !file.starts_with("values/"))
            made.scene = any(scenes->second);
        else
            made.scene = any(levels);
        made.level = std::ranges::find(levels, made.scene) != levels.end() || file.starts_with("levels/");
        cases.push_back(std::move(made));
    }
    return cases;
}

/// What a case came to.
struct Outcome {
    enum Kind { Clear, Unclear, Crash } kind = Clear;
    std::string said;
};

/// Opens the scene as a player some way into the game would, lets it run and clicks what it can. Whatever goes wrong
/// must be a logged error or warning that names a content file.
Outcome Visit(const Case& made) {
    if (made.scene.empty()) {
        TempFolder folder;
        folder.Write("content/backend/catalogue.yaml", made.content);
        try {
            const Backend::Catalogue catalogue(folder.path() / "content");
            for (int day = 0; day < 60; ++day)
                catalogue.DealsAt(WireTime{std::chrono::sys_days{std::chrono::days{20000 + day}}});
            catalogue.Videos("game", "/media/");
        } catch (const std::runtime_error& error) {
            if (!Contains(error.what(), "catalogue.yaml")) return {Outcome::Unclear, error.what()};
        }
        return {};
    }
    const auto judged = [](const std::vector<std::string>& problems, bool opened) -> Outcome {
        for (const std::string& problem : problems)
            if (!Contains(problem, ".yaml"))
                return {Outcome::Unclear, fmt::format("{} (of all said: {})", problem, fmt::join(problems, " | "))};
        if (!opened && problems.empty()) return {Outcome::Unclear, "the scene is not opened, and nothing says why"};
        return {};
    };
    // One game at a time: the clicks, then for a level the test player.
    const auto clickedThrough = [&]() -> std::optional<Outcome> {
        TestGame game({.files = {{made.file, made.content}}});
        game.store().SetInt("highestLevel", 8);
        game.store().SetString("User", "123456789");
        game.store().SetString("selectedTower", "Gatling Tower;Plasma Tower;Flame Tower");
        game.store().SetString("nextScene", "Winter_2");
        game.store().SetString("backToScene", "01_MainMenu");
        game.store().SetInt("nuke", 2);
        bool opened = true;
        try {
            game.Open(made.scene);
            ClickAround(
                game, made.scene, [] { return nullptr; }, 15);
            game.Run(2);
        } catch (const std::runtime_error&) {
            opened = false;  // the scene did not load, or a step of the visit could not be taken; the log says why
        }
        const Outcome clicked = judged(game.Problems(), opened);
        if (clicked.kind != Outcome::Clear || !opened || !made.level) return clicked;
        return std::nullopt;
    }();
    if (clickedThrough) return *clickedThrough;
    bool opened = true;
    // The test player builds, upgrades and calls waves for a while, which the clicks above do not reach.
    std::optional<Playtest> play;
    try {
        play.emplace(made.scene, Playtest::Options{.mostTowers = 4,
                                                   .app = {.frameSeconds = 0.1, .files = {{made.file, made.content}}}});
        const float start = Time::Now();
        play->PlayUntil([&] { return Time::Now() - start > 120; });
    } catch (const std::runtime_error&) {
        opened = false;
    }
    return play ? judged(play->game().Problems(), opened) : Outcome{};
}

/// A case that runs in a process of its own, which writes its outcome to a pipe.
struct Running {
    pid_t child;
    int report;
};

Running Start(const Case& made) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
    std::cout.flush();
    std::cerr.flush();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("no fork");
    if (child == 0) {
        ::close(ends[0]);
        alarm(120);  // a hang is counted with the crashes
        Outcome outcome;
        try {
            outcome = Visit(made);
        } catch (const std::exception& error) {
            outcome = {Outcome::Crash, fmt::format("the game quits: {}", error.what())};
        }
        const std::string report = fmt::format("{}{}", static_cast<int>(outcome.kind), outcome.said);
        [[maybe_unused]] const auto written = ::write(ends[1], report.data(), report.size());
        ::close(ends[1]);
        _exit(0);
    }
    ::close(ends[1]);
    return {child, ends[0]};
}

/// Waits for the case's end.
Outcome Finish(const Running& running) {
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(running.report, buffer, sizeof buffer)) > 0;) report.append(buffer, n);
    ::close(running.report);
    int status = 0;
    waitpid(running.child, &status, 0);
    if (WIFSIGNALED(status))
        return {Outcome::Crash, WTERMSIG(status) == SIGALRM ? "hangs" : strsignal(WTERMSIG(status))};
    if (report.empty() || WEXITSTATUS(status) != 0)
        return {Outcome::Crash, fmt::format("ends with {}", WEXITSTATUS(status))};
    return {static_cast<Outcome::Kind>(report[0] - '0'), report.substr(1)};
}

/// The files of one kind, each a test of its own so that they run side by side.
struct Kind {
    std::string name;
    std::vector<std::string> folders;
    int sample;  ///< files damaged once each in the sample
};

void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

class ContentFuzz : public testing::TestWithParam<Kind> {};

TEST_P(ContentFuzz, DamageIsAnErrorWithTheFileAndNeverACrash) {
    const Kind& kind = GetParam();
    const int each = Sweeps::FuzzRounds();
    const int jobs = std::max(1, Sweeps::FuzzJobs());
    std::mt19937 random(static_cast<std::uint32_t>(Sweeps::FuzzSeed()) ^
                        static_cast<std::uint32_t>(std::hash<std::string>{}(kind.name)));
    std::vector<std::string> files;
    for (const std::string& file : ContentFiles())
        if (std::ranges::any_of(kind.folders, [&](const std::string& folder) { return file.starts_with(folder); }))
            files.push_back(file);
    ASSERT_FALSE(files.empty());
    if (each == 0) {
        std::ranges::shuffle(files, random);
        files.resize(std::min<std::size_t>(files.size(), kind.sample));
    }
    const auto menuScenesOf = MenuScenesOf();
    const auto levels = Levels();
    std::vector<Case> cases;
    for (const std::string& file : files)
        for (Case& made : Cases(file, std::max(each, 1), random, menuScenesOf, levels))
            cases.push_back(std::move(made));
    // To look into one file's cases under a debugger, with Sweeps::FuzzInPlace.
    if (const std::optional<std::string> only = Sweeps::FuzzFile())
        std::erase_if(cases, [&](const Case& made) { return made.file != *only; });

    std::map<Outcome::Kind, int> counts;
    const auto judge = [&](const Case& made, const Outcome& outcome) {
        ++counts[outcome.kind];
        if (outcome.kind == Outcome::Clear) return;
        const std::vector<std::string> lines = Split(made.content, '\n');
        ADD_FAILURE() << fmt::format("{} with {} at line {} of {} ({}), shown in {}: {}",
                                     outcome.kind == Outcome::Crash ? "crash" : "unclear",
                                     damageNames[static_cast<int>(made.damage)], made.line + 1, made.file,
                                     made.line < lines.size() ? lines[made.line] : "", made.scene, outcome.said);
    };
    // Up to `jobs` cases at once, each forked from this thread, and judged in their order.
    std::deque<std::pair<const Case*, Running>> running;
    for (const Case& made : cases) {
        if (Sweeps::FuzzInPlace()) {
            judge(made, Visit(made));
            continue;
        }
        running.emplace_back(&made, Start(made));
        if (std::ssize(running) < jobs) continue;
        judge(*running.front().first, Finish(running.front().second));
        running.pop_front();
    }
    for (const auto& [made, started] : running) judge(*made, Finish(started));
    std::cout << fmt::format("{}: {} damaged files, {} crashes, {} unclear\n", kind.name, cases.size(),
                             counts[Outcome::Crash], counts[Outcome::Unclear]);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ContentFuzz,
                         testing::Values(Kind{"Scenes", {"scenes/"}, 6},
                                         Kind{"MenuTemplates",
                                              {"templates/menu", "templates/online", "templates/selection",
                                               "templates/shop", "templates/ui"},
                                              8},
                                         Kind{"LevelTemplates",
                                              {"templates/level", "templates/creeps", "templates/towers",
                                               "templates/effects", "templates/shots"},
                                              6},
                                         Kind{"Levels", {"levels/", "regions/"}, 5},
                                         Kind{"Tables", {"DB/", "values/", "backend/"}, 6},
                                         Kind{"Looks", {"animations/", "models/"}, 4}),
                         [](const auto& info) { return info.param.name; });

// A name that it meets is only looked up on a click, which then said nothing of where the name was written. Given
// through `with:`, it is blamed where the template uses it, and its value where it is written.
TEST(ContentFuzz, AControlThatOpensASceneNoSceneHasIsAnErrorAtItsLine) {
    for (auto [scene, said] : {std::pair{"Nowhere", "no scene named \"Nowhere\""}, {"01_MainMenu", ""}}) {
        TestGame game;
        try {
            game.OpenObjects(
                fmt::format("- {{name: Canvas, Canvas: {{}}, children: [{{use: menu/Link, name: Go, "
                            "with: {{text: Go, scene: {}}}}}]}}",
                            scene));
        } catch (const std::runtime_error&) {
        }
        if (*said) {
            EXPECT_THAT(game.Problems(), testing::Contains(testing::AllOf(
                                             testing::HasSubstr("(its value from content/scenes/InPlace1.yaml:1)"),
                                             testing::HasSubstr(said))));
        } else {
            EXPECT_THAT(game.Problems(), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace Garvek
