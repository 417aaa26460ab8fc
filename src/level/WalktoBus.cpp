/*
 * Ends the first passenger's walk by removing it and setting the bus's right door closing. Start
 * publishes the object through Instance, and the removal reaches the door through ParkingCheck's
 * Instance, which must be set by then.
 */
#include "WalktoBus.h"

#include "ParkingCheck.h"
#include "common/TweenRequests.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "platform/SoundPlayer.h"
#include "platform/TweenFacility.h"
#include "platform/World.h"

namespace kerbside {

const ClassInfo& WalktoBus::StaticClass() {
    static const ClassInfo info = DescribeClass<WalktoBus>("WalktoBus", [](ClassBuilder<WalktoBus>& c) {
        c.StaticField("Instance", &WalktoBus::Instance)
            .Method("StartWalking", &WalktoBus::StartWalking)
            .Method("DestroyChar", &WalktoBus::DestroyChar);
    });
    return info;
}

void WalktoBus::Start() { Instance = this; }

// The closing request differs from the opening one, so it takes over the door's running tween.
void WalktoBus::DestroyChar() {
    RemoveSelf();
    // Begun 2.3 s into the walk and lasting 2.8 s, the door's turn back to zero rotation ends
    // about 5.1 s after StartWalking.
    world().Tweens().Start(*ParkingCheck::Instance->RightDoor, RotateTo(Axes::Y(), {0, 0, 0}, 2.8f));
    world().Sound().Play(SoundId::DoorHiss, ParkingCheck::Instance->RightDoor.Get(), 0.8f);
}

}  // namespace kerbside
