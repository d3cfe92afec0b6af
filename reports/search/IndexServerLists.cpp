// The index servers and the analytics servers beside them: the lists of a
// cluster, role and cloud type, the index-server group of a type, the roles
// and analytics media servers of one client, the nodes of one pool.
// Read-only, without a transaction; every answer returns 0.

#include "Db/Proc/AppGetIndexPoolDetails.h"
#include "Db/Proc/AppGetIndexServerGroup.h"
#include "Db/Proc/AppGetIndexServerList.h"
#include "Db/Proc/Qr8GetAnalyticsBZ.h"
#include "Db/Proc/Qr8GetAnalyticsRoles.h"
#include "framework/XmlCall.h"
#include "platform/log/EvDebug.h"
#include "reports/search/CloudNodeRecords.h"
#include "reports/search/ReportsSearchHandlers.h"

#include <cstdint>
#include <vector>

namespace {

namespace Client = KzEntities::ClientEntityFields;

constexpr int kEndOfRows = 100;

constexpr auto kIndexServerList = indexServerList<App::IndexServerListResp>("getIndexServerList");
constexpr auto kIndexServerGroup = indexServerList<App::IndexServerGroupResp>("getIndexServerGroup");
constexpr auto kIndexServerRoles = indexServerList<App::GetAnalyticsServersRolesResp>("getIndexServerRoles");
constexpr auto kAnalyticsBZList = indexServerList<App::GetAnalyticsBZListResp>("getAnalyticsBZList");
constexpr auto kIndexServerPoolNodes = indexServerList<App::GetPoolNodeListResp>("getIndexServerPoolNodes");

// Field 0#0 of the request's record in `field`; 0 when it is absent.
template <class Record>
long long idIn(FkMessageBase& request, const FkField& field, const FkField& id) {
    auto* record = request.getObjectAccessor<Record>(false, field);
    return record ? record->getint64(id) : 0;
}

// The response: the document of the procedure's one row, its message taken
// whole or decoded from its text (the decoder's outcome ignored); no row
// leaves the response empty.
template <class Procedure, class Response>
long answerDocument(XmlCall& call, Procedure& procedure, Response& response) {
    bool taken = false;
    if (getOneDocument(&procedure, response, &taken) == 0 && !taken && procedure.getDataPtr()->o_xmlOut)
        (void)response.unserialize(procedure.getDataPtr()->o_xmlOut);
    return call.respond(response);
}

}  // namespace

long ReportsSearchHandlers::getIndexServerList(MessageInfo* info, std::string& xml) {
    namespace Req = App::IndexServerListReqFields;
    App::IndexServerListReq request;
    runXmlFrame(kIndexServerList, info, xml, &request, [&](XmlCall& call) {
        const int clusterType = static_cast<int>(request.getint64(Req::clusterType));
        const int roleType = static_cast<int>(request.getint64(Req::roleType));
        const int cloudType = static_cast<int>(request.getint64(Req::cloudType));
        EvDebug::DebugLvl(call.frame.tag, 7, "clusterType =  [%d], roleType =  [%d], cloudType =  [%d]", clusterType,
                          roleType, cloudType);
        AppGetIndexServerList procedure(nullptr);
        procedure.setValues(clusterType, roleType, cloudType);
        App::IndexServerListResp response;
        return answerDocument(call, procedure, response);
    });
    return 0;
}

long ReportsSearchHandlers::getIndexServerGroup(MessageInfo* info, std::string& xml) {
    App::IndexServerGroupReq request;
    runXmlFrame(kIndexServerGroup, info, xml, &request, [&](XmlCall& call) {
        const int type = static_cast<int>(request.getint64(App::IndexServerGroupReqFields::groupType));
        EvDebug::DebugLvl(call.frame.tag, 7, "Type =  [%d]", type);
        AppGetIndexServerGroup procedure(nullptr);
        procedure.setValues(type);
        App::IndexServerGroupResp response;
        return answerDocument(call, procedure, response);
    });
    return 0;
}

long ReportsSearchHandlers::getIndexServerRoles(MessageInfo* info, std::string& xml) {
    namespace Req = App::GetAnalyticsServersRolesReqFields;
    App::GetAnalyticsServersRolesReq request;
    runXmlFrame(kIndexServerRoles, info, xml, &request, [&](XmlCall& call) {
        const int clientId = static_cast<int>(idIn<KzEntities::ClientEntity>(request, Req::client, Client::clientId));
        EvDebug::DebugLvl(call.frame.tag, 7, "clientId =  [%d]", clientId);
        Qr8GetAnalyticsRoles procedure(nullptr);
        procedure.setValues(clientId);
        std::vector<int64_t> roles;
        int state = 0, rc;
        while ((rc = getNextRow(&procedure, &state, -1, 0)) == 0) roles.push_back(procedure.getDataPtr()->o_roleId);
        if (rc != kEndOfRows)
            EvDebug::DebugLvl(call.frame.tag, 1, "Failed to get analytics engine found for BzId [%d]. Error [%d :%s]",
                              clientId, rc, procedure.getErrorStr(rc).c_str());
        App::GetAnalyticsServersRolesResp response;
        response.setlistint64(App::GetAnalyticsServersRolesRespFields::roles, roles);
        return call.respond(response);
    });
    return 0;
}

long ReportsSearchHandlers::getAnalyticsBZList(MessageInfo* info, std::string& xml) {
    namespace Req = App::GetAnalyticsBZListReqFields;
    App::GetAnalyticsBZListReq request;
    runXmlFrame(kAnalyticsBZList, info, xml, &request, [&](XmlCall& call) {
        const int clientId = static_cast<int>(idIn<KzEntities::ClientEntity>(request, Req::client, Client::clientId));
        Qr8GetAnalyticsBZ procedure(nullptr);
        procedure.setValues(clientId, 1, 1, 0);
        App::GetAnalyticsBZListResp response;
        auto* servers =
            response.getlistobject<KzEntities::ClientEntity>(App::GetAnalyticsBZListRespFields::mediaServers, true);
        KzEntities::ClientEntity server;
        int state = 0, rc;
        while ((rc = getNextRow(&procedure, &state, -1, 0)) == 0) {
            server.setint64(Client::clientId, procedure.getDataPtr()->o_clientId);
            server.setstring(Client::clientName, procedure.getDataPtr()->o_clientName);
            servers->push_back(server);
        }
        if (rc != kEndOfRows)
            EvDebug::DebugLvl(call.frame.tag, 1, "Failed to get analytics bz info . Error [%d :%s]", rc,
                              procedure.getErrorStr(rc).c_str());
        return call.respond(response);
    });
    return 0;
}

long ReportsSearchHandlers::getIndexServerPoolNodes(MessageInfo* info, std::string& xml) {
    App::GetPoolNodeListReq request;
    runXmlFrame(kIndexServerPoolNodes, info, xml, &request, [&](XmlCall& call) {
        const int poolId = static_cast<int>(idIn<KzEntities::IndexServerPoolEntity>(
            request, App::GetPoolNodeListReqFields::pool, KzEntities::IndexServerPoolEntityFields::poolClientId));
        EvDebug::DebugLvl(call.frame.tag, 7, "Index server pool client id =  [%d]", poolId);
        AppGetIndexPoolDetails procedure(nullptr);
        procedure.setValues(poolId, 1);
        std::vector<App::CloudNodeInfo> nodes;
        int state = 0, rc;
        while ((rc = getNextRow(&procedure, &state, -1, 0)) == 0) {
            const AppGetIndexPoolDetails_t& row = *procedure.getDataPtr();
            if (row.o_clientType != 1) continue;
            nodes.push_back(serviceNode(row, {"WEBSERVER", row.o_isWebserver}));
        }
        App::GetPoolNodeListResp response;
        if (rc == kEndOfRows) {
            response.setlistobject(App::GetPoolNodeListRespFields::nodes, nodes);
        } else {
            EvDebug::DebugLvl(call.frame.tag, 1, "Failed to get index server pool nodes info . Error [%d :%s]", rc,
                              procedure.getErrorStr(rc).c_str());
        }
        return call.respond(response);
    });
    return 0;
}
