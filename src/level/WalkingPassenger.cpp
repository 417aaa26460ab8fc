#include "WalkingPassenger.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/TweenFacility.h"
#include "platform/World.h"

namespace kerbside {

void WalkingPassenger::StartWalking() {
    GameObject* climbPoint = world().Find("ClimbPoint");
    if (!climbPoint) throw MissingReference("no active object named \"ClimbPoint\" for the passengers");
    Animator* animator = Owner().GetComponent<Animator>();
    if (!animator) throw MissingReference("passenger \"" + Owner().Name() + "\" has no Animator");
    animator->Play("walking");
    const Vector3 goal = climbPoint->Position();
    const Timing timing = WalkTiming();
    Owner().LookAt(goal);
    TweenRequest walk;
    walk.kind = TweenKind::MoveTo;
    walk.space = TweenSpace::World;
    walk.axes = Axes::XZ();
    walk.target = goal;
    walk.duration = timing.walkSeconds;
    world().Tweens().Start(Owner(), walk);
    Invoke("DestroyChar", timing.removeSeconds);
}

void WalkingPassenger::RemoveSelf() { world().Destroy(Owner()); }

}  // namespace kerbside
