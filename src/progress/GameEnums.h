// The player's progress as typed accessors over the stored settings (read on every access,
// nothing cached), and the process-wide values that pass between scenes within a run.
#pragma once

#include <string>

#include "platform/ClassInfo.h"

namespace kerbside {

class GameEnums {
  public:
    static const ClassInfo& StaticClass();

    static int TotalCoins();
    static void SetTotalCoins(int value);
    static std::string VehiclesUnlocked();
    static void SetVehiclesUnlocked(std::string value);
    static int LevelsUnlocked();
    static void SetLevelsUnlocked(int value);
    static int LatestLevelUnlocked();
    static void SetLatestLevelUnlocked(int value);
    static int Sound();
    static void SetSound(int value);
    static int selectedTruck();
    static void SetselectedTruck(int value);
    static int Help();
    static void SetHelp(int value);

    static inline std::string VehicleUnlockedRef = "111111111111111";
    static inline int LevelsUnlockedRef = 15;
    static inline int currentLevelNumber = 1;
    // Index (from 0) of the vehicle chosen on the vehicle selection; 1 until one is chosen in this run.
    static inline int currentVehicleNum = 1;
};

}  // namespace kerbside
