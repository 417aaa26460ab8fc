/*
 * Turns each slice of elapsed ticks into one frame of game work and moves scenes and objects in
 * and out of the graph between frames. Work that could upset a step in progress is queued and
 * taken up at a fixed point: destroyed objects at the end of the frame, injected contacts in the
 * next fixed step, posted actions just before updates. Scenes enter through ActivateScene, from
 * Boot directly or from EndOfFrame once a load is ready. Changes to the graph raise a version
 * number, which lets RunUpdates keep its list of behaviours while nothing has changed.
 */
#include "Runtime.h"

#include <stdexcept>

#include "CallGuard.h"
#include "ObjectCopier.h"
#include "SceneBuilder.h"

namespace kerbside {

namespace {

// Lists a parent before its children, depth first, starting with the object itself. The pointers
// are raw, so they hold only until something in the subtree is removed.
void MarkSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (const auto& child : object.Children()) MarkSubtree(*child, out);
}

}  // namespace

// `options` is moved from first, so the later members read `options_` instead. That works because
// members are initialised in the order the class declares them, and `options_` comes before
// `scenes_` and `random_`.
Runtime::Runtime(const ClassRegistry& classes, RuntimeOptions options, DebugLog& log, SettingsStore& store)
    : classes_(classes),
      options_(std::move(options)),
      log_(log),
      store_(store),
      lifecycle_(log),
      tweens_(log),
      scenes_(classes, options_.assetsFolder, log),
      random_(options_.randomSeed, log),
      vehicles_(store),
      sound_(store) {
    World::Install(this);
}

Runtime::~Runtime() {
    scenes_.WaitForWorkers();
    // Objects die without callbacks at shutdown, but no behaviour may reach this world while they do.
    World::Install(nullptr);
    // The scene's objects die here, while the sound, tweens and other members still exist. Left to
    // the graph's own destructor, they would outlive the members declared after it.
    graph_.TakeSceneRoots().clear();
}

bool Runtime::Boot(const std::string& firstScene) {
    auto scene = scenes_.ReadScene(firstScene);
    if (!scene) return false;
    ActivateScene(*scene);
    return true;
}

void Runtime::RunFrame(Ticks unscaledDelta) {
    if (options_.waitForLoads) scenes_.WaitForWorkers();
    scenes_.PublishLoads();
    AdvanceTime(unscaledDelta);
    tweens_.SetFrameInProgress(true);
    lifecycle_.RunStarts();
    RunFixedSteps();
    RunMainThreadActions();
    RunUpdates();
    routines_.ResumeAll(log_);
    scheduler_.RunDue(scaledNow_, log_);
    // Tweens get scaled time and so stand still at time scale 0.
    tweens_.Advance(time_.deltaTime);
    EndOfFrame();
    tweens_.SetFrameInProgress(false);
    // Sound runs on unscaled time and is told of the two kinds of pause separately, since an
    // external pause leaves `timeScale` as it was.
    sound_.Advance(time_.unscaledDeltaTime, time_.timeScale <= 0, externalPause_);
    for (EngineSystem* system : systems_) system->EndFrame(*this);
}

void Runtime::AdvanceTime(Ticks unscaledDelta) {
    float scale = externalPause_ ? 0.0f : time_.timeScale;
    // Rounds to whole ticks, halves away from zero: 5 ticks at scale 0.5 give 2.5, so 3. The
    // scaled clock and the fixed steps then add up the same integers.
    Ticks scaledDelta = static_cast<Ticks>(std::llround(static_cast<double>(unscaledDelta) * scale));
    unscaledNow_ += unscaledDelta;
    scaledNow_ += scaledDelta;
    fixedAccumulator_ += scaledDelta;
    time_.unscaledDeltaTime = static_cast<float>(TicksToSeconds(unscaledDelta));
    time_.deltaTime = static_cast<float>(TicksToSeconds(scaledDelta));
    time_.unscaledTime = TicksToSeconds(unscaledNow_);
    time_.time = TicksToSeconds(scaledNow_);
}

// Leaves the frame deltas and the fixed-step remainder alone; RestartFixedSteps clears the latter.
void Runtime::SetClocks(Ticks scaled, Ticks unscaled) {
    scaledNow_ = scaled;
    unscaledNow_ = unscaled;
    time_.unscaledTime = TicksToSeconds(unscaledNow_);
    time_.time = TicksToSeconds(scaledNow_);
}

void Runtime::RunFixedSteps() {
    // Runs as many steps as are owed, possibly none: 0.05 s with nothing left over gives two 0.02
    // s steps and carries 0.01 s into the next frame.
    while (fixedAccumulator_ >= kFixedStepTicks) {
        fixedAccumulator_ -= kFixedStepTicks;
        for (EngineSystem* system : systems_) system->FixedStep(*this, GameTime::kFixedDeltaTime);
        DeliverInjections();
    }
}

void Runtime::DeliverInjections() {
    // Emptied before delivery, so a callback that injects another contact adds to the fresh list
    // and waits for the next step instead of changing the one being walked.
    std::vector<Injection> due = std::move(injections_);
    injections_.clear();
    for (Injection& injection : due) {
        GameObject* object = injection.object.Get();
        if (!object) continue;
        Contact contact{Ref<GameObject>{}, injection.tag, 0, object->Position()};
        if (injection.exit) {
            DeliverTriggerExit(*object, contact);
            continue;
        }
        DeliverTriggerStay(*object, contact);
        // With `steps` at 3 the object hears the stay now and goes back with 2, then 1, making
        // three deliveries in all.
        if (--injection.steps > 0) injections_.push_back(std::move(injection));
    }
}

void Runtime::RunMainThreadActions() {
    std::vector<std::function<void()>> actions;
    {
        // The lock covers the swap alone. An action may therefore post another without deadlock,
        // and that one runs in the next frame.
        std::lock_guard lock(mainThreadMutex_);
        actions.swap(mainThreadActions_);
    }
    for (auto& action : actions) GuardedCall(log_, "main-thread action", action);
}

// The list is built before any update runs and only read while they run: objects that updates
// activate or place join at the next frame, as they would with a fresh walk each frame.
void Runtime::RunUpdates() {
    // The versions start at 1 and 0, so the first frame builds the list.
    if (updatesVersion_ != structureVersion_) {
        updateList_.clear();
        graph_.ForEach([&](GameObject& object) {
            if (!object.ActiveInHierarchy()) return;
            for (const auto& c : object.Components())
                if (c->Class().isBehaviour) updateList_.emplace_back(static_cast<Behaviour*>(c.get()));
        });
        updatesVersion_ = structureVersion_;
    }
    lifecycle_.RunUpdates(updateList_);
}

void Runtime::EndOfFrame() {
    // Objects destroyed by the callbacks below land in the emptied list and wait for the next
    // frame's end.
    std::vector<Ref<GameObject>> doomed = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const Ref<GameObject>& ref : doomed) {
        GameObject* object = ref.Get();
        // Skips an object already gone, such as a child queued after its parent, whose removal
        // took it along.
        if (!object || !graph_.Contains(*object)) continue;
        lifecycle_.Retire(*object);
        // Looked up again because the callbacks just run could have ended the object.
        if ((object = ref.Get())) graph_.Remove(*object).reset();
        NoteStructureChange();
    }
    std::shared_ptr<AsyncLoadJob> job;
    // Follows the destroys, so that an object already retired is not retired again with its scene.
    if (auto scene = scenes_.TakeSceneToActivate(job)) {
        ActivateScene(*scene);
        if (job) job->MarkDone();
    }
}

void Runtime::ActivateScene(const SceneData& scene) {
    NoteStructureChange();
    std::vector<std::unique_ptr<GameObject>> old = graph_.TakeSceneRoots();
    for (auto& root : old) lifecycle_.Retire(*root);
    old.clear();
    std::vector<Ref<GameObject>> added;
    // Every root joins the graph before the first is brought to life, so an Awake can find objects
    // under any other root.
    for (auto& root : BuildScene(scene, log_)) {
        added.emplace_back(root.get());
        graph_.AddSceneRoot(std::move(root));
    }
    scenes_.SetActiveSceneName(scene.name);
    if (sceneLoaded_) sceneLoaded_(scene.name);
    for (const Ref<GameObject>& ref : added)
        if (GameObject* root = ref.Get()) lifecycle_.BringToLife(*root);
    for (EngineSystem* system : systems_) system->SceneChanged(*this);
}

GameObject& Runtime::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation) {
    std::unique_ptr<GameObject> copy = CopySubtree(original);
    copy->SetName(original.Name() + "(Clone)");
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    // The reference stays good after the pointer is moved, and even if the copy destroys itself
    // while waking, since Destroy only queues it.
    GameObject& placed = *copy;
    graph_.AddSceneRoot(std::move(copy));
    NoteStructureChange();
    lifecycle_.BringToLife(placed);
    return placed;
}

// Marks the whole subtree but queues only its top. A repeated call, or one for a child of a marked
// object, does nothing.
void Runtime::Destroy(GameObject& object) {
    if (object.PendingDestroy()) return;
    std::vector<GameObject*> subtree;
    MarkSubtree(object, subtree);
    for (GameObject* o : subtree) SceneGraph::MarkPendingDestroy(*o);
    pendingDestroy_.emplace_back(&object);
    NoteStructureChange();
}

ads::MobileAds& Runtime::Ads() {
    if (!ads_) throw MissingReference("no mobile ads SDK is installed in this run");
    return *ads_;
}

void Runtime::OpenUrl(const std::string& url) {
    if (urlOpener_) {
        urlOpener_(url);
        return;
    }
    log_.Debug("Open URL: " + url);
}

void Runtime::Quit() {
    log_.Debug("The player leaves the game.");
    // With a handler set, `quitRequested_` stays false.
    if (quitHandler_) {
        quitHandler_();
        return;
    }
    quitRequested_ = true;
}

void Runtime::Invoke(Behaviour& behaviour, std::string_view method, float delaySeconds) {
    // Due on the scaled clock: a 2 s delay at time scale 0.5 takes 4 s of real time, and none of
    // it passes during a pause.
    scheduler_.Schedule(behaviour, method, scaledNow_ + SecondsToTicks(delaySeconds));
}

void Runtime::CancelInvoke(Behaviour& behaviour, std::string_view method) {
    scheduler_.Cancel(behaviour, method);
}

void Runtime::StartRoutine(Behaviour& behaviour, std::function<bool()> step) {
    routines_.Start(behaviour, std::move(step), log_);
}

void Runtime::LiveStateMayChange(GameObject& root, const std::function<void()>& change) {
    NoteStructureChange();
    // Objects outside the graph change without callbacks; they get theirs when they join it.
    if (graph_.Contains(root))
        lifecycle_.ApplyChange(root, change);
    else
        change();
}

void Runtime::LiveStateMayChange(Component& component, const std::function<void()>& change) {
    LiveStateMayChange(component.Owner(), change);
}

void Runtime::DeliverContactBegin(GameObject& object, const Contact& contact) {
    lifecycle_.DeliverContact(object, contact, &Behaviour::OnContactBegin, "OnContactBegin");
}

void Runtime::DeliverTriggerStay(GameObject& object, const Contact& contact) {
    lifecycle_.DeliverContact(object, contact, &Behaviour::OnTriggerStay, "OnTriggerStay");
}

void Runtime::DeliverTriggerExit(GameObject& object, const Contact& contact) {
    lifecycle_.DeliverContact(object, contact, &Behaviour::OnTriggerExit, "OnTriggerExit");
}

void Runtime::InjectTriggerStay(GameObject& object, std::string tag, int steps) {
    if (steps > 0) injections_.push_back({Ref<GameObject>(&object), std::move(tag), steps, false});
}

void Runtime::InjectTriggerExit(GameObject& object, std::string tag) {
    // The count of 1 is not read, as an exit is delivered once and never queued again.
    injections_.push_back({Ref<GameObject>(&object), std::move(tag), 1, true});
}

bool Runtime::Press(UIButton& button) {
    if (!button.IsLive() || !button.interactable) return false;
    if (button.target.Id().IsNull() && button.method.empty()) return false;  // a button bound to nothing
    const std::string press =
        "Button \"" + button.Owner().Name() + "\" cannot call \"" + button.method + "\"";
    // Scene loading resolved the binding; what is left is a target destroyed or a binding changed since.
    GameObject* target = button.target.Get();
    if (!target) {
        log_.Error(press + ": its target: " +
                   (button.target.Id().IsNull() ? "use of an unset reference" : "use of a destroyed object"));
        return false;
    }
    // The first behaviour, in component order, that has the method takes the press; later ones are
    // not tried.
    for (const auto& c : target->Components()) {
        if (!c->Class().isBehaviour) continue;
        const MethodInfo* method = c->Class().FindMethod(button.method);
        if (!method) continue;
        Component& component = *c;
        Value argument = method->arg == ArgKind::None ? Value{} : Value{button.argument};
        // A press held back makes no click and calls nothing.
        if (pressGate_ &&
            !pressGate_(button, method->arg == ArgKind::None ? std::nullopt : std::optional(button.argument)))
            return false;
        sound_.Play(SoundId::Click, nullptr);
        GuardedCall(log_, c->Class().name + "." + method->name, [&] { method->call(component, argument); });
        // Reports that the call was made, not that the method succeeded.
        return true;
    }
    log_.Error(press + ": no behaviour of \"" + target->Name() + "\" has it");
    return false;
}

void Runtime::PostToMainThread(std::function<void()> action) {
    std::lock_guard lock(mainThreadMutex_);
    mainThreadActions_.push_back(std::move(action));
}

}  // namespace kerbside
