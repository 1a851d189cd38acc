#include "engine/widgets/Anchor.h"

namespace Engine {
namespace {

constexpr auto names =
    "bottom-left bottom bottom-right fill-bottom "
    "left center right fill-x "
    "top-left top top-right fill-top "
    "fill-left fill-y fill-right fill";

/// What the columns of `names` span of the width, and its rows of the height.
constexpr float starts[] = {0, 0.5f, 1, 0}, ends[] = {0, 0.5f, 1, 1};

}  // namespace

void Codec<Anchor>::Read(Anchor& value, const Node& node, const ReadContext&) {
    if (!node.IsList()) {
        const auto [row, column] = std::div(ReadEnumerator(node, names), 4);
        value = {{starts[column], starts[row]}, {ends[column], ends[row]}};
    } else if (node.items().size() == 4) {
        const auto edges = Engine::Read<Vec4>(node);
        value = {{edges.x, edges.y}, {edges.z, edges.w}};
    } else {
        value = Anchor::Point(Engine::Read<Vec2>(node));
    }
}

}  // namespace Engine
