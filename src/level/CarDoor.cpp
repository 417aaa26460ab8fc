/*
 * Turns a door about the one axis chosen in rotatetype and plays the same hiss both ways. Opening
 * hands a one-second turn to the tween facility, while closing writes the angles directly.
 */
#include "CarDoor.h"

#include "common/TweenRequests.h"
#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/SoundPlayer.h"
#include "platform/TweenFacility.h"
#include "platform/World.h"

namespace kerbside {

namespace {

constexpr float kOpenDegrees = -70;

// The mask decides which axis the opening tween turns.
Axes AxisOf(CarDoor::RotateType type) {
    switch (type) {
        case CarDoor::RotateType::X:
            return Axes::X();
        case CarDoor::RotateType::Y:
            return Axes::Y();
        case CarDoor::RotateType::Z:
            return Axes::Z();
    }
    // Reached only when the value is none of the three enumerators.
    return Axes::X();
}

}  // namespace

const ClassInfo& CarDoor::StaticClass() {
    static const ClassInfo info = DescribeClass<CarDoor>("CarDoor", [](ClassBuilder<CarDoor>& c) {
        c.Field("rotatetype", &CarDoor::rotatetype)
            .Method("DoorOpen", &CarDoor::DoorOpen)
            .Method("DoorClose", &CarDoor::DoorClose);
    });
    return info;
}

// The enumerator's number is the index into EnumNames, so both lists must keep the same order;
// at() throws for a number outside them.
std::string CarDoor::AxisName() const { return EnumNames(rotatetype).at(static_cast<int>(rotatetype)); }

void CarDoor::Awake() { world().Log().Debug("Rotate Type Is " + AxisName()); }

void CarDoor::DoorOpen() {
    world().Log().Debug("Rotate Type Is " + AxisName());
    // The angle stands in all three components, so the chosen axis gets -70 whichever it is.
    world().Tweens().Start(Owner(),
                           RotateTo(AxisOf(rotatetype), {kOpenDegrees, kOpenDegrees, kOpenDegrees}, 1));
    world().Sound().Play(SoundId::DoorHiss, &Owner());
}

// A Z door's closed pose is (-90, 0, 0) whatever its angles were; X and Y doors only zero their
// own axis.
void CarDoor::DoorClose() {
    world().Log().Debug("Type Is " + AxisName());
    // Starting from the current angles lets an X or Y door keep its other two.
    Vector3 angles = Owner().LocalEulerAngles();
    switch (rotatetype) {
        case RotateType::X:
            angles.x = 0;
            break;
        case RotateType::Y:
            angles.y = 0;
            break;
        case RotateType::Z:
            world().Log().Debug("Type Is______ " + AxisName());
            angles = {-90, 0, 0};
            world().Log().Debug("Type Is______ " + AxisName());
            break;
    }
    Owner().SetLocalEulerAngles(angles);
    world().Sound().Play(SoundId::DoorHiss, &Owner());
}

}  // namespace kerbside
