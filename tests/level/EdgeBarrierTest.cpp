// A bus that overshoots the city's outer street at full throttle meets the guard rail at the edge
// and stops there: it never rolls on onto the hills beyond, so the level does not fail.
#include <gtest/gtest.h>

#include "level/LevelManager.h"
#include "physics/VehicleController.h"
#include "progress/GameEnums.h"
#include "progress/Progress.h"
#include "session/GameSession.h"

namespace kerbside::test {

TEST(EdgeBarrier, ABusDrivenOffTheOuterStreetStopsAtTheRailNotOnAHill) {
    struct Run {
        Vector3 start;
        float yaw;  // heading out of the city
    };
    // Down a street that runs out of the city across the outer one (whose far side has no traffic).
    for (const Run& run : {Run{{197, 0.3f, 60}, 180}, Run{{60, 0.3f, 203}, 270}}) {
        SessionOptions options;
        options.echoLog = false;
        GameSession session(options);
        session.Boot();
        auto seconds = [&](double s) {
            for (int frame = 0; frame < static_cast<int>(s * 60); ++frame)
                session.Engine().RunFrame(kFrameTicks60);
        };
        seconds(2);
        Progress::Of(session.Engine()).SetCurrentLevel(2);
        Progress::run.chosenVehicle = 4;  // the coach, the fastest
        session.Engine().Scenes().Load("MainGameScene");
        seconds(0.1);
        GameObject& bus = *LevelManager::Instance.Get()->PlayerBus().Get();
        bus.SetPosition(run.start);
        bus.SetRotation(Quaternion::Euler({0, run.yaw, 0}));
        auto& drive = *bus.GetComponent<VehicleController>();
        drive.overrideInput = VehicleInput{1, 0, 0, false};
        seconds(20);
        SCOPED_TRACE("heading " + std::to_string(run.yaw));
        EXPECT_EQ(Progress::Of(session.Engine()).FailedReason(), "");
        EXPECT_LT(std::fabs(drive.speedKmh), 3) << "the bus is held at the rail";
        EXPECT_GT(bus.Up().y, 0.95f) << "upright";
        const Vector3 at = bus.Position();
        EXPECT_GT(std::min({at.x, at.z, 500 - at.x, 500 - at.z}), -17) << "the bus is past the rail";
    }
    Progress::run.chosenVehicle = 1;
}

}  // namespace kerbside::test
