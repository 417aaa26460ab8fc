// The engine's own cost per frame: idle objects, pending delayed calls, running tweens,
// and loading the largest scene.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/EngineClasses.h"
#include "engine/LogSink.h"
#include "engine/MemorySettingsStore.h"
#include "engine/Runtime.h"
#include "platform/ClassBuilder.h"
#include "platform/GameObject.h"
#include "session/GameSession.h"

namespace kerbside {

namespace {

// Keeps one delayed call pending at all times, as a countdown does.
class Ticker : public Described<Ticker, Behaviour> {
  public:
    static const ClassInfo& StaticClass() {
        // The function-local static is built on the first call and shared afterwards. Registering
        // "Tick" by name matters because Invoke is given the method as a string.
        static const ClassInfo info =
            DescribeClass<Ticker>("Ticker", [](ClassBuilder<Ticker>& c) { c.Method("Tick", &Ticker::Tick); });
        return info;
    }
    void Start() override { Invoke("Tick", 0.5f); }
    // Each call arms its successor, so the load doesn't run out however many frames the benchmark
    // asks for.
    void Tick() { Invoke("Tick", 0.5f); }
};

// Writes the given scene text to a temporary folder, then boots a runtime on it, leaving a running
// world for the timed loop.
class BenchWorld {
  public:
    explicit BenchWorld(const std::string& sceneJson) {
        folder_ = std::filesystem::temp_directory_path() / "kerbside-bench";
        std::filesystem::create_directories(folder_ / "scenes");
        // The unnamed stream closes at the end of this statement, so the whole text is written
        // before Boot looks for the scene.
        std::ofstream(folder_ / "scenes" / "Bench.json") << sceneJson;
        log_.SetEcho(false);
        RegisterEngineClasses(classes_);
        // Ticker is not an engine class, so it is added here, before a scene that names it is
        // booted.
        classes_.Add(Ticker::StaticClass());
        RuntimeOptions options;
        options.assetsFolder = folder_.string();
        options.waitForLoads = true;
        runtime_ = std::make_unique<Runtime>(classes_, options, log_, store_);
        runtime_->Boot("Bench");
        // One frame runs here, outside the timed loops, so that first-frame work stays out of the
        // figures.
        runtime_->RunFrame(kFrameTicks60);
    }
    Runtime& Engine() { return *runtime_; }

  private:
    std::filesystem::path folder_;
    LogSink log_;
    MemorySettingsStore store_;
    ClassRegistry classes_;
    // Declared last, so it is destroyed first, while the log, store and classes it was built with
    // still exist.
    std::unique_ptr<Runtime> runtime_;
};

// The components text is pasted in unchecked, so it must be valid JSON array content. SceneOf(2,
// X) gives objects O0 and O1, each with [X]; a count of 0 gives an empty list.
std::string SceneOf(int count, const std::string& components) {
    std::string json = R"({"objects": [)";
    for (int i = 0; i < count; ++i) {
        if (i) json += ',';
        json.append(R"({"name": "O)").append(std::to_string(i)).append(R"(", "components": [)");
        json.append(components).append("]}");
    }
    return json + "]}";
}

void BM_FrameWith1000IdleObjects(benchmark::State& state) {
    BenchWorld world(SceneOf(1000, R"({"type": "MeshRenderer"})"));
    for (auto _ : state) world.Engine().RunFrame(kFrameTicks60);
}
BENCHMARK(BM_FrameWith1000IdleObjects)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000DelayedCalls(benchmark::State& state) {
    BenchWorld world(SceneOf(1000, R"({"type": "Ticker"})"));
    for (auto _ : state) world.Engine().RunFrame(kFrameTicks60);
}
BENCHMARK(BM_FrameWith1000DelayedCalls)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000Tweens(benchmark::State& state) {
    BenchWorld world(SceneOf(1000, R"({"type": "MeshRenderer"})"));
    TweenRequest pulse;
    pulse.kind = TweenKind::ScaleTo;
    pulse.axes = Axes::XY();
    pulse.target = {0.8f, 0.8f, 1};
    pulse.duration = 0.6f;
    // A looping tween outlasts its 0.6 s duration; one that ended would leave later iterations
    // timing idle objects.
    pulse.loop = TweenLoop::PingPong;
    for (GameObject* root : world.Engine().Graph().Roots()) world.Engine().Tweens().Start(*root, pulse);
    for (auto _ : state) world.Engine().RunFrame(kFrameTicks60);
}
BENCHMARK(BM_FrameWith1000Tweens)->Unit(benchmark::kMicrosecond);

std::string LargestSceneName() {
    std::string largest;
    std::uintmax_t largestSize = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KERBSIDE_ASSETS) + "/scenes")) {
        // Strictly larger wins, so the first of equal sizes is kept, and a folder with only empty
        // files gives an empty name.
        if (entry.file_size() <= largestSize) continue;
        largestSize = entry.file_size();
        largest = entry.path().stem().string();
    }
    return largest;
}

// A direct load of the game's largest scene: read, check, build and bring to life, in one frame.
void BM_LoadLargestScene(benchmark::State& state) {
    SessionOptions options;
    options.echoLog = false;
    GameSession session(options);
    const std::string largest = LargestSceneName();
    for (auto _ : state) {
        session.Engine().Scenes().Load(largest);
        session.Engine().RunFrame(kFrameTicks60);
    }
    // The scene is picked at run time, so the label records which one the figure belongs to.
    state.SetLabel(largest);
}
BENCHMARK(BM_LoadLargestScene)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace kerbside
