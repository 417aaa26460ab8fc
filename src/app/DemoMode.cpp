/*
 * Plays level 1 by pressing the game's live buttons and letting an autopilot feed the bus, in
 * fixed 1/60 s frames. The run is one chain of steps; each runs as many frames as it needs, and
 * the first that fails prints its reason and ends the chain. Buttons are pressed between frames,
 * and the count of frames already run dates the presses in a recording.
 */
#include "DemoMode.h"

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "engine/BoxCollider.h"
#include "physics/AutopilotDrive.h"
#include "platform/UIButton.h"
#include "session/LiveButton.h"

namespace kerbside {

namespace {

constexpr double kSceneTimeout = 20;   // game seconds for a screen to appear
constexpr double kDriveTimeout = 240;  // game seconds for one drive

class Demo {
  public:
    Demo(GameSession& session, std::ostream& out, Replay* record)
        : session_(session), engine_(session.Engine()), out_(out), record_(record) {}

    // Since && evaluates left to right, each stop is looked up only when its turn comes: the
    // pick-up stop once the level is loaded, the drop-off volume after parking and the 3.6 s wait.
    // Looking either up earlier would search a graph that may not hold it yet.
    bool Run() {
        engine_.SetSceneLoadedListener([this](const std::string& name) { Say("scene " + name); });
        if (!session_.Boot()) return Fail("the start-up scene cannot be read");
        return Reach("Menu") && Press("Play") && Reach("LevelSelection") && Press("LoadLevel", 1) &&
               Reach("BusSelection") && Press("PlayBtnClick") && Reach("MainGameScene") &&
               PressIfShown("HelpOkBtn") && DriveTo(engine_.Find("PickUpStop"), "the pick-up stop") &&
               Press("ParkButtonAction") && Wait(3.6) &&
               DriveTo(ActiveVolumeTagged("destination"), "the drop-off stop") &&
               Press("DestParkButtonAction") && WaitForScene("LevelComplete");
    }

    std::uint32_t Frames() const { return frames_; }

  private:
    void Say(const std::string& line) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "[%7.2f s] ", TicksToSeconds(engine_.ScaledNow()));
        out_ << "demo " << stamp << line << "\n";
    }
    bool Fail(const std::string& why) {
        Say("failed: " + why);
        return false;
    }

    // The demo's own frames all go through here, so frames_ stays in step with them; running the
    // engine directly would shift the recorded presses.
    void RunFrame() {
        engine_.RunFrame(kFrameTicks60);
        ++frames_;
    }

    // The condition is tested before the deadline, so one that already holds runs no frame and one
    // met by the last frame still counts. The deadline is on the unscaled clock, so a paused game
    // cannot hang the loop.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const Ticks deadline = engine_.UnscaledNow() + SecondsToTicks(seconds);
        while (!done()) {
            if (engine_.UnscaledNow() >= deadline) return false;
            RunFrame();
        }
        return true;
    }
    // Waits in scaled game time under an unscaled limit: Wait(3.6) gives up after 3.6 * 4 + 1 =
    // 15.4 s, which leaves room for game time running at about a quarter speed.
    bool Wait(double seconds) {
        const Ticks until = engine_.ScaledNow() + SecondsToTicks(seconds);
        return RunUntil([&] { return engine_.ScaledNow() >= until; }, seconds * 4 + 1) ||
               Fail("game time stands still");
    }
    bool WaitForScene(const std::string& name) {
        return RunUntil([&] { return engine_.Scenes().ActiveSceneName() == name; }, kSceneTimeout) ||
               Fail("no " + name + " after " + std::to_string(int(kSceneTimeout)) + " s");
    }

    // A screen, and a second on it as a player takes before pressing: its behaviours have started.
    bool Reach(const std::string& name) { return WaitForScene(name) && Wait(1.0); }

    bool Press(const std::string& method, std::optional<int> argument = std::nullopt) {
        UIButton* button = FindLiveButton(engine_, method, argument);
        if (!button || !engine_.Press(*button)) return Fail("no live button for " + method);
        // Noted only once the press has worked. With 60 frames run, the press is stored under 60
        // and falls before the next frame; the flag tells a press without argument from one with
        // argument 0.
        if (record_)
            record_->presses.push_back({frames_, method, argument.has_value(), argument.value_or(0)});
        std::string pressed = "pressed " + method;
        if (argument) pressed.append(" ").append(std::to_string(*argument));
        Say(pressed);
        return true;
    }
    // A button that is not there counts as success, but one that is found and cannot be pressed
    // still fails the demo.
    bool PressIfShown(const std::string& method) {
        return !FindLiveButton(engine_, method, std::nullopt) || Press(method);
    }

    // The first match in the walk wins; ForEach visits the rest, which the found test skips. Null
    // when there is none, which DriveTo reports.
    GameObject* ActiveVolumeTagged(const std::string& tag) {
        GameObject* found = nullptr;
        engine_.Graph().ForEach([&](GameObject& object) {
            if (found || !object.ActiveInHierarchy() || object.Tag() != tag) return;
            if (auto* box = object.GetComponent<BoxCollider>(); box && box->isTrigger) found = &object;
        });
        return found;
    }

    bool DriveTo(GameObject* target, const std::string& what) {
        if (!target) return Fail("no " + what + " in the scene");
        std::string error;
        std::optional<Autopilot> pilot = Autopilot::Toward(engine_.Graph(), *target, error);
        if (!pilot) return Fail(error);
        Say("driving to " + what + " (" + target->Name() + ")");
        // BeforeFrame is asked ahead of every frame, and a frame runs only while it answers
        // Driving, so none follows the arrival or a failure.
        AutopilotDrive drive(engine_, std::move(*pilot), kDriveTimeout);
        AutopilotDrive::State state;
        while ((state = drive.BeforeFrame()) == AutopilotDrive::State::Driving) RunFrame();
        if (state != AutopilotDrive::State::Arrived)
            return Fail("did not reach " + what + ": " + drive.Describe(state));
        char taken[32];
        std::snprintf(taken, sizeof taken, "%.1f", drive.GameSecondsTaken());
        Say("at rest in " + what + " after " + taken + " s");
        return true;
    }

    GameSession& session_;
    Runtime& engine_;
    std::ostream& out_;
    Replay* record_;
    std::uint32_t frames_ = 0;
};

}  // namespace

int RunDemo(GameSession& session, std::ostream& out, Replay* record) {
    Demo demo(session, out, record);
    const bool completed = demo.Run();
    // Filled in for a failed demo too, so its replay still has a length. The seed, steps and
    // outcome are left to the caller.
    if (record) {
        record->frameTicks = kFrameTicks60;
        record->frames = demo.Frames();
    }
    out << (completed ? "demo: level 1 complete\n" : "demo: level 1 not completed\n");
    return completed ? 0 : 1;
}

}  // namespace kerbside
