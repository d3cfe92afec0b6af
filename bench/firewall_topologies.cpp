// The firewall topologies (onMsgGetAllFirewallTopology) over 1,000, 10,000
// and 40,000 topologies of two client groups each, every other one with
// extended properties, for the administrator, side by side with the
// handler's own statements replayed raw, every column read, in the same run.
// A run that answers other than one entry per topology fails.

#include "bench/PlainRead.h"
#include "bench/SeededClients.h"
#include "bench/XmlListBench.h"
#include "msg/App.h"
#include "msg/KzEntities.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using seeded_clients::execute;

const std::string& database(int topologies) {
    return seeded_clients::sizedDatabase("appmgr-firewall-topologies", topologies, [](int topologies) {
        execute("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
        for (int id = 1; id <= topologies; ++id) {
            execute(
                "INSERT INTO APP_FirewallTopology (topologyId, topologyName, description, topologyType, created, "
                "modified, extendedProperties, flag) VALUES (?1, 'topology ' || ?1, 'about topology ' || ?1, ?1 % 3, "
                "1, 1, CASE WHEN ?1 % 2 = 0 THEN '<App_TopologyExtendedProperties />' END, ?1 % 4)",
                {id});
            execute(
                "INSERT INTO APP_FirewallTopologyAssoc (topologyId, groupId, fwGroupType) VALUES (?1, ?1, 1), "
                "(?1, ?1 + 1, 2)",
                {id});
        }
    });
}

void firewallTopologies(benchmark::State& state) {
    App::RegisterSubsystem();
    const int topologies = static_cast<int>(state.range(0));
    App::GetAllFirewallTopologyReq list;
    KzEntities::ProcessingInstructionInfo header;
    KzEntities::UserEntity user;
    user.setint64(KzEntities::UserEntityFields::id, seeded_clients::kAdmin);
    header.setObjectAccessor(KzEntities::ProcessingInstructionInfoFields::user, user);
    list.setObjectAccessor(header, 0, 0);
    std::string request;
    list.serialize(request);
    plain_read::againstItsStatements(state, database(topologies),
                                     {"onMsgGetAllFirewallTopology", request, seeded_clients::kAdmin, "<topologies "},
                                     topologies);
}

}  // namespace

BENCHMARK(firewallTopologies)->Arg(1000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);
