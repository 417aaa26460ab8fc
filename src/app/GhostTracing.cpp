/*
 * Drives the replay in a session of its own while PoseTaker, hooked to both engine and physics,
 * gathers the bus's poses. The engine tells it of scene changes, the physics hands it the bus
 * after a step, and the finished track is moved out to the caller.
 */
#include "GhostTracing.h"

#include "ReplayDrive.h"
#include "session/SessionAside.h"

namespace kerbside {

namespace {

// Keeps the poses of the scene last driven in: the first pose in a new scene starts the track again.
class PoseTaker final : public EngineSystem {
  public:
    explicit PoseTaker(const Replay& replay) : track_(replay.level) {}
    void SceneChanged(Runtime&) override { sceneChanged_ = true; }
    // The restart waits for a pose, so a later scene in which no bus is driven leaves the level's
    // track whole.
    void Take(const GameObject& bus) {
        if (sceneChanged_) track_ = GhostTrack(track_.Level());
        sceneChanged_ = false;
        track_.Note(bus);
    }
    GhostTrack& Track() { return track_; }

  private:
    GhostTrack track_;
    bool sceneChanged_ = false;
};

}  // namespace

std::optional<GhostTrack> TraceGhost(const std::optional<Replay>& replay, std::string& error) {
    if (!replay) {
        error = "no drive to race";
        return std::nullopt;
    }
    if (const std::string refusal = ReplayPlayback::Refusal(*replay); !refusal.empty()) {
        error = refusal;
        return std::nullopt;
    }
    // Declared before the drive, so it is destroyed after the replay's session has gone.
    const SessionAside liveSession;
    ReplayDrive drive(*replay, false, {});
    if (!drive.SetupError().empty()) {
        error = drive.SetupError();
        return std::nullopt;
    }
    PoseTaker taker(*replay);
    drive.Session().Engine().AddSystem(taker);
    drive.Session().Physics()->SetPlayerStepWatch([&taker](const GameObject& bus) { taker.Take(bus); });
    std::string why;
    const bool drove = drive.Run(why);
    // Both hooks must come off here: taker is destroyed before drive, whose session would
    // otherwise still refer to it.
    drive.Session().Engine().RemoveSystem(taker);
    drive.Session().Physics()->SetPlayerStepWatch(nullptr);
    if (!drove || taker.Track().Poses().empty()) {
        error = drove ? "the drive never reaches the level" : why;
        return std::nullopt;
    }
    return std::move(taker.Track());
}

}  // namespace kerbside
