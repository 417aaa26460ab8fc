/*
 * Plays the consent flow: a status request, loading a form, showing it and storing the player's
 * answer. Update settles the status, LoadConsentForm delivers a form whose Show comes back to
 * ShowForm, and Dismiss or ConfirmChoices ends it through Close. Results reach the caller through
 * callbacks scheduled on the SDK's thread, not from inside the call. The callback held in showing_
 * doubles as the mark that a form is on screen, so at most one form is up at a time.
 */
#include "LocalConsentInformation.h"

#include <utility>

#include "LocalConsentForm.h"

namespace kerbside::adsim {

namespace {
constexpr int kInternalFormError = 1;
constexpr int kFormAlreadyShowingError = 4;
}  // namespace

LocalConsentInformation::LocalConsentInformation(AdsimThread& thread, AdsimPlan& plan, SettingsStore& store)
    : thread_(thread), plan_(plan), store_(store) {}

void LocalConsentInformation::Update(const ads::ConsentRequestParameters& parameters,
                                     UpdateCallback onUpdated) {
    std::optional<ads::FormError> failure = TakeFailure(Step::Update);
    // Done in the call itself rather than in the scheduled work, because it writes to the store.
    // The new status is therefore readable before onUpdated runs; a failed update leaves the old
    // one.
    if (!failure) SetStatus(StatusFor(parameters));
    thread_.Schedule(SecondsToTicks(plan_.Latency()), [onUpdated = std::move(onUpdated),
                                                       failure = std::move(failure)] { onUpdated(failure); });
}

ads::ConsentStatus LocalConsentInformation::StatusFor(const ads::ConsentRequestParameters& parameters) const {
    {
        std::lock_guard lock(mutex_);
        // A forced status wins over both the geography and the stored answer.
        if (forcedStatus_) return *forcedStatus_;
    }
    using ads::ConsentStatus;
    // A desktop outside any debug geography counts as outside the EEA.
    if (parameters.consentDebugSettings.debugGeography != ads::DebugGeography::EEA)
        return ConsentStatus::NotRequired;
    // Any stored status but Obtained leads to Required, so a player who only closed the form is
    // asked again.
    const bool accepted = store_.GetInt(kStatusKey, 0) == static_cast<int>(ConsentStatus::Obtained);
    return accepted ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void LocalConsentInformation::SetStatus(ads::ConsentStatus status) {
    {
        std::lock_guard lock(mutex_);
        status_ = status;
    }
    store_.SetInt(kStatusKey, static_cast<int>(status));
}

bool LocalConsentInformation::IsConsentFormAvailable() const {
    std::lock_guard lock(mutex_);
    return formAvailable_;
}

ads::ConsentStatus LocalConsentInformation::GetConsentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void LocalConsentInformation::LoadConsentForm(FormLoadCallback onLoaded) {
    std::optional<ads::FormError> failure = TakeFailure(Step::Load);
    thread_.Schedule(SecondsToTicks(plan_.Latency()),
                     [self = weak_from_this(), onLoaded = std::move(onLoaded), failure = std::move(failure)] {
                         if (failure) return onLoaded(nullptr, failure);
                         onLoaded(std::make_shared<LocalConsentForm>(self), std::nullopt);
                     });
}

void LocalConsentInformation::ShowForm(DismissCallback onDismissed) {
    // Taken before the lock below, since TakeFailure locks the same non-recursive mutex. A planned
    // failure also wins over the already-showing error, and neither disturbs the form on screen.
    std::optional<ads::FormError> failure = TakeFailure(Step::Show);
    std::lock_guard lock(mutex_);
    if (!failure && showing_)
        failure = ads::FormError(kFormAlreadyShowingError, "A consent form is already showing.");
    if (!failure) {
        // No callback is scheduled here; it waits until Close takes it.
        showing_ = std::move(onDismissed);
        return;
    }
    thread_.Schedule(
        0, [onDismissed = std::move(onDismissed), failure = std::move(failure)] { onDismissed(failure); });
}

void LocalConsentInformation::ForceStatus(ads::ConsentStatus status) {
    std::lock_guard lock(mutex_);
    forcedStatus_ = status;
}

void LocalConsentInformation::SetFormAvailable(bool available) {
    std::lock_guard lock(mutex_);
    formAvailable_ = available;
}

void LocalConsentInformation::FailNext(Step step, std::string message) {
    std::lock_guard lock(mutex_);
    // A second call for the same step before the failure is used replaces the first message.
    failures_[static_cast<std::size_t>(step)] = std::move(message);
}

std::optional<ads::FormError> LocalConsentInformation::TakeFailure(Step step) {
    std::lock_guard lock(mutex_);
    // Taking the message clears it, so one FailNext fails one call of that step.
    auto message = std::exchange(failures_[static_cast<std::size_t>(step)], std::nullopt);
    if (!message) return std::nullopt;
    return ads::FormError(kInternalFormError, std::move(*message));
}

const std::vector<std::string>& LocalConsentInformation::Purposes() {
    static const std::vector<std::string> purposes = {
        "Store and access information on a device", "Personalised advertising", "Personalised content",
        "Measure ad and content performance", "Audience research and service improvement"};
    return purposes;
}

bool LocalConsentInformation::Dismiss(bool accepted) {
    if (!accepted) return Close(std::nullopt);
    // Accepting allows all the purposes, which is stored as "11111" for the five listed.
    return Close(std::vector<bool>(Purposes().size(), true));
}

bool LocalConsentInformation::ConfirmChoices(const std::vector<bool>& allowed) {
    std::vector<bool> choices(Purposes().size(), false);
    // A short list leaves the rest refused and extra entries are ignored: {true} is stored as
    // "10000".
    for (std::size_t i = 0; i < choices.size() && i < allowed.size(); ++i) choices[i] = allowed[i];
    return Close(choices);
}

// With choices the player has answered the form (consent obtained, whatever was allowed); without
// them the form was only closed and consent is still required.
bool LocalConsentInformation::Close(const std::optional<std::vector<bool>>& choices) {
    DismissCallback onDismissed;
    {
        std::lock_guard lock(mutex_);
        if (!showing_) return false;
        // Taken and cleared under one lock, so a second close finds no form and returns false, and
        // the callback runs once. By the time it runs, another form may be shown.
        onDismissed = std::exchange(showing_, nullptr);
    }
    if (choices) {
        std::string stored;
        for (bool allowed : *choices) stored += allowed ? '1' : '0';
        // The lock is already released here, because SetStatus takes it again. Storing comes
        // before the callback is scheduled, so the callback reads the new status.
        store_.Group([&] {
            store_.SetString(kPurposesKey, stored);
            SetStatus(ads::ConsentStatus::Obtained);
        });
    }
    // Accepting and merely closing both report no error; the caller tells them apart by
    // GetConsentStatus.
    thread_.Schedule(0, [onDismissed = std::move(onDismissed)] { onDismissed(std::nullopt); });
    return true;
}

std::vector<bool> LocalConsentInformation::StoredChoices() const {
    const std::string stored = store_.GetString(kPurposesKey, "");
    std::vector<bool> choices(Purposes().size(), false);
    // A missing or short string leaves the remaining purposes refused, as does any character other
    // than '1'.
    for (std::size_t i = 0; i < choices.size() && i < stored.size(); ++i) choices[i] = stored[i] == '1';
    return choices;
}

bool LocalConsentInformation::FormShowing() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(showing_);
}

}  // namespace kerbside::adsim
