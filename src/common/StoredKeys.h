// The names under which the level, menu and result screens keep the player's progress in the stored
// settings. Saved games hold these names, so they never change.
#pragma once

#include <string_view>

namespace kerbside::stored_keys {

inline constexpr std::string_view kCurrentLevel = "CurrentLevel";
inline constexpr std::string_view kCurrentBus = "CurrentBus";
inline constexpr std::string_view kCurrentVehicle = "CurrentVehicle";
inline constexpr std::string_view kTotalLevelsUnlocked = "TotalLevelsUnlocked";
inline constexpr std::string_view kTotalBusesUnlocked = "TotalBusesUnlocked";
inline constexpr std::string_view kTotalVehiclesUnlocked = "TotalVehiclesUnlocked";
// 1 while the player has the steering assist on (the pause page's switch); absent or 0, off.
inline constexpr std::string_view kSteeringAssist = "SteeringAssist";
// Why the last level failed, for the fail screen.
inline constexpr std::string_view kFailedReason = "FailedReason";

}  // namespace kerbside::stored_keys
