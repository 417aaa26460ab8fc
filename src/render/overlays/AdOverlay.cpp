/*
 * Draws test ads and a two-page consent form, and takes the presses on them. Update copies what
 * the ad link says is on screen, and both drawing and hit testing go by that copy, so a change
 * shows after the next Update. A press remembers its target, and a release acts when it ends on
 * the same one, calling back into the ad link or changing the page and switches held here. A
 * full-screen ad hides the banner and goes before the form.
 */
#include "AdOverlay.h"

#include <cmath>

#include "render/ui/UiPainter.h"

namespace kerbside {

namespace {

constexpr Point2 kBannerSize{640, 100};
// Every control a thumb's size on a small phone (126 canvas units at 48 CSS pixels on 915x412).
constexpr Point2 kCloseSize{130, 130};
constexpr Point2 kDialogButtonSize{440, 130};
const Point2 kLeftButton{-250, -190};
const Point2 kRightButton{250, -190};
// The second page stands almost the screen's height: a row per purpose above its two buttons.
const Point2 kChoicesPanelSize{1240, 1040};
const Point2 kChoicesLeftButton{-250, -420};
const Point2 kChoicesRightButton{250, -420};
constexpr float kFirstRowY = 300;
// Rows are 130 high, so a step of 140 leaves 10 between them. Five fit: the fifth, at -260, ends
// at -325, above the buttons' top edge at -355; a sixth would reach into them.
constexpr float kRowStep = 140;
constexpr Point2 kRowSize{1140, 130};
constexpr Point2 kSwitchSize{130, 64};
// The switch spans 415 to 545, inside the row's right edge at 570 and clear of the label, which
// ends at 360.
constexpr float kSwitchX = 480;
constexpr Color kDark{0.1f, 0.1f, 0.12f, 1};
constexpr Color kBlue{0.1f, 0.45f, 0.9f, 1};
constexpr Color kGrey{0.45f, 0.47f, 0.52f, 1};

bool Inside(Point2 p, Point2 center, Point2 size) {
    return std::abs(p.x - center.x) <= size.x / 2 && std::abs(p.y - center.y) <= size.y / 2;
}

float RowY(std::size_t row) { return kFirstRowY - kRowStep * static_cast<float>(row); }

}  // namespace

void AdOverlay::Update(AdLink& ads, float seconds, const ScreenFrame& frame) {
    extent_ = frame.visibleHalf;
    safe_ = frame.safeHalf;
    const AdsOnScreen now = ads.OnScreen();
    // A change in the kind of full-screen ad starts the countdown afresh and drops the press, so a
    // finger that was down before the ad appeared cannot close it on release.
    if (now.fullScreen != shown_.fullScreen) {
        countdown_ = kRewardCountdownSeconds;
        rewardGranted_ = false;
        pressed_ = {};
    }
    // Every showing of the form opens on its first page, the switches as the player left them.
    if (now.consentForm && !shown_.consentForm) {
        choicesPage_ = false;
        purposes_ = ads.ConsentPurposes();
        choices_ = ads.StoredConsentChoices();
        // Stored choices may differ in number from the purposes. Padding with false gives every
        // row a switch, which the indexing by row in drawing and in PointerUp relies on.
        choices_.resize(purposes_.size(), false);
        pressed_ = {};
    }
    // Set after the comparisons above, which need the state of the previous call.
    shown_ = now;
    if (shown_.fullScreen != FullScreenAdKind::Rewarded || rewardGranted_) return;
    countdown_ -= seconds;
    if (countdown_ > 0) return;
    // The flag is set before the grant and ends later calls at the check above, so one showing
    // pays once.
    rewardGranted_ = true;
    ads.GrantReward(kRewardAmount);
}

bool AdOverlay::BannerShown() const {
    return shown_.banners > 0 && shown_.fullScreen == FullScreenAdKind::None;
}

// Top right of the safe area: with a safe half of 960 by 540 the centre is 640, 490 and the banner
// touches both edges.
Point2 AdOverlay::BannerCenter() const { return {safe_.x - kBannerSize.x / 2, safe_.y - kBannerSize.y / 2}; }

Point2 AdOverlay::BannerSize() { return kBannerSize; }

// Goes in the order of what covers what. Under a full-screen ad the close button is the one
// target, and points elsewhere give an empty one. Hit areas are plain boxes, edges included, even
// for the round close button.
AdOverlay::Target AdOverlay::TargetAt(Point2 p) const {
    if (shown_.fullScreen != FullScreenAdKind::None) {
        const Point2 close{safe_.x - 90, safe_.y - 90};
        return Inside(p, close, kCloseSize) ? Target{Kind::Close} : Target{};
    }
    if (!shown_.consentForm) return {};
    if (!choicesPage_) {
        if (Inside(p, kLeftButton, kDialogButtonSize)) return {Kind::Consent};
        if (Inside(p, kRightButton, kDialogButtonSize)) return {Kind::Manage};
        return {};
    }
    if (Inside(p, kChoicesLeftButton, kDialogButtonSize)) return {Kind::AcceptAll};
    if (Inside(p, kChoicesRightButton, kDialogButtonSize)) return {Kind::Confirm};
    for (std::size_t row = 0; row < purposes_.size(); ++row)
        if (Inside(p, {0, RowY(row)}, kRowSize)) return {Kind::Purpose, static_cast<int>(row)};
    return {};
}

void AdOverlay::PointerDown(Point2 p) { pressed_ = TargetAt(p); }

void AdOverlay::PointerUp(Point2 p, AdLink& ads) {
    const Target released = TargetAt(p);
    const Target pressed = pressed_;
    pressed_ = {};
    // Sliding off before the release cancels. Two empty targets match too, and end in the None
    // case, which does nothing.
    if (released != pressed) return;
    switch (released.kind) {
        case Kind::Close:
            ads.CloseFullScreen();
            break;
        case Kind::Consent:
        case Kind::AcceptAll:
            ads.DismissConsent(true);
            break;
        case Kind::Manage:
            choicesPage_ = true;
            break;
        case Kind::Confirm:
            ads.ConfirmConsentChoices(choices_);
            break;
        case Kind::Purpose: {
            const auto row = static_cast<std::size_t>(released.purpose);
            // Flips the local copy alone; the ad link hears of it when Confirm passes the whole
            // list.
            choices_[row] = !choices_[row];
            break;
        }
        case Kind::None:
            break;
    }
}

void AdOverlay::DrawButton(UiPainter& painter, Point2 at, Point2 size, const std::string& label, Color color,
                           Target target) const {
    // Only the picture shrinks, 440 to about 414 wide; TargetAt keeps testing the full size, so a
    // press at the rim still holds.
    const float shrink = pressed_ == target ? 0.94f : 1;
    const Affine2D place = Affine2D::Compose(at.x, at.y, 0, shrink, shrink);
    painter.Shape(place, size.x, size.y, color, UiShape::RoundedRectangle);
    painter.Text(place, size.x - 40, label, 40, {1, 1, 1, 1}, TextAlign::Center);
}

void AdOverlay::Draw(UiPainter& painter) const {
    if (BannerShown()) {
        const Point2 c = BannerCenter();
        const Affine2D banner = Affine2D::Translation(c.x, c.y);
        painter.Shape(banner, kBannerSize.x, kBannerSize.y, {0.97f, 0.97f, 0.97f, 1}, UiShape::Rectangle);
        painter.Shape(banner, kBannerSize.x - 8, kBannerSize.y - 8, {0.26f, 0.52f, 0.96f, 1},
                      UiShape::Rectangle);
        painter.Text(banner, kBannerSize.x - 40, "Test Ad", 46, {1, 1, 1, 1}, TextAlign::Center);
    }
    if (shown_.fullScreen != FullScreenAdKind::None) {
        const bool rewarded = shown_.fullScreen == FullScreenAdKind::Rewarded;
        painter.Shape({}, extent_.x * 2, extent_.y * 2, {0.08f, 0.09f, 0.12f, 1}, UiShape::Rectangle);
        painter.Shape(Affine2D::Translation(0, 40), 1200, 560, {0.26f, 0.52f, 0.96f, 1},
                      UiShape::RoundedRectangle);
        painter.Text(Affine2D::Translation(0, 170), 1100, "Test Ad", 110, {1, 1, 1, 1}, TextAlign::Center);
        painter.Text(Affine2D::Translation(0, 20), 1100, rewarded ? "Rewarded video" : "Interstitial", 64,
                     {1, 1, 1, 0.9f}, TextAlign::Center);
        // Rounded up, so 2.3 seconds left reads 3 and the count does not show 0 while the reward
        // is pending.
        const std::string status =
            !rewarded        ? "Close the ad to return to the game"
            : rewardGranted_ ? "Reward granted"
                             : "Reward in " + std::to_string(static_cast<int>(std::ceil(countdown_))) + " s";
        painter.Text(Affine2D::Translation(0, -120), 1100, status, 52, {1, 0.9f, 0.4f, 1}, TextAlign::Center);
        // The same point as in TargetAt; move both together or the drawn cross and its hit area
        // part.
        const Point2 close{safe_.x - 90, safe_.y - 90};
        const float shrink = pressed_ == Target{Kind::Close} ? 0.9f : 1;
        const Affine2D closeAt = Affine2D::Compose(close.x, close.y, 0, shrink, shrink);
        painter.Shape(closeAt, kCloseSize.x, kCloseSize.y, {1, 1, 1, 0.9f}, UiShape::Circle);
        painter.Shape(closeAt, kCloseSize.x * 0.55f, kCloseSize.y * 0.55f, {0.1f, 0.1f, 0.1f, 1},
                      UiShape::Picture, UiPicture::Close);
        // Leaves the form undrawn under the ad, in step with TargetAt.
        return;
    }
    if (!shown_.consentForm) return;
    painter.Shape({}, extent_.x * 2, extent_.y * 2, {0, 0, 0, 0.55f}, UiShape::Rectangle);
    if (choicesPage_)
        DrawConsentChoices(painter);
    else
        DrawConsentFirstPage(painter);
}

void AdOverlay::DrawConsentFirstPage(UiPainter& painter) const {
    painter.Shape(Affine2D::Translation(0, 20), 1240, 680, {0.98f, 0.98f, 0.98f, 1},
                  UiShape::RoundedRectangle);
    painter.Text(Affine2D::Translation(0, 260), 1100,
                 "Kerbside asks for your consent to use your personal data", 50, kDark, TextAlign::Center);
    painter.Text(
        Affine2D::Translation(0, 60), 1100,
        "Personalised advertising and content, advertising and content measurement, audience research "
        "and services development. (Test form)",
        36, {0.25f, 0.25f, 0.3f, 1}, TextAlign::Center);
    DrawButton(painter, kLeftButton, kDialogButtonSize, "Consent", kBlue, {Kind::Consent});
    DrawButton(painter, kRightButton, kDialogButtonSize, "Manage options", kGrey, {Kind::Manage});
}

void AdOverlay::DrawConsentChoices(UiPainter& painter) const {
    painter.Shape({}, kChoicesPanelSize.x, kChoicesPanelSize.y, {0.98f, 0.98f, 0.98f, 1},
                  UiShape::RoundedRectangle);
    painter.Text(Affine2D::Translation(0, 440), 1100, "Manage your data choices", 50, kDark,
                 TextAlign::Center);
    for (std::size_t row = 0; row < purposes_.size(); ++row) {
        const float y = RowY(row);
        const bool on = choices_[row];
        const bool pushed = pressed_ == Target{Kind::Purpose, static_cast<int>(row)};
        painter.Shape(Affine2D::Translation(0, y), kRowSize.x, kRowSize.y,
                      pushed ? Color{0.88f, 0.9f, 0.94f, 1} : Color{0.94f, 0.95f, 0.97f, 1},
                      UiShape::RoundedRectangle);
        painter.Text(Affine2D::Translation(-90, y), 900, purposes_[row], 32, kDark, TextAlign::Left);
        painter.Shape(Affine2D::Translation(kSwitchX, y), kSwitchSize.x, kSwitchSize.y,
                      on ? kBlue : Color{0.7f, 0.72f, 0.76f, 1}, UiShape::RoundedRectangle);
        // The knob moves half of width less height to either side: (130 - 64) / 2 is 33, so its
        // centre is at 513 when on and 447 when off.
        const float knobX = kSwitchX + (on ? 1.f : -1.f) * (kSwitchSize.x - kSwitchSize.y) / 2;
        painter.Shape(Affine2D::Translation(knobX, y), kSwitchSize.y - 12, kSwitchSize.y - 12, {1, 1, 1, 1},
                      UiShape::Circle);
    }
    DrawButton(painter, kChoicesLeftButton, kDialogButtonSize, "Accept all", kGrey, {Kind::AcceptAll});
    DrawButton(painter, kChoicesRightButton, kDialogButtonSize, "Confirm choices", kBlue, {Kind::Confirm});
}

}  // namespace kerbside
