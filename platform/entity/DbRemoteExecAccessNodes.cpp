// The access nodes of cloud applications, read from the stored member-server
// and proxy lists.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/db/DbSql.h"
#include "platform/entity/DbRemoteExecUtil.h"
#include "platform/entity/EntityClasses.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr unsigned long kVirtualServerAgent = 106;

void add(std::list<unsigned long long>& nodes, unsigned long long node) {
    if (node != 0 && std::find(nodes.begin(), nodes.end(), node) == nodes.end()) nodes.push_back(node);
}

// A member's client, or the clients of its client group.
int addMember(std::list<unsigned long long>& nodes, App::MemberServer& member) {
    namespace G = KzEntities::GenericEntityFields;
    auto* entity = member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
    if (!entity) return 0;
    if (entity->isSet(G::clientId)) {
        add(nodes, static_cast<uint32_t>(entity->getint64(G::clientId)));
        return 0;
    }
    if (!entity->isSet(G::clientGroupId)) return 0;
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT clientId FROM APP_ClientGroupAssoc WHERE clientGroupId = ?1 ORDER BY clientId",
                {static_cast<long long>(static_cast<uint32_t>(entity->getint64(G::clientGroupId)))}, &rows,
                &error) != 0)
        return 1;
    for (const DbRow& row : rows) add(nodes, static_cast<unsigned long long>(row[0].asInt64()));
    return 0;
}

int addMembers(std::list<unsigned long long>& nodes, App::MemberServers members) {
    auto* list = members.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false);
    if (!list) return 0;
    for (App::MemberServer& member : *list)
        if (addMember(nodes, member) != 0) return 1;
    return 0;
}

int addInstanceNodes(std::list<unsigned long long>& nodes, unsigned long instanceId) {
    std::wstring stored;
    InstanceTypeVirtualServer(instanceId).getVSMemberServers(stored, nullptr);
    App::MemberServers members;
    if (!stored.empty() && members.unserialize(FXString::ToString(stored)) == 0 && addMembers(nodes, members) != 0)
        return 1;
    std::string proxies;
    OracleCloudInstance(instanceId).getProxyServers(proxies, nullptr);
    App::GeneralCloudProperties cloud;
    if (proxies.empty() || cloud.unserialize(proxies) != 0) return 0;
    if (auto* list =
            cloud.getlistobject<KzEntities::ClientEntity>(App::GeneralCloudPropertiesFields::proxyServers, false))
        for (const KzEntities::ClientEntity& proxy : *list)
            add(nodes, static_cast<uint32_t>(proxy.getint64(KzEntities::ClientEntityFields::clientId)));
    return 0;
}

}  // namespace

int DbRemoteExecUtil::GetAccessNodes(std::list<unsigned long long>& nodes, unsigned long clientId,
                                     unsigned long appType) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT DISTINCT instance FROM APP_Application WHERE clientId = ?1 ORDER BY instance",
                {static_cast<long long>(clientId)}, &rows, &error) != 0)
        return 1;
    std::list<unsigned long long> found;
    for (const DbRow& row : rows)
        if (addInstanceNodes(found, static_cast<unsigned long>(row[0].asInt64())) != 0) return 1;
    DbRemoteExecUtil client(clientId);
    if (client.IsCloudDBInstance()) add(found, client.m_proxyId);
    for (unsigned long long node : found) {
        if (appType != kVirtualServerAgent) {
            std::vector<DbRow> agent;
            if (dbQuery(nullptr, "SELECT 1 FROM APP_JOVName WHERE clientId = ?1 AND appTypeId = ?2",
                        {static_cast<long long>(node), static_cast<long long>(appType)}, &agent, &error) != 0)
                return 1;
            if (agent.empty()) continue;
        }
        add(nodes, node);
    }
    return 0;
}

int DbRemoteExecUtil::GetAccessNodesForCloudApps(std::list<unsigned long long>& nodes, unsigned long instanceId,
                                                 unsigned long appType, unsigned long clientId, int) {
    if (instanceId != 0) return addInstanceNodes(nodes, instanceId);
    return GetAccessNodes(nodes, clientId, appType);
}

int DbRemoteExecUtil::GetAccessNodesForCloudApps(std::list<unsigned long long>& nodes,
                                                 const App::MemberServers& members, unsigned long, int) {
    return addMembers(nodes, members);
}
