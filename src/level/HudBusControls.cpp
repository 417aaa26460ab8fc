/*
 * Gives scene buttons fixed targets whose presses are passed on to objects looked up at that
 * moment. Nothing is cached here, so a press reaches the bus and the ParkingCheck that are current
 * then.
 */
#include "HudBusControls.h"

#include "CarDoor.h"
#include "LevelManager.h"
#include "ParkingCheck.h"
#include "platform/ClassBuilder.h"

namespace kerbside {

const ClassInfo& HudBusControls::StaticClass() {
    static const ClassInfo info =
        DescribeClass<HudBusControls>("HudBusControls", [](ClassBuilder<HudBusControls>& c) {
            c.Method("ParkButtonAction", &HudBusControls::ParkButtonAction)
                .Method("DestParkButtonAction", &HudBusControls::DestParkButtonAction)
                .Method("DoorOpen", &HudBusControls::DoorOpen)
                .Method("DoorClose", &HudBusControls::DoorClose);
        });
    return info;
}

void HudBusControls::ParkButtonAction() { ParkingCheck::Instance->ParkButtonAction(); }

void HudBusControls::DestParkButtonAction() { ParkingCheck::Instance->DestParkButtonAction(); }

void HudBusControls::DoorOpen() { PlayerBusDoor().DoorOpen(); }

void HudBusControls::DoorClose() { PlayerBusDoor().DoorClose(); }

// The door is searched for in the bus and its children on each call. A bus without one raises an
// error naming that bus, instead of a null pointer being followed.
CarDoor& HudBusControls::PlayerBusDoor() const {
    GameObject& bus = *LevelManager::Instance->PlayerBus();
    CarDoor* door = bus.GetComponentInChildren<CarDoor>();
    if (!door) throw MissingReference("the player's bus \"" + bus.Name() + "\" has no CarDoor");
    return *door;
}

}  // namespace kerbside
