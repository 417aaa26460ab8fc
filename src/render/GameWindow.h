// The game in a window: an engine system that turns SDL's events into the UI's clicks, the
// driving controls and the runtime's input, and draws each frame — the 3D scene from the chase
// camera (or a fixed one without a bus), the UI canvases, the mini-map, the on-screen driving
// controls, the test ads and the F3 figures. UI input comes first, then driving input.
//
// Keys: arrows/WASD steer and drive ("Horizontal"/"Vertical"), Space brakes, C switches between
// the chase and cockpit views, Escape (and a phone's back button) opens the level's pause page,
// F11 or Alt+Enter toggles fullscreen, F3 the frame figures. Losing focus or going to the
// background pauses the game.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdOverlay.h"
#include "DrivingOverlay.h"
#include "FrameCapture.h"
#include "FrameStats.h"
#include "GamepadReader.h"
#include "LiveComponentWatch.h"
#include "MiniMapView.h"
#include "RenderTarget.h"
#include "RenderWindow.h"
#include "SceneDetail.h"
#include "SceneRenderer.h"
#include "SyntheticInput.h"
#include "UiCanvas.h"
#include "UiPainter.h"
#include "WindowLinks.h"
#include "engine/EngineSystem.h"
#include "engine/InputFrame.h"
#include "platform/BackKeyHandler.h"
#include "platform/LevelReadout.h"
#include "platform/ReadoutSource.h"
#include "platform/Ref.h"

union SDL_Event;
typedef struct _SDL_Sensor SDL_Sensor;

namespace kerbside {

class DebugLog;
class UIButton;

struct GameWindowOptions {
    GlPath path = GlPath::Core33;
    WindowSize size{1280, 720};
    std::string fontPath;  // a TrueType font; the game ships its own under assets/fonts/
    // When set, each scene's first settled frame is saved there as SCENE.png.
    std::string screenshotDir;
    DrivingLink* driving = nullptr;
    AdLink* ads = nullptr;
};

class GameWindow final : public EngineSystem, public FrameCapture, public SyntheticInput {
  public:
    // SDL's video must be up (SdlVideo). Empty with `error` set when no window can be drawn.
    static std::unique_ptr<GameWindow> Open(const GameWindowOptions& options, DebugLog& log,
                                            std::string& error);
    ~GameWindow() override;

    // SDL's events since the last call, into the UI, the driving controls and the runtime's input.
    // The window calls it itself before drawing when nobody did for the frame.
    void PollInput(Runtime& runtime);
    // True while the window is minimised, hidden or the app is in the background: nothing to draw.
    bool Backgrounded() const { return backgrounded_ || hidden_; }
    bool QuitRequested() const { return quit_; }
    // Whether any frame has been drawn yet, and when the first one was.
    std::optional<std::chrono::steady_clock::time_point> FirstFrameTime() const { return firstFrame_; }

    // EngineSystem
    void EndFrame(Runtime& runtime) override;
    void SceneChanged(Runtime& runtime) override;

    // FrameCapture
    bool SavePng(const std::string& path, std::string& error) override;

    // SyntheticInput
    void Touch(int finger, float canvasX, float canvasY, TouchPhase phase) override;
    bool Key(std::string_view name, bool down) override;
    bool WindowEvent(std::string_view name) override;
    void ShowText(bool shown) override { painter_.SetTextShown(shown); }
    std::optional<bool> Switch(std::string_view name) const override;

  private:
    enum class Grip { Ad, Button, Driving };
    struct Pointer {
        Grip grip;
        Ref<UIButton> button;
        Point2 at;
    };

    GameWindow(const GameWindowOptions& options, DebugLog& log, std::unique_ptr<RenderWindow> window);
    bool InitDrawing(std::string& error);
    void Handle(Runtime& runtime, const SDL_Event& event);
    void UpdateMouseLook(InputFrame& input);
    void HandleKey(Runtime& runtime, const SDL_Event& event);
    void HandleWindowEvent(Runtime& runtime, const SDL_Event& event);
    void SetBackgrounded(Runtime& runtime, bool backgrounded);
    void PointerDown(int id, Point2 canvas);
    void PointerMove(int id, Point2 canvas);
    void PointerUp(Runtime& runtime, int id, Point2 canvas);
    Point2 MouseToCanvas(int x, int y) const;
    void OpenPausePage(Runtime& runtime);
    bool LevelHelpShown(Runtime& runtime);
    void UpdateDriving(Runtime& runtime, float seconds);
    void Record(Runtime& runtime);
    void Render(Runtime& runtime);
    void RenderMiniMap(Runtime& runtime, bool fresh);
    std::vector<std::uint8_t> ReadPixels(WindowSize& size) const;
    void SaveSceneShot(const std::vector<std::uint8_t>& pixels, WindowSize size);
    const UIButton* PressedButton() const;

    GameWindowOptions options_;
    Runtime* lastRuntime_ = nullptr;  // the runtime of the last frame drawn, to draw it again for SavePng
    DebugLog& log_;
    std::unique_ptr<RenderWindow> window_;
    SceneRenderer scene_;
    UiPainter painter_;
    UiCanvas canvas_;
    DrivingOverlay drivingOverlay_;
    MiniMapView miniMap_;
    LiveComponentWatch<ReadoutSource<LevelReadout>> level_;
    LiveComponentWatch<BackKeyHandler> backKey_;
    SceneDetail detail_;
    // The map's picture on screen and the one drawn next (indexes by shownMiniMap_).
    RenderTarget miniMapPictures_[2];
    int shownMiniMap_ = 0;
    int framesSinceMapDrawn_ = 0;
    AdOverlay adOverlay_;
    FrameStats stats_;
    GamepadReader gamepad_;
    SDL_Sensor* accelerometer_ = nullptr;
    std::optional<float> sensorTilt_;

    std::map<int, Pointer> pointers_;
    bool syntheticAlt_ = false;  // the script holds Alt down (the `key` command)
    CameraView camera_;
    bool busShown_ = false;
    bool drivingHidden_ = false;  // the game is paused: the driving controls are neither drawn nor touched
    bool mapShown_ = false;
    bool cockpit_ = false;
    bool showStats_ = false;
    bool polled_ = false;
    Point2 mouseMotion_;  // pixels moved since the last poll
    bool quit_ = false;
    bool backgrounded_ = false;
    bool hidden_ = false;
    bool mustRedraw_ = true;
    std::uint64_t lastHash_ = 0;
    long long lastUnscaled_ = 0;
    std::chrono::steady_clock::time_point lastDrawn_;
    std::chrono::steady_clock::time_point lastFrameStart_;
    double lastCpu_ = 0;
    std::optional<std::chrono::steady_clock::time_point> firstFrame_;

    // --screenshot-dir: the running scene, how many frames it has drawn, and its latest frame
    // until the settled one is saved.
    std::string shotScene_;
    int shotFrames_ = 0;
    bool shotSaved_ = true;
    std::vector<std::uint8_t> shotPixels_;
    WindowSize shotSize_;
};

}  // namespace kerbside
