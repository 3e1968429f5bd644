/*
 * Checks what helps a player along in the bottle game: undo, the extra bottle, and the videos that
 * stand in for coins or stock. Contents lists each bottle from the bottom up, with "-" for an
 * empty one. Pour waits until the liquid has landed, while TapBottles returns in mid-pour, which
 * is how the tests press buttons at awkward moments.
 */
#include "games/watersort/data/data_water_utils.h"
#include "tests/watersort/water_fixture.h"

namespace GameWaterSort {
namespace {

class WaterGoods : public WaterFixture {
protected:
    static constexpr const char* KEY_STOCK = "KEY_WATER_GOOD_ADD_TUBE";

    int BottleCount() { return Get("bottleLayer").ChildCount(); }
    void AddBottle() {
        Press("OnClickAddBottle");
        Wait(1.3);
    }
};

TEST_F(WaterGoods, UndoTakesBackEachPourForTwentyCoins) {
    StartAt(4);
    std::vector<std::string> positions;
    // The third pour completes bottle 1 and caps it. In the last one bottle 2 offers two A but
    // bottle 0 has room for one, so undo must return exactly what was moved.
    for (const auto& pour : {std::pair{1, 3}, {2, 3}, {0, 1}, {2, 0}}) {
        positions.push_back(Contents());
        Pour({pour});
    }
    EXPECT_TRUE(Has("Bottle_1/cap"));
    TapBottles({3});

    for (; !positions.empty(); positions.pop_back()) {
        Press("OnClickUndo");
        EXPECT_EQ(Contents(), positions.back());
    }
    // With nothing left to take back the press is free: four undos at 20 coins bring 300 down to
    // 220.
    Press("OnClickUndo");
    Wait(0.2);
    EXPECT_EQ(Coins(), 220);
    EXPECT_FALSE(Has("Bottle_1/cap"));
    EXPECT_EQ(Bottle(3).Position(), Vec2(210, 0)) << "the selection is dropped";
}

TEST_F(WaterGoods, UndoWaitsForPoursAndOffersAVideoWhenCoinsAreShort) {
    GetStore().SetInt("KEY_GOODS_COIN", 39);
    StartAt(4);
    Pour({{0, 4}});
    TapBottles({1, 3});
    // Ignored without charge, as the pour from 1 to 3 is still running.
    Press("OnClickUndo");
    EXPECT_EQ(Coins(), 39);
    WaitForPours();

    Press("OnClickUndo");
    // The first undo leaves 19 coins, one short of the price, so this one opens the video offer
    // and changes no bottle.
    Press("OnClickUndo");
    EXPECT_EQ(Coins(), 19);
    EXPECT_EQ(Contents(), "ACA BBBC CAAC - B");
    EXPECT_TRUE(Has("dialogLayer/OnClickWatch"));
}

TEST_F(WaterGoods, ALevelTakesOneExtraBottleAndKeepsIt) {
    StartAt(4);
    EXPECT_EQ(Text("AdSec/AmountText"), "×2");
    TapBottles({0});
    // Three presses in a row add one bottle and use one of the two in stock.
    Press("OnClickAddBottle");
    AddBottle();
    AddBottle();
    EXPECT_EQ(Text("AdSec/AmountText"), "×1");
    // Six bottles regroup into two rows of three, and the selected one keeps its lift of 80 above
    // its new place.
    EXPECT_EQ(Bottle(0).Position(), Vec2(-210, 290 + 80)) << "still selected";
    EXPECT_EQ(Bottle(5).Position(), Vec2(210, -290));
    TapBottles({5});
    WaitForPours();
    EXPECT_EQ(Contents(), "ACA BBBC CAAC - - B");
    EXPECT_EQ(Bottle(0).Position(), Vec2(-210, 290));

    StartAt(4);
    EXPECT_EQ(Contents(), "ACAB BBBC CAAC - - -");
    // The extra bottle is stored with the level, so a restart brings it back empty and offers no
    // second one.
    EXPECT_FALSE(Get<Button>("OnClickAddBottle").IsEnabled());
}

TEST_F(WaterGoods, WithoutStockTheExtraBottleTakesAVideoHoweverItEnds) {
    GetStore().SetInt(KEY_STOCK, 0);
    StartAt(4);
    EXPECT_TRUE(Has("AdSec/AdIcon"));
    EXPECT_FALSE(Has("AdSec/AmountText"));
    Press("OnClickAddBottle");
    Wait(0.5);
    EXPECT_EQ(Text("msgText"), "Ads not ready...");
    EXPECT_EQ(BottleCount(), 5);

    // A skipped video gives the bottle too. The rounds use different levels because level 4 has
    // had its extra bottle after the first.
    for (const auto& [mode, level] : {std::pair{AdMode::REWARD, 4}, {AdMode::SKIP, 5}}) {
        SetAds(mode);
        StartAt(level);
        AddBottle();
        EXPECT_EQ(BottleCount(), 6);
        EXPECT_EQ(Coins(), 300);
        TapBottles({0});
        EXPECT_TRUE(Bottle(0).IsSelected());
    }
}

TEST_F(WaterGoods, TheLastLevelIsReplayedWithItsOneExtraBottle) {
    // Level 4000 is the last, so asking for 4001 plays it again, with the extra bottle it was
    // given before.
    StartAt(4001);
    EXPECT_EQ(Text("levelLabel"), "Level 4000");
    const int packaged = BottleCount();
    AddBottle();
    StartAt(4001);
    AddBottle();
    EXPECT_EQ(BottleCount(), packaged + 1);
    EXPECT_EQ(GetStore().GetInt(KEY_STOCK, 0), 1);
}

TEST_F(WaterGoods, StoredExtraBottlesNeverOutgrowTheLayout) {
    // Five extra bottles on top of the 15 of level 106 would make 20; the count stops at 16.
    GetStore().SetString("KEY_WATER_LEVEL_EXTRA_BOTTLE", "106,5");
    StartAt(106);
    EXPECT_EQ(BottleCount(), 16);
}

TEST_F(WaterGoods, TheOtherVideoRewardsAreGivenAndFreeTheGameAgain) {
    SetAds(AdMode::SKIP);
    GetStore().SetInt("KEY_WATER_UNDO_LEFT_", 0);
    StartAt(4);
    auto& game = Get<GameWaterController>("GameController");
    for (const RVRewardType reward : {RVRewardType::ADD_UNDO, RVRewardType::ADD_COIN}) {
        game.WatchVideoFor(reward);
        Wait(1);
    }
    EXPECT_EQ(DataWaterUtils::GetUndoTimes(), 5);

    EXPECT_FALSE(Has("OnClickSkip"));
    // The skip has no button here, so it is called directly. It works only if both videos have
    // handed the game back.
    game.OnClickSkip();
    Wait(1);
    EXPECT_EQ(Text("levelLabel"), "Level 5");
    EXPECT_EQ(GetStore().GetString("KEY_WATER_SKIPPED_LEVELS", ""), "4");
}

}  // namespace
}  // namespace GameWaterSort
