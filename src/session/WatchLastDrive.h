// WATCH REPLAY on a result screen: the drive of the level just finished, watched in the same game
// on the progress it was played on, then back to the main menu with the player's own progress,
// choices and clock as they were. Recording stops while it is watched.
#pragma once

#include <memory>
#include <optional>

#include "GameSession.h"
#include "LevelRecorder.h"
#include "engine/EngineSystem.h"

namespace kerbside {

class ReplayWatch;

class WatchLastDrive final : public EngineSystem {
  public:
    static constexpr const char* kAfterwards = "Menu";

    WatchLastDrive(GameSession& session, LevelRecorder& recorder);
    ~WatchLastDrive() override;
    WatchLastDrive(const WatchLastDrive&) = delete;
    WatchLastDrive& operator=(const WatchLastDrive&) = delete;

    // The drive a result screen's WATCH REPLAY plays.
    void Finished(const Replay& replay) { last_ = replay; }
    void EndFrame(Runtime& runtime) override;
    // Frames of the game for each of the window's.
    int Speed() const;

  private:
    void Start();
    void End();

    GameSession& session_;
    LevelRecorder& recorder_;
    std::optional<Replay> last_;
    std::unique_ptr<ReplayWatch> watch_;
    bool asked_ = false;  // a start or an end waits for the frame's next main-thread actions
    Ticks scaledBefore_ = 0, unscaledBefore_ = 0;
    Ticks watched_ = 0;  // the frames' time while watching, which the drive's own clock hides
};

}  // namespace kerbside
