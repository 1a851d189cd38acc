/*
 * Draws widgets to a bitmap and reads its pixels back, and counts the draw calls that it took. Two
 * helpers sample one pixel's red or count the bright pixels; images and text come out bright on a
 * dark ground here unless coloured, so red alone tells what was drawn.
 */
#include "engine/render/gl/Mesh.h"
#include "engine/widgets/WidgetApp.h"

namespace Engine {
namespace {

// Rows are stored from the top while y counts from the bottom, so y 0 is the last row. Four bytes
// make a pixel, red first.
int RedAt(const Bitmap& shot, int x, int y) { return shot.pixels[4 * ((shot.height - 1 - y) * shot.width + x)]; }

int LitPixels(const Bitmap& shot) {
    int lit = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); i += 4) lit += shot.pixels[i] > 128;
    return lit;
}

TEST(WidgetRenderer, FadesFillsAndClips) {
    WidgetApp app(R"(
        {name: Group, Rect: {anchor: bottom-left, size: 100}, CanvasGroup: {alpha: 0.5}, children: [{name: Faded, Image: {}}]},
        {name: Bar, Rect: {anchor: bottom-left, at: [200, 0], size: 100}, Image: {fillAmount: 0.3}},
        {name: Clip, Rect: {anchor: bottom-left, at: [600, 0], size: 100, clip: true}, children: [{name: Big, Rect: {size: 180}, Image: {}}]})");
    const Bitmap shot = app.Screenshot();
    // Half of 255 is about 128; 0.3 of the bar that starts at 200 ends at 230; Big would reach
    // from 560 to 740, but the clip cuts it at 700.
    const std::tuple<int, int, int> samples[] = {
        {50, 50, 128}, {229, 50, 255}, {230, 50, 0}, {699, 50, 255}, {700, 50, 0}};
    for (const auto& [x, y, red] : samples) EXPECT_NEAR(RedAt(shot, x, y), red, 1) << x << ", " << y;
}

TEST(WidgetRenderer, DrawsFramesIconsAndTextInOneCall) {
    WidgetApp app("{repeat: 20, use: ui/ValueBox, with: {text: '83886080'}}");
    const auto before = Gl::Mesh::DrawCalls();
    EXPECT_GT(LitPixels(app.Screenshot()), 300);
    EXPECT_EQ(Gl::Mesh::DrawCalls() - before, 1);
}

TEST(WidgetRenderer, LosesNothingWhenTheAtlasFillsUpInMidFrame) {
    WidgetApp app(R"({name: Text, Rect: {anchor: top-left, size: [300, 80]}, Label: {text: Kestrix Жук, size: 40}},
                     {name: Crowd, active: false, Rect: {anchor: bottom-right}, children: [{repeat: 60, name: 'Disc${index}',
                      Rect: {anchor: bottom-right}, Image: {sprite: frames/Circle, color: '#000000'}}]},
                     {name: Late, Rect: {anchor: top-right, size: [300, 80]}, Label: {text: Kestrix Жук, size: 40}})");
    const Bitmap alone = app.Screenshot();
    // Sixty different sizes, 291 to 350, keep the discs from sharing one picture and crowd the
    // atlas between the two texts. Black discs add no lit pixels, so the count has to match the
    // one without them.
    for (int i = 1; i <= 60; ++i) app.Get<Rect>("Disc" + std::to_string(i)).SetSize(Vec2(290 + i));
    app.Find("Crowd").SetActive(true);
    EXPECT_GT(LitPixels(alone), 2000);
    EXPECT_NEAR(LitPixels(app.Screenshot()), LitPixels(alone), 10);
}

}  // namespace
}  // namespace Engine
