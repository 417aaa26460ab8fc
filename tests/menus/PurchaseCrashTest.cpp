// A vehicle purchase killed at any point leaves the stored settings as they were before it or as
// they are after it, never a mix (coins taken without the vehicle, a vehicle string cut short).
// Each run forks a child that buys vehicle 3 against the real SQLite store and kills itself with
// SIGKILL right after its Nth store write or commit; the parent then reopens the database.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../engine/TempFolder.h"
#include "engine/EngineClasses.h"
#include "engine/LogSink.h"
#include "engine/Runtime.h"
#include "engine/SqliteSettingsStore.h"
#include "menus/CarSelectionHandler.h"

namespace kerbside {
namespace {

// Passes everything to the real store and dies after the Nth write or group commit.
class KillingStore : public SettingsStore {
  public:
    KillingStore(SettingsStore& inner, int killAfter) : inner_(inner), killAfter_(killAfter) {}

    std::int32_t GetInt(std::string_view key, std::int32_t fallback) const override {
        return inner_.GetInt(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return inner_.GetString(key, fallback);
    }
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    void SetInt(std::string_view key, std::int32_t value) override {
        After([&] { inner_.SetInt(key, value); });
    }
    void SetString(std::string_view key, std::string_view value) override {
        After([&] { inner_.SetString(key, value); });
    }
    void DeleteKey(std::string_view key) override {
        After([&] { inner_.DeleteKey(key); });
    }
    void DeleteAll() override {
        After([&] { inner_.DeleteAll(); });
    }
    bool Group(const std::function<void()>& writes) override {
        bool ran = false;
        After([&] { ran = inner_.Group(writes); });
        return ran;
    }

  private:
    template <class Fn>
    void After(Fn&& operation) {
        operation();
        if (++events_ == killAfter_) raise(SIGKILL);
    }

    SettingsStore& inner_;
    int killAfter_;
    int events_ = 0;
};

constexpr const char* kShopScene = R"({ "objects": [ {
  "name": "Shop",
  "components": [ { "type": "CarSelectionHandler",
    "carArray": ["Shop/V0", "Shop/V1", "Shop/V2", "Shop/V3", "Shop/V4"], "carCostAry": [0, 100, 200, 500, 900],
    "totalCoinsText": "Shop/Coins", "carCostText": "Shop/Price", "nextBtn": "Shop/Next", "prevBtn": "Shop/Prev",
    "selectBtn": "Shop/Select", "buyBtn": "Shop/Buy", "loadingPage": "Shop/Loading", "sceneToLoad": "Shop" } ],
  "children": [
    { "name": "V0" }, { "name": "V1" }, { "name": "V2" }, { "name": "V3" }, { "name": "V4" },
    { "name": "Coins", "components": [ { "type": "UIText" } ] },
    { "name": "Price", "components": [ { "type": "UIText" } ] },
    { "name": "Next" }, { "name": "Prev" }, { "name": "Select" }, { "name": "Buy" }, { "name": "Loading" } ] } ] })";

// The shop scene run against a store, with the classes the game registers for it.
class ShopRun {
  public:
    ShopRun(const std::filesystem::path& assets, LogSink& log, SettingsStore& store)
        : runtime_(Registered(classes_), Options(assets), log, store) {}

    bool Boot() { return runtime_.Boot("Shop"); }

  private:
    static ClassRegistry& Registered(ClassRegistry& classes) {
        RegisterEngineClasses(classes);
        classes.Add(CarSelectionHandler::StaticClass());
        return classes;
    }
    static RuntimeOptions Options(const std::filesystem::path& assets) {
        RuntimeOptions options;
        options.assetsFolder = assets.string();
        return options;
    }

    ClassRegistry classes_;
    Runtime runtime_;
};

struct Progress {
    int coins;
    std::string vehicles;
    int latestBought;
    bool operator==(const Progress&) const = default;
};
const Progress kBefore{500, "100000000000000", 0};
const Progress kAfter{0, "100100000000000", 3};

class PurchaseCrashTest : public ::testing::Test {
  protected:
    PurchaseCrashTest() {
        std::filesystem::create_directories(folder_.Path() / "scenes");
        std::ofstream(folder_.File("scenes/Shop.json")) << kShopScene;
        log_.SetEcho(false);
    }

    std::string Database(int run) const { return folder_.File("progress-" + std::to_string(run) + ".db"); }

    void Seed(const std::string& path) {
        auto store = SqliteSettingsStore::Open(path, log_);
        store->SetInt("coins", kBefore.coins);
    }

    // The child: shows vehicle 3 and buys it, without a frame, so only the purchase touches the store.
    [[noreturn]] void BuyUntilKilled(const std::string& path, int killAfter) {
        LogSink log;
        log.SetEcho(false);
        auto real = SqliteSettingsStore::Open(path, log);
        KillingStore store(*real, killAfter);
        ShopRun shop(folder_.Path(), log, store);
        if (!shop.Boot() || !CarSelectionHandler::Instance) _exit(2);
        CarSelectionHandler::carIndex = 3;
        CarSelectionHandler::Instance->CarUnlockCheck(0);
        CarSelectionHandler::Instance->BuyBtnClick(0);
        _exit(0);
    }

    Progress Read(const std::string& path) {
        auto store = SqliteSettingsStore::Open(path, log_);
        return {store->GetInt("coins", 0), store->GetString("vehicle", "100000000000000"),
                store->GetInt("latestlevelunlocked", 0)};
    }

    test::TempFolder folder_;
    LogSink log_;
};

TEST_F(PurchaseCrashTest, AKillAtAnyPointLeavesTheStateBeforeOrAfterThePurchase) {
    bool finished = false;
    for (int killAfter = 1; !finished && killAfter < 100; ++killAfter) {
        const std::string path = Database(killAfter);
        Seed(path);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) BuyUntilKilled(path, killAfter);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ASSERT_TRUE(killed || finished) << "the purchase failed on its own after " << killAfter << " writes";

        const Progress saved = Read(path);
        EXPECT_TRUE(saved == kBefore || saved == kAfter)
            << "killed after " << killAfter << " writes: coins " << saved.coins << ", vehicles "
            << saved.vehicles << ", latest bought " << saved.latestBought;
        if (finished) {
            EXPECT_EQ(saved, kAfter) << "a purchase that ran to its end";
        }
    }
    EXPECT_TRUE(finished) << "the purchase never ran to its end";
    EXPECT_EQ(log_.ErrorCount(), 0u) << "a reopened database failed its check";
}

// One copy of the game has the shop open while another buys vehicle 3; the first then buys vehicle 4.
// Both purchases stand and each is paid once; a purchase the balance no longer covers is refused.
TEST_F(PurchaseCrashTest, APurchaseByAnotherRunningCopyIsNeitherLostNorPaidTwice) {
    struct Case {
        int coins;
        Progress expected;
    };
    for (const Case& c : {Case{2000, {600, "100110000000000", 4}}, Case{1000, {500, "100100000000000", 3}}}) {
        const std::string path = Database(c.coins);
        auto store = SqliteSettingsStore::Open(path, log_);
        store->SetInt("coins", c.coins);
        ShopRun shop(folder_.Path(), log_, *store);
        CarSelectionHandler::carIndex = 4;
        ASSERT_TRUE(shop.Boot());

        auto otherCopy = SqliteSettingsStore::Open(path, log_);
        otherCopy->Group([&] {
            otherCopy->SetInt("latestlevelunlocked", 3);
            otherCopy->SetInt("coins", otherCopy->GetInt("coins") - 500);
            otherCopy->SetString("vehicle", "100100000000000");
        });
        CarSelectionHandler::Instance->BuyBtnClick(0);

        EXPECT_EQ(Read(path), c.expected) << "with " << c.coins << " coins";
    }
    CarSelectionHandler::carIndex = 0;
}

// A copy that holds the store longer than the wait lets the purchase fail whole, with a line saying so.
TEST_F(PurchaseCrashTest, APurchaseWhileAnotherCopyHoldsTheStoreChangesNothing) {
    const std::string path = Database(0);
    Seed(path);
    auto store = SqliteSettingsStore::Open(path, log_);
    ShopRun shop(folder_.Path(), log_, *store);
    CarSelectionHandler::carIndex = 3;
    ASSERT_TRUE(shop.Boot());

    auto otherCopy = SqliteSettingsStore::Open(path, log_);
    otherCopy->Group([&] {
        const std::size_t errorsBefore = log_.ErrorCount();
        CarSelectionHandler::Instance->BuyBtnClick(0);
        EXPECT_EQ(log_.ErrorCount(), errorsBefore + 1);
        // A third copy starting meanwhile still opens the store read-write.
        EXPECT_EQ(SqliteSettingsStore::Open(path, log_)->SavingProblem(), "");
    });
    EXPECT_EQ(Read(path), kBefore);
    CarSelectionHandler::carIndex = 0;
}

}  // namespace
}  // namespace kerbside
