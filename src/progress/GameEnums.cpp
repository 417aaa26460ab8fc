#include "GameEnums.h"

#include "platform/ClassBuilder.h"
#include "platform/SettingsStore.h"
#include "platform/World.h"

namespace kerbside {

namespace {
SettingsStore& Store() { return World::Current().Store(); }
}  // namespace

int GameEnums::TotalCoins() { return Store().GetInt("coins", 0); }
void GameEnums::SetTotalCoins(int value) { Store().SetInt("coins", value); }
std::string GameEnums::VehiclesUnlocked() { return Store().GetString("vehicle", "100000000000000"); }
// The property binding takes a setter of its getter's value type.
void GameEnums::SetVehiclesUnlocked(std::string value) {  // NOLINT(performance-unnecessary-value-param)
    Store().SetString("vehicle", value);
}
int GameEnums::LevelsUnlocked() { return Store().GetInt("levels", 1); }
void GameEnums::SetLevelsUnlocked(int value) { Store().SetInt("levels", value); }
int GameEnums::LatestLevelUnlocked() { return Store().GetInt("latestlevelunlocked", 0); }
void GameEnums::SetLatestLevelUnlocked(int value) { Store().SetInt("latestlevelunlocked", value); }
int GameEnums::Sound() { return Store().GetInt("sound", 0); }
void GameEnums::SetSound(int value) { Store().SetInt("sound", value); }
int GameEnums::selectedTruck() { return Store().GetInt("selectedtruck", 1); }
void GameEnums::SetselectedTruck(int value) { Store().SetInt("selectedtruck", value); }
int GameEnums::Help() { return Store().GetInt("help", 0); }
void GameEnums::SetHelp(int value) { Store().SetInt("help", value); }

const ClassInfo& GameEnums::StaticClass() {
    static const ClassInfo info = DescribeClass<GameEnums>("GameEnums", [](ClassBuilder<GameEnums>& c) {
        c.StaticProperty("TotalCoins", &TotalCoins, &SetTotalCoins)
            .StaticProperty("VehiclesUnlocked", &VehiclesUnlocked, &SetVehiclesUnlocked)
            .StaticProperty("LevelsUnlocked", &LevelsUnlocked, &SetLevelsUnlocked)
            .StaticProperty("LatestLevelUnlocked", &LatestLevelUnlocked, &SetLatestLevelUnlocked)
            .StaticProperty("Sound", &Sound, &SetSound)
            .StaticProperty("selectedTruck", &selectedTruck, &SetselectedTruck)
            .StaticProperty("Help", &Help, &SetHelp)
            .StaticField("VehicleUnlockedRef", &VehicleUnlockedRef)
            .StaticField("LevelsUnlockedRef", &LevelsUnlockedRef)
            .StaticField("currentLevelNumber", &currentLevelNumber)
            .StaticField("currentVehicleNum", &currentVehicleNum);
    });
    return info;
}

}  // namespace kerbside
