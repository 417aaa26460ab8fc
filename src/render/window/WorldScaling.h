// How much of the window's resolution the 3D view is drawn at, to hold the frame rate on a dense
// screen or a slow GPU: between half (less on a dense screen) and all of the drawable in each axis.
// Adaptive, it follows the
// measured frame times, changing in small steps and seldom, so that the picture does not pump: it
// steps down after a second of slow frames, and up again only after several seconds of fast ones,
// never back above a scale that was too slow within the last half minute. Below full size the view
// also costs a pass that stretches it over the window, on a software renderer as much as a third of
// the view's own pixels, so a scale just under full would be slower than full: the first step down
// goes straight to kMostBelowFull, and a rise from there straight back. Fixed, it stays put.
#pragma once

#include <optional>

namespace kerbside {

class WorldScaling {
  public:
    // The least fixed scale, and the least adaptive one on an ordinary screen.
    static constexpr float kLeast = 0.5f;
    // An adaptive view keeps at least this many pixels (half of a 1280x720 window in each axis)
    // rather than half the drawable's: on a dense screen (a phone at three device pixels to the CSS
    // pixel) it may go down to near the CSS pixels' density, which is what the 3D view needs there,
    // while the UI drawn over it keeps the screen's full sharpness. Never below kLeastOnDenseScreens.
    static constexpr double kLeastPixels = 640.0 * 360.0;
    static constexpr float kLeastOnDenseScreens = 0.25f;
    static constexpr float kStep = 0.1f;
    static constexpr float kMostBelowFull = 0.6f;
    static constexpr double kTargetFrameSeconds = 1.0 / 60;

    // The store's setting: 0 (or no key) lets the graphics quality and the platform choose,
    // 50 to 100 fixes that percentage, 1 asks for adaptive everywhere.
    static constexpr const char* kSettingKey = "settings.worldScale";
    static constexpr int kPlatformChoice = 0;
    static constexpr int kAdaptive = 1;
    // The most an adaptive scale rises to at low graphics quality: a player who chose it has a
    // slow device, and a softer picture there costs less than a stutter.
    static constexpr float kMostAtLowQuality = 0.75f;

    // The scaling a stored setting asks for at a graphics quality (SceneDetail's 0 low, 1 medium,
    // 2 high) on this platform. Left to them, high is full size on the desktop and adaptive in a
    // browser; medium is adaptive everywhere; low adaptive below kMostAtLowQuality.
    static WorldScaling ForSetting(int setting, int quality, bool adaptiveByDefault);
    static WorldScaling Fixed(float scale);
    static WorldScaling Adaptive(float most = 1);

    // The drawable the view is drawn for: an adaptive scale's floor follows its pixel count.
    void SetDrawable(int width, int height);
    float Least() const { return least_; }
    // A frame ended `seconds` after the one before it.
    void FrameEnded(double seconds);
    float Scale() const { return scale_; }
    bool IsAdaptive() const { return adaptive_; }

  private:
    WorldScaling(float scale, bool adaptive) : scale_(scale), most_(scale), adaptive_(adaptive) {}
    void Judge(double meanSeconds);

    float scale_ = 1;
    float most_ = 1;
    float least_ = kLeast;
    bool adaptive_ = false;
    double windowSeconds_ = 0;  // frames measured since the last judgement
    int windowFrames_ = 0;
    double sinceChange_ = 0;        // seconds
    double fastFor_ = 0;            // seconds of fast frames in a row
    std::optional<float> tooSlow_;  // the least scale found too slow lately
    double tooSlowFor_ = 0;         // seconds since then
};

}  // namespace kerbside
