/*
 * Answers reads from the unsaved changes first and the database second, and sends writes down one
 * commit path. The setters pass a Change to Record, which commits it at once or, inside a group,
 * collects it until the outermost RunGroup ends. Commit replays the kept changes together with the
 * new ones; what fails goes through Keep into the journal, for a later commit to retry. One mutex
 * guards this state; Read, Commit and Keep do not take it themselves.
 */
#include "engine/SqliteSettingsStore.h"

#include <sqlite3.h>

#include "engine/StoreFile.h"

namespace kerbside {

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const std::string& path, DebugLog& log,
                                                               OpenOptions options) {
    // The constructor is private, so make_unique could not call it.
    std::unique_ptr<SqliteSettingsStore> store(
        new SqliteSettingsStore(store_file::PlainPath(store_file::Resolved(path)), log));
    store->OpenFile(options);
    return store;
}

SqliteSettingsStore::SqliteSettingsStore(std::string path, DebugLog& log)
    : log_(log), connection_(std::move(path), log) {}

SqliteSettingsStore::~SqliteSettingsStore() {
    std::lock_guard lock(mutex_);
    if (!journal_.HasKept()) return;
    // With no new changes, this is a last attempt at the kept ones alone.
    Commit({}, false);
    if (journal_.HasKept())
        log_.Error("settings: " + std::to_string(journal_.KeptCount()) +
                   " changes made in this run could not be saved to " + connection_.Path());
}

// Values saved from a damaged file that the fresh one cannot take yet are kept like any refused write,
// without a second log line: opening has said why.
void SqliteSettingsStore::OpenFile(const OpenOptions& options) {
    StoreConnection::Opening opening = connection_.Open(options.pathIsTheGames);
    problemCode_ = opening.problemCode;
    problem_ = std::move(opening.problem);
    if (opening.salvaged.empty()) return;
    if (connection_.Writable())
        Commit(opening.salvaged, false);
    else
        journal_.Keep(opening.salvaged);
}

StoreConnection::Lookup SqliteSettingsStore::Read(std::string_view key) const {
    if (const Change* change = journal_.Latest(key)) {
        // A pending delete must answer "no such key" here; falling through would bring back the
        // old value still on the disk.
        if (change->kind != Change::Kind::Set) return {};
        return {true, change->value};
    }
    return connection_.Read(key);
}

std::int32_t SqliteSettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(mutex_);
    const StoreConnection::Lookup found = Read(key);
    // Types are not converted: if the lookup yields the string "5", GetInt with fallback 3 returns
    // 3.
    const auto* value = found.value ? std::get_if<std::int32_t>(&*found.value) : nullptr;
    return value ? *value : fallback;
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    const StoreConnection::Lookup found = Read(key);
    const auto* value = found.value ? std::get_if<std::string>(&*found.value) : nullptr;
    return value ? *value : std::string(fallback);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return Read(key).exists;
}

void SqliteSettingsStore::SetInt(std::string_view key, std::int32_t value) {
    Record({Change::Kind::Set, std::string(key), value});
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
    Record({Change::Kind::Set, std::string(key), std::string(value)});
}

void SqliteSettingsStore::DeleteKey(std::string_view key) {
    Record({Change::Kind::Delete, std::string(key), 0});
}

void SqliteSettingsStore::DeleteAll() { Record({Change::Kind::DeleteAll, "", 0}); }

std::string SqliteSettingsStore::SavingProblem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

void SqliteSettingsStore::Record(Change change) {
    std::lock_guard lock(mutex_);
    // Counted whether or not the save succeeds, since reads show a kept write too and anyone
    // caching by WriteCount must read again. A thread that sees the new count early waits for the
    // lock in its getter, and so gets the new value.
    ++writes_;
    if (groupDepth_ > 0) {
        journal_.AddToGroup(std::move(change));
        return;
    }
    Commit({std::move(change)}, false);
}

bool SqliteSettingsStore::Group(const std::function<void()>& writes) {
    return RunGroup(writes, WhenBusy::Refuse);
}

void SqliteSettingsStore::GroupOrKeep(const std::function<void()>& writes) {
    RunGroup(writes, WhenBusy::Keep);
}

bool SqliteSettingsStore::RunGroup(const std::function<void()>& writes, WhenBusy whenBusy) {
    std::lock_guard lock(mutex_);
    bool began = false;
    bool busy = false;
    // Only the outermost group opens a transaction; nested ones join it.
    if (groupDepth_ == 0 && connection_.Writable()) {
        const StoreConnection::Begun begun = connection_.Begin();
        busy = begun == StoreConnection::Begun::Busy;
        if (busy && whenBusy == WhenBusy::Refuse) {
            log_.Error(
                "settings: another running copy of the game held the save file too long; nothing was "
                "changed");
            return false;
        }
        // Any other failure leaves the writes to Commit, which keeps them when the disk refuses.
        began = begun == StoreConnection::Begun::Yes;
    }
    // Where this group's writes start. If the outer group has collected 2 changes and a nested one
    // adds 3 and throws, cutting back to 2 leaves the outer ones intact.
    const std::size_t mark = journal_.GroupSize();
    ++groupDepth_;
    try {
        writes();
    } catch (...) {
        --groupDepth_;
        journal_.CutGroupTo(mark);
        // Reads inside the group could already see the writes just cut, so values cached from them
        // are stale.
        ++writes_;
        // A nested group never has began set, so the transaction stays with the outer one, which
        // may catch the exception and go on.
        if (began) connection_.RollBack();
        throw;
    }
    --groupDepth_;
    // For a nested group, true means its writes have joined the outer group, not that they are
    // saved.
    if (groupDepth_ > 0) return true;
    // The other copy has had its wait already; a second one would only hold up the screen.
    if (busy)
        Keep(journal_.TakeGroup(),
             {SQLITE_BUSY, "another running copy of the game held the save file too long"});
    else
        Commit(journal_.TakeGroup(), began);
    // True even when the writes were only kept in memory; false comes solely from the busy refusal
    // above.
    return true;
}

// The kept writes and the new ones commit in one transaction, so every group stays whole.
void SqliteSettingsStore::Commit(const std::vector<Change>& changes, bool transactionOpen) {
    if (changes.empty() && !journal_.HasKept()) return;
    if (!connection_.Writable() && !connection_.Reconnect()) {
        Keep(changes, {problemCode_, "the file cannot be written"});
        return;
    }
    // A group whose own Begin failed for a reason other than a busy file gets a second try here.
    if (!transactionOpen && connection_.Begin() != StoreConnection::Begun::Yes) {
        Keep(changes, connection_.LastFailure(problemCode_));
        return;
    }
    const bool applied =
        journal_.Replay(changes, [&](const Change& change) { return connection_.Apply(change); });
    if (applied && connection_.Commit()) {
        // A problem still noted means earlier saving trouble, which this commit has just ended.
        if (!problem_.empty())
            log_.Debug("settings: saving to " + connection_.Path() + " works again; nothing was lost");
        // The journal is told only after the commit succeeded; before that, a failure would lose
        // the kept changes.
        journal_.Saved();
        problem_.clear();
        return;
    }
    // Taken before the rollback, which is a database call of its own and could replace the error.
    const Failure why = connection_.LastFailure(problemCode_);
    // SQLite ends the transaction by itself on some errors, such as a full disk, so there may be
    // none left to roll back.
    connection_.RollBackIfOpen();
    Keep(changes, why);
}

void SqliteSettingsStore::FoldLogIntoFile() {
    std::lock_guard lock(mutex_);
    // Other threads wait at the lock while a group runs, so a depth above 0 is seen only by the
    // group's own thread, and there the call does nothing.
    if (groupDepth_ == 0) connection_.FoldLogIntoFile();
}

void SqliteSettingsStore::Keep(const std::vector<Change>& changes, const Failure& why) {
    const std::string keys = journal_.Keep(changes);
    problemCode_ = why.code;
    problem_ = connection_.InPlayersWords(why.code);
    // With no keys to name, the problem is still updated but no line is logged.
    if (keys.empty()) return;
    log_.Error("settings: could not save " + keys + " (" + why.message +
               "); kept for this run and saved as soon as the file can be written");
}

}  // namespace kerbside
