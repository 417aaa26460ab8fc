#include "GameWindow.h"

#include <SDL.h>

#include <cmath>
#include <ctime>
#include <numbers>

#include "GlHeaders.h"
#include "PngFile.h"
#include "engine/CallGuard.h"
#include "engine/Runtime.h"
#include "platform/AxisNames.h"
#include "platform/CharacterController.h"
#include "platform/DebugLog.h"

namespace kerbside {

namespace {

constexpr float kWalkerFov = 70;

// A walker out and about (a live character controller with a "Camera" child) sees through its camera.
const GameObject* WalkerEye(const Runtime& runtime) {
    const GameObject* eye = nullptr;
    runtime.Graph().ForEach([&](GameObject& object) {
        if (eye || !object.ActiveInHierarchy()) return;
        const auto* controller = object.GetComponent<CharacterController>();
        if (controller && controller->Enabled()) eye = object.FindChild("Camera");
    });
    return eye;
}

// Frames (3 s) a scene runs before its screenshot: long enough for its opening tweens to land.
constexpr int kSettleFrames = 180;
// An unchanged screen is still drawn this often, so nothing can stay stale for long.
constexpr double kIdleRedrawSeconds = 2;
constexpr float kSky[3] = {0.62f, 0.76f, 0.9f};
constexpr int kMousePointer = -1;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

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
        default:
            return std::nullopt;
    }
}

void UpdateAxes(InputFrame& input) {
    auto held = [&](Key a, Key b) { return input.GetKey(a) || input.GetKey(b) ? 1.f : 0.f; };
    input.SetAxis(axis_names::kHorizontal, held(Key::Right, Key::D) - held(Key::Left, Key::A));
    input.SetAxis(axis_names::kVertical, held(Key::Up, Key::W) - held(Key::Down, Key::S));
}

SDL_Sensor* OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    return nullptr;
}

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const GameWindowOptions& options, DebugLog& log,
                                             std::string& error) {
    auto window = RenderWindow::Open("Kerbside", options.size, options.path, error);
    if (!window) return nullptr;
    std::unique_ptr<GameWindow> game(new GameWindow(options, log, std::move(window)));
    if (!game->InitDrawing(error)) return nullptr;
    return game;
}

GameWindow::GameWindow(const GameWindowOptions& options, DebugLog& log, std::unique_ptr<RenderWindow> window)
    : options_(options), log_(log), window_(std::move(window)), accelerometer_(OpenAccelerometer()) {
    lastFrameStart_ = lastDrawn_ = std::chrono::steady_clock::now();
    lastCpu_ = ProcessCpuSeconds();
}

GameWindow::~GameWindow() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
}

bool GameWindow::InitDrawing(std::string& error) {
    if (!scene_.Init(options_.path, error)) return false;
    if (!painter_.Init(options_.path, options_.fontPath, error)) return false;
    log_.Debug("window: " + window_->RendererName() +
               (options_.path == GlPath::Es30 ? " (OpenGL ES 3.0)" : " (OpenGL 3.3 core)"));
    return true;
}

// ---- input ----

void GameWindow::PollInput(Runtime& runtime) {
    polled_ = true;
    mouseMotion_ = {};
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(runtime, event);
    UpdateMouseLook(runtime.MutableInput());
}

// A behaviour that locks the cursor (the walker) looks around with the mouse: the pointer is captured
// and its motion of this frame becomes the "Mouse X" and "Mouse Y" axes, a tenth of a unit per pixel.
void GameWindow::UpdateMouseLook(InputFrame& input) {
    constexpr float kAxisPerPixel = 0.1f;
    const bool locked = input.CursorLocked();
    if (locked != (SDL_GetRelativeMouseMode() == SDL_TRUE))
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    input.SetAxis(axis_names::kMouseX, locked ? mouseMotion_.x * kAxisPerPixel : 0);
    input.SetAxis(axis_names::kMouseY, locked ? -mouseMotion_.y * kAxisPerPixel : 0);
}

void GameWindow::Handle(Runtime& runtime, const SDL_Event& event) {
    if (gamepad_.Handle(event)) return;
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetBackgrounded(runtime, true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetBackgrounded(runtime, false);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(runtime, event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(runtime, event);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                PointerDown(kMousePointer, MouseToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                PointerUp(runtime, kMousePointer, MouseToCanvas(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            mouseMotion_.x += static_cast<float>(event.motion.xrel);
            mouseMotion_.y += static_cast<float>(event.motion.yrel);
            PointerMove(kMousePointer, MouseToCanvas(event.motion.x, event.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const WindowSize size = window_->DrawableSize();
            const Point2 at = painter_.PixelToCanvas(event.tfinger.x * static_cast<float>(size.width),
                                                     event.tfinger.y * static_cast<float>(size.height));
            const auto id = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
            if (event.type == SDL_FINGERDOWN) PointerDown(id, at);
            if (event.type == SDL_FINGERMOTION) PointerMove(id, at);
            if (event.type == SDL_FINGERUP) PointerUp(runtime, id, at);
            break;
        }
        case SDL_SENSORUPDATE:
            // Held in landscape, the phone's roll moves gravity between its x and y axes.
            if (accelerometer_ && event.sensor.which == SDL_SensorGetInstanceID(accelerometer_))
                sensorTilt_ = std::atan2(event.sensor.data[1], std::abs(event.sensor.data[0])) * 180 /
                              std::numbers::pi_v<float>;
            break;
        default:
            break;
    }
}

void GameWindow::HandleKey(Runtime& runtime, const SDL_Event& event) {
    const SDL_Scancode code = event.key.keysym.scancode;
    const bool down = event.type == SDL_KEYDOWN;
    if (down && !event.key.repeat) {
        const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (code == SDL_SCANCODE_F11 || (alt && code == SDL_SCANCODE_RETURN)) window_->ToggleFullscreen();
        if (code == SDL_SCANCODE_F3) showStats_ = !showStats_;
        if (code == SDL_SCANCODE_C && busShown_) cockpit_ = !cockpit_;
        if (code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK) OpenPausePage(runtime);
    }
    if (auto key = KeyOf(code)) {
        runtime.MutableInput().SetKey(*key, down);
        UpdateAxes(runtime.MutableInput());
    }
}

void GameWindow::HandleWindowEvent(Runtime& runtime, const SDL_Event& event) {
    if (event.window.windowID != window_->Id()) return;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetBackgrounded(runtime, true);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetBackgrounded(runtime, false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            hidden_ = false;
            mustRedraw_ = true;
            break;
        default:
            break;
    }
}

// The store commits every write as it happens, so going to the background has nothing to save;
// it only stops the clock. A full-screen ad keeps its own pause when the app comes back.
void GameWindow::SetBackgrounded(Runtime& runtime, bool backgrounded) {
    backgrounded_ = backgrounded;
    const bool adShowing = options_.ads && options_.ads->OnScreen().fullScreen != FullScreenAdKind::None;
    runtime.SetExternalPause(backgrounded || adShowing);
    if (!backgrounded) mustRedraw_ = true;
}

void GameWindow::OpenPausePage(Runtime& runtime) {
    if (BackKeyHandler* handler = backKey_.Get(runtime.Graph()))
        GuardedCall(log_, "back key", [&] { handler->OnBackKey(); });
}

bool GameWindow::LevelHelpShown(Runtime& runtime) {
    const ReadoutSource<LevelReadout>* level = level_.Get(runtime.Graph());
    return level && level->ReadOut().helpShown;
}

Point2 GameWindow::MouseToCanvas(int x, int y) const {
    const WindowSize logical = window_->LogicalSize(), drawable = window_->DrawableSize();
    const float sx =
        logical.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(logical.width) : 1;
    const float sy =
        logical.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(logical.height) : 1;
    return painter_.PixelToCanvas(static_cast<float>(x) * sx, static_cast<float>(y) * sy);
}

void GameWindow::PointerDown(int id, Point2 at) {
    mustRedraw_ = true;
    if (adOverlay_.Modal()) {
        adOverlay_.PointerDown(at);
        pointers_[id] = {Grip::Ad, {}, at};
        return;
    }
    if (UIButton* button = canvas_.ButtonAt(at)) {
        pointers_[id] = {Grip::Button, button, at};
        return;
    }
    if (busShown_ && !drivingHidden_ && drivingOverlay_.PointerDown(id, at))
        pointers_[id] = {Grip::Driving, {}, at};
}

void GameWindow::PointerMove(int id, Point2 at) {
    auto found = pointers_.find(id);
    if (found == pointers_.end()) return;
    found->second.at = at;
    if (found->second.grip == Grip::Driving) drivingOverlay_.PointerMove(id, at);
    mustRedraw_ = true;
}

// A button is clicked when the pointer that pressed it is released over it, as on a phone.
void GameWindow::PointerUp(Runtime& runtime, int id, Point2 at) {
    auto found = pointers_.find(id);
    if (found == pointers_.end()) return;
    const Pointer pointer = found->second;
    pointers_.erase(found);
    mustRedraw_ = true;
    switch (pointer.grip) {
        case Grip::Ad:
            if (options_.ads) adOverlay_.PointerUp(at, *options_.ads);
            break;
        case Grip::Button:
            if (UIButton* button = pointer.button.Get(); button && canvas_.ButtonAt(at) == button)
                runtime.Press(*button);
            break;
        case Grip::Driving:
            drivingOverlay_.PointerUp(id);
            break;
    }
}

const UIButton* GameWindow::PressedButton() const {
    for (const auto& [id, pointer] : pointers_)
        if (pointer.grip == Grip::Button && canvas_.ButtonAt(pointer.at) == pointer.button.Get())
            return pointer.button.Get();
    return nullptr;
}

// ---- drawing ----

void GameWindow::UpdateDriving(Runtime& runtime, float seconds) {
    GameObject* bus = options_.driving ? options_.driving->PlayerBus(runtime) : nullptr;
    if (const GameObject* eye = WalkerEye(runtime)) {
        // On foot the keys walk; the bus's controls step aside until the walker is back in.
        if (busShown_) drivingOverlay_.Reset();
        busShown_ = cockpit_ = false;
        camera_ = CameraView{eye->Position(), eye->Rotation(), kWalkerFov, 0};
    } else if (!bus) {
        if (busShown_) drivingOverlay_.Reset();
        busShown_ = cockpit_ = false;
        camera_ = CameraView{};
    } else {
        if (!busShown_) mustRedraw_ = true;
        busShown_ = true;
        camera_ = options_.driving->Follow(*bus, cockpit_, seconds);
        drivingOverlay_.Layout(runtime.Vehicles().MobileControllerMode(), painter_.VisibleHalfExtent());
        drivingOverlay_.Update(seconds, runtime.MutableInput().GetAxisRaw(axis_names::kHorizontal),
                               sensorTilt_);
    }
    if (options_.driving) options_.driving->WriteDevices({drivingOverlay_.State(), gamepad_.Read()});
}

void GameWindow::Record(Runtime& runtime) {
    painter_.Begin(window_->DrawableSize());
    canvas_.Draw(runtime.Graph(), painter_, PressedButton());
    mapShown_ = busShown_ && miniMap_.Prepare(runtime.Graph(), painter_);
    if (mapShown_) {
        miniMap_.DrawFrame(painter_);
        const Point2 c = miniMap_.Center();
        painter_.Image(Affine2D::Translation(c.x, c.y), miniMap_.Side(), miniMap_.Side(),
                       miniMapPictures_[shownMiniMap_].Texture());
        miniMap_.DrawMarkers(painter_);
    }
    // A paused game (pause page, an ad) and the level's help page, behind which time runs, have
    // their own buttons where the controls would be.
    drivingHidden_ = runtime.Time().timeScale == 0 || runtime.ExternalPause() || adOverlay_.Modal() ||
                     LevelHelpShown(runtime);
    if (busShown_ && !drivingHidden_) drivingOverlay_.Draw(painter_);
    if (options_.ads) adOverlay_.Draw(painter_);
    if (showStats_) stats_.Draw(painter_);
    painter_.Finish();
}

// The map changes slowly; redrawn at a third of the frame rate (at high detail) it costs a third. It is drawn
// into the picture that is not on screen and shown from the next frame on: sampling a picture drawn in the
// same frame makes a software renderer wait there until that picture is finished.
void GameWindow::RenderMiniMap(Runtime& runtime, bool fresh) {
    if (!fresh && ++framesSinceMapDrawn_ < detail_.framesPerMapPicture) return;
    framesSinceMapDrawn_ = 0;
    // A new picture has nothing in it yet: it is drawn before it is shown, once.
    RenderTarget& picture = miniMapPictures_[fresh ? shownMiniMap_ : 1 - shownMiniMap_];
    const int side = picture.Height();
    picture.Bind();
    glClearColor(0.3f, 0.34f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene_.Draw(runtime.Graph(), miniMap_.Camera(), {side, side}, log_);
    RenderTarget::Unbind();
    if (!fresh) shownMiniMap_ = 1 - shownMiniMap_;
}

void GameWindow::Render(Runtime& runtime) {
    if (mapShown_) {
        const int side = std::max(static_cast<int>(miniMap_.Side() * painter_.PixelsPerUnit()), 16);
        const bool shownIsNew = miniMapPictures_[shownMiniMap_].Resize(side, side);
        const bool hiddenIsNew = miniMapPictures_[1 - shownMiniMap_].Resize(side, side);
        RenderMiniMap(runtime, shownIsNew || hiddenIsNew);
    }
    const WindowSize size = window_->DrawableSize();
    glViewport(0, 0, size.width, size.height);
    glClearColor(kSky[0], kSky[1], kSky[2], 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene_.Draw(runtime.Graph(), camera_, size, log_);
    painter_.Draw();
}

void GameWindow::EndFrame(Runtime& runtime) {
    lastRuntime_ = &runtime;
    if (!polled_) PollInput(runtime);
    polled_ = false;
    const float seconds = static_cast<float>(TicksToSeconds(runtime.UnscaledNow() - lastUnscaled_));
    lastUnscaled_ = runtime.UnscaledNow();
    if (options_.ads) {
        adOverlay_.Update(*options_.ads, seconds, painter_.VisibleHalfExtent());
        if (backgrounded_) runtime.SetExternalPause(true);
    }
    if (Backgrounded() && options_.screenshotDir.empty()) return;
    UpdateDriving(runtime, seconds);
    Record(runtime);

    const auto now = std::chrono::steady_clock::now();
    const bool stale = std::chrono::duration<double>(now - lastDrawn_).count() > kIdleRedrawSeconds;
    const bool changed = painter_.ContentHash() != lastHash_ || scene_.HadContent() || showStats_;
    const bool shooting = !shotSaved_;
    if (!changed && !mustRedraw_ && !stale && !shooting) return;
    lastHash_ = painter_.ContentHash();
    mustRedraw_ = false;
    lastDrawn_ = now;

    Render(runtime);
    if (shooting) {
        shotPixels_ = ReadPixels(shotSize_);
        if (++shotFrames_ >= kSettleFrames) SaveSceneShot(shotPixels_, shotSize_);
    }
    window_->Swap();
    if (!firstFrame_) firstFrame_ = std::chrono::steady_clock::now();

    const double cpu = ProcessCpuSeconds();
    const auto end = std::chrono::steady_clock::now();
    stats_.Record(std::chrono::duration<double>(end - lastFrameStart_).count(), cpu - lastCpu_,
                  static_cast<int>(painter_.DrawCalls()));
    lastFrameStart_ = end;
    lastCpu_ = cpu;
}

void GameWindow::SceneChanged(Runtime& runtime) {
    pointers_.clear();
    drivingOverlay_.Reset();
    mustRedraw_ = true;
    // The settings screen is a scene of its own, so a new choice takes effect with the next scene.
    detail_ = SceneDetail::ForQuality(
        runtime.Store().GetInt(SceneDetail::kQualityKey, SceneDetail::kDefaultQuality));
    scene_.SetDetail(detail_);
    if (options_.screenshotDir.empty()) return;
    if (!shotSaved_ && !shotPixels_.empty()) SaveSceneShot(shotPixels_, shotSize_);
    shotScene_ = runtime.Scenes().ActiveSceneName();
    shotFrames_ = 0;
    shotSaved_ = false;
    shotPixels_.clear();
}

// ---- capture ----

std::vector<std::uint8_t> GameWindow::ReadPixels(WindowSize& size) const {
    size = window_->DrawableSize();
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.width) *
                                       static_cast<std::size_t>(size.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(size.width) * 4;
    for (int y = 0; y < size.height; ++y)
        std::copy_n(bottomUp.data() + row * static_cast<std::size_t>(size.height - 1 - y), row,
                    topDown.data() + row * static_cast<std::size_t>(y));
    // The window's alpha is whatever blending left there; a screenshot is opaque.
    for (std::size_t i = 3; i < topDown.size(); i += 4) topDown[i] = 255;
    return topDown;
}

void GameWindow::SaveSceneShot(const std::vector<std::uint8_t>& pixels, WindowSize size) {
    shotSaved_ = true;
    std::string error;
    const std::string path = options_.screenshotDir + "/" + shotScene_ + ".png";
    if (!WritePngFile(path, size.width, size.height, pixels, error)) log_.Error("screenshot: " + error);
}

// The frame is drawn again into the back buffer and read from there: after a swap the back
// buffer's content is undefined, and ES cannot read the front one.
bool GameWindow::SavePng(const std::string& path, std::string& error) {
    if (!firstFrame_) {
        error = "nothing has been drawn yet";
        return false;
    }
    if (!lastRuntime_) {
        error = "no frame to save";
        return false;
    }
    Render(*lastRuntime_);
    WindowSize size;
    const std::vector<std::uint8_t> pixels = ReadPixels(size);
    return WritePngFile(path, size.width, size.height, pixels, error);
}

void GameWindow::Touch(int finger, float canvasX, float canvasY, TouchPhase phase) {
    const WindowSize size = window_->DrawableSize();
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

bool GameWindow::Key(std::string_view name, bool down) {
    static const std::map<std::string_view, SDL_Scancode> kKeys = {
        {"escape", SDL_SCANCODE_ESCAPE}, {"back", SDL_SCANCODE_AC_BACK},  {"c", SDL_SCANCODE_C},
        {"f3", SDL_SCANCODE_F3},         {"f11", SDL_SCANCODE_F11},       {"space", SDL_SCANCODE_SPACE},
        {"up", SDL_SCANCODE_UP},         {"down", SDL_SCANCODE_DOWN},     {"left", SDL_SCANCODE_LEFT},
        {"right", SDL_SCANCODE_RIGHT},   {"return", SDL_SCANCODE_RETURN}, {"alt", SDL_SCANCODE_LALT}};
    auto found = kKeys.find(name);
    if (found == kKeys.end()) return false;
    // A held synthetic Alt rides on the following key events, as a real keyboard's would.
    if (found->second == SDL_SCANCODE_LALT) syntheticAlt_ = down;
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.timestamp = SDL_GetTicks();
    event.key.windowID = window_->Id();
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = found->second;
    event.key.keysym.sym = SDL_GetKeyFromScancode(found->second);
    event.key.keysym.mod = syntheticAlt_ ? KMOD_LALT : KMOD_NONE;
    SDL_PushEvent(&event);
    return true;
}

bool GameWindow::WindowEvent(std::string_view name) {
    SDL_Event event{};
    if (name == "focus-lost" || name == "focus-gained") {
        event.type = SDL_WINDOWEVENT;
        event.window.timestamp = SDL_GetTicks();
        event.window.windowID = window_->Id();
        event.window.event = name == "focus-lost" ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
    } else if (name == "background" || name == "foreground") {
        event.type = name == "background" ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
        event.common.timestamp = SDL_GetTicks();
    } else {
        return false;
    }
    SDL_PushEvent(&event);
    return true;
}

std::optional<bool> GameWindow::Switch(std::string_view name) const {
    if (name == "stats") return showStats_;
    if (name == "cockpit") return cockpit_;
    if (name == "fullscreen") return window_->Fullscreen();
    if (name == "paused") return backgrounded_;
    if (name == "controls") return busShown_ && !drivingHidden_;
    if (name == "shadows") return detail_.shadows;
    return std::nullopt;
}

}  // namespace kerbside
