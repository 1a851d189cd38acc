/*
 * Reads the sources below src/ as plain text and fails when an #include points against the
 * layering of the folders. One helper gathers the offending lines as "path: line", and the tests
 * expect that list to be empty for each pair of patterns: which files to read, and what they must
 * not include.
 */
#include <filesystem>
#include <fstream>
#include <regex>

#include <gmock/gmock.h>

#include "support/ProjectFolder.h"

namespace {

namespace fs = std::filesystem;

/// The includes that match `forbidden`, in the files below src/ whose paths match `files`.
std::vector<std::string> Offences(const char* files, const char* forbidden) {
    const fs::path sources = Engine::ProjectFolder() / "src";
    const std::regex filePattern(files), includePattern(forbidden);
    std::vector<std::string> offences;
    int filesRead = 0;
    for (const fs::path& file : fs::recursive_directory_iterator(sources)) {
        const std::string name = file.lexically_relative(sources);
        if (!fs::is_regular_file(file) || !std::regex_search(name, filePattern)) continue;
        ++filesRead;
        std::ifstream text(file);
        // Only a directive at the very start of a line is seen; an indented one is passed over.
        for (std::string line; std::getline(text, line);)
            if (line.starts_with("#include") && std::regex_search(line, includePattern))
                offences.push_back(name + ": " + line);
    }
    // A pattern that matches no file would give an empty list and pass, for instance after a
    // folder is renamed.
    EXPECT_GT(filesRead, 0) << files;
    return offences;
}

constexpr const char* game = "^(level|combat|ui|online|frontend)/";
// FreeType names its headers by macros that <ft2build.h> defines.
constexpr const char* platformLibrary =
    "[<\"](SDL|GL|EGL|X11|curl|sqlite|SQLite|libav|libsw|unicode|glib|gio|libnotify|fontconfig|hb[-.]|harfbuzz/|"
    "ft2build|freetype|sodium|microhttpd|yaml-cpp)|^#include +FT_";

TEST(Includes, PointFromTheAppToTheGameToTheEngine) {
    // The lookahead spares quoted paths that begin with engine/, so "ui/Visit.h" is an offence
    // here and <vector> is not.
    EXPECT_THAT(Offences("^engine/", "\"(?!engine/).*\""), testing::IsEmpty());
    EXPECT_THAT(Offences(game, "\"(app|server)/"), testing::IsEmpty());
    EXPECT_THAT(Offences("^server/", "\"(?!server/|online/wire/).*\""), testing::IsEmpty());
}

TEST(Includes, OfPlatformLibrariesStayInTheSourceFilesOfEngineAndServer) {
    for (const char* files : {game, "^app/", "\\.h$"})
        EXPECT_THAT(Offences(files, platformLibrary), testing::IsEmpty());
}

}  // namespace
