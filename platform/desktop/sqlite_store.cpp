/*
 * Keeps key-value pairs in a SQLite file inside a locked folder. The constructor opens and checks
 * the database; if the file proves unreadable, it is renamed and a new one is started. Load reads
 * the whole table at once, while Commit writes a set of changes in one transaction through a
 * single prepared statement. SQLite result codes are passed up between the private methods, and
 * become an exception, or the text that Commit returns, only at the public ones.
 */
#include "platform/desktop/sqlite_store.h"

#include <limits>
#include <string_view>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/host/log.h"
#include "platform/desktop/desktop_error.h"

namespace {

// An exclusive lock needs no shared-memory file, so saved games still open on a full disk.
// The value column has no type, so that each value keeps its own.
constexpr const char* SET_UP =
    "PRAGMA locking_mode = EXCLUSIVE;"
    "PRAGMA journal_mode = WAL;"
    "PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS store (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// Whether the file itself is at fault, not a passing lack of room or memory.
bool IsUnreadable(int result) {
    // Any other failure, such as SQLITE_FULL or SQLITE_NOMEM, makes the constructor throw and
    // leaves the file where it is.
    return result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR ||
           result == SQLITE_CANTOPEN;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The bytes are counted after the conversion to text, so the length fits the UTF-8 form and
    // embedded zeros survive.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : "";
}

StoredValue ColumnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT:
            // BindValue widened the float to a double, which is exact, so narrowing it gives back
            // the same float, even for 0.1F.
            return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL:  // how SQLite keeps a float that is not a number
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return ColumnText(row, column);
    }
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC means that SQLite makes no copy, so the text must stay alive and unchanged
    // until the statement has been stepped.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* real = std::get_if<float>(&value)) return sqlite3_bind_double(statement, index, *real);
    return BindText(statement, index, std::get<std::string>(value));
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SqliteStore::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStore::SqliteStore(const std::filesystem::path& folder, LogSink& log)
    : lock(folder), file(folder / FILE_NAME) {
    int result = Open();
    if (IsUnreadable(result) && std::filesystem::exists(file)) {
        // SetAside runs as an argument of this call, so the old file has been moved before Open is
        // tried again.
        log.Write(LogLevel::ERROR,
                  fmt::format("The saved data cannot be read ({}). It is kept as {}; starting fresh.",
                              sqlite3_errstr(result), SetAside().string()));
        result = Open();
    }
    if (result != SQLITE_OK) {
        throw DesktopError(fmt::format("cannot open {} ({})", file.string(), sqlite3_errstr(result)));
    }
}

int SqliteStore::Open() {
    sqlite3* connection = nullptr;
    int result = sqlite3_open(file.c_str(), &connection);
    // SQLite usually hands over a connection even when opening fails, and it must be closed all
    // the same, so it is owned before the result is looked at.
    database.reset(connection);
    if (result == SQLITE_OK) result = Execute(SET_UP);
    if (result == SQLITE_OK) result = CheckIntegrity();
    if (result == SQLITE_OK)
        result = Prepare("REPLACE INTO store (key, value) VALUES (?, ?)", writeStatement);
    return result;
}

int SqliteStore::Execute(const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr);
}

int SqliteStore::Prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v2(database.get(), sql, -1, &prepared, nullptr);
    statement.reset(prepared);
    return result;
}

int SqliteStore::CheckIntegrity() {
    Statement check;
    if (const int result = Prepare("PRAGMA quick_check(1)", check); result != SQLITE_OK) return result;
    if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW) return result;
    // The check yields a single row, either "ok" or the first problem found.
    return ColumnText(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

std::filesystem::path SqliteStore::SetAside() {
    // Closing would otherwise fold the write-ahead log into the damaged file, and delete it.
    if (database) sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The connection must close before its files are renamed. SQLite refuses to close one with
    // live statements, but none is left here: Open prepares the write statement last, and SetAside
    // is called only after Open has failed.
    database.reset();

    std::string kept;
    // Finds the first free number: if the name ending in .damaged-1 exists, .damaged-2 is taken.
    // The empty string makes the loop run at least once.
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number) {
        kept = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // SQLite finds a log by its database's name, so both parts get the same new stem, as in
    // .damaged-1 and .damaged-1-wal.
    for (const char* ending : {"-wal", ""}) {
        const std::string part = file.string() + ending;
        if (std::filesystem::exists(part)) std::filesystem::rename(part, kept + ending);
    }
    return kept;
}

StoredValues SqliteStore::Load() {
    StoredValues values;
    Statement rows;
    int result = Prepare("SELECT key, value FROM store", rows);
    // When Prepare fails, rows is null and the loop is skipped, so its error code reaches the test
    // below.
    while (rows && (result = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values.emplace(ColumnText(rows.get(), 0), ColumnValue(rows.get(), 1));
    }
    // Playing on with half the data would overwrite the other half.
    if (result != SQLITE_DONE) {
        throw DesktopError(fmt::format("cannot read {} ({})", file.string(), sqlite3_errstr(result)));
    }
    return values;
}

std::optional<std::string> SqliteStore::Commit(const StoredValues& changes) {
    int result = Execute("BEGIN");
    for (const auto& [key, value] : changes) {
        // After the first failure the remaining changes are skipped, and result keeps the code
        // that is reported.
        if (result == SQLITE_OK) result = Write(key, value);
    }
    if (result == SQLITE_OK) result = Execute("COMMIT");
    if (result == SQLITE_OK) return std::nullopt;

    // A transaction left open would make the next BEGIN fail. The outcome is ignored, so the first
    // error is the one returned.
    Execute("ROLLBACK");
    return sqlite3_errstr(result);
}

int SqliteStore::Write(const std::string& key, const StoredValue& value) {
    sqlite3_stmt* statement = writeStatement.get();
    int result = BindText(statement, 1, key);
    if (result == SQLITE_OK) result = BindValue(statement, 2, value);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    // A stepped statement takes no new bindings until it is reset, so this happens after a failure
    // too.
    sqlite3_reset(statement);
    // SQLITE_DONE is success for a statement without rows. It becomes SQLITE_OK, the one value
    // that Commit tests for.
    return result == SQLITE_DONE ? SQLITE_OK : result;
}

void SqliteStore::Checkpoint() {
    // After a failure the values are still in the log, from which the next launch reads them.
    sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}
