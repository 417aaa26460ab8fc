// The window's commands. Headless runs have no window, so there each but touch and gamepad is a
// no-op that says so under --trace:
//   screenshot FILE                      saves the frame on screen as a PNG
//   touch FINGER X Y down|move|up        a finger on the screen at canvas point X Y (the 1920x1080
//                                        reference canvas, origin at its centre, +y up), taken
//                                        by the window with the next frame's input; headless, on
//                                        the on-screen driving controls at once
//   gamepad left-x|left-trigger|right-trigger VALUE
//   gamepad handbrake|horn down|up
//                                        a gamepad's stick (-1 to 1) or trigger (0 to 1) held
//                                        there, on a virtual controller the window reads with the
//                                        next frame's input; headless, in the frame's input at once
//   key NAME down|up                     a key of the keyboard or the phone (the names are in
//                                        docs/scenarios.md), as an SDL key event; a held "alt"
//                                        goes with the keys after it
//   window focus-lost|focus-gained|background|foreground
//                                        the system's notice as an SDL event
//   window text on|off                   draws the UI's text or leaves it out (to see what it adds)
//   expect window stats|cockpit|mirrors|fullscreen|paused|controls|walk-controls|shadows|upright|
//   world-scaled|overdraw true|false expect window size WIDTH HEIGHT
//                                        the window's own switches (headless: passes, and says so)
#include <optional>
#include <set>
#include <string>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

namespace {

// The window a command acts on; null in a headless run, which the trace then tells.
SyntheticInput* WindowOf(ScenarioContext& context, const std::string& command) {
    // The session's synthetic input doubles as the test for a window. Callers return Ok on null,
    // so a script written for the window also passes headless; the trace line is the only sign
    // that nothing was done.
    SyntheticInput* window = context.Session().SyntheticEvents();
    if (!window) context.TraceLine(command + ": skipped, headless run");
    return window;
}

// Asks the session for its frame capture rather than going through WindowOf, because that is the
// object that does the saving; a null capture is the headless case here. The skip line therefore
// can name the file too.
CommandOutcome Screenshot(ScenarioContext& context, const CommandArgs& args) {
    FrameCapture* capture = context.Session().Capture();
    if (!capture) {
        context.TraceLine("screenshot " + args[0].text + ": skipped, headless run");
        return CommandOutcome::Ok();
    }
    std::string error;
    // A failed save fails the command, with the text SavePng left in the error as what was found
    // in place of the saved file.
    if (!capture->SavePng(args[0].text, error))
        return CommandOutcome::Expected("the screenshot " + args[0].text + " to be saved", error);
    context.TraceLine("screenshot " + args[0].text);
    return CommandOutcome::Ok();
}

// Settles everything Touch relies on: four arguments, a whole finger number, two numeric
// coordinates and one of three phase words. Touch reads the parsed values without testing them, so
// a looser check here would have it dereference an empty optional.
CommandOutcome CheckTouch(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 4, 4, "touch FINGER X Y down|move|up");
    if (!count.IsOk()) return count;
    if (!ArgumentRules::Integer(args[0]) || !ArgumentRules::Number(args[1]) ||
        !ArgumentRules::Number(args[2]))
        return CommandOutcome::Refused("touch takes a finger number and two canvas coordinates");
    const std::string& phase = args[3].text;
    if (phase != "down" && phase != "move" && phase != "up")
        return CommandOutcome::Refused("touch ends with down, move or up, not " + phase);
    return CommandOutcome::Ok();
}

// Unlike the key and window commands this one acts in a headless run as well, so it does not use
// WindowOf and writes no skip line.
CommandOutcome Touch(ScenarioContext& context, const CommandArgs& args) {
    const int finger = static_cast<int>(*ArgumentRules::Integer(args[0]));
    const Point2 at{static_cast<float>(*ArgumentRules::Number(args[1])),
                    static_cast<float>(*ArgumentRules::Number(args[2]))};
    const std::string& word = args[3].text;
    // Up needs no test of its own, since CheckTouch lets through only down, move and up. A fourth
    // phase has to be added in both places, or it would end the touch.
    const TouchPhase phase = word == "down"   ? TouchPhase::Down
                             : word == "move" ? TouchPhase::Move
                                              : TouchPhase::Up;
    // Both branches get the same canvas point. The headless one also needs the engine, because no
    // window stands between the touch and the game there.
    if (SyntheticInput* window = context.Session().SyntheticEvents())
        window->Touch(finger, at.x, at.y, phase);
    else
        context.Session().HeadlessTouches().Touch(context.Engine(), finger, at, phase);
    return CommandOutcome::Ok();
}

// The one table of axis names, shared by the check and the command, so a name accepted by
// CheckGamepad is sure to have an axis in Gamepad.
std::optional<PadAxis> PadAxisNamed(const std::string& name) {
    if (name == "left-x") return PadAxis::LeftX;
    if (name == "left-trigger") return PadAxis::LeftTrigger;
    if (name == "right-trigger") return PadAxis::RightTrigger;
    return std::nullopt;
}

std::optional<DrivingButton> PadButtonNamed(const std::string& name) {
    if (name == "handbrake") return DrivingButton::Handbrake;
    if (name == "horn") return DrivingButton::Horn;
    return std::nullopt;
}

const char* const kGamepadUsage = "gamepad left-x|left-trigger|right-trigger VALUE | handbrake|horn down|up";

// Buttons are tried first because their second argument is a word, while an axis takes a number. A
// name found in neither table gets the whole usage text; a known name with a bad second argument
// gets a message about that argument.
CommandOutcome CheckGamepad(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, kGamepadUsage);
    if (!count.IsOk()) return count;
    if (PadButtonNamed(args[0].text)) {
        if (args[1].text == "down" || args[1].text == "up") return CommandOutcome::Ok();
        return CommandOutcome::Refused(args[0].text + " ends with down or up, not " + args[1].text);
    }
    const auto axis = PadAxisNamed(args[0].text);
    if (!axis) return CommandOutcome::Refused(std::string("usage: ") + kGamepadUsage);
    const std::optional<double> value = ArgumentRules::Number(args[1]);
    // Only the stick goes both ways, so -0.5 passes for left-x, while left-trigger answers that it
    // takes a number from 0 to 1, not -0.5. Both ends of the range are allowed.
    const double lowest = *axis == PadAxis::LeftX ? -1 : 0;
    if (!value || *value < lowest || *value > 1)
        return CommandOutcome::Refused(args[0].text + " takes a number from " + (lowest < 0 ? "-1" : "0") +
                                       " to 1, not " + args[1].text);
    return CommandOutcome::Ok();
}

// Writes just the named axis and leaves the others as they are, so left-x 0.5 followed by
// right-trigger 1 steers and accelerates together. The pad is marked connected with every write,
// as no real controller does that in a headless run.
void HoldHeadlessPad(GamepadDriving& pad, PadAxis axis, float value) {
    pad.connected = true;
    switch (axis) {
        case PadAxis::LeftX:
            pad.leftStickX = value;
            break;
        case PadAxis::LeftTrigger:
            pad.leftTrigger = value;
            break;
        case PadAxis::RightTrigger:
            pad.rightTrigger = value;
            break;
    }
}

// The button half of the gamepad command, with the same split as for an axis: the window's virtual
// controller if there is a window, otherwise the engine's own device state, changed directly.
CommandOutcome GamepadButton(ScenarioContext& context, DrivingButton button, bool down) {
    if (SyntheticInput* window = context.Session().SyntheticEvents()) {
        window->GamepadButton(button, down);
    } else {
        GamepadDriving& pad = context.Engine().MutableInput().MutableDevices().gamepad;
        pad.connected = true;
        pad.buttons.Set(button, down);
    }
    return CommandOutcome::Ok();
}

CommandOutcome Gamepad(ScenarioContext& context, const CommandArgs& args) {
    // Same order as in CheckGamepad: a button name is settled here, and what gets past this line
    // must be an axis. That is why the axis and the number below are dereferenced untested.
    if (auto button = PadButtonNamed(args[0].text))
        return GamepadButton(context, *button, args[1].text == "down");
    const PadAxis axis = *PadAxisNamed(args[0].text);
    const auto value = static_cast<float>(*ArgumentRules::Number(args[1]));
    if (SyntheticInput* window = context.Session().SyntheticEvents())
        window->GamepadAxis(axis, value);
    else
        HoldHeadlessPad(context.Engine().MutableInput().MutableDevices().gamepad, axis, value);
    return CommandOutcome::Ok();
}

// Checks only the shape and the last word. The key's name is left to the window, which alone knows
// the names, so a misspelt one is refused when the command runs, and in a headless run not at all.
CommandOutcome CheckKey(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, "key NAME down|up");
    if (!count.IsOk()) return count;
    if (args[1].text != "down" && args[1].text != "up")
        return CommandOutcome::Refused("key ends with down or up, not " + args[1].text);
    return CommandOutcome::Ok();
}

CommandOutcome Key(ScenarioContext& context, const CommandArgs& args) {
    SyntheticInput* events = WindowOf(context, "key");
    if (!events) return CommandOutcome::Ok();
    if (!events->Key(args[0].text, args[1].text == "down"))
        return CommandOutcome::Refused("the window knows no key \"" + args[0].text + "\"");
    return CommandOutcome::Ok();
}

const char* const kWindowUsage = "window focus-lost|focus-gained|background|foreground | text on|off";
const char* const kExpectWindowUsage =
    "expect window "
    "stats|cockpit|mirrors|fullscreen|paused|controls|walk-controls|shadows|upright|world-scaled|overdraw "
    "true|false | size "
    "WIDTH HEIGHT";

// Used by both the check and the command, so they cannot disagree on which form was written. The
// size form has three arguments, as in size 1280 720, where a switch has two.
bool IsSize(const CommandArgs& args) {
    return args.size() == 3 && args[0].text == "size" && ArgumentRules::Integer(args[1]) &&
           ArgumentRules::Integer(args[2]);
}

// Tells the text switch from the system events, which are a single word. Window uses it again to
// choose between the two, so the same test decides in both places.
bool IsTextSwitch(const CommandArgs& args) {
    return args.size() == 2 && args[0].text == "text" && (args[1].text == "on" || args[1].text == "off");
}

// Accepts exactly two shapes: text with on or off, or one event word alone. Window then passes the
// word on unchanged, so a new event needs an entry in this set before it can reach the window.
CommandOutcome CheckWindow(ScenarioContext&, const CommandArgs& args) {
    static const std::set<std::string> kEvents = {"focus-lost", "focus-gained", "background", "foreground"};
    if (IsTextSwitch(args) || (args.size() == 1 && kEvents.contains(args[0].text)))
        return CommandOutcome::Ok();
    return CommandOutcome::Refused(std::string("usage: ") + kWindowUsage);
}

CommandOutcome Window(ScenarioContext& context, const CommandArgs& args) {
    SyntheticInput* window = WindowOf(context, "window");
    if (!window) return CommandOutcome::Ok();
    if (IsTextSwitch(args))
        window->ShowText(args[1].text == "on");
    else
        window->WindowEvent(args[0].text);
    return CommandOutcome::Ok();
}

CommandOutcome CheckExpectWindow(ScenarioContext&, const CommandArgs& args) {
    // The size form has to be let through first, since its three arguments would fail the count of
    // two below.
    if (IsSize(args)) return CommandOutcome::Ok();
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, kExpectWindowUsage);
    if (!count.IsOk()) return count;
    const std::string& name = args[0].text;
    static const std::set<std::string> kSwitches = {"stats",   "cockpit",      "mirrors",       "fullscreen",
                                                    "paused",  "controls",     "walk-controls", "shadows",
                                                    "upright", "world-scaled", "overdraw"};
    // Only the literal words true and false pass, because ExpectWindow compares them as text with
    // the state it reads.
    if (!kSwitches.contains(name) || (args[1].text != "true" && args[1].text != "false"))
        return CommandOutcome::Refused(std::string("usage: ") + kExpectWindowUsage);
    return CommandOutcome::Ok();
}

CommandOutcome ExpectWindow(ScenarioContext& context, const CommandArgs& args) {
    SyntheticInput* window = WindowOf(context, "expect window");
    if (!window) return CommandOutcome::Ok();
    if (IsSize(args)) {
        const auto [width, height] = window->DrawnSize();
        // The sizes are compared as text, 1280 and 720 becoming 1280x720, and the same two strings
        // then serve the failure message.
        const std::string actual = std::to_string(width) + "x" + std::to_string(height);
        const std::string expected = args[1].text + "x" + args[2].text;
        if (actual == expected) return CommandOutcome::Ok();
        return CommandOutcome::Expected("the frame drawn at " + expected, actual);
    }
    const std::optional<bool> value = window->Switch(args[0].text);
    // A switch the window gives no value for becomes "unknown", which matches neither true nor
    // false, so the expectation fails whichever was written instead of passing by accident.
    const std::string actual = value ? (*value ? "true" : "false") : "unknown";
    if (actual == args[1].text) return CommandOutcome::Ok();
    return CommandOutcome::Expected("window " + args[0].text + " " + args[1].text, actual);
}

}  // namespace

// Each entry pairs a usage text with a check and the function that does the work. The work
// functions index and dereference their arguments on the strength of the check, so the two must be
// changed together. For "expect window" the arguments begin after both words: the first is the
// switch name or size.
void AddWindowCommands(ScenarioCommands& commands) {
    commands.Add("screenshot", {"screenshot FILE",
                                [](ScenarioContext&, const CommandArgs& args) {
                                    return ArgumentRules::Count(args, 1, 1, "screenshot FILE");
                                },
                                Screenshot});
    commands.Add("touch", {"touch FINGER X Y down|move|up", CheckTouch, Touch});
    commands.Add("gamepad", {kGamepadUsage, CheckGamepad, Gamepad});
    commands.Add("key", {"key NAME down|up", CheckKey, Key});
    commands.Add("window", {kWindowUsage, CheckWindow, Window});
    commands.Add("expect window", {kExpectWindowUsage, CheckExpectWindow, ExpectWindow});
}

}  // namespace kerbside::scenario
