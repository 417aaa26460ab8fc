/*
 * Keeps integers and strings in one map, where a key holds a value of one type at a time. Each
 * access to the map takes the recursive lock, so a Group on one thread keeps the others out until
 * its writes have finished or been undone.
 */
#include "engine/MemorySettingsStore.h"

namespace kerbside {

std::int32_t MemorySettingsStore::GetInt(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return fallback;
    // A key holding the other type reads as absent here, though HasKey still reports it: after
    // SetString, GetInt returns the fallback.
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value ? *value : fallback;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::string(fallback);
    const auto* value = std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

bool MemorySettingsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

void MemorySettingsStore::SetInt(std::string_view key, std::int32_t value) {
    std::lock_guard lock(mutex_);
    ++writes_;
    values_.insert_or_assign(std::string(key), value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    ++writes_;
    values_.insert_or_assign(std::string(key), std::string(value));
}

void MemorySettingsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // Counted even when the key is absent, so the count follows calls rather than changed values.
    ++writes_;
    const auto found = values_.find(key);
    if (found != values_.end()) values_.erase(found);
}

void MemorySettingsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    ++writes_;
    values_.clear();
}

// Groups may nest: a failing inner group undoes its own writes, and the outer one is undone too
// unless its function catches the exception.
bool MemorySettingsStore::Group(const std::function<void()>& writes) {
    std::lock_guard lock(mutex_);
    // Settings are a handful of small values, so a copy is the simplest way to undo a failed group.
    auto before = values_;
    try {
        writes();
    } catch (...) {
        values_ = std::move(before);
        // The undo counts as well: two setters followed by a throw raise the count by three,
        // although the values end as they began.
        ++writes_;
        throw;
    }
    return true;
}

}  // namespace kerbside
