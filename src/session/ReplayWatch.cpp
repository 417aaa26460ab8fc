/*
 * Builds the replay bar and carries a recorded drive along with the frames the engine runs. The
 * constructor registers with the engine, and scene changes are watched until the drive's start is
 * reached, which starts the playback and places the bar. From then on the end of each frame counts
 * the frame if it belonged to the drive, carries out what the bar asked for, sets the engine's
 * pause and presses the buttons due before the next frame. A press that cannot be made stores its
 * reason in wentOtherwise_, and that ends the drive as surely as running out of frames.
 */
#include "ReplayWatch.h"

#include <cstdio>

#include "platform/UIButton.h"
#include "platform/UIImage.h"
#include "platform/UIRect.h"
#include "platform/UIText.h"
#include "widgets/ReplayBar.h"

namespace kerbside {

namespace {

// The bar at the bottom of the canvas's 1920 x 1080, between the on-screen pedals and steering
// and above the speedometer: what is shown over a row of controls, each a thumb's size and more.
constexpr float kStripY = -300;
constexpr float kStripWidth = 800;
constexpr float kStripHeight = 200;
constexpr float kLabelY = -245;
constexpr float kLabelWidth = 760;
constexpr float kLabelHeight = 60;
constexpr float kButtonY = -340;
constexpr float kButtonWidth = 180;
constexpr float kButtonHeight = 96;
// Four buttons stand evenly about the middle: -292.5, -97.5, 97.5 and 292.5. With a step of 195
// and a width of 180, 15 is left between neighbours.
constexpr float kFirstButtonX = -292.5f;
constexpr float kButtonStep = 195;
constexpr float kFontSize = 34;
constexpr Color kStripColour{0.05f, 0.07f, 0.12f, 0.82f};
constexpr Color kButtonColour{0.2f, 0.5f, 0.85f, 1};

// The object takes the component over; the reference returned lets the caller go on using it as
// its own type.
template <typename T>
T& Add(GameObject& object, std::unique_ptr<T> component) {
    return static_cast<T&>(object.AddComponent(std::move(component)));
}

GameObject& AddChild(GameObject& parent, const std::string& name, Vector3 position, float width,
                     float height) {
    GameObject& child = parent.AddChild(std::make_unique<GameObject>(name));
    child.SetLocalPosition(position);
    auto rect = std::make_unique<UIRect>();
    rect->width = width;
    rect->height = height;
    Add(child, std::move(rect));
    return child;
}

UIText& AddText(GameObject& object, const std::string& text, float fontSize, TextAlign align) {
    auto label = std::make_unique<UIText>();
    label->text = text;
    label->fontSize = fontSize;
    label->align = align;
    return Add(object, std::move(label));
}

void AddImage(GameObject& object, Color colour, ImageShape shape) {
    auto image = std::make_unique<UIImage>();
    image->color = colour;
    image->shape = shape;
    Add(object, std::move(image));
}

void AddButton(GameObject& root, const std::string& name, int place, const std::string& method,
               const std::string& text, bool back = false) {
    GameObject& button =
        AddChild(root, name, {kFirstButtonX + kButtonStep * place, kButtonY, 0}, kButtonWidth, kButtonHeight);
    AddImage(button, kButtonColour, ImageShape::RoundedRectangle);
    auto press = std::make_unique<UIButton>();
    // Each button calls its method by name on the root, where the ReplayBar sits. IsBarButton
    // knows the bar's buttons by this same target, so one aimed elsewhere would not get through
    // the press gate.
    press->target = &root;
    press->method = method;
    press->back = back;
    Add(button, std::move(press));
    GameObject& label = AddChild(button, "Label", {}, kButtonWidth, kButtonHeight);
    AddText(label, text, kFontSize, TextAlign::Center);
}

// The bar as a canvas of its own, kept across the scenes the drive goes through.
std::unique_ptr<GameObject> BarTemplate() {
    auto root = std::make_unique<GameObject>("ReplayBar");
    auto canvas = std::make_unique<UIRect>();
    canvas->width = 1920;
    canvas->height = 1080;
    Add(*root, std::move(canvas));
    GameObject& strip = AddChild(*root, "Strip", {0, kStripY, 0}, kStripWidth, kStripHeight);
    AddImage(strip, kStripColour, ImageShape::RoundedRectangle);
    GameObject& label = AddChild(*root, "Label", {0, kLabelY, 0}, kLabelWidth, kLabelHeight);
    auto bar = std::make_unique<ReplayBar>();
    bar->label = &AddText(label, "REPLAY", kFontSize, TextAlign::Center);
    Add(*root, std::move(bar));
    AddButton(*root, "PauseBtn", 0, "Pause", "PAUSE");
    AddButton(*root, "FastBtn", 1, "Faster", "4x");
    AddButton(*root, "CameraBtn", 2, "Camera", "CAMERA");
    AddButton(*root, "LeaveBtn", 3, "Leave", "LEAVE", true);
    return root;
}

// Handed to the playback as the test for buttons that stay pressable during the drive. A button
// whose target is gone does not pass.
bool IsBarButton(const UIButton& button) {
    const GameObject* target = button.target.Get();
    return target && target->GetComponent<ReplayBar>();
}

std::string Clock(double seconds) {
    char text[16];
    // Part seconds are dropped, not rounded: 125.9 becomes "2:05".
    const int whole = static_cast<int>(seconds);
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void SetButtonText(GameObject& root, const char* button, const std::string& text) {
    if (GameObject* found = root.FindChild(button))
        if (GameObject* label = found->FindChild("Label"))
            if (auto* shown = label->GetComponent<UIText>()) shown->text = text;
}

}  // namespace

ReplayWatch::ReplayWatch(GameSession& session, Replay replay)
    : session_(session), playback_(session, std::move(replay), IsBarButton) {
    Runtime& engine = session_.Engine();
    engine.AddSystem(*this);
    // In a running game the present scene has already been announced, so it is taken up by hand.
    // Before the boot there is no scene name, and the first SceneChanged does this instead.
    if (!engine.Scenes().ActiveSceneName().empty()) SceneChanged(engine);
}

ReplayWatch::~ReplayWatch() {
    Runtime& engine = session_.Engine();
    engine.RemoveSystem(*this);
    // The pause is lifted only if this watch set it. The bar is kept across scenes, so no scene
    // change would take it away and it is destroyed here.
    if (held_) engine.SetExternalPause(false);
    if (ReplayBar* bar = bar_.Get()) engine.Destroy(bar->Owner());
}

void ReplayWatch::SceneChanged(Runtime& runtime) {
    // The drive's own scene changes come through here too, and must not start it again.
    if (arrived_) return;
    const std::string& start = playback_.Recorded().startScene;
    if (start.empty()) {
        Arrive();
        std::string why;
        // With no start scene the frame now beginning is the drive's first, so its presses are
        // made at once; EndFrame would make them a frame late.
        if (!playback_.PressDue(why)) wentOtherwise_ = why;
        return;
    }
    if (runtime.Scenes().ActiveSceneName() == start) {
        Arrive();
        // The arrival frame is not counted, and EndFrame presses what is due before the first
        // recorded frame when it ends.
        skipFrame_ = true;
    } else if (!loadAsked_) {
        // Other scenes may arrive before the start scene; the flag keeps them from asking for the
        // load again.
        loadAsked_ = true;
        runtime.Scenes().Load(start);
    }
}

void ReplayWatch::EndFrame(Runtime& runtime) {
    if (!arrived_) return;
    // held_ still tells how the frame just ended was run, so this comes before the pause is worked
    // out anew. A frame run while held does not move the recording on.
    if (skipFrame_)
        skipFrame_ = false;
    else if (!held_ && !Ended())
        playback_.FrameRan();
    CarryOutBar();
    // Once the drive has ended the hold is dropped, even if the bar still says paused.
    const bool hold = bar_ && bar_->paused && !Ended();
    if (hold != held_) {
        runtime.SetExternalPause(hold);
        held_ = hold;
    }
    // Presses belong before the next recorded frame, so none are made while held. Paused with 10
    // frames counted, the drive stays at 10; the frame in which the pause is lifted is not counted
    // either, and at its end the presses due before the next one are made.
    if (!held_ && !Ended()) {
        std::string why;
        if (!playback_.PressDue(why)) {
            wentOtherwise_ = why;
            runtime.Log().Debug("replay: the drive went otherwise: " + why);
        }
    }
    Show();
}

int ReplayWatch::Speed() const {
    const ReplayBar* bar = bar_.Get();
    // A paused or ended drive, or one without a bar, runs at the ordinary one frame for each of
    // the window's.
    return bar && !Ended() && !bar->paused ? bar->speed : 1;
}

bool ReplayWatch::Leaving() const {
    const ReplayBar* bar = bar_.Get();
    return bar && bar->leaving;
}

void ReplayWatch::Arrive() {
    arrived_ = true;
    playback_.Arrived();
    PlaceBar();
}

void ReplayWatch::PlaceBar() {
    Runtime& engine = session_.Engine();
    // The template lasts only until the end of this statement; the object Instantiate returns is
    // the one that stays and is watched through bar_.
    GameObject& placed = engine.Instantiate(*BarTemplate(), {}, {});
    engine.KeepAcrossScenes(placed);
    bar_ = placed.GetComponent<ReplayBar>();
}

// The camera switches as C switches it in play: through the window's own key.
void ReplayWatch::CarryOutBar() {
    ReplayBar* bar = bar_.Get();
    if (!bar) return;
    // A count rather than a flag, so two presses within a frame switch twice. It runs down even
    // when the session has no synthetic input, so old requests do not pile up.
    for (; bar->cameraSwitches > 0; --bar->cameraSwitches)
        if (SyntheticInput* keys = session_.SyntheticEvents()) {
            keys->Key("c", true);
            keys->Key("c", false);
        }
}

void ReplayWatch::Show() {
    ReplayBar* bar = bar_.Get();
    if (!bar) return;
    const Replay& recorded = playback_.Recorded();
    // Time comes from counted frames, not from a clock, so pausing and 4x leave it true to the
    // recording. The cast comes first so that the product is worked out in Ticks.
    const double seconds = TicksToSeconds(static_cast<Ticks>(playback_.Frame()) * recorded.frameTicks);
    const double length = TicksToSeconds(static_cast<Ticks>(recorded.frames) * recorded.frameTicks);
    std::string what =
        "LEVEL " + std::to_string(recorded.level) + "  " + Clock(seconds) + " / " + Clock(length);
    // Going otherwise is shown ahead of ENDED, as it tells why the drive stopped.
    if (!wentOtherwise_.empty())
        what += "  WENT OTHERWISE";
    else if (playback_.Done())
        what += "  ENDED";
    bar->Show(what);
    GameObject& root = bar->Owner();
    // Both buttons name what the next press will do, not the present state.
    SetButtonText(root, "PauseBtn", bar->paused ? "PLAY" : "PAUSE");
    SetButtonText(root, "FastBtn", bar->speed > 1 ? "1x" : std::to_string(ReplayBar::kFast) + "x");
}

}  // namespace kerbside
