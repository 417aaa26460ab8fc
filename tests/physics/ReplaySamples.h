// Small replays that the tests of a replay's text and of its link both read back: a drive from
// boot, and one level's drive cut from a longer run.
#pragma once

#include "physics/Replay.h"

namespace kerbside::test {

inline Replay SampleDrive() {
    Replay replay;
    replay.level = 15;
    replay.bus = 3;
    replay.seed = 4294967295u;
    replay.frameTicks = 10000;
    replay.frames = 900;
    replay.presses = {{0, "Play", false, 0}, {62, "LoadLevel", true, 15}, {62, "PlayBtnClick", false, 0}};
    using Step = Replay::Step;
    // Runs that start and leave steps alike, a field that changes alone, the extremes of each field.
    replay.steps = {Step{},
                    Step{},
                    Step{127, 0, 0, 4},
                    Step{127, 0, -3, 4},
                    Step{127, 0, -3, 4},
                    Step{-127, 255, 127, 15},
                    Step{0, 0, 0, 0},
                    Step{0, 0, -127, 1}};
    replay.outcome = {"LevelFail", 61.25, 2, 1, 0x0123456789abcdefull};
    return replay;
}

// One level's drive cut from a longer run: it starts in the level's scene on the settings stored then.
inline Replay SampleLevelDrive() {
    Replay replay = SampleDrive();
    replay.presses = {{0, "HelpOkBtn", false, 0}};
    replay.startScene = "MainGameScene";
    replay.startTicks = 123456789012;
    replay.startUnscaledTicks = 123456789013;
    replay.store = {{"CurrentLevel", false, 7, ""},
                    {"coins", false, -2147483647 - 1, ""},
                    {"vehicle", true, 0, "110000000000000"},
                    {"VehicleController.mobileControllerMode", false, 2, ""}};
    return replay;
}

}  // namespace kerbside::test
