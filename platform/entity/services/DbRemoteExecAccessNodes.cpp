// The access nodes of cloud applications, read from the stored member-server
// and proxy lists.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/FXString.h"
#include "platform/entity/rows/AccessNodeRows.h"
#include "platform/entity/services/DbRemoteExecUtil.h"

#include <strings.h>

#include <algorithm>
#include <set>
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
    if (AccessNodeRows::groupClients(static_cast<long long>(static_cast<uint32_t>(entity->getint64(G::clientGroupId))),
                                     rows, &error) != 0)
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

// The member servers and proxy servers stored on an instance.
struct InstanceNodeTexts {
    long long instanceId = 0;
    std::string members, proxies;
};

int addInstanceNodes(std::list<unsigned long long>& nodes, const InstanceNodeTexts& texts) {
    // The member text is read as a wide text, as the instance's accessor reads it.
    const std::string stored = FXString::ToString(FXString::ToWString(texts.members));
    App::MemberServers members;
    if (!stored.empty() && members.unserialize(stored) == 0 && addMembers(nodes, members) != 0) return 1;
    App::GeneralCloudProperties cloud;
    if (texts.proxies.empty() || cloud.unserialize(texts.proxies) != 0) return 0;
    if (auto* list =
            cloud.getlistobject<KzEntities::ClientEntity>(App::GeneralCloudPropertiesFields::proxyServers, false))
        for (const KzEntities::ClientEntity& proxy : *list)
            add(nodes, static_cast<uint32_t>(proxy.getint64(KzEntities::ClientEntityFields::clientId)));
    return 0;
}

// The current "VS Member Servers" and "Proxy Servers" of the instances, in
// instance order; an instance without its name row holds none, and of two
// current rows of one name the later one holds.
int readInstanceNodeTexts(AccessNodeRows::Instances instances, long long id, std::vector<InstanceNodeTexts>& out) {
    std::vector<DbRow> rows;
    std::string error;
    if (AccessNodeRows::memberTexts(instances, id, rows, &error) != 0) return 1;
    for (const DbRow& row : rows) {
        const long long instanceId = row[0].asInt64();
        if (out.empty() || out.back().instanceId != instanceId) out.push_back({instanceId, {}, {}});
        const std::string value = row[2].isNull() ? std::string() : std::string(row[2].asText().c_str());
        (strcasecmp(row[1].asText().c_str(), "Proxy Servers") == 0 ? out.back().proxies : out.back().members) = value;
    }
    return 0;
}

int addNodesOfInstances(std::list<unsigned long long>& nodes, AccessNodeRows::Instances instances, long long id) {
    std::vector<InstanceNodeTexts> texts;
    if (readInstanceNodeTexts(instances, id, texts) != 0) return 1;
    for (const InstanceNodeTexts& instance : texts)
        if (addInstanceNodes(nodes, instance) != 0) return 1;
    return 0;
}

// Keeps the nodes that hold the agent `appType`, in their order.
int keepNodesWithAgent(std::list<unsigned long long>& nodes, unsigned long appType) {
    if (nodes.empty()) return 0;
    std::vector<DbRow> rows;
    std::string error;
    if (AccessNodeRows::clientsWithAgent(nodes, appType, rows, &error) != 0) return 1;
    std::set<unsigned long long> holding;
    for (const DbRow& row : rows) holding.insert(static_cast<unsigned long long>(row[0].asInt64()));
    nodes.remove_if([&](unsigned long long node) { return holding.count(node) == 0; });
    return 0;
}

}  // namespace

int DbRemoteExecUtil::GetAccessNodes(std::list<unsigned long long>& nodes, unsigned long clientId,
                                     unsigned long appType) {
    std::list<unsigned long long> found;
    if (addNodesOfInstances(found, AccessNodeRows::Instances::OfClient, static_cast<long long>(clientId)) != 0)
        return 1;
    DbRemoteExecUtil client(clientId);
    if (client.IsCloudDBInstance()) add(found, client.m_proxyId);
    if (appType != kVirtualServerAgent && keepNodesWithAgent(found, appType) != 0) return 1;
    for (unsigned long long node : found) add(nodes, node);
    return 0;
}

int DbRemoteExecUtil::GetAccessNodesForCloudApps(std::list<unsigned long long>& nodes, unsigned long instanceId,
                                                 unsigned long appType, unsigned long clientId, int) {
    if (instanceId != 0)
        return addNodesOfInstances(nodes, AccessNodeRows::Instances::One, static_cast<long long>(instanceId));
    return GetAccessNodes(nodes, clientId, appType);
}

int DbRemoteExecUtil::GetAccessNodesForCloudApps(std::list<unsigned long long>& nodes,
                                                 const App::MemberServers& members, unsigned long, int) {
    return addMembers(nodes, members);
}
