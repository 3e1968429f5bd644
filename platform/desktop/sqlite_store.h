#pragma once

#include <filesystem>
#include <memory>

#include "engine/host/key_value_store.h"
#include "platform/desktop/folder_lock.h"

class LogSink;
struct sqlite3;
struct sqlite3_stmt;

/// The store's file in a data folder, which it keeps to itself for as long as it lives.
class SqliteStore final : public StoreBackend {
public:
    static constexpr const char* FILE_NAME = "store.db";

    /// A file that is no readable database is renamed, which is logged, and a new one begun. Throws
    /// a `DesktopError` when another copy has the folder, or no database can be made in it.
    SqliteStore(const std::filesystem::path& folder, LogSink& log);

    StoredValues Load() override;
    std::optional<std::string> Commit(const StoredValues& changes) override;
    void Checkpoint() override;

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    // These return SQLite's result code.
    int Open();
    int Execute(const char* sql);
    int Prepare(const char* sql, Statement& statement);
    int CheckIntegrity();
    int Write(const std::string& key, const StoredValue& value);

    /// Returns the file's new name.
    std::filesystem::path SetAside();

    FolderLock lock;
    std::filesystem::path file;
    std::unique_ptr<sqlite3, Closer> database;
    Statement writeStatement;
};
