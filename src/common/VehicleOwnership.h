// Which vehicles the player owns, the one answer that the shop, the bus selection and so the level
// share: the vehicles the stored vehicle string marks, and the starter bus. A player who has chosen
// nothing drives vehicle 1 (the first value of `currentVehicleNum`), while the string's
// default marks only vehicle 0; the bus a new player is given is theirs, so it counts as owned
// without a purchase. The stored string keeps its default and records purchases only.
#pragma once

#include <string>

namespace kerbside {

inline constexpr int kStarterVehicle = 1;

// A vehicle string cut short (an old or damaged save) marks nothing past its end.
inline bool VehicleMarked(const std::string& vehicles, int index) {
    return index >= 0 && index < static_cast<int>(vehicles.size()) &&
           vehicles[static_cast<std::size_t>(index)] == '1';
}

inline bool OwnsVehicle(const std::string& vehicles, int index) {
    return index == kStarterVehicle || VehicleMarked(vehicles, index);
}

}  // namespace kerbside
