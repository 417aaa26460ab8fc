// A level's replay starts on the progress stored when the level began: every key the game keeps
// is taken as the number or the text it holds, and put back alike into a fresh store.
#include <gtest/gtest.h>

#include "engine/MemorySettingsStore.h"
#include "engine/StoredVehicleSettings.h"
#include "session/LevelRecorder.h"

namespace kerbside {
namespace {

TEST(StoredProgress, TakesEachKeptKeyAsItIsAndPutsItBack) {
    MemorySettingsStore played;
    played.SetInt("coins", 0);  // a stored 0 is not a missing key
    played.SetInt("CurrentLevel", -7);
    played.SetString("vehicle", "110000000000000");
    played.SetString("FailedReason", "");  // text, though empty: no word a replay can hold
    played.SetInt("Stars12", 3);
    played.SetInt(StoredVehicleSettings::kModeKey, 2);
    played.SetInt("a key the game never keeps", 5);

    const std::vector<Replay::Stored> taken = LevelRecorder::StoredProgress(played);
    const std::vector<Replay::Stored> wanted = {{"coins", false, 0, ""},
                                                {"vehicle", true, 0, "110000000000000"},
                                                {"CurrentLevel", false, -7, ""},
                                                {"Stars12", false, 3, ""},
                                                {StoredVehicleSettings::kModeKey, false, 2, ""}};
    EXPECT_EQ(taken, wanted);

    MemorySettingsStore fresh;
    LevelRecorder::Restore(fresh, taken);
    EXPECT_EQ(LevelRecorder::StoredProgress(fresh), wanted);
    EXPECT_EQ(fresh.GetString("vehicle"), "110000000000000");
    EXPECT_FALSE(fresh.HasKey("a key the game never keeps"));
}

}  // namespace
}  // namespace kerbside
