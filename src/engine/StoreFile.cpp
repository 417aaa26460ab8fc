/*
 * Answers questions about a store path and moves database files around it, keeping no state
 * between calls. The checks build on each other: the kind of file comes first, then its header,
 * then its tables, and the first objection is returned as a sentence, with an empty string meaning
 * none. Reads that must leave nothing beside the file go through an immutable URI or through an
 * image of it in memory. Files moved aside share one dated base name, so a database and its
 * journals stay recognisable as a set. Operations that rename report through the caller's error
 * code and return the aside name even when they fail.
 */
#include "engine/StoreFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace kerbside::store_file {

namespace {

namespace fs = std::filesystem;

// The log comes before its index because moving stops at the first error: a log that cannot be
// moved keeps its index beside it. The rollback journal is not listed, since replacing a database
// has to move that one earlier.
constexpr std::array<const char*, 2> kLogSuffixes = {"-wal", "-shm"};
constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero, the file's first 16 bytes
// A settings database holds a handful of keys; a file far larger is read only by SQLite itself.
constexpr std::uintmax_t kLargestFileReadWhole = 64u << 20;

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp is 15 characters and a zero, well within 32.
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// `<path>.<label>-YYYYMMDD-HHMMSS`, with a counter only if a file was already moved aside this second.
std::string FreeName(const std::string& path, const std::string& label) {
    const std::string dated = path + "." + label + "-" + LocalTimestamp();
    std::string candidate = dated;
    // The first counter is 2, so a second file moved aside in the same second ends in "-2".
    for (int attempt = 2; fs::exists(candidate); ++attempt) candidate = dated + "-" + std::to_string(attempt);
    return candidate;
}

// The name is chosen once, before the loop, so all the suffixes land under the same base. A
// missing file is skipped without touching `error`, which therefore has to be clear when passed
// in.
template <std::size_t N>
std::string MoveFiles(const std::string& path, const std::string& label,
                      const std::array<const char*, N>& suffixes, std::error_code& error) {
    const std::string aside = FreeName(path, label);
    for (const char* suffix : suffixes) {
        const std::string from = path + suffix;
        std::error_code ignored;
        if (!fs::exists(from, ignored)) continue;
        fs::rename(from, aside + suffix, error);
        if (error) return aside;
    }
    return aside;
}

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};

// A missing file counts as success and leaves `error` as it was.
void MoveIfPresent(const std::string& from, const std::string& to, std::error_code& error) {
    std::error_code ignored;
    if (fs::exists(from, ignored)) fs::rename(from, to, error);
}

// The text of the first column of the first row, or nothing when the query yields no text.
std::optional<std::string> FirstText(sqlite3* database, const char* sql, bool& failed) {
    sqlite3_stmt* statement = nullptr;
    std::optional<std::string> text;
    // A failed prepare leaves the statement null, which sqlite3_finalize accepts, so there is one
    // way out for every result.
    int result = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    if (result == SQLITE_OK) result = sqlite3_step(statement);
    if (result == SQLITE_ROW && sqlite3_column_type(statement, 0) != SQLITE_NULL)
        text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // Only ever raises the flag, so one variable can collect the failures of several queries.
    failed = failed || (result != SQLITE_ROW && result != SQLITE_DONE);
    sqlite3_finalize(statement);
    return text;
}

// Why the tables of the database at `path` are not the game's, or empty; `unreadable` when they
// cannot be read.
std::string SchemaVerdict(const std::string& path, bool& unreadable) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(ImmutableUri(path).c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the result
    // is looked at.
    const std::unique_ptr<sqlite3, DatabaseCloser> database(opened);
    unreadable = result != SQLITE_OK;
    // Comparing tbl_name rather than name lets the indexes of the two tables pass, as an index
    // carries its table's name there. With no other entries group_concat yields NULL, so `others`
    // stays empty.
    const std::optional<std::string> others =
        unreadable ? std::nullopt
                   : FirstText(opened,
                               "SELECT group_concat(name, ', ') FROM sqlite_schema WHERE tbl_name NOT IN "
                               "('settings', 'store_identity')",
                               unreadable);
    // A database without a settings table gives no rows, hence NULL, and is not refused for its
    // columns.
    const std::optional<std::string> columns =
        unreadable ? std::nullopt
                   : FirstText(opened, "SELECT group_concat(name, ',') FROM pragma_table_info('settings')",
                               unreadable);
    if (unreadable)
        return path + " starts like a SQLite database but cannot be read as one; the game leaves it alone";
    if (others)
        return path + " is another program's database (it holds " + *others + "); the game leaves it alone";
    if (columns && *columns != "key,value")
        return path + " holds a settings table the game did not make; the game leaves it alone";
    return {};
}

}  // namespace

std::string PlainPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0)
        return path;
    return "./" + path;
}

std::string Refusal(const std::string& path) {
    struct stat info {};
    // stat, not lstat: a link to the player's real database is a fine store path.
    if (stat(path.c_str(), &info) != 0) return {};
    if (S_ISDIR(info.st_mode)) return path + " is a folder, not a settings database";
    if (S_ISFIFO(info.st_mode)) return path + " is a named pipe, not a settings database";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return path + " is a device, not a settings database";
    if (!S_ISREG(info.st_mode)) return path + " is not a regular file";
    // Reached only for regular files: opening a named pipe for reading would block until something
    // writes to it. Size zero skips the header test, so a new empty file passes.
    if (info.st_size > 0 && !HasDatabaseHeader(path))
        return path + " is not a SQLite database; the game leaves it alone (check the path given to --store)";
    return {};
}

bool HasDatabaseHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, sizeof kHeader> start{};
    // A file shorter than 16 bytes fails the read and so has no header.
    if (!in.read(start.data(), start.size())) return false;
    return std::memcmp(start.data(), kHeader, sizeof kHeader) == 0;
}

bool MarksWriteAheadLog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, 20> start{};
    return in.read(start.data(), start.size()) && start[18] == 2 && start[19] == 2;
}

std::string AsideName(const std::string& path, const std::string& label) { return FreeName(path, label); }

std::string Resolved(const std::string& path) {
    std::error_code error;
    if (!fs::is_symlink(path, error)) return path;
    const fs::path target = fs::canonical(path, error);
    // A link whose target is missing cannot be resolved and comes back unchanged, which lets
    // NamedPathRefusal still see that it is a link.
    return error ? path : target.string();
}

std::string NamedPathRefusal(const std::string& path) {
    if (std::string refusal = Refusal(path); !refusal.empty()) return refusal;
    struct stat info {};
    const bool isLink = lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
    // This overwrites what lstat stored, so the size tested below is the target's and not the
    // link's.
    const bool exists = stat(path.c_str(), &info) == 0;
    if (isLink && !exists)
        return path + " is a link to a file that does not exist; the game makes no file through a link";
    // A bare file name has an empty parent, meaning the current folder, which needs no check.
    const fs::path folder = fs::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty() && !fs::is_directory(folder, ignored))
        return "the folder " + folder.string() + " does not exist";
    if (!exists) return {};
    if (info.st_size == 0)
        return path + " is an empty file the game did not make; name a file that does not exist yet";
    return ForeignDatabase(path);
}

// Read as immutable, so that nothing is made beside another program's file. Another running copy of
// the game may be writing the file meanwhile, which such a read does not expect: a failed read is
// tried again before the file is called unreadable.
std::string ForeignDatabase(const std::string& path) {
    if (!HasDatabaseHeader(path)) return {};
    constexpr int kReads = 3;
    std::string verdict;
    for (int read = 0; read < kReads; ++read) {
        // Waits 20 ms before the second and third reads, so at most 40 ms in all.
        if (read > 0) usleep(20'000);
        bool unreadable = false;
        verdict = SchemaVerdict(path, unreadable);
        if (!unreadable) return verdict;
    }
    return verdict;
}

std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const char c : path) {
        // Unescaped, '?' would start the URI's query, '#' its fragment and '%' an escape. '?' is
        // 0x3F, so "a?b" becomes "file:a%3Fb?immutable=1".
        if (c == '?' || c == '#' || c == '%') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// `error` must be clear on entry: when the link succeeds and there is no journal, nothing resets
// it, and an old error would prevent the rename. An error on return does not prove that the old
// file is still at `path`, because the logs are moved after the rename.
std::string ReplaceKeepingAside(const std::string& path, const std::string& fresh, const std::string& label,
                                std::error_code& error) {
    const std::string aside = FreeName(path, label);
    // A second name for the old file first: it stays whole at `path` until the fresh one replaces it.
    if (link(path.c_str(), aside.c_str()) != 0) {
        // Where no hard link can be made, a full copy serves instead, and it is flushed before the
        // original is replaced.
        fs::copy_file(path, aside, error);
        if (error) return aside;
        SyncToDisk(aside);
    }
    // A rollback journal beside the fresh file would be played into it; a log is recognised as foreign.
    MoveIfPresent(path + "-journal", aside + "-journal", error);
    // Renaming replaces the old file in one step, while its data lives on under the aside name.
    if (!error) fs::rename(fresh, path, error);
    if (error) return aside;
    // The rename is an entry in the folder, so the folder is what gets flushed; "." stands for the
    // parent of a bare name.
    SyncToDisk(fs::path(path).parent_path().empty() ? "." : fs::path(path).parent_path().string());
    for (const char* suffix : kLogSuffixes) {
        MoveIfPresent(path + suffix, aside + suffix, error);
        if (error) return aside;
    }
    return aside;
}

void SyncToDisk(const std::string& path) {
    // Read-only, because a folder cannot be opened for writing and this has to work for both.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::string MoveLogAside(const std::string& path, const std::string& label, std::error_code& error) {
    return MoveFiles(path, label, kLogSuffixes, error);
}

std::string IdentityInFileAlone(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // A SQLite header alone takes 100 bytes, so anything shorter cannot hold a table.
    if (error || size < 100 || size > kLargestFileReadWhole) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file changed size between measuring and reading, so the bytes may not form one
    // consistent image.
    if (bytes.size() != size) return {};
    // Header bytes 18 and 19 mark WAL mode; as a plain image the copy must not look for a log.
    bytes[18] = 1;
    bytes[19] = 1;

    sqlite3* opened = nullptr;
    if (sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(opened);
        return {};
    }
    const std::unique_ptr<sqlite3, DatabaseCloser> database(opened);
    // SQLite frees this buffer itself, on closing or when deserializing fails, so it must come
    // from SQLite's allocator and is never freed here.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!image) return {};
    std::memcpy(image, bytes.data(), bytes.size());
    const int flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
    if (sqlite3_deserialize(opened, "main", image, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()), flags) != SQLITE_OK)
        return {};
    sqlite3_stmt* statement = nullptr;
    // Preparing fails when the table does not exist, which is how a store without an identity ends
    // up as an empty string.
    if (sqlite3_prepare_v2(opened, "SELECT id FROM store_identity", -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return {};
    }
    std::string identity;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        if (text) identity = text;
    }
    sqlite3_finalize(statement);
    return identity;
}

}  // namespace kerbside::store_file
