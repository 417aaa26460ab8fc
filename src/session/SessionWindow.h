// A window on a game session, for the window mode and for scenario scripts run without
// --headless: SDL's video, the GameWindow plugged into the session's runtime as an engine system,
// and the links that let it find the player's bus and reach the local ads SDK.
#pragma once

#include <memory>
#include <string>

#include "GameSession.h"
#include "PlayerBusSearch.h"
#include "WindowAdLink.h"
#include "WindowSettings.h"
#include "render/GameWindow.h"
#include "render/window/SdlVideo.h"

namespace kerbside {

class SessionWindow {
  public:
    // Empty with `error` set when there is no display or no usable OpenGL. The window must go
    // before the session.
    static std::unique_ptr<SessionWindow> Open(GameSession& session, const WindowSettings& settings,
                                               std::string& error);
    ~SessionWindow();

    GameWindow& Window() { return *window_; }

  private:
    SessionWindow(GameSession& session, std::unique_ptr<SdlVideo> video);

    GameSession& session_;
    std::unique_ptr<SdlVideo> video_;
    PlayerBusSearch buses_;
    WindowAdLink ads_;
    std::unique_ptr<GameWindow> window_;
};

}  // namespace kerbside
