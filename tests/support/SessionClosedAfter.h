#pragma once
// A browser session closed from a connection of its own while a request runs.

#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"

#include <sqlite3.h>

#include <cstring>
#include <string>
#include <utility>

// Closes the open browser session, from a connection of its own, once the
// thread's connection has read it `reads` times.
class SessionClosedAfter {
public:
    SessionClosedAfter(std::string path, int reads) : m_path(std::move(path)), m_left(reads) {
        std::string error;
        m_db = DbDatabase::threadConnection(&error)->handle();
        sqlite3_trace_v2(m_db, SQLITE_TRACE_PROFILE, &SessionClosedAfter::ran, this);
    }
    ~SessionClosedAfter() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    SessionClosedAfter(const SessionClosedAfter&) = delete;
    SessionClosedAfter& operator=(const SessionClosedAfter&) = delete;

private:
    static int ran(unsigned, void* context, void* statement, void*) {
        auto* self = static_cast<SessionClosedAfter*>(context);
        if (std::strstr(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)), "UMBrowserSessions") &&
            --self->m_left == 0) {
            sqlite3* other = nullptr;
            sqlite3_open_v2(self->m_path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(other, "UPDATE UMBrowserSessions SET closed = 1 WHERE id = 7", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        return 0;
    }

    std::string m_path;
    int m_left;
    sqlite3* m_db = nullptr;
};
