// The player's progress: the three ways first use fills keys, reads that never write, and the names
// scenes and scripts use reading and writing the one run the game keeps.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>

#include "engine/LogSink.h"
#include "engine/MemorySettingsStore.h"
#include "menus/LevelSelection.h"
#include "progress/GameEnums.h"
#include "progress/LevelStars.h"
#include "progress/Progress.h"
#include "progress/StoredKeys.h"

namespace kerbside::test {

namespace {

// One key before and after a first-use call. An empty optional means the key is absent, which is a
// different state from a stored 0.
struct FirstUse {
    const char* what;
    std::string_view key;
    std::function<void(Progress&)> fill;
    std::optional<int> before;
    std::optional<int> after;
};

// Asks for the key before reading it, so an absent key comes back empty and cannot pass for a
// stored number.
std::optional<int> Stored(const SettingsStore& store, std::string_view key) {
    return store.HasKey(key) ? std::optional<int>(store.GetInt(key)) : std::nullopt;
}

}  // namespace

// The level start and the bus selection fill only an absent key and leave a stored 0 alone, while
// the level selection turns 0 into 1 as well. Larger values survive in the cases that try them,
// such as 7 and 4.
TEST(ProgressTest, FirstUseFillsMissingKeysReplacesZeroOnlyWhereTheLevelSelectionDoes) {
    const auto levelAndBus = [](Progress& p) { p.StoreFirstLevelAndBus(); };
    const auto firstLevel = [](Progress& p) { p.OpenFirstLevel(); };
    const auto firstBus = [](Progress& p) { p.StoreFirstBusUnlocked(); };
    const FirstUse cases[] = {
        {"level start, missing level", stored_keys::kCurrentLevel, levelAndBus, std::nullopt, 1},
        {"level start, stored 0 level", stored_keys::kCurrentLevel, levelAndBus, 0, 0},
        {"level start, missing bus", stored_keys::kCurrentBus, levelAndBus, std::nullopt, 1},
        {"level start, stored 0 bus", stored_keys::kCurrentBus, levelAndBus, 0, 0},
        {"level start, chosen level", stored_keys::kCurrentLevel, levelAndBus, 7, 7},
        {"level selection, missing", stored_keys::kTotalLevelsUnlocked, firstLevel, std::nullopt, 1},
        {"level selection, stored 0", stored_keys::kTotalLevelsUnlocked, firstLevel, 0, 1},
        {"level selection, stored 4", stored_keys::kTotalLevelsUnlocked, firstLevel, 4, 4},
        {"bus selection, missing", stored_keys::kTotalBusesUnlocked, firstBus, std::nullopt, 1},
        {"bus selection, stored 0", stored_keys::kTotalBusesUnlocked, firstBus, 0, 0},
    };
    for (const FirstUse& c : cases) {
        SCOPED_TRACE(c.what);
        MemorySettingsStore store;
        LogSink log;
        log.SetEcho(false);
        // Written straight to the store, before Progress sees it, so the case begins from exactly
        // this state; an empty before leaves the key absent.
        if (c.before) store.SetInt(c.key, *c.before);
        Progress progress(store, log);
        c.fill(progress);
        EXPECT_EQ(Stored(store, c.key), c.after);
    }
}

TEST(ProgressTest, ReadsOfAFreshInstallAnswerTheirDefaultsAndWriteNothing) {
    MemorySettingsStore store;
    LogSink log;
    // Being const, it admits only the reading methods. The defaults differ between similar names:
    // LevelsUnlocked answers 1 and TotalLevelsUnlocked answers 0, because they are separate
    // counts.
    const Progress progress(store, log);
    EXPECT_EQ(progress.TotalCoins(), 0);
    EXPECT_EQ(progress.VehiclesUnlocked(), "100000000000000");
    EXPECT_EQ(progress.LevelsUnlocked(), 1);
    EXPECT_EQ(progress.LatestLevelUnlocked(), 0);
    EXPECT_EQ(progress.Sound(), 0);
    EXPECT_EQ(progress.SelectedTruck(), 1);
    EXPECT_EQ(progress.Help(), 0);
    EXPECT_EQ(progress.CurrentLevel(), 0);
    EXPECT_EQ(progress.CurrentBus(), 0);
    EXPECT_EQ(progress.TotalLevelsUnlocked(), 0);
    EXPECT_EQ(progress.TotalVehiclesUnlocked(), 0);
    EXPECT_EQ(progress.FailedReason(), "");
    EXPECT_EQ(progress.BestStars(3), 0);
    // Checked last so that it covers the reads above; a getter that saved its default would raise
    // the count.
    EXPECT_EQ(store.WriteCount(), 0u);
}

// A level past the last (Next after it) or below the first plays the nearest level, and the store
// follows so that the screens after the level count the same one.
TEST(ProgressTest, PlayableLevelBringsTheStoredLevelWithinTheLevels) {
    struct Case {
        int stored, levels, played;
    };
    // The stored level is held between 1 and the number of levels: 16 of 15 plays 15, and -5 plays
    // 1. With no levels at all the lower bound wins, so 2 of 0 still plays 1.
    const Case cases[] = {{3, 15, 3}, {16, 15, 15}, {0, 15, 1}, {-5, 15, 1}, {2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " of " + std::to_string(c.levels));
        MemorySettingsStore store;
        LogSink log;
        log.SetEcho(false);
        Progress progress(store, log);
        progress.SetCurrentLevel(c.stored);
        // This call does the correcting and the storing, so it must come before the read of
        // CurrentLevel below.
        EXPECT_EQ(progress.PlayableLevel(c.levels), c.played);
        EXPECT_EQ(progress.CurrentLevel(), c.played);
    }
}

// A stored bus without a slot, down to the integer minimum that a subtraction would overflow, drives
// the first.
TEST(ProgressTest, BusSlotFallsBackToTheFirstForABusWithoutASlot) {
    struct Case {
        std::optional<int> stored;
        int slot;
    };
    // Stored buses count from 1 and slots from 0, so with four slots bus 3 drives slot 2 and bus 4
    // the last, slot 3. Bus 5, bus 0 and an absent key all give slot 0.
    const Case cases[] = {{std::nullopt, 0}, {1, 0}, {3, 2}, {4, 3}, {5, 0}, {0, 0}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        MemorySettingsStore store;
        LogSink log;
        log.SetEcho(false);
        if (c.stored) store.SetInt(stored_keys::kCurrentBus, *c.stored);
        Progress progress(store, log);
        EXPECT_EQ(progress.BusSlot(4), c.slot);
        EXPECT_EQ(progress.PlayableBusSlot(4), c.slot);
        // Read after both slot calls, so neither may write. This differs from PlayableLevel, which
        // saves its correction; here even an absent key must stay absent.
        EXPECT_EQ(Stored(store, stored_keys::kCurrentBus), c.stored) << "the store is left as it was";
    }
}

// Replaying an earlier level leaves the count of open levels; completing the last open one opens the
// next.
TEST(ProgressTest, CompletingALevelOpensTheNextOnlyWhenItWasTheLastOpen) {
    struct Case {
        std::optional<int> open;
        int completed, openAfter;
    };
    // The count afterwards is the larger of the old count and the completed level plus one: 5 open
    // with level 2 completed stays 5, since 3 is less, while completing level 9 jumps to 10. An
    // absent count acts as 0, so completing level 1 gives 2.
    const Case cases[] = {{std::nullopt, 1, 2}, {1, 1, 2}, {5, 2, 5}, {5, 5, 6}, {5, 9, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE("completed " + std::to_string(c.completed));
        MemorySettingsStore store;
        LogSink log;
        log.SetEcho(false);
        if (c.open) store.SetInt(stored_keys::kTotalLevelsUnlocked, *c.open);
        Progress progress(store, log);
        progress.UnlockLevelAfter(c.completed);
        EXPECT_EQ(progress.TotalLevelsUnlocked(), c.openAfter);
        // Nothing here stores this count, so it must still answer its default of 1.
        EXPECT_EQ(progress.LevelsUnlocked(), 1) << "the panel's own count stays apart";
    }
}

// The names scenes and scripts read and write are the run the code uses, not copies of it.
TEST(ProgressTest, PublishedRunFieldsAreTheRunItself) {
    // Pairs a published field, looked up by class and name, with the address of the run member it
    // must share.
    struct Case {
        const ClassInfo& owner;
        const char* field;
        int* value;
    };
    // The run is static and outlives this test, so the changes made below would reach later tests
    // in the same process.
    Progress::Run& run = Progress::run;
    const Case cases[] = {
        {LevelSelection::StaticClass(), "levelToLoad", &run.chosenLevel},
        {GameEnums::StaticClass(), "currentVehicleNum", &run.chosenVehicle},
        {GameEnums::StaticClass(), "currentLevelNumber", &run.currentLevelNumber},
        {GameEnums::StaticClass(), "LevelsUnlockedRef", &run.levelsUnlockedRef},
        {LevelStars::StaticClass(), "lastLevel", &run.lastRating.level},
        {LevelStars::StaticClass(), "stars", &run.lastRating.stars},
    };
    // A copy, taken before the first write, from which the run is put back at the end.
    const Progress::Run launched = run;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owner.name + "." + c.field);
        const FieldInfo* field = c.owner.FindField(c.field);
        ASSERT_TRUE(field);
        // The fields belong to the class and not to an object, so the accessors are given a null
        // instance.
        field->set(nullptr, Value(41));
        EXPECT_EQ(*c.value, 41);
        *c.value = 42;
        // The second value goes in through the pointer and comes out through the name. It differs
        // from the first, so a field that kept its own copy would still answer 41 and fail.
        EXPECT_EQ(field->get(nullptr).As<int>(), 42);
    }
    run = launched;
}

}  // namespace kerbside::test
