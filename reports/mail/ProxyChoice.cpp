// The member-server choice for the Office 365 pseudo clients: each list is
// read from its own source, then tried in order on a fresh network object.

#include "catalogue/AppType.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/ReportsMail.h"
#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/services/CloudMemberServers.h"
#include "platform/entity/services/KzdSession.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/XMLDecoder.h"
#include "platform/net/CKzNetwork.h"
#include "reports/mail/ReportsMailHandlers.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "getPhysicalClientForO365";
constexpr int kNotChosen = 1;

struct ScanLines {
    const char* check;
    const char* use;
};
constexpr ScanLines kDiscoveryLines{"Checking client id [%d/%s] available for discovery",
                                    "Using client [%d/%s] for discovery"};
constexpr ScanLines kPlainLines{"Checking client id [%d/%s] available", "Using client [%d/%s]"};

// The first candidate that a connection reaches, in list order; client 0 is
// no candidate.
bool chooseReachable(const std::vector<CloudMemberServer>& candidates, const ScanLines& lines, int& chosenClientId) {
    for (const CloudMemberServer& candidate : candidates) {
        if (candidate.clientId == 0) continue;
        const int id = static_cast<int>(candidate.clientId);
        const char* name = candidate.clientName.c_str();
        EvDebug::DebugLvl(kTag, 7, lines.check, id, name);
        CKzNetwork network;
        if (AttemptSessionAttach(network, candidate.clientId) == 1) {
            chosenClientId = id;
            EvDebug::Error(kTag, lines.use, id, name);
            return true;
        }
        EvDebug::Error(kTag, "AttemptSessionAttach to client id  [%d/%s] failed", id, name);
    }
    EvDebug::Error(kTag, "%s", "No proxy member servers found");
    return false;
}

std::vector<CloudMemberServer> candidatesOf(const std::vector<KzEntities::ClientEntity>* entities) {
    std::vector<CloudMemberServer> candidates;
    if (!entities) return candidates;
    for (const KzEntities::ClientEntity& entity : *entities)
        candidates.push_back({static_cast<uint32_t>(entity.getint64(KzEntities::ClientEntityFields::clientId)),
                              entity.getstring(KzEntities::ClientEntityFields::clientName)});
    return candidates;
}

std::vector<CloudMemberServer> candidatesOf(App::MemberServers& members) {
    std::vector<CloudMemberServer> candidates;
    auto* list = members.getlistobject<App::MemberServer>(App::MemberServersFields::servers, false);
    if (!list) return candidates;
    for (App::MemberServer& member : *list) {
        auto* entity = member.getObjectAccessor<KzEntities::GenericEntity>(false, App::MemberServerFields::entity);
        if (!entity) continue;
        candidates.push_back({static_cast<uint32_t>(entity->getint64(KzEntities::GenericEntityFields::clientId)),
                              entity->getstring(KzEntities::GenericEntityFields::clientName)});
    }
    return candidates;
}

// The message's status, its text in the caller's error text.
int failWith(unsigned long message, std::string& errorText) {
    char text[1024] = {};
    EvEvent().evPrintf(message, text, sizeof text, 0);
    errorText = text;
    return static_cast<int>(message);
}

}  // namespace

int ReportsMailHandlers::getPhysicalClientForO365(int pseudoClientId, int appType, int& chosenClientId,
                                                  std::string& errorText) {
    if (appType == AppType::ExchangeTrindle)
        return getPhysicalClientForExchangeDiscovery(pseudoClientId, chosenClientId, errorText);
    if (appType == AppType::SharePoint)
        return getPhysicalClientForSharepoint(pseudoClientId, chosenClientId, errorText);
    if (appType == AppType::CloudApps) return getPhysicalClientForOnedrive(pseudoClientId, chosenClientId, errorText);
    EvDebug::Error(kTag, "Unknown AppType : %d", appType);
    return kNotChosen;
}

int ReportsMailHandlers::getPhysicalClientForExchangeDiscovery(int pseudoClientId, int& chosenClientId,
                                                               std::string& errorText) {
    App::GetExchangeMemberClientsReq request;
    request.setint64(App::GetExchangeMemberClientsReqFields::clientId, pseudoClientId);
    std::string input;
    if (int rc = request.serialize(input)) {
        EvDebug::Error(kTag, "Error : Failed to serialize GetExchangeMemberClientsReq. ErrorCode [%d].", rc);
        return failWith(Msg::GUIMSG_XMLERROR, errorText);
    }
    std::string output;
    if (int rc = App_ExecuteSP::executeStoredProcedure(request.getTagID(), input, output, nullptr)) {
        EvDebug::Error(kTag, "Error : Failed to execute GetExchangeMemberClientsReq ErrorCode [%d] Input[%s].", rc,
                       input.c_str());
        return failWith(Msg::DiscoveryNotBegun, errorText);
    }
    App::MemberServers members;
    if (int rc = XMLDecoder().unSerialize(members, output, nullptr)) {
        EvDebug::Error(kTag, "Error : Failed to unserialize App::MemberServers. ErrorCode [%d].", rc);
        return failWith(Msg::GUIMSG_XMLERROR, errorText);
    }
    if (!chooseReachable(candidatesOf(members), kDiscoveryLines, chosenClientId))
        return failWith(Msg::NoProxyReachable, errorText);
    return 0;
}

int ReportsMailHandlers::getPhysicalClientForSharepoint(int pseudoClientId, int& chosenClientId, std::string&) {
    std::vector<KzEntities::ClientEntity> servers;
    std::string error;
    if (int rc = SharePointWebSitePlanPolicyAssociation().GetO365SharePointMemberServers(pseudoClientId, &servers,
                                                                                         error, 0)) {
        EvDebug::Error(kTag, "Error : Failed to get list of sharepoint member server ErrorCode [%d] ErrorMessage[%s].",
                       rc, error.c_str());
        return rc;
    }
    return chooseReachable(candidatesOf(&servers), kPlainLines, chosenClientId) ? 0 : kNotChosen;
}

int ReportsMailHandlers::getPhysicalClientForOnedrive(int pseudoClientId, int& chosenClientId, std::string&) {
    Jov::GetOffice365OneDriveV2MemberServerResp reply;
    if (!EvExternal(0).GetOffice365OneDriveV2MemberServer(reply, pseudoClientId, 0)) {
        EvDebug::Error(kTag, "Error : Failed to get list of onedrive member server ErrorCode [%d] ErrorMessage[%s].", 0,
                       "");
        return kNotChosen;
    }
    const auto* servers = reply.getlistobject<KzEntities::ClientEntity>(
        Jov::GetOffice365OneDriveV2MemberServerRespFields::memberServers, false);
    return chooseReachable(candidatesOf(servers), kPlainLines, chosenClientId) ? 0 : kNotChosen;
}
