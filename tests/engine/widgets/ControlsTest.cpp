/*
 * Drives a slider, a text input and scrolling lists with simulated pointer, keys, typing and
 * clipboard, and compares their values, their text and where they stand on screen. A test builds
 * its widgets from a description, keeps a reference to the component and lets the app deliver the
 * input. Typed text reaches a field that has the focus, which it gets from a click or from a
 * proposed text. Positions are in pixels from the bottom left of a window 1366 wide and 768 high.
 */
#include <set>

#include "engine/platform/Desktop.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/WidgetApp.h"

namespace Engine {
namespace {

TEST(Slider, FollowsThePointerWithinItsBounds) {
    WidgetApp app("{use: ui/Slider, Rect: {anchor: bottom-left, size: [440, 64]}, Slider: {maxValue: 360}}");
    Slider& slider = app.Get<Slider>("Slider");
    std::vector<float> heard;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { heard.push_back(value); });

    app.Click({120, 30});
    // The numbers fit a track inset by 20 pixels at either end: (120 - 20) / 400 is 0.25, and a
    // quarter of 360 is 90.
    EXPECT_THAT(heard, testing::ElementsAre(90));
    EXPECT_FLOAT_EQ(app.Get<Image>("Fill").fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(app.Find("Handle").transform().position().x, 120);

    app.Drag({120, 30}, {900, 500});
    EXPECT_EQ(slider.value(), 360);
    slider.interactable = false;
    app.Click({120, 30});
    EXPECT_EQ(slider.value(), 360);
    // Code can still set the value while the player cannot. NaN compares false with both bounds,
    // so a plain comparison would let it through; here it has to end up as 0.
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(slider.value(), 0);
}

TEST(TextInput, EditsWholeCharactersWhileItHasTheFocus) {
    WidgetApp app("{use: ui/TextInput, with: {limit: 6}}");
    const TextInput& input = app.Get<TextInput>("TextInput");
    app.Type("unheard");
    EXPECT_TRUE(app.Find("Placeholder").activeSelf());

    app.Click("TextInput");
    app.Type("aé😀\nbcdef");
    // The line break is dropped and the emoji counts 2, so a, é, the emoji, b and c make 6 units
    // and the rest finds no room.
    EXPECT_EQ(input.text(), "aé😀bc");
    // Two steps left put the caret before b, Backspace takes the emoji, and Delete at the start
    // takes a, which leaves ébc.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete}) app.PressKey(key);
    app.Type("X");
    EXPECT_EQ(app.TextOf("TextInput"), "Xébc");
    EXPECT_FALSE(app.Find("Placeholder").activeSelf());

    app.Click({5, 5});
    app.Type("Y");
    EXPECT_EQ(input.text(), "Xébc");
}

TEST(TextInput, TypingReplacesAProposedTextUnlessTheCaretHasMoved) {
    WidgetApp app("{use: ui/TextInput}");
    TextInput& input = app.Get<TextInput>("TextInput");
    input.Propose("123");
    app.Type("Ada");
    EXPECT_EQ(input.text(), "Ada");

    input.Propose("123");
    // Typing right after a proposal would replace it, as above; End keeps the text and puts the
    // caret behind the 3.
    app.PressKey(Key::End);
    app.Type("4");
    EXPECT_EQ(input.text(), "1234");
}

TEST(TextInput, AFieldThatIsNotShownTakesNoFocus) {
    WidgetApp app("{use: ui/TextInput}");
    TextInput& input = app.Get<TextInput>("TextInput");
    input.object().SetActive(false);
    input.Propose("Ann");
    EXPECT_EQ(input.text(), "Ann");
    EXPECT_FALSE(input.focused());

    input.object().SetActive(true);
    input.Propose("Bob");
    EXPECT_TRUE(input.focused());
}

TEST(TextInput, ItsLimitCountsUtf16UnitsAndTakesOnlyWholeCharacters) {
    // A character goes in whole or not at all. The thumb with its skin tone is 4 units. The e with
    // its accent is 2 and stays out after abcde, though the e alone would fit. The family is 2 + 1
    // + 2 + 1 + 2 = 8, which fits a limit of 8 in an empty field but not after an a.
    const std::tuple<int, std::vector<std::string>, std::string> cases[] = {
        {6, {"😀😀😀😀"}, "😀😀😀"},
        {6, {"abcde", "👍🏽"}, "abcde"},
        {6, {"abcde", "e\u0301"}, "abcde"},
        {8, {"a", "👨‍👩‍👧"}, "a"},
        {8, {"👨‍👩‍👧", "b"}, "👨‍👩‍👧"},
    };
    for (const auto& [limit, typed, shown] : cases) {
        // Doubled braces are fmt's way to write a single one, so `limit` is the one value filled
        // in.
        WidgetApp app(fmt::format("{{use: ui/TextInput, with: {{limit: {}}}}}", limit));
        app.Click("TextInput");
        for (const std::string& text : typed) app.Type(text);
        EXPECT_EQ(app.Get<TextInput>("TextInput").text(), shown) << typed.back();
    }
}

TEST(TextInput, PastesOneLineAtTheCaretWithinTheLimit) {
    WidgetApp app("{use: ui/TextInput, with: {limit: 8}}");
    const TextInput& input = app.Get<TextInput>("TextInput");
    app.Click("TextInput");
    app.Type("ab");
    app.PressKey(Key::Left);
    Desktop::CopyToClipboard("1\r\n2\t3\x7f\u0085\u009f👍🏽45");  // with DEL, NEL and another C1 control
    app.PressKey(Key::Paste);
    // The control characters drop out and a123b makes 5 units. The thumb needs 4 more and the
    // limit is 8, so pasting ends there: 4 and 5 are left out too, though they would fit.
    EXPECT_EQ(input.text(), "a123b");
    app.Type("X");
    EXPECT_EQ(input.text(), "a123Xb");

    Desktop::CopyToClipboard("");
    app.PressKey(Key::SelectAll);
    app.PressKey(Key::Paste);
    EXPECT_EQ(input.text(), "a123Xb") << "nothing to paste";
}

TEST(TextInput, WhatIsSelectedGivesWayToTypingPastingAndDeleting) {
    WidgetApp app("{use: ui/TextInput, with: {limit: 25}}");
    TextInput& input = app.Get<TextInput>("TextInput");
    Desktop::CopyToClipboard("ZRVABCDEFGH");
    for (const Key erase : {Key::Backspace, Key::Delete}) {
        input.Propose("Ann");
        app.PressKey(Key::End);
        app.PressKey(Key::SelectAll);
        EXPECT_TRUE(app.Get<Label>("Text").selected);
        app.PressKey(erase);
        EXPECT_EQ(input.text(), "");
    }
    app.Type("Bob");
    app.PressKey(Key::SelectAll);
    app.Type("!");
    EXPECT_EQ(input.text(), "!");
    app.PressKey(Key::SelectAll);
    app.PressKey(Key::Paste);
    EXPECT_EQ(input.text(), "ZRVABCDEFGH");
    EXPECT_FALSE(app.Get<Label>("Text").selected);
}

// A letter with its mark, an emoji with its modifier, a family, a flag and a Devanagari syllable each go as one.
TEST(TextInput, BackspaceDeleteAndTheArrowsTakeWholeClusters) {
    for (const std::string cluster : {"👍🏽", "e\u0301", "स्ते", "👨‍👩‍👧", "🇯🇵"}) {
        WidgetApp app("{use: ui/TextInput}");
        const TextInput& input = app.Get<TextInput>("TextInput");
        app.Click("TextInput");
        app.Type("a" + cluster + "b");
        app.PressKey(Key::Left);
        app.PressKey(Key::Backspace);
        EXPECT_EQ(input.text(), "ab") << cluster;
        app.Type(cluster);
        // If the arrow stopped inside the cluster, Delete would leave its first part behind.
        app.PressKey(Key::Left);
        app.PressKey(Key::Delete);
        EXPECT_EQ(input.text(), "ab") << cluster;
    }
}

// Shaping joins lam and alef in one glyph, but each letter that the player sees goes alone, and the arrow takes the
// caret between them.
TEST(TextInput, BackspaceAndDeleteTakeOneLetterOfALigature) {
    const struct {
        std::string typed, lessTheLast, lessTheFirst;
        Key towardTheStart;
        std::string lessTheNextToLast;
    } cases[] = {
        {"سلا", "سل", "لا", Key::Right, "سا"},
        {"لا", "ل", "ا", Key::Right, "ا"},
        {"سلَا", "سلَ", "لَا", Key::Right, "سا"},
    };
    for (const auto& [typed, lessTheLast, lessTheFirst, towardTheStart, lessTheNextToLast] : cases) {
        WidgetApp app("{use: ui/TextInput}");
        TextInput& input = app.Get<TextInput>("TextInput");
        app.Click("TextInput");
        app.Type(typed);
        app.PressKey(Key::Backspace);
        EXPECT_EQ(input.text(), lessTheLast) << typed;
        input.SetText(typed);
        app.PressKey(Key::Home);
        app.PressKey(Key::Delete);
        EXPECT_EQ(input.text(), lessTheFirst) << typed;
        input.SetText(typed);
        app.PressKey(Key::End);
        app.PressKey(towardTheStart);
        app.PressKey(Key::Backspace);
        EXPECT_EQ(input.text(), lessTheNextToLast) << typed;
    }
}

// Each arrow takes the caret to the next place on screen that way, across a run of the other direction from its far
// end, and a click takes it to the place nearest to the pointer.
TEST(TextInput, TheArrowsAndTheClickPlaceTheCaretAsItShows) {
    for (const std::string text : {"שלום", "abc שלום", "محمد 12"}) {
        WidgetApp app("{use: ui/TextInput}");
        const TextInput& input = app.Get<TextInput>("TextInput");
        const Label& label = app.Get<Label>("Text");
        const auto caretX = [&] { return label.block().CaretX(input.caret()); };
        app.Click("TextInput");
        app.Type(text);
        const float width = label.block().size().x, middle = (app.Edges("Text")[1] + app.Edges("Text")[3]) / 2;
        // One place before each character and one after the last: four characters give five
        // places, and four presses lead from one edge to the other.
        const int places = static_cast<int>(label.block().characters().size()) + 1;

        app.Click({app.Edges("Text")[0] + 1, middle});
        EXPECT_FLOAT_EQ(caretX(), 0) << text;
        std::set<int> visited{input.caret()};
        for (int i = 1; i < places; ++i) {
            const float before = caretX();
            app.PressKey(Key::Right);
            EXPECT_GT(caretX(), before) << text << " after " << i << " to the right";
            visited.insert(input.caret());
        }
        EXPECT_FLOAT_EQ(caretX(), width) << text;
        EXPECT_EQ(visited.size(), places) << text;
        for (int i = 1; i < places; ++i) {
            const float before = caretX();
            app.PressKey(Key::Left);
            EXPECT_LT(caretX(), before) << text << " after " << i << " to the left";
        }
        app.Click({app.Edges("Text")[0] + width - 1, middle});
        EXPECT_FLOAT_EQ(caretX(), width) << text;
    }
}

class Scrolling : public testing::Test {
protected:
    // Builds a list from the template for its kind, with touching entries of 200 pixels named from
    // Entry1 onward, so 40 of them make 8000 pixels. Each entry is a button, so a drag that starts
    // on it competes with a click.
    static std::string List(const std::string& kind, int entries) {
        return "{use: ui/" + kind + "List, name: List, with: {spacing: 0}, override: {Content: {children: [{repeat: " +
               std::to_string(entries) + ", name: 'Entry${index}', Rect: {size: 200}, Image: {}, Button: {}}]}}}";
    }
};

TEST_F(Scrolling, APressOnAButtonBecomesADragThatCoastsOn) {
    WidgetApp app(List("Vertical", 40));
    Button& button = app.Get<Button>("Entry3");
    bool clicked = false;
    button.onClick.Subscribe(&button, [&] { clicked = true; });

    const Vec2 start = app.PointOn("Entry3");
    app.Drag(start, start + Vec2(0, 300), 0.2);
    EXPECT_FALSE(clicked);
    app.Run(4);
    // Entry1's top began at the window's top, 768, so this is how far the list has moved; more
    // than 450 means over 150 beyond the drag of 300.
    const float travelled = app.Edges("Entry1")[3] - 768;
    EXPECT_GT(travelled, 450);
    app.Run(1);
    EXPECT_EQ(app.Edges("Entry1")[3] - 768, travelled);
}

TEST_F(Scrolling, TheWheelGlidesAStripAndStopsAtItsEnds) {
    WidgetApp app(List("Horizontal", 10));
    const ScrollView& view = app.Get<ScrollView>("List");
    app.MoveTo({600, 400});
    app.TurnWheel(-1);
    // One notch is worth 160 pixels, but the strip glides there, so right after the turn it has
    // not yet arrived.
    EXPECT_GT(app.Edges("Entry1")[0], -150);
    app.Run(1);
    EXPECT_NEAR(app.Edges("Entry1")[0], -160, 0.1);

    app.TurnWheel(-50);
    app.Run(1);
    EXPECT_EQ(view.horizontalPosition(), 1);
    EXPECT_NEAR(app.Edges("Entry10")[2], 1366, 0.1);
    // The size is kept as the excess over the view: 10 entries of 200 are 2000, less the view's
    // 1366.
    EXPECT_EQ(app.Get<Rect>("Content").sizeDelta().x, 2000 - 1366);
}

TEST_F(Scrolling, ContentThatFitsStaysAtTheTop) {
    WidgetApp app(List("Vertical", 5));
    app.Get<ScrollView>("List").SetVerticalPosition(0);
    // Five entries are 1000 pixels, 232 more than the window; position 0 is the bottom end, where
    // Entry5 rests on the lower edge.
    EXPECT_NEAR(app.Edges("Entry5")[1], 0, 0.1);

    for (const char* name : {"Entry4", "Entry5"}) Destroy(&app.Find(name));
    // The three entries left make 600 pixels, less than the 768 of the view, so the drag finds
    // nothing to scroll.
    app.Drag({600, 400}, {600, 600});
    EXPECT_NEAR(app.Edges("Entry1")[3], 768, 0.1);
    EXPECT_FALSE(app.Find("Thumb").activeSelf());
}

}  // namespace
}  // namespace Engine
