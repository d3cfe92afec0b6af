// The XML request for the operation-window rules of every level
// (onMsgGetOperationWindowsRulesEx, the administrator in the header) over
// 1,000, 10,000 and 40,000 rules of three intervals each, beside its own
// statements read plainly, every column, in the same run. Most rules are an
// agent's of one of 100 clients; every fourth is a client group's, whose
// company the window names. A run that answers other than one window per
// rule fails.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

constexpr int kIntervals = 3;
constexpr int kClients = 100;
constexpr int kClientGroup = 15;

const std::string& database(int rules) {
    return seeded_clients::sizedDatabase("appmgr-bench-operation-windows", rules, [](int rules) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        execute("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System')");
        execute("INSERT INTO APP_ClientGroup (id, name) VALUES (?1, 'group')", {kClientGroup});
        execute("INSERT INTO UMDSProviders (id, domainName) VALUES (3, 'company.example')");
        execute(
            "INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, modified) VALUES "
            "(3, 'Associated Smart Client Group', ?1, 0)",
            {std::to_string(kClientGroup)});
        for (int client = 1; client <= kClients; ++client)
            execute("INSERT INTO APP_Client (id, name, net_hostname) VALUES (?1, ?2, ?3)",
                    {client, "client" + std::to_string(client), "client" + std::to_string(client) + ".lan"});
        for (int rule = 1; rule <= rules; ++rule) {
            const bool groupRule = rule % 4 == 0;
            for (int interval = 0; interval < kIntervals; ++interval)
                execute(
                    "INSERT INTO APP_OpWindowRule (id, clientId, appTypeId, clientGroupId, opType, daysOfWeek, "
                    "startTime, endTime, enable, description, weekOfTheMonth, doNotSubmitJob) VALUES (?1, ?2, ?3, "
                    "?4, 7, 127, ?5, ?6, 1, ?7, 4294967295, 0)",
                    {rule, groupRule ? 0 : rule % kClients + 1, groupRule ? 0 : 33, groupRule ? kClientGroup : 0,
                     interval * 3600, interval * 3600 + 1800, "rule" + std::to_string(rule)});
        }
    });
}

std::string allLevelsRequest() {
    Api::GetOperationWindowReq request;
    KzEntities::UserEntity caller;
    caller.setint64(KzEntities::UserEntityFields::id, seeded_clients::kAdmin);
    request.getProcessinginstructioninfo(true)->setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user,
                                                                  caller);
    request.setObjectAccessor(Api::GetOperationWindowReqFields::entity, KzEntities::GenericEntity());
    std::string xml;
    request.serialize(xml);
    return xml;
}

void allLevels(benchmark::State& state) {
    Api::RegisterSubsystem();
    KzEntities::RegisterSubsystem();
    const int rules = static_cast<int>(state.range(0));
    plain_read::againstItsStatements(
        state, database(rules),
        {"onMsgGetOperationWindowsRulesEx", allLevelsRequest(), seeded_clients::kAdmin, "<windows "}, rules);
}

}  // namespace

BENCHMARK(allLevels)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
