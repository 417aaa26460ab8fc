#include "engine/StoreConnection.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/StoreFile.h"

namespace kerbside {

namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;
// Copies of the file and of a hot journal, taken before the journal is rolled back.
constexpr const char* kBeforeRollback = ".before-rollback";
constexpr const char* kRolledBackJournal = ".rolled-back-journal";
constexpr int kProbeWaitMs = 50;

// synchronous=FULL makes each commit wait for the WAL to reach the disk: a saved setting is never lost,
// not even to a power cut, at the price of one fsync per write. The identity row is written again by
// every commit (see StoreFile.h) and checkpointed into the file once, when it is made.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS store_identity (id TEXT NOT NULL, commits INTEGER NOT NULL);";
constexpr const char* kHasIdentity = "SELECT 1 FROM store_identity";
constexpr const char* kMakeIdentity =
    "INSERT INTO store_identity VALUES (lower(hex(randomblob(16))), 0);"
    "PRAGMA wal_checkpoint(TRUNCATE);";
// A write that is rolled back: it reaches the locks and the file's header checks without changing a thing.
constexpr const char* kWriteProbe = "BEGIN IMMEDIATE; UPDATE store_identity SET commits = commits; ROLLBACK;";

// Resets a cached statement when a call is done with it, so its bound key (a view of the caller's
// string) never outlives the call and the next use starts clean.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

  private:
    sqlite3_stmt* statement_;
};

// An advisory lock on the file at `path` as it is now, and whether another process replaced the file
// while this one waited for the lock.
class ExclusiveFileLock {
  public:
    explicit ExclusiveFileLock(const std::string& path)
        : path_(path), descriptor_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor_ >= 0) flock(descriptor_, LOCK_EX);
    }
    ExclusiveFileLock(const ExclusiveFileLock&) = delete;
    ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;
    ~ExclusiveFileLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    bool FileWasReplaced() const {
        struct stat held {};
        struct stat now {};
        if (descriptor_ < 0 || fstat(descriptor_, &held) != 0) return false;
        return stat(path_.c_str(), &now) != 0 || now.st_ino != held.st_ino || now.st_dev != held.st_dev;
    }

  private:
    std::string path_;
    int descriptor_;
};

void RemoveDatabaseFiles(const std::string& path) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(path + suffix, ignored);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have a null data pointer, which SQLite would store as NULL rather than "".
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

int Primary(int code) { return code & 0xff; }

std::int32_t Saturated(sqlite3_int64 value) {
    return static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

bool HasRow(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    const bool found = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) == SQLITE_OK &&
                       sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

bool IsDamage(int code) { return Primary(code) == SQLITE_CORRUPT || Primary(code) == SQLITE_NOTADB; }

bool PathWritable(const std::string& path) {
    std::error_code ignored;
    const fs::path folder = fs::path(path).parent_path();
    const bool folderWritable = access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
    return folderWritable && (!fs::exists(path, ignored) || access(path.c_str(), W_OK) == 0);
}

// A read-only run may leave the shared-memory index without write permission; it holds nothing that
// is not in the log, and the owner may give the permission back.
void RestoreIndexPermission(const std::string& path) {
    const std::string index = path + "-shm";
    struct stat info {};
    if (stat(index.c_str(), &info) != 0 || access(index.c_str(), W_OK) == 0) return;
    if (info.st_uid == geteuid()) chmod(index.c_str(), info.st_mode | S_IWUSR);
}

// The folder takes writes but the file does not (its permission, or a file marked immutable).
bool FileAloneRefuses(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    return access(folder.empty() ? "." : folder.c_str(), W_OK) == 0 && fs::exists(path, ignored) &&
           access(path.c_str(), W_OK) != 0;
}

std::string PlayersWords(int code, const std::string& path) {
    const std::string folder = fs::path(path).parent_path().string();
    switch (Primary(code)) {
        case SQLITE_FULL:
            return "Your progress cannot be saved: the device's storage is full. Free some space; the game "
                   "saves as soon as it can.";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "Your progress cannot be saved: another copy of the game is using the save file. Close "
                   "the "
                   "other copy; the game saves as soon as it can.";
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            if (FileAloneRefuses(path))
                return "Your progress cannot be saved: the save file " + path +
                       " is read-only or locked against changes. Check its permissions; the game saves "
                       "as soon as it can.";
            return "Your progress cannot be saved: the folder " + (folder.empty() ? "." : folder) +
                   " cannot be written. Check its permissions and free space; the game saves as soon as it "
                   "can.";
        default:
            return "Your progress cannot be saved: the save file " + path +
                   " cannot be written. The game keeps trying; what you earn stays for this run.";
    }
}

}  // namespace

// close_v2 frees the connection once its last statement is finalized, whatever the order.
void StoreConnection::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

void StoreConnection::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

StoreConnection::StoreConnection(std::string path, DebugLog& log) : path_(std::move(path)), log_(log) {}

StoreConnection::~StoreConnection() { Release(); }

std::string StoreConnection::InPlayersWords(int code) const { return PlayersWords(code, path_); }

StoreConnection::Opening StoreConnection::Open(bool pathIsTheGames) {
    Opening opening;
    std::string refusal = store_file::Refusal(path_);
    if (refusal.empty() && !pathIsTheGames) refusal = store_file::ForeignDatabase(path_);
    std::error_code ignored;
    const bool regular = fs::is_regular_file(path_, ignored);
    if (!refusal.empty() && !(regular && pathIsTheGames)) {
        opening.problemCode = SQLITE_CANTOPEN;
        opening.problem =
            "Your progress cannot be saved: " + refusal +
            ". Move it out of the way and start the game again; until then nothing you earn is kept.";
        log_.Error("settings: cannot keep settings in " + refusal +
                   "; keeping them in memory, changes made in this run will not be saved");
        return opening;
    }
    if (!refusal.empty()) {
        ReplaceDamaged({SQLITE_NOTADB, "it is not a SQLite database"}, opening);
        return opening;
    }
    RestoreIndexPermission(path_);
    DropForeignLog();
    const bool keptBeforeRollback = KeepBeforeRollback();
    Connection connection = ConnectWritable();
    if (keptBeforeRollback) connection = UndoForeignRollback(std::move(connection));
    if (connection.verdict == Verdict::Damaged && !store_file::HasDatabaseHeader(path_) && !pathIsTheGames) {
        connection.verdict = Verdict::CannotWrite;
    }
    switch (connection.verdict) {
        case Verdict::Writable:
            if (!UseConnection(std::move(connection.database), true))
                ReplaceDamaged({SQLITE_CORRUPT, "its settings table is not in the expected form"}, opening);
            break;
        case Verdict::Damaged:
            connection.database.reset();
            ReplaceDamaged(connection.failure, opening);
            break;
        case Verdict::CannotWrite:
            connection.database.reset();
            OpenReadOnly(connection.failure, opening);
            break;
    }
    return opening;
}

StoreConnection::Connection StoreConnection::ConnectWritable() const {
    std::error_code folderError;
    const fs::path folder = fs::path(path_).parent_path();
    if (!folder.empty()) fs::create_directories(folder, folderError);
    if (folderError)
        return {Verdict::CannotWrite,
                {SQLITE_CANTOPEN, "cannot create its folder: " + folderError.message()},
                nullptr};

    sqlite3* opened = nullptr;
    const int openResult =
        sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a handle even when opening fails; it must be closed all the same.
    Database database(opened);
    if (openResult != SQLITE_OK) return Classified(std::move(database), openResult);
    sqlite3_extended_result_codes(opened, 1);
    // Closing after a failed check must not fold a damaged file's log into it before both move aside.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another running copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    if (sqlite3_db_readonly(opened, "main") == 1) return Classified(std::move(database), SQLITE_READONLY);

    // The first read rolls a hot journal back, as only a read-write connection can.
    sqlite3_stmt* prepared = nullptr;
    int result = sqlite3_prepare_v2(opened, "PRAGMA integrity_check", -1, &prepared, nullptr);
    const Statement check(prepared);
    if (result == SQLITE_OK) result = sqlite3_step(prepared);
    if (result != SQLITE_ROW) return Classified(std::move(database), result);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    const std::string verdictText = verdict ? verdict : "";
    // A statement still stepping keeps a read transaction open, in which the journal mode cannot change.
    sqlite3_reset(prepared);
    if (verdictText != "ok")
        return {Verdict::Damaged, {SQLITE_CORRUPT, "integrity check: " + verdictText}, nullptr};

    result = sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK && !HasRow(opened, kHasIdentity))
        result = sqlite3_exec(opened, kMakeIdentity, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return Classified(std::move(database), result);
    // Another copy holding the write lock leaves a store that can be written: no need to wait for it.
    sqlite3_busy_timeout(opened, kProbeWaitMs);
    result = sqlite3_exec(opened, kWriteProbe, nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    if (result != SQLITE_OK && Primary(result) != SQLITE_BUSY) return Classified(std::move(database), result);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {Verdict::Writable, {}, std::move(database)};
}

// Damage is damage; a refused write is the folder's doing when the folder or file is not writable,
// and the file's own (a flipped header byte, a foreign lock file) when both are.
StoreConnection::Connection StoreConnection::Classified(Database database, int code) const {
    // A refusal found without a failed call (a read-only handle) leaves the handle's message at "not
    // an error".
    const bool handleFailed = database && sqlite3_errcode(database.get()) != SQLITE_OK;
    Failure failure{code, handleFailed ? sqlite3_errmsg(database.get()) : sqlite3_errstr(code)};
    if (IsDamage(code)) return {Verdict::Damaged, failure, nullptr};
    if (Primary(code) == SQLITE_READONLY && PathWritable(path_)) {
        failure.code = SQLITE_CORRUPT;
        failure.message = "it refuses every write (" + failure.message + ")";
        return {Verdict::Damaged, failure, nullptr};
    }
    return {Verdict::CannotWrite, failure, nullptr};
}

// A log with frames whose identity differs from the file's is another database's: replaying it would
// replace the player's values with that database's.
void StoreConnection::DropForeignLog() {
    std::error_code ignored;
    const std::string log = path_ + "-wal";
    if (!fs::exists(log, ignored) || fs::file_size(log, ignored) <= 32) return;
    const std::string own = store_file::IdentityInFileAlone(path_);
    if (own.empty()) return;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Database database(opened);
    if (result != SQLITE_OK) return;
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
    sqlite3_stmt* prepared = nullptr;
    std::string seen;
    if (sqlite3_prepare_v2(opened, "SELECT id FROM store_identity", -1, &prepared, nullptr) == SQLITE_OK &&
        sqlite3_step(prepared) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        seen = text ? text : "";
    }
    sqlite3_finalize(prepared);
    // Another running copy has the file open: its log is this file's own.
    if (seen == own ||
        sqlite3_exec(opened, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    database.reset();
    std::error_code moveError;
    const std::string aside = store_file::MoveLogAside(path_, "foreign-wal", moveError);
    if (moveError) {
        log_.Error("settings: " + log +
                   " belongs to another database and could not be moved aside: " + moveError.message());
        return;
    }
    log_.Error("settings: " + log + " belongs to another database; moved it aside to " + aside +
               "-wal and kept the settings in " + path_);
}

// A hot rollback journal is played into the file by the first read-write connection, whichever
// database wrote it: the file and the journal are copied first, so a journal of another database can
// be undone.
bool StoreConnection::KeepBeforeRollback() {
    std::error_code error;
    if (fs::file_size(path_ + "-journal", error) == 0 || error) return false;
    // A database in write-ahead-log mode writes no rollback journal: this one is another database's.
    if (store_file::MarksWriteAheadLog(path_)) {
        const std::string aside = store_file::AsideName(path_, "foreign-journal") + "-journal";
        fs::rename(path_ + "-journal", aside, error);
        if (error)
            log_.Error("settings: " + path_ + "-journal belongs to another database and could not be moved " +
                       "aside: " + error.message());
        else
            log_.Error("settings: " + path_ + "-journal belongs to another database; moved it aside to " +
                       aside + " and kept the settings in " + path_);
        return false;
    }
    const auto overwrite = fs::copy_options::overwrite_existing;
    fs::copy_file(path_, path_ + kBeforeRollback, overwrite, error);
    if (!error) fs::copy_file(path_ + "-journal", path_ + kRolledBackJournal, overwrite, error);
    if (error) return false;
    store_file::SyncToDisk(path_ + kBeforeRollback);
    return true;
}

// The rollback was the player's own when the file keeps its identity and its check; otherwise the
// copy taken before it is put back and the journal kept aside.
StoreConnection::Connection StoreConnection::UndoForeignRollback(Connection connection) {
    const std::string before = path_ + kBeforeRollback;
    const std::string journal = path_ + kRolledBackJournal;
    const std::string identity = store_file::IdentityInFileAlone(before);
    const bool foreign = connection.verdict == Verdict::Damaged ||
                         (!identity.empty() && store_file::IdentityInFileAlone(path_) != identity);
    std::error_code error;
    if (!foreign) {
        fs::remove(before, error);
        fs::remove(journal, error);
        return connection;
    }
    connection.database.reset();
    const std::string aside = store_file::AsideName(path_, "foreign-journal");
    fs::rename(journal, aside, error);
    if (!error) fs::rename(path_ + "-journal", aside + "-journal", error);
    error.clear();
    fs::rename(before, path_, error);
    if (error) {
        log_.Error("settings: " + path_ + "-journal belongs to another database and the file as it was " +
                   "could not be put back: " + error.message() + "; it is kept in " + before);
        return connection;
    }
    store_file::SyncToDisk(fs::path(path_).parent_path().empty() ? "."
                                                                 : fs::path(path_).parent_path().string());
    log_.Error("settings: " + path_ + "-journal belonged to another database; undid its rollback, kept it " +
               "aside as " + aside + " and kept the settings in " + path_);
    return ConnectWritable();
}

// What can still be read is copied into a fresh database, so a file that only refuses writes keeps
// every value; one that cannot be read at all starts from defaults. The fresh database is finished
// under another name and only then takes the damaged one's place, so a crash never leaves an empty
// store where the player's values were.
void StoreConnection::ReplaceDamaged(const Failure& why, Opening& opening) {
    // Two copies starting together must not both replace the file: the second would put its fresh
    // file over the one the first already uses.
    const ExclusiveFileLock lock(path_);
    if (lock.FileWasReplaced()) {
        Connection connection = ConnectWritable();
        if (connection.verdict != Verdict::Writable || !UseConnection(std::move(connection.database), true))
            OpenReadOnly(connection.failure, opening);
        return;
    }
    std::vector<Change> salvaged = Salvage();
    // The lock is held: a file of this name is one a killed run left.
    const std::string fresh = path_ + ".fresh";
    const Failure built = BuildFresh(fresh, salvaged);
    std::error_code moveError;
    const std::string aside =
        built.code == SQLITE_OK ? store_file::ReplaceKeepingAside(path_, fresh, "damaged", moveError) : "";
    RemoveDatabaseFiles(fresh);
    if (built.code != SQLITE_OK || moveError) {
        opening.problemCode = built.code != SQLITE_OK ? built.code : why.code;
        opening.problem = InPlayersWords(opening.problemCode);
        log_.Error("settings: " + path_ + " is damaged (" + why.message + ") and could not be replaced (" +
                   (moveError ? moveError.message() : built.message) + "); keeping its " +
                   std::to_string(salvaged.size()) +
                   " readable settings in memory, changes made in this run will not be saved");
        opening.salvaged = std::move(salvaged);
        return;
    }
    log_.Error("settings: " + path_ + " is damaged (" + why.message + "); moved it aside to " + aside +
               (salvaged.empty()
                    ? std::string(" and starting from default settings")
                    : " and kept the " + std::to_string(salvaged.size()) + " settings it still held"));
    Connection connection = ConnectWritable();
    if (connection.verdict != Verdict::Writable || !UseConnection(std::move(connection.database), true))
        OpenReadOnly(connection.failure, opening);
}

// The fresh database holds every value, is checkpointed into its one file and is on the disk before
// it is renamed into place.
StoreConnection::Failure StoreConnection::BuildFresh(const std::string& fresh,
                                                     const std::vector<Change>& values) {
    RemoveDatabaseFiles(fresh);
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(fresh.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database database(opened);
    if (result == SQLITE_OK) result = sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) result = sqlite3_exec(opened, kMakeIdentity, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return {result, opened ? sqlite3_errmsg(opened) : sqlite3_errstr(result)};
    bool saved = UseConnection(std::move(database), true) && Begin() == Begun::Yes;
    for (const Change& value : values) saved = saved && Apply(value);
    saved = saved && Commit() &&
            sqlite3_exec(database_.get(), "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr) ==
                SQLITE_OK;
    const Failure failure = saved ? Failure{SQLITE_OK, ""} : LastFailure(SQLITE_CANTOPEN);
    RollBackIfOpen();
    Release();
    if (saved) store_file::SyncToDisk(fresh);
    return failure;
}

std::vector<StoreConnection::Change> StoreConnection::Salvage() const {
    std::vector<Change> salvaged;
    {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
        const Database database(opened);
        sqlite3_stmt* prepared = nullptr;
        if (result == SQLITE_OK && sqlite3_prepare_v2(opened, "SELECT key, value FROM settings", -1,
                                                      &prepared, nullptr) == SQLITE_OK) {
            while (sqlite3_step(prepared) == SQLITE_ROW) {
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
                if (!key) continue;
                const int type = sqlite3_column_type(prepared, 1);
                const sqlite3_int64 number = sqlite3_column_int64(prepared, 1);
                if (type == SQLITE_INTEGER) {
                    salvaged.push_back({Change::Kind::Set, key, Saturated(number)});
                } else if (type == SQLITE_TEXT) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 1));
                    salvaged.push_back(
                        {Change::Kind::Set, key,
                         std::string(text ? text : "",
                                     static_cast<std::size_t>(sqlite3_column_bytes(prepared, 1)))});
                }
            }
        }
        sqlite3_finalize(prepared);
    }
    return salvaged;
}

// The player's progress is shown even when it cannot be saved; the writes of the run are kept in
// memory and each later write tries to reach the disk again.
void StoreConnection::OpenReadOnly(const Failure& why, Opening& opening) {
    opening.problemCode = why.code;
    opening.problem = InPlayersWords(why.code);
    log_.Error(
        "settings: cannot save settings to " + path_ + " (" + why.message +
        "); showing the saved progress read-only, keeping changes in memory and saving them as soon as "
        "the file can be written");
    std::error_code ignored;
    if (!fs::exists(path_, ignored)) return;
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(path_.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    Database database(opened);
    if (result == SQLITE_OK && UseConnection(std::move(database), false)) return;
    // A WAL database in a folder that cannot be written has no index to share. Its log may hold the
    // latest saves, so it is read from a private copy; only a store without a log may be read as
    // immutable, which ignores any log.
    if (HasLog()) {
        if (OpenPrivateCopy()) return;
    } else {
        opened = nullptr;
        result = sqlite3_open_v2(store_file::ImmutableUri(path_).c_str(), &opened,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        database.reset(opened);
        if (result == SQLITE_OK && UseConnection(std::move(database), false)) return;
    }
    // Values derived from defaults would replace the player's real ones: this run never writes there.
    readInFull_ = false;
    log_.Error("settings: cannot read all of " + path_ +
               "; the run starts from default settings and saves nothing to that file, so that the "
               "progress in it is not overwritten");
}

bool StoreConnection::HasLog() const {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path_ + "-wal", error);
    return !error && size > 32;
}

bool StoreConnection::OpenPrivateCopy() {
    std::error_code error;
    std::string folder = (fs::temp_directory_path(error) / "kerbside-store-XXXXXX").string();
    if (error || !mkdtemp(folder.data())) return false;
    const std::string copy = folder + "/progress.db";
    fs::copy_file(path_, copy, error);
    if (!error) fs::copy_file(path_ + "-wal", copy + "-wal", error);
    sqlite3* opened = nullptr;
    // Read-write, so that the copy's own index is built and its log replayed, in the private folder.
    const int result =
        error ? SQLITE_CANTOPEN : sqlite3_open_v2(copy.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Database database(opened);
    if (result == SQLITE_OK && UseConnection(std::move(database), false)) {
        privateCopy_ = folder;
        log_.Debug("settings: reading " + path_ + " and its log through a private copy in " + folder);
        return true;
    }
    database.reset();
    fs::remove_all(folder, error);
    return false;
}

bool StoreConnection::UseConnection(Database database, bool writable) {
    Release();
    database_ = std::move(database);
    sqlite3_extended_result_codes(database_.get(), 1);
    sqlite3_busy_timeout(database_.get(), kBusyTimeoutMs);
    writable_ = writable;
    if (PrepareStatements()) return true;
    database_.reset();
    writable_ = false;
    return false;
}

void StoreConnection::Release() {
    // The statements go first, so that the connection can close.
    for (Statement* statement :
         {&select_, &upsert_, &delete_, &deleteAll_, &touchIdentity_, &begin_, &commit_, &rollback_})
        statement->reset();
    database_.reset();
    writable_ = false;
    std::error_code ignored;
    if (!privateCopy_.empty()) fs::remove_all(std::exchange(privateCopy_, {}), ignored);
}

StoreConnection::Statement StoreConnection::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

bool StoreConnection::PrepareStatements() {
    select_ = Prepare("SELECT value FROM settings WHERE key = ?1");
    if (!writable_) return select_ != nullptr;
    upsert_ = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    delete_ = Prepare("DELETE FROM settings WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM settings");
    touchIdentity_ = Prepare("UPDATE store_identity SET commits = commits + 1");
    begin_ = Prepare("BEGIN IMMEDIATE");
    commit_ = Prepare("COMMIT");
    rollback_ = Prepare("ROLLBACK");
    return select_ && upsert_ && delete_ && deleteAll_ && touchIdentity_ && begin_ && commit_ && rollback_;
}

StoreConnection::Lookup StoreConnection::Read(std::string_view key) const {
    if (!select_) return {};
    StatementUse use(select_.get());
    BindText(select_.get(), 1, key);
    if (sqlite3_step(select_.get()) != SQLITE_ROW) return {};
    const int type = sqlite3_column_type(select_.get(), 0);
    if (type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
        const int size = sqlite3_column_bytes(select_.get(), 0);
        return {true, Value(text ? std::string(text, static_cast<std::size_t>(size)) : std::string())};
    }
    if (type != SQLITE_INTEGER) return {true, std::nullopt};
    // The file may have been edited by hand: a value outside 32 bits reads as the nearest one it holds
    // (5e9 coins as the most there can be, not as none), said once per key, as the next write of the
    // key saves what it reads.
    const sqlite3_int64 value = sqlite3_column_int64(select_.get(), 0);
    const std::int32_t read = Saturated(value);
    if (read != value && reportedOutOfRange_.insert(std::string(key)).second)
        log_.Error("settings: " + std::string(key) + " holds " + std::to_string(value) +
                   ", beyond the 32-bit values the game keeps; reading it as " + std::to_string(read));
    return {true, Value(read)};
}

StoreConnection::Begun StoreConnection::Begin() {
    StatementUse use(begin_.get());
    const int result = sqlite3_step(begin_.get());
    if (result == SQLITE_DONE) return Begun::Yes;
    return Primary(result) == SQLITE_BUSY ? Begun::Busy : Begun::Failed;
}

bool StoreConnection::Commit() { return Step(touchIdentity_.get()) && Step(commit_.get()); }

void StoreConnection::RollBack() { Step(rollback_.get()); }

void StoreConnection::RollBackIfOpen() {
    if (database_ && !sqlite3_get_autocommit(database_.get())) RollBack();
}

void StoreConnection::FoldLogIntoFile() {
    if (writable_)
        sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

bool StoreConnection::Step(sqlite3_stmt* statement) {
    StatementUse use(statement);
    const int result = sqlite3_step(statement);
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

bool StoreConnection::Apply(const Change& change) {
    switch (change.kind) {
        case Change::Kind::DeleteAll:
            return Step(deleteAll_.get());
        case Change::Kind::Delete: {
            StatementUse use(delete_.get());
            BindText(delete_.get(), 1, change.key);
            return sqlite3_step(delete_.get()) == SQLITE_DONE;
        }
        case Change::Kind::Set: {
            StatementUse use(upsert_.get());
            BindText(upsert_.get(), 1, change.key);
            if (const auto* number = std::get_if<std::int32_t>(&change.value))
                sqlite3_bind_int(upsert_.get(), 2, *number);
            else
                BindText(upsert_.get(), 2, std::get<std::string>(change.value));
            return sqlite3_step(upsert_.get()) == SQLITE_DONE;
        }
    }
    return false;
}

StoreConnection::Failure StoreConnection::LastFailure(int fallbackCode) const {
    if (!database_) return {fallbackCode, "no database"};
    return {sqlite3_extended_errcode(database_.get()), sqlite3_errmsg(database_.get())};
}

bool StoreConnection::Reconnect() {
    // Opening a pipe or a device would block or harm; such a path is never tried.
    if (!readInFull_ || !store_file::Refusal(path_).empty()) return false;
    Connection connection = ConnectWritable();
    if (connection.verdict != Verdict::Writable) return false;
    return UseConnection(std::move(connection.database), true);
}

}  // namespace kerbside
