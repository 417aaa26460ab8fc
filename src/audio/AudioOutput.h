// Where the mix goes: the player's audio device, or OpenAL Soft's loopback device, which renders the
// same mix into memory on request (captures and tests; never used for play, so a build whose OpenAL
// lacks the loopback extension, such as the browser's, still plays).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace kerbside {

class AudioOutput {
  public:
    static constexpr int kLoopbackRate = 48000;

    // The default playback device; null with the reason when there is none.
    static std::unique_ptr<AudioOutput> OpenDevice(std::string& error);
    static std::unique_ptr<AudioOutput> OpenLoopback(std::string& error);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // OpenAL calls go to the current context; a process may hold a device and a capture at once.
    void MakeCurrent() const;
    std::string DeviceName() const;
    // False once the device has gone (headphones unplugged, the sound server stopped).
    bool Connected() const;
    // Loopback only: the next `frames` stereo frames of the mix, interleaved left, right.
    void Render(int frames, std::vector<std::int16_t>& out);
    // What a disconnect does to the device, for tests that play one out.
    void Disconnect();

  private:
    AudioOutput(ALCdevice_struct* device, ALCcontext_struct* context, bool loopback);
    void Close();

    ALCdevice_struct* device_ = nullptr;
    ALCcontext_struct* context_ = nullptr;
    bool loopback_ = false;
    bool lost_ = false;
};

}  // namespace kerbside
