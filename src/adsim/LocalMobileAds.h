// The local mobile ads SDK: the MobileAds interface served on this machine, for desktop and test
// runs. Loads take the plan's latency and end as planned (fill, no fill, error); every callback and
// event is raised on the SDK's own thread; full-screen ads pause the game while on screen; consent
// follows the debug geography. As an engine system it moves the SDK's clock at the end of each
// frame, and in deterministic runs waits there until everything due has been raised; in real time
// (the window, the browser's page) it never waits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AdsimContext.h"
#include "ScreenState.h"
#include "engine/EngineSystem.h"
#include "engine/Runtime.h"
#include "platform/ads/MobileAds.h"

namespace kerbside::adsim {

class LocalMobileAds final : public ads::MobileAds, public EngineSystem {
  public:
    // `runtime` must outlive the SDK: it carries the main-thread executor, the pause and the store.
    LocalMobileAds(Runtime& runtime, bool deterministic);
    ~LocalMobileAds() override;

    // Reads the defaults of the settings file (a missing file leaves the built-in ones: fill after
    // 0.1 s), then applies command-line outcomes ("no-fill", "interstitial=error:MESSAGE").
    // A bad value in the file is an error line; a bad command-line outcome returns false with `error`.
    bool Configure(const std::string& settingsFile, const std::vector<std::string>& outcomeOptions,
                   std::string& error);

    // ads::MobileAds
    void SetiOSAppPauseOnBackground(bool pause) override;
    void SetRequestConfiguration(const ads::RequestConfiguration& configuration) override;
    void Initialize(std::function<void(const ads::InitializationStatus&)> onInitialized) override;
    std::shared_ptr<ads::BannerView> CreateBannerView(const std::string& adUnitId, ads::AdSize size,
                                                      ads::AdPosition position) override;
    void LoadInterstitialAd(const std::string& adUnitId, const ads::AdRequest& request,
                            InterstitialLoadCallback onLoaded) override;
    void LoadRewardedAd(const std::string& adUnitId, const ads::AdRequest& request,
                        RewardedLoadCallback onLoaded) override;
    void OpenAdInspector(std::function<void(const std::optional<ads::AdError>&)> onClosed) override;
    void ExecuteOnMainThread(std::function<void()> action) override;
    ads::ConsentInformation& Consent() override { return *sdk_->consent; }

    // EngineSystem
    void EndFrame(Runtime& runtime) override;

    // Controls of the local SDK (scenario console, window).
    AdsimPlan& Plan() { return sdk_->plan; }
    AdsimScreen& Screen() { return sdk_->screen; }
    LocalConsentInformation& ConsentControls() { return *sdk_->consent; }
    ScreenState State() const;
    // Raises what is due now before returning: waits for the SDK's thread (the scenario console, tests).
    void Flush() { sdk_->thread.Flush(); }

    // What the game has set, for tests.
    bool PausesOnBackground() const;
    ads::RequestConfiguration Configuration() const;
    std::vector<std::string> LastRequestKeywords() const;

  private:
    template <class Ad, class Callback>
    void Load(AdKind kind, const std::string& adUnitId, const ads::AdRequest& request, Callback onLoaded);
    void NoteRequest(const ads::AdRequest& request);

    Runtime& runtime_;
    std::shared_ptr<AdsimContext> sdk_;
    mutable std::mutex settingsMutex_;
    bool pauseOnBackground_ = false;
    ads::RequestConfiguration configuration_;
    std::vector<std::string> lastKeywords_;
};

}  // namespace kerbside::adsim
