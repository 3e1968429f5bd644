/*
 * Checks how brick levels are parsed, looked up and saved. Play reads the packaged levels, while
 * edit mode reads files in the data folder, which the fixture points at a scratch folder so that
 * tests can plant and inspect files. Several levels share a file, so the later tests check that a
 * save, a failed write or an unreadable file loses none of them.
 */
#include "legacy/brick/levels/level_utils.h"

#include "legacy/brick/levels/compressed_text.h"
#include "legacy/brick/model/board_config.h"
#include "shell/core/user_data.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"
#include "tools/brick_levels/brick_generator.h"

namespace {

using namespace LevelUtils;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class LevelUtilsTest : public EngineFixture {
protected:
    LevelUtilsTest() { SetDataFolder(folder.Path()); }

    std::string FirstFile() const { return folder.Read("ImageConfig0.bytes"); }

    ScratchFolder folder;
};

TEST(LevelText, IsParsedWholeOrNotAtAll) {
    EXPECT_EQ(ParseLevelInfo("7;40;"), (LevelInfo{7, 40}));
    const std::string text = "2;9;5,5,1,100,0,1,1,21,0,0,11,12,14,1,1";
    EXPECT_EQ(ParseLevelInfo(text).ToString(), text);
    // Fifteen numbers but two bricks: the count is not simply the numbers divided by five.
    EXPECT_EQ(ParseLevelInfo(text).GetBrickCount(), 2);

    for (const char* damaged : {"", "7;40", "7;40;;", "x;40;", "7;;", "7;40;1,2,3,4", "7;40;1,2,3,4,x"}) {
        EXPECT_THROW(ParseLevelInfo(damaged), LevelError) << damaged;
    }
}

TEST_F(LevelUtilsTest, ThePackagedLevelsAreThoseOfTheGenerator) {
    for (int level = 1; level <= BoardConfig::TOTAL_LEVEL; ++level) {
        const LevelInfo info = GetLevelInfo(level);
        ASSERT_EQ(info, GenerateBrickLevel(level)) << level;
        EXPECT_GT(info.GetBrickCount(), 0) << level;
    }
    UserData::SetPlayingLevel(31);
    EXPECT_EQ(GetPlayingLevelInfo().level, 31);
}

TEST_F(LevelUtilsTest, AMissingLevelHasADefaultInEachMode) {
    EXPECT_EQ(GetLevelInfo(181).ToString(), "1;50;5,5,1,100,0");
    // Level 25 is packaged, but edit mode looks in the data folder, which is empty here, and gives
    // a blank level that keeps its number.
    BoardConfig::EDIT_MODE() = true;
    EXPECT_EQ(GetLevelInfo(25).ToString(), "25;50;");
    EXPECT_TRUE(IsLevelEmptyOnDisk(25));
}

TEST_F(LevelUtilsTest, SavingKeepsTheOtherLevelsOfTheFile) {
    folder.Write("ImageConfig0.bytes",
                 "[Level1]\r\nContent = " + CompressText("1;10;") + "\r\n[Level2]\r\nContent=*\r\n");
    // A file holds thirty levels: 30 is the last in ImageConfig0 and 31 the first in ImageConfig1.
    SaveLevelInfo(30, "30;1;");
    SaveLevelInfo(30, "30;2;");
    SaveLevelInfo(31, "31;3;");

    BoardConfig::EDIT_MODE() = true;
    EXPECT_EQ(GetLevelInfo(1).ballCount, 10);
    EXPECT_EQ(GetLevelInfo(30).ballCount, 2);
    EXPECT_THAT([] { GetLevelInfo(2); }, ThrowsMessage<LevelError>(HasSubstr("Level2")));
    EXPECT_EQ(folder.Read("ImageConfig1.bytes"), "[Level31]\nContent=" + CompressText("31;3;") + "\n");
}

TEST_F(LevelUtilsTest, AFailedWriteIsReportedAndLeavesTheOldFileWhole) {
    SaveLevelInfo(1, "1;10;");
    const std::string before = FirstFile();
    bool reported = false;
    try {
        // Leaving the try block destroys fullDisk before the handler runs, so the limit is gone
        // when the files are checked.
        const FullDisk fullDisk(10);
        SaveLevelInfo(2, "2;20;");
    } catch (const LevelError&) {
        reported = true;
    }
    EXPECT_TRUE(reported);
    EXPECT_EQ(FirstFile(), before);
    EXPECT_THAT(Resources(folder.Path()).List("."), ElementsAre("ImageConfig0"));
}

TEST_F(LevelUtilsTest, AFileThatCannotBeReadWholeIsNeverOverwritten) {
    // The zero byte stands before Level2, so a save built only from what precedes it would lose
    // that level.
    const std::string damaged = "[Level1]\n\0\n[Level2]\nContent=kept\n"s;
    folder.Write("ImageConfig0.bytes", damaged);
    EXPECT_THROW(SaveLevelInfo(3, "3;1;"), LevelError);
    EXPECT_EQ(FirstFile(), damaged);

    // A folder under the file's name exists but cannot be read, which must not pass for a missing
    // level.
    folder.Write("ImageConfig1.bytes/a folder", "");
    EXPECT_THROW(GetLevelFromDisk(31), LevelError);
}

}  // namespace
