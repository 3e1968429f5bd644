/*
 * Starts the bottle game on a damaged copy of its level data and checks that it reports the error,
 * keeps the stored progress and still lets the player reach the options.
 */
#include "games/watersort/controller/game_water_controller.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/services_fixture.h"

namespace GameWaterSort {
namespace {

using WaterDamagedLevel = ServicesFixture;

TEST_F(WaterDamagedLevel, SaysSoKeepsTheProgressAndLeavesAWayOut) {
    const ScratchFolder folder;
    std::filesystem::copy(resources.Folder(), folder.Path(), std::filesystem::copy_options::recursive);
    // The second level has an empty field between two commas. With one level completed, it is the
    // one the game loads.
    folder.Write("Data/WaterSort/0", "1,4,2;A,A,-1,-1,A,A\n2,4,3;A,,B");
    resources = Resources(folder.Path());
    store.SetInt("KEY_WATER_MAX_COMPLETE_LEVEL", 1);
    // Services start only after the resources and the progress have been replaced, so that the
    // game meets the damaged copy.
    StartServices();

    const Node& game = Scene().Add<GameWaterController>();
    Wait(5);
    EXPECT_TRUE(game.Get("Content/loadErrorLabel").IsActive());
    EXPECT_THAT(log.errors,
                testing::ElementsAre(testing::HasSubstr("Level 2 of Data/WaterSort/0 is malformed")));
    EXPECT_EQ(store.GetInt("KEY_WATER_MAX_COMPLETE_LEVEL", 0), 1);

    Tap(game.Get("Content/headerSection/OnClickOptions").WorldPosition());
    EXPECT_TRUE(game.Find("dialogLayer/OptionDialog"));
}

}  // namespace
}  // namespace GameWaterSort
