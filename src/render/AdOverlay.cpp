/*
 * Keeps a copy of what the ad link reports and both draws and hit-tests from that copy, so the
 * buttons on screen are the ones that answer. Update refreshes the copy and the canvas extent, and
 * runs the reward countdown. A press is remembered on pointer down and passed to the ad link on
 * release; its effect on screen appears only once a later Update reads the link again.
 */
#include "AdOverlay.h"

#include <cmath>

#include "UiPainter.h"

namespace kerbside {

namespace {

constexpr Point2 kBannerSize{640, 100};
constexpr Point2 kCloseSize{110, 110};
constexpr Point2 kDialogButtonSize{440, 110};
// Measured from the canvas centre with y up. At 440 wide the two buttons span -470 to -30 and 30
// to 470, leaving a gap of 60.
const Point2 kConsentButton{-250, -190};
const Point2 kManageButton{250, -190};

// The size is the full width and height, and the edges count as inside.
bool Inside(Point2 p, Point2 center, Point2 size) {
    return std::abs(p.x - center.x) <= size.x / 2 && std::abs(p.y - center.y) <= size.y / 2;
}

}  // namespace

void AdOverlay::Update(AdLink& ads, float seconds, Point2 visibleHalfExtent) {
    extent_ = visibleHalfExtent;
    const AdsOnScreen now = ads.OnScreen();
    // Compared before the copy is overwritten, so the countdown restarts on a change of kind and
    // not on every frame. Dropping the press keeps one begun on the previous screen from being
    // completed on the new one.
    if (now.fullScreen != shown_.fullScreen) {
        countdown_ = kRewardCountdownSeconds;
        rewardGranted_ = false;
        pressed_ = Target::None;
    }
    shown_ = now;
    if (shown_.fullScreen != FullScreenAdKind::Rewarded || rewardGranted_) return;
    countdown_ -= seconds;
    if (countdown_ > 0) return;
    // Makes later frames return early above, so the reward is not granted again while this ad
    // stays up.
    rewardGranted_ = true;
    ads.GrantReward(kRewardAmount);
}

AdOverlay::Target AdOverlay::TargetAt(Point2 p) const {
    // A full-screen ad hides the consent form, so the form's buttons must not answer beneath it;
    // Draw uses the same precedence.
    if (shown_.fullScreen != FullScreenAdKind::None) {
        // Draw repeats this position, so change both together. With an extent of 960 by 540 the
        // centre is (870, 450).
        const Point2 close{extent_.x - 90, extent_.y - 90};
        return Inside(p, close, kCloseSize) ? Target::Close : Target::None;
    }
    if (shown_.consentForm) {
        if (Inside(p, kConsentButton, kDialogButtonSize)) return Target::Consent;
        if (Inside(p, kManageButton, kDialogButtonSize)) return Target::Manage;
    }
    return Target::None;
}

void AdOverlay::PointerDown(Point2 p) { pressed_ = TargetAt(p); }

void AdOverlay::PointerUp(Point2 p, AdLink& ads) {
    const Target released = TargetAt(p);
    const Target pressed = pressed_;
    pressed_ = Target::None;
    // Sliding off a button and releasing elsewhere cancels the press; sliding back onto it before
    // release still counts.
    if (released != pressed) return;
    if (released == Target::Close) ads.CloseFullScreen();
    if (released == Target::Consent) ads.DismissConsent(true);
    if (released == Target::Manage) ads.DismissConsent(false);
}

void AdOverlay::DrawButton(UiPainter& painter, Point2 at, Point2 size, const std::string& label, Color color,
                           Target target) const {
    // Only the picture shrinks, from 440 to about 414 wide; the area that takes the press keeps
    // its full size.
    const float shrink = pressed_ == target ? 0.94f : 1;
    const Affine2D place = Affine2D::Compose(at.x, at.y, 0, shrink, shrink);
    painter.Shape(place, size.x, size.y, color, UiShape::RoundedRectangle);
    painter.Text(place, size.x, label, 44, {1, 1, 1, 1}, TextAlign::Center);
}

void AdOverlay::Draw(UiPainter& painter) const {
    if (shown_.banners > 0 && shown_.fullScreen == FullScreenAdKind::None) {
        // Half the banner's size in from the corner puts it flush with both edges: (640, 490) for
        // an extent of 960 by 540.
        const Affine2D banner =
            Affine2D::Translation(extent_.x - kBannerSize.x / 2, extent_.y - kBannerSize.y / 2);
        painter.Shape(banner, kBannerSize.x, kBannerSize.y, {0.97f, 0.97f, 0.97f, 1}, UiShape::Rectangle);
        // Eight units smaller, which leaves a light border of 4 on each side.
        painter.Shape(banner, kBannerSize.x - 8, kBannerSize.y - 8, {0.26f, 0.52f, 0.96f, 1},
                      UiShape::Rectangle);
        painter.Text(banner, kBannerSize.x, "Test Ad", 46, {1, 1, 1, 1}, TextAlign::Center);
    }
    if (shown_.fullScreen != FullScreenAdKind::None) {
        const bool rewarded = shown_.fullScreen == FullScreenAdKind::Rewarded;
        painter.Shape({}, extent_.x * 2, extent_.y * 2, {0.08f, 0.09f, 0.12f, 1}, UiShape::Rectangle);
        painter.Shape(Affine2D::Translation(0, 40), 1200, 560, {0.26f, 0.52f, 0.96f, 1},
                      UiShape::RoundedRectangle);
        painter.Text(Affine2D::Translation(0, 170), 1100, "Test Ad", 110, {1, 1, 1, 1}, TextAlign::Center);
        painter.Text(Affine2D::Translation(0, 20), 1100, rewarded ? "Rewarded video" : "Interstitial", 64,
                     {1, 1, 1, 0.9f}, TextAlign::Center);
        // Rounded up, so 4.2 seconds left reads as 5 and the last fraction of a second as 1, not
        // 0.
        const std::string status =
            !rewarded        ? "Close the ad to return to the game"
            : rewardGranted_ ? "Reward granted"
                             : "Reward in " + std::to_string(static_cast<int>(std::ceil(countdown_))) + " s";
        painter.Text(Affine2D::Translation(0, -120), 1100, status, 52, {1, 0.9f, 0.4f, 1}, TextAlign::Center);
        const Point2 close{extent_.x - 90, extent_.y - 90};
        const float shrink = pressed_ == Target::Close ? 0.9f : 1;
        const Affine2D closeAt = Affine2D::Compose(close.x, close.y, 0, shrink, shrink);
        painter.Shape(closeAt, kCloseSize.x, kCloseSize.y, {1, 1, 1, 0.9f}, UiShape::Circle);
        painter.Shape(closeAt, kCloseSize.x * 0.55f, kCloseSize.y * 0.55f, {0.1f, 0.1f, 0.1f, 1},
                      UiShape::Picture, UiPicture::Close);
        // Keeps the consent form from being painted over the ad.
        return;
    }
    if (!shown_.consentForm) return;
    painter.Shape({}, extent_.x * 2, extent_.y * 2, {0, 0, 0, 0.55f}, UiShape::Rectangle);
    painter.Shape(Affine2D::Translation(0, 20), 1240, 680, {0.98f, 0.98f, 0.98f, 1},
                  UiShape::RoundedRectangle);
    painter.Text(Affine2D::Translation(0, 260), 1100,
                 "Kerbside asks for your consent to use your personal data", 50, {0.1f, 0.1f, 0.12f, 1},
                 TextAlign::Center);
    painter.Text(
        Affine2D::Translation(0, 60), 1100,
        "Personalised advertising and content, advertising and content measurement, audience research "
        "and services development. (Test form)",
        36, {0.25f, 0.25f, 0.3f, 1}, TextAlign::Center);
    DrawButton(painter, kConsentButton, kDialogButtonSize, "Consent", {0.1f, 0.45f, 0.9f, 1},
               Target::Consent);
    DrawButton(painter, kManageButton, kDialogButtonSize, "Manage options", {0.45f, 0.47f, 0.52f, 1},
               Target::Manage);
}

}  // namespace kerbside
