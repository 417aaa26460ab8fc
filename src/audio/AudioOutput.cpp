/*
 * Owns an OpenAL device and its context, for playback or for mixing into memory. The two factories
 * return an object holding both, or null with the reason in error. The caller makes the context
 * current before other OpenAL calls, and the destructor releases both. Once lost_ is set it stays
 * set: Connected is then false and Render gives silence.
 */
#include "AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
// The browser's OpenAL (emscripten's, over Web Audio) has no extension header: no loopback device
// and no disconnect notice there.
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif

namespace kerbside {

namespace {

#ifdef ALC_SOFT_loopback
// Looks the function up by name at run time. The result can be null, so callers test it before
// use.
template <class Function>
Function Extension(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}
#endif

}  // namespace

AudioOutput::AudioOutput(ALCdevice* device, ALCcontext* context, bool loopback)
    : device_(device), context_(context), loopback_(loopback) {}

AudioOutput::~AudioOutput() { Close(); }

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice(std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no audio device";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        // No AudioOutput owns the device yet, so it has to be closed by hand on this path.
        alcCloseDevice(device);
        error = "the audio device refused a context";
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(device, context, false));
}

std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback(std::string& error) {
#ifndef ALC_SOFT_loopback
    error = "OpenAL has no loopback device";
    return nullptr;
#else
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no loopback device";
        return nullptr;
    }
    auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
    ALCdevice* device = open ? open(nullptr) : nullptr;
    if (!device) {
        error = "the loopback device did not open";
        return nullptr;
    }
    // Pairs of attribute and value, ended by 0. Stereo and 16-bit samples must agree with Render,
    // which provides two int16_t per frame.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 kLoopbackRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        error = "the loopback device refused a stereo context";
        return nullptr;
    }
    return std::unique_ptr<AudioOutput>(new AudioOutput(device, context, true));
#endif
}

void AudioOutput::MakeCurrent() const {
    if (context_) alcMakeContextCurrent(context_);
}

bool AudioOutput::Connected() const {
    if (lost_ || !device_) return false;
#ifdef ALC_CONNECTED
    // A loopback has no hardware to lose, and without the extension a loss cannot be detected, so
    // both count as connected.
    if (loopback_ || !alcIsExtensionPresent(device_, "ALC_EXT_disconnect")) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
#else
    return true;
#endif
}

void AudioOutput::Render(int frames, std::vector<std::int16_t>& out) {
    // Filling with zeros first means the early return below leaves silence of the requested
    // length: 480 frames give 960 zero samples.
    out.assign(static_cast<std::size_t>(frames) * 2, 0);
    if (!loopback_ || lost_ || frames <= 0) return;
#ifdef ALC_SOFT_loopback
    auto render = Extension<LPALCRENDERSAMPLESSOFT>(device_, "alcRenderSamplesSOFT");
    if (render) render(device_, out.data(), frames);
#endif
}

std::string AudioOutput::DeviceName() const {
    const ALCchar* name = device_ ? alcGetString(device_, ALC_DEVICE_SPECIFIER) : nullptr;
    return name ? name : "an unnamed device";
}

// Sets the flag only. The device and context stay open until Close.
void AudioOutput::Disconnect() { lost_ = true; }

void AudioOutput::Close() {
    if (context_) {
        // A context should not be destroyed while current. The comparison leaves another output's
        // context in place if that is the current one.
        if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    // The device is closed after its context, since OpenAL will not close a device that still has
    // one.
    if (device_) alcCloseDevice(device_);
    context_ = nullptr;
    device_ = nullptr;
}

}  // namespace kerbside
