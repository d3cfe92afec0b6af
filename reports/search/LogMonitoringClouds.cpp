// The log-monitoring analytics clouds: the clients that are their nodes,
// read from the clouds' component properties, and a new cloud with its
// nodes, made by the content-index engine. Both need capability 7.

#include "Db/Tbl/APP_ComponentProp.h"
#include "catalogue/messages/ReportsSearch.h"
#include "framework/XmlCall.h"
#include "msg/KzEntities.h"
#include "platform/entity/stores/ContentIndexEngine.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"
#include "reports/search/ReportsSearchHandlers.h"
#include "reports/search/SearchEngineFrame.h"

#include <ctime>
#include <list>
#include <memory>

namespace {

namespace Client = KzEntities::ClientEntityFields;

constexpr int kLogMonitoringCapability = 7;
constexpr int kEndOfRows = 100;
constexpr unsigned long kLogMonitoringNodeType = 24;

// The rows of the log-monitoring clouds: each cloud's own row and its node
// rows (one blank and three tabs between the halves).
constexpr char kLogMonitoringRows[] =
    "Id IN (SELECT componentId FROM APP_ComponentProp WITH (NOLOCK) WHERE componentType=2 AND propertyTypeId=1014 "
    "AND stringval = 'LM 1.0' AND modified=0) \t\t\tOR  (propertytypeid = 1008 AND componentId IN (SELECT "
    "componentId FROM APP_ComponentProp WITH (NOLOCK) WHERE componentType=2 AND propertyTypeId=1014 AND stringval "
    "= 'LM 1.0' AND modified=0))";

bool hasLogMonitoringCapability(XmlCall& call) {
    if (call.security.userHasCapability(call.userId, kLogMonitoringCapability) == 1) return true;
    EvDebug::Error(call.frame.tag, "User [%s] does not have visibility permissions for Rarazize",
                   searchEngineCaller(call).c_str());
    return false;
}

constexpr XmlFrame logMonitoringFrame(const char* tag) {
    return searchEngineReading(tag).sets(EVGui::RegisterSubsystem, KzEntities::RegisterSubsystem);
}

constexpr auto kLMEnabledNodes = logMonitoringFrame("getLMEnabledNodes");
// A refused create answers code 1 with the security text.
constexpr auto kCreateLMCloud =
    logMonitoringFrame("createLMAnalyticsCloud").rights(hasLogMonitoringCapability).rightsFirst();

}  // namespace

long ReportsSearchHandlers::getLMEnabledNodes(MessageInfo* info, std::string& xml) {
    EVGui::GetLMCloudNodeReq request;
    EvSecurityCheck security(static_cast<long long>(info->requestValue()));
    const bool visible = security.userHasCapability(info->userId, kLogMonitoringCapability) == 1;
    // A caller without the capability gets the empty list; the request is not read.
    return runXmlFrame(kLMEnabledNodes, info, xml, visible ? &request : nullptr, [&](XmlCall& call) -> long {
        EVGui::GetLMCloudNodeResp response;
        if (!visible) {
            EvDebug::Error(call.frame.tag, "User [%s] does not have visibility permissions for Rarazize",
                           searchEngineCaller(call).c_str());
            return call.respond(response);
        }
        APP_ComponentProp rows(nullptr);
        rows.setWhere(kLogMonitoringRows);
        auto* nodes = response.getlistobject<KzEntities::ClientEntity>(EVGui::GetLMCloudNodeRespFields::nodes, true);
        // One entity for every row: a node carries the name of the last cloud row read before it.
        KzEntities::ClientEntity node;
        int state = 0, rc;
        while ((rc = getNextRow(&rows, &state, -1, 0)) == 0) {
            const APP_ComponentProp_t& row = *rows.getDataPtr();
            // The where text takes node rows whatever their state: a node that left its cloud is not listed.
            if (row.modified != 0) continue;
            if (row.propertyTypeId == ContentIndexCloudProperty::kName) {
                node.setstring(Client::clientName, row.stringVal ? row.stringVal : "");
            } else if (row.propertyTypeId == ContentIndexCloudProperty::kNode) {
                node.setint64(Client::clientId, row.longVal);
                nodes->push_back(node);
            }
        }
        if (rc != kEndOfRows && state == 0) {
            EvDebug::Error(call.frame.tag, "Failed to get LM analytics node list. Error [%d].", rc);
            return call.fail(Msg::LMAnalyticsNodesNotRead);
        }
        return call.respond(response);
    });
}

long ReportsSearchHandlers::createLMAnalyticsCloud(MessageInfo* info, std::string& xml) {
    namespace Req = EVGui::LMCreateCloudReqFields;
    EVGui::LMCreateCloudReq request;
    long engineCode = 0;
    const long result = runXmlFrame(kCreateLMCloud, info, xml, &request, [&](XmlCall& call) -> long {
        EvDebug::DebugLvl(call.frame.tag, 2, "%s", "going to create LM Analytics cloud");
        EvDebug::DebugLvl(call.frame.tag, 7, "%s", "creating LM Analytics cloud");
        const std::string name = request.getstring(Req::cloudName);
        std::string error;
        ContentIndexEngine engine;
        if (engine.addCloud(name, ContentIndexEngine::kLogMonitoringKind, 0, 0, static_cast<long long>(time(nullptr)),
                            error, nullptr) != 0) {
            EvDebug::Error(call.frame.tag, "Error [%d :%s] returned from addCloud.", 1, error.c_str());
            return call.fail(Msg::LMAnalyticsCloudNotCreated);
        }
        auto cloud = std::make_unique<ContentIndexEngine>();
        if (int rc = cloud->getCloudFromName(name, nullptr)) {
            EvDebug::Error(call.frame.tag, "Failed to get Cloud Name. ErrorCode[%d : %s]", rc, error.c_str());
            engineCode = rc;
            return call.answerFailure(rc, "");
        }
        std::list<unsigned long> clients, types;
        if (auto* nodes = request.getlistobject<KzEntities::ClientEntity>(Req::nodes, false)) {
            for (KzEntities::ClientEntity& node : *nodes) {
                clients.push_back(static_cast<unsigned long>(node.getint64(Client::clientId)));
                types.push_back(kLogMonitoringNodeType);
            }
        }
        // The cloud stays when its nodes cannot be assigned.
        if (int rc = cloud->addCloudClientList(clients, types, error, nullptr)) {
            EvDebug::Error(call.frame.tag, "Failed to assign node to cloud [%s]. ErrorCode[%d :%s]", name.c_str(), rc,
                           error.c_str());
            engineCode = rc;
            return call.answerFailure(rc, "");
        }
        return call.respondGeneric();
    });
    return result != 0 ? result : engineCode;
}
