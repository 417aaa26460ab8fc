// The browser saves the player's files after each durable write: once per write outside a group,
// once per outermost group, and never halfway through a group, when the group's writes are not yet
// committed. A group that throws commits nothing, and the writes after it are saved again. Another
// thread's write while a group runs is its own. The player hears of the store's own problem first,
// and otherwise of the copies'.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/MemorySettingsStore.h"
#include "session/SyncedStore.h"

namespace kerbside {

namespace {

struct Recorded {
    std::vector<std::string> saves;  // what the store held at each save
    SyncedStore store;
    Recorded()
        : store(std::make_unique<MemorySettingsStore>(),
                [this] { saves.push_back(std::to_string(store.GetInt("a")) + "," + store.GetString("b")); }) {
    }
};

// Groups without the memory store's lock, so that in this test another thread's write can land
// while a group is open.
class UnlockedGroups : public MemorySettingsStore {
  public:
    bool Group(const std::function<void()>& writes) override {
        writes();
        return true;
    }
};

// A store that cannot write its own files.
class Refusing : public MemorySettingsStore {
  public:
    explicit Refusing(std::string problem) : problem_(std::move(problem)) {}
    std::string SavingProblem() const override { return problem_; }

  private:
    std::string problem_;
};

}  // namespace

TEST(SyncedStoreTest, TellsTheStoresProblemFirstThenTheCopies) {
    struct Case {
        std::string store, copies, told;
    };
    for (const Case& c : std::vector<Case>{{"", "", ""},
                                           {"", "not kept here", "not kept here"},
                                           {"disk full", "", "disk full"},
                                           {"disk full", "not kept here", "disk full"}}) {
        SyncedStore store(
            std::make_unique<Refusing>(c.store), [] {}, [&] { return c.copies; });
        EXPECT_EQ(store.SavingProblem(), c.told) << "store '" << c.store << "', copies '" << c.copies << "'";
    }
    SyncedStore withoutCopies(std::make_unique<Refusing>(""), [] {});
    EXPECT_EQ(withoutCopies.SavingProblem(), "");
}

TEST(SyncedStoreTest, SavesAfterEachWriteAndOnceAfterEachOutermostGroup) {
    Recorded r;
    r.store.SetInt("a", 1);
    r.store.SetString("b", "x");
    r.store.Group([&] {
        r.store.SetInt("a", 2);
        r.store.Group([&] { r.store.SetString("b", "y"); });
        r.store.DeleteKey("missing");
    });
    r.store.DeleteAll();
    EXPECT_EQ(r.saves, (std::vector<std::string>{"1,", "1,x", "2,y", "0,"}));
}

TEST(SyncedStoreTest, AfterAGroupThatThrowsWritesAreSavedAgain) {
    Recorded r;
    EXPECT_THROW(r.store.Group([&] {
        r.store.SetInt("a", 5);
        throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_TRUE(r.saves.empty());
    r.store.SetInt("a", 6);
    EXPECT_EQ(r.saves, (std::vector<std::string>{"6,"})) << "the group must be closed when it throws";
}

TEST(SyncedStoreTest, AnotherThreadsWriteDuringAGroupIsSavedOnItsOwn) {
    int saves = 0;
    SyncedStore store(std::make_unique<UnlockedGroups>(), [&] { ++saves; });
    store.Group([&] {
        std::thread other([&] { store.SetInt("consent", 3); });
        other.join();
        EXPECT_EQ(saves, 1);
    });
    EXPECT_EQ(saves, 2);
}

}  // namespace kerbside
