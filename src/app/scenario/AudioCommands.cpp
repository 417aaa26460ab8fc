// The sound's commands:
//   audio capture FILE SECONDS          runs SECONDS of frames and saves what the player would hear
//                                       in them as a 48 kHz stereo WAV (OpenAL's loopback device,
//                                       headless too); later captures go on with the same mix
//   expect audio playing NAME true|false
//                                       a sound of that name plays and would be heard now (not
//                                       held by a pause, not switched off, volume above 0)
#include <cmath>
#include <optional>
#include <string>

#include "ArgumentRules.h"
#include "CommandGroups.h"
#include "ScenarioContext.h"
#include "audio/WavFile.h"

namespace kerbside::scenario {

namespace {

// Used both to turn seconds into game frames and to split the sample rate into frames, so the
// captured sound and the game advance by the same time.
constexpr int kFrameRate = 60;

// The index in the list of names is cast straight to the id, so this holds only while the names
// are listed in the order of the ids, counted from 0. The match is exact, upper and lower case
// included.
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
    // At most 600 s is 36000 frames; the capture is gathered in memory before it is written, so
    // its length has to be bounded.
    if (!seconds || *seconds <= 0 || *seconds > 600)
        return CommandOutcome::Refused("audio capture takes a number of seconds above 0, at most 600");
    return CommandOutcome::Ok();
}

// Reads its arguments without testing them, so CheckCapture must have accepted them first. A frame
// that fails ends the capture before the file is written.
CommandOutcome Capture(ScenarioContext& context, const CommandArgs& args) {
    std::string error;
    AudioSystem* mix = context.Session().CaptureMix(error);
    if (!mix) return CommandOutcome::Expected("a loopback mix to capture", error);
    // Rounded to the nearest whole frame: 2.51 s is 150.6 frames, so 151 are run.
    const std::int64_t frames = std::llround(*ArgumentRules::Number(args[1]) * kFrameRate);
    // Samples for each channel: 48000 / 60 = 800 with nothing left over. A rate that 60 does not
    // divide would lose the remainder and make the capture shorter than the time played.
    constexpr int kSamplesPerFrame = AudioOutput::kLoopbackRate / kFrameRate;
    std::vector<std::int16_t> all;
    std::vector<std::int16_t> frame;
    // Times 2 for left and right: one second takes 60 * 800 * 2 = 96000 values.
    all.reserve(static_cast<std::size_t>(frames * kSamplesPerFrame * 2));
    for (std::int64_t i = 0; i < frames; ++i) {
        CommandOutcome ran = context.RunFrames(1);
        if (!ran.IsOk()) return ran;
        // One frame of sound is rendered after each game frame, so a sound that starts or stops in
        // a frame is heard at that point of the capture. Rendering it all after the loop would
        // hear only the last state.
        mix->Render(kSamplesPerFrame, frame);
        all.insert(all.end(), frame.begin(), frame.end());
    }
    if (!WriteWav(args[0].text, all, 2, AudioOutput::kLoopbackRate, error))
        return CommandOutcome::Expected("the capture saved", error);
    context.TraceLine("audio capture " + args[0].text + ": " + std::to_string(frames) + " frames");
    return CommandOutcome::Ok();
}

CommandOutcome CheckPlaying(ScenarioContext&, const CommandArgs& args) {
    CommandOutcome count = ArgumentRules::Count(args, 3, 3, "expect audio playing NAME true|false");
    if (!count.IsOk()) return count;
    if (args[0].text != "playing") return CommandOutcome::Refused("expect audio takes playing NAME true|false");
    // Refused here with the list of names, since Playing uses the looked-up id without testing it.
    if (!SoundNamed(args[1].text))
        return CommandOutcome::Refused("there is no sound named " + args[1].text + " (sounds: " + AllSoundNames() + ")");
    if (!ArgumentRules::Flag(args[2])) return CommandOutcome::Refused("expect audio playing ends with true or false");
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
    // The file is args[0] here, but under "expect audio" the word "playing" is itself args[0],
    // which is why that check counts three arguments.
    commands.Add("audio capture", {"audio capture FILE SECONDS", CheckCapture, Capture});
    commands.Add("expect audio", {"expect audio playing NAME true|false", CheckPlaying, Playing});
}

}  // namespace kerbside::scenario
