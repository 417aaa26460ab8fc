// The cost of one stored-settings write (committed durably, one fsync) and one read, on a real database
// file in the system's temporary folder. The write target is under 5 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/LogSink.h"
#include "engine/SqliteSettingsStore.h"

namespace kerbside {
namespace {

class BenchStore {
  public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kerbside-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
        log_.SetEcho(false);
        store_ = SqliteSettingsStore::Open((folder_ / "store.db").string(), log_);
    }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    ~BenchStore() {
        store_.reset();
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

    SettingsStore& Store() { return *store_; }
    // A fallback to memory would make the figures meaningless.
    bool OnDisk() const { return log_.ErrorCount() == 0; }

  private:
    std::filesystem::path folder_;
    LogSink log_;
    std::unique_ptr<SettingsStore> store_;
};

void SettingsWriteDurable(benchmark::State& state) {
    BenchStore bench;
    if (!bench.OnDisk()) state.SkipWithError("the store fell back to memory");
    std::int32_t value = 0;
    for (auto _ : state) bench.Store().SetInt("level.best.time", ++value);
}
BENCHMARK(SettingsWriteDurable)->Unit(benchmark::kMicrosecond);

void SettingsRead(benchmark::State& state) {
    BenchStore bench;
    if (!bench.OnDisk()) state.SkipWithError("the store fell back to memory");
    bench.Store().SetInt("level.best.time", 42);
    for (auto _ : state) benchmark::DoNotOptimize(bench.Store().GetInt("level.best.time"));
}
BENCHMARK(SettingsRead)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kerbside
