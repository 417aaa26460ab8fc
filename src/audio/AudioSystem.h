// The game's sound, plugged into the engine: after each frame it hands the sound board's voices
// and listener to the mixer. The buffers are made on a worker that starts after the first frame,
// so sound never delays the first picture; until they are ready the game is silent. Without a
// device, or once the device is gone, the game plays on silently with one log line.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "AudioMixer.h"
#include "AudioOutput.h"
#include "SoundBank.h"
#include "engine/EngineSystem.h"

namespace kerbside {

class DebugLog;

class AudioSystem final : public EngineSystem {
  public:
    // On the player's device; silent (with a log line) when there is none.
    static std::unique_ptr<AudioSystem> ForDevice(DebugLog& log);
    // On the loopback device, for captures and tests; null with the reason when OpenAL has none.
    static std::unique_ptr<AudioSystem> ForCapture(DebugLog& log, std::string& error);
    ~AudioSystem() override;

    void EndFrame(Runtime& runtime) override;

    // Captures: makes the buffers at once instead of on the worker, so the capture starts heard.
    void MakeBuffersNow();
    // Captures: the mix's next `frames` stereo frames.
    void Render(int frames, std::vector<std::int16_t>& out);
    bool Audible() const { return mixer_ != nullptr; }
    // Tests: the device goes as if unplugged.
    void LoseDevice();

  private:
    AudioSystem(DebugLog& log, std::unique_ptr<AudioOutput> output);
    void InstallBuffers(const SoundBuffers& buffers);
    bool CheckDevice();

    DebugLog& log_;
    std::unique_ptr<AudioOutput> output_;
    // After the output: the mixer's sources and buffers go before their context.
    std::unique_ptr<AudioMixer> mixer_;
    SoundBank bank_;
    int framesSeen_ = 0;
};

}  // namespace kerbside
