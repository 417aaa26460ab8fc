#include "AudioSystem.h"

#include "engine/Runtime.h"
#include "platform/DebugLog.h"

namespace kerbside {

AudioSystem::AudioSystem(DebugLog& log, std::unique_ptr<AudioOutput> output)
    : log_(log), output_(std::move(output)) {}

AudioSystem::~AudioSystem() {
    if (output_) output_->MakeCurrent();
    mixer_.reset();
}

std::unique_ptr<AudioSystem> AudioSystem::ForDevice(DebugLog& log) {
    std::string error;
    auto output = AudioOutput::OpenDevice(error);
    if (!output) log.Debug("audio: " + error + "; the game plays silently");
    return std::unique_ptr<AudioSystem>(new AudioSystem(log, std::move(output)));
}

std::unique_ptr<AudioSystem> AudioSystem::ForCapture(DebugLog& log, std::string& error) {
    auto output = AudioOutput::OpenLoopback(error);
    if (!output) return nullptr;
    return std::unique_ptr<AudioSystem>(new AudioSystem(log, std::move(output)));
}

void AudioSystem::EndFrame(Runtime& runtime) {
    if (!CheckDevice()) return;
    output_->MakeCurrent();
    if (!mixer_) {
        // The first frame is drawn before the worker starts, so making sounds never delays it.
        if (++framesSeen_ > 1) bank_.Start();
        if (auto buffers = bank_.TakeIfReady()) InstallBuffers(*buffers);
    }
    if (mixer_) mixer_->Sync(runtime.Sounds(), runtime.Time().unscaledDeltaTime);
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

void AudioSystem::MakeBuffersNow() {
    if (mixer_ || !output_) return;
    output_->MakeCurrent();
    InstallBuffers(bank_.WaitAndTake());
}

void AudioSystem::InstallBuffers(const SoundBuffers& buffers) {
    mixer_ = std::make_unique<AudioMixer>(buffers);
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
