// The player's stored settings in one SQLite database file.
//
// Durability: the database runs in WAL mode with synchronous=FULL, so every write outside a group is its
// own transaction, fsynced before the call returns; it survives a crash of the process and of the machine.
// Group() wraps its writes in a savepoint: nested groups join the outer transaction, which commits once at
// the end; an exception undoes the writes of the group it leaves and is rethrown. A write that fails inside
// a group dooms the whole group: its later writes are skipped and the outermost group rolls back.
//
// Open() never fails: a damaged file is moved aside under a dated name and a fresh database takes its place;
// a path that cannot hold a database leaves the game on an in-memory store. Either way an error line says so.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/DebugLog.h"
#include "platform/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kerbside {

class SqliteSettingsStore : public SettingsStore {
  public:
    // `log` must outlive the returned store: failed writes are reported there.
    static std::unique_ptr<SettingsStore> Open(const std::string& path, DebugLog& log);

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Group(const std::function<void()>& writes) override;

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class OpenOutcome { Ready, Damaged, Unusable };
    struct OpenAttempt {
        OpenOutcome outcome = OpenOutcome::Unusable;
        std::string reason;
        std::unique_ptr<SqliteSettingsStore> store;
    };

    SqliteSettingsStore(Database database, DebugLog& log);

    static OpenAttempt TryOpen(const std::string& path, DebugLog& log);
    static OpenAttempt Failed(sqlite3* database, int resultCode);
    // Nothing when the database passes; otherwise why it cannot be used.
    static std::optional<OpenAttempt> CheckIntegrity(const std::string& path);
    bool PrepareStatements();
    Statement Prepare(const char* sql) const;

    // Runs a bound write statement, reporting failure on the log; the caller holds the lock.
    void Write(sqlite3_stmt* statement, std::string_view what);
    bool Execute(sqlite3_stmt* statement);
    void RollBackGroup();
    void FinishOutermostGroup();

    Database database_;
    DebugLog& log_;
    // Recursive because Group holds the lock while `writes` calls the setters.
    mutable std::recursive_mutex mutex_;
    int groupDepth_ = 0;
    bool groupFailed_ = false;

    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement savepoint_;
    Statement release_;
    Statement rollbackToSavepoint_;
    Statement rollback_;
};

}  // namespace kerbside
