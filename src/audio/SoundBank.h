// Every sound's buffer, synthesised: mono, 16-bit, at one rate.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/SoundId.h"

namespace kerbside {

using SoundBuffers = std::array<std::vector<std::int16_t>, kSoundCount>;

struct SoundBank {
    static constexpr int kRate = 32000;

    // Makes every buffer on the calling thread; it takes tens of milliseconds, so the game calls it
    // on a worker.
    static SoundBuffers MakeAll();
};

}  // namespace kerbside
