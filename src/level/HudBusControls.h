// The HUD's buttons that act on the player's bus. The bus is a copy made when the level starts, so
// a button bound in the scene file cannot name it; these buttons are bound to this relay instead,
// which forwards each press to the live bus: the park buttons to ParkingCheck.Instance, the door
// buttons to the CarDoor in the player's bus.
#pragma once

#include "platform/Behaviour.h"
#include "platform/ClassInfo.h"

namespace kerbside {

class CarDoor;

class HudBusControls : public Described<HudBusControls, Behaviour> {
  public:
    static const ClassInfo& StaticClass();

    void ParkButtonAction();
    void DestParkButtonAction();
    void DoorOpen();
    void DoorClose();

  private:
    CarDoor& PlayerBusDoor() const;
};

}  // namespace kerbside
