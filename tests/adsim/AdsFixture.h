// A world with the ad controller on one object and the local ads SDK plugged in, for tests of the
// two together. The SDK runs in deterministic mode unless a test asks for real time.
#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "ads/GoogleAdMobController.h"
#include "adsim/LocalMobileAds.h"

namespace kerbside::test {

class AdsFixture : public EngineFixture {
  protected:
    void StartAds(bool deterministic) {
        classes.Add(GoogleAdMobController::StaticClass());
        WriteScene("Ads",
                   R"({"objects": [{"name": "Ads", "components": [{"type": "GoogleAdMobController"}]}]})");
        Runtime& engine = StartRuntime();
        ads = std::make_unique<adsim::LocalMobileAds>(engine, deterministic);
        engine.SetAds(ads.get());
        engine.AddSystem(*ads);
        ASSERT_TRUE(engine.Boot("Ads"));
        Frames(1);
    }
    GoogleAdMobController& Controller() { return *GoogleAdMobController::instance; }
    std::size_t Count(const std::string& text) const {
        const auto lines = log.Lines();
        return std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.text == text; });
    }

    // Declared after the runtime, so the SDK's thread ends before the objects its callbacks reach.
    std::unique_ptr<adsim::LocalMobileAds> ads;
};

}  // namespace kerbside::test
