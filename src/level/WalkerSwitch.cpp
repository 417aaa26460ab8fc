/*
 * Swaps control between the bus and the walker, taking the walker's active flag as the record of
 * who is out. Stepping out places the walker and freezes the bus; stepping in undoes both. The two
 * halves share heldBus_, which says whether the freeze is this class's to lift.
 */
#include "WalkerSwitch.h"

#include "LevelManager.h"
#include "platform/ClassBuilder.h"
#include "platform/InputState.h"
#include "platform/Rigidbody.h"
#include "platform/World.h"

namespace kerbside {

namespace {

// Beside the bus's right (kerb) side, above the ground so the walker settles onto it.
constexpr float kStepOutSide = 3;
constexpr float kStepOutHeight = 1.2f;

Rigidbody& BodyOf(GameObject& bus) {
    Rigidbody* body = bus.GetComponent<Rigidbody>();
    if (!body) throw MissingReference("the player's bus \"" + bus.Name() + "\" has no Rigidbody");
    return *body;
}

}  // namespace

const ClassInfo& WalkerSwitch::StaticClass() {
    static const ClassInfo info =
        DescribeClass<WalkerSwitch>("WalkerSwitch", [](ClassBuilder<WalkerSwitch>& c) {
            c.Field("walker", &WalkerSwitch::walker).Method("ToggleWalker", &WalkerSwitch::ToggleWalker);
        });
    return info;
}

void WalkerSwitch::ToggleWalker() {
    if (walker->ActiveSelf())
        StepIn();
    else
        StepOut();
}

void WalkerSwitch::StepOut() {
    GameObject& bus = *LevelManager::Instance->PlayerBus();
    // The sideways step follows the bus's own right, the lift the world's up: a bus at (10, 0, 5)
    // whose right is +x puts the walker at (13, 1.2, 5).
    walker->SetPosition(bus.Position() + bus.Right() * kStepOutSide + Vector3::Up() * kStepOutHeight);
    walker->SetRotation(bus.Rotation());
    walker->SetActive(true);
    Rigidbody& body = BodyOf(bus);
    // Must be read before the next line sets the flag. A bus that was already kinematic gives
    // false here, so StepIn leaves it frozen.
    heldBus_ = !body.isKinematic;
    body.isKinematic = true;
}

void WalkerSwitch::StepIn() {
    walker->SetActive(false);
    world().Input().SetCursorLocked(false);
    // The bus is looked up again, so the player's bus must not change while the walker is out.
    if (heldBus_) BodyOf(*LevelManager::Instance->PlayerBus()).isKinematic = false;
    heldBus_ = false;
}

}  // namespace kerbside
