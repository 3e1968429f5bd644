/*
 * Checks the SQLite file behind the key-value store: what it keeps between launches, and what
 * happens after a kill, with a damaged file, on a full disk or without a usable folder. Most
 * checks open the file anew, so they see what really reached the disk and not what an earlier
 * object remembers.
 */
#include "platform/desktop/sqlite_store.h"

#include <csignal>

#include "platform/desktop/desktop_error.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/full_disk.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SqliteStoreTest : public EngineFixture {
protected:
    // A store opened within one statement is closed at its end, so calls in a row act as separate
    // launches.
    SqliteStore Open() { return {folder.Path(), log}; }

    ScratchFolder folder;
    const StoredValues small{{"coins", std::int64_t{300}}};
    const std::string large = std::string(100'000, 'x');
};

TEST_F(SqliteStoreTest, ValuesKeepTheirTypesAcrossLaunches) {
    // Each value could come back changed: a number beyond 32 bits, a float without a fraction,
    // digits that are text, and a string with a zero byte inside.
    const StoredValues values{{"coins", std::int64_t{-5'000'000'000}},
                              {"whole float", 2.0F},
                              {"tenth", 0.1F},
                              {"digits", "007"s},
                              {"empty", ""s},
                              {"it's ×", "a\0b\n"s}};
    ASSERT_EQ(Open().Commit({{"coins", "replaced"s}}), std::nullopt);
    ASSERT_EQ(Open().Commit(values), std::nullopt);
    EXPECT_EQ(Open().Load(), values);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(SqliteStoreTest, ACommitSurvivesAKillWhichAlsoFreesTheFolder) {
    const auto commitAndDie = [this] {
        SqliteStore file = Open();
        file.Commit(small);
        // SIGKILL runs no destructors, so the file is left as the commit left it. EXPECT_EXIT runs
        // this in a child process.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Open().Load(), small);
}

TEST_F(SqliteStoreTest, EveryDamagedFileIsKeptAndAFreshOneBegun) {
    Open().Commit({{"board", large}});
    const std::string sound = folder.Read(SqliteStore::FILE_NAME);
    const std::size_t page = 4096;
    // A file that is no database at all, one cut in half, and one whose second page is
    // overwritten. The large value makes the file span many pages.
    const std::vector<std::string> damaged{std::string(page, '?'), sound.substr(0, sound.size() / 2),
                                           std::string(sound).replace(page, page, page, '\xFF')};
    for (const std::string& content : damaged) {
        folder.Write(SqliteStore::FILE_NAME, content);
        EXPECT_THAT(Open().Load(), IsEmpty());
        EXPECT_EQ(Open().Commit(small), std::nullopt);
        EXPECT_EQ(Open().Load(), small);
    }

    ASSERT_EQ(log.errors.size(), damaged.size());
    for (std::size_t index = 0; index < damaged.size(); ++index) {
        const std::string kept = "store.db.damaged-" + std::to_string(index + 1);
        EXPECT_THAT(log.errors[index], HasSubstr(kept));
        // Compares with EXPECT_TRUE so that a failure does not print the whole binary content.
        EXPECT_TRUE(folder.Read(kept) == damaged[index]) << kept;
    }
}

TEST_F(SqliteStoreTest, OnAFullDiskNoHalfSaveIsWrittenAndTheWholeOneFollows) {
    Open().Commit(small);
    {
        // Held in an optional so that the limit can be lifted midway. The 100,000 characters of
        // the board cannot fit under it.
        std::optional<FullDisk> full(std::in_place, 20'000);
        SqliteStore file = Open();
        KeyValueStore values(file);
        values.SetInt("coins", 250);
        values.SetString("the board", large);
        values.Commit();
        values.Checkpoint();
        // The coins alone would have fitted, but the two changes belong together, so the old 300
        // must still stand.
        EXPECT_EQ(file.Load(), small);
        EXPECT_EQ(values.GetInt("coins"), 250);

        full.reset();
        // Nothing is set again: the store still holds the unsaved changes and writes both now.
        values.Commit();
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Cannot save")));
    EXPECT_TRUE(Open().Load() == (StoredValues{{"coins", std::int64_t{250}}, {"the board", large}}));
}

TEST_F(SqliteStoreTest, AFolderThatCannotBeMadeIsRefused) {
    folder.Write("file", "");
    EXPECT_THROW(SqliteStore(folder.Path() / "file/data", log), DesktopError);
}

}  // namespace
