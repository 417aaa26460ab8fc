/*
 * Drains SDL's event queue once per poll and turns it into the frame's input plus a set of
 * requests for the window. The handlers write keys straight into the input, while mouse motion and
 * tilt are gathered in members and applied once the queue is empty. Mouse and finger positions are
 * first brought to canvas coordinates, then handed to the shared pointer capture under separate
 * ids. Tilt outlives a poll; mouse motion does not.
 */
#include "WindowInput.h"

#include <SDL.h>

#include "DeviceTilt.h"
#include "PointerCapture.h"
#include "engine/Runtime.h"
#include "platform/AxisNames.h"
#include "render/overlays/DrivingOverlay.h"
#include "render/overlays/WalkingOverlay.h"
#include "render/ui/UiPainter.h"
#include "render/window/Backgrounding.h"
#include "render/window/RenderWindow.h"

namespace kerbside {

namespace {

// Finger ids are masked to zero or above, so -1 can never be taken for a finger.
constexpr int kMousePointer = -1;

// Scancodes name a key's place on the keyboard, so W, A, S and D stay together under other
// layouts. Keys left out, such as F3, never change the input's key state.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_LSHIFT:
            return Key::LeftShift;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        case SDL_SCANCODE_ESCAPE:
            return Key::Escape;
        case SDL_SCANCODE_UP:
            return Key::Up;
        case SDL_SCANCODE_DOWN:
            return Key::Down;
        case SDL_SCANCODE_LEFT:
            return Key::Left;
        case SDL_SCANCODE_RIGHT:
            return Key::Right;
        case SDL_SCANCODE_W:
            return Key::W;
        case SDL_SCANCODE_A:
            return Key::A;
        case SDL_SCANCODE_S:
            return Key::S;
        case SDL_SCANCODE_D:
            return Key::D;
        case SDL_SCANCODE_C:
            return Key::C;
        case SDL_SCANCODE_H:
            return Key::H;
        default:
            return std::nullopt;
    }
}

SDL_Sensor* OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    return nullptr;
}

// SDL also makes mouse events out of touches. They carry this id and are dropped, or a touch would
// count twice, as finger and as mouse.
bool IsMouse(Uint32 which) { return which != SDL_TOUCH_MOUSEID; }

// How the picture is turned on the device. Where SDL cannot tell, the game's landscape picture is
// upright, so the sky is at the screen's top: the device's top is at the left when gravity's x is
// positive.
int ScreenAngleDegrees(DeviceGravity gravity) {
    switch (SDL_GetDisplayOrientation(0)) {
        case SDL_ORIENTATION_PORTRAIT:
            return 0;
        case SDL_ORIENTATION_LANDSCAPE:
            return 90;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED:
            return 180;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED:
            return 270;
        default:
            return gravity.x >= 0 ? 90 : 270;
    }
}

}  // namespace

WindowInput::WindowInput(const RenderWindow& window, const UiPainter& painter, PointerCapture& pointers,
                         DrivingOverlay& driving, WalkingOverlay& walking, Backgrounding& backgrounding)
    : window_(window),
      painter_(painter),
      pointers_(pointers),
      driving_(driving),
      walking_(walking),
      backgrounding_(backgrounding),
      accelerometer_(OpenAccelerometer()) {}

WindowInput::~WindowInput() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

WindowRequests WindowInput::Poll(Runtime& runtime) {
    WindowRequests requests;
    // Motion counts for one poll; without the reset the view would keep turning after the mouse
    // stops.
    mouseMotion_ = {};
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(runtime, event, requests);
    // A browser reading comes after the events and so wins over a sensor's. With no reading the
    // last tilt stays.
    if (auto tilt = browserOrientation_.Tilt()) sensorTilt_ = tilt;
    InputFrame& input = runtime.MutableInput();
    UpdateMouseLook(input);
    driving_.Update(runtime.Time().unscaledDeltaTime, input.GetAxisRaw(axis_names::kHorizontal), sensorTilt_);
    input.MutableDevices() = {driving_.State(), walking_.State(), gamepad_.Read()};
    // The look is forgotten after State has been read into the devices; the other way round this
    // frame's look would be lost.
    walking_.ForgetLook();
    return requests;
}

void WindowInput::Handle(Runtime& runtime, const SDL_Event& event, WindowRequests& requests) {
    // An event the gamepad takes stops here. Backgrounding does not hold events back: whatever it
    // answers, the event goes on to the switch.
    if (gamepad_.Handle(event)) return;
    if (backgrounding_.Handle(runtime, event, window_.Id())) requests.redraw = true;
    switch (event.type) {
        case SDL_QUIT:
            requests.quit = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(runtime.MutableInput(), event, requests);
            break;
        case SDL_SENSORUPDATE:
            if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_)) {
                const DeviceGravity gravity{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]};
                if (auto tilt = TiltDegrees(gravity, ScreenAngleDegrees(gravity))) sensorTilt_ = tilt;
            }
            break;
        default:
            HandlePointer(runtime, event, requests);
            break;
    }
}

void WindowInput::HandleKey(InputFrame& input, const SDL_Event& event, WindowRequests& requests) {
    const SDL_Scancode code = event.key.keysym.scancode;
    const bool down = event.type == SDL_KEYDOWN;
    // Holding a key makes SDL repeat its key-down; skipping repeats keeps a held F3 from
    // flickering the stats.
    if (down && !event.key.repeat) {
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        // Toggles flip the request, so two presses in one poll cancel out, just as two separate
        // toggles would.
        if (code == SDL_SCANCODE_F11 || (alt && code == SDL_SCANCODE_RETURN))
            requests.toggleFullscreen = !requests.toggleFullscreen;
        if (code == SDL_SCANCODE_F3) requests.toggleStats = !requests.toggleStats;
        if (code == SDL_SCANCODE_F4) requests.toggleOverdraw = !requests.toggleOverdraw;
        if (code == SDL_SCANCODE_C) requests.toggleCockpit = !requests.toggleCockpit;
        if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) requests.backKey = true;
    }
    // Runs for releases and repeats too, and for keys that also made a request: C toggles the
    // cockpit and is set as a key as well.
    if (auto key = KeyOf(code)) input.SetKey(*key, down);
}

void WindowInput::HandlePointer(Runtime& runtime, const SDL_Event& event, WindowRequests& requests) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (IsMouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT) {
                pointers_.Down(kMousePointer, MouseToCanvas(event.button.x, event.button.y));
                requests.redraw = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (IsMouse(event.button.which) && event.button.button == SDL_BUTTON_LEFT &&
                pointers_.Up(runtime, kMousePointer, MouseToCanvas(event.button.x, event.button.y)))
                requests.redraw = true;
            break;
        case SDL_MOUSEMOTION:
            if (!IsMouse(event.motion.which)) break;
            // Summed, as one poll can bring several motions: 3 and 5 pixels make 8, an axis of
            // 0.8.
            mouseMotion_.x += static_cast<float>(event.motion.xrel);
            mouseMotion_.y += static_cast<float>(event.motion.yrel);
            if (pointers_.Move(kMousePointer, MouseToCanvas(event.motion.x, event.motion.y)))
                requests.redraw = true;
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const Point2 at = FingerToCanvas(event.tfinger.x, event.tfinger.y);
            // SDL's finger id has 64 bits; the mask keeps the low 31, which fit a non-negative
            // int.
            const auto id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
            bool held = true;
            if (event.type == SDL_FINGERDOWN) pointers_.Down(id, at);
            if (event.type == SDL_FINGERMOTION) held = pointers_.Move(id, at);
            if (event.type == SDL_FINGERUP) held = pointers_.Up(runtime, id, at);
            if (held) requests.redraw = true;
            break;
        }
        default:
            break;
    }
}

// A behaviour that locks the cursor (the walker) looks around with the mouse: the pointer is captured
// and its motion of this frame becomes the "Mouse X" and "Mouse Y" axes, a tenth of a unit per pixel.
void WindowInput::UpdateMouseLook(InputFrame& input) {
    constexpr float kAxisPerPixel = 0.1f;
    const bool locked = input.CursorLocked();
    if (locked != (SDL_GetRelativeMouseMode() == SDL_TRUE))
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    input.SetAxis(axis_names::kMouseX, locked ? mouseMotion_.x * kAxisPerPixel : 0);
    // SDL's y grows downwards and the axis upwards, hence the minus: 20 pixels up arrive as -20
    // and give 2.
    input.SetAxis(axis_names::kMouseY, locked ? -mouseMotion_.y * kAxisPerPixel : 0);
}

// SDL reports the mouse in logical window units, which on a high-density screen are larger than
// pixels. With a logical width of 960 and a drawable of 1920, x 100 becomes pixel 200. A zero
// logical size falls back to a scale of 1.
Point2 WindowInput::MouseToCanvas(int x, int y) const {
    const WindowSize logical = window_.LogicalSize(), drawable = window_.DrawableSize();
    const float sx =
        logical.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(logical.width) : 1;
    const float sy =
        logical.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(logical.height) : 1;
    return painter_.PixelToCanvas(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

Point2 WindowInput::FingerToCanvas(float x, float y) const {
    const WindowSize size = window_.DrawableSize();
    return painter_.PixelToCanvas(x * static_cast<float>(size.width), y * static_cast<float>(size.height));
}

}  // namespace kerbside
