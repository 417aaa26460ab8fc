// Runs the behaviours' lifecycle callbacks in the written order (see platform/Behaviour.h),
// each through a guard so that one failing callback cannot stop the frame. Each behaviour
// remembers whether it was last told OnEnable or OnDisable, so nested changes made by callbacks
// never notify a behaviour twice.
#pragma once

#include <functional>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/DebugLog.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace kerbside {

// The engine's access to a behaviour's lifecycle flags.
class BehaviourAccess {
  public:
    static bool& Awoken(Behaviour& b) { return b.awoken_; }
    static bool& Started(Behaviour& b) { return b.started_; }
    static bool& EnableNotified(Behaviour& b) { return b.enableNotified_; }
};

class Lifecycle {
  public:
    explicit Lifecycle(DebugLog& log) : log_(log) {}

    // Applies `change` (an activation or enabling) to objects under `root`, then runs Awake,
    // OnEnable and OnDisable for every behaviour there whose state it changed, in scene order.
    void ApplyChange(GameObject& root, const std::function<void()>& change);
    // Brings a subtree that just joined the scene to life.
    void BringToLife(GameObject& root) { Reconcile(root); }
    // Runs OnDisable and OnDestroy for a subtree that is about to be destroyed.
    void Retire(GameObject& root);
    // Start for the behaviours that became live before this call and have not started.
    void RunStarts();
    void RunUpdates(const std::vector<Ref<Behaviour>>& behaviours);
    void DeliverContact(GameObject& object, const Contact& contact,
                        void (Behaviour::*callback)(const Contact&), const char* name);

  private:
    void Reconcile(GameObject& root);
    void Call(Behaviour& b, void (Behaviour::*callback)(), const char* name);

    DebugLog& log_;
    std::vector<Ref<Behaviour>> toStart_;
};

}  // namespace kerbside
