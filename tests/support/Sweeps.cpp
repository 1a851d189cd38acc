/*
 * Reads the settings of test sweeps from environment variables, afresh on each call.
 */
#include "support/Sweeps.h"

#include <cstdlib>

namespace Engine::Sweeps {
namespace {

int Setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    // The fallback serves only an unset variable; atoi turns text that is no number into 0.
    return value ? std::atoi(value) : otherwise;
}

}  // namespace

bool EveryLine() { return Setting("KESTRIX_EVERY_LINE", 0) != 0; }
int EveryLineFrom() { return Setting("KESTRIX_EVERY_LINE_FROM", 0); }

int FuzzRounds() { return Setting("KESTRIX_FUZZ", 0); }
int FuzzJobs() { return Setting("KESTRIX_FUZZ_JOBS", 1); }
int FuzzSeed() { return Setting("KESTRIX_FUZZ_SEED", 16); }

std::optional<std::string> FuzzFile() {
    const char* file = std::getenv("KESTRIX_FUZZ_FILE");
    // A variable set to nothing gives an empty string, not nullopt.
    return file ? std::optional<std::string>(file) : std::nullopt;
}

bool FuzzInPlace() { return Setting("KESTRIX_FUZZ_INPLACE", 0) != 0; }

}  // namespace Engine::Sweeps
