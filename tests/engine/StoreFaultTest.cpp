// The store under the faults a phone meets: a folder that cannot be written, a full disk, a hot
// journal, a file that opens but refuses writes, a write-ahead log of another database, and paths that
// are not a database at all. In every case the player's progress is shown, nothing written is dropped
// without a word, and no file but a database is ever moved.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "FileBytes.h"
#include "TempFolder.h"
#include "TmpfsMount.h"
#include "engine/LogSink.h"
#include "engine/SqliteSettingsStore.h"
#include "engine/StoreFile.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;

// Files moved aside: the name begins with `prefix` and ends with `suffix` (a journal travels along).
std::size_t FilesNamed(const fs::path& folder, const std::string& prefix, const std::string& suffix = "") {
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const bool isJournal = name.ends_with("-wal") || name.ends_with("-shm") || name.ends_with("-journal");
        if (name.rfind(prefix, 0) == 0 && (suffix.empty() ? !isJournal : name.ends_with(suffix))) ++count;
    }
    return count;
}

class StoreFaultTest : public ::testing::Test {
  protected:
    void SetUp() override { log_.SetEcho(false); }
    std::unique_ptr<SqliteSettingsStore> Open(const std::string& path) {
        return SqliteSettingsStore::Open(path, log_);
    }
    void SeedProgress(const std::string& path) {
        auto store = Open(path);
        store->SetInt("coins", 4321);
        store->SetInt("TotalLevelsUnlocked", 6);
    }

    test::TempFolder folder_;
    LogSink log_;
};

TEST_F(StoreFaultTest, AReadOnlyFolderShowsTheRealProgressKeepsWritesAndSavesThemOnceWritable) {
    test::TmpfsMount disk(1 << 20);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    const std::string path = disk.File("progress.db");
    SeedProgress(path);
    ASSERT_TRUE(disk.SetReadOnly(true));

    auto store = Open(path);
    EXPECT_EQ(store->GetInt("coins"), 4321);
    EXPECT_EQ(store->GetInt("TotalLevelsUnlocked"), 6);
    EXPECT_NE(store->SavingProblem().find("cannot be saved"), std::string::npos) << store->SavingProblem();
    EXPECT_EQ(log_.ErrorCount(), 1u);
    store->Group([&] {
        store->SetInt("coins", store->GetInt("coins") + 1250);
        store->SetInt("TotalLevelsUnlocked", 7);
    });
    EXPECT_EQ(store->GetInt("coins"), 5571);
    EXPECT_EQ(log_.ErrorCount(), 2u) << "one line for the open, one for the tally";

    ASSERT_TRUE(disk.SetReadOnly(false));
    store->SetInt("sound", 1);
    EXPECT_EQ(store->SavingProblem(), "");
    store.reset();
    auto reopened = Open(path);
    EXPECT_EQ(reopened->GetInt("coins"), 5571);
    EXPECT_EQ(reopened->GetInt("TotalLevelsUnlocked"), 7);
    EXPECT_EQ(reopened->GetInt("sound"), 1);
}

// Opens the store in a child that writes `coins` and exits without closing it, so the write is only in
// the write-ahead log; the index beside it is removed, as a copy of the folder would leave it.
void LeaveSavesOnlyInTheLog(const std::string& path, std::int32_t coins, std::int32_t levels) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LogSink log;
        log.SetEcho(false);
        auto store = SqliteSettingsStore::Open(path, log);
        store->Group([&] {
            store->SetInt("coins", coins);
            store->SetInt("TotalLevelsUnlocked", levels);
        });
        _exit(fs::file_size(path + "-wal") > 32 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no write-ahead log was left";
    fs::remove(path + "-shm");
}

// The latest saves are only in the log and the folder cannot be written. Through a private copy the
// real progress is shown and the run's tally is saved once the folder takes writes; without a place
// for the copy, what the run derives from an incomplete read is never written over the real values.
TEST_F(StoreFaultTest, AReadOnlyFolderWithTheSavesOnlyInTheLogNeverLosesThem) {
    struct Case {
        const char* name;
        const char* temporaryFolder;
        std::int32_t coinsShown;
        std::int32_t coinsAfter;
        std::int32_t levelsAfter;
    };
    const Case cases[] = {
        {"with a private copy", nullptr, 7777, 9027, 10},
        {"without a place for a private copy", "/nonexistent-folder", 0, 7777, 9},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        test::TmpfsMount disk(1 << 20);
        if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
        const std::string path = disk.File("progress.db");
        SeedProgress(path);
        LeaveSavesOnlyInTheLog(path, 7777, 9);
        ASSERT_TRUE(disk.SetReadOnly(true));
        const char* temporary = getenv("TMPDIR");
        const std::string savedTemporary = temporary ? temporary : "";
        if (row.temporaryFolder) setenv("TMPDIR", row.temporaryFolder, 1);

        auto store = Open(path);
        EXPECT_EQ(store->GetInt("coins"), row.coinsShown);
        store->Group([&] {
            store->SetInt("coins", store->GetInt("coins") + 1250);
            store->SetInt("TotalLevelsUnlocked", store->GetInt("TotalLevelsUnlocked") + 1);
        });
        if (temporary)
            setenv("TMPDIR", savedTemporary.c_str(), 1);
        else
            unsetenv("TMPDIR");
        ASSERT_TRUE(disk.SetReadOnly(false));
        store->SetInt("sound", 1);
        store.reset();
        auto reopened = Open(path);
        EXPECT_EQ(reopened->GetInt("coins"), row.coinsAfter);
        EXPECT_EQ(reopened->GetInt("TotalLevelsUnlocked"), row.levelsAfter);
    }
}

bool SetImmutable(const std::string& path, bool immutable) {
    const int descriptor = open(path.c_str(), O_RDONLY);
    int flags = 0;
    bool done = descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    if (descriptor >= 0) close(descriptor);
    return done;
}

// A file marked immutable in a folder that takes writes: the progress is shown, and both the notice
// and the log line say what refuses (the file), with the reason SQLite gives.
TEST_F(StoreFaultTest, AnImmutableFileIsShownAndTheNoticeNamesTheFileNotTheFolder) {
    const std::string path = folder_.File("progress.db");
    SeedProgress(path);
    if (!SetImmutable(path, true)) GTEST_SKIP() << "this file system cannot mark a file immutable";
    {
        auto store = Open(path);
        EXPECT_EQ(store->GetInt("coins"), 4321);
        EXPECT_NE(store->SavingProblem().find("the save file " + path), std::string::npos)
            << store->SavingProblem();
        for (const LogLine& line : log_.Lines())
            EXPECT_EQ(line.text.find("not an error"), std::string::npos) << line.text;
    }
    SetImmutable(path, false);
    EXPECT_EQ(Open(path)->GetInt("coins"), 4321);
}

// Values edited by hand beyond 32 bits read as the nearest value the game keeps (5e9 coins as the
// most there can be, not as none), each with one line however often it is read.
TEST_F(StoreFaultTest, AnIntegerBeyond32BitsReadsAsTheNearestOneWithOneLine) {
    const std::string path = folder_.File("progress.db");
    SeedProgress(path);
    sqlite3* editor = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &editor), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(editor,
                           "UPDATE settings SET value = 5000000000 WHERE key = 'coins';"
                           "INSERT INTO settings VALUES ('CurrentBus', -5000000000);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(editor);
    const struct {
        const char* key;
        std::int32_t read;
    } cases[] = {{"coins", 2147483647}, {"CurrentBus", -2147483647 - 1}};

    auto store = Open(path);
    for (int time = 0; time < 2; ++time)
        for (const auto& row : cases) EXPECT_EQ(store->GetInt(row.key), row.read) << row.key;
    EXPECT_EQ(log_.ErrorCount(), 2u);
}

// The kept value and the first write after the disk recovers are of the same key: the kept one is
// the older and must not be saved over the newer.
TEST_F(StoreFaultTest, AfterTheDiskRecoversTheNewestValueOfAKeptKeyWins) {
    test::TmpfsMount disk(1 << 20);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    const std::string path = disk.File("progress.db");
    SeedProgress(path);
    ASSERT_TRUE(disk.SetReadOnly(true));

    auto store = Open(path);
    store->SetInt("coins", 5000);
    store->SetString("bus", "kept");
    ASSERT_NE(store->SavingProblem(), "");
    ASSERT_TRUE(disk.SetReadOnly(false));
    store->SetInt("coins", 6000);
    EXPECT_EQ(store->SavingProblem(), "");
    EXPECT_EQ(store->GetInt("coins"), 6000);
    store.reset();
    auto reopened = Open(path);
    EXPECT_EQ(reopened->GetInt("coins"), 6000);
    EXPECT_EQ(reopened->GetString("bus"), "kept");
}

// A level's coins and unlock while another copy holds the write lock past every wait: kept for the
// run, shown, and saved by the first write after the lock goes.
TEST_F(StoreFaultTest, WritesThatMustNotBeLostAreKeptWhileAnotherCopyHoldsTheStoreAndSavedAfter) {
    const std::string path = folder_.File("progress.db");
    SeedProgress(path);
    auto store = Open(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->GroupOrKeep([&] {
        store->SetInt("coins", store->GetInt("coins") + 1250);
        store->SetInt("TotalLevelsUnlocked", 7);
    });
    EXPECT_EQ(store->GetInt("coins"), 5571);
    EXPECT_NE(store->SavingProblem().find("another copy"), std::string::npos) << store->SavingProblem();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    store->SetInt("sound", 1);
    EXPECT_EQ(store->SavingProblem(), "");
    store.reset();
    auto reopened = Open(path);
    EXPECT_EQ(reopened->GetInt("coins"), 5571);
    EXPECT_EQ(reopened->GetInt("TotalLevelsUnlocked"), 7);
}

// From a full disk to free space, page by page: each group lands whole or is kept whole with one line.
TEST_F(StoreFaultTest, OnAFillingDiskEveryGroupIsAllOrNothingWithOneErrorLine) {
    test::TmpfsMount disk(256 << 10);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Error();
    const std::string path = disk.File("progress.db");
    {
        auto store = Open(path);
        store->SetInt("coins", 100000);
    }
    const std::string filler = disk.File("filler");
    {
        std::ofstream fill(filler, std::ios::binary);
        const std::string block(4096, 'f');
        while (fill.write(block.data(), block.size())) fill.flush();
    }
    int purchases = 0;
    int tallies = 0;
    for (int step = 0; step < 48; ++step) {
        const std::size_t errorsBefore = log_.ErrorCount();
        {
            auto store = Open(path);
            store->Group([&] {
                store->SetInt("latestlevelunlocked", step);
                store->SetInt("coins", store->GetInt("coins") - 10);
                store->SetString("vehicle", "vehicle-" + std::to_string(step));
            });
            const std::size_t afterPurchase = log_.ErrorCount();
            EXPECT_LE(afterPurchase - errorsBefore, 2u) << "step " << step << ": the open and the purchase";
            store->Group([&] {
                store->SetInt("coins", store->GetInt("coins") + 1000);
                store->SetInt("TotalLevelsUnlocked", step);
            });
            EXPECT_LE(log_.ErrorCount() - afterPurchase, 1u) << "step " << step;
        }
        auto check = Open(path);
        const bool bought = check->GetInt("latestlevelunlocked", -1) == step;
        EXPECT_EQ(bought, check->GetString("vehicle") == "vehicle-" + std::to_string(step))
            << "step " << step;
        const bool paid = check->GetInt("TotalLevelsUnlocked", -1) == step;
        purchases += bought;
        tallies += paid;
        const int expectedCoins = 100000 - 10 * purchases + 1000 * tallies;
        EXPECT_EQ(check->GetInt("coins"), expectedCoins) << "step " << step;
        fs::resize_file(filler, fs::file_size(filler) > 4096 ? fs::file_size(filler) - 4096 : 0);
    }
    EXPECT_GT(purchases, 0) << "the sweep never reached free space";
    EXPECT_LT(tallies, 48) << "the sweep never started from a full disk";
}

// Stops a writer mid-transaction in rollback-journal mode, leaving a hot journal beside `path`.
void LeaveAHotJournal(const std::string& path,
                      const std::string& change = "UPDATE settings SET value = 1 WHERE key = 'coins';") {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database, ("PRAGMA journal_mode=DELETE; BEGIN; " + change).c_str(), nullptr, nullptr,
                     nullptr);
        sqlite3_db_cacheflush(database);
        _exit(fs::exists(path + "-journal") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "no hot journal was left";
}

// A writer stopped mid-transaction in rollback-journal mode leaves a hot journal that only a
// read-write connection can roll back; the store must do so and keep the committed value.
TEST_F(StoreFaultTest, AHotJournalIsRolledBackAndTheCommittedValuesKept) {
    const std::string path = folder_.File("progress.db");
    SeedProgress(path);
    LeaveAHotJournal(path);

    auto store = Open(path);
    EXPECT_EQ(store->GetInt("coins"), 4321);
    EXPECT_EQ(store->SavingProblem(), "");
    EXPECT_EQ(log_.ErrorCount(), 0u);
    store->SetInt("coins", 4322);
    store.reset();
    EXPECT_EQ(Open(path)->GetInt("coins"), 4322);
    EXPECT_EQ(FilesNamed(folder_.Path(), "progress.db."), 0u) << "no copy is left behind";
}

// Another database's hot journal beside the store would play that database's pages into it (here
// one laid out like the store, so its coins would replace the player's): it is kept aside, unplayed.
TEST_F(StoreFaultTest, AHotJournalOfAnotherDatabaseIsKeptAsideNotPlayed) {
    const std::string path = folder_.File("progress.db");
    const std::string other = folder_.File("other.db");
    SeedProgress(path);
    SeedProgress(other);
    Open(other)->SetInt("coins", 7);
    LeaveAHotJournal(other);
    fs::copy_file(other + "-journal", path + "-journal");

    auto store = Open(path);
    EXPECT_EQ(store->GetInt("coins"), 4321);
    EXPECT_EQ(store->GetInt("TotalLevelsUnlocked"), 6);
    EXPECT_EQ(FilesNamed(folder_.Path(), "progress.db.foreign-journal-", "-journal"), 1u);
    EXPECT_EQ(log_.ErrorCount(), 1u);
    store->SetInt("coins", 4322);
    store.reset();
    EXPECT_EQ(Open(path)->GetInt("coins"), 4322);
}

// Beside a store in rollback-journal mode SQLite cannot tell another database's hot journal from the
// store's own and plays it (here pages of a table of blobs over the store's own): the file as it was
// is put back, and the journal kept aside.
TEST_F(StoreFaultTest, AnotherDatabasesJournalPlayedIntoARollbackModeStoreIsUndone) {
    const std::string path = folder_.File("progress.db");
    const std::string other = folder_.File("other.db");
    SeedProgress(path);
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    sqlite3_exec(database, "PRAGMA journal_mode=DELETE;", nullptr, nullptr, nullptr);
    sqlite3_close(database);
    ASSERT_EQ(sqlite3_open(other.c_str(), &database), SQLITE_OK);
    sqlite3_exec(
        database,
        "CREATE TABLE blobs(b); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
        "i < 40) INSERT INTO blobs SELECT randomblob(900) FROM n;",
        nullptr, nullptr, nullptr);
    sqlite3_close(database);
    LeaveAHotJournal(other, "UPDATE blobs SET b = randomblob(900);");
    fs::copy_file(other + "-journal", path + "-journal");

    auto store = Open(path);
    EXPECT_EQ(store->GetInt("coins"), 4321);
    EXPECT_EQ(store->GetInt("TotalLevelsUnlocked"), 6);
    EXPECT_EQ(FilesNamed(folder_.Path(), "progress.db.foreign-journal-"), 1u);
    EXPECT_FALSE(fs::exists(path + ".before-rollback")) << "the copy taken before is the store again";
    EXPECT_EQ(log_.ErrorCount(), 1u);
    store->SetInt("coins", 4322);
    store.reset();
    EXPECT_EQ(Open(path)->GetInt("coins"), 4322);
}

// A file that passes its check but refuses writes (here a write-version byte raised) is replaced by a
// fresh database holding every value it had.
TEST_F(StoreFaultTest, AFileThatRefusesWritesIsReplacedKeepingItsValues) {
    const std::string path = folder_.File("progress.db");
    SeedProgress(path);
    std::string bytes = ReadBytes(path);
    bytes[18] = 3;
    WriteBytes(path, bytes);

    auto store = Open(path);
    EXPECT_EQ(store->GetInt("coins"), 4321);
    EXPECT_EQ(FilesNamed(folder_.Path(), "progress.db.damaged-"), 1u);
    store->SetInt("coins", 5000);
    EXPECT_EQ(store->SavingProblem(), "");
    store.reset();
    EXPECT_EQ(Open(path)->GetInt("coins"), 5000);
    EXPECT_EQ(log_.ErrorCount(), 1u);
}

// A run killed at any moment of replacing a file that refuses writes: the next run shows every value,
// never an empty fresh store.
TEST_F(StoreFaultTest, AKillWhileReplacingAFileThatRefusesWritesLosesNoValue) {
    const std::string seeded = folder_.File("seeded.db");
    SeedProgress(seeded);
    std::string refusing = ReadBytes(seeded);
    refusing[18] = 3;
    for (int run = 0; run < 60; ++run) {
        const fs::path runFolder = folder_.Path() / ("run-" + std::to_string(run));
        fs::create_directory(runFolder);
        const std::string path = (runFolder / "progress.db").string();
        WriteBytes(path, refusing);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LogSink log;
            log.SetEcho(false);
            SqliteSettingsStore::Open(path, log);
            _exit(0);
        }
        usleep(static_cast<useconds_t>(run * 150));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        auto store = Open(path);
        EXPECT_EQ(store->GetInt("coins"), 4321) << "killed after " << run * 150 << " us";
        EXPECT_EQ(store->GetInt("TotalLevelsUnlocked"), 6) << "killed after " << run * 150 << " us";
    }
}

// Single flipped bytes anywhere in a real store: whatever opens must take writes that survive a reopen,
// never refuse them run after run.
TEST_F(StoreFaultTest, AfterAnyFlippedByteTheStoreTakesWritesThatSurviveAReopen) {
    const std::string original = folder_.File("original.db");
    SeedProgress(original);
    {
        auto store = Open(original);
        store->SetString("vehicle", "100100000000000");
    }
    const std::string bytes = ReadBytes(original);
    std::mt19937 random(15);
    for (int flip = 0; flip < 400; ++flip) {
        const std::string path = folder_.File("flip-" + std::to_string(flip) + ".db");
        std::string damaged = bytes;
        const std::size_t at = random() % damaged.size();
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << (random() % 8)));
        WriteBytes(path, damaged);
        {
            auto store = SqliteSettingsStore::Open(path, log_, {.pathIsTheGames = true});
            store->SetInt("probe", flip);
            EXPECT_EQ(store->SavingProblem(), "") << "byte " << at << " flipped";
        }
        EXPECT_EQ(Open(path)->GetInt("probe", -1), flip) << "byte " << at << " flipped";
    }
}

// Opened by its own name or through a link: the log checked is the one beside the real file.
TEST_F(StoreFaultTest, AWriteAheadLogOfAnotherDatabaseIsMovedAsideNotReplayed) {
    for (const bool throughALink : {false, true}) {
        SCOPED_TRACE(throughALink ? "through a link" : "by its own name");
        const fs::path folder = folder_.Path() / (throughALink ? "linked" : "direct");
        fs::create_directory(folder);
        const std::string path = (folder / "progress.db").string();
        const std::string other = (folder / "other.db").string();
        const std::string link = (folder / "link").string();
        {
            auto store = Open(path);
            store->SetInt("coins", 9999);
        }
        auto otherStore = Open(other);
        otherStore->SetInt("coins", 1);
        ASSERT_GT(fs::file_size(other + "-wal"), 32u);
        fs::copy_file(other + "-wal", path + "-wal");
        otherStore.reset();
        fs::create_symlink(path, link);
        const std::size_t errorsBefore = log_.ErrorCount();

        auto store = Open(throughALink ? link : path);
        EXPECT_EQ(store->GetInt("coins"), 9999);
        EXPECT_EQ(FilesNamed(folder, "progress.db.foreign-wal-", "-wal"), 1u);
        EXPECT_EQ(log_.ErrorCount() - errorsBefore, 1u);
        EXPECT_TRUE(fs::is_symlink(link));
    }
}

// The store's own log is replayed: a killed writer's last commits are in it.
TEST_F(StoreFaultTest, ItsOwnWriteAheadLogIsReplayed) {
    const std::string path = folder_.File("progress.db");
    SeedProgress(path);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        LogSink log;
        log.SetEcho(false);
        auto store = SqliteSettingsStore::Open(path, log);
        store->SetInt("coins", 77);
        _exit(fs::file_size(path + "-wal") > 32 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Open(path)->GetInt("coins"), 77);
    EXPECT_EQ(log_.ErrorCount(), 0u);
}

TEST_F(StoreFaultTest, AFileThatIsNotADatabaseIsLeftAloneAtAPathThePlayerNamed) {
    const std::string path = folder_.File(".profile");
    const std::string profile = "export PATH=$HOME/bin:$PATH\n";
    WriteBytes(path, profile);
    EXPECT_NE(store_file::Refusal(path), "");

    auto store = Open(path);
    store->SetInt("coins", 5);
    store.reset();
    EXPECT_EQ(ReadBytes(path), profile);
    EXPECT_EQ(FilesNamed(folder_.Path(), ".profile."), 0u);
}

TEST_F(StoreFaultTest, APipeOrADeviceIsRefusedWithoutWaiting) {
    const std::string pipe = folder_.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& path : {pipe, std::string("/dev/null"), std::string("/dev/zero")}) {
        EXPECT_NE(store_file::Refusal(path), "") << path;
        const auto start = std::chrono::steady_clock::now();
        auto store = Open(path);
        store->SetInt("coins", 5);
        EXPECT_EQ(store->GetInt("coins"), 5) << path;
        EXPECT_NE(store->SavingProblem(), "") << path;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << path;
    }
}

// SQLite reads these as an in-memory database or a URI; the store keeps them as file names.
TEST_F(StoreFaultTest, SpecialNamesAreFilesInTheCurrentFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder_.Path());
    for (const std::string name : {":memory:", "file:progress.db?mode=memory"}) {
        EXPECT_EQ(store_file::PlainPath(name), "./" + name);
        Open(name)->SetInt("coins", 3);
        EXPECT_TRUE(fs::is_regular_file(folder_.Path() / name)) << name;
        EXPECT_EQ(Open(name)->GetInt("coins"), 3) << name;
    }
    fs::current_path(before);
    EXPECT_EQ(store_file::PlainPath("/abs/progress.db"), "/abs/progress.db");
}

}  // namespace
}  // namespace kerbside
