// What every settings store promises, run against the SQLite store and the in-memory one alike, so the
// in-memory fallback (and tests built on it) behave as the player's real store does.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "TempFolder.h"
#include "engine/LogSink.h"
#include "engine/MemorySettingsStore.h"
#include "engine/SqliteSettingsStore.h"

namespace kerbside {
namespace {

enum class StoreKind { Sqlite, Memory };

// Every test in this class runs once for each kind of store and sees it only through the
// SettingsStore interface, so a difference between the two shows up as a failure of one run.
class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
  protected:
    void SetUp() override {
        log_.SetEcho(false);
        if (GetParam() == StoreKind::Sqlite) {
            // The database lies in this test's own temporary folder, so no keys carry over from
            // another test.
            store_ = SqliteSettingsStore::Open(folder_.File("store.db"), log_);
        } else {
            store_ = std::make_unique<MemorySettingsStore>();
        }
    }
    // The SQLite store is given the log, so a failure that it reports there fails the test, even
    // where the values read back look right.
    void TearDown() override { EXPECT_EQ(log_.ErrorCount(), 0u); }

    // Members are destroyed in reverse order: the store goes first, while its log and the folder
    // that holds its database still exist.
    test::TempFolder folder_;
    LogSink log_;
    std::unique_ptr<SettingsStore> store_;
};

TEST_P(SettingsStoreContract, MissingKeyReadsAsTheDefault) {
    EXPECT_FALSE(store_->HasKey("absent"));
    EXPECT_EQ(store_->GetInt("absent"), 0);
    EXPECT_EQ(store_->GetInt("absent", 42), 42);
    EXPECT_EQ(store_->GetString("absent"), "");
    EXPECT_EQ(store_->GetString("absent", "fallback"), "fallback");
}

TEST_P(SettingsStoreContract, IntegersRoundTripAcrossTheWholeRange) {
    for (const std::int32_t value : {0, 1, -1, 1000000, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()}) {
        // Each value overwrites the one before. The default of 7 is not in the list, so a read
        // that fell back to it could not pass for a stored value.
        store_->SetInt("number", value);
        EXPECT_EQ(store_->GetInt("number", 7), value);
    }
}

TEST_P(SettingsStoreContract, StringsRoundTripByteForByte) {
    // The explicit length of 10 keeps the bytes after the nul (3 + 1 + 6); without it the string
    // would end after three. The literal above it is split because a hex escape would otherwise
    // swallow the letters d and e.
    const std::string values[] = {"",
                                  "plain",
                                  "\xc3\xbcnic\xc3\xb8"
                                  "de \xf0\x9f\x9a\x8c",
                                  std::string("nul\0inside", 10),
                                  std::string(20000, 'x'),
                                  "'; --"};
    for (const auto& value : values) {
        store_->SetString("text", value);
        EXPECT_EQ(store_->GetString("text", "fallback"), value);
    }
}

TEST_P(SettingsStoreContract, KeysAreDataNotCode) {
    // Keys that a careless store would confuse: two that differ only after a nul, two that differ
    // only in case, and some with quotes or wildcard characters.
    const std::string keys[] = {"'); DROP TABLE settings; --",
                                "",
                                "with \"quotes\"",
                                "wild%_*?",
                                std::string("nul\0key", 7),
                                std::string("nul\0kez", 7),
                                "Level",
                                "level"};
    std::int32_t next = 1;
    // All keys are written before any is read, so a mix-up shows. If Level and level were one key,
    // Level would read 8 instead of 7.
    for (const auto& key : keys) store_->SetInt(key, next++);
    next = 1;
    for (const auto& key : keys) EXPECT_EQ(store_->GetInt(key, -1), next++) << "key " << key;
}

TEST_P(SettingsStoreContract, AKeyOfTheOtherTypeReadsAsTheDefault) {
    store_->SetString("text", "5");
    store_->SetInt("number", 5);
    // The text 5 is not converted to a number: the type it was written with decides, while HasKey
    // answers for either type.
    EXPECT_EQ(store_->GetInt("text", 7), 7);
    EXPECT_EQ(store_->GetString("number", "d"), "d");
    EXPECT_TRUE(store_->HasKey("text"));
    EXPECT_TRUE(store_->HasKey("number"));
}

TEST_P(SettingsStoreContract, WritingTheOtherTypeReplacesTheValue) {
    store_->SetInt("key", 3);
    store_->SetString("key", "three");
    // A key holds one value of one type, so writing the string removed the integer.
    EXPECT_EQ(store_->GetInt("key", -1), -1);
    EXPECT_EQ(store_->GetString("key"), "three");
    store_->SetInt("key", 4);
    EXPECT_EQ(store_->GetInt("key"), 4);
    EXPECT_EQ(store_->GetString("key", "d"), "d");
}

TEST_P(SettingsStoreContract, DeletingRemovesOnlyWhatItNames) {
    store_->SetInt("a", 1);
    store_->SetString("b", "two");
    // Deleting a key that does not exist is allowed: it neither throws nor logs an error.
    store_->DeleteKey("missing");
    store_->DeleteKey("a");
    EXPECT_FALSE(store_->HasKey("a"));
    EXPECT_EQ(store_->GetString("b"), "two");
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("b"));
    store_->SetInt("a", 5);
    EXPECT_EQ(store_->GetInt("a"), 5);
}

TEST_P(SettingsStoreContract, GroupKeepsAllItsWrites) {
    store_->Group([&] {
        store_->SetInt("coins", 40);
        store_->SetInt("bus.2.owned", 1);
        store_->SetString("selected", "bus.2");
    });
    EXPECT_EQ(store_->GetInt("coins"), 40);
    EXPECT_EQ(store_->GetInt("bus.2.owned"), 1);
    EXPECT_EQ(store_->GetString("selected"), "bus.2");
}

// The group makes three kinds of change, an overwritten value, a new key and a deletion, and all
// three must be undone before the exception reaches the caller.
TEST_P(SettingsStoreContract, ExceptionInAGroupUndoesItsWritesAndIsRethrown) {
    store_->SetInt("coins", 100);
    store_->SetString("selected", "bus.1");
    EXPECT_THROW(store_->Group([&] {
        store_->SetInt("coins", 50);
        store_->SetInt("bus.2.owned", 1);
        store_->DeleteKey("selected");
        // Reads inside the group see its own writes.
        EXPECT_EQ(store_->GetInt("coins"), 50);
        throw std::runtime_error("purchase refused");
    }),
                 std::runtime_error);
    EXPECT_EQ(store_->GetInt("coins"), 100);
    EXPECT_FALSE(store_->HasKey("bus.2.owned"));
    EXPECT_EQ(store_->GetString("selected"), "bus.1");

    // A failed group must not leave anything open: the next one keeps its write as usual.
    store_->Group([&] { store_->SetInt("coins", 60); });
    EXPECT_EQ(store_->GetInt("coins"), 60);
}

// A reader may keep what it read while the count stays: every kind of write moves it, an undone
// group too (what was read inside it is gone), and reads do not.
TEST_P(SettingsStoreContract, EveryWriteMovesTheWriteCountAndReadsDoNot) {
    // The count is optional, and the helper below dereferences it without asking, so the test
    // stops here if there is none.
    ASSERT_TRUE(store_->WriteCount().has_value());
    // Tells whether an action changed the count. Only a difference matters, not its size, so a
    // store may count a group as one step or several.
    auto moves = [&](const std::function<void()>& act) {
        const std::uint64_t before = *store_->WriteCount();
        act();
        return *store_->WriteCount() != before;
    };
    EXPECT_TRUE(moves([&] { store_->SetInt("sound", 1); }));
    EXPECT_TRUE(moves([&] { store_->SetString("name", "bus"); }));
    EXPECT_TRUE(moves([&] { store_->DeleteKey("name"); }));
    EXPECT_TRUE(moves([&] { store_->Group([&] { store_->SetInt("coins", 5); }); }));
    // This group writes nothing before it throws, yet the count must still move.
    EXPECT_TRUE(moves([&] {
        try {
            store_->Group([&] { throw std::runtime_error("refused"); });
        } catch (const std::runtime_error&) {
        }
    }));
    EXPECT_TRUE(moves([&] { store_->DeleteAll(); }));
    EXPECT_FALSE(moves([&] {
        store_->GetInt("sound");
        store_->GetString("name");
        store_->HasKey("coins");
    }));
}

TEST_P(SettingsStoreContract, NestedGroupsJoinTheOuterOne) {
    // The inner group ends normally, but its write is not final until the outermost group ends, so
    // the later exception undoes both.
    EXPECT_THROW(store_->Group([&] {
        store_->SetInt("outer", 1);
        store_->Group([&] { store_->SetInt("inner", 2); });
        throw std::runtime_error("outer fails after the inner group ended");
    }),
                 std::runtime_error);
    EXPECT_FALSE(store_->HasKey("outer"));
    EXPECT_FALSE(store_->HasKey("inner"));
}

// The exception is caught inside the outer group, which therefore ends normally and keeps the
// writes made before and after the inner one.
TEST_P(SettingsStoreContract, AnInnerGroupsExceptionUndoesOnlyTheInnerWrites) {
    store_->Group([&] {
        store_->SetInt("before", 1);
        try {
            store_->Group([&] {
                store_->SetInt("inner", 2);
                throw std::runtime_error("inner fails");
            });
        } catch (const std::runtime_error&) {
        }
        store_->SetInt("after", 3);
    });
    EXPECT_EQ(store_->GetInt("before"), 1);
    EXPECT_FALSE(store_->HasKey("inner"));
    EXPECT_EQ(store_->GetInt("after"), 3);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreContract,
                         ::testing::Values(StoreKind::Sqlite, StoreKind::Memory), [](const auto& info) {
                             // Names the two runs of each test, so that a failure report shows
                             // which store broke the promise.
                             return info.param == StoreKind::Sqlite ? "Sqlite" : "Memory";
                         });

}  // namespace
}  // namespace kerbside
