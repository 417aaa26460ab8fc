// A recorded drive run again headless: a fresh session on the engine's own seed, played by the
// replay's own playback (its stored progress and start scene, its buttons pressed in their frames,
// its steps fed to the player's bus). Verifying a replay and tracing its ghost both drive it so,
// which is why a ghost goes where the drive went.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "physics/Replay.h"
#include "session/GameSession.h"
#include "session/ReplayPlayback.h"

namespace kerbside {

class ReplayDrive {
  public:
    ReplayDrive(const Replay& replay, bool echoLog, const std::vector<std::string>& adsOutcomes);

    // A headless session on a fresh store and the engine's own seed: a replay starts from nothing
    // the player has.
    static SessionOptions FreshSession(bool echoLog, const std::vector<std::string>& adsOutcomes);
    // Why the session could not be set up for it, or empty.
    const std::string& SetupError() const { return setupError_; }
    GameSession& Session() { return *session_; }

    // Boots and runs every recorded frame. False with `why` when the run goes otherwise than the
    // recording (a recorded button is not there to press).
    bool Run(std::string& why);
    // The drive as it went this time, and whether it used every recorded step.
    Replay Replayed() const { return playback_->Replayed(); }
    bool TapePlayedOut() const { return playback_->TapePlayedOut(); }

  private:
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<ReplayPlayback> playback_;  // after the session: gone before it
    std::string setupError_;
};

}  // namespace kerbside
