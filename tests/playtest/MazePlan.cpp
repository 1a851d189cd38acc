/*
 * Searches for the set of walls that lengthens the crossings of a platform the most for their
 * price. Each trial varies the set, Flood finds the shortest ways around it, and Walk adds up
 * their steps and marks their nodes. The best set stays in walls_, and a last Walk over it leaves
 * the marks that IsOnRoute reads.
 */
#include "playtest/MazePlan.h"

#include "level/building/BuildPlatform.h"
#include "level/paths/Path.h"

namespace Garvek {
namespace {

constexpr std::size_t mostWalls = 14;
constexpr int trials = 12000;
/// The steps that a wall must add to be worth its tower.
constexpr float wallPrice = 0.4f;

/// For each node the one before it on a shortest way from `entry`, or -1.
std::vector<int> Flood(const NodeGraph& nodes, int entry, const std::vector<int>& walls) {
    std::vector<bool> shut(nodes.size());
    for (const NodeTD& node : nodes) shut[node.ID] = node.IsBlocked();
    for (const int wall : walls) shut[wall] = true;

    std::vector<int> before(nodes.size(), -1), open;
    // The entry is its own predecessor, which marks it as visited. If it is shut, nothing is
    // reached and every node keeps -1.
    if (!shut[entry]) open.push_back(before[entry] = entry);
    for (std::size_t i = 0; i < open.size(); ++i)
        for (const NodeTD::Link& link : nodes[open[i]].neighbourNode) {
            // A link that has corners is closed as soon as one of the two is shut, so no route
            // slips diagonally past a wall.
            const bool cornered = link.corners[0] && (shut[link.corners[0]->ID] || shut[link.corners[1]->ID]);
            if (shut[link.node->ID] || cornered || before[link.node->ID] >= 0) continue;
            before[link.node->ID] = open[i];
            open.push_back(link.node->ID);
        }
    return before;
}

}  // namespace

// By simulated annealing, since no single wall lengthens a route over open ground.
MazePlan::MazePlan(BuildPlatform& platform) : platform_(&platform), onRoute_(platform.nodeGraph.size()) {
    for (const Path* path : platform.pathList)
        for (const WPSection& section : path->wpSecList)
            if (section.platform == &platform)
                for (const int exit : section.branch ? section.exitNodeIDList : std::vector{section.exitNodeID})
                    crossings_.emplace_back(section.entryNodeID, exit);
    const int direct = Walk({});
    // Either nothing crosses here or a way is already cut off. No walls are planned then.
    if (direct == 0) return;

    const auto detour = [&](const std::vector<int>& walls) {
        const int steps = Walk(walls);
        // Two crossings of 20 steps together that grow to 26 give a detour of 3 each. A set that
        // cuts one off gets minus infinity.
        return steps > 0 ? static_cast<float>(steps - direct) / static_cast<float>(crossings_.size()) : -infinity;
    };
    Random random(1);
    std::vector<int> walls;
    float worth = 0, bestWorth = 0;
    for (int trial = 0; trial < trials; ++trial) {
        std::vector<int> varied = Vary(walls, random);
        const float heat = 0.8f * static_cast<float>(trials - trial) / trials;
        const float variedWorth = detour(varied) - wallPrice * static_cast<float>(varied.size());
        // A better set is always taken, as the exponential is then above 1. One that is worse by
        // 0.4 passes at heat 0.8 with a chance of exp(-0.5), about 0.61, and hardly ever near the
        // end. Minus infinity gives 0, so a cut-off way is never accepted.
        if (random.Value() >= std::exp((variedWorth - worth) / heat)) continue;
        walls = std::move(varied);
        if ((worth = variedWorth) > bestWorth) std::tie(walls_, bestWorth) = std::tie(walls, worth);
    }
    // This also walks the best set once more, which is needed even when it is empty: the trials
    // have overwritten onRoute_ with the routes of other sets.
    detourPerWall_ = detour(walls_) / static_cast<float>(std::max<std::size_t>(walls_.size(), 1));
}

std::vector<int> MazePlan::Vary(std::vector<int> walls, Random& random) const {
    const NodeGraph& nodes = platform_->nodeGraph;
    const NodeTD& node = nodes[random.Range(0, static_cast<int>(nodes.size()))];
    // Picking a node that is already a wall takes the wall away. One that can't hold a tower
    // leaves the set unchanged.
    if (std::erase(walls, node.ID) > 0 || node.IsBlockedForTower() || node.IsOccupied()) return walls;
    // With a full set a random wall must make room. Below that, four times in ten a wall moves
    // instead of being added.
    if (walls.size() == mostWalls || (!walls.empty() && random.Value() < 0.4f))
        walls.erase(walls.begin() + random.Range(0, static_cast<int>(walls.size())));
    walls.push_back(node.ID);
    return walls;
}

int MazePlan::Walk(const std::vector<int>& walls) {
    onRoute_.assign(onRoute_.size(), false);
    int steps = 0;
    for (const auto& [entry, exit] : crossings_) {
        const std::vector<int> before = Flood(platform_->nodeGraph, entry, walls);
        if (before[exit] < 0) return 0;
        for (int node = exit; node != entry; node = before[node], ++steps) onRoute_[node] = true;
        onRoute_[entry] = true;
        // The entry counts too, so a crossing has at least one step and 0 is left to mean cut off.
        ++steps;
    }
    return steps;
}

}  // namespace Garvek
