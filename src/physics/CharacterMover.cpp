/*
 * Moves the capsule by sweeping it through the Bullet world rather than by letting the solver push
 * it. Step makes a horizontal move through Slide, then a vertical one with a single Sweep, and
 * both stop a skin's width short of a hit. Vertical speed and the grounded flag carry over from
 * one step to the next, so each character needs its own mover, stepped in order.
 */
#include "CharacterMover.h"

#include <algorithm>

#include "BulletMath.h"
#include "CollisionGroups.h"
#include "PhysicsWorld.h"

namespace kerbside {

namespace {

constexpr int kSlideIterations = 4;
constexpr float kSkin = 0.01f;          // metres kept between the capsule and what it touches
constexpr float kGroundNormalY = 0.7f;  // surfaces flatter than about 45 degrees are ground
constexpr float kStickToGround = 2.0f;  // m/s downwards while grounded, to follow slopes and steps down

class SolidsButSelf : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SolidsButSelf(const btCollisionObject& self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self), direction_((to - from).normalized()) {
        m_collisionFilterGroup = collision::kCharacter;
        m_collisionFilterMask = collision::kDynamic | collision::kStatic | collision::kKinematic;
    }
    // The sweep starts inside the character's own collision object, which would otherwise be hit
    // at once.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != &self_ && ClosestConvexResultCallback::needsCollision(proxy);
    }
    // Returning 1 without recording the hit lets the sweep go on to farther surfaces; otherwise a
    // capsule touching a wall could not leave it.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A surface the capsule already slides away from does not stop it.
        if (normal.dot(direction_) >= 0) return 1;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    const btCollisionObject& self_;
    btVector3 direction_;
};

}  // namespace

// Across first, sliding along what is in the way; then down (or up) by gravity onto the ground.
Vector3 CharacterMover::Step(Vector3 centre, Vector3 velocity, float seconds, bool& grounded) {
    // Uses the ground state of the previous step. A constant downward speed replaces gravity here,
    // so speed does not build up while standing.
    if (grounded_ && verticalSpeed_ <= 0)
        verticalSpeed_ = -kStickToGround;
    else
        verticalSpeed_ -= PhysicsWorld::kGravity * seconds;
    btVector3 position = ToBullet(centre);
    position = Slide(position, btVector3(velocity.x, 0, velocity.z) * seconds);
    const btVector3 fall(0, verticalSpeed_ * seconds, 0);
    const Hit hit = Sweep(position, fall);
    grounded = hit.hit && hit.normal.y() > kGroundNormalY && verticalSpeed_ < 0;
    // The skin is turned into a fraction of the path: a fall of 0.05 m hit at 0.6 moves 0.6 - 0.2
    // = 0.4 of it, or 0.02 m. The clamp prevents a step backwards.
    position += fall * (hit.hit ? std::max(0.0f, hit.fraction - kSkin / fall.length()) : 1.0f);
    if (hit.hit) verticalSpeed_ = std::max(verticalSpeed_, 0.0f);
    grounded_ = grounded;
    return FromBullet(position);
}

btVector3 CharacterMover::Slide(btVector3 position, btVector3 displacement) const {
    // Each pass handles one surface, so corners take several; whatever movement is left after the
    // last pass is dropped.
    for (int i = 0; i < kSlideIterations && displacement.length2() > 1e-10f; ++i) {
        const Hit hit = Sweep(position, displacement);
        if (!hit.hit) return position + displacement;
        const float moved = std::max(0.0f, hit.fraction - kSkin / displacement.length());
        position += displacement * moved;
        const btVector3 remaining = displacement * (1 - moved);
        // Removes the part heading into the surface: (0.03, 0, 0.04) against normal (-1, 0, 0)
        // leaves (0, 0, 0.04). On a ramp this adds an upward part.
        displacement = remaining - hit.normal * remaining.dot(hit.normal);
    }
    return position;
}

CharacterMover::Hit CharacterMover::Sweep(const btVector3& from, const btVector3& displacement) const {
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), from + displacement);
    SolidsButSelf callback(self_, from, from + displacement);
    world_.convexSweepTest(&capsule_, start, end, callback, 0);
    if (!callback.hasHit()) return {};
    return {true, callback.m_closestHitFraction, callback.m_hitNormalWorld.normalized()};
}

}  // namespace kerbside
