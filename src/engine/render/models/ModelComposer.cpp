/*
 * Composes a model from a YAML description by recursion. A piece is a list of parts; each part is
 * a shape, a nested list or a use of another piece, and is built, placed, repeated and appended to
 * the result. The finish, current file and depth of use are handed down by value, so what one part
 * changes never reaches its siblings.
 */
#include "engine/render/models/ModelComposer.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Content.h"
#include "engine/assets/Fields.h"
#include "engine/render/models/Shapes.h"

namespace Engine {
namespace {

constexpr std::string_view commonKeys = " at turn scale along row mirror ring arc color tip glow smooth open ";
constexpr int deepestUse = 16;

/// What a part takes over from the group or the `use` that holds it.
struct Setting {
    // Lets a path such as ":leg" name a piece of the file being read.
    std::string file;
    Loft::Finish finish;
    int depth = 0;
};

Model ComposeParts(const Node& parts, const Setting& setting);

Model ComposePiece(const std::string& path, const Node& arguments, Setting setting) {
    const std::size_t colon = path.find(':');
    // "chair:leg" switches to the file chair, and so does plain "chair", where find gives npos and
    // substr takes everything. Only a leading colon keeps the current file.
    if (colon != 0) setting.file = path.substr(0, colon);
    const Node& file = Content::ReadRaw("models/" + setting.file + ".yaml");
    const bool whole = colon == std::string::npos;
    // A file that is a bare list has no params, so the arguments are put in directly.
    if (whole && file.IsList()) return ComposeParts(Content::Substitute(file, arguments), setting);

    Node values = Content::Substitute(file["params"]);
    if (arguments) values = values.Merged(arguments);
    return ComposeParts(Content::Substitute(file.Require(whole ? "parts" : path.substr(colon + 1)), values), setting);
}

void CheckKeys(const Node& part, std::string_view kind, std::string_view options) {
    for (const auto& [key, value] : part.entries()) {
        // The spaces make only whole words match, so "col" is not accepted for "color".
        const std::string word = " " + key + " ";
        if (key != kind && commonKeys.find(word) == commonKeys.npos && options.find(word) == options.npos)
            part.Fail(fmt::format("a \"{}\" part has no key \"{}\"", kind, key));
    }
}

Loft::Finish ReadFinish(const Node& part, Loft::Finish finish) {
    // A new colour also replaces the inherited tip, so a part that sets only color is not shaded
    // towards its group's tip. An explicit tip is read afterwards and wins.
    if (part["color"]) finish.color = finish.tip = Read<Color>(part["color"]);
    return {finish.color, Read(part["tip"], finish.tip), Read(part["glow"], finish.glow),
            Read(part["smooth"], finish.smooth), Read(part["open"], finish.open)};
}

Model ComposeUse(const Node& part, Setting setting) {
    // The setting is a copy, so this counts nesting and not the total of uses: sixteen levels pass
    // and the seventeenth fails, which ends a cycle.
    if (++setting.depth > deepestUse) part.Fail("this piece uses itself");
    Model model;
    LoadOnBehalfOf(part, [&] { model = ComposePiece(part["use"].text(), part["with"], setting); });
    return model;
}

/// The part's shape, before it is placed and repeated.
Model ComposeShape(const Node& part, Setting setting) {
    setting.finish = ReadFinish(part, setting.finish);
    const auto is = [&](std::string_view kind, std::string_view options) {
        // The key check runs for the first kind found. A part with both "parts" and "use"
        // therefore fails, as "use" is not a key of the former.
        if (part[kind]) CheckKeys(part, kind, options);
        return static_cast<bool>(part[kind]);
    };
    if (is("parts", "")) return ComposeParts(part["parts"], setting);
    if (is("use", " with ")) return ComposeUse(part, setting);
    for (const Shape& shape : AllShapes())
        if (is(shape.name, shape.options)) return shape.build(part[shape.name], part, setting.finish);
    part.Fail("a part needs a shape such as \"box\", or \"parts\", or \"use\"");
}

Mat4 ReadPlacement(const Node& part) {
    // These turn the y axis to x, y and z in turn.
    const Quat upTo[] = {Euler(0, 0, -90), noRotation, Euler(90, 0, 0)};
    const Quat along = part["along"] ? upTo[ReadEnumerator(part["along"], "x y z")] : noRotation;
    const Mat4 placed = glm::translate(Mat4(1), Read(part["at"], origin)) * Mat4(Euler(Read(part["turn"], origin)));
    // Applied from right to left: along, scale, turn, then at. The scale thus stretches the shape
    // after it has been laid along its axis.
    return glm::scale(placed, Read(part["scale"], Vec3(1))) * Mat4(along);
}

/// Replaces the model by `count` copies, the nth of them placed by `placement(n)`.
template <class Placement>
void Repeat(Model& model, const Node& written, int count, Placement placement) {
    // Bounds each repeat by itself; a row, a mirror and a ring on one part multiply.
    if (count < 1 || count > 256) written.Fail("expected 1 to 256 copies");
    Model copies;
    for (int i = 0; i < count; ++i) copies.Append(model, placement(static_cast<float>(i)));
    model = std::move(copies);
}

// Each repeat works on the result of the one before: a row of 3, mirrored and set in a ring of 4,
// gives 24 copies.
void ApplyRepeats(Model& model, const Node& part) {
    if (const Node& row = part["row"]) {
        const auto numbers = Read<Vec4>(row);
        const Vec3 step(numbers[1], numbers[2], numbers[3]);
        // A row of 3, 2, 0, 0 puts copies at x = 0, 2 and 4.
        Repeat(model, row, RoundToInt(numbers[0]), [&](float n) { return glm::translate(Mat4(1), step * n); });
    }
    if (const Node& mirror = part["mirror"]) {
        Vec3 flip(1);
        flip[ReadEnumerator(mirror, "x y z")] = -1;
        // The first copy stays as it is and the second is flipped; Append mends its winding and
        // normals.
        Repeat(model, mirror, 2, [&](float n) { return glm::scale(Mat4(1), n > 0 ? flip : Vec3(1)); });
    }
    if (const Node& ring = part["ring"]) {
        const int count = Read<int>(ring);
        const float arc = Read(part["arc"], 360.f);
        // Dividing by the count stops one step short of the arc, so a full circle does not double
        // its first copy: 4 copies stand at 0, 90, 180 and 270 degrees.
        Repeat(model, ring, count, [&](float n) { return Mat4(Euler(0, arc * n / static_cast<float>(count), 0)); });
    }
}

Model ComposeParts(const Node& parts, const Setting& setting) {
    Model model;
    for (const Node& part : parts.items()) {
        Model placed;
        // Placing comes before repeating, so mirrors and rings work about the group's origin and
        // not the part's own centre.
        placed.Append(ComposeShape(part, setting), ReadPlacement(part));
        ApplyRepeats(placed, part);
        model.Append(placed);
    }
    return model;
}

}  // namespace

// The outermost path has no current file to fall back on, so it must name one.
Model ComposeModel(const std::string& path) { return ComposePiece(path, {}, {}); }

}  // namespace Engine
