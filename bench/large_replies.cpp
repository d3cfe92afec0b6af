// Lists with large replies over 1,000, 10,000 and 40,000 entities, for the
// administrator, each beside its own statements read plainly, every column,
// in the same run: the snapshot control hosts (handleSnapInfoRequest), the
// topology properties of every client group, a tenth of them with firewall
// options (onMsgGetTopologyRelevantPropsForAllClientGroups), the client
// groups of two members each (onMsgGetServerGroups, XML), the subclients a
// content-index policy covers of one client's agent (its backup sets of 100
// subclients, or of one each: a procedure call per backup set;
// HandleGetSubclientListForCIPolicy) and the review sets of ten owners
// (onMsgGetReviewSetList). A run that answers other than one entry per
// entity fails.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "msg/Api.h"
#include "msg/App.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr uint32_t kSession = 7;
constexpr int kOwners = 10, kMembers = 2;
constexpr long long kPolicyClient = 1, kPolicyAgent = 33;
// The first backup set of the policy's client; its backup sets of one subclient start after those of 100.
constexpr long long kFirstBackupSet = 10, kSingleBackupSets = 1000000;

const std::string& database(int entities) {
    return seeded_clients::sizedDatabase("appmgr-large-replies", entities, [](int entities) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO UMBrowserSessions (id, userId, closed) VALUES (?1, 1, 0)", {kSession});
        for (int owner = 0; owner < kOwners; ++owner)
            execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (?1, ?2, ?3, 1)",
                    {100 + owner, "Owner " + std::to_string(owner), "owner" + std::to_string(owner)});
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, 'policy client', 'policy.lan')",
                {kPolicyClient});
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (?1, ?2)", {kPolicyClient, kPolicyAgent});
        for (int id = 1; id <= entities; ++id) {
            const std::string number = std::to_string(id);
            execute(
                "INSERT INTO SMControlHost (ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostIP, "
                "SMHostName, SMHostPortNumber, SMHostUserName, SMHostPassword, SMHostFlags, SMHostStatus, "
                "SMHostDescription, SnapShotEngineName, SMHostOption) VALUES (?1, ?2, 'NetApp', ?3, ?4, ?5, 443, "
                "'admin', ?6, 1, 0, 'an array', 'NetApp engine', 0)",
                {id, id % 20, "array" + number, "10.0." + std::to_string(id / 250) + "." + std::to_string(id % 250),
                 "array" + number + ".lan", "3a1b2c3d4e5f" + number});
            execute("INSERT INTO APP_ClientGroup (id, name, description, flag) VALUES (?1, ?2, 'a group', 0)",
                    {id, "group" + number});
            for (int member = 0; member < kMembers; ++member)
                execute("INSERT INTO APP_ClientGroupAssoc (clientGroupId, clientId) VALUES (?1, ?2)",
                        {id, 2 * id + member});
            if (id % 10 == 0)
                execute("INSERT INTO App_FirewallOptions (clientGroupId, extendedProperties, flag) VALUES (?1, ?2, 0)",
                        {id, "<App_FirewallExtendedProperties useWildCardProxy=\"" + std::to_string(id / 10 % 2) +
                                 "\" />"});
            const long long set = kFirstBackupSet + (id - 1) / 100;
            if ((id - 1) % 100 == 0)
                execute("INSERT INTO APP_BackupSetName (id, name) VALUES (?1, ?2)", {set, "backupSet" + number});
            execute(
                "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (?1, ?2, 1, ?3, ?4)",
                {kPolicyClient, kPolicyAgent, set, "subclient" + number});
            execute(
                "INSERT INTO Qr8Container (containerId, userId, containerName, description) VALUES (?1, ?2, ?3, "
                "'a review set')",
                {id, 100 + id % kOwners, "reviewSet" + number});
        }
    });
}

// The database of `entities` entities whose policy client's backup sets hold one subclient each.
const std::string& singleSubclientSets(int entities) {
    return seeded_clients::sizedDatabase("appmgr-large-replies-single", entities, [](int entities) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, 'policy client', 'policy.lan')",
                {kPolicyClient});
        execute("INSERT INTO APP_JOVName (clientId, appTypeId) VALUES (?1, ?2)", {kPolicyClient, kPolicyAgent});
        for (int id = 1; id <= entities; ++id) {
            const long long set = kSingleBackupSets + id;
            execute("INSERT INTO APP_BackupSetName (id, name) VALUES (?1, ?2)",
                    {set, "backupSet" + std::to_string(id)});
            execute(
                "INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet, subclientName) "
                "VALUES (?1, ?2, 1, ?3, ?4)",
                {kPolicyClient, kPolicyAgent, set, "subclient" + std::to_string(id)});
        }
    });
}

void againstItsStatements(benchmark::State& state, const xml_list_bench::Call& call) {
    const int entities = static_cast<int>(state.range(0));
    plain_read::againstItsStatements(state, database(entities), call, entities);
}

void snapshotArrays(benchmark::State& state) {
    EVGui::RegisterSubsystem();
    xml_list_bench::Call call{"handleSnapInfoRequest", "<EVGui_GetSnapInfoListReq />", seeded_clients::kAdmin,
                              "<snapInfos "};
    call.numbers = {0x0D1DFA52};
    againstItsStatements(state, call);
}

void topologyProps(benchmark::State& state) {
    Api::RegisterSubsystem();
    againstItsStatements(
        state, {"onMsgGetTopologyRelevantPropsForAllClientGroups", "<Api_GetTopologyRelevantPropsForAllClientGroups />",
                seeded_clients::kAdmin, "<clientGroups "});
}

void serverGroups(benchmark::State& state) {
    App::RegisterSubsystem();
    xml_list_bench::Call call{"onMsgGetServerGroups", "<App_GetServerListReq />", seeded_clients::kAdmin, "<groups "};
    call.session = kSession;
    againstItsStatements(state, call);
}

std::string policyRequest() {
    Jov::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    Jov::GetSubclientsForFileContentIndexPolicyReq request;
    request
        .getObjectAccessor<KzEntities::ConfigurationPolicyEntity>(
            true, Jov::GetSubclientsForFileContentIndexPolicyReqFields::policy)
        ->setint64(KzEntities::ConfigurationPolicyEntityFields::policyId, 9);
    KzEntities::GenericEntity& client = request
                                            .getlistobject<KzEntities::GenericEntity>(
                                                Jov::GetSubclientsForFileContentIndexPolicyReqFields::entities, true)
                                            ->emplace_back();
    client.setint64(KzEntities::GenericEntityFields::entityType, 3);
    client.setint64(KzEntities::GenericEntityFields::clientId, kPolicyClient);
    std::string text;
    request.serialize(text);
    return text;
}

void policySubclients(benchmark::State& state) {
    const int entities = static_cast<int>(state.range(0));
    const xml_list_bench::Call call{"HandleGetSubclientListForCIPolicy", policyRequest(), seeded_clients::kAdmin,
                                    "<subclients "};
    plain_read::againstItsStatements(state, state.range(1) ? singleSubclientSets(entities) : database(entities), call,
                                     entities);
}

void reviewSets(benchmark::State& state) {
    TMMsg::RegisterSubsystem();
    againstItsStatements(state, {"onMsgGetReviewSetList", "", seeded_clients::kAdmin, "<reviewSets "});
}

}  // namespace

BENCHMARK(snapshotArrays)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(topologyProps)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(serverGroups)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(policySubclients)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({40000, 0})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({40000, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(reviewSets)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
