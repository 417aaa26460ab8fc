// The session's stored settings, or for a while another store in their place: a drive watched in
// the middle of play runs on the progress it was recorded on, and nothing it writes reaches the
// player's.
#pragma once

#include <memory>

#include "platform/SettingsStore.h"

namespace kerbside {

class StoreDetour final : public SettingsStore {
  public:
    explicit StoreDetour(std::unique_ptr<SettingsStore> own) : own_(std::move(own)) {}

    // Reads and writes go to `stand-in` until Return; nullptr is Return.
    void Divert(SettingsStore* standIn) {
        standIn_ = standIn;
        ++detours_;
    }
    void Return() { standIn_ = nullptr; }

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const override {
        return Active().GetInt(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback = "") const override {
        return Active().GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return Active().HasKey(key); }
    void SetInt(std::string_view key, std::int32_t value) override { Active().SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value) override { Active().SetString(key, value); }
    void DeleteKey(std::string_view key) override { Active().DeleteKey(key); }
    void DeleteAll() override { Active().DeleteAll(); }
    bool Group(const std::function<void()>& writes) override { return Active().Group(writes); }
    void GroupOrKeep(const std::function<void()>& writes) override { Active().GroupOrKeep(writes); }
    std::string SavingProblem() const override { return Active().SavingProblem(); }
    // None during a detour; after one, a count past every count before it, so that no reader keeps
    // what it read from the stand-in.
    std::optional<std::uint64_t> WriteCount() const override {
        const std::optional<std::uint64_t> own = own_->WriteCount();
        if (standIn_ || !own) return std::nullopt;
        return *own + (detours_ << 40);
    }

  private:
    SettingsStore& Active() const { return standIn_ ? *standIn_ : *own_; }

    std::unique_ptr<SettingsStore> own_;
    SettingsStore* standIn_ = nullptr;
    std::uint64_t detours_ = 0;
};

}  // namespace kerbside
