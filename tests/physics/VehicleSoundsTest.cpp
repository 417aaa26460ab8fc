// The engine's note from the gearbox: revs climb through each gear and drop at each change up.
#include <gtest/gtest.h>

#include "physics/VehicleSounds.h"

namespace kerbside::test {

TEST(VehicleSoundsTest, RevsClimbWithinAGearAndDropAtEachChangeUp) {
    const std::vector<float> tops = {25, 45, 65};
    EXPECT_FLOAT_EQ(VehicleSounds::RpmAt(0, 0, tops), VehicleSounds::kIdleRpm);
    EXPECT_FLOAT_EQ(VehicleSounds::RpmAt(30, 0, tops), VehicleSounds::kIdleRpm);  // neutral
    EXPECT_FLOAT_EQ(VehicleSounds::RpmAt(0, 1, tops), VehicleSounds::kIdleRpm);
    EXPECT_FLOAT_EQ(VehicleSounds::RpmAt(25, 1, tops), VehicleSounds::kRedlineRpm);
    // Changing up at 22 km/h: the second gear takes over lower down its band.
    EXPECT_LT(VehicleSounds::RpmAt(22, 2, tops), VehicleSounds::RpmAt(22, 1, tops) - 600);
    float last = 0;
    for (float kmh = 25; kmh <= 45; kmh += 1) {
        const float rpm = VehicleSounds::RpmAt(kmh, 2, tops);
        EXPECT_GE(rpm, last) << kmh;
        last = rpm;
    }
    EXPECT_FLOAT_EQ(last, VehicleSounds::kRedlineRpm);
    // Reverse runs through the first gear's band; a gear past the box's last reads as the last.
    EXPECT_FLOAT_EQ(VehicleSounds::RpmAt(-12.5f, -1, tops), VehicleSounds::RpmAt(12.5f, 1, tops));
    EXPECT_FLOAT_EQ(VehicleSounds::RpmAt(60, 7, tops), VehicleSounds::RpmAt(60, 3, tops));
    EXPECT_FLOAT_EQ(VehicleSounds::RpmAt(60, 2, {}), VehicleSounds::kIdleRpm);
}

}  // namespace kerbside::test
