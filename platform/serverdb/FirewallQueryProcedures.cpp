// Native bodies of the firewall-topology queries: the topologies a user may
// see, the wildcard-proxy option of client groups, which field 3 of the
// App_FirewallExtendedProperties document of a group's firewall options
// holds (group rows of flag 4 belong to other writers), and the VPN routers,
// which field 60000 ("isVpnRouter", ours) of that document marks.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/msg/FkMessageBase.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/serverdb/ListRights.h"
#include "platform/serverdb/ServerProcedures.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kAppSet = 30, kFirewallExtendedProperties = 418;
constexpr int kVpnRouterPos = 4, kVpnRouterNum = 60000;
constexpr long long kClientGroupEntity = 28;

// The group's options rows in id order, as (group, extended properties).
constexpr char kGroupOptions[] =
    "SELECT clientGroupId, extendedProperties FROM App_FirewallOptions WHERE clientGroupId > 0 AND flag <> 4";

// Field (pos, num) of the extended properties as 0 or 1; 0 when they do not decode.
long long extendedSwitch(const DbValue& extendedProperties, int pos, int num) {
    if (extendedProperties.isNull()) return 0;
    FkMessageBase properties(kAppSet, kFirewallExtendedProperties);
    if (properties.unserialize(extendedProperties.asText()) != 0) return 0;
    return properties.getint64(pos, num) != 0 ? 1 : 0;
}

long long usesWildcardProxy(const DbValue& extendedProperties) { return extendedSwitch(extendedProperties, 3, 3); }

// The clients (type 0: id, name, display name), then the client groups
// (type 28: id and name twice) whose firewall options mark them as VPN
// routers, each once, in id order.
int getEnabledVpnRouters(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    int status = call.query(
        "SELECT c.id, c.name, c.displayName, 0, o.extendedProperties FROM App_FirewallOptions o "
        "JOIN APP_Client c ON c.id = o.clientId WHERE o.clientId > 0 "
        "UNION ALL SELECT g.id, g.name, g.name, ?1, o.extendedProperties FROM App_FirewallOptions o "
        "JOIN APP_ClientGroup g ON g.id = o.clientGroupId WHERE o.clientId = 0 AND o.clientGroupId > 0 "
        "AND o.flag <> 4 ORDER BY 4, 1",
        {kClientGroupEntity}, &rows);
    if (status != 0) {
        *error = call.error();
        return status;
    }
    std::set<std::pair<long long, long long>> listed;
    for (const DbRow& row : rows)
        if (extendedSwitch(row[4], kVpnRouterPos, kVpnRouterNum) &&
            listed.emplace(row[3].asInt64(), row[0].asInt64()).second)
            call.result.push_back({row[0], row[1], row[2], row[3]});
    return 0;
}

// ?1 client group: one row per options row of the group; none without options.
int getProxyWildCardOption(ProcedureCall& call, std::string* error) {
    std::vector<DbRow> rows;
    if (int status = call.query(std::string(kGroupOptions) + " AND clientGroupId = ?1 ORDER BY id", {call.args().at(0)},
                                &rows)) {
        *error = call.error();
        return status;
    }
    for (const DbRow& row : rows) call.result.push_back({DbValue(usesWildcardProxy(row[1]))});
    return 0;
}

// Every client group in id order with its wildcard-proxy option (its last
// options row decides; 0 without options), the groups handed on as they are
// read.
int getTopologyRelevantProps(ProcedureCall& call, std::string* error) {
    int status = 0;
    std::unique_ptr<DbResult> opened = call.open("SELECT id FROM APP_ClientGroup ORDER BY id", {}, &status);
    if (!opened) return *error = call.error(), status;
    // The groups' first row is read before the options, so that the groups' failure comes first.
    auto groups = std::make_unique<FirstRowRead>(std::move(opened));
    if (groups->first() != 0 && groups->first() != 100) return *error = groups->errorText(), groups->first();
    std::vector<DbRow> optionRows;
    if ((status = call.query(std::string(kGroupOptions) + " ORDER BY id", {}, &optionRows))) {
        *error = call.error();
        return status;
    }
    std::map<long long, long long> options;
    for (const DbRow& row : optionRows) options[row[0].asInt64()] = usesWildcardProxy(row[1]);
    // The groups come in id order: each one's option is found going on from the last group's.
    std::vector<std::pair<long long, long long>> wildcard(options.begin(), options.end());
    call.stream(std::make_unique<DbShapedResult>(
        std::move(groups), [wildcard = std::move(wildcard), next = size_t{0}](const DbResult& group, DbRow* row, bool*,
                                                                              std::string*) mutable {
            const long long id = group.int64At(0);
            while (next < wildcard.size() && wildcard[next].first < id) ++next;
            const bool found = next < wildcard.size() && wildcard[next].first == id;
            row->resize(2);
            (*row)[0] = DbValue(id);
            (*row)[1] = DbValue(found ? wildcard[next].second : 0LL);
            return 0;
        }));
    return 0;
}

// ?1 user: the firewall topologies in id order. An administrator sees every
// one; another user a topology whose client groups are all in the user's
// view. The smart and failover marks are bits 0x1 and 0x2 of its flag.
int getFirewallTopology(ProcedureCall& call, std::string* error) {
    const std::string topologiesSql =
        "SELECT topologyId, topologyName, description, topologyType, created, modified, extendedProperties, "
        "(flag & 1) <> 0, (flag & 2) <> 0, flag FROM APP_FirewallTopology ORDER BY topologyId";
    uint32_t user = 0;
    const bool known = evEntityId(call.args().at(0).asInt64(), &user);
    EvCallerFacts facts(nullptr, user);
    bool administrator = false;
    if (known)
        if (long failed = evIsAdministrator(facts, &administrator, error)) return static_cast<int>(failed);
    // An administrator's topologies are handed on as they are read.
    if (administrator) {
        if (int status = call.stream(topologiesSql, {}, nullptr)) return *error = call.error(), status;
        return 0;
    }
    std::vector<DbRow> topologies, members;
    int status = call.query(topologiesSql, {}, &topologies);
    if (status == 0)
        status =
            call.query("SELECT topologyId, groupId FROM APP_FirewallTopologyAssoc WHERE groupId > 0", {}, &members);
    if (status != 0) {
        *error = call.error();
        return status;
    }
    if (!known) return 0;
    std::map<long long, std::vector<uint32_t>> groupsOf;
    for (const DbRow& row : members) groupsOf[row[0].asInt64()].push_back(static_cast<uint32_t>(row[1].asInt64()));
    for (DbRow& topology : topologies) {
        const std::vector<uint32_t>& groups = groupsOf[topology[0].asInt64()];
        bool seen = !groups.empty();
        for (uint32_t group : groups) {
            EvCapabilitySet held;
            if (long failed = evCapabilitiesOf(facts, EvEntityPath::ofClientGroup(EvEntityPath::kLocalHalvornId, group),
                                               &held, error))
                return static_cast<int>(failed);
            seen = seen && held.visible;
        }
        if (seen) call.result.push_back(std::move(topology));
    }
    return 0;
}

// ?1 user: one XML text, an App::GetFirewallProxyClientsResp listing the
// clients that can be firewall proxies (those with DMZ options of their own
// and the members of groups with DMZ options), each once in id order, only
// those in the user's view.
int getFireWallProxyClients(ProcedureCall& call, std::string* error) {
    ListRights rights(call.args().at(0).asInt64(), true);
    if (long rc = rights.read(error)) return static_cast<int>(rc);
    std::vector<DbValue> params;
    const std::string sql =
        "SELECT c.id, c.name FROM APP_Client c WHERE c.id IN (SELECT clientId FROM App_FirewallOptions WHERE isDMZ = 1 "
        "AND clientId > 0 UNION SELECT a.clientId FROM APP_ClientGroupAssoc a JOIN App_FirewallOptions o ON "
        "o.clientGroupId = a.clientGroupId WHERE o.isDMZ = 1 AND o.clientId = 0 AND o.clientGroupId > 0)" +
        rights.restriction("c.id", &params) + " ORDER BY c.id";
    std::vector<DbRow> rows;
    if (int status = call.query(sql, params, &rows)) {
        *error = call.error();
        return status;
    }
    std::vector<KzEntities::GenericEntity> proxies;
    for (const DbRow& row : rows) {
        KzEntities::GenericEntity entity;
        entity.setint64(KzEntities::GenericEntityFields::entityType, 3);
        entity.setint64(KzEntities::GenericEntityFields::clientId, row[0].asInt64());
        entity.setstring(KzEntities::GenericEntityFields::clientName, row[1].asText());
        proxies.push_back(entity);
    }
    App::GetFirewallProxyClientsResp response;
    response.setlistobject(App::GetFirewallProxyClientsRespFields::proxyClients, proxies);
    std::string xml;
    if (int status = response.serialize(xml, true)) {
        *error = "the proxy client list could not be encoded";
        return status;
    }
    call.result.push_back({DbValue(xml)});
    return 0;
}

ServerProcedureRegistration proxyClients("AppGetFireWallProxyClients", getFireWallProxyClients);
ServerProcedureRegistration proxyWildCard("AppGetProxyWildCardOption", getProxyWildCardOption);
ServerProcedureRegistration topologyProps("AppGetTopologyRelevantPropsForAllClientGroups", getTopologyRelevantProps);
ServerProcedureRegistration vpnRouters("APPGetEnabledVpnRouters", getEnabledVpnRouters);
ServerProcedureRegistration firewallTopology("AppGetFirewallTopology", getFirewallTopology);

}  // namespace
