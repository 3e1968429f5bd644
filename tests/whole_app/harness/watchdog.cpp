/*
 * Takes over the running of frames and examines the app after each: first its log, then its coins,
 * then its records. The records are read at construction and follow the store upwards from there.
 * Whoever owns the watchdog must call `CheckKeys` itself. A broken rule is thrown as an `AppFault`
 * out of the frame that broke it.
 */
#include "tests/whole_app/harness/watchdog.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "shell/core/game_config.h"
#include "shell/core/user_data.h"
#include "tests/whole_app/harness/app_fault.h"
#include "tests/whole_app/harness/stored_keys.h"

Watchdog::Watchdog(Playtest& app, Excuses excuses) : app(app), excuses(std::move(excuses)) {
    for (const StoredKey& key : AllStoredKeys()) {
        // The member is meant here: the parameter of the same name has already been moved from.
        if (key.form == StoredKey::Form::RECORD && key.name != this->excuses.key)
            records[key.name] = app.GetStore().GetInt(key.name);
    }
    app.SetFrameRunner([this](Engine& engine) {
        engine.RunFrame(this->app.FrameSeconds());
        CheckLog();
        CheckCoins();
        CheckRecords();
        if (afterFrame) afterFrame();
    });
}

void Watchdog::CheckLog() {
    Recorder& recorded = app.Recorded();
    // The exchange empties the log before its lines are judged, so an excused line is not met
    // again in the next frame.
    for (const std::string& line : std::exchange(recorded.errorLines, {})) {
        if (!excuses.error || !excuses.error(line)) throw AppFault("logged: " + line);
    }
    // Or a long run would fill the memory with them.
    recorded.debugLines.clear();
    recorded.sounds.clear();
}

void Watchdog::CheckCoins() const {
    const int coins = UserData::GetCoinAmount();
    if (coins < 0) throw AppFault(fmt::format("the player has {} coins", coins));
    // Until an amount is stored, the default stands in for it.
    const int stored = app.GetStore().GetInt(COINS_KEY, GameConfig::DEFAULT_COIN_AMOUNT);
    if (excuses.key != COINS_KEY && stored != coins)
        throw AppFault(fmt::format("the player has {} coins, but {} are stored", coins, stored));
}

void Watchdog::CheckRecords() {
    for (auto& [key, record] : records) {
        const int now = app.GetStore().GetInt(key);
        if (now < record) throw AppFault(fmt::format("{} fell from {} to {}", key, record, now));
        // The bar rises with the value: a record that goes from 5 to 7 fails at 6, though that is
        // above where it began.
        record = now;
    }
}

void Watchdog::CheckKeys() const {
    const std::vector<StoredKey> known = AllStoredKeys();
    std::string unknown;
    for (const auto& [key, value] : app.GetStore().Values()) {
        // All unknown keys are gathered first, so that one fault names them together.
        if (std::ranges::count(known, key, &StoredKey::name) == 0) unknown += " " + key;
    }
    if (!unknown.empty()) throw AppFault("missing from the table of stored keys:" + unknown);
}
