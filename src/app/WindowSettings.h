// How the command line asks for the game's window: the GL path, the screenshot folder, the size at
// start (any shape, portrait too), whether it starts fullscreen, and whether layouts are checked.
#pragma once

#include <string>

namespace kerbside {

struct WindowSettings {
    bool gles = false;
    std::string screenshotDir;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Each scene's settled frame (with --screenshot-dir) is checked against the layout rules.
    bool layoutCheck = false;
    bool overdraw = false;
};

}  // namespace kerbside
