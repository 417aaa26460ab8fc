// The window's picture put together from two layers, for a screen whose 3D view is a slow backdrop
// drawn below the window's resolution (a menu over its street): the view's last picture, and the UI
// drawn into a picture of its own only when it changes. One pass lays the UI over the view. On a
// software renderer every shape and text of the UI costs as much again each time it is drawn, so a
// new picture of the backdrop then costs that one pass instead of the whole UI again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "render/window/FullWindowPass.h"
#include "render/window/GlPath.h"
#include "render/window/RenderTarget.h"
#include "render/window/RenderWindow.h"

namespace kerbside {

class UiPainter;

class LayeredFrame {
  public:
    // Builds the program once, so that a driver that cannot is known at the start.
    bool Init(GlPath path, std::string& error);
    // Draws what the painter recorded into the UI layer, unless the layer already holds that
    // (`contentHash`) at this size.
    void PaintUi(UiPainter& painter, std::uint64_t contentHash, WindowSize drawable);
    // Lays the UI layer over `worldTexture` (stretched, smoothly filtered) into the window.
    void Compose(unsigned worldTexture, WindowSize drawable);
    // The layer no longer holds what is on screen (a frame drawn the usual way, a new scene): its
    // picture, a window's size of memory, is freed until a layered frame comes again.
    void Forget();
    // No layered screen is shown (a level's full 3D view): the program goes too. Screens of UI
    // alone keep it, so that the menu's street after the start-up loader compiles nothing.
    void Release();

  private:
    FullWindowPass pass_;
    RenderTarget ui_;
    std::optional<std::uint64_t> painted_;
};

}  // namespace kerbside
