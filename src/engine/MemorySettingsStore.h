// Stored settings kept in memory only: the store of runs that keep nothing (scenario scripts without a
// store, unit tests). Behaves like the SQLite store, including Group's all-or-nothing.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <variant>

#include "platform/SettingsStore.h"

namespace kerbside {

class MemorySettingsStore : public SettingsStore {
  public:
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    bool HasKey(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // An exception thrown by `writes` restores the settings as they were before it and is rethrown.
    bool Group(const std::function<void()>& writes) override;
    std::optional<std::uint64_t> WriteCount() const override { return writes_.load(); }

  private:
    using Value = std::variant<std::int32_t, std::string>;

    // Recursive because Group holds the lock while `writes` calls the setters.
    mutable std::recursive_mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
    std::atomic<std::uint64_t> writes_{0};
};

}  // namespace kerbside
