// The game's sounds, named once: scene files, the console and the code use these names, so an
// unknown one is refused where it is read.
#pragma once

#include <string>
#include <vector>

namespace kerbside {

enum class SoundId {
    EngineIdle,
    EngineLoad,
    EngineHigh,
    AirBrake,
    ParkingBrake,
    ReverseBeep,
    TyreSqueal,
    DoorHiss,
    DoorChime,
    Footsteps,
    Thud,
    Crunch,
    Horn,
    TrafficEngine,
    CityAmbience,
    Click,
    TallyTick,
    TallyChime,
    Fanfare,
    FailSting,
    WarningTick,
    MenuMusic,
};

inline std::vector<std::string> EnumNames(SoundId) {
    return {"engine-idle", "engine-load",    "engine-high",   "air-brake", "parking-brake", "reverse-beep",
            "tyre-squeal", "door-hiss",      "door-chime",    "footsteps", "thud",          "crunch",
            "horn",        "traffic-engine", "city-ambience", "click",     "tally-tick",    "tally-chime",
            "fanfare",     "fail-sting",     "warning-tick",  "menu-music"};
}

inline constexpr int kSoundCount = static_cast<int>(SoundId::MenuMusic) + 1;

}  // namespace kerbside
