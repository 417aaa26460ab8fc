// The player's stored settings in one SQLite database file.
//
// Durability: the database runs in WAL mode with synchronous=FULL, so every write outside a group is its
// own transaction, fsynced before the call returns; it survives a crash of the process and of the machine.
// A group holds the write lock from its start (BEGIN IMMEDIATE), so what it reads no other running copy
// can change before it commits; its writes are collected and committed once, with the outermost group.
//
// Nothing the player earns is dropped: a write the disk refuses (full, read-only, held by another copy)
// is kept in memory for the run, shown by every read, reported once on the log and by SavingProblem(),
// and saved with the next write that can reach the disk. A group's writes are kept or saved together.
//
// Opening checks the file before trusting it: only a regular file, and only a SQLite database (or, at
// the game's own path, a file the game made) is ever moved aside. A hot journal is rolled back and a
// write is tried in a transaction that is rolled back; a file that still refuses or fails its check is
// moved aside and what can be read from it is copied into a fresh database. A write-ahead log that
// belongs to another database is moved aside before it can be replayed. A store that can be read but not
// written is opened read-only, so the player's progress is still shown.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/SettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kerbside {

class SqliteSettingsStore : public SettingsStore {
  public:
    struct OpenOptions {
        // The game's own path in the player's folder: a file there that is not a database was made by
        // the game and may be moved aside. A path the player names keeps any file that is not a database.
        bool pathIsTheGames = false;
    };

    // `log` must outlive the returned store: failed writes are reported there.
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, DebugLog& log,
                                                     OpenOptions options);
    static std::unique_ptr<SqliteSettingsStore> Open(const std::string& path, DebugLog& log) {
        return Open(path, log, OpenOptions{});
    }
    ~SqliteSettingsStore() override;

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Group(const std::function<void()>& writes) override;
    std::string SavingProblem() const override;
    std::optional<std::uint64_t> WriteCount() const override { return writes_.load(); }

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    using Value = std::variant<std::int32_t, std::string>;

    struct Change {
        enum class Kind { Set, Delete, DeleteAll } kind;
        std::string key;
        Value value;
    };
    struct Failure {
        int code = 0;
        std::string message;
    };
    enum class Verdict { Writable, CannotWrite, Damaged };
    struct Connection {
        Verdict verdict = Verdict::CannotWrite;
        Failure failure;
        Database database;
    };

    SqliteSettingsStore(std::string path, DebugLog& log);

    void OpenFile(const OpenOptions& options);
    Connection ConnectWritable() const;
    Connection Classified(Database database, int code) const;
    void DropForeignLog();
    void ReplaceDamaged(const Failure& why);
    void OpenReadOnly(const Failure& why);
    bool UseConnection(Database database, bool writable);
    bool PrepareStatements();
    Statement Prepare(const char* sql) const;

    struct Lookup {
        bool exists = false;
        std::optional<Value> value;  // nothing for an integer outside 32 bits, which this store never writes
    };
    const Change* LatestChange(std::string_view key) const;
    Lookup ReadStored(std::string_view key) const;
    Lookup Read(std::string_view key) const;
    void Record(Change change);
    void Commit(const std::vector<Change>& changes, bool transactionOpen);
    bool Apply(const Change& change);
    bool Step(sqlite3_stmt* statement);
    bool TryReconnect();
    void Keep(const std::vector<Change>& changes, const Failure& why);
    Failure LastFailure() const;

    std::string path_;
    DebugLog& log_;
    Database database_;
    bool writable_ = false;
    // Recursive because Group holds the lock while `writes` calls the setters.
    mutable std::recursive_mutex mutex_;
    std::atomic<std::uint64_t> writes_{0};
    int groupDepth_ = 0;
    std::vector<Change> groupChanges_;
    // Writes not on the disk yet, oldest first, each key once.
    std::vector<Change> unsaved_;
    std::string problem_;
    int problemCode_ = 0;

    Statement select_;
    Statement upsert_;
    Statement delete_;
    Statement deleteAll_;
    Statement touchIdentity_;
    Statement begin_;
    Statement commit_;
    Statement rollback_;
};

}  // namespace kerbside
