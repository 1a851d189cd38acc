/*
 * Parses a drawn level into rows of symbols, ties each symbol to a kind of cell, and groups cells
 * into areas. The constructor checks the shape first, then the legend, then searches for mazes,
 * and each step relies on the one before. After that, cells inside the map can be looked up
 * without further checks.
 */
#include "level/reader/LevelMap.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Garvek {
namespace {

constexpr char roadSymbol = '=';

bool IsCovered(const std::vector<Area>& areas, Cell cell) {
    return std::ranges::any_of(areas, [cell](const Area& area) { return area.Contains(cell); });
}

}  // namespace

LevelMap::LevelMap(const Node& drawing, const Region& region)
    : region_(region), rows_(Split(Trim(drawing.text()), '\n')) {
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].empty() || rows_[i].size() != rows_[0].size())
            drawing.Fail(fmt::format("row {} has {} cells, and the first {}", i + 1, rows_[i].size(), rows_[0].size()));
    // Row 0 becomes the southern one, to match y. This comes after the check, so that its messages
    // count rows from the top as drawn.
    std::ranges::reverse(rows_);
    area_.size = {rows_[0].size(), rows_.size()};
    ReadLegend(drawing);
    FindMazes();
}

void LevelMap::ReadLegend(const Node& drawing) {
    for (const auto& [symbol, kind] : region_.legend) {
        if (symbol.size() != 1) drawing.Fail(fmt::format("the legend's \"{}\" is not one character", symbol));
        kinds_[static_cast<unsigned char>(symbol[0])] = &kind;
    }
    for (char mark = 'A'; mark <= 'Z'; ++mark)
        if (!kinds_[mark]) kinds_[mark] = kinds_[roadSymbol];

    const auto check = [&](char symbol) {
        if (!kinds_[static_cast<unsigned char>(symbol)]) drawing.Fail(fmt::format("the legend has no \"{}\"", symbol));
    };
    area_.ForEach([&](Cell cell) { check(SymbolAt(cell)); });
    std::ranges::for_each(region_.wilds, check);
}

void LevelMap::FindMazes() {
    area_.ForEach([this](Cell seed) {
        if (!(*this)[seed].IsMaze() || IsCovered(mazes_, seed)) return;
        std::vector<Cell> patch{seed};
        Cell low = seed, high = seed;
        // The patch is also the queue of a flood fill. It grows while it is read, hence the index
        // instead of iterators.
        for (std::size_t i = 0; i < patch.size(); ++i)
            for (const Cell step : compass) {
                const Cell next = patch[i] + step;
                if (!area_.Contains(next) || !(*this)[next].IsMaze() || std::ranges::count(patch, next) > 0) continue;
                patch.push_back(next);
                low = glm::min(low, next);
                high = glm::max(high, next);
            }
        // Both corners belong to the maze: from (2, 3) to (4, 3) the size is (3, 1).
        mazes_.push_back({low, high - low + 1});
    });
}

Vec3 LevelMap::WorldPoint(Vec2 point, float height) const {
    // On a map of 20 by 10 cells, the corner (0, 0) lands at x = -10, z = -5.
    const Vec2 centred = point - Vec2(area_.size) * 0.5f;
    return {centred.x, height, centred.y};
}

Vec3 LevelMap::Center(const Area& area, float height) const {
    return WorldPoint(Vec2(area.first) + Vec2(area.size) * 0.5f, height);
}

std::vector<Area> LevelMap::Rectangles(const std::function<bool(const CellKind&)>& wanted) const {
    std::vector<Area> rectangles;
    area_.ForEach([&](Cell first) {
        if (!wanted((*this)[first]) || IsCovered(rectangles, first)) return;
        const auto fits = [&](const Area& strip) {
            bool alike = true;
            strip.ForEach([&](Cell cell) {
                // Contains comes before SymbolAt, which would read outside the rows for a strip
                // beyond the edge.
                alike =
                    alike && area_.Contains(cell) && SymbolAt(cell) == SymbolAt(first) && !IsCovered(rectangles, cell);
            });
            return alike;
        };
        // Grows east as far as it can, then north by whole rows. Three equal cells with two above
        // them give a 3 by 1 and a 2 by 1 rectangle.
        Area rectangle{first};
        while (fits({first + Cell(rectangle.size.x, 0)})) ++rectangle.size.x;
        while (fits({first + Cell(0, rectangle.size.y), {rectangle.size.x, 1}})) ++rectangle.size.y;
        rectangles.push_back(rectangle);
    });
    return rectangles;
}

}  // namespace Garvek
