/*
 * Checks in what order a scene calls its components back, and how it copies templates, changes
 * scenes, steps fixed time and places children. The component here appends a note for each
 * callback to one global string, and a test opens objects through the app, acts on them, runs
 * frames and compares the string. Reading the string empties it, so a comparison covers the calls
 * since the last reading.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/assets/Templates.h"
#include "engine/core/Time.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string calls;

/// Writes each callback down as its object's name and a letter.
class Witness : public Component {
public:
    Ref<SceneObject> other;

    static void Describe(Fields<Witness>& fields) { fields.Add("other", &Witness::other); }
    void OnCreate() override { Note('C'); }
    void OnEnable() override { Note('E'); }
    void OnStart() override { Note('S'); }
    void OnFixedStep() override { Note('X'); }
    void OnFrame() override { Note('F'); }
    void OnDisable() override { Note('D'); }
    void OnDestroy() override { Note('Z'); }

private:
    void Note(char letter) { calls += object().name + letter + ' '; }
};

class SceneTest : public testing::Test {
protected:
    // The member `app` is built before this body runs, so the type is registered once the app
    // exists and before a test opens a scene that names it. `calls` is global and would otherwise
    // carry notes over from the test before.
    SceneTest() {
        RegisterComponent<Witness>("Witness");
        calls.clear();
    }

    static std::string Calls() { return std::exchange(calls, ""); }

    TestApp app{{.files = {{"scenes/Other.yaml", "[{name: n, Witness: {}}]"},
                           {"scenes/Broken.yaml", "- {name: n, Witness: {}}\n- {Nonsense: {}}"},
                           {"templates/t.yaml", "{Witness: {other: k}, children: [{name: k}]}"}}}};
};

TEST_F(SceneTest, CallbacksFollowActivityAndTheComponentsOwnSwitch) {
    app.OpenObjects(
        "[{name: a, Witness: {}}, {name: b, active: false, Witness: {}}, {name: c, Witness: {enabled: false}}]");
    EXPECT_EQ(Calls(), "aC aE cC aS aX aF ");

    app.Find("a").SetActive(false);
    app.Find("b").SetActive(true);
    app.Find("c").GetComponent<Witness>()->SetEnabled(true);
    app.RunFrames();
    EXPECT_EQ(Calls(), "aD bC bE cE bS cS bX cX bF cF ");

    const Ref<SceneObject> b = &app.Find("b");
    Destroy(b);
    EXPECT_TRUE(b);
    app.Find("a").SetActive(true);
    app.RunFrames();
    // Destroying waits for the end of the frame: b still gets its X and F, then D and Z, and the
    // reference turns false after that. Object a gets no second C or S, and having been enabled
    // again it now comes after c.
    EXPECT_EQ(Calls(), "aE bX cX aX bF cF aF bD bZ ");
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndATemplateGetsNoCallbacks) {
    app.OpenObjects("[{name: outside}]");
    SceneObject& original = LoadTemplate("t");
    SceneObject& copy = Instantiate(original, {1, 2, 3}, noRotation);
    EXPECT_EQ(Calls(), "tCloneC tCloneE ");
    // The template's `other` names its own child, so in the copy it has to point to the copy's
    // child.
    EXPECT_EQ(copy.GetComponent<Witness>()->other, copy.GetChild(0));
    EXPECT_EQ(copy.GetChild(0)->transform().position(), Vec3(1, 2, 3));

    copy.GetComponent<Witness>()->other = &app.Find("outside");
    EXPECT_EQ(Instantiate(copy).GetComponent<Witness>()->other, &app.Find("outside"));
    EXPECT_THAT(Scene::FindObjects([](auto& object) { return object.name == "k"; }, Include::Inactive),
                ElementsAre(copy.GetChild(0), testing::_, original.GetChild(0)));
}

TEST_F(SceneTest, OnlySurvivorsOutliveTheirScene) {
    app.OpenObjects("[{name: a, Witness: {}}, {name: s, Witness: {}}]");
    KeepAcrossScenes(app.Find("s"));
    Calls();
    Scene::Load("Other");
    app.RunFrames();
    // Load takes effect after the frame has run: both old objects get X and F, then a alone is
    // torn down and n is created.
    EXPECT_EQ(Calls(), "aX sX aF sF aD aZ nC nE ");
    EXPECT_EQ(Scene::Name(), "Other");
    EXPECT_TRUE(Scene::FindByName("s"));
}

TEST_F(SceneTest, ASceneThatCannotBeLoadedLeavesTheRunningOne) {
    app.Open("Other");
    const Ref<SceneObject> running = &app.Find("n");
    for (const char* name : {"Missing", "../scenes/Other", "Broken"}) {
        Scene::Load(name);
        app.RunFrames();
    }
    EXPECT_TRUE(running);
    EXPECT_EQ(Scene::Name(), "Other");
    EXPECT_THAT(app.Problems(), ElementsAre(HasSubstr("Missing"), HasSubstr("../"), HasSubstr("Broken.yaml:2")));
}

TEST_F(SceneTest, FixedStepsFollowTheTimeScale) {
    app.Open("Other");
    const auto stepsIn = [&](int frames) {
        Calls();
        app.RunFrames(frames);
        return std::ranges::count(Calls(), 'X');
    };
    EXPECT_EQ(stepsIn(50), 50);
    Time::SetScale(3);
    EXPECT_EQ(stepsIn(50), 150);
    Time::SetFixedStep(0.06f);
    Time::SetFixedStep(0);
    // The step of 0 is ignored and 0.06 stays: a frame gave 3 steps at scale 3, and a step three
    // times as long makes that 1.
    EXPECT_EQ(stepsIn(50), 50);
    Time::SetScale(0);
    EXPECT_EQ(stepsIn(50), 0);
}

TEST_F(SceneTest, CatchingUpAfterAStallIsBounded) {
    app.Open("Other");
    Time::SetScale(1000);
    Calls();
    app.RunFrames();
    EXPECT_LE(std::ranges::count(Calls(), 'X'), 64);
}

TEST_F(SceneTest, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
    app.OpenObjects("[{name: p, rotation: [0, 90, 0], scale: 2, children: [{name: k, position: [0, 0, 1]}]}]");
    SceneObject& child = app.Find("k");
    // Scale 2 makes (0, 0, 1) into (0, 0, 2), and the turn of 90 degrees about y brings it to (2,
    // 0, 0).
    EXPECT_TRUE(Coincide(child.transform().position(), {2, 0, 0}));
    app.Find("p").transform().Translate({0, 5, 0});
    EXPECT_TRUE(Coincide(child.transform().position(), {2, 5, 0}));
    child.SetParent(nullptr);
    EXPECT_TRUE(Coincide(child.transform().localPosition(), {2, 5, 0}));
    EXPECT_TRUE(Coincide(child.transform().forward(), rightAxis));
    EXPECT_EQ(child.transform().localScale(), Vec3(2));
}

}  // namespace
}  // namespace Engine
