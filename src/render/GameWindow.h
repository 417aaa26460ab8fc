// The game in a window: an engine system that orders the window's parts each frame. Before the
// frame's fixed steps the window input fills the frame's input from SDL's events; after the frame
// it chooses the camera, records the UI (canvases, mini-map, on-screen driving controls, test ads,
// the F3 figures), and draws the 3D scene and the UI unless the picture would be unchanged. A
// scene's own camera that asks for fewer pictures (a menu's backdrop) gets a new picture of the 3D
// view only that often, laid under the UI's own picture (LayeredFrame).
//
// Keys: arrows/WASD steer and drive ("Horizontal"/"Vertical"), Space brakes, C switches between
// the chase and cockpit views, Escape (and a phone's back button) presses the screen's back button
// (the menu's question whether to quit, a page's way back) or tells the running level (its pause page),
// F11 or Alt+Enter toggles fullscreen, F3 the frame figures, F4 the overdraw view (the 3D view's
// fragments counted per pixel, without the UI). Losing focus or going to the background pauses
// the game.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/EngineSystem.h"
#include "platform/LevelReadout.h"
#include "platform/ReadoutSource.h"
#include "render/input/PointerCapture.h"
#include "render/input/SyntheticEvents.h"
#include "render/input/SyntheticInput.h"
#include "render/input/WindowInput.h"
#include "render/overlays/AdOverlay.h"
#include "render/overlays/CabinMirrors.h"
#include "render/overlays/DrivingOverlay.h"
#include "render/overlays/MiniMapBuffering.h"
#include "render/overlays/MiniMapView.h"
#include "render/overlays/RainOverlay.h"
#include "render/overlays/StatsOverlay.h"
#include "render/overlays/WalkingOverlay.h"
#include "render/scene/BackdropBudget.h"
#include "render/scene/CameraChoice.h"
#include "render/scene/LiveComponentWatch.h"
#include "render/scene/SceneDetail.h"
#include "render/scene/SceneRenderer.h"
#include "render/ui/LayeredFrame.h"
#include "render/ui/LayoutCheck.h"
#include "render/ui/UiCanvas.h"
#include "render/ui/UiPainter.h"
#include "render/window/Backgrounding.h"
#include "render/window/FrameCapture.h"
#include "render/window/IdlePacing.h"
#include "render/window/PlatformSafeArea.h"
#include "render/window/RedrawSkipping.h"
#include "render/window/RenderWindow.h"
#include "render/window/SceneScreenshots.h"
#include "render/window/ShaderCompilerRelease.h"
#include "render/window/ViewPacing.h"
#include "render/window/WindowLinks.h"
#include "render/window/WorldResolution.h"

namespace kerbside {

class DebugLog;

struct GameWindowOptions {
    GlPath path = GlPath::Core33;
    WindowSize size{1280, 720};
    bool fullscreen = false;
    // The screen's pixel density, in place of the display's own (which SDL reports), to try how the
    // controls grow on a phone's screen.
    std::optional<float> dotsPerInch;
    // The insets kept clear, in window pixels, in place of the platform's own (a notch to try).
    std::optional<ScreenInsets> safeInsets;
    // With screenshotDir: each saved frame's layout is checked, each broken rule an error line.
    bool layoutCheck = false;
    bool overdraw = false;  // start in the overdraw view
    std::string fontPath;   // a TrueType font; the game ships its own under assets/fonts/
    // When set, each scene's first settled frame is saved there as SCENE.png.
    std::string screenshotDir;
    PlayerBusLink* buses = nullptr;
    SolidSweep* solids = nullptr;  // what keeps the chase camera out of the city's walls
    AdLink* ads = nullptr;
};

class GameWindow final : public EngineSystem, public FrameCapture, public SyntheticInput {
  public:
    // SDL's video must be up (SdlVideo). Empty with `error` set when no window can be drawn.
    static std::unique_ptr<GameWindow> Open(const GameWindowOptions& options, DebugLog& log,
                                            std::string& error);

    // SDL's events since the last call into the frame's input, before the frame's fixed steps.
    // The window calls it itself after a frame when nobody did for it.
    void PollInput(Runtime& runtime);
    // True while the window is minimised, hidden or the app is in the background: nothing to draw.
    bool Backgrounded() const { return backgrounding_.Backgrounded(); }
    bool QuitRequested() const { return quit_; }
    // While held, frames end without a new picture: of several frames run in one of the window's,
    // only the last is drawn.
    void HoldPicture(bool held) { pictureHeld_ = held; }
    // After a frame that drew nothing over a backdrop: until when the screen stays as it is unless
    // input comes (the backdrop's next picture). Empty while any frame may change what is shown.
    std::optional<std::chrono::steady_clock::time_point> QuietUntil() const { return quietUntil_; }
    // This frame's wait for the screen in its swap (0 when nothing was drawn): the rest of the
    // frame's time is its work.
    double SwapWaitSeconds() const { return swapWait_; }
    // Whether any frame has been drawn yet, and when the first one was.
    std::optional<std::chrono::steady_clock::time_point> FirstFrameTime() const { return firstFrame_; }

    // EngineSystem
    void EndFrame(Runtime& runtime) override;
    void SceneChanged(Runtime& runtime) override;

    // FrameCapture
    bool SavePng(const std::string& path, std::string& error) override;

    // SyntheticInput
    void Touch(int finger, float canvasX, float canvasY, TouchPhase phase) override {
        synthetic_.Touch(finger, canvasX, canvasY, phase);
    }
    bool Key(std::string_view name, bool down) override { return synthetic_.Key(name, down); }
    bool WindowEvent(std::string_view name) override { return synthetic_.WindowEvent(name); }
    void GamepadAxis(PadAxis axis, float value) override { synthetic_.GamepadAxis(axis, value); }
    void GamepadButton(DrivingButton button, bool down) override { synthetic_.GamepadButton(button, down); }
    void ShowText(bool shown) override { painter_.SetTextShown(shown); }
    std::optional<bool> Switch(std::string_view name) const override;
    std::pair<int, int> DrawnSize() const override {
        const WindowSize size = window_->DrawableSize();
        return {size.width, size.height};
    }

  private:
    GameWindow(const GameWindowOptions& options, DebugLog& log, std::unique_ptr<RenderWindow> window);
    bool InitDrawing(std::string& error);
    void Carry(Runtime& runtime, const WindowRequests& requests);
    void AnswerBackKey(Runtime& runtime);
    void ChooseCamera(Runtime& runtime, float seconds);
    bool DrivingHidden(Runtime& runtime);
    // The on-screen controls drawn and touched this frame, if any.
    TouchControls* ShownControls();
    bool LevelHelpShown(Runtime& runtime);
    void Record(Runtime& runtime);
    // `freshWorld`: the 3D view is drawn anew, else its last picture is shown again where it can be.
    void Render(Runtime& runtime, bool freshWorld = true);
    // What the backdrop may cost at the window's size: every frame at full scale without one.
    BackdropBudget Backdrop() const;
    // The frame is put together from the backdrop's last picture and the UI's (LayeredFrame).
    bool Layered() const;
    void RenderLayered(Runtime& runtime, bool freshWorld, WindowSize drawable);
    void DimOverTheCanvas(const std::optional<Color>& shade);
    // The layout check's findings for the frame last recorded, as error lines naming the shot.
    void ReportLayout(const std::string& shot);

    GameWindowOptions options_;
    Runtime* lastRuntime_ = nullptr;  // the runtime of the last frame drawn, to draw it again for SavePng
    DebugLog& log_;
    std::unique_ptr<RenderWindow> window_;
    SceneRenderer scene_;
    bool programsAhead_ = false;  // the daylight programs are all built
    ShaderCompilerRelease compiler_;
    WorldResolution world_;
    LayeredFrame layers_;
    UiPainter painter_;
    UiCanvas canvas_;
    DrivingOverlay drivingOverlay_;
    WalkingOverlay walkingOverlay_;
    MiniMapView miniMap_;
    RainOverlay rain_;
    MiniMapBuffering miniMapPictures_;
    CabinMirrors mirrors_;
    LiveComponentWatch<ReadoutSource<LevelReadout>> level_;
    LiveComponentWatch<Atmosphere> atmosphere_;
    LiveComponentWatch<Camera> sceneCamera_;
    ViewPacing worldPacing_;
    IdlePacing idle_;
    SceneDetail detail_;
    AdOverlay adOverlay_;
    LayoutCheck layoutCheck_;
    PlatformSafeArea safeArea_;
    StatsOverlay stats_;
    CameraChoice camera_;
    Backgrounding backgrounding_;
    PointerCapture pointers_;
    WindowInput input_;
    SyntheticEvents synthetic_;
    RedrawSkipping redraw_;
    std::optional<std::chrono::steady_clock::time_point> quietUntil_;
    double swapWait_ = 0;
    SceneScreenshots screenshots_;

    bool drivingHidden_ = false;  // the game is paused: no on-screen controls are drawn or touched
    bool mapShown_ = false;
    bool pictureHeld_ = false;
    bool polled_ = false;
    bool quit_ = false;
    long long lastUnscaled_ = 0;
    std::optional<std::chrono::steady_clock::time_point> firstFrame_;
};

}  // namespace kerbside
