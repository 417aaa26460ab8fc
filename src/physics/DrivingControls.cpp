#include "DrivingControls.h"

#include <algorithm>
#include <cmath>

#include "platform/AxisNames.h"

namespace kerbside {

namespace {

float KeyAxis(const InputState& input, Key negativeA, Key negativeB, Key positiveA, Key positiveB) {
    float value = 0;
    if (input.GetKey(positiveA) || input.GetKey(positiveB)) value += 1;
    if (input.GetKey(negativeA) || input.GetKey(negativeB)) value -= 1;
    return value;
}

float Stronger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

VehicleInput DrivingControls::FromKeyboard(const InputState& keyboard) {
    VehicleInput input;
    input.throttle = std::clamp(Stronger(keyboard.GetAxis(axis_names::kVertical),
                                         KeyAxis(keyboard, Key::Down, Key::S, Key::Up, Key::W)),
                                -1.0f, 1.0f);
    input.steer = std::clamp(Stronger(keyboard.GetAxis(axis_names::kHorizontal),
                                      KeyAxis(keyboard, Key::Left, Key::A, Key::Right, Key::D)),
                             -1.0f, 1.0f);
    input.brake = keyboard.GetKey(Key::Space) ? 1.0f : 0.0f;
    return input;
}

VehicleInput DrivingControls::Strongest(const VehicleInput& a, const VehicleInput& b) {
    return {Stronger(a.throttle, b.throttle), std::max(a.brake, b.brake), Stronger(a.steer, b.steer),
            a.handbrake || b.handbrake};
}

VehicleInput DrivingControls::Read(const InputState& keyboard, int mobileControllerMode) const {
    VehicleInput input = FromKeyboard(keyboard);
    if (gamepad.connected) input = Strongest(input, gamepad.ToVehicleInput());
    if (touch.active) input = Strongest(input, touch.ToVehicleInput(mobileControllerMode));
    return input;
}

}  // namespace kerbside
