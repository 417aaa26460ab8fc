#include "AudioSystem.h"

#include <chrono>
#include <cstdlib>

#include "engine/Runtime.h"
#include "platform/DebugLog.h"
#include "platform/WorkerThreads.h"

namespace kerbside {

AudioSystem::~AudioSystem() {
    // A worker still opening the device finishes first; what it made closes with it.
    if (preparing_.valid()) preparing_.wait();
    if (output_) output_->MakeCurrent();
    mixer_.reset();
}

std::unique_ptr<AudioSystem> AudioSystem::ForDevice(DebugLog& log) {
    // OpenAL Soft writes its own error lines to stderr (no device: one per backend tried); the game
    // says what matters in its log, once. A player's own setting is kept. Set here, on the main
    // thread before the session starts other threads, since setenv is not safe beside them.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    std::unique_ptr<AudioSystem> system(new AudioSystem(log));
    system->waitingForDevice_ = true;
    return system;
}

std::unique_ptr<AudioSystem> AudioSystem::ForCapture(DebugLog& log, std::string& error) {
    auto output = AudioOutput::OpenLoopback(error);
    if (!output) return nullptr;
    std::unique_ptr<AudioSystem> system(new AudioSystem(log));
    system->Install({std::move(output), SoundBank::MakeAll(), ""});
    return system;
}

AudioSystem::Prepared AudioSystem::PrepareDevice() {
    Prepared prepared;
    prepared.output = AudioOutput::OpenDevice(prepared.error);
    if (prepared.output) prepared.buffers = SoundBank::MakeAll();
    return prepared;
}

void AudioSystem::EndFrame(Runtime& runtime) {
    if (waitingForDevice_ && !PrepareInTurn()) return;
    if (!CheckDevice()) return;
    output_->MakeCurrent();
    mixer_->Sync(runtime.Sounds(), runtime.Time().unscaledDeltaTime);
}

// The first frame is drawn before the preparation starts, so sound never delays it. Where a device
// may not be opened on a worker (a browser), the second frame opens it and the third makes the
// buffers: each costs tens of milliseconds there, and frames that short keep the game's clock whole
// (the start-up loader's bar counts game time).
bool AudioSystem::PrepareInTurn() {
    ++framesSeen_;
    if (framesSeen_ == 2) {
        if (kDeviceWorkerThreads) {
            preparing_ = std::async(std::launch::async, &AudioSystem::PrepareDevice);
        } else {
            Prepared opening;
            opening.output = AudioOutput::OpenDevice(opening.error);
            if (opening.output) {
                preparing_ =
                    std::async(std::launch::deferred, [output = std::move(opening.output)]() mutable {
                        return Prepared{std::move(output), SoundBank::MakeAll(), ""};
                    });
                return false;
            }
            Opened(std::move(opening));
            return false;
        }
    }
    // A deferred preparation runs in the get() below.
    if (!preparing_.valid() || preparing_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
        return false;
    Opened(preparing_.get());
    return output_ != nullptr;
}

void AudioSystem::Opened(Prepared prepared) {
    waitingForDevice_ = false;
    if (!prepared.output) {
        log_.Debug("audio: " + prepared.error + "; the game plays silently");
        return;
    }
    Install(std::move(prepared));
    log_.Debug("audio: playing on " + output_->DeviceName());
}

void AudioSystem::Install(Prepared prepared) {
    output_ = std::move(prepared.output);
    output_->MakeCurrent();
    mixer_ = std::make_unique<AudioMixer>(prepared.buffers);
}

bool AudioSystem::CheckDevice() {
    if (!output_) return false;
    if (output_->Connected()) return true;
    log_.Debug("audio: the audio device was lost; the game plays on silently");
    output_->MakeCurrent();
    mixer_.reset();
    output_.reset();
    return false;
}

void AudioSystem::Render(int frames, std::vector<std::int16_t>& out) {
    if (!output_) {
        out.assign(static_cast<std::size_t>(frames) * 2, 0);
        return;
    }
    output_->MakeCurrent();
    output_->Render(frames, out);
}

void AudioSystem::LoseDevice() {
    if (output_) output_->Disconnect();
}

}  // namespace kerbside
