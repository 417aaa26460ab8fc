/*
 * Runs the level-fail screen: Start plays the sting, makes the ad requests and starts the button
 * slides, after which the button methods act on their own. Start reaches the ad controller through
 * its static instance, which has to be set by then.
 */
#include "LevelFail.h"

#include "ads/GoogleAdMobController.h"
#include "common/SceneRelay.h"
#include "common/TweenRequests.h"
#include "platform/ClassBuilder.h"
#include "platform/SoundPlayer.h"
#include "platform/TweenFacility.h"
#include "progress/Progress.h"

namespace kerbside {

const ClassInfo& LevelFail::StaticClass() {
    static const ClassInfo info = DescribeClass<LevelFail>("LevelFail", [](ClassBuilder<LevelFail>& c) {
        c.Field("Retrybtn", &LevelFail::Retrybtn)
            .Field("Homebtn", &LevelFail::Homebtn)
            .Method("Retry", &LevelFail::Retry)
            .Method("Home", &LevelFail::Home)
            .Method("WatchReplay", &LevelFail::WatchReplay)
            .Method("Rate", &LevelFail::Rate);
    });
    return info;
}

void LevelFail::Start() {
    world().Sound().Play(SoundId::FailSting, nullptr);
    GoogleAdMobController::instance->RequestBannerAd();
    GoogleAdMobController::instance->ShowInterstitialAd();
    TweenFacility& tweens = world().Tweens();
    // Both slides last 0.7 s and differ only in their delay: Retry waits 0.1 s and Home 1.1 s, so
    // Retry has settled at 0.8 s, before Home moves.
    tweens.Start(*Retrybtn, MoveFrom(TweenSpace::Local, Axes::X(), {2000, 0, 0}, 0.7f, 0.1f, Ease::Spring));
    tweens.Start(*Homebtn, MoveFrom(TweenSpace::Local, Axes::X(), {2000, 0, 0}, 0.7f, 1.1f, Ease::Spring));
}

// The stored current level is unchanged, so the level scene starts the same level again.
void LevelFail::Retry() { RelayTo(world(), "MainGameScene"); }

// Only raises a flag in the shared run state; no scene change starts here.
void LevelFail::WatchReplay() { Progress::run.watchLastDrive = true; }

void LevelFail::Home() { RelayTo(world(), "Menu"); }

}  // namespace kerbside
