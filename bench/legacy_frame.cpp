// One legacy request through the legacy frame against the raw work it does:
// the same reply bytes written to a socket pair, and the same database reads
// through SQLite statements prepared once; and the same reply through the
// reply stream alone, which writes it as two frames. Three requests: a trivial worker
// without the session check, the same with the browser-session check, and
// one that also reads a client row by key.

#include "Db/Tbl/APP_Client.h"
#include "catalogue/items/Browse.h"
#include "framework/LegacyFrame.h"
#include "platform/db/DBsupport.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbSql.h"
#include "platform/net/EvReturnData.h"
#include "platform/serverdb/ServerDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <sys/socket.h>
#include <unistd.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr uint32_t kSession = 7;
constexpr int kClient = 5;

struct BenchRecord {
    uint32_t requestValue[2];
    uint32_t halvornId, clientId;
};

constexpr auto kUnchecked = LegacyFrame<BenchRecord>::tagged("benchLegacy").replies(1007);
constexpr auto kChecked = LegacyFrame<BenchRecord>::tagged("benchLegacy").replies(1007).checksSession();

const std::string& databasePath() {
    static const std::string path = [] {
        std::string p =
            (std::filesystem::temp_directory_path() / ("bench_legacy_" + std::to_string(::getpid()) + ".db")).string();
        std::string error;
        if (ServerDatabase::create(p, &error) != 0 ||
            dbExecute(nullptr, "INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (7, 1, 0)", {}, &error) ||
            dbExecute(nullptr, "INSERT INTO APP_Client (id, name, net_hostname) VALUES (5, 'alpha', 'alpha.lan')", {},
                      &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::abort();
        }
        return p;
    }();
    return path;
}

// A request envelope on one end of a socket pair; the other end is drained
// after every request.
class Pair {
public:
    Pair() {
        if (socketpair(AF_UNIX, SOCK_STREAM, 0, m_fds) != 0) std::abort();
        info.socket.attach(m_fds[0]);
        info.userId = 1;
        info.browserSessionId = kSession;
        const BenchRecord record{{}, 0, kClient};
        std::memcpy(info.body, &record, sizeof record);
        info.bodyLength = sizeof record;
    }
    ~Pair() {
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    size_t drain() {
        char buffer[4096];
        ssize_t n = ::recv(m_fds[1], buffer, sizeof buffer, MSG_DONTWAIT);
        return n > 0 ? static_cast<size_t>(n) : 0;
    }
    int writer() const { return m_fds[0]; }

    MessageInfo info;

private:
    int m_fds[2];
};

// The items every worker sends: an entry record and its end.
void sendEntry(LegacyItems& items, uint32_t id, const std::string& name) {
    items.addRecord(Item::ClientEntry, id, name);
    items.addEnd(id);
}

template <const LegacyFrame<BenchRecord>& frame>
void frameTrivial(benchmark::State& state) {
    databasePath();
    Pair pair;
    for (auto _ : state) {
        EvReturnData reply;
        long result = runLegacyFrame(reply, frame, &pair.info, [](LegacyCall& call, const BenchRecord& record) {
            sendEntry(call.items(), record.clientId, "alpha");
            return 0L;
        });
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(pair.drain());
    }
}

// The same reply through the reply stream alone, without the frame: what
// the frame itself adds is the difference.
void replyStreamTrivial(benchmark::State& state) {
    Pair pair;
    for (auto _ : state) {
        EvReturnData reply;
        reply.begin(1007, 0, &pair.info.socket, true);
        LegacyItems items(reply);
        sendEntry(items, kClient, "alpha");
        reply.end(0);
        benchmark::DoNotOptimize(pair.drain());
    }
}

void frameReadsOneRow(benchmark::State& state) {
    databasePath();
    Pair pair;
    for (auto _ : state) {
        EvReturnData reply;
        long result = runLegacyFrame(reply, kChecked, &pair.info, [](LegacyCall& call, const BenchRecord& record) {
            APP_Client client(nullptr);
            client.setWhere("id = %d", static_cast<int>(record.clientId));
            if (getOneRow(&client, false, -1, 0) != 0) return 1L;
            sendEntry(call.items(), record.clientId, client.getDataPtr()->name);
            return 0L;
        });
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(pair.drain());
    }
}

// The reply bytes of one request, taken once from the frame itself.
std::string replyBytes() {
    Pair pair;
    EvReturnData reply;
    runLegacyFrame(reply, kUnchecked, &pair.info, [](LegacyCall& call, const BenchRecord& record) {
        sendEntry(call.items(), record.clientId, "alpha");
        return 0L;
    });
    std::string bytes;
    for (size_t n = 0; (n = pair.drain()) > 0;) bytes.append(n, '\0');
    return bytes;
}

// The raw work: the reply's bytes written to the socket pair and, where the
// request reads the database, the same statements prepared once.
struct Raw {
    Raw() : bytes(replyBytes()) {
        if (sqlite3_open_v2(databasePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) std::abort();
        sqlite3_prepare_v2(db, "SELECT closed FROM UMBrowserSessions WHERE id = ?1", -1, &session, nullptr);
        sqlite3_prepare_v2(db, "SELECT * FROM APP_Client WHERE id = ?1", -1, &client, nullptr);
    }
    ~Raw() {
        sqlite3_finalize(session);
        sqlite3_finalize(client);
        sqlite3_close(db);
    }
    static bool step(sqlite3_stmt* statement, int id) {
        sqlite3_bind_int(statement, 1, id);
        bool row = sqlite3_step(statement) == SQLITE_ROW;
        benchmark::DoNotOptimize(row ? sqlite3_column_int(statement, 0) : 0);
        sqlite3_reset(statement);
        return row;
    }
    std::string bytes;
    sqlite3* db = nullptr;
    sqlite3_stmt* session = nullptr;
    sqlite3_stmt* client = nullptr;
};

template <bool checksSession, bool readsRow>
void rawWork(benchmark::State& state) {
    Raw raw;
    Pair pair;
    for (auto _ : state) {
        if (checksSession && !Raw::step(raw.session, kSession)) state.SkipWithError("no session");
        if (readsRow && !Raw::step(raw.client, kClient)) state.SkipWithError("no client");
        if (::send(pair.writer(), raw.bytes.data(), raw.bytes.size(), 0) < 0) state.SkipWithError("send");
        benchmark::DoNotOptimize(pair.drain());
    }
}

}  // namespace

BENCHMARK(frameTrivial<kUnchecked>)->Name("legacyFrame/trivial");
BENCHMARK(replyStreamTrivial)->Name("replyStream/trivial");
BENCHMARK(rawWork<false, false>)->Name("raw/trivial");
BENCHMARK(frameTrivial<kChecked>)->Name("legacyFrame/sessionCheck");
BENCHMARK(rawWork<true, false>)->Name("raw/sessionCheck");
BENCHMARK(frameReadsOneRow)->Name("legacyFrame/sessionCheckAndOneRead");
BENCHMARK(rawWork<true, true>)->Name("raw/sessionCheckAndOneRead");
