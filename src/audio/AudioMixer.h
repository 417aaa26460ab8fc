// Makes the sound board heard through OpenAL: one source per voice on the board, placed and moved
// with the voice's object (its velocity gives passing traffic its Doppler shift), the listener on
// the board's listener, the master gain on the listener, and each source paused while the board
// holds its group. OpenAL mixes on its own thread; this only hands it each frame's changes.
#pragma once

#include <cstdint>
#include <vector>

#include "SoundBank.h"
#include "platform/Vector3.h"

namespace kerbside {

class SoundBoard;
struct SoundVoice;

class AudioMixer {
  public:
    // As many voices as play at once; later ones wait for a free source.
    static constexpr int kSources = 32;
    // The buffers keep headroom each (a horn and a crunch together must not clip them); this lifts
    // the mix at the default volume to the integrated loudness of other games and media players,
    // about -16 LUFS, in the menus and in a level alike.
    static constexpr float kMixGain = 2.8f;

    // Uploads the buffers into the current OpenAL context.
    explicit AudioMixer(const SoundBuffers& buffers);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    void Sync(const SoundBoard& board, float seconds);
    int PlayingVoices() const { return static_cast<int>(playing_.size()); }

  private:
    struct Playing {
        std::uint64_t serial;
        unsigned source;
        Vector3 lastPosition;
        bool held;
    };
    void SyncListener(const SoundBoard& board, float seconds);
    void StopEnded(const SoundBoard& board);
    void Start(const SoundVoice& voice, bool held);
    void Update(Playing& playing, const SoundVoice& voice, const SoundBoard& board, float seconds);
    static void Hold(Playing& playing, bool held);

    std::vector<unsigned> buffers_;
    std::vector<unsigned> freeSources_;
    std::vector<Playing> playing_;
    Vector3 lastListener_;
    bool listenerPlaced_ = false;
};

}  // namespace kerbside
