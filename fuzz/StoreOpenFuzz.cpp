// Any bytes as the player's settings file: opening never crashes, the store always reads and takes a
// write, and a file that is not a SQLite database is never moved at a path the player named.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/LogSink.h"
#include "engine/SqliteSettingsStore.h"
#include "engine/StoreFile.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = fs::temp_directory_path() / ("kerbside-fuzz-store-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "progress.db").string();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const bool isDatabase = kerbside::store_file::HasDatabaseHeader(path);

    kerbside::LogSink log;
    log.SetEcho(false);
    {
        auto store = kerbside::SqliteSettingsStore::Open(path, log);
        (void)store->GetInt("coins");
        (void)store->GetString("vehicle", "100000000000000");
        store->SetInt("coins", 7);
        if (store->GetInt("coins") != 7) std::abort();
    }
    if (!isDatabase && size > 0) {
        std::ifstream in(path, std::ios::binary);
        const std::string after{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (after != bytes) std::abort();
    }
    return 0;
}
