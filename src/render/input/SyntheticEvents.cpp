/*
 * Turns scripted input into what SDL would deliver from real hardware. Touches, keys and notices
 * become events pushed on SDL's queue, so they take effect when that queue is next polled, not
 * during the call. Gamepad input instead sets the state of a virtual joystick, which is attached
 * at first use, kept for later calls and detached by the destructor.
 */
#include "SyntheticEvents.h"

#include <SDL.h>

#include <algorithm>
#include <map>

#include "GamepadReader.h"
#include "render/ui/UiPainter.h"
#include "render/window/RenderWindow.h"

namespace kerbside {

namespace {

// SDL's controller order: left x, left y, right x, right y, left trigger, right trigger.
constexpr int kPadAxes = 6;
constexpr int kPadButtons = 15;

// LeftX takes the default branch, since the left stick's x is axis 0 in the order above.
int SdlAxis(PadAxis axis) {
    switch (axis) {
        case PadAxis::LeftTrigger:
            return 4;
        case PadAxis::RightTrigger:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

SyntheticEvents::~SyntheticEvents() {
    if (!pad_) return;
    // The id is read while the joystick is still open. Detaching wants a device index, and indices
    // shift as devices come and go, so the loop looks for the one that now carries this id.
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad_);
    SDL_JoystickClose(pad_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
}

SDL_Joystick* SyntheticEvents::Pad() {
    if (!pad_) {
        const int index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, kPadAxes, kPadButtons, 0);
        pad_ = index < 0 ? nullptr : SDL_JoystickOpen(index);
    }
    return pad_;
}

void SyntheticEvents::GamepadAxis(PadAxis axis, float value) {
    if (!Pad()) return;
    // Clamping first keeps the product within Sint16: 0.5 becomes 16383 after the cast drops the
    // fraction, and 3 is held to 32767.
    const float scaled = std::clamp(value, -1.0f, 1.0f) * 32767.0f;
    SDL_JoystickSetVirtualAxis(pad_, SdlAxis(axis), static_cast<Sint16>(scaled));
}

// A virtual game controller's buttons come in SDL's controller order, so a controller button is
// also the joystick button of that number.
void SyntheticEvents::GamepadButton(DrivingButton button, bool down) {
    if (!Pad()) return;
    SDL_JoystickSetVirtualButton(pad_, GamepadReader::PadButtonOf(button), down ? SDL_PRESSED : SDL_RELEASED);
}

void SyntheticEvents::Touch(int finger, float canvasX, float canvasY, TouchPhase phase) {
    const WindowSize size = window_.DrawableSize();
    // SDL gives finger positions as fractions of the window, so the canvas point becomes a pixel
    // and is then divided by the drawable size: pixel 480 of 1920 gives 0.25. The floor of 1 below
    // avoids dividing by zero when the window has no size.
    const Point2 pixel = painter_.CanvasToPixel({canvasX, canvasY});
    SDL_Event event{};
    event.type = phase == TouchPhase::Down   ? SDL_FINGERDOWN
                 : phase == TouchPhase::Move ? SDL_FINGERMOTION
                                             : SDL_FINGERUP;
    event.tfinger.timestamp = SDL_GetTicks();
    event.tfinger.touchId = 1;
    event.tfinger.fingerId = finger;
    event.tfinger.x = pixel.x / static_cast<float>(std::max(size.width, 1));
    event.tfinger.y = pixel.y / static_cast<float>(std::max(size.height, 1));
    event.tfinger.pressure = 1;
    SDL_PushEvent(&event);
}

bool SyntheticEvents::Key(std::string_view name, bool down) {
    static const std::map<std::string_view, SDL_Scancode> kKeys = {
        {"escape", SDL_SCANCODE_ESCAPE}, {"back", SDL_SCANCODE_AC_BACK}, {"c", SDL_SCANCODE_C},
        {"f3", SDL_SCANCODE_F3},         {"f4", SDL_SCANCODE_F4},        {"f11", SDL_SCANCODE_F11},
        {"space", SDL_SCANCODE_SPACE},   {"up", SDL_SCANCODE_UP},        {"down", SDL_SCANCODE_DOWN},
        {"left", SDL_SCANCODE_LEFT},     {"right", SDL_SCANCODE_RIGHT},  {"return", SDL_SCANCODE_RETURN},
        {"alt", SDL_SCANCODE_LALT},      {"h", SDL_SCANCODE_H}};
    auto found = kKeys.find(name);
    // An unknown name is turned down before anything is pushed or the Alt state changes.
    if (found == kKeys.end()) return false;
    // A held synthetic Alt rides on the following key events, as a real keyboard's would.
    if (found->second == SDL_SCANCODE_LALT) alt_ = down;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.timestamp = SDL_GetTicks();
    event.key.windowID = window_.Id();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = found->second;
    event.key.keysym.sym = SDL_GetKeyFromScancode(found->second);
    event.key.keysym.mod = alt_ ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&event);
    return true;
}

bool SyntheticEvents::WindowEvent(std::string_view name) {
    SDL_Event event{};
    if (name == "focus-lost" || name == "focus-gained") {
        event.type = SDL_WINDOWEVENT;
        event.window.timestamp = SDL_GetTicks();
        event.window.windowID = window_.Id();
        event.window.event = name == "focus-lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    } else if (name == "background" || name == "foreground") {
        event.type = name == "background" ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
        // App notices belong to no window, so no window id is filled in.
        event.common.timestamp = SDL_GetTicks();
    } else {
        return false;
    }
    SDL_PushEvent(&event);
    return true;
}

}  // namespace kerbside
