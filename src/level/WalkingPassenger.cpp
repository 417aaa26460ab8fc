/*
 * Starts a passenger's walk: the animation, the tween, the footsteps and the delayed removal all
 * begin in one call, timed by the derived class's WalkTiming.
 */
#include "WalkingPassenger.h"

#include "common/TweenRequests.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/SoundPlayer.h"
#include "platform/TweenFacility.h"
#include "platform/World.h"

namespace kerbside {

void WalkingPassenger::StartWalking() {
    // Both lookups come before anything starts, so a missing climb point or Animator throws with
    // the passenger still unchanged.
    GameObject* climbPoint = world().Find("ClimbPoint");
    if (!climbPoint) throw MissingReference("no active object named \"ClimbPoint\" for the passengers");
    Animator* animator = Owner().GetComponent<Animator>();
    if (!animator) throw MissingReference("passenger \"" + Owner().Name() + "\" has no Animator");
    animator->Play("walking");
    // The goal is read once; a climb point that moves later is not followed.
    const Vector3 goal = climbPoint->Position();
    const Timing timing = WalkTiming();
    Owner().LookAt(goal);
    world().Tweens().Start(Owner(), MoveTo(TweenSpace::World, Axes::XZ(), goal, timing.walkSeconds));
    // The removal is requested by name, so each derived class registers its own DestroyChar under
    // exactly this string.
    Invoke("DestroyChar", timing.removeSeconds);
    world().Sound().SetLoop(SoundId::Footsteps, Owner(), 0.6f);
}

void WalkingPassenger::RemoveSelf() { world().Destroy(Owner()); }

}  // namespace kerbside
