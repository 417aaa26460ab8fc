/*
 * Sets up a headless session and steps a replay's playback through it until it is done or departs
 * from the recording.
 */
#include "ReplayDrive.h"

namespace kerbside {

SessionOptions ReplayDrive::FreshSession(bool echoLog, const std::vector<std::string>& adsOutcomes) {
    SessionOptions options;
    options.headless = true;
    options.echoLog = echoLog;
    options.adsOutcomes = adsOutcomes;
    return options;
}

// On a set-up error playback_ stays null, so callers must find SetupError() empty before they call
// Run, Replayed or TapePlayedOut.
ReplayDrive::ReplayDrive(const Replay& replay, bool echoLog, const std::vector<std::string>& adsOutcomes)
    : session_(std::make_unique<GameSession>(FreshSession(echoLog, adsOutcomes))) {
    if (!session_->SetupError().empty())
        setupError_ = session_->SetupError();
    else if (!session_->Physics())
        setupError_ = "no physics to replay on";
    else
        playback_ = std::make_unique<ReplayPlayback>(*session_, replay);
}

bool ReplayDrive::Run(std::string& why) {
    bool drove = playback_->Begin(why);
    while (drove && !playback_->Done()) drove = playback_->Step(why);
    return drove;
}

}  // namespace kerbside
