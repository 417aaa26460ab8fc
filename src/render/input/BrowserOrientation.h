// The browser's device-orientation events as the phone's roll for tilt steering: SDL has no
// accelerometer in a browser, so the page's deviceorientation events stand in for it. Elsewhere
// there are none and the roll is never known.
#pragma once

#include <optional>

namespace kerbside {

class BrowserOrientation {
  public:
    BrowserOrientation();
    ~BrowserOrientation();
    BrowserOrientation(const BrowserOrientation&) = delete;
    BrowserOrientation& operator=(const BrowserOrientation&) = delete;

    // The roll of the last event that had one (see DeviceTilt.h); none before the first.
    std::optional<float> Tilt() const { return tilt_; }

    // One event's angles, with the screen's angle on the device at that moment.
    void Take(double betaDegrees, double gammaDegrees, int screenAngleDegrees);

  private:
    std::optional<float> tilt_;
};

}  // namespace kerbside
