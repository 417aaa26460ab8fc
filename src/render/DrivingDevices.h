// What the window's input devices hold for driving this frame: the on-screen controls of the
// current mobile-controller mode and the gamepad. The app hands it on to the vehicle controller.
#pragma once

namespace kerbside {

struct OnScreenDriving {
    bool active = false;  // the player has touched the controls
    bool steerLeft = false;
    bool steerRight = false;
    bool accelerator = false;
    bool brakePedal = false;
    float tiltDegrees = 0;   // positive: right edge lowered
    float wheelDegrees = 0;  // positive: clockwise
    float joystickX = 0;     // -1 to 1, right positive
    float joystickY = 0;     // -1 to 1, up positive
};

struct GamepadDriving {
    bool connected = false;
    float leftStickX = 0;
    float rightTrigger = 0;
    float leftTrigger = 0;
    bool handbrakeButton = false;
};

struct DrivingDevices {
    OnScreenDriving touch;
    GamepadDriving gamepad;
};

}  // namespace kerbside
