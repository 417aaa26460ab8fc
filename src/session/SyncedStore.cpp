/*
 * Wraps a settings store so that a callback follows its writes, for instance to copy them
 * elsewhere. Reads pass straight through; a write goes to the inner store first and is then
 * announced, while the writes of a group are announced once, at its end.
 */
#include "SyncedStore.h"

namespace kerbside {

// afterWrite is called without a check and must hold a function; copyProblem may be empty.
SyncedStore::SyncedStore(std::unique_ptr<SettingsStore> inner, std::function<void()> afterWrite,
                         std::function<std::string()> copyProblem)
    : inner_(std::move(inner)), afterWrite_(std::move(afterWrite)), copyProblem_(std::move(copyProblem)) {}

std::int32_t SyncedStore::GetInt(std::string_view key, std::int32_t fallback) const {
    return inner_->GetInt(key, fallback);
}

std::string SyncedStore::GetString(std::string_view key, std::string_view fallback) const {
    return inner_->GetString(key, fallback);
}

bool SyncedStore::HasKey(std::string_view key) const { return inner_->HasKey(key); }

void SyncedStore::SetInt(std::string_view key, std::int32_t value) {
    inner_->SetInt(key, value);
    Written();
}

void SyncedStore::SetString(std::string_view key, std::string_view value) {
    inner_->SetString(key, value);
    Written();
}

void SyncedStore::DeleteKey(std::string_view key) {
    inner_->DeleteKey(key);
    Written();
}

void SyncedStore::DeleteAll() {
    inner_->DeleteAll();
    Written();
}

// Inside a group nothing is committed yet: the group's end is its one durable write. Another thread's
// write (the ads SDK's) commits on its own meanwhile.
bool SyncedStore::Group(const std::function<void()>& writes) {
    return AsGroup([&] { return inner_->Group(writes); });
}

void SyncedStore::GroupOrKeep(const std::function<void()>& writes) {
    AsGroup([&] {
        inner_->GroupOrKeep(writes);
        // The inner call gives no result, so the group counts as run and is announced.
        return true;
    });
}

// Groups may nest: an inner one ends with the depth still at 1 and stays silent, and the outer one
// brings it to 0 and announces both.
bool SyncedStore::AsGroup(const std::function<bool()>& group) {
    struct Inside {
        SyncedStore& store;
        explicit Inside(SyncedStore& s) : store(s) {
            std::lock_guard lock(store.mutex_);
            if (store.groupDepth_++ == 0) store.groupThread_ = std::this_thread::get_id();
        }
        // As a destructor this lowers the depth even when the group throws.
        ~Inside() {
            std::lock_guard lock(store.mutex_);
            --store.groupDepth_;
        }
    };
    bool ran = false;
    {
        // The scope must close before Written, which would otherwise take this thread to be still
        // inside the group.
        Inside inside(*this);
        ran = group();
    }
    if (ran) Written();
    return ran;
}

std::string SyncedStore::SavingProblem() const {
    std::string problem = inner_->SavingProblem();
    // The inner store's own problem goes before one with the copy.
    return problem.empty() && copyProblem_ ? copyProblem_() : problem;
}

void SyncedStore::Written() {
    {
        // The lock is let go before the callback, which can then use the store without waiting on
        // it.
        std::lock_guard lock(mutex_);
        if (groupDepth_ > 0 && groupThread_ == std::this_thread::get_id()) return;
    }
    afterWrite_();
}

}  // namespace kerbside
