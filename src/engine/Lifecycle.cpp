/*
 * Turns changes of activity into callbacks by comparing each behaviour's live state with flags
 * kept on the behaviour itself. Reconcile and Retire walk a snapshot of references under a root
 * and flip a flag before making the matching call, so a callback that re-enters finds that step
 * already done. Reconcile queues newly live behaviours in toStart_, RunStarts drains that queue,
 * and RunUpdates passes over whatever has not started.
 */
#include "Lifecycle.h"

#include "CallGuard.h"
#include "platform/ClassInfo.h"

namespace kerbside {

namespace {

void CollectBehaviours(GameObject& object, std::vector<Ref<Behaviour>>& out) {
    // An object's own components come before its children's, which fixes the order of the
    // callbacks.
    for (const auto& c : object.Components())
        if (c->Class().isBehaviour) out.emplace_back(static_cast<Behaviour*>(c.get()));
    for (const auto& child : object.Children()) CollectBehaviours(*child, out);
}

// Holds references rather than raw pointers, because a callback may destroy a behaviour still
// waiting in the list.
std::vector<Ref<Behaviour>> BehavioursUnder(GameObject& root) {
    std::vector<Ref<Behaviour>> behaviours;
    CollectBehaviours(root, behaviours);
    return behaviours;
}

std::string Describe(const Behaviour& b, const char* callback) {
    return b.Class().name + "." + callback + " on \"" + b.Owner().Name() + "\"";
}

}  // namespace

void Lifecycle::Call(Behaviour& b, void (Behaviour::*callback)(), const char* name) {
    GuardedCall(
        log_, [&] { return Describe(b, name); }, [&] { (b.*callback)(); });
}

void Lifecycle::Reconcile(GameObject& root) {
    for (const Ref<Behaviour>& ref : BehavioursUnder(root)) {
        // Each step looks again: an earlier callback may have changed what is live, or destroyed it.
        Behaviour* b = ref.Get();
        if (b && b->Owner().ActiveInHierarchy() && !BehaviourAccess::Awoken(*b)) {
            // Set before the call, so an Awake that changes activity under the same root cannot
            // run it again.
            BehaviourAccess::Awoken(*b) = true;
            Call(*b, &Behaviour::Awake, "Awake");
        }
        b = ref.Get();
        if (!b) continue;
        bool& notified = BehaviourAccess::EnableNotified(*b);
        if (b->IsLive() && !notified) {
            notified = true;
            Call(*b, &Behaviour::OnEnable, "OnEnable");
            // Disabling and enabling a started behaviour gives another OnEnable but no second
            // Start.
            if (Behaviour* still = ref.Get(); still && !BehaviourAccess::Started(*still))
                toStart_.push_back(ref);
        } else if (!b->IsLive() && notified) {
            notified = false;
            Call(*b, &Behaviour::OnDisable, "OnDisable");
        }
    }
}

void Lifecycle::ApplyChange(GameObject& root, const std::function<void()>& change) {
    change();
    Reconcile(root);
}

void Lifecycle::Retire(GameObject& root) {
    for (const Ref<Behaviour>& ref : BehavioursUnder(root)) {
        Behaviour* b = ref.Get();
        // OnDisable goes only to behaviours last told OnEnable, and OnDestroy below only to those
        // that had Awake; one that was never active gets neither.
        if (b && BehaviourAccess::EnableNotified(*b)) {
            BehaviourAccess::EnableNotified(*b) = false;
            Call(*b, &Behaviour::OnDisable, "OnDisable");
        }
        if ((b = ref.Get()) && BehaviourAccess::Awoken(*b)) {
            BehaviourAccess::Awoken(*b) = false;
            Call(*b, &Behaviour::OnDestroy, "OnDestroy");
        }
    }
}

void Lifecycle::RunStarts() {
    // Taken out whole: behaviours that a Start makes live enter the emptied queue and wait for the
    // next call.
    std::vector<Ref<Behaviour>> batch = std::move(toStart_);
    toStart_.clear();
    for (const Ref<Behaviour>& ref : batch) {
        Behaviour* b = ref.Get();
        // A behaviour enabled, disabled and enabled again before its Start is queued twice, and
        // the flag stops the second entry. One that is not live is dropped, and Reconcile queues
        // it again when it next becomes live.
        if (!b || BehaviourAccess::Started(*b) || !b->IsLive()) continue;
        BehaviourAccess::Started(*b) = true;
        Call(*b, &Behaviour::Start, "Start");
    }
}

void Lifecycle::RunUpdates(const std::vector<Ref<Behaviour>>& behaviours) {
    for (const Ref<Behaviour>& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (b && BehaviourAccess::Started(*b) && b->IsLive() && !b->Owner().PendingDestroy())
            Call(*b, &Behaviour::Update, "Update");
    }
}

void Lifecycle::DeliverContact(GameObject& object, const Contact& contact,
                               void (Behaviour::*callback)(const Contact&), const char* name) {
    // Collected before any call, since a callback may change the object's component list.
    std::vector<Ref<Behaviour>> targets;
    for (const auto& c : object.Components())
        if (c->Class().isBehaviour) targets.emplace_back(static_cast<Behaviour*>(c.get()));
    for (const Ref<Behaviour>& ref : targets) {
        Behaviour* b = ref.Get();
        if (!b || !b->IsLive()) continue;
        GuardedCall(
            log_, [&] { return Describe(*b, name); }, [&] { (b->*callback)(contact); });
    }
}

}  // namespace kerbside
