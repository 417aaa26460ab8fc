/*
 * Turns each game-side ad request into an SDK call whose callbacks write status lines through
 * PrintStatus. Banners go through a view that is created, given its handlers and then loaded.
 * Interstitial and rewarded loads share one path: FinishFullScreenLoad rejects failures, stores
 * the delivered ad under the lock and attaches handlers, while the show methods take a locked copy
 * of the stored pointer. Awake must run before any request, since it reads the unit ids that the
 * loads pass on. Every callback given to the SDK is wrapped by `callbacks_`, because it captures
 * `this`.
 */
#include "GoogleAdMobController.h"

#include "DoubleText.h"
#include "platform/ClassBuilder.h"
#include "platform/DebugLog.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"
#include "platform/ads/AdRequestBuilder.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RequestConfiguration.h"

namespace kerbside {

Ref<GoogleAdMobController> GoogleAdMobController::instance;

namespace {

constexpr const char* kRequestKeyword = "tamba-admob-sample";

// The public test units of the ad network, for a settings file that names none.
constexpr const char* kTestBannerUnitId = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kTestInterstitialUnitId = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kTestRewardedUnitId = "ca-app-pub-3940256099942544/5224354917";

// The network's sample format, kept as it is, closing parenthesis missing included: log readers match it.
std::string PaidEventLine(const std::string& text, const ads::AdValue& value) {
    return text + " (currency: " + value.currencyCode + ", value: " + std::to_string(value.value);
}

}  // namespace

const ClassInfo& GoogleAdMobController::StaticClass() {
    using C = GoogleAdMobController;
    // Built on the first call and shared by later ones. The names are plain strings, so renaming a
    // C++ method does not change the name it is registered under.
    static const ClassInfo info = DescribeClass<C>("GoogleAdMobController", [](ClassBuilder<C>& c) {
        c.StaticField("instance", &C::instance)
            .Method("RequestBannerAd", &C::RequestBannerAd)
            .Method("DestroyBannerAd", &C::DestroyBannerAd)
            .Method("RequestAndLoadInterstitialAd", &C::RequestAndLoadInterstitialAd)
            .Method("ShowInterstitialAd", &C::ShowInterstitialAd)
            .Method("DestroyInterstitialAd", &C::DestroyInterstitialAd)
            .Method("RequestAndLoadRewardedAd", &C::RequestAndLoadRewardedAd)
            .Method("ShowRewardedAd", &C::ShowRewardedAd)
            .Method("OpenAdInspector", &C::OpenAdInspector)
            .Method("LoadUmpScene", &C::LoadUmpScene);
    });
    return info;
}

// A destructor's body runs before its members and base class are destroyed, so the callbacks are
// cut off while everything they reach through `this` still exists.
GoogleAdMobController::~GoogleAdMobController() { callbacks_.Revoke(); }

// The ids are read once here and kept, so a later change to the configuration does not affect this
// object's requests. Until this has run they are empty strings.
void GoogleAdMobController::Awake() {
    instance = this;
    bannerUnitId_ = world().Config("ads.bannerUnitId", kTestBannerUnitId);
    interstitialUnitId_ = world().Config("ads.interstitialUnitId", kTestInterstitialUnitId);
    rewardedUnitId_ = world().Config("ads.rewardedUnitId", kTestRewardedUnitId);
}

// The request configuration is handed over before Initialize so that it is already set when
// initialization begins. Completion is only logged: no flag is kept, and the request methods do
// not wait for it.
void GoogleAdMobController::Start() {
    Sdk().SetiOSAppPauseOnBackground(true);
    ads::RequestConfiguration configuration;
    configuration.SetTagForUnderAgeOfConsent(true);
    Sdk().SetRequestConfiguration(configuration);
    Sdk().Initialize(callbacks_.Guard(
        [this](const ads::InitializationStatus& status) { HandleInitCompleteAction(status); }));
}

ads::MobileAds& GoogleAdMobController::Sdk() const { return world().Ads(); }

// Called from the main thread and from SDK callbacks, so it must not touch state that belongs to
// one thread, nor be called with heldMutex_ held for longer than needed.
void GoogleAdMobController::PrintStatus(const std::string& message) {
    world().Log().Debug(message);
    Sdk().ExecuteOnMainThread([] {});
}

ads::AdRequest GoogleAdMobController::CreateAdRequest() const {
    return ads::AdRequestBuilder().AddKeyword(kRequestKeyword).Build();
}

void GoogleAdMobController::HandleInitCompleteAction(const ads::InitializationStatus&) {
    world().Log().Debug("Initialization complete.");
    Sdk().ExecuteOnMainThread([] {});
}

void GoogleAdMobController::RequestBannerAd() {
    PrintStatus("Requesting Banner ad.");
    // The pointer stays set after DestroyBannerAd, so a destroy followed by a new request calls
    // Destroy twice on the same view.
    if (bannerView) bannerView->Destroy();
    bannerView = Sdk().CreateBannerView(bannerUnitId_, ads::AdSize::Banner(), ads::AdPosition::TopRight);
    // Handlers go on before LoadAd, so a load that ends quickly still finds its loaded or failed
    // handler in place.
    AttachBannerHandlers(*bannerView);
    bannerView->LoadAd(CreateAdRequest());
}

void GoogleAdMobController::AttachBannerHandlers(ads::BannerView& banner) {
    // The inner lambda copies `text` because the handler runs long after the temporary string
    // passed in here is gone.
    auto line = [this](const std::string& text) {
        return callbacks_.Guard([this, text] { PrintStatus(text); });
    };
    banner.OnBannerAdLoaded.Add(line("Banner ad loaded."));
    banner.OnBannerAdLoadFailed.Add(callbacks_.Guard([this](const ads::AdError& error) {
        PrintStatus("Banner ad failed to load with error: " + error.GetMessage());
    }));
    banner.OnAdImpressionRecorded.Add(line("Banner ad recorded an impression."));
    banner.OnAdClicked.Add(line("Banner ad recorded a click."));
    banner.OnAdFullScreenContentOpened.Add(line("Banner ad opening."));
    banner.OnAdFullScreenContentClosed.Add(line("Banner ad closed."));
    banner.OnAdPaid.Add(callbacks_.Guard([this](const ads::AdValue& value) {
        PrintStatus(PaidEventLine("Banner ad received a paid event.", value));
    }));
}

void GoogleAdMobController::DestroyBannerAd() {
    if (bannerView) bannerView->Destroy();
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    PrintStatus("Requesting Interstitial ad.");
    // The old ad is destroyed but stays in its slot; if the new load fails, the slot still holds
    // that destroyed ad.
    if (auto held = HeldInterstitial()) held->Destroy();
    Sdk().LoadInterstitialAd(
        interstitialUnitId_, CreateAdRequest(),
        callbacks_.Guard(
            [this](std::shared_ptr<ads::InterstitialAd> ad, const std::optional<ads::AdError>& error) {
                // The slot is passed by reference to the member, so the helper can fill it under
                // the lock. The nullptr becomes an empty function: closing an interstitial starts
                // no new load.
                FinishFullScreenLoad("Interstitial", std::move(ad), error, interstitialAd, nullptr);
            }));
}

void GoogleAdMobController::ShowInterstitialAd() {
    // A non-null pointer only means that some load once succeeded, so CanShowAd is asked as well.
    auto held = HeldInterstitial();
    if (held && held->CanShowAd())
        held->Show();
    else
        PrintStatus("Interstitial ad is not ready yet.");
}

void GoogleAdMobController::DestroyInterstitialAd() {
    if (auto held = HeldInterstitial()) held->Destroy();
}

// May run on the SDK's thread too: the closed handler of a rewarded ad calls it.
void GoogleAdMobController::RequestAndLoadRewardedAd() {
    // The stored rewarded ad is left alone until a new one is delivered. A failed load attaches no
    // closed handler and is not retried here, so the chain of automatic loads stops until this
    // method is called again.
    PrintStatus("Requesting Rewarded ad.");
    Sdk().LoadRewardedAd(rewardedUnitId_, CreateAdRequest(),
                         callbacks_.Guard([this](std::shared_ptr<ads::RewardedAd> ad,
                                                 const std::optional<ads::AdError>& error) {
                             // Closing a rewarded ad starts loading the next one.
                             FinishFullScreenLoad("Rewarded", std::move(ad), error, rewardedAd,
                                                  [this] { RequestAndLoadRewardedAd(); });
                         }));
}

void GoogleAdMobController::ShowRewardedAd() {
    auto held = HeldRewarded();
    if (!held) {
        PrintStatus("Rewarded ad is not ready yet.");
        return;
    }
    // DoubleText keeps whole amounts short: 10 is logged as "10", where std::to_string would give
    // "10.000000".
    held->Show(callbacks_.Guard([this](const ads::Reward& reward) {
        PrintStatus("Rewarded ad granted a reward: " + DoubleText(reward.amount));
    }));
}

void GoogleAdMobController::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    Sdk().OpenAdInspector(callbacks_.Guard([this](const std::optional<ads::AdError>& error) {
        if (error)
            PrintStatus("Ad inspector failed to open with error: " + error->ToString());
        else
            PrintStatus("Ad inspector opened successfully.");
    }));
}

void GoogleAdMobController::LoadUmpScene() { world().Scenes().Load("GoogleUmpScene"); }

// Runs on the SDK's thread. An error wins over an ad delivered with it: such an ad is never kept.
template <class Ad>
void GoogleAdMobController::FinishFullScreenLoad(const std::string& kind, std::shared_ptr<Ad> ad,
                                                 const std::optional<ads::AdError>& error,
                                                 std::shared_ptr<Ad>& slot,
                                                 std::function<void()> afterClosed) {
    // Both failure exits leave the slot and the previous ad untouched. With kind "Interstitial"
    // and message "No fill." the line reads "Interstitial ad failed to load with error: No fill."
    if (error) {
        PrintStatus(kind + " ad failed to load with error: " + error->GetMessage());
        return;
    }
    if (!ad) {
        PrintStatus(kind + " ad failed to load.");
        return;
    }
    PrintStatus(kind + " ad loaded.");
    {
        // The lock covers only the assignment, so logging and attaching handlers never hold up a
        // main-thread reader. `ad` is copied, not moved, because it is used again below.
        std::lock_guard lock(heldMutex_);
        slot = ad;
    }
    AttachFullScreenHandlers(*ad, kind, std::move(afterClosed));
}

void GoogleAdMobController::AttachFullScreenHandlers(ads::FullScreenAd& ad, const std::string& kind,
                                                     std::function<void()> afterClosed) {
    // Capturing `kind` by reference is fine here because this helper is used only during the call;
    // each handler it returns owns the joined text, such as "Rewarded" + " ad opening.".
    auto line = [this, &kind](const std::string& text) {
        return callbacks_.Guard([this, line = kind + text] { PrintStatus(line); });
    };
    ad.OnAdFullScreenContentOpened.Add(line(" ad opening."));
    ad.OnAdFullScreenContentClosed.Add(
        callbacks_.Guard([this, line = kind + " ad closed.", afterClosed = std::move(afterClosed)] {
            // Logged before the follow-up runs, so "Rewarded ad closed." comes before "Requesting
            // Rewarded ad." in the log.
            PrintStatus(line);
            // Calling an empty std::function throws std::bad_function_call, and interstitials pass
            // an empty one.
            if (afterClosed) afterClosed();
        }));
    ad.OnAdImpressionRecorded.Add(line(" ad recorded an impression."));
    ad.OnAdClicked.Add(line(" ad recorded a click."));
    ad.OnAdFullScreenContentFailed.Add(
        callbacks_.Guard([this, prefix = kind + " ad failed to show with error: "](
                             const ads::AdError& error) { PrintStatus(prefix + error.GetMessage()); }));
    ad.OnAdPaid.Add(
        callbacks_.Guard([this, text = kind + " ad received a paid event."](const ads::AdValue& value) {
            PrintStatus(PaidEventLine(text, value));
        }));
}

// Returns a copy of the pointer, so the caller's ad stays alive after the lock is released even if
// a load callback replaces the slot meanwhile.
std::shared_ptr<ads::InterstitialAd> GoogleAdMobController::HeldInterstitial() const {
    std::lock_guard lock(heldMutex_);
    return interstitialAd;
}

std::shared_ptr<ads::RewardedAd> GoogleAdMobController::HeldRewarded() const {
    std::lock_guard lock(heldMutex_);
    return rewardedAd;
}

}  // namespace kerbside
