#include "engine/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/MemorySettingsStore.h"

namespace kerbside {

namespace {

namespace fs = std::filesystem;

// SQLite keeps a database's journal beside it under these suffixes; a stale journal next to a fresh
// database would be replayed into it, so they travel with the file they belong to.
constexpr std::array<const char*, 4> kDatabaseFileSuffixes = {"", "-wal", "-shm", "-journal"};
constexpr int kBusyTimeoutMs = 2000;

// synchronous=FULL makes each commit wait for the WAL to reach the disk: a saved setting is never lost,
// not even to a power cut, at the price of one fsync per write.
constexpr const char* kSchema =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;"
    "CREATE TABLE IF NOT EXISTS settings ("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))"
    ") WITHOUT ROWID;";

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

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may have a null data pointer, which SQLite would store as NULL rather than "".
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

bool IsDamage(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// `<path>.damaged-YYYYMMDD-HHMMSS`, with a counter only if a file was already moved aside this second.
std::string FreeDamagedName(const std::string& path) {
    const std::string dated = path + ".damaged-" + LocalTimestamp();
    std::string candidate = dated;
    for (int attempt = 2; fs::exists(candidate); ++attempt) candidate = dated + "-" + std::to_string(attempt);
    return candidate;
}

// Moves the database and its journals aside; returns the new name of the database, or an error.
std::string MoveAside(const std::string& path, std::error_code& error) {
    const std::string aside = FreeDamagedName(path);
    for (const char* suffix : kDatabaseFileSuffixes) {
        const std::string from = path + suffix;
        if (!fs::exists(from)) continue;
        fs::rename(from, aside + suffix, error);
        if (error) return aside;
    }
    return aside;
}

std::error_code CreateParentFolder(const std::string& path) {
    std::error_code error;
    const fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, error);
    return error;
}

std::unique_ptr<SettingsStore> FallBackToMemory(const std::string& path, const std::string& reason,
                                                DebugLog& log) {
    log.Error("settings: cannot keep settings in " + path + " (" + reason +
              "); using an in-memory store, changes made in this run will not be saved");
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace

void SqliteSettingsStore::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqliteSettingsStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SettingsStore> SqliteSettingsStore::Open(const std::string& path, DebugLog& log) {
    if (const auto folderError = CreateParentFolder(path)) {
        return FallBackToMemory(path, "cannot create its folder: " + folderError.message(), log);
    }
    OpenAttempt attempt = TryOpen(path, log);
    if (attempt.outcome == OpenOutcome::Damaged) {
        std::error_code moveError;
        const std::string aside = MoveAside(path, moveError);
        if (moveError) {
            return FallBackToMemory(
                path,
                "it is damaged (" + attempt.reason + ") and moving it aside failed: " + moveError.message(),
                log);
        }
        log.Error("settings: " + path + " is damaged (" + attempt.reason + "); moved it aside to " + aside +
                  " and starting from default settings");
        attempt = TryOpen(path, log);
    }
    if (attempt.outcome != OpenOutcome::Ready) return FallBackToMemory(path, attempt.reason, log);
    return std::move(attempt.store);
}

SqliteSettingsStore::OpenAttempt SqliteSettingsStore::Failed(sqlite3* database, int resultCode) {
    const std::string message = database ? sqlite3_errmsg(database) : sqlite3_errstr(resultCode);
    return {IsDamage(resultCode) ? OpenOutcome::Damaged : OpenOutcome::Unusable, message, nullptr};
}

SqliteSettingsStore::OpenAttempt SqliteSettingsStore::TryOpen(const std::string& path, DebugLog& log) {
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) return {OpenOutcome::Unusable, "it is a folder", nullptr};
    if (fs::exists(path, ignored)) {
        if (auto failure = CheckIntegrity(path)) return std::move(*failure);
    }
    sqlite3* opened = nullptr;
    const int openResult =
        sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite hands out a handle even when opening fails; it must be closed all the same.
    Database database(opened);
    if (openResult != SQLITE_OK) return Failed(database.get(), openResult);
    if (sqlite3_db_readonly(database.get(), "main") == 1) {
        return {OpenOutcome::Unusable, "the file is read-only", nullptr};
    }
    sqlite3_extended_result_codes(database.get(), 1);
    // Another running copy of the game may hold the write lock for a moment.
    sqlite3_busy_timeout(database.get(), kBusyTimeoutMs);
    const int result = sqlite3_exec(database.get(), kSchema, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return Failed(database.get(), result);

    std::unique_ptr<SqliteSettingsStore> store(new SqliteSettingsStore(std::move(database), log));
    if (!store->PrepareStatements()) {
        return {OpenOutcome::Damaged, "its settings table is not in the expected form", nullptr};
    }
    return {OpenOutcome::Ready, "", std::move(store)};
}

std::optional<SqliteSettingsStore::OpenAttempt> SqliteSettingsStore::CheckIntegrity(const std::string& path) {
    // Read-only, so that closing it cannot checkpoint or delete the journal of a damaged file before the
    // file and its journal are moved aside together.
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
    const Database database(opened);
    if (result != SQLITE_OK) return Failed(database.get(), result);
    sqlite3_busy_timeout(database.get(), kBusyTimeoutMs);
    sqlite3_stmt* prepared = nullptr;
    // A file that is not a database at all fails here already, as SQLite reads its header.
    result = sqlite3_prepare_v2(database.get(), "PRAGMA integrity_check", -1, &prepared, nullptr);
    const Statement check(prepared);
    if (result != SQLITE_OK) return Failed(database.get(), result);
    result = sqlite3_step(prepared);
    if (result != SQLITE_ROW) return Failed(database.get(), result);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    const std::string verdictText = verdict ? verdict : "";
    if (verdictText == "ok") return std::nullopt;
    return OpenAttempt{OpenOutcome::Damaged, "integrity check: " + verdictText, nullptr};
}

SqliteSettingsStore::SqliteSettingsStore(Database database, DebugLog& log)
    : database_(std::move(database)), log_(log) {}

SqliteSettingsStore::Statement SqliteSettingsStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return Statement(statement);
}

bool SqliteSettingsStore::PrepareStatements() {
    select_ = Prepare("SELECT value FROM settings WHERE key = ?1");
    upsert_ = Prepare("INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)");
    delete_ = Prepare("DELETE FROM settings WHERE key = ?1");
    deleteAll_ = Prepare("DELETE FROM settings");
    savepoint_ = Prepare("SAVEPOINT settings_group");
    release_ = Prepare("RELEASE settings_group");
    rollbackToSavepoint_ = Prepare("ROLLBACK TO settings_group");
    rollback_ = Prepare("ROLLBACK");
    return select_ && upsert_ && delete_ && deleteAll_ && savepoint_ && release_ && rollbackToSavepoint_ &&
           rollback_;
}

std::int32_t SqliteSettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(mutex_);
    StatementUse use(select_.get());
    BindText(select_.get(), 1, key);
    if (sqlite3_step(select_.get()) != SQLITE_ROW) return fallback;
    if (sqlite3_column_type(select_.get(), 0) != SQLITE_INTEGER) return fallback;
    // The file may have been edited by hand; a value outside 32 bits is not one this store wrote.
    const sqlite3_int64 value = sqlite3_column_int64(select_.get(), 0);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return fallback;
    }
    return static_cast<std::int32_t>(value);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    StatementUse use(select_.get());
    BindText(select_.get(), 1, key);
    if (sqlite3_step(select_.get()) != SQLITE_ROW) return std::string(fallback);
    if (sqlite3_column_type(select_.get(), 0) != SQLITE_TEXT) return std::string(fallback);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
    const int size = sqlite3_column_bytes(select_.get(), 0);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    StatementUse use(select_.get());
    BindText(select_.get(), 1, key);
    return sqlite3_step(select_.get()) == SQLITE_ROW;
}

void SqliteSettingsStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    StatementUse use(upsert_.get());
    BindText(upsert_.get(), 1, key);
    sqlite3_bind_int(upsert_.get(), 2, value);
    Write(upsert_.get(), key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    StatementUse use(upsert_.get());
    BindText(upsert_.get(), 1, key);
    BindText(upsert_.get(), 2, value);
    Write(upsert_.get(), key);
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    StatementUse use(delete_.get());
    BindText(delete_.get(), 1, key);
    Write(delete_.get(), key);
}

void SqliteSettingsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    StatementUse use(deleteAll_.get());
    Write(deleteAll_.get(), "every key");
}

void SqliteSettingsStore::Write(sqlite3_stmt* statement, std::string_view what) {
    // After a failed write SQLite may have ended the group's transaction on its own; a later write
    // would then commit alone and break the group's all-or-nothing.
    if (groupDepth_ > 0 && groupFailed_) return;
    if (sqlite3_step(statement) == SQLITE_DONE) return;
    log_.Error("settings: could not save " + std::string(what) + ": " + sqlite3_errmsg(database_.get()));
    if (groupDepth_ > 0) groupFailed_ = true;
}

bool SqliteSettingsStore::Execute(sqlite3_stmt* statement) {
    StatementUse use(statement);
    if (sqlite3_step(statement) == SQLITE_DONE) return true;
    log_.Error(std::string("settings: ") + sqlite3_sql(statement) +
               " failed: " + sqlite3_errmsg(database_.get()));
    return false;
}

void SqliteSettingsStore::Group(const std::function<void()>& writes) {
    std::lock_guard lock(mutex_);
    // Without its savepoint a group's writes could only commit one by one, so it is doomed from the start.
    const bool opened = Execute(savepoint_.get());
    if (!opened) groupFailed_ = true;
    ++groupDepth_;
    try {
        writes();
    } catch (...) {
        --groupDepth_;
        if (opened) RollBackGroup();
        if (groupDepth_ == 0) groupFailed_ = false;
        throw;
    }
    --groupDepth_;
    if (groupDepth_ == 0) {
        FinishOutermostGroup();
    } else if (!groupFailed_) {
        // After a failure the outermost group rolls everything back. Savepoints share one name, so
        // releasing here when this group's own savepoint was never opened would commit the outer one.
        Execute(release_.get());
    }
}

void SqliteSettingsStore::RollBackGroup() {
    // SQLite may already have rolled the whole transaction back after an I/O error.
    if (sqlite3_get_autocommit(database_.get())) return;
    if (Execute(rollbackToSavepoint_.get())) Execute(release_.get());
}

void SqliteSettingsStore::FinishOutermostGroup() {
    if (groupFailed_) {
        groupFailed_ = false;
        RollBackGroup();
        log_.Error("settings: a group of writes was not saved, none of its writes were kept");
        return;
    }
    if (Execute(release_.get())) return;
    // A commit that fails (disk full, I/O error) may leave the transaction open; end it cleanly.
    if (!sqlite3_get_autocommit(database_.get())) Execute(rollback_.get());
}

}  // namespace kerbside
