// The screen insets the platform reports for the window. In the browser they are the page's CSS
// safe-area insets (env(safe-area-inset-*), which need the page's viewport-fit=cover), read once per
// drawable size because reading them makes the browser lay the page out; SDL 2 reports none on the
// desktop, where the whole drawable is safe.
#pragma once

#include <optional>

#include "RenderWindow.h"
#include "ScreenInsets.h"

namespace kerbside {

class PlatformSafeArea {
  public:
    // In drawable pixels; `density`: drawable pixels per CSS pixel (RenderWindow::PixelDensity).
    ScreenInsets For(WindowSize drawable, float density);
    // In drawable pixels too: `faked` (a notch to try, in window pixels as the page's CSS insets are)
    // in place of the platform's own.
    ScreenInsets For(const RenderWindow& window, const std::optional<ScreenInsets>& faked);

  private:
    WindowSize readAt_{-1, -1};
    ScreenInsets insets_;
};

}  // namespace kerbside
