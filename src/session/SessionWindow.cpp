/*
 * Opens SDL's video and a game window and ties them to a session: the window becomes an engine
 * system, and the session is told of it. The destructor undoes these ties while the window still
 * exists, which is why the session must outlive this object.
 */
#include "SessionWindow.h"

#include <SDL.h>

namespace kerbside {

SessionWindow::SessionWindow(GameSession& session, std::unique_ptr<SdlVideo> video)
    : session_(session), video_(std::move(video)), ads_(session.Ads()) {}

std::unique_ptr<SessionWindow> SessionWindow::Open(GameSession& session, const WindowSettings& settings,
                                                   std::string& error) {
    auto video = SdlVideo::Start(error);
    if (!video) return nullptr;
    // Made before the window, because the options below point into its buses_ and ads_.
    std::unique_ptr<SessionWindow> opened(new SessionWindow(session, std::move(video)));
    GameWindowOptions options;
#ifdef __EMSCRIPTEN__
    // A browser's WebGL 2 is OpenGL ES 3.0.
    options.path = GlPath::Es30;
#else
    options.path = settings.gles ? GlPath::Es30 : GlPath::Core33;
#endif
    options.screenshotDir = settings.screenshotDir;
    options.fontPath = session.AssetsFolder() + "/fonts/DejaVuSans-Bold.ttf";
    options.buses = &opened->buses_;
    options.solids = session.Physics();
    options.size = {settings.width, settings.height};
    options.fullscreen = settings.fullscreen;
    options.layoutCheck = settings.layoutCheck;
    options.dotsPerInch = settings.dotsPerInch;
    options.safeInsets = settings.safeInsets;
    options.overdraw = settings.overdraw;
    options.ads = &opened->ads_;
    opened->window_ = GameWindow::Open(options, session.Log(), error);
    // The destructor finds no window_ and returns early, as nothing has been tied to the session
    // yet.
    if (!opened->window_) return nullptr;
    session.Engine().AddSystem(*opened->window_);
    // Web addresses go to the platform's browser through SDL, never through a shell.
    session.Engine().SetUrlOpener([&log = session.Log()](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) log.Error("Cannot open " + url + ": " + SDL_GetError());
    });
    session.SetWindow(opened->window_.get(), opened->window_.get());
    session.SetListenerFollowsBus(false);
    return opened;
}

SessionWindow::~SessionWindow() {
    if (!window_) return;
    // This runs before the members go. They go in reverse order, window_ first and video_ last, so
    // the window never outlives what it was given here.
    session_.SetWindow(nullptr, nullptr);
    session_.SetListenerFollowsBus(true);
    session_.Engine().RemoveSystem(*window_);
}

}  // namespace kerbside
