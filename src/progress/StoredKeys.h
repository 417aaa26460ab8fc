// The names under which the game keeps the player's progress in the stored settings. Saved games
// hold these names, so they never change. Only Progress reads and writes them.
#pragma once

#include <string_view>

namespace kerbside::stored_keys {

inline constexpr std::string_view kCoins = "coins";
// One '0' or '1' per vehicle of the shop, '1' for an owned one.
inline constexpr std::string_view kVehicles = "vehicle";
// The level-complete panel's own count of open levels, apart from kTotalLevelsUnlocked.
inline constexpr std::string_view kLevels = "levels";
// Despite the name, the index of the vehicle bought last.
inline constexpr std::string_view kLatestLevelUnlocked = "latestlevelunlocked";
inline constexpr std::string_view kSound = "sound";
inline constexpr std::string_view kSelectedTruck = "selectedtruck";
inline constexpr std::string_view kHelp = "help";
inline constexpr std::string_view kCurrentLevel = "CurrentLevel";
inline constexpr std::string_view kCurrentBus = "CurrentBus";
inline constexpr std::string_view kCurrentVehicle = "CurrentVehicle";
inline constexpr std::string_view kTotalLevelsUnlocked = "TotalLevelsUnlocked";
inline constexpr std::string_view kTotalBusesUnlocked = "TotalBusesUnlocked";
inline constexpr std::string_view kTotalVehiclesUnlocked = "TotalVehiclesUnlocked";
// Why the last level failed, for the fail screen.
inline constexpr std::string_view kFailedReason = "FailedReason";
// Followed by the level number: the best stars of that level.
inline constexpr std::string_view kStarsPrefix = "Stars";

}  // namespace kerbside::stored_keys
