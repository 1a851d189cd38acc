/*
 * Translates between scene names, level numbers and titles. Two constant tables are built from
 * `campaign` during static initialisation, and the lookups search them. An unknown scene gives an
 * empty optional, an unknown number an empty string. Static initialisers in other source files may
 * run before the tables are filled, so lookups belong after start-up.
 */
#include "level/navigation/LevelNameMapping.h"

#include <algorithm>
#include <array>

namespace Garvek {
namespace {

struct Level {
    const char* scene;
    const char* title;
};

// The order sets the level number: `Desert_2` at index 4 is level 5. The array has `levelCount`
// elements, so a missing row would leave null pointers, from which the strings below cannot be
// built.
constexpr std::array<Level, LevelNameMapping::levelCount> campaign{{
    {"Winter_1", "Baptism by Fire"},
    {"Underground_1", "Air Offensive"},
    {"Desert_1", "Outskirt Defence"},
    {"City_1", "Canal Assault"},
    {"Desert_2", "Trench Onslaught"},
    {"Underground_2", "Cavern Clash"},
    {"City_2", "Canal Trails"},
    {"Winter_2", "Frozen Creek"},
    {"City_3", "Urban Onslaught"},
    {"Underground_3", "Cavern Depository"},
    {"Winter_3", "Frosty Ponds"},
    {"City_4", "City Offensive"},
    {"Underground_4", "Underground Ditch"},
    {"Winter_4", "Arctic Resistance"},
    {"Underground_5", "Cave Skirmish"},
    {"Desert_3", "Desert Blitz"},
    {"Underground_6", "Cave Defence"},
    {"City_5", "Urban Resistance"},
    {"Underground_7", "Cavern Stream"},
    {"City_6", "Urban Frontier"},
    {"Winter_5", "Frozen Trench"},
    {"Desert_4", "Arid Paths"},
    {"Underground_8", "Cavern Underpass"},
    {"City_7", "Urban Canal"},
    {"Winter_6", "Frost Paths"},
    {"Desert_5", "Sand Ditch"},
    {"City_8", "Canal Conflict"},
    {"Winter_7", "Frozen Wreck"},
    {"Underground_9", "Concealed Trail"},
    {"City_9", "City Drain"},
}};

constexpr auto testScene = "City_TestOnly_9";

}  // namespace

const std::vector<LevelNameMapping::Entry> LevelNameMapping::nameLevel = [] {
    std::vector<Entry> entries;
    entries.reserve(campaign.size());
    for (int i = 0; i < levelCount; ++i) entries.push_back({campaign[i].scene, i + 1});
    // Number 0 keeps the test scene outside the campaign's levels, which start at 1.
    entries.push_back({testScene, 0});
    // Shares number 1 with `Winter_1`. `LevelOf` finds both names, but `SceneOf(1)` takes the
    // first match, so this entry has to come after the campaign.
    entries.push_back({"Winter_1_Tutorial", 1});
    return entries;
}();

const std::map<int, std::string> LevelNameMapping::levelTitle = [] {
    std::map<int, std::string> titles{{32, testScene}};
    for (int i = 0; i < levelCount; ++i) titles[i + 1] = campaign[i].title;
    return titles;
}();

std::optional<int> LevelNameMapping::LevelOf(std::string_view scene) {
    const auto found = std::ranges::find(nameLevel, scene, &Entry::scene);
    return found != nameLevel.end() ? std::optional(found->level) : std::nullopt;
}

std::string LevelNameMapping::SceneOf(int level) {
    const auto found = std::ranges::find(nameLevel, level, &Entry::level);
    return found != nameLevel.end() ? found->scene : "";
}

std::string LevelNameMapping::TitleOf(int level) { return levelTitle.contains(level) ? levelTitle.at(level) : ""; }

}  // namespace Garvek
