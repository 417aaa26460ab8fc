/*
 * These tests check how keys, axes, the gamepad and the on-screen controls become one
 * VehicleInput. FromTouch and FromGamepad are tried alone on hand-filled device states, while Read
 * takes a whole InputFrame and merges the devices in it. Reverse is a negative throttle, not a
 * brake, and steering runs from -1 at full left to 1 at full right. No physics world is booted, so
 * each result depends only on the state set in the test.
 */
#include <gtest/gtest.h>

#include "engine/InputFrame.h"
#include "physics/DrivingControls.h"

namespace kerbside {
namespace {

// The mode picks which touch fields count: 0 arrows and pedals, 1 tilt, 2 wheel, 3 joystick. Tilt
// of 15 degrees gives 0.5, and -80 is held at -1 instead of growing past full lock.
TEST(DrivingControls, EachOnScreenModeDrivesThroughThePedalsOrItsOwnControl) {
    struct Case {
        const char* what;
        int mode;
        TouchDriving touch;
        // Filled by position: throttle, brake, steer, then the flags and the device. Rows with
        // four values leave steerDevice at its default.
        VehicleInput expected;
    } cases[] = {
        {"arrows: right and the accelerator", 0, {.steerRight = true, .accelerator = true}, {1, 0, 1, false}},
        {"arrows: both held cancel", 0, {.steerLeft = true, .steerRight = true}, {0, 0, 0, false}},
        {"the brake pedal alone reverses", 0, {.brakePedal = true}, {-1, 0, 0, false}},
        {"both pedals brake", 0, {.accelerator = true, .brakePedal = true}, {0, 1, 0, false}},
        {"tilt: half the full roll steers half",
         1,
         {.tiltDegrees = 15},
         {0, 0, 0.5f, false, false, SteerDevice::Analogue}},
        {"tilt: past the full roll is full lock",
         1,
         {.tiltDegrees = -80},
         {0, 0, -1, false, false, SteerDevice::Analogue}},
        {"tilt: a shaking hand is ignored",
         1,
         {.tiltDegrees = 2},
         {0, 0, 0, false, false, SteerDevice::Analogue}},
        {"wheel: turned to full lock",
         2,
         {.wheelDegrees = 135},
         {0, 0, 1, false, false, SteerDevice::Analogue}},
        {"joystick: forward and left",
         3,
         {.joystickX = -0.5f, .joystickY = 0.75f},
         {0.75f, 0, -0.5f, false, false, SteerDevice::Analogue}},
        {"joystick: pulled back reverses",
         3,
         {.joystickY = -1},
         {-1, 0, 0, false, false, SteerDevice::Analogue}},
        {"an unknown mode reads as the arrows", 9, {.steerLeft = true}, {0, 0, -1, false}},
    };
    for (const Case& c : cases) {
        const VehicleInput got = DrivingControls::FromTouch(c.touch, c.mode);
        EXPECT_FLOAT_EQ(got.throttle, c.expected.throttle) << c.what;
        EXPECT_FLOAT_EQ(got.brake, c.expected.brake) << c.what;
        EXPECT_FLOAT_EQ(got.steer, c.expected.steer) << c.what;
        EXPECT_EQ(got.steerDevice, c.expected.steerDevice)
            << c.what << ": the arrows are keys, the rest analogue";
    }
}

// Held keys say only "turn"; an axis that a stick or a script sets further than they press aims
// the wheels, and the device of whichever steers harder decides how the wheels follow.
TEST(DrivingControls, TheKeysSteerAsKeysAndAnAxisSetFurtherAimsTheWheels) {
    // Strength is compared by size, not sign: Left gives -1 against an axis of 0.4, so the key
    // wins. A plain maximum would pick 0.4 and turn the wrong way.
    struct Case {
        const char* what;
        Key key;
        float axis;
        float steer;
        SteerDevice device;
    } cases[] = {
        {"the right arrow", Key::Right, 0, 1, SteerDevice::Keys},
        {"A", Key::A, 0, -1, SteerDevice::Keys},
        {"no key and no axis", Key::Count, 0, 0, SteerDevice::Keys},
        {"a script's axis", Key::Count, 0.4f, 0.4f, SteerDevice::Analogue},
        {"a key beats a smaller axis", Key::Left, 0.4f, -1, SteerDevice::Keys},
    };
    for (const Case& c : cases) {
        InputFrame frame;
        // Key::Count stands for no key here, so it must not be passed to SetKey.
        if (c.key != Key::Count) frame.SetKey(c.key, true);
        frame.SetAxis("Horizontal", c.axis);
        const VehicleInput input = DrivingControls::Read(frame, 0);
        EXPECT_FLOAT_EQ(input.steer, c.steer) << c.what;
        EXPECT_EQ(input.steerDevice, c.device) << c.what;
    }
    // One frame serves both checks: the stick at 0.5 steers first, then the key's full 1 outweighs
    // it and takes over the device.
    InputFrame frame;
    frame.MutableDevices().gamepad = {.connected = true, .leftStickX = 0.5f};
    EXPECT_EQ(DrivingControls::Read(frame, 0).steerDevice, SteerDevice::Analogue) << "a stick steering";
    frame.SetKey(Key::Right, true);
    EXPECT_EQ(DrivingControls::Read(frame, 0).steerDevice, SteerDevice::Keys) << "a key held over the stick";
}

TEST(DrivingControls, AGamepadSteersPastItsDeadZoneAndItsTriggersDriveAndReverse) {
    // Half the dead zone must read as exactly 0, and taking it from the constant keeps this true
    // if the zone is resized.
    GamepadDriving pad{
        .connected = true, .leftStickX = DrivingControls::kStickDeadZone / 2, .rightTrigger = 0.6f};
    VehicleInput input = DrivingControls::FromGamepad(pad);
    EXPECT_FLOAT_EQ(input.steer, 0);
    EXPECT_FLOAT_EQ(input.throttle, 0.6f);

    // This replaces the whole state, so the right trigger is released too; buttons must be set
    // after it.
    pad = {.connected = true, .leftStickX = -1, .leftTrigger = 1};
    pad.buttons.Set(DrivingButton::Handbrake, true);
    input = DrivingControls::FromGamepad(pad);
    EXPECT_FLOAT_EQ(input.steer, -1);
    EXPECT_FLOAT_EQ(input.throttle, -1);
    EXPECT_TRUE(input.handbrake);

    // Stick, trigger and handbrake are still held, so only the connected flag can empty the
    // result.
    pad.connected = false;
    EXPECT_EQ(DrivingControls::FromGamepad(pad), VehicleInput{});
}

TEST(DrivingControls, AnIdleDeviceNeverCancelsAnActiveOne) {
    InputFrame frame;
    // A reference into the frame, so later changes to the devices reach the next Read.
    DrivingDevices& devices = frame.MutableDevices();
    devices.gamepad = {.connected = true};
    devices.touch = {.active = true};
    frame.SetKey(Key::Up, true);
    frame.SetKey(Key::Left, true);
    VehicleInput input = DrivingControls::Read(frame, 0);
    EXPECT_FLOAT_EQ(input.throttle, 1);
    EXPECT_FLOAT_EQ(input.steer, -1);

    // The stronger request of each channel wins, whichever device makes it.
    frame.SetKey(Key::Left, false);
    devices.gamepad.leftStickX = 1;
    // Both pedals together give brake 1 and throttle 0 on the touch side. The throttle of 1
    // expected below comes from the Up key, still held.
    devices.touch.brakePedal = true;
    devices.touch.accelerator = true;
    input = DrivingControls::Read(frame, 0);
    EXPECT_FLOAT_EQ(input.steer, 1);
    EXPECT_FLOAT_EQ(input.brake, 1);
    EXPECT_FLOAT_EQ(input.throttle, 1);
}

TEST(DrivingControls, TheHornSoundsFromTheKeyTheGamepadAndTheOnScreenButtonInEveryMode) {
    struct Case {
        const char* what;
        int mode;
        void (*press)(InputFrame&);
    } cases[] = {
        {"the H key", 0, [](InputFrame& f) { f.SetKey(Key::H, true); }},
        {"the gamepad's button", 0,
         [](InputFrame& f) { f.MutableDevices().gamepad.buttons.Set(DrivingButton::Horn, true); }},
        {"the on-screen button, arrows", 0,
         [](InputFrame& f) { f.MutableDevices().touch.buttons.Set(DrivingButton::Horn, true); }},
        {"the on-screen button, tilt", 1,
         [](InputFrame& f) { f.MutableDevices().touch.buttons.Set(DrivingButton::Horn, true); }},
        {"the on-screen button, wheel", 2,
         [](InputFrame& f) { f.MutableDevices().touch.buttons.Set(DrivingButton::Horn, true); }},
        {"the on-screen button, joystick", 3,
         [](InputFrame& f) { f.MutableDevices().touch.buttons.Set(DrivingButton::Horn, true); }},
    };
    for (const Case& c : cases) {
        InputFrame frame;
        frame.MutableDevices().gamepad.connected = true;
        frame.MutableDevices().touch.active = true;
        // Read before the press, to show that connected but idle devices leave the horn silent.
        EXPECT_FALSE(DrivingControls::Read(frame, c.mode).horn) << c.what;
        c.press(frame);
        const VehicleInput input = DrivingControls::Read(frame, c.mode);
        EXPECT_TRUE(input.horn) << c.what;
        // Comparing the whole input also covers the steering device: an idle tilt, wheel or
        // joystick must leave it at its default.
        EXPECT_EQ(input, (VehicleInput{.horn = true})) << c.what << ": the horn drives nothing";
    }
}

}  // namespace
}  // namespace kerbside
