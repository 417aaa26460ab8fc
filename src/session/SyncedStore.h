// A store that calls `afterWrite` once each write, or each outermost group of writes, is committed.
// A browser keeps files in memory until they are copied to its own storage (IndexedDB): the page
// build copies them after every durable write, so that a closed tab or a reload loses nothing.
// `copyProblem` says why those copies fail, if they do, in the player's words.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/SettingsStore.h"

namespace kerbside {

class SyncedStore : public SettingsStore {
  public:
    SyncedStore(std::unique_ptr<SettingsStore> inner, std::function<void()> afterWrite,
                std::function<std::string()> copyProblem = {});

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
    std::optional<std::uint64_t> WriteCount() const override { return inner_->WriteCount(); }

  private:
    // Runs `group` (one of the inner store's groups) as this store's group, and reports the write.
    bool AsGroup(const std::function<bool()>& group);
    void Written();

    std::unique_ptr<SettingsStore> inner_;
    std::function<void()> afterWrite_;
    std::function<std::string()> copyProblem_;
    std::mutex mutex_;
    int groupDepth_ = 0;
    std::thread::id groupThread_;
};

}  // namespace kerbside
