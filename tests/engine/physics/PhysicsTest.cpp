/*
 * Checks ray casts, line casts, sphere overlaps and trigger events against small scenes whose
 * answers can be worked out by hand. The query tests ask Physics directly after placing their
 * objects, without running a frame themselves. The trigger tests run frames and let a Doorman on
 * the trigger collect the events in one string.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

// Adds a sign and the other object's name for each event, so one comparison checks both which
// events came and their order.
class Doorman : public Component, public TriggerListener {
public:
    std::string seen;
    char closesAt = 0;

    void OnTriggerEnter(Collider& other) override { Note('+', other); }
    void OnTriggerExit(Collider& other) override { Note('-', other); }

private:
    void Note(char sign, const Collider& other) {
        seen += sign + other.object().name;
        // The note is written first, so the event that closes the door is itself recorded. The
        // default of 0 matches neither sign and leaves the door open.
        if (sign == closesAt) object().SetActive(false);
    }
};

class Surveyor : public Component {
public:
    bool sawGround = false;

    void OnCreate() override { sawGround = Physics::Linecast(upAxis, -upAxis); }
};

TEST(Physics, AColliderIsFoundBeforeItsOwnTurnToBeCreated) {
    TestApp app;
    RegisterComponent<Surveyor>("Surveyor");
    // The Surveyor stands first, so its cast runs before the box has had its own turn.
    app.OpenObjects("[{Surveyor: {}}, {BoxCollider: {}}]");
    EXPECT_TRUE(Scene::FindComponent<Surveyor>()->sawGround);
}

TEST(Physics, ARayFindsTheNearestColliderOnItsLayersAndSeesMovesAtOnce) {
    TestApp app;
    app.OpenObjects(R"(
- {name: Quad, layer: 29, rotation: [90, 0, 0], scale: [4, 2, 1], BoxCollider: {size: [1, 1, 0]}}
- {name: Ball, layer: 27, position: [1.5, 2, 0], scale: 2, SphereCollider: {radius: 0.25}}
)");
    const Ray down{{1.5f, 10, 0}, -upAxis};
    // The scale of 2 doubles the radius to 0.5, which puts the top of the ball at 2 + 0.5.
    EXPECT_FLOAT_EQ(Physics::Raycast(down)->point.y, 2.5f);
    EXPECT_NEAR(Physics::Raycast(down, infinity, MaskOf(29))->distance, 10, 1e-5f);
    // The ball's top is 7.5 below the start, beyond a length of 7.
    EXPECT_FALSE(Physics::Raycast(down, 7));
    EXPECT_FALSE(Physics::Raycast({{0, 10, 1.1f}, -upAxis}));
    EXPECT_FALSE(Physics::Linecast({1.5f, 2, 0}, {1.5f, 9, 0})) << "from inside";

    app.Find("Ball").transform().Translate({5, 0, 0});
    EXPECT_EQ(Physics::Raycast(down)->collider->object().name, "Quad");
    app.Find("Quad").GetComponent<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down));
}

TEST(Physics, ASphereOverlapsATurnedBoxExactly) {
    TestApp app;
    app.OpenObjects("[{rotation: [0, 45, 0], BoxCollider: {}}]");
    // Turned by 45 degrees, the box has an edge at x = 0.707, so 1.15 leaves a gap of 0.443 and
    // 1.16 one of 0.453. Towards a face, 0.66 on both axes lies 0.433 away and 0.68 lies 0.462
    // away, although an upright bounding box would contain both centres.
    for (auto [center, overlaps] : {std::pair{Vec3(1.15f, 0, 0), true},
                                    {{1.16f, 0, 0}, false},
                                    {{0.66f, 0, 0.66f}, true},
                                    {{0.68f, 0, 0.68f}, false},
                                    {origin, true}})
        EXPECT_EQ(!Physics::OverlapSphere(center, 0.45f).empty(), overlaps) << center.x;
}

TEST(Physics, AMeshAnswersLikeTheSlopeItIsMadeOf) {
    TestApp app;
    std::vector<Vec3> corners;
    for (int x = 0; x < 20; ++x)
        for (int z = 0; z < 20; ++z)
            for (auto [dx, dz] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}})
                corners.emplace_back(x + dx, x + dx, z + dz);
    SceneObject& slope = CreateObject("Slope");
    // Locally y equals x, so in the world the height is x + 1, and the slope covers 0 to 40 in x
    // and z.
    slope.transform().SetLocal({.position = {0, 1, 0}, .scale = {2, 2, 2}});
    slope.AddComponent<MeshCollider>().SetTriangles(corners);

    Random random(7);
    for (int i = 0; i < 200; ++i) {
        // Whole numbers make every even x fall exactly on an edge between triangles, where a ray
        // must not slip through.
        const auto x = static_cast<float>(random.Range(2, 38)), z = random.Range(2.f, 38.f);
        EXPECT_NEAR(Physics::Raycast({{x, 100, z}, -upAxis}).value().point.y, x + 1, 1e-3f);
        // One unit straight above a 45 degree slope is 0.707 from it, between the two radii. The
        // mesh counts once, however many of its triangles are touched.
        EXPECT_EQ(Physics::OverlapSphere({x, x + 2, z}, 0.72f).size(), 1u);
        EXPECT_EQ(Physics::OverlapSphere({x, x + 2, z}, 0.70f).size(), 0u);
    }
    EXPECT_FALSE(Physics::Raycast({{41, 100, 5}, -upAxis}));
}

TEST(Physics, APushedBodyPassesThroughATriggerOnce) {
    TestApp app;
    app.OpenObjects(R"(
- {name: Door, position: [2, 0, 0], BoxCollider: {isTrigger: true}}
- {name: Ball, SphereCollider: {}, RigidBody: {}}
- {name: Idler, position: [2, 0, 0], SphereCollider: {}}
)");
    const Doorman& doorman = app.Find("Door").AddComponent<Doorman>();
    app.Find("Ball").GetComponent<RigidBody>()->AddForce({200, 0, 0});
    app.RunFrames(50);
    EXPECT_NEAR(app.Find("Ball").transform().position().x, 4, 1e-3f);
    app.Find("Idler").SetActive(false);
    app.RunFrames();
    EXPECT_EQ(doorman.seen, "+Idler+Ball-Ball-Idler");
}

TEST(Physics, ATriggerThatItsListenerSwitchesOffReportsNothingMore) {
    // Closing on '+' loses b's entry and a's later exit. Closing on '-' still records b, which is
    // reported as leaving first, and loses a's exit.
    for (const auto& [closesAt, seen] : {std::pair{'+', "+a"}, {'-', "+a+b-b"}}) {
        TestApp app;
        app.OpenObjects(R"(
- {name: Door, BoxCollider: {isTrigger: true}}
- {name: Balls, children: [{name: a, SphereCollider: {}}, {name: b, SphereCollider: {}}]}
)");
        Doorman& doorman = app.Find("Door").AddComponent<Doorman>();
        doorman.closesAt = closesAt;
        app.RunFrames();
        app.Find("Balls").SetActive(false);
        app.RunFrames();
        EXPECT_EQ(doorman.seen, seen);
    }
}

}  // namespace
}  // namespace Engine
