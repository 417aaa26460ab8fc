/*
 * Lists the descriptions of the level's components as pointers, calling each class's StaticClass
 * in turn, so that a caller gets them all from one place.
 */
#include "LevelClasses.h"

#include "CarDoor.h"
#include "CarDriving.h"
#include "CharacterControl.h"
#include "DriveInstruments.h"
#include "DriveRating.h"
#include "HealthFlash.h"
#include "HudBusControls.h"
#include "LevelManager.h"
#include "LimbSwing.h"
#include "MiniMap.h"
#include "ParkingCheck.h"
#include "SpeedNeedle.h"
#include "SteeringAssistSwitch.h"
#include "SteeringWheelTurn.h"
#include "TrafficLight.h"
#include "WalkerSwitch.h"
#include "WalktoBus.h"
#include "WalktoBus1.h"
#include "WheelRotation.h"

namespace kerbside {

// The vector is new on each call, but the descriptions are not: a StaticClass such as
// LevelManager's returns a reference to a function-local static, built on first use and kept until
// the program ends. The pointers are therefore borrowed, and a caller must not delete them.
std::vector<const ClassInfo*> LevelClasses() {
    return {
        &LevelManager::StaticClass(),        &ParkingCheck::StaticClass(),      &WalktoBus::StaticClass(),
        &WalktoBus1::StaticClass(),          &CarDoor::StaticClass(),           &WheelRotation::StaticClass(),
        &CarDriving::StaticClass(),          &CharacterControl::StaticClass(),  &MiniMap::StaticClass(),
        &HudBusControls::StaticClass(),      &WalkerSwitch::StaticClass(),      &DriveRating::StaticClass(),
        &DriveInstruments::StaticClass(),    &HealthFlash::StaticClass(),       &TrafficLight::StaticClass(),
        &LimbSwing::StaticClass(),           &SteeringWheelTurn::StaticClass(), &SpeedNeedle::StaticClass(),
        &SteeringAssistSwitch::StaticClass()};
}

}  // namespace kerbside
