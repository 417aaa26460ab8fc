/*
 * Combines the four part ratings of a drive into one star count and keeps the best count for each
 * level. KeepBest works on the last rating in Progress::run, so a drive must have been rated
 * before it has anything to store.
 */
#include "LevelStars.h"

#include <algorithm>

#include "Progress.h"
#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

int LevelStars::Of(int timeStars, int healthStars, int parkingStars, int drivingStars) {
    // The division drops the remainder before the clamp: 3, 3, 3 and 2 add up to 11 and give 2,
    // while four zeros still give 1.
    return std::clamp((timeStars + healthStars + parkingStars + drivingStars) / 4, 1, kMost);
}

int LevelStars::Best(int level) {
    return std::clamp(Progress::Of(World::Current()).BestStars(level), 0, kMost);
}

void LevelStars::KeepBest(int level) {
    const int stars = Progress::run.lastRating.stars;
    // An equal result is not written again.
    if (!Rated(level) || stars <= Best(level)) return;
    Progress::Of(World::Current()).SetBestStars(level, stars);
}

bool LevelStars::Rated(int level) {
    const int rated = Progress::run.lastRating.level;
    // Level 0 marks a run without a rated drive, so it must not match a question about level 0.
    return rated == level && rated > 0;
}

const ClassInfo& LevelStars::StaticClass() {
    static const ClassInfo info = DescribeClass<LevelStars>("LevelStars", [](ClassBuilder<LevelStars>& c) {
        Progress::Rating& rating = Progress::run.lastRating;
        c.StaticField("lastLevel", &rating.level)
            .StaticField("timeStars", &rating.time)
            .StaticField("healthStars", &rating.health)
            .StaticField("parkingStars", &rating.parking)
            .StaticField("drivingStars", &rating.driving)
            .StaticField("harshBrakings", &rating.harshBrakings)
            .StaticField("harshAccelerations", &rating.harshAccelerations)
            .StaticField("kerbStrikes", &rating.kerbStrikes)
            .StaticField("redLightsRun", &rating.redLightsRun)
            .StaticField("stars", &rating.stars);
    });
    return info;
}

}  // namespace kerbside
