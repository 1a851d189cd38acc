#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Garvek {

/// The catalogue of levels.
class LevelNameMapping {
public:
    struct Entry {
        std::string scene;
        int level;
    };

    static constexpr int levelCount = 30;

    /// The campaign in order, then the test level and the tutorial, which counts as level 1.
    static const std::vector<Entry> nameLevel;
    static const std::map<int, std::string> levelTitle;

    static std::optional<int> LevelOf(std::string_view scene);
    /// The first scene of that number; empty when there is none.
    static std::string SceneOf(int level);
    /// Empty when there is none.
    static std::string TitleOf(int level);
};

}  // namespace Garvek
