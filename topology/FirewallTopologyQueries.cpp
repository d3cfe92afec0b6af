// The console's firewall topology queries. They read outside any
// transaction and write nothing; a read that fails answers no partial list.

#include "Db/Proc/APPGetEnabledVpnRouters.h"
#include "Db/Proc/APPGetFirewallTopologyAssoc.h"
#include "Db/Proc/AppGetFirewallTopology.h"
#include "Db/Tbl/App_FirewallOptions.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/base/Utf8Cut.h"
#include "platform/db/DbConnection.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/FirewallTopologyAnswers.h"
#include "topology/FirewallTopologyModel.h"
#include "topology/TopologyHandlers.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace Info = App::FirewallTopologyInfoFields;
namespace Entity = KzEntities::GenericEntityFields;

constexpr long kHalvorn = 2;
constexpr long long kClientKind = 3, kClientGroupKind = 28;
// A stored tunnel port of 0 is the default port.
constexpr int kDefaultTunnelPort = 8403;

constexpr const char* kInitializeLine = "Errorcode [%d] returned from FkMessageBase::Initialize.";
constexpr auto kVpnRouters =
    XmlFrame::console("EvAppMgr::onMsgGetEnabledVpnRouters")
        .lines(kDefaultLines.withInitialize(kInitializeLine).withEncode(FirewallTopology::kRespMsgFailureLine));

template <class Response, const FkField& generic>
constexpr XmlFrame topologyQuery(const char* tag) {
    return FirewallTopology::answeringQuery(tag, encodeNestedGenericAnswer<Response, generic>)
        .lines(XmlLines{}.withInitialize(kInitializeLine).withDecode("Errorcode [%d] returned from unserialize"));
}
constexpr XmlFrame kAllTopologies =
    topologyQuery<App::GetAllFirewallTopologyResp, App::GetAllFirewallTopologyRespFields::response>(
        "EvAppMgr::onMsgGetAllFirewallTopology")
        .lines(XmlLines{}.withDecode("Failed to un-serialize the XML [%s]"));
constexpr XmlFrame kGroupsInTopologies =
    topologyQuery<App::GetAllClientGroupsInTopologyResp, App::GetAllClientGroupsInTopologyRespFields::response>(
        "EvAppMgr::onMsgGetAllClientGroupsInTopology");
constexpr XmlFrame kDetails =
    topologyQuery<App::GetFirewallTopologyDetailsResp, App::GetFirewallTopologyDetailsRespFields::response>(
        "EvAppMgr::onMsgGetFirewallTopologyDetails");

// The columns of a listed topology's row.
enum TopologyColumn {
    kTopologyId,
    kTopologyName,
    kDescription,
    kTopologyType,
    kCreated,
    kModified,
    kExtendedProperties,
    kSmart,
    kForOQFailover,
    kFlags
};
// A stored name keeps at most this many bytes, cut between characters.
constexpr size_t kTopologyNameBytes = 512;

// A listed topology written from its row as it is read, no message made.
void writeTopology(FkXmlListWriter& topologies, const DbResult& row) {
    const char* description = row.textAt(kDescription);
    const char* extended = row.textAt(kExtendedProperties);
    const char* stored = row.textAt(kTopologyName);
    FkXmlListWriter::Item topology = topologies.item();
    topology.text(Info::description, description ? description : "")
        .number(Info::topologyType, static_cast<int>(row.int64At(kTopologyType)));
    if (extended) topology.text(Info::extendedProperties, extended);
    topology.number(Info::isSmartTopology, row.int64At(kSmart) != 0 ? 1 : 0)
        .number(Info::isTopologyForOQFailover, row.int64At(kForOQFailover) != 0 ? 1 : 0)
        .number(Info::flags, static_cast<int>(row.int64At(kFlags)));
    topology.child(Info::topologyEntity)
        .number(KzEntities::FWTopologyEntityFields::topologyId, static_cast<int>(row.int64At(kTopologyId)))
        .text(KzEntities::FWTopologyEntityFields::topologyName,
              utf8PrefixWithin(stored ? stored : "", kTopologyNameBytes))
        .end();
    topology.end();
}

// The group's network options from its options row (none without a row or
// after a failed read); false when its extended properties do not decode.
bool addNetworkOptions(App::FirewallGroup& group, int groupId) {
    const char* tag = kDetails.tag;
    App_FirewallOptions table(nullptr);
    table.setWhere("clientGroupId = %d", groupId);
    const int rc = getOneRow(&table, false, 0, 0);
    if (rc != 0 && rc != 100)
        EvDebug::Error(tag, "Could not get Firewall Configuration for client group : [%d]. Error [%d]  : [%s]", groupId,
                       rc, table.getErrorStr(rc).c_str());
    if (rc != 0) return true;
    App::NetworkOptions options;
    const App_FirewallOptions_t& row = *table.getDataPtr();
    namespace Options = App::NetworkOptionsFields;
    options.setint64(Options::tunnelConnectionPort,
                     row.tunnelconnectionPort == 0 ? kDefaultTunnelPort : row.tunnelconnectionPort);
    options.setint64(Options::keepAliveSeconds, row.keepAliveSeconds);
    // Options stored without extended properties carry the switch off.
    App::FirewallExtendedProperties properties;
    if (row.extendedProperties && *row.extendedProperties && properties.unserialize(row.extendedProperties) != 0) {
        EvDebug::Error(tag, "Failed to unserialize extended properties for client group : [%d]", groupId);
        return false;
    }
    options.setint64(Options::useWildCardProxy,
                     properties.getint64(App::FirewallExtendedPropertiesFields::useWildCardProxy) != 0 ? 1 : 0);
    group.setObjectAccessor(App::FirewallGroupFields::networkOptions, options);
    return true;
}

}  // namespace

long TopologyHandlers::onMsgGetEnabledVpnRouters(MessageInfo* info, std::string& xml) {
    runXmlFrame(kVpnRouters, info, xml, nullptr, [&](XmlCall& call) {
        std::vector<KzEntities::GenericEntity> routers;
        APPGetEnabledVpnRouters list(nullptr);
        int rows = 0, rc;
        while ((rc = getNextRow(&list, &rows, -1, 0)) == 0) {
            const APPGetEnabledVpnRouters_t& row = *list.getDataPtr();
            KzEntities::GenericEntity entity;
            if (row.o_entityType != 0) {
                if (call.security.canManageClientGroup(call.userId, kHalvorn, row.o_entityId) != 1) continue;
                entity.setint64(Entity::entityType, kClientGroupKind);
                entity.setint64(Entity::clientGroupId, row.o_entityId);
                entity.setstring(Entity::clientGroupName, row.o_entityName);
            } else {
                if (call.security.canManageClient(call.userId, kHalvorn, row.o_entityId) != 1) continue;
                entity.setint64(Entity::entityType, kClientKind);
                entity.setint64(Entity::clientId, row.o_entityId);
                entity.setstring(Entity::clientName, row.o_entityName);
                entity.setstring(Entity::clientDisplayName, row.o_entityDisplayName);
            }
            routers.push_back(entity);
        }
        if (rc != 100) {
            EvDebug::Error(kVpnRouters.tag, "Failed to get enabled VPN Routers. Error [%d ...\n%s].", rc,
                           list.getErrorStr(rc).c_str());
            return call.fail(Msg::GUIMSG_DBERROR);
        }
        App::GetEnabledVpnRoutersResp response;
        response.setlistobject(App::GetEnabledVpnRoutersRespFields::routers, routers);
        return call.respond(response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetAllFirewallTopology(MessageInfo* info, std::string& xml) {
    App::GetAllFirewallTopologyReq request;
    runXmlFrame(kAllTopologies, info, xml, &request, [&](XmlCall& call) {
        // The list is the envelope's user's; a header given must still name a user.
        if (FkMessageBase* header = request.getObjectAccessor(false, 0, 0)) {
            auto* user = header->getObjectAccessor(false, KzEntities::ProcessingInstructionInfoFields::user);
            if (!user || !user->isSet(KzEntities::UserEntityFields::id)) {
                EvDebug::Error(kAllTopologies.tag, "%s", "User is not set");
                return call.fail(Msg::GUIMSG_XMLERROR);
            }
        }
        FkXmlListWriter topologies(App::GetAllFirewallTopologyRespFields::topologies);
        AppGetFirewallTopology list(nullptr);
        list.setValues(static_cast<int>(call.userId));
        const DbResult* row = nullptr;
        int rc;
        while ((rc = getNextResult(&list, &row)) == 0) writeTopology(topologies, *row);
        if (rc != 100) {
            EvDebug::Error(kAllTopologies.tag, "Failed to get firewall topology. Error [%d ...\n%s].", rc,
                           list.getErrorStr(rc).c_str());
            return call.fail(Msg::GUIMSG_DBERROR);
        }
        App::GetAllFirewallTopologyResp response;
        // The answer holds the list even when it is empty.
        if (topologies.count() == 0)
            response.setlistobject(App::GetAllFirewallTopologyRespFields::topologies,
                                   std::vector<App::FirewallTopologyInfo>());
        setNestedAppGenericResponse(response, App::GetAllFirewallTopologyRespFields::response, 0, "");
        return call.respond(topologies, response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetAllClientGroupsInTopology(MessageInfo* info, std::string& xml) {
    App::GetAllClientGroupsInTopologyReq request;
    runXmlFrame(kGroupsInTopologies, info, xml, &request, [&](XmlCall& call) {
        std::vector<KzEntities::ClientGroupEntity> groups;
        APPGetFirewallTopologyAssoc list(nullptr);
        int rows = 0, rc;
        while ((rc = getNextRow(&list, &rows, -1, 0)) == 0) {
            KzEntities::ClientGroupEntity group;
            group.setint64(KzEntities::ClientGroupEntityFields::clientGroupId, list.getDataPtr()->o_clientGroupId);
            groups.push_back(group);
        }
        if (rc != 100) {
            EvDebug::Error(kGroupsInTopologies.tag, "Failed to get firewall topology Assoc. Error [%d ...\n%s].", rc,
                           list.getErrorStr(rc).c_str());
            return call.fail(Msg::GUIMSG_DBERROR);
        }
        App::GetAllClientGroupsInTopologyResp response;
        response.setlistobject(App::GetAllClientGroupsInTopologyRespFields::clientGroups, groups);
        setNestedAppGenericResponse(response, App::GetAllClientGroupsInTopologyRespFields::response, 0, "");
        return call.respond(response);
    });
    return 0;
}

long TopologyHandlers::onMsgGetFirewallTopologyDetails(MessageInfo* info, std::string& xml) {
    App::GetFirewallTopologyDetailsReq request;
    runXmlFrame(kDetails, info, xml, &request, [&](XmlCall& call) {
        auto* entity = request.getObjectAccessor<KzEntities::FWTopologyEntity>(
            true, App::GetFirewallTopologyDetailsReqFields::topology);
        App::FirewallTopologyInfo topology;
        const int topologyId = static_cast<int>(entity->getint64(KzEntities::FWTopologyEntityFields::topologyId));
        if (!FirewallTopology::readTopology(topologyId, topology, kDetails.tag, addNetworkOptions))
            return call.fail(Msg::GUIMSG_DBERROR);
        App::GetFirewallTopologyDetailsResp response;
        response.setObjectAccessor(App::GetFirewallTopologyDetailsRespFields::topology, topology);
        setNestedAppGenericResponse(response, App::GetFirewallTopologyDetailsRespFields::response, 0, "");
        return call.respond(response);
    });
    return 0;
}
