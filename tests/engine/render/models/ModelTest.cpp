/*
 * Composes models from short texts and checks the resulting triangles by measurement: enclosed
 * volume, normals, vertex places and colours. Faulty parts must raise an error that names their
 * line, and finally the game's own models are loaded one by one. Corner turns a position in the
 * index list into a point, and the measuring functions take three such positions as a triangle.
 */
#include "engine/render/models/Model.h"

#include <gmock/gmock.h>

#include "engine/assets/Content.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::HasSubstr;

// Returns a copy, as the app that loaded the model ends with this function.
Model Compose(const std::string& yaml, const std::string& path = "Test") {
    const TestApp app({.files = {{"models/Test.yaml", yaml}}});
    return *Model::Load(path);
}

Vec3 Corner(const Model& model, std::size_t index) { return model.vertices[model.indices[index]].position; }

/// Right only for a closed skin whose triangles all run clockwise from outside. The apex is off every face's plane.
float Volume(const Model& model) {
    // Each triangle forms a tetrahedron with the apex, counted as positive or negative by the side
    // it shows. On a closed skin the parts outside the solid cancel out; a missing or reversed
    // triangle leaves the sum wrong.
    const Vec3 apex(7, 5, 3);
    float volume = 0;
    for (std::size_t i = 0; i < model.indices.size(); i += 3)
        volume += glm::dot(Corner(model, i) - apex, glm::cross(Corner(model, i + 1) - Corner(model, i),
                                                               Corner(model, i + 2) - Corner(model, i)));
    return volume / 6;
}

bool NormalsFaceOutward(const Model& model) {
    for (std::size_t i = 0; i < model.indices.size(); ++i) {
        const std::size_t first = i - i % 3;
        const Vec3 a = Corner(model, first), b = Corner(model, first + 1), c = Corner(model, first + 2);
        // Each corner must carry the normal of its own flat face, so normals smoothed across an
        // edge fail too.
        if (Distance(model.vertices[model.indices[i]].normal, Normalized(glm::cross(b - a, c - a))) > 0.01f)
            return false;
    }
    return true;
}

TEST(Model, SolidsAreClosedAndFaceOutward) {
    // The volumes are worked out by hand. With 4 sides, a radius of 1 gives a square of area 2, so
    // the cylinder has 2 * 2 = 4 and the cone 2 * 3 / 3 = 2. The cut takes four prisms of 0.125
    // off a box of 4. In the last one, scale gives 6, and row, mirror and ring multiply it by 2, 2
    // and 3 to 72.
    const std::pair<std::string, float> solids[] = {
        {"box: [1, 2, 3]", 6},
        {"box: [2, 1, 2], cut: 0.5", 3.5f},
        {"box: [3, 1, 3], bevel: 1, cut: 0", 13.f / 3},
        {"box: [2, 3, 2], taper: 0, lean: [1, 0]", 4},
        {"cylinder: [1, 2], sides: 4, along: z", 4},
        {"cone: [1, 3], sides: 4", 2},
        {"sphere: [1, 2, 3], sides: 4", 8},
        {"dome: 1, sides: 4", 2.f / 3},
        {"torus: [2, 1], sides: 4", 16},
        {"lathe: [[1, 0], [1, 1], [0, 4]], sides: 4", 4},
        {"rod: [[0, 0, 0, 1], [3, -4, 0, 1]]", 10},
        {"extrude: [[0, 0], [3, 0], [3, 2], [2, 2], [2, 1], [1, 1], [1, 2], [0, 2]], height: 2", 10},
        {"profile: [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], width: 2", 6},
        {"box: 1, at: [2, 0, 0], turn: [10, 20, 30], scale: [1, 2, 3], row: [2, 0, 9, 0], mirror: x, ring: 3", 72},
    };
    for (const auto& [part, volume] : solids) {
        const Model model = Compose("[{" + part + "}]");
        EXPECT_NEAR(Volume(model), volume, 0.01f) << part;
        EXPECT_TRUE(NormalsFaceOutward(model)) << part;
    }
}

TEST(Model, AUsedPieceTakesArgumentsColourAndPlace) {
    const Model model = Compose(R"(
params: {size: 1}
Tile: [{quad: $size}]
Floor: [{use: ":Tile", with: {size: 4}, color: "#ff0000", glow: 1, turn: [90, 0, 0], at: [0, 1, 0]}]
)",
                                "Test:Floor");
    ASSERT_EQ(model.vertices.size(), 4u);
    for (const Model::Vertex& vertex : model.vertices) {
        // The size of 4 passed in replaces the default of 1, so texture coordinates from 0 to 1
        // span -2 to 2. The turn lays the quad flat, facing up.
        EXPECT_LT(Distance(vertex.position, Vec3(vertex.uv.x * 4 - 2, 1, vertex.uv.y * 4 - 2)), 1e-4f);
        EXPECT_LT(Distance(vertex.normal, upAxis), 1e-4f);
        EXPECT_EQ(vertex.color, Color::red);
        EXPECT_EQ(vertex.glow, 1);
    }
    EXPECT_TRUE(NormalsFaceOutward(model));
}

TEST(Model, AFaultyPartIsReportedWithItsLine) {
    for (const std::string part : {"box: 1, sides: 5", "ball: 1", "box: 1, cone: 1", "cylinder: 1, sides: 2",
                                   "lathe: [[1, 1]]", "box: 1, ring: 0", "use: Test", "use: Missing"}) {
        EXPECT_THAT([&] { Compose("- {box: 1}\n- {" + part + "}"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr("Test.yaml:2")))
            << part;
    }
}

TEST(Model, EveryPieceOfTheGameComposes) {
    const TestApp app;
    for (const std::string& file : Content::List("models")) {
        const Node& pieces = Content::ReadRaw("models/" + file + ".yaml");
        // A file is either a list of parts, loaded by the file's name, or a map of pieces, each
        // loaded as file:piece.
        if (pieces.IsList()) {
            EXPECT_FALSE(Model::Load(file)->indices.empty()) << file;
            continue;
        }
        for (const auto& [piece, parts] : pieces.entries()) {
            // Holds default arguments and is no piece.
            if (piece == "params") continue;
            EXPECT_FALSE(Model::Load(file + ":" + piece)->indices.empty()) << file << ":" << piece;
        }
    }
}

}  // namespace
}  // namespace Engine
