// The game's sound, plugged into the engine: after each frame it hands the sound board's voices
// and listener to the mixer. Opening the device and making the buffers happen on a worker that
// starts after the first frame (in a browser: in the second and third frames), so sound never
// delays the first picture; until they are ready the
// game is silent. Without a device, or once the device is gone, the game plays on silently with
// one log line.
#pragma once

#include <cstdint>
#include <future>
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
    // On the player's device, opened after the first frame.
    static std::unique_ptr<AudioSystem> ForDevice(DebugLog& log);
    // On the loopback device, for captures and tests, ready at once; null with the reason when
    // OpenAL has no loopback device.
    static std::unique_ptr<AudioSystem> ForCapture(DebugLog& log, std::string& error);
    ~AudioSystem() override;

    void EndFrame(Runtime& runtime) override;

    // Captures: the mix's next `frames` stereo frames (silence without an output).
    void Render(int frames, std::vector<std::int16_t>& out);
    // Tests: the device goes as if unplugged.
    void LoseDevice();

  private:
    struct Prepared {
        std::unique_ptr<AudioOutput> output;
        SoundBuffers buffers;
        std::string error;
    };
    static Prepared PrepareDevice();

    explicit AudioSystem(DebugLog& log) : log_(log) {}
    // Moves the device's preparation on by a frame; true once sound plays.
    bool PrepareInTurn();
    // What the device's preparation gave: the mix from now on, or silence; one log line either way.
    void Opened(Prepared prepared);
    void Install(Prepared prepared);
    bool CheckDevice();

    DebugLog& log_;
    std::future<Prepared> preparing_;
    bool waitingForDevice_ = false;
    int framesSeen_ = 0;
    std::unique_ptr<AudioOutput> output_;
    // After the output: the mixer's sources and buffers go before their context.
    std::unique_ptr<AudioMixer> mixer_;
};

}  // namespace kerbside
