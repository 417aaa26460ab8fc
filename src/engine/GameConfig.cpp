/*
 * Merges string settings from JSON files into one map and looks them up with a fallback. Files
 * must be read in order of rising priority, since a later value replaces an earlier one.
 */
#include "GameConfig.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace kerbside {

void GameConfig::Read(const std::string& file, DebugLog& log) {
    if (!std::filesystem::exists(file)) return;
    std::ifstream in(file);
    // Parsing without exceptions turns malformed text into a discarded value, which the object
    // check below then reports.
    nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (!values.is_object()) {
        log.Error("Configuration file " + file + " is not a JSON object; its values are ignored");
        return;
    }
    for (const auto& [key, value] : values.items()) {
        if (value.is_string())
            values_[key] = value.get<std::string>();
        else
            log.Error("Configuration file " + file + ": \"" + key + "\" is not a string; it is ignored");
    }
}

std::string GameConfig::Get(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? std::string(fallback) : it->second;
}

}  // namespace kerbside
