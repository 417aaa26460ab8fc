// The 3D view drawn at the resolution WorldScaling chooses: below the window's, into an offscreen
// picture stretched over the window, so that the UI drawn over it afterwards stays at the window's
// full resolution and sharp. At full scale the view is drawn straight into the window.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "FullWindowPass.h"
#include "GlPath.h"
#include "RenderTarget.h"
#include "RenderWindow.h"
#include "WorldScaling.h"

namespace kerbside {

class WorldResolution {
  public:
    // Builds the program that stretches the picture over the window, so that a driver that cannot is
    // known at the start; false with `error` set.
    bool Init(GlPath path, std::string& error);
    // The stored setting (WorldScaling::kSettingKey) and graphics quality; unchanged ones keep the
    // adaptive scale reached so far. See WorldScaling::ForSetting.
    void ApplySetting(int setting, int quality);
    float Scale() const;
    // The most the scene's camera asks for (0.25 to 1), on top of the setting; 1 for no limit.
    void SetCeiling(float ceiling);

    // Whether the last 3D picture is still there to show again for a drawable of that size (it was
    // drawn below the window's resolution, into its own picture, at that size).
    bool HasPictureFor(WindowSize drawable) const;
    // Shows that picture again, as FinishWorld does after a fresh one.
    void ShowLastPicture(WindowSize drawable);
    // Ends a view drawn below the window's resolution without bringing it into the window: its
    // picture (PictureTexture) is laid under the UI by whoever asked (LayeredFrame).
    void KeepPicture(WindowSize drawable);
    unsigned PictureTexture() const { return target_.Texture(); }

    // Binds where the 3D view is drawn, with its viewport set, and returns its size.
    WindowSize BeginWorld(WindowSize drawable);
    // Brings the 3D view into the window, smoothly stretched, the window's viewport set.
    void FinishWorld(WindowSize drawable);
    // A frame ended, drawn or not (an unchanged picture is not drawn again): its time since the
    // last one moves an adaptive scale. True when the scale changed.
    bool FrameEnded();

  private:
    bool Backdrop() const;
    // Stretches the picture in target_ over the window.
    void Stretch(WindowSize drawable);

    WorldScaling scaling_ = WorldScaling::Fixed(1);
    std::optional<std::pair<int, int>> setting_;  // and quality
    RenderTarget target_;
    FullWindowPass stretch_;
    float ceiling_ = 1;
    int backdropSamples_ = 1;
    bool scaled_ = false;                   // this frame's view went into target_
    std::optional<WindowSize> pictureFor_;  // the drawable target_ holds a picture for
    std::chrono::steady_clock::time_point lastEnded_{};
};

}  // namespace kerbside
