// The writes not on the disk yet, without a disk: what a read sees, the order a commit writes them in,
// and what is kept after a refused commit.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/WriteJournal.h"

namespace kerbside {
namespace {

using Change = WriteJournal::Change;
using Kind = Change::Kind;

Change Set(const std::string& key, WriteJournal::Value value) { return {Kind::Set, key, std::move(value)}; }
Change Delete(const std::string& key) { return {Kind::Delete, key, 0}; }
Change DeleteAll() { return {Kind::DeleteAll, "", 0}; }

// Plays the journal onto a map as a commit plays it onto the database.
std::map<std::string, WriteJournal::Value> Written(const WriteJournal& journal,
                                                   const std::vector<Change>& changes) {
    std::map<std::string, WriteJournal::Value> table{{"old", 1}};
    journal.Replay(changes, [&](const Change& change) {
        if (change.kind == Kind::DeleteAll) table.clear();
        if (change.kind == Kind::Delete) table.erase(change.key);
        if (change.kind == Kind::Set) table[change.key] = change.value;
        return true;
    });
    return table;
}

// The value a read of `key` sees in the journal: nothing when the disk decides.
std::optional<std::string> Seen(const WriteJournal& journal, const std::string& key) {
    const Change* change = journal.Latest(key);
    if (!change) return std::nullopt;
    if (change->kind != Kind::Set) return "deleted";
    if (const auto* number = std::get_if<std::int32_t>(&change->value)) return std::to_string(*number);
    return std::get<std::string>(change->value);
}

// A refused commit keeps the older value; the first commit after the disk recovers writes it again
// with the newer one of the same key, and the newer must be the one on the disk.
TEST(WriteJournalTest, ACommitWritesTheKeptChangesFirstSoTheNewerValueOfAKeyWins) {
    WriteJournal journal;
    journal.Keep({Set("coins", 5000), Set("bus", "kept")});
    const auto table = Written(journal, {Set("coins", 6000), Delete("old")});
    const std::map<std::string, WriteJournal::Value> expected{{"coins", 6000}, {"bus", std::string("kept")}};
    EXPECT_EQ(table, expected);
}

TEST(WriteJournalTest, ACommitStopsAtTheFirstChangeTheDiskRefuses) {
    WriteJournal journal;
    journal.Keep({Set("a", 1), Set("b", 2)});
    std::vector<std::string> tried;
    const bool applied = journal.Replay({Set("c", 3)}, [&](const Change& change) {
        tried.push_back(change.key);
        return change.key != "b";
    });
    EXPECT_FALSE(applied);
    EXPECT_EQ(tried, (std::vector<std::string>{"a", "b"}));
}

TEST(WriteJournalTest, KeptChangesHoldEachKeyOnceOldestFirst) {
    struct Case {
        const char* what;
        std::vector<std::vector<Change>> refusedCommits;
        std::size_t kept;
        std::string lastKeys;
        std::map<std::string, WriteJournal::Value> written;
    };
    const std::vector<Case> cases = {
        {"a key written again replaces its older value",
         {{Set("coins", 1), Set("sound", 1)}, {Set("coins", 2)}},
         2,
         "coins",
         {{"old", 1}, {"sound", 1}, {"coins", 2}}},
        {"a delete replaces a kept value", {{Set("coins", 1)}, {Delete("coins")}}, 1, "coins", {{"old", 1}}},
        {"deleting every key replaces everything kept",
         {{Set("coins", 1), Set("sound", 1)}, {DeleteAll(), Set("bus", "red")}},
         2,
         "every key, bus",
         {{"bus", std::string("red")}}},
    };
    for (const Case& c : cases) {
        WriteJournal journal;
        std::string keys;
        for (const std::vector<Change>& refused : c.refusedCommits) keys = journal.Keep(refused);
        EXPECT_EQ(journal.KeptCount(), c.kept) << c.what;
        EXPECT_EQ(keys, c.lastKeys) << c.what;
        EXPECT_EQ(Written(journal, {}), c.written) << c.what;
        journal.Saved();
        EXPECT_FALSE(journal.HasKept()) << c.what;
    }
}

TEST(WriteJournalTest, AReadSeesTheGroupBeforeTheKeptChangesAndTheDiskLast) {
    WriteJournal journal;
    journal.Keep({Set("coins", 1), Set("sound", 0), DeleteAll(), Set("bus", "red")});
    EXPECT_EQ(Seen(journal, "bus"), "red");
    EXPECT_EQ(Seen(journal, "coins"), "deleted") << "deleting every key hides what the disk holds";

    journal.AddToGroup(Set("coins", 7));
    const std::size_t mark = journal.GroupSize();
    journal.AddToGroup(Set("bus", "blue"));
    EXPECT_EQ(Seen(journal, "coins"), "7");
    EXPECT_EQ(Seen(journal, "bus"), "blue");
    journal.CutGroupTo(mark);
    EXPECT_EQ(Seen(journal, "bus"), "red") << "a nested group that threw leaves nothing behind";

    const std::vector<Change> group = journal.TakeGroup();
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(journal.GroupSize(), 0u);
    journal.Saved();
    EXPECT_EQ(Seen(journal, "coins"), std::nullopt);
}

}  // namespace
}  // namespace kerbside
