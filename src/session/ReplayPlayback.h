// A recorded drive run again in a session, frame by frame: the stored progress and choices it
// started on, its start reached, then each recorded frame with the buttons pressed before it and
// the player's bus driven by the recorded steps. While it runs, the recording alone presses the
// game's buttons (and whatever `alsoPressable` lets through: a watcher's own controls); the
// store, the run's choices and the press gate are the session's again when it ends.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "GameSession.h"
#include "physics/DriveTape.h"
#include "physics/Replay.h"
#include "progress/Progress.h"

namespace kerbside {

class ReplayPlayback {
  public:
    ReplayPlayback(GameSession& session, Replay replay,
                   std::function<bool(const UIButton&)> alsoPressable = {});
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    // Boots the game, then goes to the start scene, if the drive has one, running frames until it
    // arrives. False with `why` when the game cannot start or the scene does not arrive.
    bool Begin(std::string& why);
    // The drive starts here: for one cut from a run, its scene has just arrived. From here on each
    // frame waits for scene loads, as while it was recorded.
    void Arrived();
    // Presses the buttons recorded before the next frame. False with `why` when one is not there to
    // press: the drive has gone otherwise.
    bool PressDue(std::string& why);
    // One recorded frame has run.
    void FrameRan() { ++frame_; }
    // Why this game cannot run the drive as it was recorded (another physics version or seed, or a
    // start in a scene where no drive starts), or empty.
    static std::string Refusal(const Replay& replay);
    // Presses what is due and runs the next recorded frame.
    bool Step(std::string& why);
    bool Done() const { return frame_ >= recorded_.frames; }
    std::uint32_t Frame() const { return frame_; }
    const Replay& Recorded() const { return recorded_; }
    // The drive as it went this time: the recorded one with the outcome of the frames run.
    Replay Replayed() const;
    bool TapePlayedOut() const { return tape_.PlayedOut(); }

  private:
    GameSession& session_;
    Replay recorded_;
    std::function<bool(const UIButton&)> alsoPressable_;
    std::unique_ptr<SettingsStore> standIn_;
    Progress::Run runBefore_;
    DriveTape tape_;
    std::uint32_t frame_ = 0;
    std::size_t nextPress_ = 0;
    Ticks startedAt_ = 0;
    std::optional<bool> waitedForLoads_;  // the engine's own choice, from the drive's start on
    int levelPlayed_ = 0;                 // for a drive cut from a run: the level its scene played
    bool pressing_ = false;
};

}  // namespace kerbside
