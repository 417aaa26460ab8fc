// The vehicle controller's settings, kept in the stored settings under a key of the
// controller's own so the chosen control mode survives a restart. The steering assist is the
// level's to store (beside the player's progress); this only carries it to the physics.
#pragma once

#include "platform/SettingsStore.h"
#include "platform/VehicleControllerSettings.h"

namespace kerbside {

class StoredVehicleSettings : public VehicleControllerSettings {
  public:
    static constexpr const char* kModeKey = "VehicleController.mobileControllerMode";

    explicit StoredVehicleSettings(SettingsStore& store) : store_(store) {}
    int MobileControllerMode() const override { return store_.GetInt(kModeKey, 0); }
    void SetMobileControllerMode(int mode) override { store_.SetInt(kModeKey, mode); }
    bool SteeringAssist() const override { return steeringAssist_; }
    void SetSteeringAssist(bool on) override { steeringAssist_ = on; }

  private:
    SettingsStore& store_;
    bool steeringAssist_ = false;
};

}  // namespace kerbside
