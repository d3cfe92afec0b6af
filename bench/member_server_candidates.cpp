// The member-server candidates of the cloud connectors
// (discoverCloudConnectorServers, as a role user who may manage every
// second client) and of the endpoint drives (discoverKestrumDriveServers)
// over 2,000 package rows, each against the raw reads of the same rows in
// the same run: the caller's rights once (the role user's), the package rows
// with their clients, each client's current properties once, and the
// parents they name.

#include "bench/LegacyBench.h"
#include "bench/SeededClients.h"
#include "msg/App.h"
#include "msg/KzEntities.h"

#include <string>
#include <unordered_set>

namespace {

using legacy_bench::execute;

constexpr int kClients = 2000;
constexpr uint32_t kRoleUser = 10;

// Client n has package 730 and an installation of 252, inactive for every
// seventh; every fifth is of release 15; every sixth from 3 is a cloud
// connector and a drive pseudo client, every sixth from 6 serves object
// server 3, every sixth from 1 an object server that is gone. The role user
// may manage the even clients.
void seed() {
    execute(
        "INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1), "
        "(10, 'Member', 'member', 1)");
    execute("BEGIN");
    for (int client = 1; client <= kClients; ++client) {
        execute("INSERT INTO APP_Client (id, name, net_hostname, releaseId) VALUES (?1, ?2, '', ?3)",
                {client, "client" + std::to_string(client), client % 5 == 0 ? 15 : 16});
        execute(
            "INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (?1, 730, 1), "
            "(?1, 252, ?2)",
            {client, client % 7 == 0 ? 0 : 1});
        execute(
            "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, 'OS Name', 2, 'Linux', 1, 0)",
            {client});
        if (client % 2 == 0)
            execute(
                "INSERT INTO UMUserandGroupEntityAssociation (userId, capabilities, entityType, objectId) "
                "VALUES (10, 4, 2009, ?1)",
                {client});
        std::vector<std::pair<const char*, long long>> properties;
        if (client % 6 == 3) properties = {{"Cloud Connector Client", 1}, {"Kestrum Drive Client", 1}};
        if (client % 6 == 0) properties = {{"Parent Object Server Id", 3}};
        if (client % 6 == 1) properties = {{"Parent Object Server Id", 900000 + client}};
        for (const auto& [name, value] : properties)
            execute(
                "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
                "(?1, ?2, 2, ?3, 1, 0)",
                {client, std::string(name), std::to_string(value)});
    }
    execute("COMMIT");
}

const std::string& database() { return legacy_bench::seededDatabase("appmgr-member-servers", kClients, seed); }

// The handler's answer: the number of member servers it lists.
template <class Response>
long long handlerServers(int (EvAppMgr::*handler)(MessageInfo*, std::string&), const FkField& field, uint32_t user,
                         const std::string& request) {
    EvAppMgr manager;
    MessageInfo info;
    info.userId = user;
    std::string xml = request;
    if ((manager.*handler)(&info, xml) != 0) return -1;
    Response response;
    if (response.unserialize(xml) != 0) return -1;
    const auto* servers = response.template getlistobject<KzEntities::MemberServerEntity>(field, false);
    return servers ? static_cast<long long>(servers->size()) : 0;
}

// The same decision on the rows read raw.
class RawServers {
public:
    // `user` 0: no rights checked.
    RawServers(const std::string& path, const char* packages, const char* kind, uint32_t user, int newerThan)
        : m_rights(path, user),
          m_packages(path, std::string("SELECT p.ClientId, c.name, c.releaseId FROM simInstalledPackages p JOIN "
                                       "APP_Client c ON c.id = p.ClientId WHERE ") +
                               packages + " ORDER BY p.ClientId, p.simPackageID"),
          m_properties(path,
                       "SELECT attrName, attrVal FROM APP_ClientProp WHERE componentNameId = ?1 AND modified = 0"),
          m_parent(path, "SELECT name FROM APP_Client WHERE id = ?1"),
          m_managed(path, seeded_clients::kRoleUserClients),
          m_kind(kind),
          m_checksRights(user != 0),
          m_newerThan(newerThan) {}

    long long operator()() {
        m_rights.readAll();
        std::unordered_set<long long> managed;
        if (m_checksRights)
            while (sqlite3_step(m_managed.get()) == SQLITE_ROW)
                managed.insert(sqlite3_column_int64(m_managed.get(), 0));
        sqlite3_reset(m_managed.get());
        long long servers = 0;
        while (sqlite3_step(m_packages.get()) == SQLITE_ROW) {
            const long long client = sqlite3_column_int64(m_packages.get(), 0);
            benchmark::DoNotOptimize(sqlite3_column_text(m_packages.get(), 1));
            if (m_checksRights && !managed.count(client)) continue;
            if (sqlite3_column_int64(m_packages.get(), 2) <= m_newerThan) continue;
            bool pseudoClient = false;
            long long parent = 0;
            sqlite3_bind_int64(m_properties.get(), 1, client);
            while (sqlite3_step(m_properties.get()) == SQLITE_ROW) {
                const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(m_properties.get(), 0));
                if (name == m_kind) pseudoClient = sqlite3_column_int64(m_properties.get(), 1) != 0;
                if (name == "Parent Object Server Id") parent = sqlite3_column_int64(m_properties.get(), 1);
            }
            sqlite3_reset(m_properties.get());
            if (pseudoClient) continue;
            if (parent != 0) {
                sqlite3_bind_int64(m_parent.get(), 1, parent);
                if (sqlite3_step(m_parent.get()) == SQLITE_ROW)
                    benchmark::DoNotOptimize(sqlite3_column_text(m_parent.get(), 0));
                sqlite3_reset(m_parent.get());
            }
            ++servers;
        }
        sqlite3_reset(m_packages.get());
        return servers;
    }

private:
    // A statement of a read-only connection of its own, kept for the whole run.
    class Statement {
    public:
        Statement(const std::string& path, const std::string& sql) {
            if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
                sqlite3_prepare_v2(m_db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK)
                std::abort();
        }
        ~Statement() {
            sqlite3_finalize(m_stmt);
            sqlite3_close(m_db);
        }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* get() const { return m_stmt; }

    private:
        sqlite3* m_db = nullptr;
        sqlite3_stmt* m_stmt = nullptr;
    };
    seeded_clients::RawRights m_rights;
    Statement m_packages, m_properties, m_parent, m_managed;
    std::string m_kind;
    bool m_checksRights;
    int m_newerThan;
};

template <class Body>
void measure(benchmark::State& state, Body body, RawServers& raw) {
    const long long before = legacy_bench::statements;
    const long long listed = body();
    legacy_bench::statementsPerEntry(state, legacy_bench::statements - before, kClients);
    seeded_clients::sideBySide(state, body, raw);
    state.counters["servers"] = static_cast<double>(listed);
}

void cloudConnectorServers(benchmark::State& state) {
    const std::string& path = database();
    std::string request;
    App::CloudConnectorProxyDiscoverReq().serialize(request);
    RawServers raw(path, "p.simPackageID = 730", "Cloud Connector Client", kRoleUser, 15);
    measure(
        state,
        [&] {
            return handlerServers<App::CloudConnectorProxyDiscoverResp>(
                &EvAppMgr::discoverCloudConnectorServers, App::CloudConnectorProxyDiscoverRespFields::memberServers,
                kRoleUser, request);
        },
        raw);
}
BENCHMARK(cloudConnectorServers)->Unit(benchmark::kMillisecond);

void kestrumDriveServers(benchmark::State& state) {
    const std::string& path = database();
    std::string request;
    App::KestrumDriveProxyDiscoverReq().serialize(request);
    RawServers raw(path, "p.simPackageID = 252 AND p.IsActive = 1", "Kestrum Drive Client", 0, 0);
    measure(
        state,
        [&] {
            return handlerServers<App::KestrumDriveProxyDiscoverResp>(
                &EvAppMgr::discoverKestrumDriveServers, App::KestrumDriveProxyDiscoverRespFields::memberServers,
                seeded_clients::kAdmin, request);
        },
        raw);
}
BENCHMARK(kestrumDriveServers)->Unit(benchmark::kMillisecond);

}  // namespace
