#include "DrivingControls.h"

#include <algorithm>
#include <cmath>

#include "platform/AxisNames.h"

namespace kerbside {

namespace {

float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

float HeldKeysSteer(const InputState& keyboard) {
    const auto held = [&](Key a, Key b) { return keyboard.GetKey(a) || keyboard.GetKey(b) ? 1.0f : 0.0f; };
    return held(Key::Right, Key::D) - held(Key::Left, Key::A);
}

float TouchSteering(float amount) {
    const float clamped = std::clamp(amount, -1.0f, 1.0f);
    return std::fabs(clamped) < DrivingControls::kTouchDeadZone ? 0.0f : clamped;
}

}  // namespace

VehicleInput DrivingControls::FromKeyboard(const InputState& keyboard) {
    VehicleInput input;
    input.throttle = std::clamp(keyboard.GetAxis(axis_names::kVertical), -1.0f, 1.0f);
    input.steer = std::clamp(keyboard.GetAxis(axis_names::kHorizontal), -1.0f, 1.0f);
    // The axis beats the keys only when a stick or a script set it further than they press.
    if (std::fabs(input.steer) > std::fabs(HeldKeysSteer(keyboard)))
        input.steerDevice = SteerDevice::Analogue;
    input.brake = keyboard.GetKey(Key::Space) ? 1.0f : 0.0f;
    input.horn = keyboard.GetKey(Key::H);
    return input;
}

VehicleInput DrivingControls::FromTouch(const TouchDriving& touch, int mode) {
    VehicleInput input;
    input.horn = touch.buttons.Held(DrivingButton::Horn);
    if (mode >= 1 && mode <= 3) input.steerDevice = SteerDevice::Analogue;
    if (mode == 3) {
        input.steer = TouchSteering(touch.joystickX);
        // Pulling the stick back is "back": brake while rolling, then reverse, as the pedal does.
        const float y = std::clamp(touch.joystickY, -1.0f, 1.0f);
        input.throttle = std::fabs(y) < kTouchDeadZone ? 0.0f : y;
        return input;
    }
    // Modes 0 to 2 share the two pedals; the accelerator and the brake pedal held together brake.
    input.throttle = touch.accelerator && !touch.brakePedal ? 1.0f : 0.0f;
    input.brake = touch.brakePedal && touch.accelerator ? 1.0f : 0.0f;
    if (touch.brakePedal && !touch.accelerator) input.throttle = -1.0f;
    switch (mode) {
        case 1:
            input.steer = TouchSteering(touch.tiltDegrees / TouchDriving::kFullTiltDegrees);
            break;
        case 2:
            input.steer = TouchSteering(touch.wheelDegrees / TouchDriving::kFullWheelDegrees);
            break;
        default:
            input.steer = (touch.steerRight ? 1.0f : 0.0f) - (touch.steerLeft ? 1.0f : 0.0f);
            break;
    }
    return input;
}

VehicleInput DrivingControls::FromGamepad(const GamepadDriving& pad) {
    if (!pad.connected) return {};
    VehicleInput input;
    input.steerDevice = SteerDevice::Analogue;
    const float stick = std::clamp(pad.leftStickX, -1.0f, 1.0f);
    // Rescaled past the dead zone so the smallest deliberate push still steers a little.
    if (std::fabs(stick) > kStickDeadZone)
        input.steer = std::copysign((std::fabs(stick) - kStickDeadZone) / (1 - kStickDeadZone), stick);
    // The left trigger is "back": it brakes while rolling forward and reverses from a stop.
    input.throttle = std::clamp(pad.rightTrigger, 0.0f, 1.0f) - std::clamp(pad.leftTrigger, 0.0f, 1.0f);
    input.handbrake = pad.buttons.Held(DrivingButton::Handbrake);
    input.horn = pad.buttons.Held(DrivingButton::Horn);
    return input;
}

VehicleInput DrivingControls::Strongest(const VehicleInput& a, const VehicleInput& b) {
    const VehicleInput& steerer = std::fabs(b.steer) > std::fabs(a.steer) ? b : a;
    return {Stronger(a.throttle, b.throttle), std::max(a.brake, b.brake), steerer.steer,
            a.handbrake || b.handbrake,       a.horn || b.horn,           steerer.steerDevice};
}

VehicleInput DrivingControls::Read(const InputState& input, int mobileControllerMode) {
    const DrivingDevices& devices = input.Devices();
    VehicleInput driving = FromKeyboard(input);
    if (devices.gamepad.connected) driving = Strongest(driving, FromGamepad(devices.gamepad));
    if (devices.touch.active) driving = Strongest(driving, FromTouch(devices.touch, mobileControllerMode));
    return driving;
}

}  // namespace kerbside
