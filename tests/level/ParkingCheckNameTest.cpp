// The park action starts the boarding only on a bus object named "Car1" to "Car5": with any other
// name the stop and its button go, and nothing else follows.
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "level/ParkingCheck.h"

namespace kerbside::test {

// Boots a one-scene runtime whose bus object takes its name from the test, presses the park action
// once, then reads the outcome from the live objects, the pending delayed calls and the log. Park
// has to come first in a test, since it starts the runtime the checks read.
class ParkingCheckNameTest : public EngineFixture {
  protected:
    // The name is spliced into the scene's JSON as it stands, so it must hold no quote or
    // backslash.
    void Park(const std::string& busName) {
        classes.Add(ParkingCheck::StaticClass());
        WriteScene("Stop", R"json({"objects": [
            {"name": "PickUpStop", "tag": "busstop"},
            {"name": "Item[Button](Clone)"},
            {"name": "HUD", "children": [
                {"name": "Health", "components": [{"type": "UISlider", "maxValue": 100}]},
                {"name": "ParkButton"}, {"name": "DestButton"}, {"name": "Heart"}]},
            {"name": ")json" + busName +
                               R"json(", "components": [{"type": "ParkingCheck", "HealthSlider": "HUD/Health",
              "ParkButton": "HUD/ParkButton", "DestButton": "HUD/DestButton", "heart": "HUD/Heart"}]}
        ]})json");
        StartRuntime();
        ASSERT_TRUE(runtime->Boot("Stop"));
        Frames(1);
        ParkingCheck::Instance->ParkButtonAction();
        Frames(1);
    }
    bool Logged(const std::string& text) const {
        // Only a whole-line match counts, and an error line with the same text does not.
        for (const LogLine& line : log.Lines())
            if (!line.isError && line.text == text) return true;
        return false;
    }
};

TEST_F(ParkingCheckNameTest, AnotherNameLosesTheStopButNeverBoards) {
    Park("Bus7");
    EXPECT_TRUE(Logged("click called"));
    EXPECT_FALSE(Logged("stoppppppppppppppppppppppppp"));
    // Find sees only live objects, so null means destroyed or merely inactive.
    EXPECT_EQ(runtime->Find("PickUpStop"), nullptr);
    EXPECT_EQ(runtime->Find("ParkButton"), nullptr);
    EXPECT_EQ(runtime->Find("Item[Button](Clone)"), nullptr);
    EXPECT_EQ(runtime->DelayedCalls().PendingCount(), 0u) << "no release, so no drop-off stop later";
    EXPECT_EQ(log.ErrorCount(), 0u);
}

}  // namespace kerbside::test
