// A client-group update that adds 5,000 clients to an empty manual group
// (the clients' rights read in one pass) and the deletion of that group,
// for the administrator, against the raw inserts and deletes of the same
// association rows in the same run; and the read of a group of 1,000,
// 10,000 and 40,000 members side by side with the raw read of its rows.

#include "bench/SeededClients.h"
#include "framework/EvAppMgr.h"
#include "framework/FrameTransaction.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/net/MessageInfo.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using seeded_clients::execute;

constexpr int kMembers = 5000;
constexpr long long kGroup = 7;

// Clients 3.. of a database of `clients` clients.
const std::string& database(int clients = kMembers) {
    return seeded_clients::sizedDatabase("appmgr-group-members", clients, [](int clients) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int id = 3; id < 3 + clients; ++id)
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {id, "client" + std::to_string(id), "client" + std::to_string(id) + ".lan"});
    });
}

void emptyGroup() {
    execute("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1", {kGroup});
    execute("INSERT OR IGNORE INTO APP_ClientGroup (id, name, flag) VALUES (?1, 'members', 0)", {kGroup});
}

App::PerformClientGroupReq addEveryClient() {
    App::PerformClientGroupReq req;
    req.setint64(App::PerformClientGroupReqFields::operationType, 2);
    auto* info = req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo);
    auto* entity =
        info->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup);
    entity->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, kGroup);
    entity->setstring(KzEntities::ClientGroupEntityFields::clientGroupName, "members");
    std::vector<KzEntities::ClientEntity> clients(kMembers);
    for (int i = 0; i < kMembers; ++i) clients[i].setint64(KzEntities::ClientEntityFields::clientId, 3 + i);
    info->setlistobject(App::ClientGroupInfoFields::associatedClients, clients);
    info->setint64(App::ClientGroupInfoFields::associatedClientsOperationType, 2);
    return req;
}

void check(long status, const std::string& xml) {
    if (status != 0 || xml.find("errorCode=\"0\"") == std::string::npos) {
        std::fprintf(stderr, "%ld %s\n", status, xml.c_str());
        std::abort();
    }
}

void updateAddingMembers(benchmark::State& state) {
    database();
    EvAppMgr manager;
    MessageInfo info;
    info.userId = seeded_clients::kAdmin;
    for (auto _ : state) {
        state.PauseTiming();
        emptyGroup();
        App::PerformClientGroupReq req = addEveryClient();
        std::string xml;
        FrameTransaction tran("updateAddingMembers");
        state.ResumeTiming();
        check(manager.setClientGroup(&info, seeded_clients::kAdmin, xml, req, tran), xml);
    }
}
BENCHMARK(updateAddingMembers)->Unit(benchmark::kMillisecond);

void deleteWithMembers(benchmark::State& state) {
    database();
    EvAppMgr manager;
    for (auto _ : state) {
        state.PauseTiming();
        emptyGroup();
        execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, id FROM APP_Client", {kGroup});
        App::PerformClientGroupReq req = addEveryClient();
        req.setint64(App::PerformClientGroupReqFields::operationType, 3);
        std::string xml;
        FrameTransaction tran("deleteWithMembers");
        state.ResumeTiming();
        check(manager.deleteClientGroup(0, seeded_clients::kAdmin, xml, req, tran, false), xml);
    }
}
BENCHMARK(deleteWithMembers)->Unit(benchmark::kMillisecond);

void rawInsertsAndDeletes(benchmark::State& state) {
    database();
    for (auto _ : state) {
        state.PauseTiming();
        emptyGroup();
        state.ResumeTiming();
        execute("BEGIN");
        for (int i = 0; i < kMembers; ++i)
            execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?2)", {kGroup, 3 + i});
        execute("DELETE FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1", {kGroup});
        execute("COMMIT");
    }
}
BENCHMARK(rawInsertsAndDeletes)->Unit(benchmark::kMillisecond);

// The read (operation 0) of the group holding every client, against the same
// rows read raw: the group's row, its members with their names (the
// administrator sees every client, so no rights leave one out), its rule,
// security holders and creator.
void readWithMembers(benchmark::State& state) {
    const int members = static_cast<int>(state.range(0));
    const std::string& path = database(members);
    emptyGroup();
    execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) SELECT ?1, id FROM APP_Client", {kGroup});
    App::PerformClientGroupReq req;
    req.setint64(App::PerformClientGroupReqFields::operationType, 0);
    req.getObjectAccessor<App::ClientGroupInfo>(true, App::PerformClientGroupReqFields::clientGroupInfo)
        ->getObjectAccessor<KzEntities::ClientGroupEntity>(true, App::ClientGroupInfoFields::clientGroup)
        ->setint64(KzEntities::ClientGroupEntityFields::clientGroupId, kGroup);
    std::string text;
    req.serialize(text);
    seeded_clients::RawStatement raw(
        path,
        "SELECT g.description, g.flag, c.id, c.name, c.net_hostname, (SELECT ruleXml FROM App_SCGRule WHERE "
        "scgId = g.id ORDER BY id DESC LIMIT 1), (SELECT count(*) FROM UMUserandGroupEntityAssociation WHERE "
        "entityType = 2572 AND objectId = g.id), (SELECT userId FROM UMEntityCreators WHERE type1 = 28 AND id1 = "
        "g.id) FROM APP_ClientGroup g JOIN APP_ClientGroupAssoc a ON a.clientGroupId = g.id JOIN APP_Client c ON "
        "c.id = a.clientId WHERE g.id = 7 ORDER BY c.id");
    EvAppMgr manager;
    long long counted = 0, runs = 0;
    const auto read = [&] {
        MessageInfo info;
        info.userId = seeded_clients::kAdmin;
        info.messageType = MessageInfo::kNoBrowserSessionType;
        std::string xml = text;
        seeded_clients::StatementCount count;
        manager.manageClientGroup(&info, App::PerformClientGroupReq().getTagID(), xml);
        counted += count.statements();
        ++runs;
        long long found = 0;
        for (size_t at = xml.find("<associatedClients"); at != std::string::npos;
             at = xml.find("<associatedClients", at + 1))
            ++found;
        return found;
    };
    seeded_clients::sideBySide(state, read, [&] { return raw.readAll(); });
    state.counters["statements_per_member"] = static_cast<double>(counted) / std::max(1LL, runs) / members;
}
BENCHMARK(readWithMembers)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
