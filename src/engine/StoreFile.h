// The files of the settings database as files: what may be opened at a store path, what may be moved
// aside, and a write-ahead log that another database left beside this one.
#pragma once

#include <string>
#include <system_error>

namespace kerbside::store_file {

// SQLite reads ":memory:" and "file:..." as an in-memory database or a URI; a store path is always a
// file, so a relative path is given a leading "./".
std::string PlainPath(const std::string& path);

// Why `path` cannot be a store (a folder, a FIFO, a device, a file that is not a SQLite database), or
// empty. A missing file or an empty one is fine: the store creates it.
std::string Refusal(const std::string& path);

// The file begins with SQLite's header.
bool HasDatabaseHeader(const std::string& path);

// Moves the database and its journals aside under `<path>.<label>-YYYYMMDD-HHMMSS`; returns the new
// name of the database.
std::string MoveAside(const std::string& path, const std::string& label, std::error_code& error);
// The same for the write-ahead log and its index only, leaving the database where it is.
std::string MoveLogAside(const std::string& path, const std::string& label, std::error_code& error);

// Each of the game's databases carries a random identity that every commit writes again, so the
// identity seen through the write-ahead log differs from the one in the database file alone when the
// log belongs to another database. Empty when the file alone holds no identity (an older store).
std::string IdentityInFileAlone(const std::string& path);

}  // namespace kerbside::store_file
