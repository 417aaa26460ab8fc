// The settings database's connection: opening the file, checking it before it is trusted, recovering
// from what the checks find, connecting again once the disk takes writes, and the statements that read
// and write it.
//
// Opening checks the file before trusting it: only a regular file, and only a SQLite database (or, at
// the game's own path, a file the game made) is ever moved aside. A hot journal is rolled back (one
// that cannot be the file's own is moved aside unplayed) and a write is tried in a transaction that is
// rolled back; a file that still refuses or fails its check is replaced by a fresh database holding
// what can be read from it, built aside and renamed into place. A write-ahead log that belongs to
// another database is moved aside before it can be replayed. A store that can be read but not written
// is opened read-only (through a private copy when its log cannot be read in place), so the player's
// progress is still shown.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WriteJournal.h"
#include "platform/DebugLog.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kerbside {

class StoreConnection {
  public:
    using Change = WriteJournal::Change;
    using Value = WriteJournal::Value;
    struct Failure {
        int code = 0;
        std::string message;
    };
    // What opening found: why the store cannot save, in the player's words (empty when it can), and the
    // values copied out of a damaged file into a fresh one, still to be saved.
    struct Opening {
        int problemCode = 0;
        std::string problem;
        std::vector<Change> salvaged;
    };
    struct Lookup {
        bool exists = false;
        std::optional<Value> value;  // nothing for a value that is neither an integer nor a text
    };
    enum class Begun { Yes, Busy, Failed };

    // `log` must outlive the connection.
    StoreConnection(std::string path, DebugLog& log);
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;
    ~StoreConnection();

    // `pathIsTheGames`: a file there that is not a database was made by the game and may be moved aside.
    Opening Open(bool pathIsTheGames);
    bool Writable() const { return writable_; }
    // A run that started read-only (a full disk, a folder without permission) saves as soon as the cause
    // is gone; the file is not moved aside in the middle of a run, whatever the check finds.
    bool Reconnect();
    const std::string& Path() const { return path_; }
    // The reason a write failed with `code`, in the player's words, with what to do about it.
    std::string InPlayersWords(int code) const;

    Lookup Read(std::string_view key) const;
    Begun Begin();
    bool Apply(const Change& change);
    // Counts the commit in the identity row (see StoreFile.h) and commits.
    bool Commit();
    void RollBack();
    // A failed commit may leave the transaction open, or SQLite may have ended it already.
    void RollBackIfOpen();
    // Moves every commit from the log into the file and empties the log. When SQLite cannot (the file
    // refuses writes) the log keeps them, as after any commit.
    void FoldLogIntoFile();
    // The last error, or `fallbackCode` when there is no database.
    Failure LastFailure(int fallbackCode) const;

  private:
    struct DatabaseCloser {
        void operator()(sqlite3* database) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    enum class Verdict { Writable, CannotWrite, Damaged };
    struct Connection {
        Verdict verdict = Verdict::CannotWrite;
        Failure failure;
        Database database;
    };

    Connection ConnectWritable() const;
    bool KeepBeforeRollback();
    Connection UndoForeignRollback(Connection connection);
    Connection Classified(Database database, int code) const;
    void DropForeignLog();
    void ReplaceDamaged(const Failure& why, Opening& opening);
    Failure BuildFresh(const std::string& fresh, const std::vector<Change>& values);
    std::vector<Change> Salvage() const;
    void OpenReadOnly(const Failure& why, Opening& opening);
    bool HasLog() const;
    bool OpenPrivateCopy();
    bool UseConnection(Database database, bool writable);
    // Closes the connection, and removes the private copy it read from, if any.
    void Release();
    bool PrepareStatements();
    Statement Prepare(const char* sql) const;
    bool Step(sqlite3_stmt* statement);

    std::string path_;
    DebugLog& log_;
    Database database_;
    bool writable_ = false;
    // False once opening could not read the whole store: values derived from what it read must never
    // replace the player's, so the run does not connect for writing again.
    bool readInFull_ = true;
    // A folder holding a copy of the store and its log, read when the store's own folder cannot be
    // written; removed with the connection.
    std::string privateCopy_;
    // Keys whose stored integer is beyond 32 bits and has been reported, once each.
    mutable std::set<std::string, std::less<>> reportedOutOfRange_;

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
