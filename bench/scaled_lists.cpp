// Every list form of the statement survey whose reply passes 100 KB at 1,000
// entities, and the slow lists below that size named beside them, each on
// the scaled world of 1,000, 10,000 and 40,000 entities (ScaledWorld.h),
// side by side in the same run with its own statements read plainly
// (PlainRead.h: the rows a call after a first one read, every column). Each
// list is one row of the table below: its request as the survey sends it (a
// seed of the handler corpus or one of the survey's whole-list requests, from
// the administrator on open browser session 7), what its reply holds once
// per entry and how many entries the world's entities give. A run that
// answers other entries is no figure.

#include "bench/HandlerRequests.h"
#include "bench/PlainRead.h"
#include "bench/ScaledWorld.h"
#include "bench/SeededClients.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using handler_requests::HandlerCall;
using handler_requests::Request;

struct List {
    const char* name;
    // A seed of the corpus (NAME.xml.N, NAME.legacy.N) or the label of a whole-list request.
    const char* request;
    // What the reply holds once per entry.
    const char* marker;
    // Entries per entity of the world, and beside them.
    double perEntity;
    int extra = 0;
};

const List kLists[] = {
    {"snapshotVendors", "onMsgGetSnapVendors.xml.0", "<vendorIds ", 1},
    {"serverGroupsLookup", "lookupServerGroups.legacy.0", "group", 1, -2},
    {"serverGroupsLegacy", "onMsgGetServerGroups.legacy.0", "group", 1, -2},
    {"sidbQuestions", "onMsgGetAllSIDBQuestions.xml.0", "<SIDBStore ", 1},
    {"clientListPage", "onMsgGetSummaryPages.xml.1", "<Client ", 1, -1},
    {"certificates", "onMsgCertificateRequest.xml.0", "<certificates ", 1},
    {"identityServers", "getIdentityServers.xml.1", "<identityServers ", 1},
    {"scgScopeEntities", "onMsgGetSCGScopeEntitiesUserReq.xml.1", "<scopeEntity ", 2.1},
    {"siloSummary", "onMsgGetSILOSummaryReq.xml.0", "<SiloCopy ", 1},
    {"serverGroupsXml", "onMsgGetServerGroups.xml.0", "<groups ", 1.1},
    {"vmContent", "VM content of 5/106/31/41", "<vmContent ", 1},
    {"replicationPairs", "onMsgGetReplicationPairs.legacy.0", "D:\\rep\\", 1},
    {"nameControlClients", "onMsgGetClientListForNameControl.xml.0", "<clients ", 1, -1},
    {"firewallTopologies", "onMsgGetAllFirewallTopology.xml.1", "<topologies ", 1},
    {"activityControl", "onMsgGetActivityControlAdvancedList.xml.0", "<entities>", 1},
    {"subclientsSqlServer", "onMsgGetSubClients.legacy.1", "Default Flag", 1},
    {"subclientsOracleRac", "subclients of 5/80/11/21", "Default Flag", 1},
    {"subclientsSqlServerFull", "subclients of 5/81/95/85, full", "Default Flag", 2},
    {"subclientsOracleRacFull", "subclients of 5/80/11/21, full", "Default Flag", 1},
    {"directoryProviders", "HandleUMDSMsg.xml.1", "<providers ", 1},
    {"snapshotArrays", "handleSnapInfoRequest.xml.1", "<snapInfos ", 1},
    {"clientsByStoragePolicy", "lookupClientsBySP.legacy.0", ".lan", 1},
    {"everyClient", "every client", ".lan", 1},
    {"replicationSets", "onMsgGetReplicationSets.legacy.0", "Not Assigned", 1, 1},
    {"updateAgents", "onMsgGetUpdateAgentInfo.xml.1", "<agents ", 1, -1},
    {"operationWindowsXml", "onMsgGetOperationWindowsRulesEx.xml.0", "<windows ", 1},
    {"contentIndexPolicySubclients", "HandleGetSubclientListForCIPolicy.xml.1", "<subclients ", 10},
    {"storagePolicies", "onMsgGetSubclientAndStoragePolicyList.xml.0", "<associations ", 14},
    {"operationWindowsLegacy", "onMsgGetOperationWindowsRules.legacy.1", "taskName", 1},
    // Below 100 KB at 1,000, and among the slowest lists.
    {"clientGroupTopologyProps", "onMsgGetTopologyRelevantPropsForAllClientGroups.xml.0", "<clientGroups ", 1.1},
    {"reviewSets", "onMsgGetReviewSetList.xml.0", "<reviewSets ", 1},
    {"clientGroupCloudPower", "onMsgGetClientgroupCloudVMManagementInfoReq.xml.0", "<cloudControllers ", 1},
    {"indexServerCandidates", "discoverKestrumIndexServers.xml.1", "<indexServers ", 1},
};

Request requestOf(const List& list) {
    const bool seed = std::strstr(list.request, ".xml.") || std::strstr(list.request, ".legacy.");
    return seed ? handler_requests::seed(list.request) : handler_requests::wholeList(list.request);
}

// One list on the world of state.range(0) entities against its own statements read plainly.
void measure(benchmark::State& state, const List& list) {
    const int entities = static_cast<int>(state.range(0));
    const std::string& path = scaled_world::database(entities);
    const Request request = requestOf(list);
    const long long expected = std::llround(list.perEntity * entities) + list.extra;
    long long answered = -1;
    size_t bytes = 0;
    const auto callOnce = [&] {
        HandlerCall call(request, list.marker);
        call.run();
        bytes = call.finish();
        answered = call.markers();
    };
    plain_read::PlainRead raw = plain_read::ofSecondCall(path, callOnce);
    if (answered != expected) {
        state.SkipWithError(("the list answers " + std::to_string(answered) + " entries, not " +
                             std::to_string(expected) + " (" + std::to_string(bytes) + " bytes)")
                                .c_str());
        return;
    }
    // Each call's envelope and peer are made before it is timed.
    auto next = std::make_unique<HandlerCall>(request, list.marker);
    long long statements = 0, runs = 0;
    seeded_clients::sideBySide(
        state,
        [&] {
            seeded_clients::StatementCount counted;
            std::unique_ptr<HandlerCall> call = std::move(next);
            call->run();
            statements += counted.statements();
            ++runs;
            return call;
        },
        [&](std::unique_ptr<HandlerCall> call) {
            bytes = call->finish();
            next = std::make_unique<HandlerCall>(request, list.marker);
            return call->markers();
        },
        [&] {
            raw.run();
            return answered;
        });
    state.counters["statements"] = static_cast<double>(statements) / std::max(1LL, runs);
    state.counters["reply_kb"] = static_cast<double>(bytes) / 1000;
}

const bool registered = [] {
    for (const List& list : kLists)
        benchmark::RegisterBenchmark(list.name, measure, list)
            ->Arg(1000)
            ->Arg(10000)
            ->Arg(40000)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
