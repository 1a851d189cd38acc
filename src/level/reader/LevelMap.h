#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/reader/Region.h"

namespace Garvek {

/// Counted from the map's south-west corner: x to the east, y to the north.
using Cell = glm::ivec2;

inline const std::array<Cell, 4> compass{Cell{1, 0}, Cell{0, 1}, Cell{-1, 0}, Cell{0, -1}};

/// A rectangle of cells.
struct Area {
    Cell first{0}, size{1};

    bool Contains(Cell cell) const {
        return glm::all(glm::greaterThanEqual(cell, first)) && glm::all(glm::lessThan(cell, first + size));
    }

    template <class Visit>
    void ForEach(Visit visit) const {
        for (int y = first.y; y < first.y + size.y; ++y)
            for (int x = first.x; x < first.x + size.x; ++x) visit(Cell{x, y});
    }
};

/// A level's map, drawn in characters with north at the top. One cell is one unit, and the centre is the origin.
/// A capital letter that the legend lacks is a road cell that routes can name.
class LevelMap {
public:
    /// `region` must outlive the map.
    LevelMap(const Node& drawing, const Region& region);

    const Region& region() const { return region_; }
    const Area& area() const { return area_; }

    char SymbolAt(Cell cell) const { return rows_[cell.y][cell.x]; }
    const CellKind& KindOf(char symbol) const { return *kinds_[static_cast<unsigned char>(symbol)]; }
    const CellKind& operator[](Cell cell) const { return KindOf(SymbolAt(cell)); }
    bool IsWalkable(Cell cell) const { return area_.Contains(cell) && (*this)[cell].IsWalkable(); }

    /// From a point measured in cells from the south-west corner.
    Vec3 WorldPoint(Vec2 point, float height) const;
    Vec3 Center(const Area& area, float height) const;
    Vec3 Center(Cell cell, float height) const { return Center(Area{cell}, height); }

    /// Covers the cells that are `wanted` with rectangles, each of one symbol.
    std::vector<Area> Rectangles(const std::function<bool(const CellKind&)>& wanted) const;
    /// The bounds of each patch of maze cells.
    const std::vector<Area>& mazes() const { return mazes_; }

private:
    void ReadLegend(const Node& drawing);
    void FindMazes();

    const Region& region_;
    std::vector<std::string> rows_;  ///< from the south
    Area area_;
    std::array<const CellKind*, 256> kinds_{};
    std::vector<Area> mazes_;
};

}  // namespace Garvek
