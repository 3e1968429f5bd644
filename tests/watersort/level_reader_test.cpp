/*
 * Checks how one line of level text becomes a SortLevelInfo, and how a level number leads to a
 * file and a line in it. The parsing tests need no engine. The file tests write level files into a
 * scratch folder that stands in for the resource folder, then ask WaterLevelConfig for levels by
 * number. The first colour of each numbered level equals its number, so a wrong file, a wrong line
 * or a stale copy shows up as a wrong colour.
 */
#include <stdexcept>

#include "games/watersort/rules/utils_water.h"
#include "games/watersort/rules/water_level_config.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_folder.h"

namespace GameWaterSort {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

TEST(WaterLevelLine, ReadsNumbersAndLettersAndFillsUpWithEmptyUnits) {
    // Eight of the 3 * 4 = 12 units are written, and the other four become -1. Case, blanks, a
    // plus sign and the closing carriage return make no difference, and "Bx" counts as its first
    // letter, 2.
    const SortLevelInfo info(77, "x,3, 4;3,c,C,-1, +12 ,L,Bx,3\r");
    EXPECT_EQ(info.level, 77);
    EXPECT_EQ(info.capacity, 3);
    EXPECT_EQ(info.bottleCount, 4);
    EXPECT_THAT(info.colorInfo, ElementsAre(3, 3, 3, -1, 12, 12, 2, 3, -1, -1, -1, -1));
    EXPECT_THAT(info.UnitsOf(1), ElementsAre(-1, 12, 12));
}

// With capacity 4, eight written units leave 16 - 8 = 8 open in four bottles, which is two
// bottles, but only 12 - 8 = 4 in three. In the last line the -1 entries count as written, so no
// bottle is unwritten there.
TEST(WaterLevelLine, IsABonusLevelWithFewerThanTwoUnwrittenBottles) {
    EXPECT_FALSE(SortLevelInfo(1, "0,4,4;A,B,A,B,B,A,B,A").challengeMode);
    EXPECT_TRUE(SortLevelInfo(1, "0,4,3;A,B,A,B,B,A,B,A").challengeMode);
    EXPECT_TRUE(SortLevelInfo(1, "0,2,3;A,A,-1,-1,-1,-1").challengeMode);
}

TEST(WaterLevelLine, RejectsWhatIsMalformed) {
    for (const char* line : {"", "0,4,4", "0,4;A", "0,4,4;", "0,4,4;A,,B", "0,4,4;A,\r", "0,0,4;A",
                             "0,4,-1;A", "0,four,4;A", "0,2000000000,2000000000;A", "0,1,2;A,B,C"}) {
        EXPECT_THROW(SortLevelInfo(1, line), std::invalid_argument) << line;
    }
    // Surplus entries are refused only if they hold water: the third unit exceeds 1 * 2, but it is
    // -1.
    EXPECT_NO_THROW(SortLevelInfo(1, "0,1,2;A,B,-1")) << "no water is lost";
}

TEST(WaterLevelLine, PlainListsHoldOnlyIntegers) {
    EXPECT_THAT(UtilsWater::ParseLevel("3,-1,12"), Optional(ElementsAre(3, -1, 12)));
    EXPECT_THAT(UtilsWater::ParseLevel(""), Optional(ElementsAre()));
    EXPECT_EQ(UtilsWater::ParseLevel("3,A"), std::nullopt);
}

class WaterLevelFiles : public EngineFixture {
protected:
    WaterLevelFiles() {
        std::filesystem::create_directories(folder.Path() / "Data/WaterSort");
        // Replaces the fixture's resources, so that the levels are read from the scratch folder.
        resources = Resources(folder.Path());
    }

    static int FirstColorOf(int level) {
        return WaterLevelConfig::GetLevelStr(level).value().colorInfo.front();
    }

    /// A whole file, in which each level's first colour is its number plus `offset`.
    void WriteNumbered(int file, int offset = 0) {
        std::string text;
        for (int line = 1; line <= 500; ++line) {
            // File 7 ends with 7 * 500 + 500 = 4000, the highest level.
            text += "0,4,3;" + std::to_string(file * 500 + line + offset) + "\n";
        }
        folder.Write("Data/WaterSort/" + std::to_string(file), text);
    }

    ScratchFolder folder;
};

TEST_F(WaterLevelFiles, FindsEachLevelInItsFileAndClampsTheNumber) {
    for (const int file : {0, 1, 7}) {
        WriteNumbered(file);
    }
    for (const int level : {1, 500, 501, 1000, 3501, 4000}) {
        EXPECT_EQ(FirstColorOf(level), level);
    }
    EXPECT_EQ(FirstColorOf(-5), 1);
    EXPECT_EQ(FirstColorOf(4001), 4000);
    EXPECT_EQ(WaterLevelConfig::GetLevelStr(4001).value().level, 4000);
}

TEST_F(WaterLevelFiles, KeepsOnlyTheLastFileInMemory) {
    WriteNumbered(0);
    WriteNumbered(1);
    EXPECT_EQ(FirstColorOf(1), 1);
    // Level 2 still comes from the text in memory, so it stays 2. Reading level 501 displaces file
    // 0, and the next request for level 2 finds the new text, 2 + 1000 = 1002.
    WriteNumbered(0, 1000);
    EXPECT_EQ(FirstColorOf(2), 2);
    EXPECT_EQ(FirstColorOf(501), 501);
    EXPECT_EQ(FirstColorOf(2), 1002);
}

TEST_F(WaterLevelFiles, SaysWhichLevelIsMissingOrMalformed) {
    // Level 2 is found although its line has no newline. A line past the end and a file that does
    // not exist give the same kind of message.
    folder.Write("Data/WaterSort/0", "0,4,3;A\n0,4,3");
    for (const int level : {2, 3, 501}) {
        EXPECT_EQ(WaterLevelConfig::GetLevelStr(level), std::nullopt);
    }
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("Level 2 "), HasSubstr("no semicolon")),
                                        HasSubstr("Level 3 is missing from Data/WaterSort/0"),
                                        HasSubstr("Level 501 is missing from Data/WaterSort/1")));
}

}  // namespace
}  // namespace GameWaterSort
