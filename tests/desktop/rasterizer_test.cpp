/*
 * Checks the bitmaps that SDL-based drawing makes from SVG art and from font glyphs. Art is tested
 * pixel by pixel, glyphs by relations between their measures, which hold without fixing the exact
 * outlines of the font.
 */
#include <gtest/gtest.h>

#include "engine/host/resources.h"
#include "platform/desktop/sdl_rasterizer.h"

namespace {

class RasterizerTest : public testing::Test {
protected:
    SdlRasterizer rasterizer{Resources::BesideProgram()};
};

TEST_F(RasterizerTest, ArtFillsExactlyTheAskedPixels) {
    for (const std::string size :
         {R"(width="20" height="10")", R"(width="2" height="1" viewBox="0 0 20 10")"}) {
        // The 20 by 10 art is stretched to 14 by 33 without keeping its proportions. The box
        // starts at 10 of 20, which is pixel 7 of 14, so column 6 stays clear.
        const auto bitmap = rasterizer.RasterizeSvg(
            "<svg " + size + R"(><rect x="10" width="10" height="10" fill="#ff8000"/></svg>)", 14, 33);
        ASSERT_TRUE(bitmap) << size;
        ASSERT_EQ(bitmap->pixels.size(), 14U * 33);
        EXPECT_EQ(bitmap->At(6, 0).a, 0);
        EXPECT_EQ(bitmap->At(7, 0), (Pixel{255, 128, 0, 255}));
        EXPECT_EQ(bitmap->At(13, 32), (Pixel{255, 128, 0, 255}));
    }
    for (const char* damaged : {"", "not art", "<svg width="}) {
        EXPECT_FALSE(rasterizer.RasterizeSvg(damaged, 8, 8)) << damaged;
    }
}

TEST_F(RasterizerTest, GlyphsStandOnTheBaselineAndMatchTheirMeasures) {
    for (const int size : {20, 200}) {
        const GlyphBitmap capital = rasterizer.RasterizeGlyph(U'H', size, false);
        EXPECT_NEAR(capital.top, capital.bitmap.height, 1);
        // An H has about the same gap on both sides, so twice the left gap plus the width makes
        // the advance, which is given per unit of size.
        EXPECT_NEAR(2 * capital.left + capital.bitmap.width,
                    rasterizer.Advance(U'H') * static_cast<float>(size), 2);
        EXPECT_GT(rasterizer.RasterizeGlyph(U'H', size, true).bitmap.width, capital.bitmap.width);

        const GlyphBitmap hooked = rasterizer.RasterizeGlyph(U'j', size, false);
        // The hook of the j hangs below the baseline, so less than its full height lies above.
        EXPECT_LT(hooked.top, hooked.bitmap.height - 1);
    }
    EXPECT_TRUE(rasterizer.RasterizeGlyph(U' ', 40, true).bitmap.pixels.empty());
    EXPECT_LT(rasterizer.Kerning(U'A', U'V'), -0.01F);
    EXPECT_EQ(rasterizer.Kerning(U'H', U'H'), 0);
}

}  // namespace
