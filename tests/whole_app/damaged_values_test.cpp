#include <algorithm>
#include <limits>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "tests/whole_app/harness/random_player.h"
#include "tests/whole_app/harness/screen.h"
#include "tests/whole_app/harness/steady_player.h"
#include "tests/whole_app/harness/stored_keys.h"
#include "tests/whole_app/harness/watchdog.h"

namespace {

using Form = StoredKey::Form;

constexpr int MOVES_ON_DAMAGE = 4;
/// Until every scene takes input.
constexpr double ENTRANCE_SECONDS = 3;

struct Damage {
    const char* name;
    /// The form of the keys that it befalls; records count as numbers.
    Form form;
    StoredValue value;
    /// Whether the text is added to the end of the sound one.
    bool appended = false;
};

std::vector<Damage> Damages() {
    using Float = std::numeric_limits<float>;
    return {
        {"a text", Form::NUMBER, "12"},
        {"NaN", Form::NUMBER, Float::quiet_NaN()},
        {"negative", Form::NUMBER, -1},
        {"the least int", Form::NUMBER, std::numeric_limits<int>::min()},
        {"the greatest int", Form::NUMBER, std::numeric_limits<int>::max()},
        {"beyond an int", Form::NUMBER, std::numeric_limits<std::int64_t>::max()},
        {"a text", Form::FLOAT, "1.5"},
        {"NaN", Form::FLOAT, Float::quiet_NaN()},
        {"negative", Form::FLOAT, -1.0F},
        {"huge", Form::FLOAT, Float::max()},
        {"infinite", Form::FLOAT, Float::infinity()},
        {"a number", Form::TEXT, 7},
        {"empty", Form::TEXT, ""},
        {"junk", Form::TEXT, "../\xff{}%s,|;"},
        {"only separators", Form::TEXT, ",,|,"},
        {"one number", Form::TEXT, "1"},
        {"one number more", Form::TEXT, ",1", true},
        {"cut off", Form::TEXT, ",", true},
        {"negative", Form::TEXT, "-1,-1,-1,-2,-2,-2"},
        {"zeros", Form::TEXT, "0,0,0,0,0,0"},
        {"the greatest int", Form::TEXT, "2147483647"},
        {"the greatest int in pairs", Form::TEXT, "1,2147483647,11,2147483647"},
        {"the greatest int on a cell", Form::TEXT, "2,2,2147483647"},
        {"beyond any number", Form::TEXT, "99999999999999999999999"},
        {"off the board", Form::TEXT, ",99,99,1", true},
        {"a cell twice", Form::TEXT, "2,2,1,2,2,1"},
    };
}

bool Befalls(const Damage& damage, const StoredKey& key) {
    return damage.form == (key.form == Form::RECORD ? Form::NUMBER : key.form);
}

void Spoil(StoredValue& value, const Damage& damage) {
    const auto* text = std::get_if<std::string>(&value);
    value = damage.appended && text ? *text + std::get<std::string>(damage.value) : damage.value;
}

bool EndsGuide(const StoredKey& key) {
    return key.name.starts_with("KEY_GUIDE_DONE_") || key.name == "KEY_1010_UNLOCK_SHAPES" ||
           key.name == WATER_LEVEL_KEY;
}

/// Some of the values above are possible ones, and the app rightly acts on them: more days of play earn
/// a quest, experience earns levels, and a huge score is a record.
bool FollowsFrom(const StoredKey& key, const StoredKey& damaged) {
    if (damaged.name == "KEY_LOGIN_DAYS") return key.name == "KEY_QUEST_NOTIFY";
    if (damaged.name == "KEY_CUR_EXP") return key.name == "KEY_HEX_LEVEL";
    const bool isScore = damaged.name.find("SCORE") != std::string::npos;
    return isScore && (key.form == Form::RECORD || key.name.starts_with("KEY_DAILY_BEST_"));
}

Watchdog::Excuses ExcusesFor(const StoredKey& key) {
    return {.key = key.name, .error = [&key](const std::string& line) {
                const bool ofSavedGame =
                    !key.savedGame.empty() && line.find("saved game") != std::string::npos;
                return line.ends_with("value of " + key.name) || ofSavedGame;
            }};
}

void Fill(Playtest& app, const StoredValues& values) {
    app.SetFrameSeconds(Engine::LONGEST_FRAME_SECONDS);
    for (const auto& [key, value] : values) {
        app.GetStore().Set(key, value);
    }
}

/// The store of a player who is past every guide, with a game under way in each.
StoredValues SoundStore() {
    constexpr int MOVES = 14;
    Playtest app;
    const Watchdog watchdog(app, {});
    SteadyPlayer player(app, 1);
    for (const char* scene : SCENES) {
        app.Launch(scene);
        for (int move = 0; move < MOVES; ++move) {
            player.GoOn();
        }
        app.Wait(3);
    }
    app.Stop();
    watchdog.CheckKeys();
    return app.GetStore().Values();
}

class DamagedValues : public testing::TestWithParam<const char*> {
protected:
    static void Open(Playtest& app) {
        constexpr double OPENING_SECONDS = 0.5;
        app.Launch(GetParam());
        app.Wait(OPENING_SECONDS);
    }

    static StoredValues AfterOpening(const StoredValues& values) {
        Playtest app;
        Fill(app, values);
        Open(app);
        return app.GetStore().Values();
    }

    /// The sound store as if the key had never been written, or its saved game had ended.
    StoredValues Without(const StoredKey& key) const {
        StoredValues values = sound;
        values.erase(key.name);
        if (!key.savedGame.empty()) values[key.savedGame] = 1;
        return values;
    }

    /// Every other key must be as it was, as the scene leaves it anyway, or as the scene leaves it for
    /// a player who lacks the damaged key.
    void ExpectOthersUntouched(const StoredKey& damaged, const KeyValueStore& store,
                               const StoredValues& openedWithout) const {
        for (const StoredKey& key : keys) {
            const bool isOfSameGame = !key.savedGame.empty() && key.savedGame == damaged.savedGame;
            if (key.name == damaged.name || isOfSameGame || FollowsFrom(key, damaged)) continue;
            const std::optional<StoredValue> value = store.Find(key.name);
            const auto isAsIn = [&](const StoredValues& values) {
                return values.contains(key.name) ? value == values.at(key.name) : !value;
            };
            EXPECT_TRUE(isAsIn(sound) || isAsIn(openedSound) || isAsIn(openedWithout))
                << key.name << " is affected";
        }
    }

    void OpenAndPlay(const StoredKey& key, const Damage& damage, const StoredValues& openedWithout) const {
        StoredValues values = sound;
        Spoil(values[key.name], damage);
        Playtest app;
        Fill(app, values);
        const Watchdog watchdog(app, ExcusesFor(key));
        Open(app);
        ExpectOthersUntouched(key, app.GetStore(), openedWithout);
        SteadyPlayer player(app, 1);
        for (int move = 0; move < MOVES_ON_DAMAGE; ++move) {
            player.GoOn();
        }
    }

    /// All keys of the damage's form are damaged, but for those without which a guide hides the buttons.
    StoredValues WithAll(const Damage& damage) const {
        StoredValues values = sound;
        for (const StoredKey& key : keys) {
            if (Befalls(damage, key) && !EndsGuide(key)) Spoil(values[key.name], damage);
        }
        return values;
    }

    /// Presses each button of the scene, on a fresh copy of `values`.
    static void TryEveryButton(const StoredValues& values) {
        const auto tellsOfDamage = [](const std::string& line) {
            return line.find("damaged") != std::string::npos;
        };
        for (std::size_t index = 0;; ++index) {
            Playtest app;
            Fill(app, values);
            Open(app);
            // Only now, because a damaged level does fall when it is first read.
            const Watchdog watchdog(app, {.key = COINS_KEY, .error = tellsOfDamage});
            app.Wait(ENTRANCE_SECONDS);
            const std::vector<Button*> buttons = ReachableButtons(app, app.GetEngine().Root());
            ASSERT_FALSE(buttons.empty());
            if (index >= buttons.size()) return;
            app.Press(*buttons[index]);
            app.Wait(1);
        }
    }

    const std::vector<StoredKey> keys = AllStoredKeys();
    const StoredValues sound = SoundStore();
    const StoredValues openedSound = AfterOpening(sound);
};

TEST_P(DamagedValues, AffectOnlyTheirKeyOrSavedGame) {
    for (const StoredKey& key : keys) {
        const StoredValues openedWithout = AfterOpening(Without(key));
        for (const Damage& damage : Damages()) {
            if (!Befalls(damage, key)) continue;
            SCOPED_TRACE(fmt::format("{}: {}", key.name, damage.name));
            EXPECT_NO_THROW(OpenAndPlay(key, damage, openedWithout));
        }
    }
}

// Many keys are read only by a dialog.
TEST_P(DamagedValues, LeaveEveryButtonWorking) {
    for (const Damage& damage : Damages()) {
        EXPECT_NO_THROW(TryEveryButton(WithAll(damage))) << damage.name;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, DamagedValues, testing::ValuesIn(SCENES),
                         [](const auto& scene) { return std::string(scene.param); });

TEST(GreatestValues, SurviveGamesPlayedToTheirEnd) {
    constexpr int FRAMES = 60'000;
    StoredValues values = SoundStore();
    for (const StoredKey& key : AllStoredKeys()) {
        const bool isFlag = key.name == key.savedGame || EndsGuide(key);
        if (key.form == Form::NUMBER && !isFlag) values[key.name] = std::numeric_limits<int>::max();
    }
    Playtest app;
    Fill(app, values);
    RandomPlayer player(app, 1);
    player.ExpectDamagedValues();
    player.Play(FRAMES);
}

}  // namespace
