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
// Opening, checking and recovering the file is StoreConnection's part; the writes not on the disk yet
// are WriteJournal's.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/StoreConnection.h"
#include "engine/WriteJournal.h"
#include "platform/DebugLog.h"
#include "platform/SettingsStore.h"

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
    void GroupOrKeep(const std::function<void()>& writes) override;
    std::string SavingProblem() const override;
    std::optional<std::uint64_t> WriteCount() const override { return writes_.load(); }

    // Leaves the saved writes in the database file alone, its log empty, so that a copy of the file
    // holds them all (a browser copies the player's files after each write, whole files at a time, and
    // the log grows with every write until SQLite folds it in). Inside a group it waits for the group.
    void FoldLogIntoFile();

  private:
    using Change = WriteJournal::Change;
    using Failure = StoreConnection::Failure;

    enum class WhenBusy { Refuse, Keep };

    SqliteSettingsStore(std::string path, DebugLog& log);
    bool RunGroup(const std::function<void()>& writes, WhenBusy whenBusy);

    void OpenFile(const OpenOptions& options);
    StoreConnection::Lookup Read(std::string_view key) const;
    void Record(Change change);
    void Commit(const std::vector<Change>& changes, bool transactionOpen);
    void Keep(const std::vector<Change>& changes, const Failure& why);

    DebugLog& log_;
    StoreConnection connection_;
    // Recursive because Group holds the lock while `writes` calls the setters.
    mutable std::recursive_mutex mutex_;
    std::atomic<std::uint64_t> writes_{0};
    int groupDepth_ = 0;
    WriteJournal journal_;
    std::string problem_;
    int problemCode_ = 0;
};

}  // namespace kerbside
