/*
 * Tests the key-value store and the resource reader. A fake backend holds one stored value, can be
 * told to fail, and records the change sets it accepts, which shows what the store sends and when.
 */
#include "tests/support/engine_fixture.h"

namespace {

using StoreTest = EngineFixture;

struct FlakyBackend : StoreBackend {
    StoredValues Load() override { return {{"coins", std::int64_t{300}}}; }
    std::optional<std::string> Commit(const StoredValues& changes) override {
        // A returned text means failure and nullopt success; a refused change set is not recorded.
        if (full) return "disk full";
        commits.push_back(changes);
        return std::nullopt;
    }
    void Checkpoint() override {}

    bool full = false;
    std::vector<StoredValues> commits;
};

TEST_F(StoreTest, AKeyOfAnotherTypeOrBeyondAnIntReadsAsTheDefault) {
    store.SetString("text", "12");
    // 2 to the 40th does not fit an int, so reading it as one gives the default and not a
    // truncated number.
    store.Set("huge", std::int64_t{1} << 40U);
    store.SetInt("number", 3);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetInt("huge", -1), -1);
    EXPECT_EQ(store.GetFloat("number", -1), -1);
    EXPECT_EQ(store.GetString("number", "none"), "none");
}

TEST_F(StoreTest, AFailedCommitIsReportedOnceAndItsValuesGoWithTheNext) {
    FlakyBackend backend;
    KeyValueStore saved(backend);
    // Equals the value loaded, so there is no change to commit.
    saved.SetInt("coins", 300);
    saved.Commit();
    EXPECT_TRUE(backend.commits.empty());

    backend.full = true;
    saved.SetInt("coins", 200);
    saved.Commit();
    saved.SetString("board", "1,2,3");
    saved.Commit();
    // Two commits failed in a row, but only the first was logged. Reads still see the new value.
    EXPECT_EQ(log.errors.size(), 1U);
    EXPECT_EQ(saved.GetInt("coins"), 200);

    backend.full = false;
    saved.Commit();
    // The commit before has sent both pending values together, so this one finds nothing to send.
    saved.Commit();
    EXPECT_THAT(backend.commits,
                testing::ElementsAre(StoredValues{{"board", "1,2,3"}, {"coins", std::int64_t{200}}}));
}

TEST_F(StoreTest, ResourcePathsCannotLeaveTheirFolder) {
    EXPECT_TRUE(resources.Read("Locales/en/locale"));
    // Tries to climb out with "..", an absolute path and a folder in place of a file.
    for (const char* path : {"Locales/../../engine_tests", "/etc/passwd", "Locales", ""}) {
        EXPECT_FALSE(resources.Read(path)) << path;
    }
}

}  // namespace
