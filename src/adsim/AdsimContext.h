// Everything the local SDK's parts share: its thread, its plan of outcomes, its screen and its
// consent facility. The SDK owns it; each ad it delivers holds it weakly, so an ad the game keeps
// after the SDK is gone does nothing instead of reaching freed memory.
#pragma once

#include <memory>

#include "AdsimPlan.h"
#include "AdsimScreen.h"
#include "AdsimThread.h"
#include "LocalConsentInformation.h"
#include "engine/Ticks.h"

namespace kerbside::adsim {

struct AdsimContext {
    AdsimContext(DebugLog& log, bool deterministic, AdsimScreen::PauseGame pauseGame, SettingsStore& store)
        : thread(log, deterministic),
          screen(thread, std::move(pauseGame)),
          consent(std::make_shared<LocalConsentInformation>(thread, plan, store)) {}

    Ticks Latency() const { return SecondsToTicks(plan.Latency()); }

    AdsimThread thread;
    AdsimPlan plan;
    AdsimScreen screen;
    std::shared_ptr<LocalConsentInformation> consent;
};

}  // namespace kerbside::adsim
