// The SQLite store's own promises: values survive a reopen and a killed writer, a damaged file is moved
// aside and replaced, and a path that cannot hold a database leaves a working in-memory store.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "FileBytes.h"
#include "TempFolder.h"
#include "engine/LogSink.h"
#include "engine/SqliteSettingsStore.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

using test::ReadBytes;
using test::WriteBytes;

// The seed is fixed, so each run damages the file with the same bytes and a failure can be
// repeated.
std::string RandomBytes(std::size_t count) {
    std::mt19937 random(1234);
    std::string bytes(count, '\0');
    for (auto& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// `store.db.damaged-YYYYMMDD-HHMMSS`, and nothing more.
bool IsDatedDamagedName(const std::string& name) {
    const std::string prefix = "store.db.damaged-";
    const std::string shape = "dddddddd-dddddd";
    // The length is checked first, which keeps the indexing below in range. It also rejects a
    // journal moved aside under the same name plus -wal, so tests that count matches count
    // databases only.
    if (name.size() != prefix.size() + shape.size() || name.rfind(prefix, 0) != 0) return false;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const char c = name[prefix.size() + i];
        // A d in the shape stands for one digit; the dash must match itself. The cast is needed
        // because isdigit is undefined for negative char values.
        if (shape[i] == 'd' ? !std::isdigit(static_cast<unsigned char>(c)) : c != shape[i]) return false;
    }
    return true;
}

// Looks only at the folder itself, not below it, and returns paths in whatever order the file
// system lists them.
std::vector<fs::path> FilesWhoseNames(const fs::path& folder,
                                      const std::function<bool(const std::string&)>& match) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (match(entry.path().filename().string())) found.push_back(entry.path());
    }
    return found;
}

bool AnyLineContains(const std::vector<LogLine>& lines, const std::string& text) {
    for (const auto& line : lines) {
        if (line.text.find(text) != std::string::npos) return true;
    }
    return false;
}

class SqliteSettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { log_.SetEcho(false); }

    // Reads path_ at the time of the call, so a test can point it elsewhere first. Each call makes
    // a separate store, and two may be open on the same file.
    std::unique_ptr<SqliteSettingsStore> Open() { return SqliteSettingsStore::Open(path_, log_); }
    // The player's folder: a file there that is not a database is the game's own and may move aside.
    std::unique_ptr<SqliteSettingsStore> OpenGamesPath() {
        return SqliteSettingsStore::Open(path_, log_, {.pathIsTheGames = true});
    }

    // Enough rows to spread the database over many pages, so damage inside it is not all in one place.
    void CreateDatabaseWithManyPages() {
        // 300 values of 500 bytes make at least 150,000 bytes, written as one group. The store is
        // closed when this method returns, so a test can then change the file with no connection
        // open on it.
        auto store = Open();
        store->Group([&] {
            for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(500, 'v'));
        });
    }

    // Must stay above path_, whose initializer uses it. Each test gets a new fixture and with it a
    // folder of its own.
    test::TempFolder folder_;
    std::string path_ = folder_.File("store.db");
    LogSink log_;
};

TEST_F(SqliteSettingsStoreTest, ReopeningKeepsEveryValue) {
    {
        // The inner scope closes this store, so the values checked below come from the file and
        // not from the store that wrote them.
        auto store = Open();
        store->SetInt("coins", 1234);
        store->SetString("name", "Kerbside");
        store->Group([&] { store->SetInt("level.3.stars", 2); });
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 1234);
    EXPECT_EQ(store->GetString("name"), "Kerbside");
    EXPECT_EQ(store->GetInt("level.3.stars"), 2);
    EXPECT_FALSE(store->HasKey("deleted"));
    EXPECT_EQ(log_.ErrorCount(), 0u);
}

TEST_F(SqliteSettingsStoreTest, CreatesTheFoldersOnItsPath) {
    path_ = folder_.File("player/profile/store.db");
    // The temporary store closes at the end of the statement, so the second Open below has to find
    // the value on disk.
    Open()->SetInt("coins", 5);
    EXPECT_TRUE(fs::exists(path_));
    EXPECT_EQ(Open()->GetInt("coins"), 5);
    EXPECT_EQ(log_.ErrorCount(), 0u);
}

TEST_F(SqliteSettingsStoreTest, AGroupIsInvisibleToOtherReadersUntilTheOutermostGroupEnds) {
    // Two stores on one file: the reader sees only what the writer has committed.
    auto writer = Open();
    auto reader = Open();
    writer->Group([&] {
        writer->SetInt("coins", 10);
        writer->Group([&] { writer->SetInt("owned", 1); });
        // The inner group has ended by now, but its end must not commit: both writes wait for the
        // outer one.
        EXPECT_FALSE(reader->HasKey("coins"));
        EXPECT_FALSE(reader->HasKey("owned"));
    });
    EXPECT_EQ(reader->GetInt("coins"), 10);
    EXPECT_EQ(reader->GetInt("owned"), 1);
}

// What a browser copies after a write is the database file alone: it must hold every saved write, a
// group's only once the group has ended.
TEST_F(SqliteSettingsStoreTest, FoldingTheLogLeavesEverySavedWriteInTheFileAlone) {
    auto store = Open();
    store->SetInt("coins", 1234);
    store->Group([&] {
        store->SetString("vehicles", "110000000000000");
        // Folding in the middle of a group must neither end the group nor lose its write, which
        // the store can still read on the next line.
        store->FoldLogIntoFile();
        EXPECT_EQ(store->GetString("vehicles"), "110000000000000");
    });
    store->SetInt("level.2.stars", 3);
    store->FoldLogIntoFile();
    // The -wal file is SQLite's write-ahead log. At size 0 it holds no write that the database
    // file lacks. The store has to be open still, since SQLite normally deletes the log when the
    // last connection closes and file_size would then throw.
    EXPECT_EQ(fs::file_size(path_ + "-wal"), 0u);

    // The copy gets a folder of its own and comes without the log, so a write left only in the log
    // would be missing from it.
    const std::string copy = folder_.File("copy/store.db");
    fs::create_directories(fs::path(copy).parent_path());
    fs::copy_file(path_, copy);
    auto copied = SqliteSettingsStore::Open(copy, log_);
    EXPECT_EQ(copied->GetInt("coins"), 1234);
    EXPECT_EQ(copied->GetString("vehicles"), "110000000000000");
    EXPECT_EQ(copied->GetInt("level.2.stars"), 3);
    EXPECT_EQ(log_.ErrorCount(), 0u);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The function is given the path of a closed database.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> apply;
};

class DamagedFile : public SqliteSettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsMovedAsideUnderADatedNameAndAFreshStoreTakesItsPlace) {
    CreateDatabaseWithManyPages();
    GetParam().apply(path_);
    // Read after the damage and before the store opens, because opening moves the file; the moved
    // file must hold these bytes exactly.
    const std::string damagedBytes = ReadBytes(path_);

    auto store = OpenGamesPath();

    const auto aside = FilesWhoseNames(folder_.Path(), IsDatedDamagedName);
    // Stops the test here if nothing was moved, since aside[0] is read next.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0].string()), damagedBytes);
    const auto lines = log_.Lines();
    ASSERT_EQ(log_.ErrorCount(), 1u);
    EXPECT_TRUE(AnyLineContains(lines, "damaged"));
    EXPECT_TRUE(AnyLineContains(lines, aside[0].string()));

    // What could still be read was kept, unchanged.
    for (const std::string key : {"key0", "key150", "key299"}) {
        // How much can be rescued depends on the damage, so a key may be gone; one that is there
        // must have its full value.
        if (store->HasKey(key)) {
            EXPECT_EQ(store->GetString(key), std::string(500, 'v'));
        }
    }
    store->SetInt("coins", 9);
    // Closes the replacement before it is opened again. The error count staying at 1 shows that
    // the fresh file is not taken for damaged.
    store.reset();
    EXPECT_EQ(Open()->GetInt("coins"), 9);
    EXPECT_EQ(log_.ErrorCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedFile,
    ::testing::Values(
        Damage{"GarbageOverTheWholeFile",
               [](const std::string& path) { WriteBytes(path, RandomBytes(fs::file_size(path))); }},
        Damage{"GarbageOverTheHeader",
               [](const std::string& path) {
                   std::string bytes = ReadBytes(path);
                   // An SQLite database starts with a header of 100 bytes; the pages after it stay
                   // as they were.
                   bytes.replace(0, 100, RandomBytes(100));
                   WriteBytes(path, bytes);
               }},
        Damage{"GarbageOverInnerPages",
               [](const std::string& path) {
                   std::string bytes = ReadBytes(path);
                   // The file is larger than 150,000 bytes, so this starts beyond byte 50,000 and
                   // swaps 8,192 bytes for as many others. Size and header stay right, and the
                   // damage shows only to a check that reads further in.
                   bytes.replace(bytes.size() / 3, 8192, RandomBytes(8192));
                   WriteBytes(path, bytes);
               }},
        Damage{"TruncatedToHalf",
               [](const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }},
        Damage{"TruncatedInsideTheHeader", [](const std::string& path) { fs::resize_file(path, 60); }},
        Damage{"ATextFile", [](const std::string& path) { WriteBytes(path, "coins=100\nname=Kerbside\n"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteSettingsStoreTest, DamagedFileTakesItsJournalsAside) {
    CreateDatabaseWithManyPages();
    WriteBytes(path_, RandomBytes(4096));
    // A log left under the old name would lie beside the fresh database, which it does not belong
    // to.
    WriteBytes(path_ + "-wal", "stale journal");
    OpenGamesPath()->SetInt("coins", 1);

    const auto aside = FilesWhoseNames(folder_.Path(), IsDatedDamagedName);
    ASSERT_EQ(aside.size(), 1u);
    // The journal keeps its ending and takes the same dated name as its database, so the two still
    // belong together.
    EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "stale journal");
}

TEST_F(SqliteSettingsStoreTest, DamageTwiceInOneSecondKeepsBothDamagedFiles) {
    // The second pass writes over the fresh store left by the first. Both moves can fall in the
    // same second, when the dated name alone would be the same for both.
    for (const char* content : {"first damaged file", "second damaged file"}) {
        WriteBytes(path_, content);
        OpenGamesPath();
    }
    std::vector<std::string> kept;
    // Matches by the prefix alone, because a name made distinct within one second may be longer
    // than IsDatedDamagedName accepts.
    for (const auto& file : FilesWhoseNames(folder_.Path(), [](const std::string& name) {
             return name.rfind("store.db.damaged-", 0) == 0;
         })) {
        kept.push_back(ReadBytes(file.string()));
    }
    // The folder lists its files in no set order, so the contents are sorted before they are
    // compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first damaged file", "second damaged file"}));
}

// The function sets up the obstacle in the test's folder and returns the store path that runs into
// it.
struct UnusablePath {
    const char* name;
    std::function<std::string(const test::TempFolder& folder)> make;
};

class UnusableStorePath : public SqliteSettingsStoreTest,
                          public ::testing::WithParamInterface<UnusablePath> {};

// Runs as root in CI, where permission bits stop nothing, so the paths are unusable by their shape.
TEST_P(UnusableStorePath, FallsBackToAWorkingInMemoryStoreWithAnErrorLine) {
    path_ = GetParam().make(folder_);
    auto store = Open();

    // Falling back costs exactly one error line, and that has to name both the path and the fact
    // that values are kept in memory.
    ASSERT_EQ(log_.ErrorCount(), 1u);
    EXPECT_TRUE(AnyLineContains(log_.Lines(), path_));
    EXPECT_TRUE(AnyLineContains(log_.Lines(), "in memory"));
    store->SetInt("coins", 3);
    store->Group([&] { store->SetString("name", "Kerbside"); });
    EXPECT_EQ(store->GetInt("coins"), 3);
    EXPECT_EQ(store->GetString("name"), "Kerbside");
}

INSTANTIATE_TEST_SUITE_P(Paths, UnusableStorePath,
                         ::testing::Values(UnusablePath{"FolderIsAFile",
                                                        [](const test::TempFolder& folder) {
                                                            // A regular file stands where the path needs a
                                                            // folder, so the folder cannot be created.
                                                            WriteBytes(folder.File("file"), "x");
                                                            return folder.File("file/store.db");
                                                        }},
                                           UnusablePath{"PathIsAFolder",
                                                        [](const test::TempFolder& folder) {
                                                            // The path itself is a folder, which cannot be
                                                            // opened as a database file.
                                                            fs::create_directory(folder.File("folder"));
                                                            return folder.File("folder");
                                                        }}),
                         [](const auto& info) { return std::string(info.param.name); });

// The child side of the crash test: counts up for ever, telling the parent each value once it is saved.
[[noreturn]] void RunCountingWriter(const std::string& path, int reportFd) {
    // Log and store are made here, after the fork, because an SQLite connection must not be
    // carried from a parent into its child.
    LogSink log;
    log.SetEcho(false);
    auto store = SqliteSettingsStore::Open(path, log);
    for (std::int32_t value = 1; value < 1000000; ++value) {
        store->SetInt("counter", value);
        // Number and text are saved as one group, so a reader must find them equal wherever the
        // kill falls.
        store->Group([&] {
            store->SetInt("pair.number", value);
            store->SetString("pair.text", std::to_string(value));
        });
        // Sent only after both saves have returned, so a reported value is one the file must hold.
        // A failed write ends the loop.
        if (write(reportFd, &value, sizeof value) != sizeof value) break;
    }
    // Leaves without running exit handlers or static destructors, which the child inherited from
    // the test program.
    _exit(0);
}

// The next value the child reported, or nothing once it is gone (or silent for too long).
std::optional<std::int32_t> NextReport(int fd) {
    std::int32_t value = 0;
    std::size_t received = 0;
    // A read from a pipe may return fewer than the four bytes of a value, so the parts are
    // gathered until it is whole.
    while (received < sizeof value) {
        pollfd waiting{fd, POLLIN, 0};
        // Waits up to 30,000 ms; a timeout or an error gives something other than 1.
        if (poll(&waiting, 1, 30000) != 1) return std::nullopt;
        const ssize_t count = read(fd, reinterpret_cast<char*>(&value) + received, sizeof value - received);
        // Zero means that no process holds the writing end any more and the pipe is empty.
        if (count <= 0) return std::nullopt;
        received += static_cast<std::size_t>(count);
    }
    return value;
}

TEST_F(SqliteSettingsStoreTest, AWriterKilledMidStreamLeavesEveryCommittedWrite) {
    // Kills at three different depths into the stream, each with a database file of its own so
    // that no run sees another's values.
    for (const int reportsBeforeKill : {20, 75, 150}) {
        path_ = folder_.File("crash-" + std::to_string(reportsBeforeKill) + ".db");
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunCountingWriter(path_, pipeFds[1]);
        }
        // The parent has to close its copy of the writing end, or the pipe would never report its
        // end and the draining loop below would wait out the full timeout.
        close(pipeFds[1]);

        std::int32_t lastCommitted = 0;
        for (int reports = 0; reports < reportsBeforeKill; ++reports) {
            const auto value = NextReport(pipeFds[0]);
            if (!value) break;
            lastCommitted = *value;
        }
        kill(child, SIGKILL);
        // Reports already in the pipe were sent after their writes returned: they count too.
        while (const auto value = NextReport(pipeFds[0])) lastCommitted = *value;
        close(pipeFds[0]);
        int status = 0;
        // Once this returns the child is gone and its file locks with it, so the store can be
        // reopened below.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own";
        // Values start at 1 and rise by one, so 20 reports end at 20 or later; a smaller number
        // means the child fell silent early.
        ASSERT_GE(lastCommitted, reportsBeforeKill);

        auto store = Open();
        EXPECT_EQ(log_.ErrorCount(), 0u) << "the reopened database failed its integrity check";
        // At least, not equal: the child may have been killed after a save but before its report.
        EXPECT_GE(store->GetInt("counter"), lastCommitted);
        EXPECT_GE(store->GetInt("pair.number"), lastCommitted);
        // Compared with its partner and not with counter, which is saved separately and may be one
        // ahead if the kill came between the two saves.
        EXPECT_EQ(store->GetString("pair.text"), std::to_string(store->GetInt("pair.number")))
            << "a group was saved in part";
    }
}

}  // namespace
}  // namespace kerbside
