/*
 * Compares the contacts Bullet holds after a step with those of the previous one and turns the
 * differences into events for game objects. Collect gathers touching pairs, queues the events and
 * remembers the pairs; Deliver then hands the queue to the runtime. Solid pairs report only their
 * beginning, while pairs with a trigger report every step they last and their end. Collect should
 * run once per step, before Deliver, since each run replaces both the queue and the remembered
 * pairs.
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

// Looks the id up afresh, so an object destroyed since the last step gives null here instead of a
// stale pointer.
bool Usable(ObjectId id) {
    auto* object = static_cast<GameObject*>(Object::Resolve(id));
    return object && !object->PendingDestroy() && object->ActiveInHierarchy();
}

}  // namespace

// Bullet may list the two bodies in either order, so the smaller key goes first and both orders
// name the same pair.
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
        // Skips objects without a link, contacts between a body's own solid and trigger shapes,
        // and two triggers overlapping.
        if (!linkA || !linkB || linkA->body == linkB->body || (linkA->trigger && linkB->trigger)) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Pair pair{{linkA->body->PartObject(linkA->trigger, point.m_index0), linkA->body->Owner()},
                      {linkB->body->PartObject(linkB->trigger, point.m_index1), linkB->body->Owner()},
                      linkA->trigger || linkB->trigger,
                      point.getAppliedImpulse()};
            const PairKey key = KeyOf(pair);
            const bool wasTouching = touching_.contains(key);
            // A new pair with a gap of 0.01 is ignored, but one that touched last step continues
            // at that same gap.
            if (!wasTouching && point.getDistance() > kBeginDistance) continue;
            auto [entry, added] = now.emplace(key, pair);
            if (added && !wasTouching) begun.push_back(key);
            // Several points can belong to one pair; the first creates the entry and the strongest
            // impulse is kept.
            entry->second.impulse = std::max(entry->second.impulse, pair.impulse);
        }
    }
    for (const PairKey& key : begun) {
        const Pair& pair = now.at(key);
        if (!pair.trigger) Emit(Kind::Begin, pair);
    }
    for (const auto& [key, pair] : now)
        if (pair.trigger) Emit(Kind::Stay, pair);
    // A trigger pair that ended because a side was destroyed, deactivated or lost its body is
    // dropped without an Exit.
    for (const auto& [key, pair] : touching_)
        if (pair.trigger && !now.contains(key) && StillThere(pair.a, bodies) && StillThere(pair.b, bodies))
            Emit(Kind::Exit, pair);
    // Replaced last, because the loop above still needs the previous step's pairs.
    touching_ = std::move(now);
}

bool ContactTracker::StillThere(const Side& side, const BodyRegistry& bodies) {
    return bodies.Has(side.body) && Usable(side.collider) && Usable(side.body);
}

void ContactTracker::Emit(Kind kind, const Pair& pair) {
    EmitTo(kind, pair.a, pair.b, pair.impulse);
    EmitTo(kind, pair.b, pair.a, pair.impulse);
}

void ContactTracker::EmitTo(Kind kind, const Side& receiver, const Side& other, float impulse) {
    // The collider's object and the body's owner both hear of the contact. When they are the same
    // object, or several parts of the body meet the same collider in this step, delivered_ lets
    // only the first event of a kind through.
    for (ObjectId target : {receiver.collider, receiver.body}) {
        auto mark = std::make_tuple(Key(target), Key(other.collider), static_cast<int>(kind));
        if (delivered_.insert(mark).second) events_.push_back({kind, target, other.collider, impulse});
    }
}

void ContactTracker::Deliver(Runtime& runtime) const {
    for (const Event& event : events_) {
        auto* receiver = static_cast<GameObject*>(Object::Resolve(event.receiver));
        auto* other = static_cast<GameObject*>(Object::Resolve(event.other));
        // Handlers run during this loop and may destroy objects named in later events, so both ids
        // are resolved and checked for each event.
        if (!receiver || !other || receiver->PendingDestroy() || other->PendingDestroy()) continue;
        const Contact contact{Ref<GameObject>(other), other->Tag(), event.impulse};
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
