#include "GhostRide.h"

#include "GameSession.h"
#include "engine/MeshRenderer.h"
#include "level/LevelManager.h"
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
        faint->color.a *= GhostRide::kOpacity;
        faint->castShadows = false;
        copy->AddComponent(std::move(faint));
    }
    for (const auto& child : from.Children())
        if (child->ActiveSelf() && child->Name() != kCockpit) copy->AddChild(MeshesOnly(*child));
    return copy;
}

// The level's own bus of the drive, to look like it; the player's bus where the level has none.
const GameObject& LookOf(int bus, const GameObject& playerBus) {
    const LevelManager* level = LevelManager::Instance.Get();
    if (level && bus >= 0 && static_cast<std::size_t>(bus) < level->Buses.size())
        if (const GameObject* own = level->Buses[static_cast<std::size_t>(bus)].Get()) return *own;
    return playerBus;
}

}  // namespace

void GhostRide::JoinSession(GameSession& session) {
    session.Engine().AddSystem(*this);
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
    if (!asked_) {
        asked_ = true;
        track_ = source_(Progress::run.chosenLevel);
        if (track_ && track_->Level() != Progress::run.chosenLevel) track_.reset();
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
    const std::optional<GhostTrack::Pose> pose = track_->At(steps_ - 1);
    if (!pose) return;
    GameObject* ghost = ghost_.Get();
    if (!ghost) {
        ghost = &Build(runtime, playerBus);
        ghost_ = ghost;
    }
    const bool shown = runtime.Store().GetInt(kShownKey, 1) == 1;
    if (ghost->ActiveSelf() != shown) ghost->SetActive(shown);
    ghost->SetPosition(pose->position);
    ghost->SetRotation(pose->rotation);
}

GameObject& GhostRide::Build(Runtime& runtime, const GameObject& playerBus) const {
    std::unique_ptr<GameObject> look = MeshesOnly(LookOf(track_->Bus(), playerBus));
    look->SetName("Ghost");
    GameObject& ghost = runtime.Instantiate(*look, Vector3{}, Quaternion{});
    ghost.SetName("Ghost");
    return ghost;
}

}  // namespace kerbside
