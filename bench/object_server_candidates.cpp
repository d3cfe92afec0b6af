// The clients that can still become member servers of an object server
// (discoverObjServerStorageAreas) over 2,000 clients with the object-server
// package, a third of them object servers or linked to one (and some with a
// parent that no longer exists, which still count), against the raw reads
// of the same rows in the same run: the package rows with the clients'
// names, each client's current properties once, and the parents they name.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"

#include <string>

namespace {

using legacy_bench::execute;

constexpr int kClients = 2000;

// Client n: every third from 3 an object server, every third from 6 linked
// to object server 3, every sixth from 1 linked to a client that is gone.
void seed() {
    execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
    execute("BEGIN");
    for (int client = 1; client <= kClients; ++client) {
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, '')",
                {client, "client" + std::to_string(client)});
        execute("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (?1, 1129, 1)", {client});
        execute(
            "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, 'OS Name', 2, 'Linux', 1, 0)",
            {client});
        const char* name = nullptr;
        long long value = 0;
        if (client % 6 == 3) name = "Object Server Client", value = 1;
        if (client % 6 == 0) name = "Parent Object Server Id", value = 3;
        if (client % 6 == 1) name = "Parent Object Server Id", value = 900000 + client;
        if (name)
            execute(
                "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
                "(?1, ?2, 2, ?3, 1, 0)",
                {client, std::string(name), std::to_string(value)});
    }
    execute("COMMIT");
}

void database() { legacy_bench::seededDatabase("appmgr-object-server-candidates", kClients, seed); }

// The handler's answer: the number of candidates it lists.
long long handlerCandidates(EvAppMgr& manager, MessageInfo& info, const std::string& request) {
    std::string xml = request;
    if (manager.discoverObjServerStorageAreas(&info, xml) != 0) return -1;
    Jov::ObjectServerDiscoverResp response;
    if (response.unserialize(xml) != 0) return -1;
    const auto* clients =
        response.getlistobject<KzEntities::ClientEntity>(Jov::ObjectServerDiscoverRespFields::clients, false);
    return clients ? static_cast<long long>(clients->size()) : 0;
}

// The same decision on the rows read raw.
class RawCandidates {
public:
    RawCandidates()
        : m_packages(
              "SELECT p.ClientId, c.name FROM simInstalledPackages p JOIN APP_Client c ON c.id = p.ClientId WHERE "
              "p.simPackageID = 1129 ORDER BY p.ClientId"),
          m_properties("SELECT attrName, attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND modified = 0"),
          m_client("SELECT 1 FROM APP_Client WHERE id = ?1") {}

    long long operator()() {
        long long candidates = 0;
        while (sqlite3_step(m_packages.get()) == SQLITE_ROW) {
            const long long client = sqlite3_column_int64(m_packages.get(), 0);
            benchmark::DoNotOptimize(sqlite3_column_text(m_packages.get(), 1));
            bool objectServer = false;
            long long parent = 0;
            sqlite3_bind_int64(m_properties.get(), 1, client);
            while (sqlite3_step(m_properties.get()) == SQLITE_ROW) {
                const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(m_properties.get(), 0));
                if (name == "Object Server Client") objectServer = sqlite3_column_int64(m_properties.get(), 1) != 0;
                if (name == "Parent Object Server Id") parent = sqlite3_column_int64(m_properties.get(), 1);
            }
            sqlite3_reset(m_properties.get());
            if (objectServer) continue;
            bool parentExists = false;
            if (parent != 0) {
                sqlite3_bind_int64(m_client.get(), 1, parent);
                parentExists = sqlite3_step(m_client.get()) == SQLITE_ROW;
                sqlite3_reset(m_client.get());
            }
            if (!parentExists) ++candidates;
        }
        sqlite3_reset(m_packages.get());
        return candidates;
    }

private:
    // A statement of this thread's connection, kept for the whole run.
    class Statement {
    public:
        explicit Statement(const char* sql) {
            std::string error;
            if (sqlite3_prepare_v2(DbDatabase::threadConnection(&error)->handle(), sql, -1, &m_stmt, nullptr) !=
                SQLITE_OK)
                std::abort();
        }
        ~Statement() { sqlite3_finalize(m_stmt); }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* get() const { return m_stmt; }

    private:
        sqlite3_stmt* m_stmt = nullptr;
    };
    Statement m_packages, m_properties, m_client;
};

void candidates(benchmark::State& state) {
    database();
    EvAppMgr manager;
    MessageInfo info;
    info.userId = 1;
    std::string request;
    Jov::ObjectServerDiscoverReq().serialize(request);
    RawCandidates raw;
    const long long before = legacy_bench::statements;
    const long long listed = handlerCandidates(manager, info, request);
    legacy_bench::statementsPerEntry(state, legacy_bench::statements - before, kClients);
    seeded_clients::sideBySide(
        state, [&] { return handlerCandidates(manager, info, request); }, raw);
    state.counters["candidates"] = static_cast<double>(listed);
}
BENCHMARK(candidates)->Unit(benchmark::kMillisecond);

}  // namespace
