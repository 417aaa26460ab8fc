/*
 * Finds the screen insets: a browser build measures a hidden page element, other builds take
 * default ones. They are scaled to drawable pixels and kept until the drawable's size changes,
 * while insets faked by the caller bypass both the measuring and the kept value.
 */
#include "PlatformSafeArea.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace kerbside {

#ifdef __EMSCRIPTEN__

namespace {

// A hidden probe padded by the insets: computed styles resolve env() into CSS pixels. side: 0 left,
// 1 top, 2 right, 3 bottom.
// clang-format off
EM_JS(double, PageSafeInset, (int side), {
    var names = ["left", "top", "right", "bottom"];
    var probe = document.getElementById("kerbside-safe-area");
    if (!probe) {
        // Made on the first call and found by its id afterwards, so the page holds one probe.
        probe = document.createElement("div");
        probe.id = "kerbside-safe-area";
        probe.style.cssText = "position:fixed;visibility:hidden;pointer-events:none;left:0;top:0;" +
            names.map(function (n) { return "padding-" + n + ":env(safe-area-inset-" + n + ")"; }).join(";");
        document.body.appendChild(probe);
    }
    return parseFloat(getComputedStyle(probe)["padding-" + names[side]]) || 0;
});
// clang-format on

ScreenInsets ReadInsets() {
    return {static_cast<float>(PageSafeInset(0)), static_cast<float>(PageSafeInset(1)),
            static_cast<float>(PageSafeInset(2)), static_cast<float>(PageSafeInset(3))};
}

}  // namespace

#else

namespace {

ScreenInsets ReadInsets() { return {}; }

}  // namespace

#endif

ScreenInsets PlatformSafeArea::For(WindowSize drawable, float density) {
    // readAt_ starts at -1 by -1, which no real drawable matches, so the first call reads the
    // platform.
    if (drawable.width != readAt_.width || drawable.height != readAt_.height) {
        insets_ = ReadInsets().Scaled(density);
        readAt_ = drawable;
    }
    return insets_;
}

ScreenInsets PlatformSafeArea::For(const RenderWindow& window, const std::optional<ScreenInsets>& faked) {
    const float density = window.PixelDensity();
    // Faked insets are not stored, so leaving them out brings back the platform's own.
    if (faked) return faked->Scaled(density);
    return For(window.DrawableSize(), density);
}

}  // namespace kerbside
