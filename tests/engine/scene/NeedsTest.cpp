/*
 * Tests what happens to components whose declared needs are not met. The small components state
 * their needs in Describe, and some count their callbacks; the fixture registers them by name so
 * that scene texts can use them. The tests open such scenes and compare which components are
 * withheld, how often they were called and which problems the app lists. That list grows as long
 * as the fixture's app lives, so a test that opens several scenes notes its size beforehand or
 * picks out single entries.
 */
#include "engine/scene/Needs.h"

#include <gmock/gmock.h>

#include "engine/assets/Action.h"
#include "engine/assets/Templates.h"
#include "engine/scene/Scene.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Marker : public Component {
public:
    static void Describe(Fields<Marker>&) {}
};

/// Counts its callbacks, and needs what a screen would: a button, a label on a part of its panel, a list of rows, a
/// marker of its own and one in the scene.
class Needy : public Component {
public:
    Ref<SceneObject> button, panel, rows;
    Ref<Needy> peer;
    int calls = 0;

    static void Describe(Fields<Needy>& fields) {
        fields.Add("button", &Needy::button).Required();
        // Not Required, so it may be left out, as b and c do in the fixture's scene; once a panel
        // is given, its child Title must carry a Marker.
        fields.Add("panel", &Needy::panel).With<Marker>("Title");
        fields.Add("rows", &Needy::rows).WithChildren(2).Add("peer", &Needy::peer).Required();
        // Bound to the counting callback, so an action that gets through shows up in calls.
        fields.Action("Call", &Needy::OnFrame);
    }
    void OnCreate() override { ++calls; }
    void OnStart() override { ++calls; }
    void OnFrame() override { ++calls; }
};

class Housed : public Needy {
public:
    // Takes over the needs of Needy and adds two about its own object: a Marker on it and at least
    // one child.
    static void Describe(Fields<Housed>& fields) { fields.Inherit<Needy>().Needs<Marker>().NeedsChildren(); }
};

class Caller : public Component {
public:
    std::vector<Action> actions;
    static void Describe(Fields<Caller>& fields) { fields.Add("actions", &Caller::actions); }
};

// Counts as a Marker by its type, but can itself be left out for want of a button.
class NeedyMarker : public Marker {
public:
    Ref<SceneObject> button;
    static void Describe(Fields<NeedyMarker>& fields) { fields.Add("button", &NeedyMarker::button).Required(); }
};

/// Reads the instance of a `Marker` that the scene must hold.
class Guest : public Component {
public:
    // Stays 0 for a guest that is left out, since even OnCreate is not called.
    int calls = 0;
    static void Describe(Fields<Guest>& fields) { fields.NeedsInScene<Marker>(); }
    void OnCreate() override { ++calls; }
};

/// Needs its shot only where it shoots.
class Armed : public Component {
public:
    Ref<SceneObject> shot;
    bool shoots = false;
    static void Describe(Fields<Armed>& fields) {
        // The condition reads another field of the same component, so it depends on the values
        // that the scene gives.
        fields.Add("shoots", &Armed::shoots)
            .Add("shot", &Armed::shot)
            .RequiredFor("one that shoots", [](const Armed& armed) { return armed.shoots; });
    }
};

class Vital : public Component {
public:
    Ref<SceneObject> button;
    // Vital raises the stakes: without its button the whole scene is refused, not just this
    // component.
    static void Describe(Fields<Vital>& fields) { fields.Add("button", &Vital::button).Required().Vital(); }
};

class Needs : public testing::Test {
protected:
    Needs() {
        // Must come before a scene or template that uses these names is opened, hence in the
        // constructor.
        RegisterComponent<Marker>("Marker");
        RegisterComponent<Needy>("Needy");
        RegisterComponent<Housed>("Housed");
        RegisterComponent<Vital>("Vital");
        RegisterComponent<Armed>("Armed");
        RegisterComponent<Caller>("Caller");
        RegisterComponent<NeedyMarker>("NeedyMarker");
        RegisterComponent<Guest>("Guest");
    }

    /// The scene with `a` described by `needy`, and a `b` that needs it, whose needs are met.
    void Open(const std::string& needy) {
        app.OpenObjects(fmt::format(R"(
- {{name: Button}}
- {{name: Panel, children: [{{name: Title, Marker: {{}}}}]}}
- {{name: Rows, children: [{{name: One}}, {{name: Two}}]}}
- {{name: a, {}}}
- {{name: b, Needy: {{button: Button, rows: Rows, peer: a}}}}
- {{name: c, Needy: {{button: Button, rows: Rows, peer: b}}}}
)",
                                    needy));
    }

    // Finds a Housed as well, because it derives from Needy.
    Needy& Get(std::string_view path) { return *app.Find(path).GetComponent<Needy>(); }

    // The template names itself as its button and gives no peer, so the peer is all it lacks.
    TestApp app{{.files = {{"templates/Lonely.yaml", "Needy: {button: /Lonely}"}}}};
};

TEST_F(Needs, AComponentThatLacksWhatItNeedsIsAnErrorAndTakesNoPartNorDoThoseThatNeedIt) {
    const std::string met = "button: Button, panel: Panel, rows: Rows, peer: c";
    // Each case breaks a single need. Rows has no child called Title, and Panel has one child
    // where two are needed. The Housed cases meet all that Needy asks, and the second also has the
    // Marker, so only the child is lacking.
    for (const auto& [needy, lacking] : std::vector<std::pair<std::string, std::string>>{
             {"Needy: {panel: Panel, rows: Rows, peer: c}", "lacks button"},
             {"Needy: {button: Button, panel: Rows, rows: Rows, peer: c}",
              "lacks a Marker on panel/Title \\(\"Rows\"\\)"},
             {"Needy: {button: Button, panel: Panel, rows: Panel, peer: c}",
              "lacks 2 children of rows \\(\"Panel\"\\)"},
             {"Housed: {" + met + "}", "lacks a Marker"},
             {"Housed: {" + met + "}, Marker: {}", "lacks 1 child"},
         }) {
        // Cuts off the problems of earlier rounds, so that the three left belong to this scene:
        // first a, then b, which needs a, then c, which needs b.
        const std::size_t before = app.Problems().size();
        Open(needy);
        app.RunFrames(2);
        std::vector<std::string> problems = app.Problems();
        problems.erase(problems.begin(), problems.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_EQ(problems.size(), 3u) << needy;
        EXPECT_THAT(problems[0], testing::MatchesRegex(".*scenes/InPlace[0-9]+.yaml:5: the (Needy|Housed) on "
                                                       "\"a\" in the scene InPlace[0-9]+ " +
                                                       lacking + "; the scene goes on without it"));
        EXPECT_THAT(problems[1], testing::HasSubstr("yaml:6: the Needy on \"b\" in the scene"));
        EXPECT_THAT(problems[1], testing::HasSubstr("lacks peer"));
        EXPECT_THAT(problems[2], testing::HasSubstr("\"c\" in the scene"));
        for (const char* path : {"a", "b", "c"}) {
            EXPECT_EQ(Get(path).calls, 0) << needy;
            EXPECT_TRUE(Get(path).withheld());
            EXPECT_FALSE(Get(path).enabled());
            // Enabling by hand must not bring a withheld component back.
            Get(path).SetEnabled(true);
            EXPECT_FALSE(Get(path).enabled());
        }
    }

    const std::size_t before = app.Problems().size();
    Open("Needy: {" + met + "}");
    app.RunFrames(2);
    EXPECT_EQ(app.Problems().size(), before);
    // Creation and start account for 2 calls, so more than 2 means that frames arrived too.
    EXPECT_GT(Get("a").calls, 2);
}

TEST_F(Needs, AFieldRequiredForSomeOfItsKindIsNeededByThoseAlone) {
    for (const auto& [armed, met] : std::vector<std::pair<std::string, bool>>{
             {"Armed: {shoots: true}", false},
             {"Armed: {shoots: true, shot: Shot}", true},
             {"Armed: {}", true},
         }) {
        const std::size_t before = app.Problems().size();
        app.OpenObjects("- {name: Shot}\n- {name: a, " + armed + "}");
        EXPECT_EQ(app.Find("a").GetComponent<Armed>()->withheld(), !met) << armed;
        EXPECT_EQ(app.Problems().size(), before + (met ? 0 : 1)) << armed;
    }
    // Three scenes were opened, but only the first, where it shoots without a shot, may complain.
    EXPECT_THAT(app.Problems(), testing::ElementsAre(testing::MatchesRegex(
                                    ".*scenes/InPlace1.yaml:2: the Armed on \"a\" in the scene InPlace1 lacks shot, "
                                    "for one that shoots; the scene goes on without it")));
}

TEST_F(Needs, ANeedOfTheSceneIsJudgedOnceItIsAllBuiltAndNotMetByOneLeftOut) {
    // The guest comes first in the text, so judging it as it is built would miss the marker on the
    // next line. A disabled marker meets the need, while the NeedyMarker, left out for want of its
    // button, does not.
    for (const auto& [scene, met] : std::vector<std::pair<std::string, bool>>{
             {"- {name: g, Guest: {}}", false},
             {"- {name: g, Guest: {}}\n- {name: m, Marker: {enabled: false}}", true},
             {"- {name: g, Guest: {}}\n- {name: m, NeedyMarker: {}}", false},
         }) {
        app.OpenObjects(scene);
        app.RunFrames(2);
        EXPECT_EQ(app.Find("g").GetComponent<Guest>()->withheld(), !met) << scene;
        EXPECT_EQ(app.Find("g").GetComponent<Guest>()->calls > 0, met) << scene;
    }
    EXPECT_THAT(app.Problems().front(), testing::HasSubstr("the Guest on \"g\" in the scene InPlace1 lacks a Marker in "
                                                           "the scene; the scene goes on without it"));
}

TEST_F(Needs, AnActionBoundToAComponentLeftOutDoesNothingAndACopyIsLeftOutToo) {
    app.OpenObjects(R"(
- {name: a, Needy: {peer: a}}
- {name: Caller, Caller: {actions: [{target: a, action: Needy.Call}]}}
)");
    // The action is bound to a withheld component, so invoking it must neither fail nor raise the
    // count.
    app.Find("Caller").GetComponent<Caller>()->actions[0].Invoke();
    EXPECT_EQ(Get("a").calls, 0);

    // The fault lies in the template, so its file and line are reported, and the copy is withheld
    // without a report of its own.
    SceneObject& copy = Instantiate(LoadTemplate("Lonely"));
    app.RunFrames(2);
    EXPECT_TRUE(copy.GetComponent<Needy>()->withheld());
    EXPECT_EQ(copy.GetComponent<Needy>()->calls, 0);
    EXPECT_THAT(app.Problems().back(), testing::HasSubstr("templates/Lonely.yaml:1: the Needy on \"Lonely\""));
    EXPECT_EQ(app.Problems().size(), 2u) << "once for a and once for the template, not for its copy";
}

TEST_F(Needs, ASceneThatCannotGoOnWithoutAComponentIsNotOpenedAndSaysWhichFileToMend) {
    // Gives the refused scene one to leave in place; it takes the name InPlace1, so the refused
    // one is InPlace2.
    app.OpenObjects("- {name: Before}");
    const std::string before = Scene::Name();
    EXPECT_THROW(app.OpenObjects("- {name: Menu, Vital: {}}"), std::runtime_error);
    EXPECT_EQ(Scene::Name(), before);
    // Two entries are wanted: the lack itself, and then the refusal, which names the file to mend.
    EXPECT_THAT(
        app.Problems(),
        ElementsAre(testing::HasSubstr("yaml:1: the Vital on \"Menu\" in the scene InPlace2 lacks button"),
                    testing::MatchesRegex(
                        "The scene InPlace2 cannot go on without its Vital on \"Menu\": mend .*scenes/InPlace2.yaml")));
}

}  // namespace
}  // namespace Engine
