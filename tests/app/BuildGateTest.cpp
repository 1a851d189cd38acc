#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/ProjectFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::ChildProcess;

const fs::path gate = Engine::ProjectFolder() / "cmake/fail-on-warning";

ChildProcess::Outcome RunIn(const fs::path& folder, const std::string& command) {
    return ChildProcess("env -C '" + folder.string() + "' " + command).AwaitEnd();
}

// The gate goes by the compiler's exit under -Werror, never by its words, which no gate could know in every language
// and format; and a compile that says nothing, or gives JSON's empty list, costs one compile.
TEST(BuildGate, FailsEveryCompileThatWarnsHoweverTheMessagesAreDressedAndDropsItsObject) {
    const Engine::TempFolder folder;
    folder.Write("clean.cpp", "int Answer() { return 42; }\n");
    // A note in a warning's words, which -Werror lets pass.
    folder.Write("notes.cpp",
                 "#pragma message \"warning: unused variable [-Wunused-variable]\"\nint Answer() { return 42; }\n");
    folder.Write("warns.cpp", "int Answer() { int unused = 0; return 42; }\n");
    // The compiler, first in the path, counting its compiles but not the cache's runs of the preprocessor alone.
    const fs::path compiles = folder.path() / "compiles";
    folder.Write("bin/c++", "#!/bin/sh\ncase \" $* \" in *\" -E \"*) ;; *) echo >>'" + compiles.string() +
                                "' ;; esac\nPATH=${PATH#*:} exec c++ \"$@\"\n");
    // The compiler in words that no gate knows, as in a translation that no machine has installed, and with its exit.
    folder.Write("bin/reworded",
                 "#!/bin/bash\nset -o pipefail\nc++ \"$@\" 2>&1 | sed -E 's/warning|error|note|-W[a-z=-]+/~/g' >&2\n");
    for (const char* program : {"bin/c++", "bin/reworded"})
        fs::permissions(folder.path() / program, fs::perms::owner_exec, fs::perm_options::add);
    const std::string path = "env PATH='" + (folder.path() / "bin").string() + "':\"$PATH\" ";
    const std::string cache = "env CCACHE_DIR='" + (folder.path() / "cache").string() + "' ccache ";
    // German where gcc's translations are installed; C.UTF-8 is always there, and lets LANGUAGE choose.
    const std::string german = "env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 LANGUAGE=de ";
    const std::string json = "-fdiagnostics-format=json ";

    const struct {
        std::string compile;  ///< of the source given into "out.o"
        bool cachedBefore;    ///< by a compile without the gate, as ./play's build does
        bool fails;
        int compilerRuns;
    } cases[] = {
        {"c++ -Wall -c clean.cpp", false, false, 1},
        {cache + "c++ -Wall -c clean.cpp", true, false, 0},
        {"c++ -Wall " + json + "-c clean.cpp", false, false, 1},
        {cache + "c++ -Wall " + json + "-c clean.cpp", true, false, 0},
        {"c++ -Wall -c notes.cpp", false, false, 2},
        {"c++ -Wall -c warns.cpp", false, true, 2},
        {"c++ -Wall -fdiagnostics-color=always -c warns.cpp", false, true, 2},
        {german + "c++ -Wall -c warns.cpp", false, true, 2},
        {"reworded -Wall -c warns.cpp", false, true, 2},
        {"c++ -Wall " + json + "-c warns.cpp", false, true, 2},
        {cache + "c++ -Wall -c warns.cpp", true, true, 1},
        {cache + "c++ -Wall -fdiagnostics-color=always -c warns.cpp", true, true, 1},
        {german + cache + "c++ -Wall -c warns.cpp", true, true, 1},
        {"c++ -c missing.cpp", false, true, 1},
    };
    // How often the compiles through the gate found what the compile before it stored.
    const auto hits = [&] {
        const std::string stats = RunIn(folder.path(), cache + "--print-stats").output;
        const std::size_t at = stats.find("direct_cache_hit\t");
        return at == stats.npos ? -1 : std::stoi(stats.substr(at + std::string_view("direct_cache_hit\t").size()));
    };
    for (const auto& [compile, cachedBefore, fails, compilerRuns] : cases) {
        const std::string command = path + compile + " -o out.o";
        if (cachedBefore) {
            ASSERT_EQ(RunIn(folder.path(), command).exitCode, 0) << command;
        }
        const int hitsBefore = hits();
        fs::remove(compiles);
        const ChildProcess::Outcome outcome = RunIn(folder.path(), "'" + gate.string() + "' " + command);
        EXPECT_EQ(outcome.exitCode != 0, fails) << command << "\n" << outcome.output;
        EXPECT_EQ(fs::exists(folder.path() / "out.o"), !fails) << command;
        EXPECT_EQ(hits() - hitsBefore, cachedBefore ? 1 : 0) << command;
        EXPECT_EQ(std::ranges::count(fs::exists(compiles) ? folder.Read("compiles") : "", '\n'), compilerRuns)
            << command;
        fs::remove(folder.path() / "out.o");
    }
}

/// The commands that compile, each with the build's folder as "BUILD".
std::vector<std::string> CompileCommands(const fs::path& build) {
    const ChildProcess::Outcome listed = RunIn(build, "ninja -t commands");
    EXPECT_EQ(listed.exitCode, 0) << listed.output;
    std::vector<std::string> commands;
    std::istringstream lines(listed.output);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" -c ") == line.npos) continue;
        for (std::size_t at; (at = line.find(build.string())) != line.npos;)
            line.replace(at, build.string().size(), "BUILD");
        commands.push_back(line);
    }
    return commands;
}

// The compiler cache keys on the command that follows the gate, so a flag of the strict build's own would make
// ./check and ./play rebuild everything.
TEST(BuildGate, StrictBuildsCompileAsThePlayersBuildDoes) {
    const Engine::TempFolder folder;
    std::map<std::string, std::vector<std::string>> commands;
    for (const std::string preset : {"release", "check"}) {
        const fs::path build = folder.path() / preset;
        const std::string configure = "cmake --preset " + preset + " -B '" + build.string() + "' --log-level=ERROR";
        const ChildProcess::Outcome configured = RunIn(Engine::ProjectFolder(), configure);
        ASSERT_EQ(configured.exitCode, 0) << configured.output;
        commands[preset] = CompileCommands(build);
    }
    ASSERT_THAT(commands["release"], testing::Not(testing::IsEmpty()));
    std::vector<std::string> behindTheGate;
    for (const std::string& command : commands["check"]) {
        ASSERT_TRUE(command.starts_with(gate.string() + " ")) << command;
        behindTheGate.push_back(command.substr(gate.string().size() + 1));
    }
    EXPECT_EQ(behindTheGate, commands["release"]);
}

}  // namespace
