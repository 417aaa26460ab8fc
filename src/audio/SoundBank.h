// Every sound's buffer, made on a worker thread so that making them never holds up a frame.
#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <vector>

#include "platform/SoundId.h"

namespace kerbside {

using SoundBuffers = std::array<std::vector<std::int16_t>, kSoundCount>;

class SoundBank {
  public:
    static constexpr int kRate = 32000;

    // Makes every buffer on the calling thread (the benchmark, and the worker).
    static SoundBuffers MakeAll();

    void Start();
    bool Started() const { return work_.valid() || taken_; }
    // The buffers once the worker has made them, exactly once; empty before.
    std::optional<SoundBuffers> TakeIfReady();
    SoundBuffers WaitAndTake();

  private:
    std::future<SoundBuffers> work_;
    bool taken_ = false;
};

}  // namespace kerbside
