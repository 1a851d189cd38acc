#pragma once

#include <string>
#include <vector>

#include "engine/render/models/Model.h"
#include "level/Prelude.h"

namespace Garvek {

/// The heights at which ground may lie, from the lowest up. Creeps walk at `Road`, which is y = 0.
enum class Tier { Water, Road, Land, Hill, Peak };
constexpr auto EnumNames(Tier) { return "Water Road Land Hill Peak"; }

/// Models set down in a cell.
struct Scenery {
    enum class Turn { Any, Square, AlongRoad, Fixed };
    friend constexpr auto EnumNames(Turn) { return "Any Square AlongRoad Fixed"; }

    std::vector<Asset<Model>> models;  ///< one is drawn for each piece
    float count = 1;                   ///< a fraction is the chance of one more
    float spread = 0;                  ///< how far from the centre a piece may stand
    Vec2 scale{1};                     ///< least and most
    Turn turn = Turn::Any;
    float yaw = 0;
    Vec3 offset{0};

    static void Describe(Fields<Scenery>& fields);
};

/// What a character of a map stands for.
struct CellKind {
    /// A plot takes towers. A maze takes towers and is crossed by creeps; its obstacles take neither.
    enum class Use { None, Road, Plot, Maze, MazeNoBuild, MazeObstacle, Blocked };
    friend constexpr auto EnumNames(Use) { return "None Road Plot Maze MazeNoBuild MazeObstacle Blocked"; }

    Tier tier = Tier::Land;
    Use use = Use::None;
    std::vector<Scenery> scenery;
    Color light = Color::clear;  ///< what it sheds on the ground around it
    Node object;                 ///< a description of an object to stand in the cell
    Node platform;               ///< laid over the description of the cell's build platform

    static void Describe(Fields<CellKind>& fields);

    bool IsMaze() const { return use == Use::Maze || use == Use::MazeNoBuild || use == Use::MazeObstacle; }
    bool IsWalkable() const { return use == Use::Road || use == Use::Maze || use == Use::MazeNoBuild; }
};

}  // namespace Garvek
