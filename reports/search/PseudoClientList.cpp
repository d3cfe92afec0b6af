// The search cloud or index-server pool that a pseudo client stands for: its
// nodes with their service properties and, by kind, the roles of its
// servers and the pools it uses, or the client groups of a pool. Read-only,
// without a transaction; every answer returns 0.

#include "Db/Proc/AppGetAnalyticsCloudDetails.h"
#include "Db/Proc/AppGetAnalyticsRoleDetails.h"
#include "Db/Proc/AppGetIndexPoolDetails.h"
#include "Db/Proc/Qr8GetAnalyticsBZ.h"
#include "framework/XmlCall.h"
#include "platform/log/EvDebug.h"
#include "reports/search/CloudNodeRecords.h"
#include "reports/search/ReportsSearchHandlers.h"

#include <vector>

namespace {

namespace Req = App::GetPseudoClientListReqFields;
namespace Resp = App::GetPseudoClientListRespFields;
namespace Cloud = App::CloudInfoFields;
namespace Client = KzEntities::ClientEntityFields;
namespace Group = KzEntities::ClientGroupEntityFields;

constexpr int kEndOfRows = 100;

constexpr auto kPseudoClientList = indexServerList<App::GetPseudoClientListResp>("getPseudoClientList");

// The work of one kind of cloud fills the cloud and the response; the
// index-server kinds answer false when a database failure ends it early.
struct CloudWork {
    const char* tag;
    int cloudType;
    long long clientId;
    App::CloudInfo& cloud;
    App::GetPseudoClientListResp& response;
};

void contentAnalyzerCloud(CloudWork& work) {
    Qr8GetAnalyticsBZ procedure(nullptr);
    procedure.setValues(static_cast<int>(work.clientId), 2, 1, 0);
    std::vector<App::CloudNodeInfo> nodes;
    int state = 0, rc;
    while ((rc = getNextRow(&procedure, &state, -1, 0)) == 0) {
        const Qr8GetAnalyticsBZ_t& row = *procedure.getDataPtr();
        if (row.o_clientType != 1) continue;
        nodes.push_back(cloudNode(nodeClient(row.o_clientId, row.o_clientName, row.o_hostName, row.o_clientDisplayName),
                                  {{"ISENABLED", row.o_isCAEnabled},
                                   {"JVMMAXMEMORY", row.o_jvmMax},
                                   {"PORTNO", row.o_caPortNo},
                                   {"URL", row.o_caURL},
                                   {"INDEXLOCATION", row.o_indexLocation}}));
        nodes.back().setint64(App::CloudNodeInfoFields::nodeStatus, row.o_nodeStatus);
    }
    if (rc != kEndOfRows)
        EvDebug::DebugLvl(work.tag, 1, "Failed to get conent anlayzer clients info . Error [%d :%s]", rc,
                          procedure.getErrorStr(rc).c_str());
    work.cloud.setlistobject(Cloud::nodes, nodes);
    work.cloud.setObjectAccessor(Cloud::contentAnalyzer, App::ContentAnalyzerInfo());
}

std::vector<App::RoleBasedInfo> cloudRoles(long long clientId) {
    AppGetAnalyticsRoleDetails procedure(nullptr);
    procedure.setValues(static_cast<int>(clientId), 1);
    std::vector<App::RoleBasedInfo> roles;
    int state = 0;
    // The end of this fetch is not examined: a failure leaves the roles read.
    while (getNextRow(&procedure, &state, -1, 0) == 0) {
        const AppGetAnalyticsRoleDetails_t& row = *procedure.getDataPtr();
        App::RoleBasedInfo role;
        role.setint64(App::RoleBasedInfoFields::roleId, row.o_roleId);
        role.setstring(App::RoleBasedInfoFields::roleName, row.o_roleName);
        setNodeProperties(role, App::RoleBasedInfoFields::properties,
                          {{"ISENABLED", row.o_isEnabled}, {"ISCLOUDMODE", row.o_isCloudSupport}});
        roles.push_back(std::move(role));
    }
    return roles;
}

bool indexServerCloud(CloudWork& work, unsigned long userId, bool clientGiven) {
    AppGetAnalyticsCloudDetails procedure(nullptr);
    procedure.setValues(static_cast<int>(userId), static_cast<int>(work.clientId), work.cloudType);
    std::vector<App::CloudNodeInfo> nodes;
    std::vector<KzEntities::ClientEntity> pools;
    int state = 0, rc;
    while ((rc = getNextRow(&procedure, &state, -1, 0)) == 0) {
        const AppGetAnalyticsCloudDetails_t& row = *procedure.getDataPtr();
        if (row.o_clientType == 2) {
            nodes.push_back(serviceNode(row, {"WEBSERVER", row.o_isWebserver}));
            if (work.cloudType == 1)
                setNodeProperties(nodes.back(), App::CloudNodeInfoFields::properties,
                                  {{"INDEXLOCATION", row.o_defaultIndexDir}});
        } else if (row.o_clientType == 1) {
            KzEntities::ClientEntity pool;
            pool.setint64(Client::clientId, row.o_indexServerPoolClientId);
            pool.setstring(Client::clientName, row.o_indexServerPoolName);
            pool.setstring(Client::displayName, row.o_clientDisplayName);
            pools.push_back(std::move(pool));
        }
    }
    if (rc != kEndOfRows) {
        EvDebug::DebugLvl(work.tag, 1, "Failed to get index server clients info . Error [%d :%s]", rc,
                          procedure.getErrorStr(rc).c_str());
        return false;
    }
    App::SolrCloudInfo solrCloud;
    solrCloud.setlistobject(App::SolrCloudInfoFields::roles, cloudRoles(clientGiven ? work.clientId : 0));
    work.cloud.setlistobject(Cloud::nodes, nodes);
    work.cloud.setObjectAccessor(Cloud::solrCloud, solrCloud);
    work.response.setlistobject(Resp::pools, pools);
    return true;
}

bool indexServerPool(CloudWork& work) {
    AppGetIndexPoolDetails procedure(nullptr);
    procedure.setValues(static_cast<int>(work.clientId), 0);
    std::vector<App::CloudNodeInfo> nodes;
    std::vector<KzEntities::ClientGroupEntity> groups;
    int state = 0, rc;
    while ((rc = getNextRow(&procedure, &state, -1, 0)) == 0) {
        const AppGetIndexPoolDetails_t& row = *procedure.getDataPtr();
        if (row.o_clientType == 1) {
            nodes.push_back(serviceNode(row, {"INDEXLOCATION", "NA"}));
        } else if (row.o_clientType == 2) {
            KzEntities::ClientGroupEntity group;
            group.setint64(Group::clientGroupId, row.o_clientId);
            group.setstring(Group::clientGroupName, row.o_clientName);
            KzEntities::EntityFlags flags;
            flags.setint64(KzEntities::EntityFlagsFields::flag, row.o_isEnabled == 1 ? 1 : 0);
            group.setObjectAccessor(Group::flags, flags);
            groups.push_back(std::move(group));
        }
    }
    if (rc != kEndOfRows) {
        EvDebug::DebugLvl(work.tag, 1, "Failed to get index server pool info . Error [%d :%s]", rc,
                          procedure.getErrorStr(rc).c_str());
        return false;
    }
    work.response.setlistobject(Resp::clientGroups, groups);
    work.cloud.setlistobject(Cloud::nodes, nodes);
    work.cloud.setObjectAccessor(Cloud::solrCloud, App::SolrCloudInfo());
    return true;
}

}  // namespace

long ReportsSearchHandlers::getPseudoClientList(MessageInfo* info, std::string& xml) {
    App::GetPseudoClientListReq request;
    runXmlFrame(kPseudoClientList, info, xml, &request, [&](XmlCall& call) {
        auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(false, Req::client);
        const bool clientGiven = client && client->isSet(Client::clientId);
        App::GetPseudoClientListResp response;
        App::CloudInfo cloud;
        const int cloudType = static_cast<int>(request.getint64(Req::cloudType));
        cloud.setint64(Cloud::cloudType, cloudType);
        CloudWork work{call.frame.tag, cloudType, client ? client->getint64(Client::clientId) : 0, cloud, response};
        bool whole = true;
        switch (cloudType) {
        case 2: contentAnalyzerCloud(work); break;
        case 1:
        case 4:
        case 5: whole = indexServerCloud(work, call.userId, clientGiven); break;
        case 9: whole = indexServerPool(work); break;
        default: break;
        }
        // A database failure ends the work early: the reply carries no cloud.
        if (whole) response.setObjectAccessor(Resp::cloud, cloud);
        return call.respond(response);
    });
    return 0;
}
