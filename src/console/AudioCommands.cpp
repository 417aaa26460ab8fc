// The sound's commands:
//   audio capture FILE SECONDS          runs SECONDS of frames and saves what the player would hear
//                                       in them as a 48 kHz stereo WAV (OpenAL's loopback device,
//                                       headless too); later captures go on with the same mix
//   audio record FILE                   records from here on, through every later command, until
//   audio record stop                   this, which saves FILE (a drive-to, for instance)
//   expect audio playing NAME true|false
//                                       a sound of that name plays and would be heard now (not
//                                       held by a pause, not switched off, volume above 0)
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"

namespace kerbside::scenario {

namespace {

constexpr int kFrameRate = 60;

std::optional<SoundId> SoundNamed(const std::string& name) {
    const auto names = EnumNames(SoundId{});
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<SoundId>(i);
    return std::nullopt;
}

std::string AllSoundNames() {
    std::string all;
    for (const auto& name : EnumNames(SoundId{})) all += (all.empty() ? "" : ", ") + name;
    return all;
}

CommandOutcome CheckCapture(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 2, 2, "audio capture FILE SECONDS");
    if (!count.IsOk()) return count;
    auto seconds = ArgumentRules::Number(args[1]);
    if (!seconds || *seconds <= 0 || *seconds > 600)
        return CommandOutcome::Refused("audio capture takes a number of seconds above 0, at most 600");
    return CommandOutcome::Ok();
}

// Starts a recording on the loopback mix, which is made at the first recording and kept after.
CommandOutcome StartRecording(ScenarioContext& context, const std::string& file) {
    if (context.Recording())
        return CommandOutcome::Refused("a recording into " + context.Recording()->File() + " is on");
    std::string error;
    AudioSystem* mix = context.Session().CaptureMix(error);
    if (!mix) return CommandOutcome::Expected("a loopback mix to record", error);
    context.SetRecording(std::make_unique<AudioRecording>(*mix, file));
    return CommandOutcome::Ok();
}

CommandOutcome StopRecording(ScenarioContext& context) {
    AudioRecording* recording = context.Recording();
    if (!recording) return CommandOutcome::Refused("no recording is on");
    std::string error;
    const bool saved = recording->Save(error);
    context.TraceLine("audio: " + recording->File() + " holds " + std::to_string(recording->Frames()) +
                      " frames");
    context.SetRecording(nullptr);
    if (!saved) return CommandOutcome::Expected("the recording saved", error);
    return CommandOutcome::Ok();
}

CommandOutcome Capture(ScenarioContext& context, const CommandArgs& args) {
    CommandOutcome started = StartRecording(context, args[0].text);
    if (!started.IsOk()) return started;
    CommandOutcome ran = context.RunFrames(std::llround(*ArgumentRules::Number(args[1]) * kFrameRate));
    CommandOutcome stopped = StopRecording(context);
    return ran.IsOk() ? stopped : ran;
}

CommandOutcome CheckRecord(ScenarioContext&, const CommandArgs& args) {
    return ArgumentRules::Count(args, 1, 1, "audio record FILE|stop");
}

CommandOutcome Record(ScenarioContext& context, const CommandArgs& args) {
    if (args[0].text == "stop") return StopRecording(context);
    return StartRecording(context, args[0].text);
}

CommandOutcome CheckPlaying(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 3, 3, "expect audio playing NAME true|false");
    if (!count.IsOk()) return count;
    if (args[0].text != "playing")
        return CommandOutcome::Refused("expect audio takes playing NAME true|false");
    if (!SoundNamed(args[1].text))
        return CommandOutcome::Refused("there is no sound named " + args[1].text +
                                       " (sounds: " + AllSoundNames() + ")");
    if (!ArgumentRules::Flag(args[2]))
        return CommandOutcome::Refused("expect audio playing ends with true or false");
    return CommandOutcome::Ok();
}

CommandOutcome Playing(ScenarioContext& context, const CommandArgs& args) {
    const bool wanted = *ArgumentRules::Flag(args[2]);
    const bool playing = context.Engine().Sounds().Audible(*SoundNamed(args[1].text));
    if (playing == wanted) return CommandOutcome::Ok();
    return CommandOutcome::Expected(args[1].text + (wanted ? " playing" : " silent"),
                                    playing ? "playing" : "silent");
}

}  // namespace

void AddAudioCommands(ScenarioCommands& commands) {
    commands.Add("audio capture", {"audio capture FILE SECONDS", CheckCapture, Capture});
    commands.Add("audio record", {"audio record FILE|stop", CheckRecord, Record});
    commands.Add("expect audio", {"expect audio playing NAME true|false", CheckPlaying, Playing});
}

}  // namespace kerbside::scenario
