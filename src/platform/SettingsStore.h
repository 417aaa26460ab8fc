// The player's stored settings: 32-bit integers and strings by key, kept across runs.
// Every write is committed at once; Group() commits several writes as one.
#pragma once

#include <cstdint>
#include <functional>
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
    // Runs `writes` so that all the writes it makes are committed together, or none of them.
    virtual void Group(const std::function<void()>& writes) = 0;
};

}  // namespace kerbside
