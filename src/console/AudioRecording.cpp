/*
 * Appends one frame's share of the loopback mix per AfterFrame call; Save writes all samples
 * gathered so far and keeps them.
 */
#include "AudioRecording.h"

#include "audio/WavFile.h"

namespace kerbside::scenario {

void AudioRecording::AfterFrame() {
    mix_.Render(AudioOutput::kLoopbackRate / kFramesPerSecond, frame_);
    samples_.insert(samples_.end(), frame_.begin(), frame_.end());
    ++frames_;
}

bool AudioRecording::Save(std::string& error) const {
    return WriteWav(file_, samples_, 2, AudioOutput::kLoopbackRate, error);
}

}  // namespace kerbside::scenario
