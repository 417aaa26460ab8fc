// The local ads SDK's test ads and consent form on screen, as a phone's SDK shows them: the
// banner top-right labelled "Test Ad"; a full-screen interstitial or rewarded ad with a close
// button (the rewarded one grants its reward when its countdown ends); the consent form as a
// dialog with consent and manage buttons. While a full-screen ad or the form is up, it takes
// every pointer.
#pragma once

#include <string>

#include "Affine2D.h"
#include "WindowLinks.h"
#include "platform/Color.h"

namespace kerbside {

class UiPainter;

class AdOverlay {
  public:
    static constexpr float kRewardCountdownSeconds = 5;
    static constexpr double kRewardAmount = 10;

    // Reads what the SDK shows and runs the rewarded countdown on real (unscaled) time.
    void Update(AdLink& ads, float seconds, Point2 visibleHalfExtent);
    bool Modal() const { return shown_.fullScreen != FullScreenAdKind::None || shown_.consentForm; }
    // Pointers on a modal overlay; a press counts when released over the button it began on.
    void PointerDown(Point2 canvasPoint);
    void PointerUp(Point2 canvasPoint, AdLink& ads);
    void Draw(UiPainter& painter) const;

  private:
    enum class Target { None, Close, Consent, Manage };
    Target TargetAt(Point2 p) const;
    void DrawButton(UiPainter& painter, Point2 at, Point2 size, const std::string& label, Color color,
                    Target target) const;

    AdsOnScreen shown_;
    Point2 extent_{960, 540};
    float countdown_ = kRewardCountdownSeconds;
    bool rewardGranted_ = false;
    Target pressed_ = Target::None;
};

}  // namespace kerbside
