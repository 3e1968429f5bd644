#include <csignal>
#include <cstdio>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/sqlite_store.h"
#include "shell/core/game_config.h"
#include "tests/support/scratch_folder.h"
#include "tests/whole_app/harness/random_player.h"
#include "tests/whole_app/harness/screen.h"
#include "tests/whole_app/harness/stored_keys.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr int KILLS = 25;
constexpr int SLOWNESS = 10;
#else
constexpr int KILLS = 500;
constexpr int SLOWNESS = 1;
#endif
constexpr int LONGEST_LIFE_MICROSECONDS = 30'000 * SLOWNESS;
/// So that first starts and guides are met again and again.
constexpr int KILLS_PER_STORE = 50;
/// Every so many kills fall on the opening of the store.
constexpr int EARLY_KILL_PERIOD = 10;
constexpr int LONGEST_OPENING_MICROSECONDS = 3000 * SLOWNESS;
/// Every so many kills fall in the middle of a turn, so many frames into it at most.
constexpr int MID_TURN_KILL_PERIOD = 4;
constexpr int LATEST_FRAME_IN_TURN = 150;
/// How long a child may look for a turn to be killed in.
constexpr int TURN_PATIENCE_MILLISECONDS = 5000 * SLOWNESS;

struct TurnGame {
    const char* id;
    const char* scene;
    /// A turn that ends the game may leave its cells behind, in a game that will not be continued.
    bool endsWithCells;
};

/// The games that store a turn ahead of its chain.
constexpr std::array TURN_GAMES{
    TurnGame{GameConfig::GAME_ZANTH, SceneController::GAME_ZANTH, false},
    TurnGame{GameConfig::GAME_MERGED, SceneController::GAME_MERGED, false},
    TurnGame{GameConfig::GAME_SHOOT_2048, SceneController::GAME_SHOOT_2048, true}};

bool TurnWaits(const StoredValues& values, const TurnGame& game) {
    const auto cells = values.find(std::string("KEY_UNSETTLED_CELLS_") + game.id);
    const auto* text = cells == values.end() ? nullptr : std::get_if<std::string>(&cells->second);
    return text && !text->empty();
}

/// Whether a game's turn waits to be finished.
bool AnyTurnWaits(const StoredValues& values) {
    return std::ranges::any_of(TURN_GAMES, [&](const TurnGame& game) { return TurnWaits(values, game); });
}

std::size_t Digest(const StoredValues& values) {
    constexpr std::size_t MIXER = 1'000'003;
    std::size_t digest = 0;
    for (const auto& [key, value] : values) {
        digest = (digest * MIXER + std::hash<std::string>{}(key)) * MIXER + std::hash<StoredValue>{}(value);
    }
    return digest;
}

/// What the child says of all its stored values.
struct Report {
    std::size_t digest = 0;
    /// A frame has ended with these values, so the player has seen them. Otherwise they are only
    /// about to be committed.
    bool seen = false;
    /// The child stands still in the middle of a turn, and waits to be killed.
    bool inTurn = false;
};

/// The real store, which tells of each commit before it begins.
class AnnouncingStore final : public StoreBackend {
public:
    AnnouncingStore(const std::filesystem::path& folder, LogSink& log, std::function<void()> announce)
        : file(folder, log), announce(std::move(announce)) {}

    StoredValues Load() override { return file.Load(); }
    std::optional<std::string> Commit(const StoredValues& changes) override {
        announce();
        return file.Commit(changes);
    }
    void Checkpoint() override { file.Checkpoint(); }

private:
    SqliteStore file;
    std::function<void()> announce;
};

/// With `inTurn`, the child stops so many frames into a turn, chosen by the seed.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, std::uint64_t seed, int pipe,
                                  bool inTurn) {
    try {
        Playtest app({.seed = seed});
        Report last;
        const auto report = [&](bool seen, bool stopped = false) {
            const Report now{Digest(app.GetStore().Values()), seen, stopped};
            if (now.digest == last.digest && now.seen == last.seen && !stopped) return;
            last = now;
            if (write(pipe, &now, sizeof now) != sizeof now) _exit(1);
        };
        AnnouncingStore store(folder, app.Recorded(), [&] { report(false); });
        app.GetStore() = KeyValueStore(store);
        RandomPlayer player(app, seed);
        const int stopFrame = Random(seed).Range(0, LATEST_FRAME_IN_TURN);
        int framesInTurn = 0;
        player.AfterEachFrame([&] {
            report(true);
            framesInTurn = AnyTurnWaits(app.GetStore().Values()) ? framesInTurn + 1 : 0;
            if (inTurn && framesInTurn > stopFrame) {
                report(true, true);
                while (true)
                    pause();
            }
        });
        try {
            player.Play(std::numeric_limits<int>::max());
        } catch (const std::exception& fault) {
            // Left here, because the app cannot be ended after its store.
            fmt::print(stderr, "{}\n", fault.what());
            _exit(1);
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
    }
    _exit(1);
}

struct Killing {
    /// The digests that the store may have now: that of the child's last frame, and those of the
    /// commits that it began after it.
    std::set<std::size_t> allowed;
    /// The child was killed in the middle of a turn.
    bool inTurn = false;
};

/// Lets a child play on the store for a moment, and kills it.
Killing PlayAndKill(const std::filesystem::path& folder, int round, std::size_t digestBefore) {
    const bool early = round % EARLY_KILL_PERIOD == 0;
    const bool inTurn = !early && round % MID_TURN_KILL_PERIOD == MID_TURN_KILL_PERIOD - 1;
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a child");
    if (child == 0) {
        close(ends[0]);
        PlayUntilKilled(folder, round, ends[1], inTurn);
    }
    close(ends[1]);

    std::set<std::size_t> allowed{digestBefore};
    bool stopped = false;
    const auto readReport = [&] {
        Report report;
        if (read(ends[0], &report, sizeof report) != sizeof report) return false;
        if (report.seen) allowed.clear();
        allowed.insert(report.digest);
        stopped = stopped || report.inTurn;
        return true;
    };
    if (inTurn) {
        pollfd reports{.fd = ends[0], .events = POLLIN, .revents = 0};
        const auto giveUp =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(TURN_PATIENCE_MILLISECONDS);
        while (!stopped && std::chrono::steady_clock::now() < giveUp && poll(&reports, 1, 10) >= 0) {
            if ((reports.revents & POLLIN) != 0 && !readReport()) break;
        }
    } else {
        if (!early) readReport();
        const int life =
            Random(round).Range(0, early ? LONGEST_OPENING_MICROSECONDS : LONGEST_LIFE_MICROSECONDS);
        std::this_thread::sleep_for(std::chrono::microseconds(life));
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself";
    while (readReport()) {
    }
    close(ends[0]);
    return {allowed, stopped};
}

/// Opens a copy, so that the next child too meets the files as the kill left them.
StoredValues ReadStore(const std::filesystem::path& folder) {
    const ScratchFolder copy;
    std::filesystem::copy(folder, copy.Path());
    Recorder log;
    StoredValues values = SqliteStore(copy.Path(), log).Load();
    EXPECT_EQ(log.errorLines, std::vector<std::string>{});
    return values;
}

/// What the keys of one saved game hold, by the game's game-over key.
std::map<std::string, StoredValues> SavedGames(const StoredValues& values) {
    std::map<std::string, StoredValues> games;
    for (const StoredKey& key : AllStoredKeys()) {
        if (!key.savedGame.empty() && values.contains(key.name))
            games[key.savedGame][key.name] = values.at(key.name);
    }
    return games;
}

/// A turn that a kill has cut short is finished by the next visit to its game.
void ExpectTurnFinished(Playtest& app, const TurnGame& game) {
    constexpr double LONGEST_TURN_SECONDS = 30;
    for (double waited = 0; waited < LONGEST_TURN_SECONDS && TurnWaits(app.GetStore().Values(), game);
         ++waited) {
        app.Wait(1);
    }
    const bool over = app.GetStore().GetInt(std::string("KEY_GAMEOVER_") + game.id) == 1;
    EXPECT_TRUE(!TurnWaits(app.GetStore().Values(), game) || (over && game.endsWithCells))
        << "the turn of " << game.id << " is not finished";
}

void PlayEveryGame(const StoredValues& values, std::uint64_t seed) {
    Playtest app({.seed = seed});
    for (const auto& [key, value] : values) {
        app.GetStore().Set(key, value);
    }
    const Watchdog watchdog(app, {});
    app.SetFrameSeconds(Engine::LONGEST_FRAME_SECONDS);
    for (const char* scene : SCENES) {
        if (scene == std::string(SceneController::INDEX_SCENE)) continue;
        app.Launch(scene);
        for (const TurnGame& game : TURN_GAMES) {
            if (game.scene == std::string(scene) && TurnWaits(values, game)) ExpectTurnFinished(app, game);
        }
        SteadyPlayer(app, seed).GoOn();
    }
}

TEST(Kill, LosesNothingThatAFrameHasShown) {
    std::optional<ScratchFolder> folder;
    StoredValues values;
    int roundsWithNewSave = 0;
    int killsInTurns = 0;
    for (int round = 0; round < KILLS && !HasFailure(); ++round) {
        SCOPED_TRACE(fmt::format("kill {}", round));
        if (round % KILLS_PER_STORE == 0) {
            folder.emplace();
            values.clear();
        }
        const Killing killing = PlayAndKill(folder->Path(), round, Digest(values));
        const StoredValues before = std::exchange(values, ReadStore(folder->Path()));
        EXPECT_TRUE(killing.allowed.contains(Digest(values)))
            << "the store is not as any commit was to leave it";
        if (killing.inTurn && AnyTurnWaits(values)) ++killsInTurns;
        EXPECT_NO_THROW(PlayEveryGame(values, round));
        if (SavedGames(values) != SavedGames(before)) ++roundsWithNewSave;
    }
    fmt::print("{} kills, {} of them after a saved game had changed, {} in the middle of a turn\n", KILLS,
               roundsWithNewSave, killsInTurns);
    EXPECT_GT(roundsWithNewSave, 0) << "no child lived long enough to play";
    EXPECT_GT(killsInTurns, 0) << "no kill fell in the middle of a turn";
}

}  // namespace
