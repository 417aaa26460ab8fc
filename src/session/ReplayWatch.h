// A recorded drive watched in the window: the playback carried by the frames the window runs
// anyway, with the replay bar over it. The watcher's own presses and driving reach nothing but the
// bar; pausing holds the game still between recorded frames, 4x asks the window for four frames in
// each of its own, and the camera switches as in play. Once the recorded frames are run the result
// screen stays as the drive left it, until the watcher leaves.
#pragma once

#include <memory>
#include <string>

#include "GameSession.h"
#include "ReplayPlayback.h"
#include "engine/EngineSystem.h"
#include "platform/Ref.h"

namespace kerbside {

class ReplayBar;

class ReplayWatch final : public EngineSystem {
  public:
    // Starts at once in a running game (its start scene is loaded), or, before the game boots, with
    // the boot.
    ReplayWatch(GameSession& session, Replay replay);
    ~ReplayWatch() override;
    ReplayWatch(const ReplayWatch&) = delete;
    ReplayWatch& operator=(const ReplayWatch&) = delete;

    void SceneChanged(Runtime& runtime) override;
    void EndFrame(Runtime& runtime) override;

    // Frames of the game for each frame of the window's: 4 at 4x.
    int Speed() const;
    bool Leaving() const;
    bool Ended() const { return playback_.Done() || !wentOtherwise_.empty(); }

  private:
    void Arrive();
    void PlaceBar();
    void CarryOutBar();
    void Show();

    GameSession& session_;
    ReplayPlayback playback_;
    Ref<ReplayBar> bar_;
    bool arrived_ = false;
    bool loadAsked_ = false;
    bool skipFrame_ = false;  // the frame the start scene arrived in is no frame of the drive
    bool held_ = false;
    std::string wentOtherwise_;
};

}  // namespace kerbside
