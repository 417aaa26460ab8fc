#include "WatchLastDrive.h"

#include <utility>

#include "ReplayWatch.h"
#include "progress/Progress.h"

namespace kerbside {

WatchLastDrive::WatchLastDrive(GameSession& session, LevelRecorder& recorder)
    : session_(session), recorder_(recorder) {
    session_.Engine().AddSystem(*this);
}

WatchLastDrive::~WatchLastDrive() {
    watch_.reset();
    session_.Engine().RemoveSystem(*this);
}

// A watch begins and ends among the next frame's main-thread actions, not while the runtime walks
// its systems, which both change.
void WatchLastDrive::EndFrame(Runtime& runtime) {
    if (watch_) watched_ += SecondsToTicks(runtime.Time().unscaledDeltaTime);
    const bool wanted = std::exchange(Progress::run.watchLastDrive, false);
    if (asked_) return;
    if (wanted && !watch_ && last_) {
        asked_ = true;
        runtime.PostToMainThread([this] { Start(); });
    } else if (watch_ && watch_->Leaving()) {
        asked_ = true;
        runtime.PostToMainThread([this] { End(); });
    }
}

int WatchLastDrive::Speed() const { return watch_ ? watch_->Speed() : 1; }

void WatchLastDrive::Start() {
    asked_ = false;
    Runtime& engine = session_.Engine();
    scaledBefore_ = engine.ScaledNow();
    unscaledBefore_ = engine.UnscaledNow();
    watched_ = 0;
    recorder_.Suspend();
    watch_ = std::make_unique<ReplayWatch>(session_, *last_);
}

// The clocks go on from where the player left them, by the time spent watching: what the game
// scheduled before the watch comes due as it would have.
void WatchLastDrive::End() {
    asked_ = false;
    Runtime& engine = session_.Engine();
    watch_.reset();
    engine.SetClocks(scaledBefore_ + watched_, unscaledBefore_ + watched_);
    recorder_.Resume();
    engine.Scenes().Load(kAfterwards);
}

}  // namespace kerbside
