// A replay's text: what is written reads back as the same replay, a recorded step drives the bus
// exactly as it did while recording, and every way a text can fail to be a replay is refused with
// the line at fault rather than read as some other drive.
#include <gtest/gtest.h>

#include "ReplaySamples.h"
#include "physics/DriveTape.h"
#include "physics/ReplayFile.h"

namespace kerbside {
namespace {

// Compares whole replays with ==, so a field that Write drops or Parse misreads fails here unless
// it held its default. The two samples divide the ground: one has no start scene or stored
// settings, the other has both, including the lowest 32-bit int.
TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    for (const Replay& replay : {test::SampleDrive(), test::SampleLevelDrive()}) {
        std::string error;
        const std::optional<Replay> read = ReplayFile::Parse(ReplayFile::Write(replay), error);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(*read, replay);
    }
}

// A drive compares its time with a recorded one as the file keeps it, to the millisecond.
TEST(ReplayFile, ATimeReadsBackAsItIsKept) {
    Replay replay = test::SampleDrive();
    // 3776 frames at 60 a second last 62.9333... s, which three decimals can't hold; the file
    // keeps 62.933.
    replay.outcome.seconds = 3776 / 60.0;
    std::string error;
    const std::optional<Replay> read = ReplayFile::Parse(ReplayFile::Write(replay), error);
    ASSERT_TRUE(read) << error;
    // The raw time would not compare equal after a round trip, so both sides must go through
    // KeptSeconds before an exact comparison.
    EXPECT_EQ(read->outcome.seconds, ReplayFile::KeptSeconds(replay.outcome.seconds));
    // Keeping a kept time again must not shift it, or a time read from a file would differ from
    // itself once rounded.
    EXPECT_EQ(ReplayFile::KeptSeconds(read->outcome.seconds), read->outcome.seconds);
}

TEST(DriveTape, ARecordedStepDrivesAgainExactlyAsItDroveWhileRecording) {
    // Values that fall between the whole numbers a step stores: steer -0.33 * 127 is -41.91, and
    // brake 0.7 * 255 is about 178.5, almost midway between two of them.
    VehicleInput wanted;
    wanted.throttle = 0.4f;
    wanted.brake = 0.7f;
    wanted.steer = -0.33f;
    wanted.handbrake = true;
    wanted.steerDevice = SteerDevice::Analogue;
    wanted.steeringAssist = true;
    DriveTape recording = DriveTape::Recording();
    // Pass hands back the input as the tape stores it, already rounded. The bus must be driven
    // with this and not with `wanted`, or the recording would differ from its own playback.
    const VehicleInput driven = recording.Pass(wanted);
    // Rounding costs at most half a unit, 1/127 for steer and 1/255 for brake; the extra 0.01
    // leaves room for float error, which the brake's near-midway value needs.
    EXPECT_NEAR(driven.steer, wanted.steer, 0.51f / 127);
    EXPECT_NEAR(driven.brake, wanted.brake, 0.51f / 255);
    EXPECT_TRUE(driven.handbrake && driven.steeringAssist && !driven.horn);
    EXPECT_EQ(driven.steerDevice, SteerDevice::Analogue);

    DriveTape playing = DriveTape::Playing(recording.Steps());
    // While playing, the tape ignores the input passed in: a neutral one goes in and the recorded
    // one comes out.
    EXPECT_EQ(playing.Pass(VehicleInput{}), driven) << "the same input, bit for bit";
    EXPECT_TRUE(playing.PlayedOut());
    EXPECT_EQ(playing.Pass(wanted), VehicleInput{}) << "after the tape, the bus is left alone";
}

TEST(ReplayFile, WhatIsNotAReplayIsRefusedWithItsFault) {
    const std::string whole = ReplayFile::Write(test::SampleDrive());
    // Edits a copy of the valid text at the first match. If the line isn't there, find gives npos
    // and replace throws std::out_of_range, so a case can't quietly run on unedited text after the
    // format changes.
    const auto replaced = [&](const std::string& line, const std::string& by) {
        std::string text = whole;
        return text.replace(text.find(line), line.size(), by);
    };
    const auto without = [&](const std::string& line) { return replaced(line, ""); };
    // Puts the extra line just before the closing "end", since anything after it is refused as
    // "more after". `extra` must bring its own newline.
    const auto with = [&](const std::string& extra) { return without("end\n") + extra + "end\n"; };
    const std::string packedCount = "packed-steps 8\n";
    // The space after "packed" matters: it skips the "packed-steps" line, whose key begins the
    // same way.
    const std::size_t packedAt = whole.find("packed ");
    const std::string packedLine = whole.substr(packedAt, whole.find('\n', packedAt) + 1 - packedAt);
    // `fault` is a piece of the expected message, so a text refused for some other reason still
    // fails its case.
    struct Case {
        const char* what;
        std::string text;
        const char* fault;
    };
    // Many numbers sit one past a limit: 600001 ticks where 10000 make a 60th of a second, 216001
    // frames where 60 * 3600 make an hour, flags 16 where the four bits end at 15. The sample is
    // written with packed steps, yet a malformed "steps" line must be reported as a bad run, not
    // as a clash of the two forms. The changed piece gets an "A" at index 9, its third character
    // after "packed ", which must not be an "A" already.
    const Case cases[] = {
        {"nothing", "", "not a replay"},
        {"a scenario", "# a script\nload Menu\n", "not a replay"},
        {"a header alone", "kerbside replay\nend\n", "no \"physics\""},
        {"cut short", without("end\n"), "cut short"},
        {"more after the end", whole + "steps 1\n", "more after"},
        {"no hash", without("hash 0123456789abcdef\n"), "no \"hash\""},
        {"a key twice", with("level 2\n"), "given twice"},
        {"an unknown key", with("colour blue\n"), "colour"},
        {"a level of 0", replaced("level 15\n", "level 0\n"), "\"level\""},
        {"a frame past a second", replaced("frame-ticks 10000\n", "frame-ticks 600001\n"), "\"frame-ticks\""},
        {"frames past an hour", replaced("frames 900\n", "frames 216001\n"), "longer than an hour"},
        {"a start clock without a start scene", with("start-unscaled-ticks 5\n"), "without \"start\""},
        {"a seed past 32 bits", replaced("seed 4294967295\n", "seed 4294967296\n"), "\"seed\""},
        {"stars past three", replaced("stars 1\n", "stars 4\n"), "\"stars\""},
        {"seconds past milliseconds", replaced("seconds 61.250\n", "seconds 61.2501\n"), "\"seconds\""},
        {"seconds without milliseconds", replaced("seconds 61.250\n", "seconds 61\n"), "\"seconds\""},
        {"a short hash", replaced("hash 0123456789abcdef\n", "hash 0123\n"), "\"hash\""},
        {"a throttle past 127", with("steps 128\n"), "run of steps"},
        {"five fields", with("steps 1,2,3,4,5\n"), "run of steps"},
        {"a trailing comma", with("steps 1,2,\n"), "run of steps"},
        {"a count of 0", with("steps 0*1\n"), "run of steps"},
        {"a count past an hour", with("steps 180001*1\n"), "run of steps"},
        {"a bare count without a star", with("steps 2*1 3\n3*\n"), "line"},
        {"steps without runs", with("steps\n"), "without runs"},
        {"a press out of order", with("press 1 Play\n"), "out of frame order"},
        {"a press without a method", with("press 900\n"), "\"press\" takes"},
        {"a press of a strange name", with("press 900 Pl;ay\n"), "\"press\" takes"},
        {"a press with a word for argument", with("press 900 Play one\n"), "\"press\" takes"},
        {"a flag no step has", with("steps ,,,16\n"), "run of steps"},
        {"a signed brake", with("steps ,-1\n"), "run of steps"},
        {"text runs beside packed steps", with("steps 1\n"), "both"},
        {"packed steps past an hour", replaced(packedCount, "packed-steps 180001\n"), "packed-steps"},
        {"fewer packed steps than said", replaced(packedCount, "packed-steps 9\n"), "damaged"},
        {"more packed steps than said", replaced(packedCount, "packed-steps 7\n"), "damaged"},
        {"packed steps cut short", without(packedLine), "damaged"},
        {"a packed piece not base64", replaced(packedLine, "packed e*Jz\n"), "not base64"},
        {"a packed piece changed",
         replaced(packedLine, packedLine.substr(0, 9) + "A" + packedLine.substr(10)), "damaged"},
        {"a packed piece in two words", with("packed AAAA AAAA\n"), "one piece"},
        {"packed without a count", without(packedCount), "without \"packed-steps\""},
        {"two start scenes", with("start MainGameScene\nstart Menu\n"), "given twice"},
        {"a stored setting of no kind", with("store coins 5\n"), "\"store\" takes"},
        {"a stored number past 32 bits", with("store coins int 2147483648\n"), "\"store\" takes"},
        {"a stored key with a hollow word", with("store Vehicle..mode int 1\n"), "\"store\" takes"},
        {"a stored text of two words", with("store vehicle text 11 00\n"), "\"store\" takes"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReplayFile::Parse(c.text, error)) << c.what;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ReplayFile, AnHourOfStepsAtMostHoweverTheRunsAreCut) {
    Replay stepless = test::SampleDrive();
    // Without steps of its own the replay leaves room for text runs, which are refused beside
    // packed ones.
    stepless.steps.clear();
    std::string text = ReplayFile::Write(stepless);
    // A bare "3" is one step and "N*1" is N steps alike, so the two runs add up to exactly
    // kMostSteps, which is still allowed.
    text.insert(text.rfind("end\n"), "steps 3 " + std::to_string(ReplayFile::kMostSteps - 1) + "*1\n");
    std::string error;
    ASSERT_TRUE(ReplayFile::Parse(text, error)) << error;
    // insert changes `text` in place, adding a second "steps" line with a single step. That run is
    // tiny by itself, so only a total kept across runs and lines can refuse it.
    EXPECT_FALSE(ReplayFile::Parse(text.insert(text.rfind("end\n"), "steps 2\n"), error));
    EXPECT_NE(error.find("run of steps"), std::string::npos) << error;
}

}  // namespace
}  // namespace kerbside
