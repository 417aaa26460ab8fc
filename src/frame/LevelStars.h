// Stars for a completed level: one to three each for the time the drive took, the health the bus
// kept, how it was parked and how it was driven with the passengers aboard (harsh braking and
// acceleration, kerb strikes, red lights run, whose counts wait here too); the level's stars are
// their average rounded down, so a slow drive, a crooked park or a rough ride costs a star however
// well the rest went. The level rates the drive when the bus
// parks at the drop-off stop (the last rating waits here for the level-complete screen, which
// keeps the best per level under "Stars" and the level number, in the transaction that opens the
// next level). Nothing else reads or writes those keys.
#pragma once

#include <string>

#include "platform/ClassInfo.h"

namespace kerbside {

class LevelStars {
  public:
    static const ClassInfo& StaticClass();

    static constexpr int kMost = 3;
    static int Of(int timeStars, int healthStars, int parkingStars, int drivingStars);
    static std::string Key(int level);
    // The best stars stored for `level`, 0 when it was never completed.
    static int Best(int level);
    // Stores the last rating as the best of `level` when it is that level's and beats the best.
    static void KeepBest(int level);
    // True when the last rating belongs to `level`.
    static bool Rated(int level) { return lastLevel == level && lastLevel > 0; }

    // The last rating of this run; lastLevel 0 until a level has been rated.
    static inline int lastLevel = 0;
    static inline int timeStars = 0;
    static inline int healthStars = 0;
    static inline int parkingStars = 0;
    static inline int drivingStars = 0;
    static inline int harshBrakings = 0;
    static inline int harshAccelerations = 0;
    static inline int kerbStrikes = 0;
    static inline int redLightsRun = 0;
    static inline int stars = 0;
};

}  // namespace kerbside
