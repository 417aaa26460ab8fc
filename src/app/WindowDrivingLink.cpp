#include "WindowDrivingLink.h"

#include "engine/Runtime.h"
#include "platform/GameObject.h"

namespace kerbside {

namespace {

// A walk of the whole city per frame would cost more than drawing it; the bus is looked for again
// only this often while there is none.
constexpr int kFramesBetweenSearches = 15;
// The driver's eyes, in the bus root's space: left-hand drive, above the front axle.
constexpr Vector3 kCockpitEye{-0.7f, 2.45f, 4.9f};

VehicleController* FindPlayerBus(const SceneGraph& graph) {
    VehicleController* found = nullptr;
    graph.ForEach([&](GameObject& object) {
        if (found) return;
        auto* vehicle = object.GetComponent<VehicleController>();
        if (vehicle && vehicle->playerControlled && vehicle->IsLive()) found = vehicle;
    });
    return found;
}

}  // namespace

GameObject* WindowDrivingLink::PlayerBus(Runtime& runtime) {
    VehicleController* vehicle = bus_.Get();
    if (vehicle && vehicle->IsLive()) return &vehicle->Owner();
    if (--searchCooldown_ > 0) return nullptr;
    searchCooldown_ = kFramesBetweenSearches;
    vehicle = FindPlayerBus(runtime.Graph());
    bus_ = vehicle;
    chase_.Reset();
    return vehicle ? &vehicle->Owner() : nullptr;
}

CameraView WindowDrivingLink::Follow(const GameObject& bus, bool cockpit, float seconds) {
    CameraView view;
    if (cockpit) {
        view.position = bus.TransformPoint(kCockpitEye);
        view.rotation = bus.Rotation() * Quaternion::Euler({8, 0, 0});
        view.verticalFovDegrees = 70;
        wasCockpit_ = true;
        return view;
    }
    // Back from the cockpit the rig starts behind the bus again instead of swinging in from afar.
    if (wasCockpit_) chase_.Reset();
    wasCockpit_ = false;
    const CameraPose pose = chase_.Follow(bus, seconds);
    view.position = pose.position;
    view.rotation = pose.rotation;
    return view;
}

void WindowDrivingLink::WriteDevices(const DrivingDevices& devices) {
    DrivingControls& controls = physics_.Controls();
    const OnScreenDriving& touch = devices.touch;
    controls.touch.active = touch.active;
    controls.touch.steerLeft = touch.steerLeft;
    controls.touch.steerRight = touch.steerRight;
    controls.touch.accelerator = touch.accelerator;
    controls.touch.brakePedal = touch.brakePedal;
    controls.touch.tiltDegrees = touch.tiltDegrees;
    controls.touch.wheelDegrees = touch.wheelDegrees;
    controls.touch.joystickX = touch.joystickX;
    controls.touch.joystickY = touch.joystickY;
    const GamepadDriving& pad = devices.gamepad;
    controls.gamepad.connected = pad.connected;
    controls.gamepad.leftStickX = pad.leftStickX;
    controls.gamepad.rightTrigger = pad.rightTrigger;
    controls.gamepad.leftTrigger = pad.leftTrigger;
    controls.gamepad.handbrakeButton = pad.handbrakeButton;
}

}  // namespace kerbside
