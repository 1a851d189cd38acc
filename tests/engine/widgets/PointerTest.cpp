/*
 * Checks which widget a pointer reaches and which events follow from it. A spy component notes the
 * events it hears on an item whose icon lies over its middle, and the tests compare the notes
 * after moves, presses and releases. Further tests ask directly for the topmost widget at a point,
 * or click buttons and look at the result. Taking the notes empties them but leaves the pointer
 * where it was, so the next sequence in a test starts from there.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/WidgetApp.h"
#include "engine/widgets/Widgets.h"

namespace Engine {
namespace {

const Vec2 middle(683, 384), corner(5, 5);

class Spy : public Component, public PointerHandler {
public:
    std::string heard;
    std::function<void()> onDown = [] {};

    std::string Take() { return std::exchange(heard, ""); }

    void OnPointerEnter(const PointerEvent&) override { heard += "enter "; }
    void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnClick(const PointerEvent&) override { heard += "click "; }
    void OnPointerDown(const PointerEvent&) override {
        heard += "down ";
        onDown();
    }
};

class Pointer : public testing::Test {
protected:
    WidgetApp app{"{name: Item, Rect: {size: 200}, Image: {}, children: [{name: Icon, Rect: {size: 50}, Image: {}}]}"};
    // Members are built in the order they are declared, so `app` has to stand above the spy that
    // is added to one of its objects.
    Spy& spy = app.Find("Item").AddComponent<Spy>();
};

TEST_F(Pointer, AClickIsAPressAndAReleaseAnywhereOnOneItem) {
    app.Press(middle);
    // The press lands on the icon and the release beside it, still on the item: 80 is more than
    // the icon's half of 25 and less than the item's 100.
    app.MoveTo(middle + 80.f);
    app.Release();
    EXPECT_EQ(spy.Take(), "enter down up click ");

    app.Press(middle);
    app.MoveTo(corner);
    app.Release();
    EXPECT_EQ(spy.Take(), "down exit up ");

    app.Click(middle, PointerButton::Secondary);
    EXPECT_EQ(spy.Take(), "enter ");
}

TEST_F(Pointer, ALiftedFingerIsOverNothing) {
    app.UseTouch(true);
    app.Click(middle);
    app.RunFrames();
    EXPECT_EQ(spy.Take(), "enter down up click exit ");
    EXPECT_FALSE(Widgets::IsPointerOverWidget());
}

TEST_F(Pointer, HoverFollowsWidgetsThatVanishAndAppear) {
    app.MoveTo(middle);
    for (const bool shown : {false, true}) {
        app.Find("Item").SetActive(shown);
        app.RunFrames();
    }
    EXPECT_EQ(spy.Take(), "enter exit enter ");
}

TEST_F(Pointer, APressThatHidesItsWidgetStillCountsAsOverItAndNeverClicks) {
    bool over = false;
    spy.onDown = [&] {
        // The widget goes inactive within its own press. The query still says yes, so code that
        // asks at this moment can tell that the press met a widget. The up still arrives, but no
        // click.
        app.Find("Item").SetActive(false);
        over = Widgets::IsPointerOverWidget();
    };
    app.Click(middle);
    EXPECT_TRUE(over);
    EXPECT_EQ(spy.Take(), "enter down exit up ");
}

TEST_F(Pointer, APressMayDestroyItsWidget) {
    // The spy goes with its item, so `spy` must not be read after the click.
    spy.onDown = [&] { Destroy(&app.Find("Item")); };
    app.Click(middle);
    EXPECT_FALSE(Widgets::IsPointerOverWidget());
}

TEST(HitTest, FindsTheTopmostWidgetThatBlocksThePointer) {
    // Under fills the canvas, so a widget that lets the pointer through gives Under instead of
    // nothing. The strip spans 459 to 469 in height until its turn makes that 364 to 564, which
    // takes in 384. The clipped child is large enough, but its parent lets it show from 748 to 798
    // across, beside the 683 of the pointer.
    const std::pair<const char*, const char*> cases[] = {
        {"{name: Over, Image: {color: '#00000000'}}", "Over"},
        {"{name: Over, Image: {blocksPointer: false}}", "Under"},
        {"{name: Over, Image: {enabled: false}}", "Under"},
        {"{name: Over, Label: {text: Words}}", "Under"},
        {"{name: Over, Image: {}, scale: 0}", "Under"},
        {"{name: Over, Rect: {at: [0, 80], size: [200, 10]}, rotation: [0, 0, 90], Image: {}}", "Over"},
        {"{name: Group, CanvasGroup: {blocksPointer: false}, children: [{name: Over, Image: {}}]}", "Under"},
        {"{name: Clip, Rect: {at: [90, 0], size: 50, clip: true}, children: [{name: Over, Rect: {size: 900}, Image: "
         "{}}]}",
         "Under"},
        {"{name: Low, Canvas: {order: -1}, children: [{name: Over, Image: {}}]}", "Under"},
        {"{name: High, Canvas: {order: 1}, children: [{name: Over, Image: {}}]}, {name: Later, Image: {}}", "Over"},
    };
    for (const auto& [widget, hit] : cases) {
        WidgetApp app(std::string("{name: Under, Image: {}}, ") + widget);
        EXPECT_EQ(Widgets::HitTest(middle)->name, hit) << widget;
    }
}

TEST(Button, ClicksOnlyWhileItAndItsGroupsAreInteractable) {
    WidgetApp app("{name: Group, CanvasGroup: {}, children: [{name: Go, Image: {}, Button: {}}]}");
    Button& button = app.Get<Button>("Go");
    int clicks = 0;
    button.onClick.Subscribe(&button, [&] { ++clicks; });
    for (const auto& [own, group] : {std::pair{false, true}, {true, false}, {true, true}}) {
        button.interactable = own;
        app.Get<CanvasGroup>("Group").interactable = group;
        app.Click(middle);
        // The count runs on through the cases, so this comparison works because the case with both
        // true comes last.
        EXPECT_EQ(clicks, own && group);
    }
}

TEST(Button, TheSelectionMovesOnlyBetweenButtonsThatShowIt) {
    WidgetApp app(R"({repeat: [{side: left}, {side: right}], name: $side, Rect: {anchor: $side, size: 90}, Image: {},
                      Button: {selectedMark: Mark}, children: [{name: Mark, Rect: {}}]},
                     {name: Plain, Rect: {size: 90}, Image: {}, Button: {}})");
    // Plain names no mark, so a click on it leaves the selection with right.
    for (const char* name : {"left", "right", "Plain"}) app.Click(name);
    EXPECT_FALSE(app.Find("left/Mark").activeSelf());
    EXPECT_TRUE(app.Find("right/Mark").activeSelf());
}

}  // namespace
}  // namespace Engine
