/*
 * Turns Bullet's contact manifolds into begin, stay and exit events for the scene's objects.
 * NoteMotion records velocities, Collect compares the pairs touching now with those kept from its
 * previous run and queues events, and Deliver hands the queue to the runtime. NoteMotion has to
 * run before the physics step whose contacts Collect reads, because the step itself changes the
 * velocities that tell how hard things met.
 */
#include "ContactTracker.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace kerbside {

namespace {

// A pair begins only when its shapes actually meet, and then lasts while Bullet keeps any point for
// it (up to its small breaking distance), so a bus resting against a cone does not flicker in and out.
constexpr float kBeginDistance = 0.0f;

const BodyLink* LinkOf(const btCollisionObject* object) {
    return object ? static_cast<const BodyLink*>(object->getUserPointer()) : nullptr;
}

bool Usable(ObjectId id) {
    auto* object = static_cast<GameObject*>(Object::Resolve(id));
    return object && !object->PendingDestroy() && object->ActiveInHierarchy();
}

}  // namespace

// Static colliders never move, so only the others are noted: a few vehicles and loose objects
// among a city's thousands of statics.
void ContactTracker::NoteMotion(PhysicsWorld& world) {
    // The last snapshot becomes the earlier one and the clear drops the one before it, so the two
    // latest are kept.
    std::swap(motionEarlier_, motionBefore_);
    motionBefore_.clear();
    const btCollisionObjectArray& objects = world.Dynamics().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        const btRigidBody* body = btRigidBody::upcast(objects[i]);
        if (!body || body->isStaticObject()) continue;
        motionBefore_[body] = {body->getCenterOfMassPosition(), body->getLinearVelocity(),
                               body->getAngularVelocity()};
    }
}

// Spin adds to travel: a body moving at (0, 0, 10) and turning at (0, 1, 0) has velocity (0, 0, 8)
// at a point (2, 0, 0) from its centre. An object that was not noted, such as a static, counts as
// still.
btVector3 ContactTracker::VelocityAt(const MotionOf& motions, const btCollisionObject* object,
                                     const btVector3& point) {
    const auto found = motions.find(object);
    if (found == motions.end()) return btVector3(0, 0, 0);
    const Motion& motion = found->second;
    return motion.linear + motion.angular.cross(point - motion.centre);
}

// Bullet's normal points from the second body toward the first: the first closes on the second
// while its velocity relative to it runs against the normal.
float ContactTracker::ClosingSpeed(const MotionOf& motions, const btPersistentManifold& manifold,
                                   const btManifoldPoint& point) {
    const btVector3 relative = VelocityAt(motions, manifold.getBody0(), point.getPositionWorldOnA()) -
                               VelocityAt(motions, manifold.getBody1(), point.getPositionWorldOnB());
    return std::max(0.0f, static_cast<float>(-relative.dot(point.m_normalWorldOnB)));
}

// Ordering the two ids gives a pair the same key whichever body Bullet lists first. The trigger
// flag keeps a solid contact apart from a trigger overlap between the same two objects.
ContactTracker::PairKey ContactTracker::KeyOf(const Pair& pair) {
    const std::uint64_t a = Key(pair.a.collider), b = Key(pair.b.collider);
    return {std::min(a, b), std::max(a, b), pair.trigger};
}

void ContactTracker::Collect(PhysicsWorld& world, const BodyRegistry& bodies) {
    events_.clear();
    delivered_.clear();
    std::map<PairKey, Pair> now;
    std::vector<PairKey> begun;
    btCollisionDispatcher& dispatcher = world.Dispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const BodyLink* linkA = LinkOf(manifold->getBody0());
        const BodyLink* linkB = LinkOf(manifold->getBody1());
        // Shapes of one body never count as meeting each other, and neither do two triggers.
        if (!linkA || !linkB || linkA->body == linkB->body || (linkA->trigger && linkB->trigger)) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // The larger speed of the two snapshots counts, so a body already slowed in the newer
            // one still reports how fast it came in.
            Pair pair{{linkA->body->PartObject(linkA->trigger, point.m_index0), linkA->body->Owner()},
                      {linkB->body->PartObject(linkB->trigger, point.m_index1), linkB->body->Owner()},
                      linkA->trigger || linkB->trigger,
                      std::max(ClosingSpeed(motionBefore_, *manifold, point),
                               ClosingSpeed(motionEarlier_, *manifold, point)),
                      point.getPositionWorldOnB()};
            const PairKey key = KeyOf(pair);
            const bool wasTouching = touching_.contains(key);
            if (!wasTouching && point.getDistance() > kBeginDistance) continue;
            // Many points can share a key: the first makes the entry and records the beginning
            // once, and later ones only replace the speed and point when they close faster.
            auto [entry, added] = now.emplace(key, pair);
            if (added && !wasTouching) begun.push_back(key);
            if (pair.closingSpeed > entry->second.closingSpeed) {
                entry->second.closingSpeed = pair.closingSpeed;
                entry->second.point = pair.point;
            }
        }
    }
    for (const PairKey& key : begun) {
        const Pair& pair = now.at(key);
        if (!pair.trigger) Emit(Kind::Begin, pair);
    }
    // A trigger pair gets a stay in its first step too, as triggers have no begin event.
    for (const auto& [key, pair] : now)
        if (pair.trigger) Emit(Kind::Stay, pair);
    // Only trigger pairs report an exit, and only while both sides are live: an object destroyed,
    // deactivated or without its body leaves silently.
    for (const auto& [key, pair] : touching_)
        if (pair.trigger && !now.contains(key) && StillThere(pair.a, bodies) && StillThere(pair.b, bodies))
            Emit(Kind::Exit, pair);
    // Comes last, because the exits above and the test for a new pair both need the previous
    // contacts.
    touching_ = std::move(now);
}

bool ContactTracker::StillThere(const Side& side, const BodyRegistry& bodies) {
    return bodies.Has(side.body) && Usable(side.collider) && Usable(side.body);
}

void ContactTracker::Emit(Kind kind, const Pair& pair) {
    EmitTo(kind, pair.a, pair.b, pair);
    EmitTo(kind, pair.b, pair.a, pair);
}

// Tells both the collider's own object and the body's owner. When these are the same object, the
// mark drops the second event. It also lets an owner with two colliders on the same cone hear of
// that cone once per kind, with the speed and point of the pair emitted first.
void ContactTracker::EmitTo(Kind kind, const Side& receiver, const Side& other, const Pair& pair) {
    const float closing = pair.trigger ? 0 : pair.closingSpeed;
    for (ObjectId target : {receiver.collider, receiver.body}) {
        auto mark = std::make_tuple(Key(target), Key(other.collider), static_cast<int>(kind));
        if (delivered_.insert(mark).second)
            events_.push_back({kind, target, other.collider, closing, FromBullet(pair.point)});
    }
}

// Ids are resolved anew for each event, since a handler run for an earlier one may have destroyed
// either object; such events are skipped. The queue is left as it is until the next Collect, so a
// second call would deliver it again.
void ContactTracker::Deliver(Runtime& runtime) const {
    for (const Event& event : events_) {
        auto* receiver = static_cast<GameObject*>(Object::Resolve(event.receiver));
        auto* other = static_cast<GameObject*>(Object::Resolve(event.other));
        if (!receiver || !other || receiver->PendingDestroy() || other->PendingDestroy()) continue;
        // Only a contact begin (never a trigger's) meets at a point of its own.
        const Vector3 point = event.kind == Kind::Begin ? event.point : receiver->Position();
        const Contact contact{Ref<GameObject>(other), other->Tag(), event.closingSpeed, point};
        switch (event.kind) {
            case Kind::Begin:
                runtime.DeliverContactBegin(*receiver, contact);
                break;
            case Kind::Stay:
                runtime.DeliverTriggerStay(*receiver, contact);
                break;
            case Kind::Exit:
                runtime.DeliverTriggerExit(*receiver, contact);
                break;
        }
    }
}

}  // namespace kerbside
