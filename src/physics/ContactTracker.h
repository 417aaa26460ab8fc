// Turns Bullet's contact manifolds into the game's physics events. After each step it gathers the
// pairs of collider objects that touch, keyed by the two objects, so several contact points or
// compound children make one pair. A solid pair that touches now and did not in the previous step
// begins a contact; a pair with a trigger volume stays in every step it overlaps and exits once when
// it stops. A pair whose object was destroyed or left the world ends without an event. The events
// go to the collider objects and to the objects of their bodies, each told the other collider's
// object and tag, at most once per receiver, other object and kind in a step. A contact begin also
// tells how fast the two sides were closing along its normal, from the moving bodies' velocities
// noted before this step and the one before (after it the solver has already stopped them, and a
// body that the world slowed to arrive at a face in the last substep touches it only in the next).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "BodyRegistry.h"
#include "PhysicsWorld.h"
#include "platform/Object.h"

namespace kerbside {

class Runtime;

class ContactTracker {
  public:
    enum class Kind { Begin, Stay, Exit };
    struct Event {
        Kind kind;
        ObjectId receiver;
        ObjectId other;
        float closingSpeed = 0;
        Vector3 point;
    };

    // Before the step: the velocities of the bodies that move, for the closing speeds of the
    // contacts the step begins.
    void NoteMotion(PhysicsWorld& world);
    // Collects this step's events from the world's manifolds.
    void Collect(PhysicsWorld& world, const BodyRegistry& bodies);
    const std::vector<Event>& Events() const { return events_; }
    void Deliver(Runtime& runtime) const;
    void Clear() {
        touching_.clear();
        events_.clear();
        motionBefore_.clear();
        motionEarlier_.clear();
    }

  private:
    struct Side {
        ObjectId collider;
        ObjectId body;
    };
    struct Pair {
        Side a, b;
        bool trigger = false;
        float closingSpeed = 0;    // the largest of its points'
        btVector3 point{0, 0, 0};  // where that was
    };
    struct Motion {
        btVector3 centre, linear, angular;
    };
    using PairKey = std::tuple<std::uint64_t, std::uint64_t, bool>;

    static std::uint64_t Key(ObjectId id) { return (std::uint64_t{id.generation} << 32) | id.index; }
    static PairKey KeyOf(const Pair& pair);
    void Emit(Kind kind, const Pair& pair);
    void EmitTo(Kind kind, const Side& receiver, const Side& other, const Pair& pair);
    using MotionOf = std::unordered_map<const btCollisionObject*, Motion>;
    static btVector3 VelocityAt(const MotionOf& motions, const btCollisionObject* object,
                                const btVector3& point);
    static float ClosingSpeed(const MotionOf& motions, const btPersistentManifold& manifold,
                              const btManifoldPoint& point);
    float ClosingSpeed(const btPersistentManifold& manifold, const btManifoldPoint& point) const;
    static bool StillThere(const Side& side, const BodyRegistry& bodies);

    std::map<PairKey, Pair> touching_;
    std::vector<Event> events_;
    MotionOf motionBefore_;   // before this step
    MotionOf motionEarlier_;  // before the one before
    std::set<std::tuple<std::uint64_t, std::uint64_t, int>> delivered_;
};

}  // namespace kerbside
