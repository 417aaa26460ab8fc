// The player's shelf of drives: each level keeps its best drive (completed before not, then more
// stars, then less time) and its last, and a file on the shelf that is not a replay is passed over
// with a log line, never read as a drive nor in the way of the next one kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../engine/TempFolder.h"
#include "engine/LogSink.h"
#include "session/ReplayShelf.h"

namespace kerbside {
namespace {

Replay Drive(int level, const char* result, int stars, double seconds) {
    Replay replay;
    replay.level = level;
    replay.bus = 1;
    replay.frameTicks = 10000;
    replay.frames = static_cast<std::uint32_t>(seconds * 60);
    replay.steps = {Replay::Step{127, 0, 0, 4}};
    replay.outcome = {result, seconds, 3, stars, 0xfeedull};
    replay.startScene = "MainGameScene";
    return replay;
}

TEST(ReplayShelf, KeepsEachLevelsBestAndLast) {
    struct Case {
        const char* what;
        std::vector<Replay> kept;  // in the order driven
        std::size_t best;          // the index of the one that stays best
    };
    const Case cases[] = {
        {"a first drive is both", {Drive(4, "LevelFail", 0, 30)}, 0},
        {"more stars beat less time",
         {Drive(4, "LevelComplete", 2, 50), Drive(4, "LevelComplete", 3, 90)},
         1},
        {"fewer stars do not", {Drive(4, "LevelComplete", 3, 90), Drive(4, "LevelComplete", 2, 50)}, 0},
        {"at equal stars, less time",
         {Drive(4, "LevelComplete", 3, 90), Drive(4, "LevelComplete", 3, 80)},
         1},
        {"a fail never beats a completion",
         {Drive(4, "LevelComplete", 1, 90), Drive(4, "LevelFail", 3, 10), Drive(4, "LevelFail", 0, 5)},
         0},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        LogSink log;
        log.SetEcho(false);
        ReplayShelf shelf(folder.File("replays") + "/", log);
        for (const Replay& replay : c.kept) ASSERT_TRUE(shelf.keep(replay)) << c.what;
        EXPECT_EQ(shelf.best(4), c.kept[c.best]) << c.what;
        EXPECT_EQ(shelf.last(4), c.kept.back()) << c.what;
        EXPECT_FALSE(shelf.best(5)) << c.what << ": another level has none";
        EXPECT_EQ(log.ErrorCount(), 0u) << c.what;
    }
}

TEST(ReplayShelf, ADamagedFileIsPassedOverWithALogLine) {
    test::TempFolder folder;
    LogSink log;
    log.SetEcho(false);
    ReplayShelf shelf(folder.Path().string() + "/", log);
    const Replay good = Drive(2, "LevelComplete", 1, 70);
    ASSERT_TRUE(shelf.keep(good));
    // Cut short on the way to the disk, and overwritten with what is no replay at all.
    std::string text;
    {
        std::ifstream in(shelf.PathOf(2, "best"));
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(shelf.PathOf(2, "best"), std::ios::trunc) << text.substr(0, text.size() / 2);
    std::ofstream(shelf.PathOf(2, "last"), std::ios::trunc) << "\x7f"
                                                               "ELF\x02\x01";
    EXPECT_FALSE(shelf.best(2));
    EXPECT_FALSE(shelf.last(2));
    bool toldWhich = false;
    for (const LogLine& line : log.Lines())
        toldWhich |= line.text.find(shelf.PathOf(2, "best") + " ignored: cut short") != std::string::npos;
    EXPECT_TRUE(toldWhich);

    const Replay worse = Drive(2, "LevelFail", 0, 20);
    ASSERT_TRUE(shelf.keep(worse));
    EXPECT_EQ(shelf.best(2), worse) << "a damaged best is no best to beat";
    EXPECT_EQ(shelf.last(2), worse);
}

// A drive that cannot be put where it belongs (here a folder stands in the way, as a full disk
// would refuse it) is told in an error line and leaves no half-written file to be read as a drive.
TEST(ReplayShelf, AWriteThatFailsLeavesNothingBehind) {
    test::TempFolder folder;
    LogSink log;
    log.SetEcho(false);
    ReplayShelf shelf(folder.Path().string() + "/", log);
    std::filesystem::create_directories(shelf.PathOf(3, "last") + "/in-the-way");
    const Replay drive = Drive(3, "LevelComplete", 2, 40);
    EXPECT_FALSE(shelf.keep(drive));
    EXPECT_EQ(log.ErrorCount(), 1u);
    EXPECT_EQ(shelf.best(3), drive) << "the best is kept all the same";
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".partial") << entry.path();
}

}  // namespace
}  // namespace kerbside
