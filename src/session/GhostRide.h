// A recorded drive's bus driving beside the player as a see-through copy that touches nothing: a
// tree of its meshes only, with no body, collider, trigger or controller, so the physics, the
// level's checks and the sound never learn it is there. It is placed after every step that drives
// the player's bus at the pose its own drive had after as many steps, and shown while the stored
// setting "Ghost" (the pause page's switch) is 1, its default.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "engine/EngineSystem.h"
#include "physics/GhostTrack.h"
#include "platform/Ref.h"

namespace kerbside {

class GameObject;
class GameSession;

class GhostRide final : public EngineSystem {
  public:
    static constexpr const char* kShownKey = "Ghost";
    static constexpr float kOpacity = 0.35f;

    // The ghost for a level about to be driven, or nullopt for none.
    using Source = std::function<std::optional<GhostTrack>(int level)>;

    explicit GhostRide(Source source) : source_(std::move(source)) {}
    GhostRide(const GhostRide&) = delete;
    GhostRide& operator=(const GhostRide&) = delete;

    // Rides in `session` from its next step on, taking the physics' watch on the player's steps;
    // the ride must outlive the session.
    void JoinSession(GameSession& session);

    void FixedStep(Runtime& runtime, float seconds) override;
    void SceneChanged(Runtime& runtime) override;

    // The ghost's root while one rides in the running scene, else null.
    GameObject* Ghost() const;

  private:
    void Place(Runtime& runtime, const GameObject& playerBus);
    GameObject& Build(Runtime& runtime, const GameObject& playerBus) const;

    Source source_;
    std::optional<GhostTrack> track_;
    bool asked_ = false;  // the source was asked for this scene's ghost
    std::size_t steps_ = 0;
    const GameObject* steppedBus_ = nullptr;  // the player's bus after this step, until placed by
    Ref<GameObject> ghost_;
};

}  // namespace kerbside
