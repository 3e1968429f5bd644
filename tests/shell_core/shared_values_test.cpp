/*
 * Pins small values that other code relies on: coordinates, time stamps, the system version code
 * and the canvas size. The tests that depend on the device first set up a clock, a platform or a
 * screen and then compare exact results, with a small tolerance for canvas units.
 */
#include "shell/core/coords.h"
#include "shell/core/game_utils.h"
#include "shell/core/layout_utils.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scripted_platform.h"

namespace {

using SharedValuesTest = EngineFixture;

TEST(Coords, ComparesAndPrintsBothFields) {
    EXPECT_TRUE(Coords(0, 0).IsZero());
    EXPECT_FALSE(Coords(0, 1).IsZero());
    EXPECT_FALSE(Coords(1, 2).Equals({1, 3}));
    EXPECT_EQ(Coords(-1, 0).ToString(), "-1,0");
}

TEST_F(SharedValuesTest, TimeStampsCountFromTheYearOne) {
    // The added 999.6 ms read as 999 and leave the seconds unchanged, so both stamps are cut off,
    // not rounded.
    clock.Advance(0.9996);
    EXPECT_EQ(GameUtils::CurrentTimeStampSec(), 63'904'075'200);
    EXPECT_EQ(GameUtils::CurrentTimeStampMilliSec(), 63'904'075'200'999);
}

TEST_F(SharedValuesTest, TheSystemVersionHasACodeForEachCase) {
    using enum DeviceKind;
    using Case = std::tuple<DeviceKind, std::optional<int>, int>;
    ScriptedPlatform phone;
    GameUtils::ConnectDevice(phone.Parts().device);
    // An Android phone reports its level, or -11 if that is unknown. The other kinds give a fixed
    // code whatever their level: 0 for an iPhone at 17 and -1 for the rest at 5.
    for (const auto& [kind, level, version] :
         {Case{ANDROID_PHONE, 33, 33}, {ANDROID_PHONE, std::nullopt, -11}, {IPHONE, 17, 0}, {OTHER, 5, -1}}) {
        phone.kind = kind;
        phone.systemLevel = level;
        EXPECT_EQ(GameUtils::GetAndroidVersion(), version);
    }
}

TEST_F(SharedValuesTest, ATallScreenKeepsTheWidthAndAnyOtherTheHeight) {
    struct Case {
        Vec2 pixels;
        bool tall;
        Vec2 units;
    };
    // The canvas is based on 1080 by 1920 units. A tall screen keeps 1080, so 720 by 1560 is
    // scaled by 1.5 to a height of 2340; any other keeps 1920, so 1080 by 1800 becomes 1080 * 1920
    // / 1800 = 1152 wide. The middle rows sit on either side of the limit, one pixel apart.
    for (const auto& [pixels, tall, units] : std::vector<Case>{{{720, 1560}, true, {1080, 2340}},
                                                               {{1080, 1908}, true, {1080, 1908}},
                                                               {{1080, 1907}, false, {1087.36F, 1920}},
                                                               {{1080, 1800}, false, {1152, 1920}}}) {
        SCOPED_TRACE(pixels.y);
        Relaunch(pixels);
        LayoutUtils::FitCanvas();
        EXPECT_EQ(LayoutUtils::IsFixWidth(), tall);
        EXPECT_NEAR(LayoutUtils::RealWidth(), units.x, 0.01);
        EXPECT_NEAR(LayoutUtils::RealHeight(), units.y, 0.01);
        // The length of the difference checks both axes of the scene at once.
        EXPECT_LT((Scene().Size() - units).Length(), 0.01);
    }
}

}  // namespace
