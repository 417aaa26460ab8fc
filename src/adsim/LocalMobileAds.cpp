/*
 * Serves the game's ad calls from a local context that holds the plan, thread, screen and consent.
 * A load draws its outcome at once and schedules its result; EndFrame moves the SDK's clock, which
 * brings that work due. Configure sets the plan's defaults, so it belongs before the first load.
 * The request settings sit under a mutex of their own, apart from the context's state.
 */
#include "LocalMobileAds.h"

#include "AdsimErrors.h"
#include "AdsimSettingsFile.h"
#include "LocalBannerView.h"
#include "LocalInterstitialAd.h"
#include "LocalRewardedAd.h"

namespace kerbside::adsim {

namespace {

AdsimScreen::PauseGame PauseThrough(Runtime& runtime) {
    // The lambda keeps a reference to the runtime, which must outlive the SDK's thread. The pause
    // is posted because the screen calls this on that thread.
    return [&runtime](bool paused) {
        runtime.PostToMainThread([&runtime, paused] { runtime.SetExternalPause(paused); });
    };
}

}  // namespace

LocalMobileAds::LocalMobileAds(Runtime& runtime, bool deterministic)
    : runtime_(runtime),
      sdk_(std::make_shared<AdsimContext>(runtime.Log(), deterministic, PauseThrough(runtime),
                                          runtime.Store())) {}

// The stop is explicit because callbacks hold the shared context while they run, so dropping sdk_
// alone would not prove that the thread has ended.
LocalMobileAds::~LocalMobileAds() {
    // No callback may run once the game's objects start to go.
    sdk_->thread.Stop();
}

bool LocalMobileAds::Configure(const std::string& settingsFile,
                               const std::vector<std::string>& outcomeOptions, std::string& error) {
    // The file is read first so that the options override its defaults. The first bad option ends
    // the call with false, and those before it stay applied.
    ReadAdsimSettings(settingsFile, sdk_->plan, *sdk_->consent, runtime_.Log());
    for (const std::string& option : outcomeOptions)
        if (!sdk_->plan.ApplyDefaultOption(option, error)) return false;
    return true;
}

void LocalMobileAds::SetiOSAppPauseOnBackground(bool pause) {
    std::lock_guard lock(settingsMutex_);
    pauseOnBackground_ = pause;
}

void LocalMobileAds::SetRequestConfiguration(const ads::RequestConfiguration& configuration) {
    std::lock_guard lock(settingsMutex_);
    configuration_ = configuration;
}

void LocalMobileAds::Initialize(std::function<void(const ads::InitializationStatus&)> onInitialized) {
    ads::InitializationStatus status;
    status.adapters[kErrorDomain] = {ads::AdapterState::Ready, "Local ads SDK"};
    // Even with no delay the callback goes through the queue, so it does not run inside
    // Initialize, where the caller may not be ready for it.
    sdk_->thread.Schedule(0, [onInitialized = std::move(onInitialized), status] { onInitialized(status); });
}

std::shared_ptr<ads::BannerView> LocalMobileAds::CreateBannerView(const std::string& adUnitId,
                                                                  ads::AdSize size,
                                                                  ads::AdPosition position) {
    auto banner = std::make_shared<LocalBannerView>(sdk_, adUnitId, size, position);
    // Noted on creation, before any load, so scenario events can be raised on a banner that has
    // not been filled.
    sdk_->screen.NoteBannerCreated(banner, banner->Life());
    return banner;
}

// Shared by both full-screen kinds, which differ in the ad class built and the callback's type.
// The ad is created when the work runs, not when the load is asked for.
template <class Ad, class Callback>
void LocalMobileAds::Load(AdKind kind, const std::string& adUnitId, const ads::AdRequest& request,
                          Callback onLoaded) {
    NoteRequest(request);
    const LoadOutcome outcome = sdk_->plan.Take(kind);
    // The pending work is stored inside the context's own thread, so a shared pointer here would
    // make the context keep itself alive.
    std::weak_ptr<AdsimContext> weakSdk = sdk_;
    sdk_->thread.Schedule(sdk_->Latency(),
                          [weakSdk, kind, adUnitId, outcome, onLoaded = std::move(onLoaded)] {
                              std::shared_ptr<Ad> ad;
                              if (outcome.DeliversAd()) ad = std::make_shared<Ad>(weakSdk, kind, adUnitId);
                              std::optional<ads::AdError> error;
                              if (outcome.DeliversError())
                                  error = MakeAdError(kInternalErrorCode, outcome.message);
                              // An ad that comes with an error is not one the game keeps, so events are not
                              // raised on it.
                              auto sdk = weakSdk.lock();
                              // Noted before the callback, so the ad is already the held one while
                              // onLoaded runs. The screen keeps it weakly: if the game drops the
                              // ad, it is freed.
                              if (sdk && ad && !error) sdk->screen.NoteDelivered(kind, ad, ad->Life());
                              // A fill passes an ad alone, a no-fill passes neither, an error
                              // passes the error alone, and an error with an ad passes both.
                              onLoaded(ad, error);
                          });
}

void LocalMobileAds::LoadInterstitialAd(const std::string& adUnitId, const ads::AdRequest& request,
                                        InterstitialLoadCallback onLoaded) {
    Load<LocalInterstitialAd>(AdKind::Interstitial, adUnitId, request, std::move(onLoaded));
}

void LocalMobileAds::LoadRewardedAd(const std::string& adUnitId, const ads::AdRequest& request,
                                    RewardedLoadCallback onLoaded) {
    Load<LocalRewardedAd>(AdKind::Rewarded, adUnitId, request, std::move(onLoaded));
}

void LocalMobileAds::OpenAdInspector(std::function<void(const std::optional<ads::AdError>&)> onClosed) {
    std::optional<ads::AdError> error;
    // A planned message makes the inspector report an error; without one it closes normally, with
    // no error.
    if (auto message = sdk_->plan.TakeInspector())
        error = MakeAdError(kInternalErrorCode, std::move(*message));
    sdk_->thread.Schedule(0, [onClosed = std::move(onClosed), error = std::move(error)] { onClosed(error); });
}

void LocalMobileAds::ExecuteOnMainThread(std::function<void()> action) {
    runtime_.PostToMainThread(std::move(action));
}

// A deterministic run's main thread waits here for the SDK's pass (a headless or scenario run, never
// the page's frame); the window and the page go on, and the SDK's callbacks reach the game through
// the main-thread queue, which each frame empties.
void LocalMobileAds::EndFrame(Runtime& runtime) {
    // The clock moves before the flush so that work coming due this frame is raised in it. A load
    // asked for at 5.0 s with a latency of 0.1 s ends in the first frame whose time is at least
    // 5.1 s.
    sdk_->thread.AdvanceTo(runtime.UnscaledNow());
    if (sdk_->thread.Deterministic()) sdk_->thread.Flush();
}

ScreenState LocalMobileAds::State() const {
    ScreenState state = sdk_->screen.State();
    // The screen does not know about the consent form, so its state is filled in here. The two are
    // read under separate locks, one after the other, not as a single snapshot.
    state.consentFormShowing = sdk_->consent->FormShowing();
    return state;
}

void LocalMobileAds::NoteRequest(const ads::AdRequest& request) {
    std::lock_guard lock(settingsMutex_);
    // Each load overwrites this, of either full-screen kind; banner loads do not pass through
    // here.
    lastKeywords_ = request.Keywords();
}

bool LocalMobileAds::PausesOnBackground() const {
    std::lock_guard lock(settingsMutex_);
    return pauseOnBackground_;
}

ads::RequestConfiguration LocalMobileAds::Configuration() const {
    std::lock_guard lock(settingsMutex_);
    return configuration_;
}

std::vector<std::string> LocalMobileAds::LastRequestKeywords() const {
    std::lock_guard lock(settingsMutex_);
    return lastKeywords_;
}

}  // namespace kerbside::adsim
