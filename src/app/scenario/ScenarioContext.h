// What a command handler works with: the game session and its engine, the path resolver, the log
// cursor and watch, the output, and where in the script the run is.
#pragma once

#include <cstdint>
#include <string>

#include "CommandOutcome.h"
#include "LogCursor.h"
#include "LogWatch.h"
#include "PathResolver.h"
#include "ScenarioOutput.h"
#include "app/GameSession.h"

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
};

}  // namespace kerbside::scenario
