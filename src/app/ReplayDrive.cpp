#include "ReplayDrive.h"

#include "LiveButton.h"

namespace kerbside {

namespace {

// A fresh store and the engine's own seed: a replay starts from nothing the player has.
SessionOptions ReplaySession(bool echoLog, const std::vector<std::string>& adsOutcomes) {
    SessionOptions options;
    options.headless = true;
    options.echoLog = echoLog;
    options.adsOutcomes = adsOutcomes;
    return options;
}

}  // namespace

ReplayDrive::ReplayDrive(const Replay& replay, bool echoLog, const std::vector<std::string>& adsOutcomes)
    : replay_(replay),
      session_(std::make_unique<GameSession>(ReplaySession(echoLog, adsOutcomes))),
      tape_(DriveTape::Playing(replay.steps)) {
    if (!session_->SetupError().empty())
        setupError_ = session_->SetupError();
    else if (!session_->Physics())
        setupError_ = "no physics to replay on";
    else
        session_->Physics()->SetTape(&tape_);
}

ReplayDrive::~ReplayDrive() {
    if (session_->Physics()) session_->Physics()->SetTape(nullptr);
}

std::string ReplayDrive::Refusal(const Replay& replay) {
    if (replay.physicsVersion == Replay::kPhysicsVersion && replay.seed == RuntimeOptions{}.randomSeed)
        return "";
    return "recorded with physics " + std::to_string(replay.physicsVersion) + " and seed " +
           std::to_string(replay.seed) + "; this game has physics " +
           std::to_string(Replay::kPhysicsVersion) + " and seed " +
           std::to_string(RuntimeOptions{}.randomSeed);
}

bool ReplayDrive::Run(std::string& why) {
    if (!session_->Boot()) {
        why = "the game did not boot";
        return false;
    }
    Runtime& engine = session_->Engine();
    std::size_t nextPress = 0;
    for (std::uint32_t frame = 0; frame < replay_.frames; ++frame) {
        for (; nextPress < replay_.presses.size() && replay_.presses[nextPress].frame == frame; ++nextPress) {
            const Replay::Press& press = replay_.presses[nextPress];
            const std::optional<int> argument =
                press.hasArgument ? std::optional(press.argument) : std::nullopt;
            UIButton* button = FindLiveButton(engine, press.method, argument);
            if (!button || !engine.Press(*button)) {
                why = "no live button for " + press.method + " in frame " + std::to_string(frame);
                return false;
            }
        }
        engine.RunFrame(replay_.frameTicks);
    }
    return true;
}

}  // namespace kerbside
