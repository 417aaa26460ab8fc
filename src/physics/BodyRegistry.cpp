#include "BodyRegistry.h"

#include "engine/SceneGraph.h"

namespace kerbside {

namespace {

// By class table rather than dynamic_cast: the scene walk asks this of every object in every step.
template <class T>
T* LiveComponent(const GameObject& object) {
    for (const auto& component : object.Components())
        if (&component->Class() == &T::StaticClass() && component->Enabled())
            return static_cast<T*>(component.get());
    return nullptr;
}

}  // namespace

void BodyRegistry::SyncBeforeStep(const SceneGraph& graph, std::uint64_t structureVersion, DebugLog& log,
                                  float seconds) {
    if (plansValid_ && structureVersion == plansVersion_) {
        for (std::size_t i = 0; i < plans_.size(); ++i) Advance(plans_[i], *planned_[i], seconds);
        return;
    }
    Replan(graph, log, seconds);
    plansVersion_ = structureVersion;
    plansValid_ = true;
}

void BodyRegistry::Replan(const SceneGraph& graph, DebugLog& log, float seconds) {
    ++syncCount_;
    plans_.clear();
    planned_.clear();
    vehicles_.clear();
    for (GameObject* root : graph.Roots()) CollectPlans(*root, -1);
    for (const BodyPlan& plan : plans_) planned_.push_back(&Reconcile(plan, log, seconds));
    std::erase_if(bodies_, [this](const auto& entry) { return entry.second.lastSync != syncCount_; });
    withRigidbody_.clear();
    for (auto& [key, entry] : bodies_)
        if (entry.body->HasRigidbody()) withRigidbody_.push_back(entry.body.get());
}

void BodyRegistry::SyncAfterStep() {
    for (PhysicsBody* body : withRigidbody_) body->PullToScene();
}

// Depth first from the roots, only through active objects, so every component met is live if it
// is enabled. A Rigidbody gathers the colliders of its subtree; a collider with no moving body
// above it is a static body of its own object.
void BodyRegistry::CollectPlans(GameObject& object, int ownerPlan) {
    if (!object.ActiveSelf() || object.PendingDestroy()) return;
    auto* rigidbody = LiveComponent<Rigidbody>(object);
    auto* character = LiveComponent<CharacterController>(object);
    int plan = ownerPlan;
    if (rigidbody || character) {
        BodyPlan moving;
        moving.owner = &object;
        moving.character = character;
        moving.rigidbody = character ? nullptr : rigidbody;
        moving.vehicle = moving.rigidbody ? LiveComponent<VehicleController>(object) : nullptr;
        plans_.push_back(std::move(moving));
        plan = static_cast<int>(plans_.size()) - 1;
    }
    // A character's own capsule is its controller; colliders beside it would only trip it up.
    if (!character) {
        int staticPlan = -1;
        for (const auto& component : object.Components()) {
            if (!component->Enabled() || !IsCollider(*component)) continue;
            int target = plan;
            if (target < 0) {
                if (staticPlan < 0) {
                    plans_.push_back(BodyPlan{&object, nullptr, nullptr, nullptr, {}, {}});
                    staticPlan = static_cast<int>(plans_.size()) - 1;
                }
                target = staticPlan;
            }
            BodyPlan& into = plans_[static_cast<std::size_t>(target)];
            (IsTrigger(*component) ? into.triggers : into.solids).push_back({component.get(), &object});
        }
    }
    for (const auto& child : object.Children()) CollectPlans(*child, character ? -1 : plan);
}

// A body made now already stands where its object is; one kept from before takes the game's moves.
PhysicsBody& BodyRegistry::Reconcile(const BodyPlan& plan, DebugLog& log, float seconds) {
    const std::uint64_t key = Key(plan.owner->Id());
    auto found = bodies_.find(key);
    if (found != bodies_.end() && found->second.body->Signature() != plan.Signature()) {
        bodies_.erase(found);
        found = bodies_.end();
    }
    if (found == bodies_.end()) {
        std::vector<std::string> problems;
        auto body = std::make_unique<PhysicsBody>(world_, plan, problems);
        for (const std::string& problem : problems) log.Error("physics: " + problem);
        found = bodies_.emplace(key, Entry{std::move(body), 0}).first;
        if (plan.character) found->second.body->StepCharacter(*plan.character, seconds);
    } else {
        Advance(plan, *found->second.body, seconds);
    }
    Entry& entry = found->second;
    entry.lastSync = syncCount_;
    if (plan.vehicle && entry.body->Vehicle()) vehicles_.push_back({entry.body->Vehicle(), plan.vehicle});
    return *entry.body;
}

void BodyRegistry::Advance(const BodyPlan& plan, PhysicsBody& body, float seconds) {
    body.PushFromScene(plan);
    if (plan.character) body.StepCharacter(*plan.character, seconds);
}

}  // namespace kerbside
