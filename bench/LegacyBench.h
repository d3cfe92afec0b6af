#pragma once
// What the benchmarks of legacy requests share: a count of the statements
// run on the handler's connection, plain statements that must succeed, and
// one request run by name with its reply drained by another thread.

#include "framework/HostInterface.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/net/Frame.h"
#include "platform/net/MessageInfo.h"

#include <sqlite3.h>

#include <sys/socket.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace legacy_bench {

inline std::atomic<long long> statements{0};

// Counts the statements run on this thread's connection, where the handler runs.
inline void countStatements() {
    std::string error;
    DbConnection* connection = DbDatabase::threadConnection(&error);
    if (!connection) std::abort();
    sqlite3_trace_v2(
        connection->handle(), SQLITE_TRACE_STMT,
        [](unsigned, void*, void*, void* x) {
            // Statements of the layer, not the nested statements of triggers.
            if (std::strncmp(static_cast<const char*>(x), "--", 2) != 0) ++statements;
            return 0;
        },
        nullptr);
}

inline void execute(const std::string& sql, const std::vector<DbValue>& params = {}) {
    std::string error;
    if (dbExecute(nullptr, sql, params, &error) != 0) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error.c_str());
        std::abort();
    }
}

// Runs legacy handler `name` on `info`, its reply read to the end by another thread.
inline void run(const char* name, MessageInfo& info) {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) std::abort();
    info.socket.attach(fds[0]);
    std::thread reader([fd = fds[1]] {
        CYulSocket peer(fd);
        FrameHeader header;
        std::string payload;
        while (readFrame(peer, header, payload, -1) == FrameReadStatus::Ok) {}
        peer.close();
    });
    callLegacyHandler(name, &info);
    shutdown(fds[0], SHUT_WR);
    reader.join();
    info.socket.close();
}

}  // namespace legacy_bench
