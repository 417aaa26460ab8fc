// What a command handler works with: the game session and its engine, the path resolver, the log
// cursor and watch, the output, and where in the script the run is.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "AudioRecording.h"
#include "CommandOutcome.h"
#include "LogCursor.h"
#include "LogWatch.h"
#include "PathResolver.h"
#include "ScenarioOutput.h"
#include "session/GameSession.h"

namespace kerbside::scenario {

class ScenarioContext {
  public:
    ScenarioContext(GameSession& session, LogWatch& watch, ScenarioOutput& output, bool trace);

    GameSession& Session() { return session_; }
    Runtime& Engine() { return session_.Engine(); }
    const Runtime& Engine() const { return session_.Engine(); }
    const ClassRegistry& Classes() const { return session_.Classes(); }
    const PathResolver& Paths() const { return paths_; }
    LogCursor& Log() { return cursor_; }
    ScenarioOutput& Output() { return output_; }
    // A line under --trace only.
    void TraceLine(const std::string& text);

    bool Booted() const { return booted_; }
    void SetBooted() { booted_ = true; }

    // Runs whole frames of 1/60 s; stops early, failed, when a behaviour used a missing reference.
    CommandOutcome RunFrames(std::int64_t count);
    // The recording of the mix that frames feed while it is on; null when none is.
    AudioRecording* Recording() { return recording_.get(); }
    void SetRecording(std::unique_ptr<AudioRecording> recording) { recording_ = std::move(recording); }
    // Failed when a behaviour used a missing reference since the last check.
    CommandOutcome CheckMissingReference();

  private:
    GameSession& session_;
    LogWatch& watch_;
    ScenarioOutput& output_;
    bool trace_;
    PathResolver paths_;
    LogCursor cursor_;
    bool booted_ = false;
    std::unique_ptr<AudioRecording> recording_;
};

}  // namespace kerbside::scenario
