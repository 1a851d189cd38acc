/*
 * Builds objects from YAML and checks what templates, parameters, repeats, references and actions
 * turn into. The fixture's app carries a few templates and named values as files, and a small
 * component with one field of each interesting kind shows how they were read. Objects go through
 * the app or, for faults, straight through BuildObjects, where the error must name the file and
 * line. References are resolved to live components, so the tests can follow them from object to
 * object.
 */
#include "engine/assets/ObjectBuilder.h"

#include <gmock/gmock.h>

#include "engine/assets/Action.h"
#include "engine/assets/Templates.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Sample : public Component {
public:
    enum class Mode { Off, On };
    // The names stand in the order of the enumerators, parted by spaces; a new Mode needs its name
    // at the same place here.
    friend constexpr auto EnumNames(Mode) { return "Off On"; }

    int count = 0;
    std::string text;
    Color color;
    Mode mode = Mode::Off;
    Ref<Sample> peer;
    std::vector<Action> actions;

    static void Describe(Fields<Sample>& fields) {
        fields.Add("count", &Sample::count).Add("text", &Sample::text).Add("color", &Sample::color);
        fields.Add("mode", &Sample::mode).Add("peer", &Sample::peer).Add("actions", &Sample::actions);
        // Makes Say callable from content as Sample.Say; the argument in the YAML arrives as its
        // words.
        fields.Action("Say", &Sample::Say);
    }
    void Say(const std::string& words) { text = words; }
};

class ObjectBuilderTest : public testing::Test {
protected:
    // The name has to be registered before a test opens content that uses it, or Sample would be
    // an unknown key.
    ObjectBuilderTest() { RegisterComponent<Sample>("Sample"); }

    Sample& Get(std::string_view path) { return *app.Find(path).GetComponent<Sample>(); }

    // The colour takes three steps: the parameter colour defaults to $sampleAlarm, which stands
    // for $sampleRed, which is #ff0000. The peer Face is a grandchild of the card, found by its
    // name alone, while a peer with a leading slash names another template.
    TestApp app{{.files = {{"values/sample.yaml", "{sampleRed: '#ff0000', sampleAlarm: $sampleRed}"},
                           {"templates/Card.yaml", R"(
params: {title: Card, colour: $sampleAlarm}
Sample: {count: 1, text: "${title}!", color: $colour, peer: Face}
children:
  - {name: Frame, children: [{name: Face, Sample: {count: 2, mode: On}}, {name: Back}]}
)"},
                           {"templates/Ping.yaml", "Sample: {peer: /Pong}"},
                           {"templates/Pong.yaml", "Sample: {peer: /Ping}"},
                           {"templates/Ouroboros.yaml", "children: [{use: Ouroboros}]"}}}};
};

TEST_F(ObjectBuilderTest, AnInstanceIsLaidOverItsTemplate) {
    // The second card changes its template in each way there is here: a parameter, a field of its
    // own component, a further child, a field of a descendant, and a descendant removed by a null.
    // A descendant can be named alone, as Face, or by its path, as Frame/Back.
    app.OpenObjects(R"(
- use: Card
- use: Card
  name: Ace
  with: {title: Ace}
  Sample: {count: 11}
  children: [{name: Pip}]
  override: {Face: {Sample: {count: 3}}, Frame/Back: ~}
)");
    EXPECT_EQ(Get("Card").text, "Card!");
    EXPECT_EQ(Get("Ace").text, "Ace!");
    EXPECT_EQ(Get("Ace").count, 11);
    EXPECT_EQ(Get("Ace").color, Color::red);
    EXPECT_EQ(Get("Card").peer->count, 2);
    EXPECT_EQ(Get("Ace").peer->count, 3);
    // The override gave Face a count only, so its mode still comes from the template: fields are
    // merged one by one, and the component is not replaced.
    EXPECT_EQ(Get("Ace").peer->mode, Sample::Mode::On);
    // The template's own children come first, so Frame is child 0 and Pip child 1.
    EXPECT_EQ(app.Find("Ace").GetChild(1)->name, "Pip");
    EXPECT_FALSE(app.Find("Ace").FindDescendant("Back"));
}

TEST_F(ObjectBuilderTest, RepeatsNumberTheirObjectsAndConditionsLeaveThemOut) {
    // The index counts from 1. A repeat over a list also makes the keys of each entry available as
    // values, so the second repeat gives a1 and would give b2, had hide not been true for it.
    app.OpenObjects(R"(
- name: List
  children:
    - {repeat: 2, name: "n${index}"}
    - {repeat: [{id: a, hide: false}, {id: b, hide: true}], name: "${id}${index}", unless: $hide}
)");
    std::vector<std::string> names;
    for (const SceneObject* child : app.Find("List").children()) names.push_back(child->name);
    EXPECT_THAT(names, ElementsAre("n1", "n2", "a1"));
}

TEST_F(ObjectBuilderTest, TemplatesMayReferToEachOther) {
    const Sample* ping = LoadTemplate("Ping").GetComponent<Sample>();
    // The way from Ping to Pong and back ends at the very same component, so a template that is
    // still being loaded is referred to and not loaded anew.
    EXPECT_EQ(ping->peer->peer.get(), ping);
}

TEST_F(ObjectBuilderTest, ACopysActionsRunOnTheCopy) {
    app.OpenObjects("[{name: a, Sample: {actions: [{target: ., action: Sample.Say, argument: hello}]}}]");
    Instantiate(app.Find("a"));
    // The target "." was written for a, but in the copy it means the copy. If it still led to the
    // original, the words would turn up in a.
    Get("aClone").actions[0].Invoke();
    EXPECT_EQ(Get("aClone").text, "hello");
    EXPECT_EQ(Get("a").text, "");
}

TEST_F(ObjectBuilderTest, AFaultIsReportedWithItsFileAndLine) {
    // Each object becomes the second line of its file, below a plain one named First. That object
    // has no Sample, which is why a peer of that name is found and still refused.
    for (auto [object, expected] : {std::pair{"{Sampel: {}}", "\"Sampel\" is neither"},
                                    {"{Sample: {cuont: 1}}", "expected one of: count, text"},
                                    {"{Sample: {count: 1.5}}", "expected a whole number"},
                                    {"{Sample: {mode: Half}}", "expected one of Off, On"},
                                    {"{Sample: {color: red}}", "expected a colour"},
                                    {"{Sample: {peer: Nobody}}", "no object \"Nobody\""},
                                    {"{Sample: {peer: First}}", "Sample on the object"},
                                    {"{Sample: {peer: /Missing}}", "templates/Missing.yaml"},
                                    {"{Sample: {text: $unknown}}", "$unknown"},
                                    {"{Sample: {actions: [{target: ., action: Sample.Sing}]}}", "no action"},
                                    {"{position: [1, 2]}", "a list of 3 numbers"},
                                    {"{name: a, name: b}", "given twice"},
                                    {"{use: Card, with: {titel: x}}", "no parameter"},
                                    {"{use: Card, override: {Nose: {}}}", "no descendant"},
                                    {"{name: [unclosed}", ""}}) {
        SceneObject root("root");
        const auto build = [&, line = object] {
            // Parsing stays inside the lambda because some faults, such as a bracket that is not
            // closed, are the parser's to report.
            BuildObjects(Node::Parse(std::string("- name: First\n- ") + line, "Bad.yaml"), root);
        };
        EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("Bad.yaml:2"), HasSubstr(expected))));
    }
    // Building this template would need itself as a child without end, so the cycle has to be
    // noticed while loading.
    EXPECT_THAT([] { LoadTemplate("Ouroboros"); }, testing::ThrowsMessage<ContentError>(HasSubstr("uses itself")));
}

}  // namespace
}  // namespace Engine
