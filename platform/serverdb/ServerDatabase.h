#pragma once
// The server database: one SQLite file (default var/halvorn.db, KZ_DB_PATH to
// change). Creating it applies, in this order, the DDL of every generated
// table and every schema/*.sql file of this folder (by file name), in one
// transaction on a new file beside the target (PATH.init.PID; those that a
// killed creation left are removed), stamps the schema version and renames
// the file into place: a database is there whole or not at all. The files
// are created with mode 0600. The schema files and the procedure bodies
// (procedures/<Name>.sql, ServerProcedures.h) are compiled into the library
// (ServerDbTexts.h); KZ_SERVERDB_DIR names a folder of schema/ and
// procedures/ to use instead, and a creation fails when any of its schema
// cannot be read.
//
// The schema version is a digest of the schema text (computed by the build
// for the compiled-in schema), kept in the file's user_version beside this
// database's application_id: opening refuses a file without them (not a
// server database, or one whose creation was cut short) and a file of
// another version, with a text that says how to mend it.

#include <cstdint>
#include <string>

class ServerDatabase {
public:
    // KZ_DB_PATH, else var/halvorn.db.
    static std::string defaultPath();
    // KZ_SERVERDB_DIR, the folder holding schema/ and procedures/ to use
    // instead of the compiled-in ones; "" when unset.
    static std::string definitionsDir();
    // The version this schema stamps into a new database (0 when the
    // definitions folder cannot be read).
    static int32_t schemaVersion();

    // Creates a new database at `path` (with its folder; fails when the file
    // exists) and makes it the database of the process. 0, or -1 with `error`.
    static int create(const std::string& path, std::string* error);
    // Opens a database of this schema version and makes it the database of
    // the process; a missing file is refused, not created.
    static int open(const std::string& path, std::string* error);
    // What `appmgr-host init` does: create() when the file is missing, else
    // open(), except that a file without a schema version (an interrupted
    // creation) is moved aside to PATH.broken and created anew. A database of
    // another version is left alone.
    static int init(const std::string& path, std::string* error);
    // The database the process works on ("" before open).
    static std::string currentPath();
};
