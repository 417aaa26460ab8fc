// One recorded drive: what started it, every input that drove it and how it ended. The run is
// rebuilt from a fresh store and the same seed by pressing the same buttons in the same frames and
// driving the player's bus with the same input in the same fixed steps; nothing else enters it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "VehicleInput.h"

namespace kerbside {

struct Replay {
    // Grows whenever a change to the physics or to gameplay would make an old replay drive
    // differently; a replay of another version is refused rather than shown going astray.
    static constexpr int kPhysicsVersion = 2;

    // The player's input in one fixed step, at the resolution a replay keeps: what the bus is driven
    // with while recording, so that a replay drives it exactly so again.
    struct Step {
        std::int8_t throttle = 0;  // -127 to 127
        std::uint8_t brake = 0;    // 0 to 255
        std::int8_t steer = 0;     // -127 to 127
        std::uint8_t flags = 0;    // kHandbrake | kHorn | kAnalogue | kAssist

        static constexpr std::uint8_t kHandbrake = 1, kHorn = 2, kAnalogue = 4, kAssist = 8, kAllFlags = 15;

        static Step From(const VehicleInput& input);
        VehicleInput Input() const;
        bool operator==(const Step&) const = default;
    };

    struct Press {
        std::uint32_t frame = 0;  // from 0, the frames run since boot before the press
        std::string method;
        bool hasArgument = false;
        int argument = 0;
        bool operator==(const Press&) const = default;
    };

    struct Outcome {
        std::string result;  // the scene the run ended on: LevelComplete, LevelFail, ...
        double seconds = 0;  // game time since boot (or since the start scene's arrival)
        int health = 0;
        int stars = 0;
        std::uint64_t stateHash = 0;
        bool operator==(const Outcome&) const = default;
    };

    // A stored setting the run starts with: a whole number or one word of text.
    struct Stored {
        std::string key;
        bool isText = false;
        int number = 0;
        std::string text;
        bool operator==(const Stored&) const = default;
    };

    int physicsVersion = kPhysicsVersion;
    int level = 0;
    int bus = 0;
    std::uint32_t seed = 0;
    std::int64_t frameTicks = 0;  // every frame is this long
    std::uint32_t frames = 0;
    std::vector<Press> presses;  // in frame order
    std::vector<Step> steps;     // one per fixed step while the player's bus drives
    Outcome outcome;
    // Empty: the run boots the game from the start-up scene and frames count from boot. Otherwise
    // the drive of one level, cut from a longer run: the run boots, goes straight to this scene with
    // `store` as the stored settings, and frames, presses, steps and seconds count from its arrival.
    std::string startScene;
    std::vector<Stored> store;
    std::int64_t startTicks = 0;          // the game time at the start scene's arrival
    std::int64_t startUnscaledTicks = 0;  // and the unscaled time

    bool operator==(const Replay&) const = default;
};

}  // namespace kerbside
