#pragma once
// The server database's file as the host's commands reach it. SQLite keeps
// the write-ahead log and its index beside the name it opens (a symbolic
// link resolved), so two names of one file are two logs of one database,
// which corrupts it: a file of more than one name (hard links) is refused,
// and so is a file that an appmgr-host serve answers on through a name
// whose log is another file (a bind mount of the file, a container's file
// mount). The check keys on files, not names: serve holds a lock on the
// database file and one on its token file, which lies beside the name it
// serves as its log does; a command that finds the first held and not the
// second beside its own name would write a log of its own.

#include <string>

// What SQLite opens for `path`: its symbolic links resolved (`path` itself
// when it cannot be resolved). Its log is this path and "-wal".
std::string resolvedDatabasePath(const std::string& path);

// What every command but init and serve opens: an existing server database
// that is a file of one name, not served under another name
// (ServerDatabase::open(); only init creates one). 0, or -1 with `error`.
int openDatabaseFile(const std::string& path, std::string& error);

// serve: the same, but a file another host serves is left to
// holdDatabaseFile() to refuse.
int openDatabaseToServe(const std::string& path, std::string& error);

// `init`: refuses what openDatabaseFile() refuses in an existing file, then
// ServerDatabase::init(). 0, or -1 with `error`.
int initDatabaseFile(const std::string& path, std::string& error);

// The token file of the host on the database at `path`: beside the file
// itself (symbolic links resolved), so that every name of it in that folder
// finds one.
std::string tokenFileOf(const std::string& path);

// serve's hold on the database: a lock on the open file itself, so that a
// second host on the same file, by whatever name, does not start, and the
// token file `tokenPath` recorded on the file for that host's refusal and
// the commands' to name. Held while the process lives. False with `error`
// when another host holds it (naming that host's token file when it is
// known) or the file cannot be locked.
bool holdDatabaseFile(const std::string& path, const std::string& tokenPath, std::string& error);

// serve's hold on its token file `fd` (at `tokenPath`), which tells the
// commands on a name beside it that the host serves that name. Held while
// the process lives (the descriptor stays open). False with `error` when
// another host holds it or it cannot be locked.
bool holdTokenFile(int fd, const std::string& tokenPath, std::string& error);
