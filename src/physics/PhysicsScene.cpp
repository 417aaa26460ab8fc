#include "PhysicsScene.h"

#include "DrivingControls.h"
#include "VehicleSounds.h"
#include "engine/Runtime.h"
#include "platform/VehicleGauge.h"

namespace kerbside {

void PhysicsScene::Step(Runtime& runtime, float seconds) {
    bodies_.SyncBeforeStep(runtime.Graph(), runtime.StructureVersion(), runtime.Log(), seconds);
    DriveVehicles(runtime, seconds);
    world_.Step(seconds);
    bodies_.SyncAfterStep();
    for (const BodyRegistry::DrivenVehicle& vehicle : bodies_.Vehicles()) {
        vehicle.controller->speedKmh = vehicle.rig->SpeedKmh();
        vehicle.controller->gear = vehicle.rig->Gear();
        if (VehicleGauge* gauge = vehicle.controller->Owner().GetComponent<VehicleGauge>()) {
            gauge->speedKmh = vehicle.controller->speedKmh;
            gauge->gear = vehicle.controller->gear;
            gauge->steer = vehicle.rig->SteerShare(*vehicle.controller);
        }
        vehicle.controller->tyreSlip = vehicle.rig->Slip();
        VehicleSounds::Step(runtime.Sound(), *vehicle.controller);
    }
    contacts_.Collect(world_, bodies_);
    contacts_.Deliver(runtime);
}

// The autopilot's input, when it drives, replaces the devices' of the frame; traffic without a
// driver idles.
void PhysicsScene::DriveVehicles(Runtime& runtime, float seconds) {
    for (const BodyRegistry::DrivenVehicle& vehicle : bodies_.Vehicles()) {
        VehicleController& controller = *vehicle.controller;
        VehicleInput input;
        if (controller.overrideInput)
            input = *controller.overrideInput;
        else if (controller.playerControlled) {
            input = DrivingControls::Read(runtime.Input(), runtime.Vehicles().MobileControllerMode());
            input.steeringAssist = runtime.Vehicles().SteeringAssist();
        }
        vehicle.rig->Apply(controller, input, seconds);
        controller.appliedInput = input;
    }
}

}  // namespace kerbside
