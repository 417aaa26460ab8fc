// Stars for a completed level: one to three each for the time the drive took, the health the bus
// kept, how it was parked and how it was driven with the passengers aboard (harsh braking and
// acceleration, kerb strikes, red lights run); the level's stars are their average rounded down, so
// a slow drive, a crooked park or a rough ride costs a star however well the rest went. The level
// rates the drive when the bus
// parks at the drop-off stop (the last rating waits in Progress for the level-complete screen,
// which keeps the best per level in the transaction that opens the next level). This class is the
// rule and the rating's names for scenes and scripts.
#pragma once

#include "platform/ClassInfo.h"

namespace kerbside {

class LevelStars {
  public:
    static const ClassInfo& StaticClass();

    static constexpr int kMost = 3;
    static int Of(int timeStars, int healthStars, int parkingStars, int drivingStars);
    // The best stars stored for `level`, 0 when it was never completed.
    static int Best(int level);
    // Stores the last rating as the best of `level` when it is that level's and beats the best.
    static void KeepBest(int level);
    // True when the last rating belongs to `level`.
    static bool Rated(int level);
};

}  // namespace kerbside
