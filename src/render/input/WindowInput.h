// The one way SDL's events come into the game: keys, mouse, touches, the gamepad and the
// accelerometer (in a browser, its device-orientation events) fill the frame's input (keys, the mouse-look
// axes, the driving and walking devices) before the frame's fixed steps, so physics drives with what was
// pressed for this very frame. Pointers go through the pointer capture (ads, UI buttons, then the driving
// controls); the app's notices go to backgrounding; the window's own keys come back as requests for the
// window to carry out.
#pragma once

#include <optional>

#include "BrowserOrientation.h"
#include "GamepadReader.h"
#include "render/ui/Affine2D.h"

union SDL_Event;
typedef struct _SDL_Sensor SDL_Sensor;

namespace kerbside {

class Backgrounding;
class DrivingOverlay;
class InputFrame;
class PointerCapture;
class RenderWindow;
class Runtime;
class UiPainter;
class WalkingOverlay;

// What the events of one poll ask of the window itself.
struct WindowRequests {
    bool quit = false;
    bool toggleFullscreen = false;  // F11, Alt+Enter
    bool toggleStats = false;       // F3
    bool toggleOverdraw = false;    // F4
    bool toggleCockpit = false;     // C
    bool backKey = false;           // Escape, a phone's back button
    bool redraw = false;            // a pointer moved something, the window came back into view
};

class WindowInput {
  public:
    WindowInput(const RenderWindow& window, const UiPainter& painter, PointerCapture& pointers,
                DrivingOverlay& driving, WalkingOverlay& walking, Backgrounding& backgrounding);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    // SDL's events since the last call, into the frame's input; the driving controls move on by
    // the last frame's real time.
    WindowRequests Poll(Runtime& runtime);

  private:
    void Handle(Runtime& runtime, const SDL_Event& event, WindowRequests& requests);
    void HandleKey(InputFrame& input, const SDL_Event& event, WindowRequests& requests);
    void HandlePointer(Runtime& runtime, const SDL_Event& event, WindowRequests& requests);
    void UpdateMouseLook(InputFrame& input);
    Point2 MouseToCanvas(int x, int y) const;
    Point2 FingerToCanvas(float x, float y) const;

    const RenderWindow& window_;
    const UiPainter& painter_;
    PointerCapture& pointers_;
    DrivingOverlay& driving_;
    WalkingOverlay& walking_;
    Backgrounding& backgrounding_;
    GamepadReader gamepad_;
    SDL_Sensor* accelerometer_ = nullptr;
    BrowserOrientation browserOrientation_;
    std::optional<float> sensorTilt_;
    Point2 mouseMotion_;  // pixels moved since the last poll
};

}  // namespace kerbside
