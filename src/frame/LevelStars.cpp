/*
 * Turns four part ratings into a level's stars and keeps the best per level in the settings store,
 * writing only when the last rating improves on it.
 */
#include "LevelStars.h"

#include <algorithm>

#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

int LevelStars::Of(int timeStars, int healthStars, int parkingStars, int drivingStars) {
    // Integer division: 3, 3, 3 and 2 make 11 and give 2. The clamp lifts a sum below 4 to one
    // star.
    return std::clamp((timeStars + healthStars + parkingStars + drivingStars) / 4, 1, kMost);
}

std::string LevelStars::Key(int level) { return "Stars" + std::to_string(level); }

int LevelStars::Best(int level) {
    // A key not yet stored reads as 0, and a stored value out of range is pulled in, so 9 counts
    // as 3.
    return std::clamp(World::Current().Store().GetInt(Key(level), 0), 0, kMost);
}

void LevelStars::KeepBest(int level) {
    // An equal result writes nothing.
    if (!Rated(level) || stars <= Best(level)) return;
    World::Current().Store().SetInt(Key(level), stars);
}

const ClassInfo& LevelStars::StaticClass() {
    static const ClassInfo info = DescribeClass<LevelStars>("LevelStars", [](ClassBuilder<LevelStars>& c) {
        c.StaticField("lastLevel", &lastLevel)
            .StaticField("timeStars", &timeStars)
            .StaticField("healthStars", &healthStars)
            .StaticField("parkingStars", &parkingStars)
            .StaticField("drivingStars", &drivingStars)
            .StaticField("harshBrakings", &harshBrakings)
            .StaticField("harshAccelerations", &harshAccelerations)
            .StaticField("kerbStrikes", &kerbStrikes)
            .StaticField("redLightsRun", &redLightsRun)
            .StaticField("stars", &stars);
    });
    return info;
}

}  // namespace kerbside
