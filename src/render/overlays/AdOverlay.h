// The local ads SDK's test ads and consent form on screen, as a phone's SDK shows them: the
// banner top-right labelled "Test Ad"; a full-screen interstitial or rewarded ad with a close
// button (the rewarded one grants its reward when its countdown ends); the consent form as a
// dialog with consent and manage buttons, and behind "Manage options" a second page with a switch
// per purpose, "Accept all" and "Confirm choices". While a full-screen ad or the form is up, it
// takes every pointer.
#pragma once

#include <string>
#include <vector>

#include "platform/Color.h"
#include "render/ui/Affine2D.h"
#include "render/ui/UiLayout.h"
#include "render/window/WindowLinks.h"

namespace kerbside {

class UiPainter;

class AdOverlay {
  public:
    static constexpr float kRewardCountdownSeconds = 5;
    static constexpr double kRewardAmount = 10;

    // Reads what the SDK shows and runs the rewarded countdown on real (unscaled) time.
    void Update(AdLink& ads, float seconds, const ScreenFrame& frame);
    bool Modal() const { return shown_.fullScreen != FullScreenAdKind::None || shown_.consentForm; }
    // Pointers on a modal overlay; a press counts when released over the button it began on.
    void PointerDown(Point2 canvasPoint);
    void PointerUp(Point2 canvasPoint, AdLink& ads);
    void Draw(UiPainter& painter) const;
    // The banner's centre and size in canvas units, when one is on screen.
    bool BannerShown() const;
    Point2 BannerCenter() const;
    static Point2 BannerSize();

  private:
    enum class Kind { None, Close, Consent, Manage, AcceptAll, Confirm, Purpose };
    struct Target {
        Kind kind = Kind::None;
        int purpose = 0;
        bool operator==(const Target&) const = default;
    };
    Target TargetAt(Point2 p) const;
    void DrawButton(UiPainter& painter, Point2 at, Point2 size, const std::string& label, Color color,
                    Target target) const;
    void DrawConsentFirstPage(UiPainter& painter) const;
    void DrawConsentChoices(UiPainter& painter) const;

    AdsOnScreen shown_;
    bool choicesPage_ = false;
    std::vector<std::string> purposes_;
    std::vector<bool> choices_;
    Point2 extent_{960, 540};  // half the visible canvas
    Point2 safe_{960, 540};    // half the safe area, where the SDK places the banner and buttons
    float countdown_ = kRewardCountdownSeconds;
    bool rewardGranted_ = false;
    Target pressed_;
};

}  // namespace kerbside
