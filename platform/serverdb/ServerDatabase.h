#pragma once
// The server database: one SQLite file (default var/halvorn.db, KZ_DB_PATH to
// change). Creating it applies, in this order, the DDL of every generated
// table and every schema/*.sql file of this folder (by file name); the
// procedure bodies in procedures/<Name>.sql are read by name when first
// called (ServerProcedures.h). The folder is the source tree's, or
// KZ_SERVERDB_DIR when set (an installed copy).

#include <string>

class ServerDatabase {
public:
    // KZ_DB_PATH, else var/halvorn.db.
    static std::string defaultPath();
    // The folder holding schema/ and procedures/.
    static std::string definitionsDir();

    // Creates the file when missing (with its folder) and applies the schema;
    // then makes it the database of the process. 0, or -1 with `error`.
    static int create(const std::string& path, std::string* error);
    // Opens an existing database and makes it the database of the process.
    static int open(const std::string& path, std::string* error);
    // create() when the file is missing, else open().
    static int openOrCreate(const std::string& path, std::string* error);
    // The database the process works on ("" before open).
    static std::string currentPath();
};
