// The ads settings file: any bytes give the built-in defaults or the values read, with error lines
// for the rest; the latency is always one the SDK's clock can hold.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "adsim/AdsimSettingsFile.h"
#include "adsim/AdsimThread.h"
#include "engine/LogSink.h"
#include "engine/MemorySettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string file = "/tmp/kerbside-fuzz-ads-" + std::to_string(getpid()) + ".json";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    static_cast<std::streamsize>(size));
    kerbside::LogSink log;
    log.SetEcho(false);
    kerbside::adsim::AdsimThread thread(log, true);
    kerbside::adsim::AdsimPlan plan;
    kerbside::MemorySettingsStore store;
    kerbside::adsim::LocalConsentInformation consent(thread, plan, store);
    kerbside::adsim::ReadAdsimSettings(file, plan, consent, log);
    if (!kerbside::adsim::AdsimPlan::IsLatency(plan.Latency())) std::abort();
    return 0;
}
