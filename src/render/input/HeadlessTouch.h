// Touches in a run without a window (the scenario console's `touch`): they land on the on-screen
// controls shown, the walker's while a walker is out, else the driving controls of the current
// mobile-controller mode, laid out on the 1920x1080 reference canvas as a 16:9 window shows them,
// and go into the frame's input at once, so the next fixed step drives (or walks) with them. With
// nothing drawn there are no UI buttons to hit (`press` clicks those), and the controls take
// touches whatever the scene shows.
#pragma once

#include "SyntheticInput.h"
#include "engine/EngineSystem.h"
#include "render/overlays/DrivingOverlay.h"
#include "render/overlays/WalkingOverlay.h"

namespace kerbside {

class HeadlessTouch final : public EngineSystem {
  public:
    void Touch(Runtime& runtime, int finger, Point2 canvasPoint, TouchPhase phase);

    // A released wheel or stick springs back by the frame's time; the walker's look starts again.
    void EndFrame(Runtime& runtime) override;
    void SceneChanged(Runtime& runtime) override;

  private:
    TouchControls& LayOut(Runtime& runtime);
    void Write(Runtime& runtime, float seconds);

    DrivingOverlay driving_;
    WalkingOverlay walking_;
    bool touched_ = false;  // until the first touch the window, if any, owns the on-screen controls
};

}  // namespace kerbside
