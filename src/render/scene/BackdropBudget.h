// What a scene's own camera (a menu's backdrop) may cost on a large screen. Each new picture of a
// backdrop costs about as much as the window has pixels (its view, and the pass that lays the UI over
// it), so a camera with a pixel budget asks for fewer pictures on a window larger than its budget:
// the cost a second stays about what it is at the budget's size, down to one picture a second. The
// view keeps the camera's share of the window's resolution at any size: drawn smaller on a large
// screen, its edges would be coarser there than on a small one.
#pragma once

#include "render/window/RenderWindow.h"

namespace kerbside {

class Camera;

struct BackdropBudget {
    float framesPerSecond = 0;  // 0: every frame
    float resolutionScale = 1;

    static BackdropBudget For(const Camera& camera, WindowSize drawable);
};

}  // namespace kerbside
