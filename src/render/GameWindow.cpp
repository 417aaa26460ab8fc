#include "GameWindow.h"

#include <cmath>
#include <string>

#include "engine/BackButton.h"
#include "engine/Runtime.h"
#include "platform/DebugLog.h"
#include "render/overlays/TurnPhonePage.h"
#include "render/window/BackBuffer.h"
#include "render/window/PngFile.h"
#include "render/window/ShaderProgram.h"

namespace kerbside {

std::unique_ptr<GameWindow> GameWindow::Open(const GameWindowOptions& options, DebugLog& log,
                                             std::string& error) {
    auto window = RenderWindow::Open("Kerbside", options.size, options.path, options.fullscreen, error);
    if (!window) return nullptr;
    std::unique_ptr<GameWindow> game(new GameWindow(options, log, std::move(window)));
    if (!game->InitDrawing(error)) return nullptr;
    return game;
}

GameWindow::GameWindow(const GameWindowOptions& options, DebugLog& log, std::unique_ptr<RenderWindow> window)
    : options_(options),
      log_(log),
      window_(std::move(window)),
      camera_(options.buses, options.solids),
      backgrounding_(options.ads),
      pointers_(adOverlay_, canvas_, options.ads),
      input_(*window_, painter_, pointers_, drivingOverlay_, walkingOverlay_, backgrounding_),
      synthetic_(*window_, painter_),
      screenshots_(options.screenshotDir, log) {
    scene_.SetOverdraw(options.overdraw);
}

bool GameWindow::InitDrawing(std::string& error) {
    if (!scene_.Init(options_.path, error)) return false;
    if (!world_.Init(options_.path, error)) return false;
    if (!painter_.Init(options_.path, options_.fontPath, error)) return false;
    if (!layers_.Init(options_.path, error)) return false;
    log_.Debug("window: " + window_->RendererName() +
               (options_.path == GlPath::Es30 ? " (OpenGL ES 3.0)" : " (OpenGL 3.3 core)"));
    return true;
}

void GameWindow::PollInput(Runtime& runtime) {
    polled_ = true;
    Carry(runtime, input_.Poll(runtime));
}

void GameWindow::Carry(Runtime& runtime, const WindowRequests& requests) {
    if (requests.quit) quit_ = true;
    if (requests.toggleFullscreen) window_->ToggleFullscreen();
    if (requests.toggleStats) stats_.Toggle();
    if (requests.toggleOverdraw) {
        scene_.SetOverdraw(!scene_.Overdraw());
        redraw_.Demand();
    }
    if (requests.toggleCockpit) camera_.ToggleCockpit();
    if (requests.backKey) AnswerBackKey(runtime);
    if (requests.redraw) redraw_.Demand();
}

// The ad SDK's own pages have no way back but their buttons, as on a phone.
void GameWindow::AnswerBackKey(Runtime& runtime) {
    if (!adOverlay_.Modal()) PressBackKey(runtime);
}

// On foot, or without a bus, the bus's controls step aside until it is back; the walker's
// controls are there only while the walker is.
void GameWindow::ChooseCamera(Runtime& runtime, float seconds) {
    const bool busWasShown = camera_.BusShown(), walkerWasShown = camera_.WalkerShown();
    camera_.Choose(runtime, seconds, sceneCamera_.Get(runtime.Graph()));
    world_.SetCeiling(Backdrop().resolutionScale);
    // The player hears the game from where they see it: the chase camera, the cockpit, the walker.
    runtime.Sounds().SetListener({camera_.View().position, camera_.View().rotation});
    if (busWasShown && !camera_.BusShown()) drivingOverlay_.Reset();
    if (walkerWasShown && !camera_.WalkerShown()) walkingOverlay_.Reset();
    if (busWasShown != camera_.BusShown() || walkerWasShown != camera_.WalkerShown()) redraw_.Demand();
    if (camera_.BusShown())
        drivingOverlay_.Layout(runtime.Vehicles().MobileControllerMode(), painter_.Frame().safeHalf,
                               painter_.Frame().controlScale);
    if (camera_.WalkerShown())
        walkingOverlay_.Layout(painter_.Frame().safeHalf, painter_.Frame().controlScale);
}

BackdropBudget GameWindow::Backdrop() const {
    return camera_.Backdrop(sceneCamera_.Peek(), window_->DrawableSize());
}

TouchControls* GameWindow::ShownControls() {
    if (drivingHidden_) return nullptr;
    if (camera_.BusShown()) return &drivingOverlay_;
    if (camera_.WalkerShown()) return &walkingOverlay_;
    return nullptr;
}

// A paused game (pause page, an ad) and the level's help page, behind which time runs, have their
// own buttons where the driving controls would be.
bool GameWindow::DrivingHidden(Runtime& runtime) {
    return runtime.Time().timeScale == 0 || runtime.ExternalPause() || adOverlay_.Modal() ||
           LevelHelpShown(runtime);
}

bool GameWindow::LevelHelpShown(Runtime& runtime) {
    const ReadoutSource<LevelReadout>* level = level_.Get(runtime.Graph());
    return level && level->ReadOut().helpShown;
}

void GameWindow::Record(Runtime& runtime) {
    const WindowSize size = window_->DrawableSize();
    const float dotsPerInch = options_.dotsPerInch ? *options_.dotsPerInch : window_->DotsPerInch();
    painter_.Begin(size, dotsPerInch, safeArea_.For(*window_, options_.safeInsets));
    LayoutCheck* check = options_.layoutCheck ? &layoutCheck_ : nullptr;
    if (check)
        check->Begin(painter_.Frame(), painter_.LeastControlUnits(dotsPerInch, window_->PixelDensity()));
    mirrors_.Prepare(camera_.View(), size, painter_);
    if (TurnPhonePage::Needed(size.width, size.height)) {
        canvas_.Forget();
        drivingHidden_ = true;
        pointers_.SetTouchControls(nullptr);
        TurnPhonePage::Draw(painter_);
        painter_.Finish();
        return;
    }
    painter_.SetMeasuring(check != nullptr);
    // Under the HUD, and only in a street-level view (not the map, nor a menu's fixed view).
    scene_.SetAtmosphere(atmosphere_.Get(runtime.Graph()));
    if (scene_.Rain() > 0 && (camera_.BusShown() || camera_.WalkerShown()))
        rain_.Draw(painter_, painter_.VisibleHalfExtent(), scene_.Rain());
    mirrors_.Draw(painter_);
    canvas_.Draw(runtime.Graph(), painter_, pointers_.PressedButton(), check);
    if (check) check->BannerClearance(adOverlay_.BannerCenter(), AdOverlay::BannerSize());
    mapShown_ = camera_.BusShown() && miniMap_.Prepare(runtime.Graph(), painter_);
    if (mapShown_) {
        miniMap_.DrawFrame(painter_);
        const Point2 c = miniMap_.Center();
        painter_.Image(Affine2D::Translation(c.x, c.y), miniMap_.Side(), miniMap_.Side(),
                       miniMapPictures_.Texture());
        miniMap_.DrawMarkers(painter_);
    }
    drivingHidden_ = DrivingHidden(runtime);
    TouchControls* controls = ShownControls();
    pointers_.SetTouchControls(controls);
    if (controls) controls->Draw(painter_);
    if (options_.ads) adOverlay_.Draw(painter_);
    DimOverTheCanvas(canvas_.Shade());
    stats_.Draw(painter_);
    painter_.Finish();
}

// A page's shade covers the canvas; what is drawn over the canvas (the mini-map, the banner) is
// dimmed with it, so the whole screen stands behind the page.
void GameWindow::DimOverTheCanvas(const std::optional<Color>& shade) {
    if (!shade) return;
    if (mapShown_) {
        const Point2 c = miniMap_.Center();
        painter_.Shape(Affine2D::Translation(c.x, c.y), miniMap_.Side() + 14, miniMap_.Side() + 14, *shade,
                       UiShape::Rectangle);
    }
    if (options_.ads && adOverlay_.BannerShown() && !adOverlay_.Modal()) {
        const Point2 c = adOverlay_.BannerCenter(), size = AdOverlay::BannerSize();
        painter_.Shape(Affine2D::Translation(c.x, c.y), size.x, size.y, *shade, UiShape::Rectangle);
    }
}

void GameWindow::ReportLayout(const std::string& shot) {
    if (!options_.layoutCheck) return;
    layoutCheck_.Report(shot, log_);
}

void GameWindow::Render(Runtime& runtime, bool freshWorld) {
    scene_.SetPlayerBus(options_.buses ? options_.buses->PlayerBus(runtime) : nullptr);
    // The overdraw view shows the 3D view's own fill, without the map and the rest of the UI.
    const bool overdraw = scene_.Overdraw();
    if (mapShown_ && !overdraw) {
        const int side = std::max(static_cast<int>(miniMap_.Side() * painter_.PixelsPerUnit()), 16);
        miniMapPictures_.Render(runtime.Graph(), scene_, miniMap_, side, detail_.framesPerMapPicture, log_);
    }
    mirrors_.Render(runtime.Graph(), scene_, log_);
    const WindowSize size = window_->DrawableSize();
    if (Layered() && !overdraw) {
        RenderLayered(runtime, freshWorld, size);
        return;
    }
    if (scene_.HadContent())
        layers_.Release();
    else
        layers_.Forget();
    if (!freshWorld && world_.HasPictureFor(size)) {
        world_.ShowLastPicture(size);
    } else {
        scene_.DrawCleared(runtime.Graph(), camera_.View(), world_.BeginWorld(size), log_);
        world_.FinishWorld(size);
    }
    if (!overdraw) painter_.Draw();
}

bool GameWindow::Layered() const { return Backdrop().framesPerSecond > 0 && world_.Scale() < 1; }

void GameWindow::RenderLayered(Runtime& runtime, bool freshWorld, WindowSize drawable) {
    if (freshWorld || !world_.HasPictureFor(drawable)) {
        scene_.DrawCleared(runtime.Graph(), camera_.View(), world_.BeginWorld(drawable), log_);
        world_.KeepPicture(drawable);
    }
    layers_.PaintUi(painter_, painter_.ContentHash(), drawable);
    layers_.Compose(world_.PictureTexture(), drawable);
}

void GameWindow::EndFrame(Runtime& runtime) {
    lastRuntime_ = &runtime;
    quietUntil_.reset();
    swapWait_ = 0;
    if (world_.FrameEnded())
        log_.Debug("window: 3D view at " + std::to_string(std::lround(world_.Scale() * 100)) + " %");
    if (!polled_) PollInput(runtime);
    polled_ = false;
    const float seconds = static_cast<float>(TicksToSeconds(runtime.UnscaledNow() - lastUnscaled_));
    lastUnscaled_ = runtime.UnscaledNow();
    if (options_.ads) {
        adOverlay_.Update(*options_.ads, seconds, painter_.Frame());
        backgrounding_.KeepPaused(runtime);
    }
    if (Backgrounded() && !screenshots_.Enabled()) return;
    const WindowSize size = window_->DrawableSize();
    backgrounding_.SetUpright(runtime, TurnPhonePage::Needed(size.width, size.height));
    ChooseCamera(runtime, seconds);
    rain_.Advance(seconds);
    Record(runtime);
    if (pictureHeld_) return;
    // A backdrop that asks for fewer pictures a second is drawn anew only when one is due; the
    // frames between, drawn for the UI, show its last picture again.
    const auto now = std::chrono::steady_clock::now();
    idle_.Saw(painter_.ContentHash(), now);
    const float worldRate = idle_.Rate(Backdrop().framesPerSecond, now);
    const bool worldDue = screenshots_.Pending() || worldPacing_.Due(now, worldRate);
    if (!redraw_.ShouldDraw(painter_.ContentHash(),
                            (scene_.HadContent() && worldDue) || stats_.Shown() || screenshots_.Pending())) {
        if (worldRate > 0 && scene_.HadContent()) quietUntil_ = worldPacing_.Next();
        return;
    }
    Render(runtime, worldDue);
    if (worldDue) worldPacing_.Drawn(now, worldRate);
    if (screenshots_.FrameDrawn(window_->DrawableSize())) ReportLayout(screenshots_.Scene());
    window_->Swap();
    swapWait_ = window_->LastSwapWait();
    if (!firstFrame_) firstFrame_ = std::chrono::steady_clock::now();
    stats_.FrameShown(static_cast<int>(painter_.DrawCalls()), world_.Scale());
    // One program a frame, after the swap, while only the UI is drawn (the start-up loader's bar).
    if (!scene_.HadContent() && !programsAhead_) programsAhead_ = !scene_.BuildAhead(log_);
    if (compiler_.Due(ShaderProgram::BuildsInProcess())) ShaderCompilerRelease::Release();
}

void GameWindow::SceneChanged(Runtime& runtime) {
    pointers_.Clear();
    drivingOverlay_.Reset();
    walkingOverlay_.Reset();
    redraw_.Demand();
    worldPacing_.Reset();
    idle_.Wake(std::chrono::steady_clock::now());
    layers_.Forget();
    sceneCamera_.SearchSoon();
    // The settings screen is a scene of its own, so a new choice takes effect with the next scene.
    const std::int32_t quality =
        runtime.Store().GetInt(SceneDetail::kQualityKey, SceneDetail::kDefaultQuality);
    detail_ = SceneDetail::ForQuality(quality);
    scene_.SetDetail(detail_);
    world_.ApplySetting(runtime.Store().GetInt(WorldScaling::kSettingKey, WorldScaling::kPlatformChoice),
                        quality);
    screenshots_.SceneChanged(runtime.Scenes().ActiveSceneName());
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
    ReportLayout(path);
    const WindowSize size = window_->DrawableSize();
    return WritePngFile(path, size.width, size.height, ReadBackBuffer(size), error);
}

std::optional<bool> GameWindow::Switch(std::string_view name) const {
    if (name == "stats") return stats_.Shown();
    if (name == "cockpit") return camera_.Cockpit();
    if (name == "mirrors") return mirrors_.Shown();
    if (name == "fullscreen") return window_->Fullscreen();
    if (name == "paused") return backgrounding_.Paused();
    if (name == "controls") return camera_.BusShown() && !drivingHidden_;
    if (name == "walk-controls") return camera_.WalkerShown() && !drivingHidden_;
    if (name == "shadows") return detail_.shadows;
    if (name == "upright") return backgrounding_.Upright();
    if (name == "world-scaled") return world_.Scale() < 1;
    if (name == "overdraw") return scene_.Overdraw();
    return std::nullopt;
}

}  // namespace kerbside
