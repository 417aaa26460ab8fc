/*
 * Mirrors the sound board's voices onto a limited pool of OpenAL sources. Each Sync places the
 * listener, takes back the sources of voices that have left the board, then starts and updates the
 * rest, matching voice to source by serial number. A source is either in freeSources_ or held by
 * an entry of playing_, and moves between the two as voices come and go. The OpenAL calls act on
 * the current context, so the same one must be current from construction to destruction.
 */
#include "AudioMixer.h"

#include <AL/al.h>

#include <algorithm>

#include "engine/SoundBoard.h"

namespace kerbside {

namespace {

// The game's axes are left-handed (x right, y up, z forward), OpenAL's right-handed: z flips.
void SetVector(ALuint source, ALenum what, Vector3 v) { alSource3f(source, what, v.x, v.y, -v.z); }

// Sounds keep their full level within this distance, then fall off with distance up to the farthest.
constexpr float kReferenceMetres = 6;
// Under the clamped inverse model the gain is about 6 / distance: 0.1 at 60 m. Past 250 m it stays
// at 6 / 250 = 0.024 and does not reach silence.
constexpr float kFarthestMetres = 250;
// Faster than anything in the game drives: a jump (a scene's start, a bus placed), heard without
// a Doppler shift.
constexpr float kFastestMetresPerSecond = 80;

// At 1/60 s a frame, a move of 1 m is 60 m/s and is kept; one of 2 m is 120 m/s and counts as a
// jump, so it gives zero. No time passed also gives zero, which avoids the division.
Vector3 Velocity(Vector3 from, Vector3 to, float seconds) {
    if (seconds <= 0) return {};
    const Vector3 velocity = (to - from) * (1 / seconds);
    return velocity.Length() > kFastestMetresPerSecond ? Vector3{} : velocity;
}

}  // namespace

// Buffer i holds the sound whose id is i, as Start looks it up by the id's number. If OpenAL
// grants fewer sources than kSources, the mixer works with those it got.
AudioMixer::AudioMixer(const SoundBuffers& buffers) {
    buffers_.resize(buffers.size());
    alGenBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
    for (std::size_t i = 0; i < buffers.size(); ++i)
        alBufferData(buffers_[i], AL_FORMAT_MONO16, buffers[i].data(),
                     static_cast<ALsizei>(buffers[i].size() * sizeof(std::int16_t)), SoundBank::kRate);
    for (int i = 0; i < kSources; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceMetres);
        alSourcef(source, AL_MAX_DISTANCE, kFarthestMetres);
        freeSources_.push_back(source);
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
}

// Sources are stopped and detached first, because OpenAL refuses to delete a buffer that a source
// still uses.
AudioMixer::~AudioMixer() {
    for (const Playing& p : playing_) freeSources_.push_back(p.source);
    for (ALuint source : freeSources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
}

void AudioMixer::Sync(const SoundBoard& board, float seconds) {
    SyncListener(board, seconds);
    // Before the loop, so that sources freed in this call can serve voices that are new in it.
    StopEnded(board);
    for (const SoundVoice& voice : board.Voices()) {
        const bool held = board.Holds(TraitsOf(voice.sound).group);
        auto found = std::find_if(playing_.begin(), playing_.end(),
                                  [&](const Playing& p) { return p.serial == voice.serial; });
        if (found == playing_.end()) {
            // With no source free the voice stays unheard, but each later Sync tries again while
            // it is on the board; it then starts from its beginning.
            if (freeSources_.empty()) continue;
            Start(voice, held);
            // Start appends to playing_, which may move its storage, so the iterator is taken
            // afresh from the end.
            found = playing_.end() - 1;
        }
        if (found->held != held) Hold(*found, held);
        Update(*found, voice, board, seconds);
    }
}

void AudioMixer::SyncListener(const SoundBoard& board, float seconds) {
    const SoundListener& listener = board.Listener();
    // The first call has no earlier position to measure from, so the listener starts at rest.
    const Vector3 velocity =
        listenerPlaced_ ? Velocity(lastListener_, listener.position, seconds) : Vector3{};
    lastListener_ = listener.position;
    listenerPlaced_ = true;
    const Vector3 at = listener.rotation * Vector3::Forward();
    const Vector3 up = listener.rotation * Vector3::Up();
    // OpenAL wants the forward vector, then the up vector, in one array.
    const ALfloat orientation[] = {at.x, at.y, -at.z, up.x, up.y, -up.z};
    alListener3f(AL_POSITION, listener.position.x, listener.position.y, -listener.position.z);
    alListener3f(AL_VELOCITY, velocity.x, velocity.y, -velocity.z);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, board.MasterGain() * kMixGain);
}

void AudioMixer::StopEnded(const SoundBoard& board) {
    const auto& voices = board.Voices();
    std::erase_if(playing_, [&](const Playing& p) {
        const bool onBoard = std::any_of(voices.begin(), voices.end(),
                                         [&](const SoundVoice& v) { return v.serial == p.serial; });
        if (onBoard) return false;
        alSourceStop(p.source);
        alSourcei(p.source, AL_BUFFER, 0);
        freeSources_.push_back(p.source);
        return true;
    });
}

void AudioMixer::Start(const SoundVoice& voice, bool held) {
    const ALuint source = freeSources_.back();
    freeSources_.pop_back();
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_[static_cast<std::size_t>(voice.sound)]));
    alSourcei(source, AL_LOOPING, TraitsOf(voice.sound).loop ? AL_TRUE : AL_FALSE);
    // A voice without a place is positioned relative to the listener; at the zero offset set below
    // it has no direction and no falloff. Position and velocity are reset because a reused source
    // keeps those of its last voice.
    alSourcei(source, AL_SOURCE_RELATIVE, voice.placed ? AL_FALSE : AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSource3f(source, AL_VELOCITY, 0, 0, 0);
    const GameObject* at = voice.at.Get();
    // Starting from the object's present position makes the first measured velocity zero, not a
    // leap from the origin.
    playing_.push_back({voice.serial, source, at ? at->Position() : Vector3{}, held});
    if (!held) alSourcePlay(source);
}

void AudioMixer::Update(Playing& playing, const SoundVoice& voice, const SoundBoard& board, float seconds) {
    alSourcef(playing.source, AL_GAIN, voice.gain * board.GroupGain(TraitsOf(voice.sound).group));
    alSourcef(playing.source, AL_PITCH, voice.pitch);
    const GameObject* at = voice.at.Get();
    // When the object is gone, the sound goes on from the last position set, while its gain and
    // pitch still follow the board.
    if (!voice.placed || !at) return;
    const Vector3 position = at->Position();
    const Vector3 velocity = Velocity(playing.lastPosition, position, seconds);
    playing.lastPosition = position;
    SetVector(playing.source, AL_POSITION, position);
    SetVector(playing.source, AL_VELOCITY, velocity);
}

void AudioMixer::Hold(Playing& playing, bool held) {
    playing.held = held;
    ALint state = AL_STOPPED;
    // OpenAL is asked for the state because a one-shot ends by itself, which playing_ does not
    // record.
    alGetSourcei(playing.source, AL_SOURCE_STATE, &state);
    if (held && state == AL_PLAYING) alSourcePause(playing.source);
    // A one-shot that had finished stays finished; one started during the hold begins now.
    if (!held && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(playing.source);
}

}  // namespace kerbside
