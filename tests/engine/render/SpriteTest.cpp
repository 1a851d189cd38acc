/*
 * Checks the way from picture files to sprites and bitmaps: size and border, drawing at a wanted
 * size, sheets, refusal of bad input and shrinking. The files exist only in a TestApp, and PngOf
 * makes real PNG bytes for them out of a bitmap.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/render/PictureSize.h"
#include "support/TempFolder.h"
#include "support/TestApp.h"

namespace Engine {
namespace {

using namespace std::string_view_literals;

// Only the left half is painted. The stroke-width ahead of the width must not be taken for it.
constexpr auto halfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="9" width="40" height="20"
data-border="1 2 3 4"><rect width="20" height="20" fill="#f00"/></svg>)";

std::string PngOf(const Bitmap& bitmap) {
    // Removed at the end of the function, so the bytes are copied into a string first.
    const TempFolder folder;
    bitmap.SavePng(folder.path() / "picture.png");
    std::ostringstream bytes;
    bytes << std::ifstream(folder.path() / "picture.png").rdbuf();
    return bytes.str();
}

TEST(Sprite, AnSvgGivesItsSizeAndBorderAndIsDrawnAtAnyProportions) {
    TestApp app({.files = {{"sprites/Half.svg", halfRed}}});
    const auto sprite = LoadAsset<Sprite>("Half");
    EXPECT_EQ(sprite->size, Vec2(40, 20));
    EXPECT_EQ(sprite->border, Vec4(1, 2, 3, 4));
    // At 10 by 200 a centred drawing that kept its 2:1 shape would be 5 pixels high and leave row
    // 198 clear, so red there proves that it is stretched.
    for (const auto& [width, height] : {std::pair{80, 40}, {200, 10}, {10, 200}}) {
        const Bitmap drawn = sprite->Rasterise(width, height);
        ASSERT_EQ(std::pair(drawn.width, drawn.height), std::pair(width, height));
        EXPECT_EQ(drawn.At(width / 2 - 2, height - 2), Color::red);
        EXPECT_EQ(drawn.At(width / 2 + 1, 1).a, 0);
    }
}

TEST(Sprite, ASheetIsAFolderInNameOrderAndFaultyFilesAreContentErrors) {
    const Bitmap dot{1, 1, {0, 255, 0, 255}};
    TestApp app({.files = {{"sprites/sheet/B.svg", halfRed},
                           {"sprites/sheet/A.png", PngOf(dot)},
                           {"sprites/Sizeless.svg", "<svg/>"},
                           {"sprites/Text.png", "not a picture"}}});
    // B is listed before A above, so the order seen here comes from the names.
    const auto sheet = Sprite::LoadSheet("sheet");
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet[0]->Rasterise(2, 2).At(1, 1), Color::green);
    EXPECT_EQ(sheet[1]->name, "B");
    EXPECT_TRUE(Sprite::LoadSheet("unknown").empty());
    for (const char* path : {"Missing", "Sizeless", "Text"}) EXPECT_THROW(Sprite::Load(path), ContentError) << path;
}

TEST(Bitmap, RefusesWhatIsNotASoundPictureOfSaneSize) {
    const std::string png = PngOf({2, 1, {1, 2, 3, 4, 5, 6, 7, 8}});
    // The colours come back exact even at an alpha of 4 or 8, where storing them multiplied by
    // alpha would have lost them.
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    const std::string tooWide = PngOf(Bitmap{}.Resized(9000, 1));
    for (const std::string& bytes : {std::string(), std::string(halfRed), png.substr(0, 40), tooWide})
        EXPECT_FALSE(Bitmap::Decode(bytes));
}

TEST(Bitmap, TheSizeIsReadFromJpegAndWebpHeaders) {
    // The sv suffix keeps the zero bytes, at which a plain C string would end. No pixels follow
    // the headers, so the size must come from these alone.
    for (const std::string_view header :
         {"\xff\xd8\xff\xe0\0\4ab\xff\xc2\0\x11\x08\0\2\1\x2c"sv, "RIFF....WEBPVP8X........\x2b\1\0\1\0\0"sv,
          "RIFF....WEBPVP8 ..........\x2c\1\2\0"sv, "RIFF....WEBPVP8L..../\x2b\x41\0\0"sv}) {
        const PictureSize size = PictureSize::Of(header).value_or(PictureSize{});
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(300, 2)) << header.substr(8, 8);
    }
}

TEST(Bitmap, ShrinkingTakesNoColourFromInvisiblePixels) {
    const Bitmap redAndClearGreen{2, 1, {255, 0, 0, 255, 0, 255, 0, 0}};
    // Alpha is the mean of 255 and 0, rounded up to 128. Colour is weighted by alpha, so the clear
    // pixel adds no green; a plain mean would be half red and half green.
    EXPECT_EQ(redAndClearGreen.Resized(1, 1).pixels, (std::vector<std::uint8_t>{255, 0, 0, 128}));
}

}  // namespace
}  // namespace Engine
