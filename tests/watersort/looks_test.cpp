/*
 * Checks the looks a player can choose, night mode and bottle shape, and the button that offers a
 * level's solution. Each test drives the app by presses and then reads sprites, colours and
 * positions from the scene. A second StartAt relaunches the app, which shows whether a choice was
 * stored.
 */
#include "tests/watersort/water_fixture.h"

namespace GameWaterSort {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WaterLooks : public WaterFixture {
protected:
    std::string Glass(int index) { return Bottle(index).Get<Image>("bottle").Sprite(); }

    void ExpectMode(bool night) {
        // The icon shown is that of the other mode: the day icon at night, the night icon by day.
        EXPECT_EQ(Has("IconDay"), night);
        EXPECT_EQ(Has("IconNight"), !night);
        EXPECT_EQ(Get<Image>("dayBackground").Color(), night ? TRANSPARENT_WHITE : WHITE);
        EXPECT_EQ(Get<Label>("levelLabel").Color(), night ? WHITE : BLACK);
        EXPECT_EQ(Get<Image>("Bottle_0/bottle").Color(), night ? Rgba::FromHex(0xDDDDDD) : BLACK);
    }
};

TEST_F(WaterLooks, NightModeFollowsTheLastTapAndLasts) {
    StartAt(4);
    ExpectMode(false);
    // Three taps without a wait between them: an odd number must end in night mode, even if each
    // tap interrupts the change before it.
    for (int taps = 0; taps < 3; ++taps) {
        Press("OnSwithDayNightMode");
    }
    Wait(0.5);
    ExpectMode(true);
    StartAt(4);
    ExpectMode(true);
}

TEST_F(WaterLooks, APickedShapeShowsAtOnceEvenInMidPourAndLasts) {
    StartAt(4);
    // Starts a pour of one unit from bottle 0 to bottle 3, which is still under way when the shape
    // changes.
    TapBottles({0, 3});
    Press("OnClickThemes");
    Wait(0.6);
    TakeSounds();
    Press("Theme_1/OnClickUse");
    EXPECT_THAT(TakeSounds(), IsEmpty());
    Press("Theme_6/OnClickUse");
    EXPECT_THAT(TakeSounds(), ElementsAre("magic"));
    EXPECT_TRUE(Has("Theme_6/selectedMark"));
    EXPECT_FALSE(Has("Theme_1/selectedMark"));
    Press("DialogTheme/OnClickClose");

    WaitForPours();
    EXPECT_EQ(Glass(4), "Images/game_water/tube/6");
    // Three units remain in bottle 0 and one has reached bottle 3. A unit is 83 high in this
    // shape, so the pour must end at the new shape's heights.
    EXPECT_EQ(Bottle(0).GetTopWater()->AnchoredPosition(), Vec2(0, 3 * 83));
    EXPECT_EQ(Bottle(3).GetTopWater()->AnchoredPosition(), Vec2(0, 83));
    StartAt(4);
    EXPECT_EQ(Glass(0), "Images/game_water/tube/6");
}

TEST_F(WaterLooks, WithoutAPickedShapeTheLevelDecides) {
    GetStore().SetInt("KEY_CURRENT_BOTTLE_ID", 0);
    StartAt(9);
    EXPECT_EQ(Glass(0), "Images/game_water/tube/3");
}

TEST_F(WaterLooks, OnlyALevelWithAVideoOffersItsSolution) {
    StartAt(4);
    EXPECT_FALSE(Has("OnClickSolution"));
    // The entry is added while level 4 is running, and the button is looked for after a restart
    // has set the level up again.
    WaterConfig::LEVEL_SOLUTIONS()[4] = "https://example.org/4";
    Press("OnClickRestart");
    WaitForBottles();

    Press("OnClickSolution");
    Wait(0.6);
    EXPECT_EQ(Text("DialogSolution/Description"), "Get in trouble with level 4?");
    Press("DialogSolution/OnClickWatch");
    EXPECT_THAT(Recorded().openedUrls, ElementsAre("https://example.org/4"));
    EXPECT_FALSE(Has("DialogSolution"));
}

}  // namespace
}  // namespace GameWaterSort
