// A recording of the mix that the console keeps while frames run: after each frame it takes that
// frame's share of samples from the loopback mix, so what it holds lines up with game time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "audio/AudioSystem.h"

namespace kerbside::scenario {

class AudioRecording {
  public:
    static constexpr int kFramesPerSecond = 60;

    AudioRecording(AudioSystem& mix, std::string file) : mix_(mix), file_(std::move(file)) {}

    void AfterFrame();
    // Writes the WAV; false with the reason when it cannot.
    bool Save(std::string& error) const;
    const std::string& File() const { return file_; }
    std::int64_t Frames() const { return frames_; }

  private:
    AudioSystem& mix_;
    std::string file_;
    std::vector<std::int16_t> samples_;
    std::vector<std::int16_t> frame_;
    std::int64_t frames_ = 0;
};

}  // namespace kerbside::scenario
