/*
 * Runs the playtest program in a shell inside a scratch folder and checks its answers, its exit
 * status and the files it leaves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

TEST(PlaytestProgram, AnswersEveryLineKeepsItsDataAndFailsIfACommandDid) {
    const ScratchFolder folder;
    const auto first = folder.Run(
        R"(printf 'set k int 7\nlaunch\nshot a.png' | rimfall-playtest --data new/data --seed 5 --screen 90x160)");
    EXPECT_EQ(first.output, "ok\nok\nok\n");
    EXPECT_EQ(first.status, 0);
    EXPECT_THAT(folder.Read("a.png"), testing::StartsWith("\x89PNG"));

    // Both runs share the folder, so k is still stored. The failed line does not stop the next
    // one, but it makes the status 1.
    const auto second = folder.Run(R"(printf 'get other\nget k\n' | rimfall-playtest --data new/data)");
    EXPECT_EQ(second.output, "error no such key: other\nok 7\n");
    EXPECT_EQ(second.status, 1);
}

TEST(PlaytestProgram, RefusesOptionsThatItCannotUse) {
    for (const std::string options :
         {"--fast", "--data", "--seed x", "--screen 100", "--screen 0x100", "--window"}) {
        // The shell adds the error stream to the output, where the message can be compared.
        const auto outcome = ScratchFolder().Run("echo launch | rimfall-playtest " + options + " 2>&1");
        EXPECT_THAT(outcome.output, testing::StartsWith("rimfall-playtest: ")) << options;
        EXPECT_EQ(outcome.status, 1) << options;
    }
}

}  // namespace
