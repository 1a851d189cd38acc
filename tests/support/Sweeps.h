#pragma once

#include <optional>
#include <string>

// How much of the shipped content the damage sweeps go through. Each is a variable of the environment; with none set,
// every sweep runs the small sample that ./check runs. docs/CONTENT.md lists them for content authors.
namespace Engine::Sweeps {

/// KESTRIX_EVERY_LINE=1: every line of every file is left out in turn, in the sweeps of the menus and of the level.
bool EveryLine();
/// KESTRIX_EVERY_LINE_FROM=N: in a sweep of every line of the menus, goes on from removal N, as a crash's log names it.
int EveryLineFrom();

/// KESTRIX_FUZZ=N: each content file is damaged N times (0, the sample).
int FuzzRounds();
/// KESTRIX_FUZZ_JOBS=N: so many damaged cases run side by side.
int FuzzJobs();
/// KESTRIX_FUZZ_SEED=N: other damage than the sample's.
int FuzzSeed();
/// KESTRIX_FUZZ_FILE=scenes/01_MainMenu.yaml: the cases of that file alone.
std::optional<std::string> FuzzFile();
/// KESTRIX_FUZZ_INPLACE=1: each case in this process, for a debugger, rather than in one of its own.
bool FuzzInPlace();

}  // namespace Engine::Sweeps
