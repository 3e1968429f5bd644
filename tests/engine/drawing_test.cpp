/*
 * Checks drawing without a screen. A fake backend supplies simple shapes and counts its work,
 * while a Display turns the scene into a list of triangles. The fixture's tests change nodes, call
 * Draw and read the areas, batches and pages that result, or lay text out directly with the
 * backend's letter widths. Skyline packing and rich text parsing need no scene and are tested on
 * their own.
 */
#include <set>

#include "engine/draw/display.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/particles.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr const char* SPRITE = "Images/ui/round";

/// Every letter is half as wide as the font size, and every sprite is an hourglass.
struct PlainRasterizer : Rasterizer, TexturePages {
    // Advances are fractions of the font size, so at size 40 a letter is 20 wide. The expected
    // pens in the layout test rest on this.
    float Advance(char32_t /*character*/) override { return 0.5F; }
    float Kerning(char32_t /*left*/, char32_t /*right*/) override { return 0; }

    std::optional<Bitmap> RasterizeSvg(const std::string& /*document*/, int width, int height) override {
        Bitmap bitmap = Blank(width, height);
        for (int y = 0; y < height; ++y) {
            // The middle half of the rows loses a quarter of the width on each side. A 200 by 200
            // sprite thus covers 200 × 100 + 100 × 100 = 30000 of its 40000 units.
            const int inset = y >= height / 4 && y < height * 3 / 4 ? width / 4 : 0;
            for (int x = inset; x < width - inset; ++x) {
                bitmap.At(x, y) = {255, 255, 255, 255};
            }
        }
        return bitmap;
    }
    GlyphBitmap RasterizeGlyph(char32_t /*character*/, int pixelSize, bool /*bold*/) override {
        return {Blank(pixelSize, pixelSize), 0, pixelSize};
    }
    // Sprites and glyphs both come through here, so one counter sees every rasterisation.
    Bitmap Blank(int width, int height) {
        ++rasterised;
        return {width, height, std::vector<Pixel>(static_cast<std::size_t>(width) * height)};
    }

    void ResetPages(int size) override { pageSize = size; }
    void Upload(int /*page*/, int x, int y, const Bitmap& bitmap) override {
        // Nothing is stored; an upload must merely end within the size last passed to ResetPages.
        EXPECT_LE(std::max(x + bitmap.width, y + bitmap.height), pageSize);
    }

    int rasterised = 0;
    int pageSize = 0;
};

class DrawingTest : public EngineFixture {
protected:
    // True if the update made a new picture, false if the last one still holds.
    bool Draw() { return display.Update(*engine, Canvas::DESIGN_SIZE); }

    // Adds up half the absolute cross product of two sides of each triangle, so winding does not
    // matter, but overlapping triangles count twice.
    float DrawnArea() {
        Draw();
        const DrawList& list = display.List();
        const auto corner = [&](std::size_t index) { return list.vertices.at(list.indices[index]).position; };
        float area = 0;
        for (std::size_t index = 0; index < list.indices.size(); index += 3) {
            area += std::abs(Cross(corner(index + 1) - corner(index), corner(index + 2) - corner(index))) / 2;
        }
        return area;
    }

    TextLayout LayOut(const std::string& text, TextFormat format, Vec2 size) {
        return LayOutText(text, format, Rect::Around({}, size), backend);
    }

    // Declared before the display, which is built with it in two roles, as rasterizer and as
    // texture pages.
    PlainRasterizer backend;
    Display display{resources, backend, backend};
};

TEST_F(DrawingTest, NothingIsDrawnOrRasterisedAgainUntilSomethingThatShowsChanges) {
    auto& image = Scene().Add<Image>({"image"}, SPRITE);
    Scene().Add<Label>({"label"}, "2048", 40.0F);
    auto& sparks = Scene().Add<Particles>({"sparks"}, ParticleStyle{.sprite = SPRITE, .seconds = 0.2F});
    auto& unseen = Scene().Add<Image>({"unseen"}, SPRITE);
    unseen.SetOpacity(0);
    // This tween never ends, but it moves a node of opacity 0, so it must not cause a redraw.
    Tweens::MoveX(unseen, 100, 1).Loop().Play();
    RunFrames(1);
    EXPECT_GT(sparks.LiveCount(), 0);
    // Outlasts the sparks' 0.2 seconds; live particles would change the picture in every frame.
    Wait(0.3);
    EXPECT_TRUE(Draw());
    const int rasterised = backend.rasterised;

    RunFrames(1);
    EXPECT_FALSE(Draw());
    image.SetScale(1.1F);
    EXPECT_TRUE(Draw());
    image.SetActive(false);
    EXPECT_TRUE(Draw());
    EXPECT_EQ(backend.rasterised, rasterised);
    EXPECT_EQ(display.List().batches.size(), 1U);
}

TEST_F(DrawingTest, MasksHoldUnderRotationInsideEachOtherAndInAShapeWithAWaist) {
    // The bottle's own colour is transparent, so the area measured is that of the water cut to the
    // bottle's shape.
    auto& bottle = Scene().Add<Image>({"bottle", {}, {200, 200}}, SPRITE, TRANSPARENT_WHITE);
    bottle.SetMasking(true);
    bottle.SetRotation(35);
    auto& water = bottle.Add<Image>({"water", {}, {900, 900}});
    // Cancels the bottle's turn, so an upright rectangle is clipped by a rotated mask.
    water.SetRotation(-35);
    EXPECT_NEAR(DrawnArea(), 30000, 100);

    // The window spans x from 0 to 500, and its left edge runs through the bottle's centre. The
    // hourglass looks the same after half a turn, so that edge halves it at whatever angle: 30000
    // / 2 = 15000.
    Node& rightHalf = Scene().Add({"window", {250, 0}, {500, 500}});
    rightHalf.SetMasking(true);
    bottle.SetParent(rightHalf);
    EXPECT_NEAR(DrawnArea(), 15000, 100);
}

TEST_F(DrawingTest, FillsShowTheirShare) {
    auto& image = Scene().Add<Image>({"image", {}, {200, 200}});
    image.SetFill(0.25F);
    EXPECT_NEAR(DrawnArea(), 10000, 1);
    image.SetFillMethod(FillMethod::RADIAL);
    // 0.375 of a turn is 135 degrees, from the top to the lower right corner. That is three
    // eighths of the square, 15000 of 40000.
    image.SetFill(0.375F);
    EXPECT_NEAR(DrawnArea(), 15000, 1);
    for (const Vertex& vertex : display.List().vertices) {
        // The design is 1080 wide, so the image's centre lies at x = 540 and the filled part must
        // stay right of it.
        EXPECT_GE(vertex.position.x, 539.9F) << "a radial fill runs clockwise from the top";
    }
}

TEST_F(DrawingTest, AFullAtlasDropsWhatEarlierScreensLeftInIt) {
    auto& label = Scene().Add<Label>({"label"}, "ABCDEFGHIJKLMNOP", 100.0F);
    // Thirty font sizes of sixteen letters each pass through the atlas. Every picture must still
    // fit page 0 in a single batch, which needs the glyphs of earlier sizes to go.
    for (int size = 100; size < 400; size += 10) {
        label.SetFontSize(static_cast<float>(size));
        Draw();
        ASSERT_EQ(display.List().batches.size(), 1U);
        EXPECT_EQ(display.List().batches[0].page, 0);
    }
}

TEST_F(DrawingTest, AfterASmallStartTheSecondPictureGetsTheUsualPageForGood) {
    auto& image = Scene().Add<Image>(FullScreen("largest"), SPRITE);
    display.StartSmall();
    Draw();
    const int smallPage = backend.pageSize;

    image.SetOpacity(0.5F);
    EXPECT_TRUE(Draw());
    // The second picture moves to a larger page. The third must find its sprite there already, so
    // the count taken here stays.
    EXPECT_GT(backend.pageSize, 2 * smallPage);
    const int rasterised = backend.rasterised;
    image.SetOpacity(1);
    Draw();
    EXPECT_EQ(backend.rasterised, rasterised);
}

TEST(SkylineTest, RectanglesStayInsideAndApartAndFillMostOfTheSquare) {
    constexpr int SIDE = 256;
    Skyline skyline(SIDE);
    Random random(1);
    std::set<std::pair<int, int>> taken;
    // The tries ask for several times the area of the square, so many must fail and only the
    // packing limits how full it gets.
    for (int tries = 0; tries < 500; ++tries) {
        const int width = random.Range(1, 50);
        const int height = random.Range(1, 50);
        const auto spot = skyline.Take(width, height);
        if (!spot) continue;
        ASSERT_LE(std::max(spot->x + width, spot->y + height), SIDE);
        for (int pixel = 0; pixel < width * height; ++pixel) {
            // Inserting a pixel that is already taken returns false, which reveals an overlap.
            ASSERT_TRUE(taken.emplace(spot->x + pixel % width, spot->y + pixel / width).second);
        }
    }
    EXPECT_GT(taken.size(), SIDE * SIDE * 2U / 3);
}

TEST_F(DrawingTest, TextAlignsWrapsAndShrinksToItsBox) {
    EXPECT_EQ(LayOut("ab", {40, TextAlign::LEFT}, {200, 0}).glyphs[0].pen.x, -100);
    // Two letters of 20 end at the right edge, 100, so the first starts at 60.
    EXPECT_EQ(LayOut("ab", {40, TextAlign::RIGHT}, {200, 0}).glyphs[0].pen.x, 60);
    // Ten characters of 20 need 200 in a box of 100, which halves the size.
    EXPECT_EQ(LayOut("abcd efghi", {40}, {100, 0}).glyphs[0].size, 20);

    const TextLayout wrapped = LayOut("abcd efghi", {.fontSize = 40, .wrap = true}, {100, 200});
    EXPECT_EQ(wrapped.glyphs[4].size, 40);
    // The space yields no glyph, so glyph 4 is the "e". Its line is 5 × 20 = 100 wide and starts
    // at the left edge, 50 below the first.
    EXPECT_EQ(wrapped.glyphs[4].pen, (Vec2{-50, wrapped.glyphs[0].pen.y - 50}));
    EXPECT_LT(LayOut("abcd efghi", {.fontSize = 40, .wrap = true}, {100, 60}).glyphs[0].size, 30);
}

TEST(RichTextTest, TagsNestAndWhatIsNoTagStaysText) {
    // Seven characters remain: "×", "3", "!", the three of "<i>", which is no known tag, and a
    // replacement character for the UTF-8 lead byte that nothing follows.
    const auto text = ParseRichText("×<size=70><color=#00ff00><b>3</b></color>!</size><i>\xC3", 40);
    ASSERT_EQ(text.size(), 7U);
    EXPECT_EQ(text[0].character, U'×');
    EXPECT_TRUE(text[1].size == 70 && text[1].bold && text[1].color == Rgba::FromHex(0x00FF00));
    EXPECT_TRUE(text[2].size == 70 && !text[2].bold && !text[2].color);
    EXPECT_TRUE(text[3].character == U'<' && text[3].size == 40);
    EXPECT_EQ(text[6].character, U'\uFFFD');
}

}  // namespace
