/*
 * Turns the routes of a level into Path objects and the landmarks that go with them. Read first
 * traces the marks of each route into cells and makes its path, then links paths by route name,
 * and last places bases, gates and lines, since it takes the links to know which routes are
 * entrances. Walking routes are found by a search over the road cells, while flying ones go from
 * mark to mark. The cells with a gate or base are remembered, so that routes can share one.
 */
#include "level/reader/RouteReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "level/paths/Path.h"
#include "level/paths/PathIndicator.h"
#include "level/reader/Placement.h"

namespace Garvek {

struct RouteReader::Route {
    Node through;      ///< the marks that it passes, such as "A C B"
    bool fly = false;  ///< straight from mark to mark, where otherwise it follows the road
    Node next;
    bool loop = false, warpToStart = false;
    float width = 0.2f;  ///< how far creeps stray from its middle
    std::string gate = "level/Gate", base = "level/Base";
    std::string line;  ///< the template that shows the way, if not the usual one

    // These two are not read from the description: Read sets the name from the route's key, and
    // the cells come from Trace.
    std::string name;
    std::vector<Cell> cells;

    static void Describe(Fields<Route>& fields) {
        fields.Add("through", &Route::through).Add("fly", &Route::fly).Add("next", &Route::next);
        fields.Add("loop", &Route::loop).Add("warpToStart", &Route::warpToStart).Add("width", &Route::width);
        fields.Add("gate", &Route::gate).Add("base", &Route::base).Add("line", &Route::line);
    }
};

std::vector<Path*> RouteReader::Read(const Node& source) {
    std::vector<Route> routes;
    std::vector<Path*> paths;
    for (const auto& [name, node] : source.entries()) {
        // A bare text such as "A B" is short for a route with nothing but `through`.
        Route route = node.IsText() ? Route{.through = node} : Engine::Read<Route>(node, {node.Require("through")});
        route.name = name;
        route.cells = Trace(route);
        paths.push_back(&AddPath(routes.emplace_back(std::move(route))));
    }

    // A route counts as an entrance until an earlier one names it as its next.
    std::vector<bool> starts(routes.size(), true);
    for (std::size_t i = 0; i < routes.size(); ++i)
        for (const Node& name : routes[i].next.items()) {
            // A name that is not found gives routes.size(). Since links may lead only down the
            // list, they can't form a circle: route 1 may go on to 2, but not to 0 or itself.
            const std::size_t next = std::ranges::find(routes, name.text(), &Route::name) - routes.begin();
            if (next <= i || next == routes.size()) name.Fail("expected the name of a route further down the list");
            paths[i]->nextPath.emplace_back(paths[next]);
            starts[next] = false;
        }

    for (std::size_t i = 0; i < routes.size(); ++i) {
        const Route& route = routes[i];
        const std::vector<Cell>& cells = route.cells;
        // Taking the last two cells is sound because Trace returns at least two: it asks for two
        // marks, and a walk adds one cell or more.
        if (!route.next) AddLandmark(Using(route.base, source), cells.back(), cells.back() - cells[cells.size() - 2]);
        if (!starts[i]) continue;
        AddLandmark(Using(route.gate, source), cells[0], cells[1] - cells[0]);
        const std::string usualLine = route.fly ? "level/FlightLine" : "level/RouteLine";
        SceneObject& line = Place(Using(route.line.empty() ? usualLine : route.line, source), root_);
        line.GetOrAddComponent<PathIndicator>().path = paths[i];
    }
    return paths;
}

std::vector<Cell> RouteReader::Trace(const Route& route) const {
    std::string marks = route.through.text();
    std::erase(marks, ' ');
    if (marks.size() < 2) route.through.Fail("expected two marks or more");

    // The first mark must stand on the map exactly once, as must each mark of a flying route. A
    // later mark of a walking route may stand on several cells, and the nearest by road is taken.
    std::vector<Cell> cells{FindMark(marks[0], route.through)};
    for (const char mark : marks.substr(1)) {
        if (route.fly)
            cells.push_back(FindMark(mark, route.through));
        else
            std::ranges::copy(Walk(cells.back(), mark, route.through), std::back_inserter(cells));
    }
    return cells;
}

/// The shortest walk to the nearest cell of that symbol, without the cell that it starts from.
std::vector<Cell> RouteReader::Walk(Cell from, char to, const Node& source) const {
    struct Step {
        Cell cell;
        std::size_t previous;
    };
    // The list is both the queue of a breadth-first search and the record of cells seen. Cells are
    // reached in order of distance, so the first match ends a shortest walk. Steps point back by
    // index because push_back can move the elements.
    std::vector<Step> steps{{from, 0}};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The start is passed over, so a walk may lead from one cell of a symbol to another of the
        // same symbol.
        if (i > 0 && map_.SymbolAt(steps[i].cell) == to) {
            std::vector<Cell> cells;
            // Following the steps back gives the walk from its end, hence the reversed copy;
            // stopping at step 0 leaves out the start.
            for (std::size_t step = i; step > 0; step = steps[step].previous) cells.push_back(steps[step].cell);
            return {cells.rbegin(), cells.rend()};
        }
        for (const Cell direction : compass) {
            const Cell next = steps[i].cell + direction;
            if (map_.IsWalkable(next) && std::ranges::count(steps, next, &Step::cell) == 0) steps.push_back({next, i});
        }
    }
    source.Fail(fmt::format("no road leads to \"{}\"", to));
}

Cell RouteReader::FindMark(char mark, const Node& source) const {
    std::vector<Cell> found;
    map_.area().ForEach([&](Cell cell) {
        if (map_.SymbolAt(cell) == mark) found.push_back(cell);
    });
    if (found.size() != 1) source.Fail(fmt::format("expected one \"{}\" on the map, not {}", mark, found.size()));
    return found[0];
}

SceneObject* RouteReader::MazeAt(Cell cell) const {
    if (!map_[cell].IsMaze()) return nullptr;
    // A maze and its platform share an index, so `mazes_` must keep the order of the map's mazes.
    return mazes_[std::ranges::find_if(map_.mazes(), [cell](auto& maze) { return maze.Contains(cell); }) -
                  map_.mazes().begin()];
}

/// The waypoints are the ends, the corners, and each maze with the road cells on either side of it.
Path& RouteReader::AddPath(const Route& route) {
    SceneObject& object = CreateObject(route.name, &root_);
    Path& path = object.AddComponent<Path>();
    path.loop = route.loop;
    path.warpToStart = route.warpToStart;
    path.dynamicOffset = route.width;

    const std::vector<Cell>& cells = route.cells;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (SceneObject* maze = MazeAt(cells[i])) {
            // This also makes sure that the list has a last waypoint when the next line asks for
            // it.
            if (i == 0) route.through.Fail("a route starts on a road");
            // Neighbouring cells of one maze add a single waypoint, the maze's platform.
            if (path.waypointTList.back() != maze) path.waypointTList.emplace_back(maze);
        } else if (i == 0 || i + 1 == cells.size() || cells[i + 1] - cells[i] != cells[i] - cells[i - 1] ||
                   MazeAt(cells[i - 1]) || MazeAt(cells[i + 1])) {
            SceneObject& waypoint = CreateObject("Waypoint", &object);
            constexpr float aboveRoad = 0.03f;
            waypoint.transform().SetLocalPosition(map_.Center(cells[i], aboveRoad));
            path.waypointTList.emplace_back(&waypoint);
        }
    }
    return path;
}

void RouteReader::AddLandmark(const Node& description, Cell cell, Cell heading) {
    // The first landmark on a cell stays, so two routes that end on one cell share the base of the
    // route higher in the list.
    if (std::ranges::count(landmarks_, cell) > 0) return;
    landmarks_.push_back(cell);
    Place(description, root_, {map_.Center(cell, 0), LookRotation(Vec3(heading.x, 0, heading.y))});
}

}  // namespace Garvek
