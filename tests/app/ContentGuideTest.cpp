/*
 * Takes the YAML examples out of docs/CONTENT.md, hands them to the test player as content files
 * beside two extended shipped lists, and expects Outpost to be won without errors, mostly by the
 * documented tower.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "playtest/Playtest.h"
#include "support/ProjectFolder.h"

namespace Garvek {
namespace {

std::string ReadProjectFile(const std::string& path) {
    std::ostringstream text;
    // A file that cannot be opened gives empty text, not an exception.
    text << std::ifstream(ProjectFolder() / path).rdbuf();
    return text.str();
}

/// The code blocks whose first line names a file, by its path below content/.
std::map<std::string, std::string> ExamplesIn(const std::string& page) {
    const std::string opening = "```yaml\n# content/";
    std::map<std::string, std::string> files;
    for (std::size_t at = page.find(opening); at != page.npos; at = page.find(opening, at + 1)) {
        const std::size_t path = at + opening.size(), body = page.find('\n', path);
        // The text starts at the newline ending the path line, so line numbers still count from
        // the block's first line.
        files[page.substr(path, body - path)] = page.substr(body, page.find("```", body) - body);
    }
    return files;
}

TEST(ContentGuide, ItsTowerHoldsItsLevelAgainstItsCreep) {
    Playtest::Options options;
    auto& files = options.app.files = ExamplesIn(ReadProjectFile("docs/CONTENT.md"));
    ASSERT_EQ(files.size(), 3u);
    // Appending works only while the shipped file ends with a newline, inside its list.
    files["DB/TowerDB.yaml"] = ReadProjectFile("content/DB/TowerDB.yaml") + "  - /towers/Sniper\n";
    files["DB/CreepDB.yaml"] = ReadProjectFile("content/DB/CreepDB.yaml") + "  - /creeps/BruteCreep\n";

    const Playtest::Result result = Playtest("Outpost", options).Play();

    EXPECT_THAT(result.errors, testing::IsEmpty());
    EXPECT_TRUE(result.won) << result.ToJson();
    EXPECT_EQ(result.favouriteTower(), "Sniper");
}

}  // namespace
}  // namespace Garvek
