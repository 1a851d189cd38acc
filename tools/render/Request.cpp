/*
 * Turns the command line into a `Request`. `Parse` takes the scene and the output by position,
 * then offers each further argument to `FindSwitch`, and what is no switch goes to `SetOption`
 * together with the argument after it. The small readers above them check the form of a value and
 * throw with a message that quotes it.
 */
#include "Request.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Text.h"

namespace Garvek {
namespace {

using namespace Engine;

std::vector<std::string> Pieces(const std::string& text, char separator, std::size_t count) {
    std::vector<std::string> pieces = Split(text, separator);
    if (pieces.size() == count) return pieces;
    throw std::invalid_argument(fmt::format("expected {} values parted by '{}', not \"{}\"", count, separator, text));
}

// An empty optional compares as less than any number, so text that is no number fails the same
// test as 0 or -3.
int Count(const std::string& text) {
    if (const auto number = ParseInt(text); number > 0) return *number;
    throw std::invalid_argument(fmt::format("expected a whole number above 0, not \"{}\"", text));
}

Pose ReadPose(const std::string& text) {
    std::vector<float> numbers;
    for (const std::string& piece : Pieces(text, ',', 5)) numbers.push_back(std::stof(piece));
    return {{numbers[0], numbers[1], numbers[2]}, Euler(numbers[3], numbers[4], 0)};
}

bool* FindSwitch(Request& request, const std::string& option) {
    if (option == "--upgraded") return &request.upgraded;
    if (option == "--transparent") return &request.transparent;
    if (option == "--hide-interface") return &request.hideInterface;
    return option == "--fine" ? &request.fine : nullptr;
}

// `--saved`, `--camera` and `--click` add to a list when repeated; for the other options the last
// value wins.
void SetOption(Request& request, const std::string& option, const std::string& value) {
    if (option == "--size") {
        const auto sides = Pieces(value, 'x', 2);
        request.width = Count(sides[0]);
        request.height = Count(sides[1]);
    } else if (option == "--saved") {
        const auto pair = Pieces(value, '=', 2);
        request.saved.emplace_back(pair[0], pair[1]);
    } else if (option == "--supersample") {
        request.supersample = Count(value);
    } else if (option == "--seconds") {
        request.seconds = std::stof(value);
    } else if (option == "--frames") {
        request.frames = Count(value);
    } else if (option == "--fps") {
        request.framesPerSecond = Count(value);
    } else if (option == "--camera") {
        request.cameras.push_back(ReadPose(value));
    } else if (option == "--item") {
        const auto use = Pieces(value, ',', 3);
        // The target lies at height 0: `3,10,-4` means item 3 at (10, 0, -4).
        request.item = {Count(use[0]), {std::stof(use[1]), 0, std::stof(use[2])}};
    } else if (option == "--click") {
        request.clicks.push_back(value);
    } else {
        throw std::invalid_argument(fmt::format("unknown option {}", option));
    }
}

}  // namespace

Request Request::Parse(std::span<const std::string> arguments) {
    if (arguments.size() < 2) throw std::invalid_argument("expected a scene and a file to write");
    Request request{.scene = arguments[0], .output = arguments[1]};
    for (std::size_t i = 2; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // `++i` steps over the value, so that the next turn does not read it as an option. The
        // bounds test keeps a last option without a value from reading past the span.
        if (bool* chosen = FindSwitch(request, option))
            *chosen = true;
        else
            SetOption(request, option, ++i < arguments.size() ? arguments[i] : "");
    }
    return request;
}

}  // namespace Garvek
