#pragma once
// The server database's file as the host's commands reach it. SQLite keeps
// the write-ahead log and its index beside the name it opens (a symbolic
// link resolved), so two hard links of one file are two logs of one
// database, which corrupts it: a file of more than one name is refused.

#include <string>

// What every command but `init` opens: an existing server database of one
// name (ServerDatabase::open(); only init creates one). 0, or -1 with `error`.
int openDatabaseFile(const std::string& path, std::string& error);

// `init`: refuses an existing file of more than one name, then
// ServerDatabase::init(). 0, or -1 with `error`.
int initDatabaseFile(const std::string& path, std::string& error);

// The token file of the host on the database at `path`: beside the file
// itself (symbolic links resolved), so that every name of it finds one.
std::string tokenFileOf(const std::string& path);

// serve's hold on the database: a lock on the open file itself, so that a
// second host on the same file, by whatever name, does not start. Held while
// the process lives. False with `error` when another host holds it (naming
// its token file `tokenPath`) or the file cannot be locked.
bool holdDatabaseFile(const std::string& path, const std::string& tokenPath, std::string& error);
