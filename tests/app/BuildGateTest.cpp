#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.h"
#include "support/ProjectFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Engine::ChildProcess;

/// Runs `compile` through the gate of strict builds, in `folder`.
ChildProcess::Outcome ThroughTheGate(const fs::path& folder, const std::string& compile) {
    const fs::path gate = Engine::ProjectFolder() / "cmake/fail-on-warning";
    return ChildProcess("env -C '" + folder.string() + "' '" + gate.string() + "' " + compile).AwaitEnd();
}

TEST(BuildGate, FailsACompileThatWarnsAndDropsItsObject) {
    const Engine::TempFolder folder;
    folder.Write("clean.cpp", "int Answer() { return 42; }\n");
    folder.Write("warns.cpp", "int Answer() { int unused = 0; return 42; }\n");
    // What the compiler cache does with a warning that it kept: prints it again, and succeeds.
    const std::string replayed = "sh -c 'echo \"warns.cpp:1:20: warning: unused variable\" >&2; touch \"$2\"' - -o ";

    using Case = std::tuple<std::string, const char*, bool>;
    for (const auto& [compile, object, fails] : {Case{"c++ -Wall -c clean.cpp -o clean.o", "clean.o", false},
                                                 {"c++ -Wall -c warns.cpp -o warns.o", "warns.o", true},
                                                 {replayed + "cached.o", "cached.o", true},
                                                 {"c++ -c missing.cpp -o missing.o", "missing.o", true}}) {
        const ChildProcess::Outcome outcome = ThroughTheGate(folder.path(), compile);
        EXPECT_EQ(outcome.exitCode != 0, fails) << compile << "\n" << outcome.output;
        EXPECT_EQ(fs::exists(folder.path() / object), !fails) << compile;
    }
}

TEST(BuildGate, StrictBuildsCompileAsThePlayersBuildDoes) {
    // The compiler cache keys on the command, so a flag of their own would make ./check and ./play rebuild everything.
    const auto presets = nlohmann::json::parse(std::ifstream(Engine::ProjectFolder() / "CMakePresets.json"));
    std::map<std::string, nlohmann::json> byName;
    for (const auto& preset : presets["configurePresets"]) byName[preset["name"]] = preset;

    const nlohmann::json& check = byName.at("check");
    EXPECT_EQ(check["inherits"], "release");
    EXPECT_NE(check["binaryDir"], byName.at("release")["binaryDir"]);
    EXPECT_EQ(check["cacheVariables"], nlohmann::json({{"KESTRIX_WARNINGS_FAIL", "ON"}}));
}

}  // namespace
