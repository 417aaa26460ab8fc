// The names under which scenes and scripts see the player's progress: static properties over the
// stored settings (read on every access, nothing cached) and the run's published values, all held
// by Progress. Code reaches them through Progress; this class is their reflection table.
#pragma once

#include <string>

#include "platform/ClassInfo.h"

namespace kerbside {

class GameEnums {
  public:
    static const ClassInfo& StaticClass();

  private:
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
};

}  // namespace kerbside
