// The member-server lists of the Office 365 pseudo clients: the Exchange
// procedure (App::GetExchangeMemberClientsReq answered by App::MemberServers),
// the SharePoint adapter operation and the OneDrive reader of EvExternal.

#include "platform/entity/services/CloudMemberServers.h"

#include "catalogue/AppType.h"
#include "msg/App.h"
#include "msg/Jov.h"
#include "msg/KzEntities.h"
#include "platform/db/App_ExecuteSP.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/DbRemoteExecUtil.h"
#include "platform/event/EvExternal.h"

#include <list>

int cloudMemberServers(unsigned long pseudoClientId, unsigned long appType, std::vector<CloudMemberServer>& servers) {
    std::list<unsigned long long> nodes;
    if (DbRemoteExecUtil::GetAccessNodes(nodes, pseudoClientId, appType) != 0) return 1;
    for (unsigned long long node : nodes) {
        CloudMemberServer server;
        server.clientId = static_cast<unsigned long>(node);
        KZClient(server.clientId).getName(server.clientName);
        servers.push_back(std::move(server));
    }
    return 0;
}

namespace {

std::vector<KzEntities::ClientEntity> clientEntities(const std::vector<CloudMemberServer>& servers) {
    std::vector<KzEntities::ClientEntity> entities(servers.size());
    for (size_t i = 0; i < servers.size(); ++i) {
        entities[i].setint64(KzEntities::ClientEntityFields::clientId, servers[i].clientId);
        entities[i].setstring(KzEntities::ClientEntityFields::clientName, servers[i].clientName);
    }
    return entities;
}

int exchangeMemberClients(DBtran*, const std::string& requestText, std::string& responseText, std::string& error) {
    App::GetExchangeMemberClientsReq request;
    if (request.unserialize(requestText) != 0) {
        error = "the member-client request cannot be read";
        return -1;
    }
    std::vector<CloudMemberServer> servers;
    if (cloudMemberServers(static_cast<uint32_t>(request.getint64(App::GetExchangeMemberClientsReqFields::clientId)),
                           AppType::ExchangeTrindle, servers) != 0) {
        error = "the member servers cannot be read";
        return 1;
    }
    std::vector<App::MemberServer> members(servers.size());
    for (size_t i = 0; i < servers.size(); ++i) {
        auto* entity = members[i].getObjectAccessor<KzEntities::GenericEntity>(true, App::MemberServerFields::entity);
        entity->setint64(KzEntities::GenericEntityFields::clientId, servers[i].clientId);
        entity->setstring(KzEntities::GenericEntityFields::clientName, servers[i].clientName);
    }
    App::MemberServers response;
    response.setlistobject(App::MemberServersFields::servers, members);
    if (response.serialize(responseText, true) != 0) {
        error = "the member servers cannot be written";
        return 1;
    }
    return 0;
}

bool oneDriveMemberServers(Jov::GetOffice365OneDriveV2MemberServerResp& reply, unsigned long clientId) {
    std::vector<CloudMemberServer> servers;
    if (cloudMemberServers(clientId, AppType::CloudApps, servers) != 0) return false;
    reply.setlistobject(Jov::GetOffice365OneDriveV2MemberServerRespFields::memberServers, clientEntities(servers));
    return true;
}

App_ExecuteSPRegistration exchangeMemberClientsRunner(App::GetExchangeMemberClientsReq().getTagID(),
                                                      exchangeMemberClients);

struct OneDriveReaderRegistration {
    OneDriveReaderRegistration() { EvExternal::setOneDriveMemberServerReader(oneDriveMemberServers); }
} oneDriveReaderRegistration;

}  // namespace

int SharePointWebSitePlanPolicyAssociation::GetO365SharePointMemberServers(
    int clientId, std::vector<KzEntities::ClientEntity>* memberServers, std::string& error, int) {
    std::vector<CloudMemberServer> servers;
    if (cloudMemberServers(static_cast<uint32_t>(clientId), AppType::SharePoint, servers) != 0) {
        error = "the member servers of client " + std::to_string(clientId) + " cannot be read";
        return fail(1, error);
    }
    if (memberServers) *memberServers = clientEntities(servers);
    return 0;
}
