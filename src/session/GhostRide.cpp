/*
 * Places a faint copy of the player's bus along a recorded track, one pose per driven step. The
 * physics' step watch counts the steps and notes the bus; FixedStep then uses up that note, asks
 * the source for a track the first time in a scene, and has Place build the copy when needed and
 * move it. A scene change clears all of this, so that the next level counts from zero and asks
 * again.
 */
#include "GhostRide.h"

#include <string>

#include "GameSession.h"
#include "engine/MeshRenderer.h"
#include "progress/Progress.h"

namespace kerbside {

namespace {

// The cab's inside is drawn only from the cab; a ghost is only ever seen from outside.
constexpr const char* kCockpit = "Cockpit";

// The same tree of places as `from`, with a faint copy of each mesh and nothing else.
std::unique_ptr<GameObject> MeshesOnly(const GameObject& from) {
    auto copy = std::make_unique<GameObject>(from.Name());
    copy->SetLocalPosition(from.LocalPosition());
    copy->SetLocalRotation(from.LocalRotation());
    copy->SetLocalScale(from.LocalScale());
    if (const auto* renderer = from.GetComponent<MeshRenderer>()) {
        auto faint = std::make_unique<MeshRenderer>();
        faint->mesh = renderer->mesh;
        faint->color = renderer->color;
        // Scales the mesh's own alpha instead of replacing it: an opaque part ends at 0.35, one at
        // 0.5 alpha at 0.175.
        faint->color.a *= GhostRide::kOpacity;
        faint->castShadows = false;
        copy->AddComponent(std::move(faint));
    }
    for (const auto& child : from.Children())
        if (child->ActiveSelf() && child->Name() != kCockpit) copy->AddChild(MeshesOnly(*child));
    return copy;
}

}  // namespace

void GhostRide::JoinSession(GameSession& session) {
    session.Engine().AddSystem(*this);
    // Without physics no step is ever noted, so FixedStep returns at once and no ghost appears.
    if (session.Physics())
        session.Physics()->SetPlayerStepWatch([this](const GameObject& bus) {
            ++steps_;
            steppedBus_ = &bus;
        });
}

void GhostRide::FixedStep(Runtime& runtime, float) {
    if (!steppedBus_) return;
    const GameObject& playerBus = *steppedBus_;
    steppedBus_ = nullptr;
    // Set before the answer is known, so a source with no ghost is asked once per scene and not on
    // every step.
    if (!asked_) {
        asked_ = true;
        const int level = Progress::Of(runtime).CurrentLevel();
        track_ = source_(level);
        // A track of another level would run through the wrong streets, so it counts as none.
        if (track_ && track_->Level() != level) track_.reset();
        if (track_)
            runtime.Log().Debug("ghost: racing a drive of level " + std::to_string(track_->Level()) + ", " +
                                std::to_string(track_->Poses().size()) + " steps");
    }
    if (track_) Place(runtime, playerBus);
}

void GhostRide::SceneChanged(Runtime&) {
    asked_ = false;
    track_.reset();
    steps_ = 0;
    steppedBus_ = nullptr;
    ghost_ = nullptr;
}

GameObject* GhostRide::Ghost() const { return ghost_.Get(); }

void GhostRide::Place(Runtime& runtime, const GameObject& playerBus) {
    // The watch has already counted this step: after the first one steps_ is 1 and pose 0 is
    // wanted. FixedStep gets here only with a noted bus, so steps_ is at least 1 and the unsigned
    // subtraction cannot wrap.
    const std::optional<GhostTrack::Pose> pose = track_->At(steps_ - 1);
    if (!pose) return;
    GameObject* ghost = ghost_.Get();
    if (!ghost) {
        ghost = &Build(runtime, playerBus);
        ghost_ = ghost;
    }
    // Read on each placing, so the switch works in the middle of a drive; a hidden ghost is still
    // moved and reappears where it belongs.
    const bool shown = runtime.Store().GetInt(kShownKey, 1) == 1;
    if (ghost->ActiveSelf() != shown) ghost->SetActive(shown);
    ghost->SetPosition(pose->position);
    ghost->SetRotation(pose->rotation);
}

// The ghost looks like the bus it races: the player's own, faint.
GameObject& GhostRide::Build(Runtime& runtime, const GameObject& playerBus) const {
    const std::unique_ptr<GameObject> look = MeshesOnly(playerBus);
    GameObject& ghost = runtime.Instantiate(*look, Vector3{}, Quaternion{});
    ghost.SetName("Ghost");
    return ghost;
}

}  // namespace kerbside
