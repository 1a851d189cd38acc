/*
 * Checks where widgets end up when anchors, layout groups and fitted sizes place them, mostly as
 * edges in pixels against a window of 1366 by 768. After a change to the window, a parent or a
 * row's children, a test runs a frame so that the layout can catch up. A fitted size and the place
 * of a fresh copy are read without one.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/WidgetApp.h"

namespace Engine {
namespace {

TEST(Layout, AnchorsPlaceAndStretchInTheParent) {
    // The pivot follows the anchor unless it is given: top-left at (24, -24) puts the top at 768 -
    // 24 = 744, while a centred pivot on the right edge lets half of the 40 hang over. Along a
    // stretched axis the insets count and a size of 5000 does not: the right edge is 1366 - 3 =
    // 1363.
    const std::pair<const char*, Vec4> cases[] = {
        {"{size: [100, 50]}", {633, 359, 733, 409}},
        {"{anchor: top-left, at: [24, -24], size: [200, 64]}", {24, 680, 224, 744}},
        {"{anchor: right, pivot: center, size: 40}", {1346, 364, 1386, 404}},
        {"{anchor: fill, inset: [1, 2, 3, 4], size: 5000}", {1, 2, 1363, 764}},
        {"{anchor: fill-bottom, at: [0, 10], size: [0, 80], inset: 20}", {20, 10, 1346, 90}},
        {"{anchor: [0.5, 0, 1, 0.25]}", {683, 0, 1366, 192}},
    };
    for (const auto& [rect, edges] : cases) {
        WidgetApp app(std::string("{name: A, Rect: ") + rect + "}");
        EXPECT_THAT(app.Edges("A"), AreAt(edges.x, edges.y, edges.z, edges.w)) << rect;
    }
}

TEST(Layout, APositionSetByCodeStaysAndFollowsItsAnchorWhenTheWindowChanges) {
    WidgetApp app("{name: A, active: false, Rect: {anchor: top-right, size: 100}}");
    app.Find("A").transform().SetPosition({1000, 700, 0});
    app.Find("A").SetActive(true);
    app.RunFrames();
    EXPECT_THAT(app.Edges("A"), AreAt(900, 600, 1000, 700));
    EXPECT_EQ(app.Get<Rect>("A").anchoredPosition(), Vec2(-366, -68));

    app.Resize(683, 512);
    app.RunFrames();
    EXPECT_NEAR(app.Find("A").transform().position().y, 512 - 34, 0.01);
    // The scale is 683 / 1366 = 0.5, so the distances of 366 and 68 from the top right become 183
    // and 34, and the size 50: the right edge is 683 - 183 = 500.
    EXPECT_THAT(app.Edges("A"), AreAt(450, 428, 500, 478));

    // Beyond 20:9 the height sets the scale.
    app.Resize(1366, 307);
    app.RunFrames();
    EXPECT_THAT(app.Edges("A"), AreAt(1133, 223, 1183, 273));
}

TEST(Layout, ACopyStandsOnItsOriginalAndAMovedWidgetTakesToItsNewParent) {
    WidgetApp app(
        R"({name: A, Rect: {anchor: top-left, at: [10, -10], size: 100}, children: [{name: Inner, Image: {}}]},
                     {name: B, Rect: {anchor: bottom-right, size: 40}})");
    Instantiate(app.Find("A"), &app.Find("Canvas"));
    EXPECT_THAT(app.Edges("AClone/Inner"), AreAt(10, 658, 110, 758));

    app.Find("Inner").SetParent(&app.Find("B"));
    app.RunFrames();
    // The size comes from the new parent, 40, while the centre stays at (60, 708) as before the
    // move.
    EXPECT_EQ(app.Get<Rect>("B/Inner").placedBox().size(), Vec2(40));
    EXPECT_THAT(app.Edges("B/Inner"), AreAt(40, 688, 80, 728));
}

TEST(Layout, ARowSharesSpareRoomAndFollowsChangesToItsChildren) {
    WidgetApp app(
        R"({name: Row, Rect: {anchor: bottom-left, size: [400, 100]}, HorizontalLayout: {padding: 10, spacing: 5},
                      children: [{name: A, Rect: {size: 50}}, {name: B, Rect: {size: 20, flex: 1}}, {name: C, Rect: {size: 30}},
                                 {name: Free, Rect: {size: 10, ignoreLayout: true}}]})");
    // Of the 400, padding takes 20, gaps 10 and the children 100. B alone has flex and gets the
    // spare 270 on top of its 20, so it runs from 65 to 355.
    EXPECT_THAT(app.Edges("B"), AreAt(65, 40, 355, 60));
    EXPECT_THAT(app.Edges("Free"), AreAt(195, 45, 205, 55));

    const auto xAfterFrame = [&](const char* name) {
        app.RunFrames();
        return app.Find(name).transform().position().x;
    };
    app.Find("C").SetAsFirstSibling();
    EXPECT_EQ(xAfterFrame("A"), 70);
    app.Find("C").SetActive(false);
    EXPECT_EQ(xAfterFrame("A"), 35);

    app.Get<LayoutGroup>("Row").SetEnabled(false);
    app.Find("A").transform().SetPosition({900, 0, 0});
    app.Find("C").SetActive(true);
    EXPECT_EQ(xAfterFrame("A"), 900);
}

TEST(Layout, AGridFillsRowsOrColumns) {
    for (const auto& [limit, fourth] : {std::pair{"columns: 2", Vec2(60, 30)}, {"columns: 0", {0, 30}}}) {
        WidgetApp app(
            std::string(
                "{name: Grid, Rect: {anchor: top-left, size: [175, 0]}, GridLayout: {cell: [50, 20], spacing: 10, ") +
            limit + "}, children: [{repeat: 5, name: 'Cell${index}', Rect: {}}]}");
        // `columns: 0` takes as many as the width allows: three cells and two gaps are 170 of 175,
        // so the fourth cell starts the second row.
        EXPECT_THAT(app.Edges("Cell4"), AreAt(fourth.x, 748 - fourth.y, fourth.x + 50, 768 - fourth.y)) << limit;
    }
}

TEST(Layout, APanelThatFitsItsTextKnowsItsSizeAtOnceEvenWhileHidden) {
    WidgetApp app(
        R"({name: Panel, active: false, Rect: {size: [200, 0], fit: height}, VerticalLayout: {padding: 10, stretch: true},
                      children: [{name: Text, Rect: {fit: height}, Label: {text: Short, size: 20, wrap: true}}]})");
    // Padding of 20 and one line of 24 make 44; a second line makes 68.
    EXPECT_EQ(app.Get<Rect>("Panel").size(), Vec2(200, 44));
    app.Get<Label>("Text").SetText("A text that needs two lines");
    EXPECT_EQ(app.Get<Rect>("Panel").size(), Vec2(200, 68));
}

}  // namespace
}  // namespace Engine
