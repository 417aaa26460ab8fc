/*
 * Works on a settings database as plain files. Path checks decide whether a path may be opened at
 * all, renames move the database or just its log files to a dated name, and one probe reads the
 * store's identity from a copy of the database file in memory. Nothing should have the database
 * open in SQLite while its files are being moved.
 */
#include "engine/StoreFile.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace kerbside::store_file {

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 4> kDatabaseFileSuffixes = {"", "-wal", "-shm", "-journal"};
constexpr std::array<const char*, 2> kLogSuffixes = {"-wal", "-shm"};
constexpr char kHeader[] = "SQLite format 3";  // with its terminating zero, the file's first 16 bytes
// A settings database holds a handful of keys; a file far larger is read only by SQLite itself.
constexpr std::uintmax_t kLargestFileReadWhole = 64u << 20;

std::string LocalTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

// `<path>.<label>-YYYYMMDD-HHMMSS`, with a counter only if a file was already moved aside this second.
std::string FreeName(const std::string& path, const std::string& label) {
    const std::string dated = path + "." + label + "-" + LocalTimestamp();
    std::string candidate = dated;
    for (int attempt = 2; fs::exists(candidate); ++attempt) candidate = dated + "-" + std::to_string(attempt);
    return candidate;
}

// Tries the suffixes in order and stops at the first failed rename. Files already moved keep their
// new names, so the caller must look at error before relying on the returned name. Only a rename
// writes error, so it should come in clear.
template <std::size_t N>
std::string MoveFiles(const std::string& path, const std::string& label,
                      const std::array<const char*, N>& suffixes, std::error_code& error) {
    const std::string aside = FreeName(path, label);
    for (const char* suffix : suffixes) {
        const std::string from = path + suffix;
        std::error_code ignored;
        if (!fs::exists(from, ignored)) continue;
        // The suffix stays at the very end because SQLite finds a log by the database's name plus
        // -wal, so a set moved together still opens together.
        fs::rename(from, aside + suffix, error);
        if (error) return aside;
    }
    return aside;
}

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};

}  // namespace

// settings.db becomes ./settings.db, while absolute paths, paths starting with ./ or ../ and an
// empty path come back unchanged.
std::string PlainPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0)
        return path;
    return "./" + path;
}

std::string Refusal(const std::string& path) {
    struct stat info {};
    // stat, not lstat: a link to the player's real database is a fine store path.
    if (stat(path.c_str(), &info) != 0) return {};
    // The kind of file is settled before the header is read, since opening a named pipe for
    // reading would wait for a writer.
    if (S_ISDIR(info.st_mode)) return path + " is a folder, not a settings database";
    if (S_ISFIFO(info.st_mode)) return path + " is a named pipe, not a settings database";
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return path + " is a device, not a settings database";
    if (!S_ISREG(info.st_mode)) return path + " is not a regular file";
    if (info.st_size > 0 && !HasDatabaseHeader(path))
        return path + " is not a SQLite database; the game leaves it alone (check the path given to --store)";
    return {};
}

bool HasDatabaseHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<char, sizeof kHeader> start{};
    // A file shorter than 16 bytes fails this read and so counts as having no header.
    if (!in.read(start.data(), start.size())) return false;
    return std::memcmp(start.data(), kHeader, sizeof kHeader) == 0;
}

std::string MoveAside(const std::string& path, const std::string& label, std::error_code& error) {
    return MoveFiles(path, label, kDatabaseFileSuffixes, error);
}

std::string MoveLogAside(const std::string& path, const std::string& label, std::error_code& error) {
    return MoveFiles(path, label, kLogSuffixes, error);
}

std::string IdentityInFileAlone(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    // SQLite's file header takes 100 bytes, so this bound also keeps the writes to bytes 18 and 19
    // inside the buffer.
    if (error || size < 100 || size > kLargestFileReadWhole) return {};
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    // The buffer comes from SQLite's allocator because FREEONCLOSE hands it over: SQLite frees it
    // on close and also when sqlite3_deserialize fails, so no path here does.
    auto* image = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!image) return {};
    std::memcpy(image, bytes.data(), bytes.size());
    const int flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY;
    if (sqlite3_deserialize(opened, "main", image, static_cast<sqlite3_int64>(bytes.size()),
                            static_cast<sqlite3_int64>(bytes.size()), flags) != SQLITE_OK)
        return {};
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(opened, "SELECT id FROM store_identity", -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return {};
    }
    std::string identity;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // Copied now, as the text belongs to the statement and is gone after sqlite3_finalize; a
        // NULL column leaves the identity empty.
        if (text) identity = text;
    }
    sqlite3_finalize(statement);
    return identity;
}

}  // namespace kerbside::store_file
