// A recorded drive run again: a fresh headless session on the engine's own seed, booted, its
// recorded buttons pressed in their frames and its steps fed to the player's bus. Verifying a
// replay and tracing its ghost both drive it so, which is why a ghost goes where the drive went.
#pragma once

#include <memory>
#include <string>

#include "physics/DriveTape.h"
#include "physics/Replay.h"
#include "session/GameSession.h"

namespace kerbside {

class ReplayDrive {
  public:
    ReplayDrive(const Replay& replay, bool echoLog, const std::vector<std::string>& adsOutcomes);
    ~ReplayDrive();

    // Why this game cannot drive the replay (another physics version or seed), or empty.
    static std::string Refusal(const Replay& replay);
    // Why the session could not be set up for it, or empty.
    const std::string& SetupError() const { return setupError_; }
    GameSession& Session() { return *session_; }
    const DriveTape& Tape() const { return tape_; }

    // Boots and runs every recorded frame. False with `why` when the run goes otherwise than the
    // recording (a recorded button is not there to press).
    bool Run(std::string& why);

  private:
    const Replay& replay_;
    std::unique_ptr<GameSession> session_;
    DriveTape tape_;
    std::string setupError_;
};

}  // namespace kerbside
