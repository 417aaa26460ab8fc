// The player's stored settings: 32-bit integers and strings by key, kept across runs.
// Every write is committed at once; Group() commits several writes as one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kerbside {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    // A missing key, or one holding a string, reads as the default.
    virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const = 0;
    // A missing key, or one holding an integer, reads as the default.
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Runs `writes` so that all the writes it makes are committed together, or none of them. The reads
    // it makes see the store as no other writer can change it until the group ends, so a group may
    // read a value and write what follows from it. Returns false when the group could not start (another
    // running copy of the game held the store too long): then `writes` did not run and nothing changed.
    virtual bool Group(const std::function<void()>& writes) = 0;
    // Group for writes the player must never lose (a level's coins and the level they unlock): when
    // another running copy holds the store too long, `writes` runs all the same and its writes are kept
    // for the run like any refused write, saved together as soon as the store takes writes again.
    virtual void GroupOrKeep(const std::function<void()>& writes) { Group(writes); }

    // Why progress is not reaching the device at the moment, in words for the player with what to do,
    // or empty while every write is saved. Writes are still kept for the run and saved once they can be.
    virtual std::string SavingProblem() const { return {}; }

    // A count that grows with every write made through this store (a group undone counts too), so a
    // reader may keep what it read while the count stays the same; writes by another running copy of
    // the game are not counted. Nothing when the store does not count: read again each time.
    virtual std::optional<std::uint64_t> WriteCount() const { return std::nullopt; }
};

}  // namespace kerbside
