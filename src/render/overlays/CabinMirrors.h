// The mirrors of the bus's cab, in the cockpit view. A child of the cab's "Cockpit" whose name
// starts with "Mirror" and that has a "Glass" child is a mirror; the glass is a box whose scale is
// its size and whose +z faces away from the driver. Each shows what its glass reflects to the
// driver's eye: a picture drawn from the glass along the line of sight turned back by the glass,
// laid over the glass where the view shows it, left turned for right as a mirror turns it. The
// pictures are as small as the glass on screen and redrawn in turn, one every other frame, so the
// mirrors cost a fraction of one small view each frame; a mirror sees 150 m back, into fog. A mirror sees the
// bus from outside: its flank shows along the mirror's edge, as it does in a real bus's.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "render/scene/CameraView.h"
#include "render/ui/Affine2D.h"
#include "render/window/BufferedPicture.h"
#include "render/window/RenderWindow.h"

namespace kerbside {

class DebugLog;
class GameObject;
class SceneGraph;
class SceneRenderer;
class UiPainter;

class CabinMirrors {
  public:
    static constexpr int kMostMirrors = 4;
    static constexpr int kFramesPerPicture = 2;  // a mirror's picture is redrawn every this many frames each
    static constexpr float kMirrorFov = 30;      // vertical, a convex mirror's
    static constexpr float kMirrorReach = 150;   // metres seen in a mirror

    // Where a box's face shows in a view of that aspect, in normalised device coordinates (-1 to
    // 1, +y up): the rectangle around its corners; none when any corner is behind the eye.
    struct ScreenRect {
        Point2 center, halfSize;
    };
    static std::optional<ScreenRect> FaceOnScreen(const CameraView& view, float aspect, Vector3 center,
                                                  Vector3 halfRight, Vector3 halfUp);
    // The way `seen` (from the eye to the glass) goes on after a glass facing along `normal`.
    static Vector3 Reflect(Vector3 seen, Vector3 normal);

    // Finds the mirrors of the cab the view is from and where their glass shows in a window of
    // `drawable` pixels; none when the view is from no cab.
    void Prepare(const CameraView& view, WindowSize drawable, const UiPainter& painter);
    // Draws the pictures that are due; between the frame's recording and its 3D view.
    void Render(const SceneGraph& graph, SceneRenderer& scene, DebugLog& log);
    // Records the pictures over their glass.
    void Draw(UiPainter& painter) const;
    // Some mirror's glass is on screen.
    bool Shown() const { return !mirrors_.empty(); }

  private:
    struct Mirror {
        CameraView camera;    // the reflected view
        Point2 center, size;  // the glass on the canvas
        WindowSize pixels;    // of its picture
    };
    std::optional<Mirror> Place(const GameObject& glass, const CameraView& view, WindowSize drawable,
                                const UiPainter& painter) const;
    void Redraw(int mirror, const SceneGraph& graph, SceneRenderer& scene, DebugLog& log);

    std::vector<Mirror> mirrors_;
    std::array<BufferedPicture, kMostMirrors> pictures_;
    int frames_ = 0;
    int nextMirror_ = 0;
};

}  // namespace kerbside
