#include "BrowserOrientation.h"

#include "DeviceTilt.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>
#endif

namespace kerbside {

#ifdef __EMSCRIPTEN__

namespace {

// screen.orientation where there is one; iOS Safari before 16.4 has only window.orientation.
// clang-format would split JavaScript's operators (C++ has no "===").
// clang-format off
EM_JS(int, ScreenAngleDegrees, (), {
    if (screen.orientation && typeof screen.orientation.angle === "number") return screen.orientation.angle;
    return typeof window.orientation === "number" ? (window.orientation + 360) % 360 : 0;
});
// clang-format on

EM_BOOL OnOrientation(int, const EmscriptenDeviceOrientationEvent* event, void* self) {
    static_cast<BrowserOrientation*>(self)->Take(event->beta, event->gamma, ScreenAngleDegrees());
    return EM_FALSE;
}

}  // namespace

// A browser without the sensor sends one event with no angles, which reads as a flat phone (no roll).
BrowserOrientation::BrowserOrientation() {
    emscripten_set_deviceorientation_callback(this, EM_FALSE, OnOrientation);
}

BrowserOrientation::~BrowserOrientation() {
    emscripten_set_deviceorientation_callback(nullptr, EM_FALSE, nullptr);
}

#else

BrowserOrientation::BrowserOrientation() = default;
BrowserOrientation::~BrowserOrientation() = default;

#endif

void BrowserOrientation::Take(double betaDegrees, double gammaDegrees, int screenAngleDegrees) {
    if (auto tilt = TiltDegrees(GravityFromOrientation(betaDegrees, gammaDegrees), screenAngleDegrees))
        tilt_ = tilt;
}

}  // namespace kerbside
