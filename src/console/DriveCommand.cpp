// drive-to PATH [TIMEOUT]: the autopilot drives the player's bus along the level's route, through
// its pedals and steering only, until it is at rest inside the trigger volume of the object at PATH.
// turn PATH DEGREES: a tester's hand turns the object about the world's up axis (a bus so turned is
// put down at rest), to set up what a driver would take long to: a bus parked across its bay.
// shift PATH RIGHT AHEAD: the same hand moves the object by RIGHT metres along its own right and
// AHEAD along its own forward (negative: left, back): a bus a lane out from the kerb, or past a stop.
// physics-hash HEX: every moving body's place, turn and motion, bit for bit, hashes to HEX; the
// same on every build, so a drive that went otherwise anywhere shows.
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <sstream>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"
#include "physics/AutopilotDrive.h"
#include "physics/PhysicsSystem.h"

namespace kerbside::scenario {

namespace {

constexpr double kDefaultTimeout = 120;
const char* const kUsage = "drive-to PATH [TIMEOUT]";
const char* const kTurnUsage = "turn PATH DEGREES";
const char* const kShiftUsage = "shift PATH RIGHT AHEAD";
const char* const kHashUsage = "physics-hash HEX";

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

CommandOutcome CheckDriveTo(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 2, kUsage);
    if (!count.IsOk()) return count;
    if (args.size() == 2 && ArgumentRules::Number(args[1]).value_or(0) <= 0)
        return CommandOutcome::Refused("TIMEOUT is a number of seconds above 0, not " + args[1].text);
    return ArgumentRules::CheckPath(context, args[0]);
}

CommandOutcome DriveTo(ScenarioContext& context, const CommandArgs& args) {
    GameObject* target = nullptr;
    CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], target);
    if (!found.IsOk()) return found;
    std::string error;
    std::optional<Autopilot> pilot = Autopilot::Toward(context.Engine().Graph(), *target, error);
    if (!pilot) return CommandOutcome::Expected("a bus and a route to drive to " + args[0].text, error);
    const double timeout = args.size() == 2 ? *ArgumentRules::Number(args[1]) : kDefaultTimeout;
    AutopilotDrive drive(context.Engine(), std::move(*pilot), timeout);
    for (;;) {
        const AutopilotDrive::State state = drive.BeforeFrame();
        if (state == AutopilotDrive::State::Arrived) {
            context.TraceLine("drive-to " + args[0].text + ": arrived after " +
                              std::to_string(drive.GameSecondsTaken()) + " s");
            return CommandOutcome::Ok();
        }
        if (state != AutopilotDrive::State::Driving)
            return CommandOutcome::Expected(
                "the bus at rest inside " + args[0].text + " within " + Seconds(timeout),
                drive.Describe(state));
        CommandOutcome ran = context.RunFrames(1);
        if (!ran.IsOk()) return ran;
    }
}

CommandOutcome CheckTurn(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, kTurnUsage);
    if (!count.IsOk()) return count;
    if (!ArgumentRules::Number(args[1]))
        return CommandOutcome::Refused("DEGREES is a number, not " + args[1].text);
    return ArgumentRules::CheckPath(context, args[0]);
}

CommandOutcome Turn(ScenarioContext& context, const CommandArgs& args) {
    GameObject* object = nullptr;
    CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], object);
    if (!found.IsOk()) return found;
    const float degrees = static_cast<float>(*ArgumentRules::Number(args[1]));
    object->SetRotation(Quaternion::Euler({0, degrees, 0}) * object->Rotation());
    return CommandOutcome::Ok();
}

CommandOutcome CheckShift(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 3, 3, kShiftUsage);
    if (!count.IsOk()) return count;
    for (std::size_t i = 1; i < 3; ++i)
        if (!ArgumentRules::Number(args[i]))
            return CommandOutcome::Refused("a shift is in metres, a number, not " + args[i].text);
    return ArgumentRules::CheckPath(context, args[0]);
}

CommandOutcome Shift(ScenarioContext& context, const CommandArgs& args) {
    GameObject* object = nullptr;
    CommandOutcome found = ArgumentRules::ResolveObject(context, args[0], object);
    if (!found.IsOk()) return found;
    const auto right = static_cast<float>(*ArgumentRules::Number(args[1]));
    const auto ahead = static_cast<float>(*ArgumentRules::Number(args[2]));
    object->SetPosition(object->Position() + object->Right() * right + object->Forward() * ahead);
    return CommandOutcome::Ok();
}

CommandOutcome CheckPhysicsHash(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 1, 1, kHashUsage);
    if (!count.IsOk()) return count;
    const std::string& hex = args[0].text;
    if (hex.size() != 16 || hex.find_first_not_of("0123456789abcdef") != std::string::npos)
        return CommandOutcome::Refused("HEX is 16 lower-case hexadecimal digits, not " + hex);
    return CommandOutcome::Ok();
}

CommandOutcome PhysicsHash(ScenarioContext& context, const CommandArgs& args) {
    PhysicsSystem* physics = context.Session().Physics();
    if (!physics)
        return CommandOutcome::Expected("physics state " + args[0].text, "a session without physics");
    char actual[32];
    std::snprintf(actual, sizeof actual, "%016" PRIx64, physics->StateHash());
    if (args[0].text == actual) return CommandOutcome::Ok();
    return CommandOutcome::Expected("physics state " + args[0].text, std::string("physics state ") + actual);
}

}  // namespace

void AddAutopilotCommands(ScenarioCommands& commands) {
    commands.Add("physics-hash", {kHashUsage, CheckPhysicsHash, PhysicsHash});
    commands.Add("drive-to", {kUsage, CheckDriveTo, DriveTo});
    commands.Add("turn", {kTurnUsage, CheckTurn, Turn});
    commands.Add("shift", {kShiftUsage, CheckShift, Shift});
}

}  // namespace kerbside::scenario
