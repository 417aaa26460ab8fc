/*
 * Connects the names scenes and scripts use to the stored progress. Each property accessor makes a
 * fresh Progress over the current world and forwards a single call, so a read returns what the
 * store holds at that moment, or the default Progress gives for a missing key. The four static
 * fields bypass the store: they are bound straight to members of Progress::run, so a write to them
 * lasts only as long as the run.
 */
#include "GameEnums.h"

#include "Progress.h"
#include "platform/ClassBuilder.h"
#include "platform/World.h"

namespace kerbside {

namespace {
// A Progress holds just two references, to the world's store and log. Making one per access costs
// little and follows whichever world is current at the time.
Progress Current() { return Progress::Of(World::Current()); }
}  // namespace

int GameEnums::TotalCoins() { return Current().TotalCoins(); }
void GameEnums::SetTotalCoins(int value) { Current().SetTotalCoins(value); }
std::string GameEnums::VehiclesUnlocked() { return Current().VehiclesUnlocked(); }
// The property binding takes a setter of its getter's value type.
void GameEnums::SetVehiclesUnlocked(std::string value) {  // NOLINT(performance-unnecessary-value-param)
    Current().SetVehiclesUnlocked(value);
}
int GameEnums::LevelsUnlocked() { return Current().LevelsUnlocked(); }
void GameEnums::SetLevelsUnlocked(int value) { Current().SetLevelsUnlocked(value); }
int GameEnums::LatestLevelUnlocked() { return Current().LatestLevelUnlocked(); }
void GameEnums::SetLatestLevelUnlocked(int value) { Current().SetLatestLevelUnlocked(value); }
int GameEnums::Sound() { return Current().Sound(); }
void GameEnums::SetSound(int value) { Current().SetSound(value); }
int GameEnums::selectedTruck() { return Current().SelectedTruck(); }
void GameEnums::SetselectedTruck(int value) { Current().SetSelectedTruck(value); }
int GameEnums::Help() { return Current().Help(); }
void GameEnums::SetHelp(int value) { Current().SetHelp(value); }

const ClassInfo& GameEnums::StaticClass() {
    static const ClassInfo info = DescribeClass<GameEnums>("GameEnums", [](ClassBuilder<GameEnums>& c) {
        // The fields are registered by address, which stays valid because run is a static object
        // that is never moved. The name currentVehicleNum maps to chosenVehicle, an index from 0.
        Progress::Run& run = Progress::run;
        c.StaticProperty("TotalCoins", &TotalCoins, &SetTotalCoins)
            .StaticProperty("VehiclesUnlocked", &VehiclesUnlocked, &SetVehiclesUnlocked)
            .StaticProperty("LevelsUnlocked", &LevelsUnlocked, &SetLevelsUnlocked)
            .StaticProperty("LatestLevelUnlocked", &LatestLevelUnlocked, &SetLatestLevelUnlocked)
            .StaticProperty("Sound", &Sound, &SetSound)
            .StaticProperty("selectedTruck", &selectedTruck, &SetselectedTruck)
            .StaticProperty("Help", &Help, &SetHelp)
            .StaticField("VehicleUnlockedRef", &run.vehicleUnlockedRef)
            .StaticField("LevelsUnlockedRef", &run.levelsUnlockedRef)
            .StaticField("currentLevelNumber", &run.currentLevelNumber)
            .StaticField("currentVehicleNum", &run.chosenVehicle);
    });
    return info;
}

}  // namespace kerbside
