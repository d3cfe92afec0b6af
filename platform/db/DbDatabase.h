#pragma once
// The database file the layer works on, and the connection of each thread.
// Every thread has one connection to the current file, taken from a small
// pool and given back when the thread ends; the transactions of a thread
// all run on it, so a transaction opened while another is open on the
// same thread nests in it as a savepoint instead of waiting for itself.
// Across threads SQLite admits one writer at a time: a writer waits (busy
// timeout), then fails with the database's text.

#include <cstdint>
#include <string>

struct sqlite3;
class DbConnection;

class DbDatabase {
public:
    // Makes `path` the database of every later connection. Connections to the
    // previous file are dropped once no transaction is open on them.
    static void setPath(const std::string& path);
    static std::string path();
    // Runs on every new connection (SQL functions, collations).
    static void setConnectionSetup(void (*setup)(sqlite3*));

    // The calling thread's connection, or null with `error` set.
    static DbConnection* threadConnection(std::string* error);
    // Gives the calling thread's connection back to the pool now, as the
    // end of the thread would.
    static void releaseThreadConnection();
    // Whether the calling thread's connection keeps a read or a transaction
    // open (DbConnection::holdsSnapshot).
    static bool threadHoldsSnapshot();
    // Empties the write-ahead log on the calling thread's connection
    // (DbConnection::checkpoint); 0 or an error code with `error`.
    static int checkpoint(int waitMs, std::string* error);
    // Closes the pooled connections and the caller's own; those other
    // threads still use close when they are given back. Later calls open
    // new ones.
    static void closeConnections();
};
