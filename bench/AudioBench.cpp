// The sound's costs: making every buffer (on the worker, after the first frame), and mixing 32
// playing sources, as OpenAL Soft does on its own thread, here through the loopback device so that
// the mixing runs on the measured thread.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/AudioMixer.h"
#include "audio/AudioOutput.h"
#include "audio/SoundBank.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SoundBoard.h"
#include "platform/GameObject.h"

namespace kerbside {

namespace {

void BM_MakeEverySoundBuffer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SoundBank::MakeAll());
}
BENCHMARK(BM_MakeEverySoundBuffer)->Unit(benchmark::kMillisecond);

// One second of the mix per iteration: 60 frames, each handing the board's changes to the mixer
// (the main thread's share) and rendering that frame's 800 stereo samples (the mixer thread's).
void BM_MixOneSecondOf32Sources(benchmark::State& state) {
    std::string error;
    auto output = AudioOutput::OpenLoopback(error);
    if (!output) {
        state.SkipWithError(error.c_str());
        return;
    }
    output->MakeCurrent();
    const SoundBuffers buffers = SoundBank::MakeAll();
    auto mixer = std::make_unique<AudioMixer>(buffers);
    MemorySettingsStore store;
    SoundBoard board(store);
    std::vector<std::unique_ptr<GameObject>> cars;
    const SoundId loops[] = {SoundId::TrafficEngine, SoundId::EngineIdle, SoundId::EngineLoad,
                             SoundId::TyreSqueal};
    for (int i = 0; i < AudioMixer::kSources; ++i) {
        std::string name = "Car";
        name += std::to_string(i);
        cars.push_back(std::make_unique<GameObject>(name));
        cars.back()->SetPosition({float(i % 8) * 10 - 40, 0, float(i / 8) * 10});
        board.SetLoop(loops[i % 4], *cars.back(), 0.5f, 1 + 0.02f * i);
    }
    std::vector<std::int16_t> samples;
    constexpr int kFrames = 60;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            for (auto& car : cars) car->SetPosition(car->Position() + Vector3{0.13f, 0, 0});
            board.Advance(1.0 / kFrames, false, false);
            mixer->Sync(board, 1.0f / kFrames);
            output->Render(AudioOutput::kLoopbackRate / kFrames, samples);
        }
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["sources"] = mixer->PlayingVoices();
    output->MakeCurrent();
    mixer.reset();
}
BENCHMARK(BM_MixOneSecondOf32Sources)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kerbside
