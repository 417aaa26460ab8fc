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
// The file's header marks it a write-ahead-log database, which never writes a rollback journal.
bool MarksWriteAheadLog(const std::string& path);

// Follows a symbolic link (a chain of them) to the file it names, so that every check and every
// journal beside the store is the target's, not the link's. Other paths are returned as they are.
std::string Resolved(const std::string& path);

// Why a path the player names (--store) cannot be used, beyond Refusal: a folder that does not exist,
// a link to nothing, an empty file, or a database another program made (other tables, a settings
// table of another shape, or a file that only starts like a database). Empty when the game may open
// it. Such a file is left exactly as it is: nothing is opened that could write to it or beside it.
std::string NamedPathRefusal(const std::string& path);
// The part of NamedPathRefusal that reads the file: why a file with a database header is another
// program's, or empty.
std::string ForeignDatabase(const std::string& path);

// A URI that opens `path` read-only without looking for a journal or an index beside it, so that
// nothing is created or changed there.
std::string ImmutableUri(const std::string& path);

// Puts the finished database `fresh` in the place of `path` and keeps the old one with its journals
// under `<path>.<label>-YYYYMMDD-HHMMSS`, which is returned. At every step a whole database stands at
// `path` (the old one until the rename, the fresh one after), so a crash at any moment loses nothing.
std::string ReplaceKeepingAside(const std::string& path, const std::string& fresh, const std::string& label,
                                std::error_code& error);
// Flushes a file, or the folder entry of a rename, to the disk.
void SyncToDisk(const std::string& path);
// A free name `<path>.<label>-YYYYMMDD-HHMMSS` for a file moved aside.
std::string AsideName(const std::string& path, const std::string& label);
// Moves the write-ahead log and its index aside under `<path>.<label>-YYYYMMDD-HHMMSS`, leaving the
// database where it is; returns the new name without the suffixes.
std::string MoveLogAside(const std::string& path, const std::string& label, std::error_code& error);

// Each of the game's databases carries a random identity that every commit writes again, so the
// identity seen through the write-ahead log differs from the one in the database file alone when the
// log belongs to another database. Empty when the file alone holds no identity (an older store).
std::string IdentityInFileAlone(const std::string& path);

}  // namespace kerbside::store_file
