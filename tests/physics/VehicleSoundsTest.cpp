// The gearbox behind the engine's note: revs climb through each gear and drop at each change up.
#include <gtest/gtest.h>

#include "physics/VehicleSounds.h"

namespace kerbside::test {

TEST(VehicleSoundsTest, RevsClimbWithinAGearAndDropAtEachChange) {
    EXPECT_FLOAT_EQ(VehicleSounds::RevsAt(0).rpm, VehicleSounds::kIdleRpm);
    float last = 0;
    int gear = 1;
    int changes = 0;
    for (float kmh = 0; kmh <= 70; kmh += 0.25f) {
        const VehicleSounds::Revs revs = VehicleSounds::RevsAt(kmh);
        if (revs.gear != gear) {
            EXPECT_EQ(revs.gear, gear + 1) << kmh;
            EXPECT_LT(revs.rpm, last - 300) << "a change up at " << kmh << " km/h drops the revs";
            ++changes;
            gear = revs.gear;
        } else {
            EXPECT_GE(revs.rpm, last) << kmh;
        }
        EXPECT_LE(revs.rpm, 2100.5f) << kmh;
        last = revs.rpm;
    }
    EXPECT_EQ(changes, 3);
}

}  // namespace kerbside::test
