/*
 * Runs the built program from shell scripts in scratch folders and judges it by exit status,
 * output and the files it leaves. One test covers refusals to start, the other an orderly end on a
 * signal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace {

using testing::MatchesRegex;

/// Starts the app as `$app`, and waits until it has its store open.
const std::string START_APP = R"(
    SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 rimfall 2>log & app=$!
    while [ ! -e Rimfall/store.db-wal ] && kill -0 $app; do sleep 0.02; done
)";

TEST(Program, RefusesToStartWithOneClearLine) {
    // The last script keeps the second program's status before it stops the first, since kill and
    // wait would replace it.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"rimfall 2>&1", "no display"},
        {"cp \"$(command -v rimfall)\" alone; ./alone 2>&1", "resource folder"},
        {"cp \"$(command -v rimfall)\" alone; mkdir resources; ./alone 2>&1", "font"},
        {START_APP + "rimfall 2>&1; status=$?; kill $app; wait; exit $status", "already running"},
    };
    for (const auto& [script, complaint] : cases) {
        const auto outcome = ScratchFolder().Run(script);
        EXPECT_EQ(outcome.status, 1) << script;
        // The pattern must match the whole output, so a second line would fail.
        EXPECT_THAT(outcome.output, MatchesRegex("rimfall: [^\n]*" + complaint + "[^\n]*\n"));
    }
}

TEST(Program, ASignalQuitsCleanly) {
    for (const std::string signal : {"TERM", "INT"}) {
        const ScratchFolder folder;
        EXPECT_EQ(folder.Run(START_APP + "kill -" + signal + " $app; wait $app").status, 0)
            << folder.Read("log");
        EXPECT_TRUE(exists(folder.Path() / "Rimfall/store.db"));
        // SQLite removes this file when the last connection closes properly, so its absence shows
        // that the store was closed.
        EXPECT_FALSE(exists(folder.Path() / "Rimfall/store.db-wal"));
    }
}

}  // namespace
