// How the command line asks for the game's window: the GL path, the screenshot folder, the size at
// start (any shape, portrait too), whether it starts fullscreen, the pixel density, and whether layouts are
// checked.
#pragma once

#include <optional>
#include <string>

#include "render/window/ScreenInsets.h"

namespace kerbside {

struct WindowSettings {
    bool gles = false;
    std::string screenshotDir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // The screen's pixel density to lay the controls out for, in place of the display's own.
    std::optional<float> dotsPerInch;
    // The insets to keep clear, in window pixels, in place of the platform's own.
    std::optional<ScreenInsets> safeInsets;
    // Each scene's settled frame (with --screenshot-dir) is checked against the layout rules.
    bool layoutCheck = false;
    bool overdraw = false;
};

}  // namespace kerbside
