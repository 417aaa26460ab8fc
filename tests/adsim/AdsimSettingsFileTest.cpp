// The ads settings file's latency: a value the SDK's clock cannot hold (NaN, infinity, 1e300) is an
// error line naming the file and keeps the default, never an overflow or a load that never ends.
#include <gtest/gtest.h>

#include <fstream>

#include "../engine/TempFolder.h"
#include "adsim/AdsimSettingsFile.h"
#include "adsim/AdsimThread.h"
#include "engine/LogSink.h"
#include "engine/MemorySettingsStore.h"

namespace kerbside::adsim {
namespace {

TEST(AdsimSettingsFileTest, ALatencyOutsideZeroToTenMinutesIsRefusedWithTheFileNamed) {
    struct Case {
        const char* text;
        double expected;
        std::size_t errors;
    };
    for (const Case& c :
         {Case{"2.5", 2.5, 0}, Case{"0", 0, 0}, Case{"600", 600, 0}, Case{"nan", 0.1, 1}, Case{"NaN", 0.1, 1},
          Case{"inf", 0.1, 1}, Case{"-inf", 0.1, 1}, Case{"1e300", 0.1, 1}, Case{"601", 0.1, 1},
          Case{"-1", 0.1, 1}, Case{"1e400", 0.1, 1}}) {
        test::TempFolder folder;
        const std::string file = folder.File("ads.json");
        std::ofstream(file) << R"({"latencySeconds": ")" << c.text << R"("})";
        LogSink log;
        log.SetEcho(false);
        AdsimThread thread(log, true);
        AdsimPlan plan;
        MemorySettingsStore store;
        LocalConsentInformation consent(thread, plan, store);
        ReadAdsimSettings(file, plan, consent, log);
        EXPECT_EQ(plan.Latency(), c.expected) << c.text;
        EXPECT_EQ(log.ErrorCount(), c.errors) << c.text;
        if (c.errors) {
            EXPECT_NE(log.Lines().back().text.find(file), std::string::npos) << c.text;
        }
    }
}

}  // namespace
}  // namespace kerbside::adsim
