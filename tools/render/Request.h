/*
 * Holds everything one run of the renderer needs, with defaults for whatever the command line
 * leaves out. `Parse` fills it, and the renderer then just reads it.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Transform.h"

namespace Garvek {

/// What the command line of `kestrix-render` asks for.
struct Request {
    // The defaults in brackets repeat the initialisers of the fields below, so change both
    // together.
    static constexpr auto usage = R"(usage: kestrix-render SCENE|FILE.yaml OUT.png [options]
  --size WxH            of the picture (1366x768)
  --supersample N       draws N times as large and averages (1)
  --seconds S           lets the scene run first (0)
  --frames N --fps F    writes raw RGBA frames to OUT, F to the second (30)
  --camera X,Y,Z,P,Y    puts the camera there, with that pitch and yaw; repeat it for each frame of a move
  --item ID,X,Z         uses that support item there, as the first picture is taken
  --click NAME          clicks a widget and waits a second; may be repeated
  --saved KEY=VALUE     a saved number or text to start with; may be repeated
  --upgraded            gives every tower its last level
  --transparent         leaves out the background and the sky
  --hide-interface      leaves out every canvas, and the marks along the routes
  --fine                draws as on a GPU, with anti-aliasing and softer shadows
A file in a folder called "levels" is read as a level, and any other as a list of objects.)";

    struct ItemUse {
        int prefabID = 0;
        Engine::Vec3 target;
    };

    /// Throws `std::invalid_argument`.
    static Request Parse(std::span<const std::string> arguments);

    std::filesystem::path scene, output;
    // The size of the finished picture; drawing happens at `supersample` times each side.
    int width = 1366, height = 768, supersample = 1;
    float seconds = 0;
    // Decides the kind of output: empty gives a single PNG, a number gives that many raw frames.
    std::optional<int> frames;
    int framesPerSecond = 30;
    // One pose for each frame, the last one held; empty keeps the scene's own camera.
    std::vector<Engine::Pose> cameras;
    std::optional<ItemUse> item;
    std::vector<std::string> clicks;
    std::vector<std::pair<std::string, std::string>> saved;
    bool upgraded = false, transparent = false, hideInterface = false, fine = false;
};

}  // namespace Garvek
