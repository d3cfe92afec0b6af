// Two client lists of the console as XML: every client with its names,
// host, domain and ports for the name picker, and the clients that serve a
// Documentum instance's storage-agent and full-text-index roles, now or as
// its subclients recorded them at a point in time.

#include "Db/Proc/AppGetClientListForNameControl.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/EVGui.h"
#include "msg/Jov.h"
#include "platform/base/KZDate.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/security/EvSecurityCheck.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <vector>

namespace {

constexpr unsigned long kServerClient = 2;
constexpr unsigned long kLocalHalvorn = 2;

constexpr auto kNameControlClients =
    XmlFrame::console("onMsgGetClientListForNameControl")
        .sets(EVGui::RegisterSubsystem)
        .lines(kDefaultLines.withEncode("Error [%d] return from EVGui::GetClientForNameControlResp::serialize."));

constexpr auto kDocumentumClients =
    XmlFrame::console("onMsgGetDocumentumClientList")
        .sets(Jov::RegisterSubsystem)
        .lines(kDefaultLines.withEncode("Error [%d] returned from respErr::serialize."));

// Whether a network name is numeric: its characters from the first, at most
// the name's length less the domain's (as an unsigned difference), are
// digits up to the first '.'. Never reads past the name's end.
bool isNumericName(const char* network, const char* domain) {
    const uint64_t limit = static_cast<uint64_t>(std::strlen(network)) - static_cast<uint64_t>(std::strlen(domain));
    for (uint64_t i = 0; i < limit; ++i) {
        const char c = network[i];
        if (c == '.') return true;
        if (c < '0' || c > '9') return false;
    }
    return true;
}

void setStatus(EVGui::GetClientForNameControlResp& response, int status, const std::string& text) {
    auto* error =
        response.getObjectAccessor<EVGui::ErrorInfo>(true, EVGui::GetClientForNameControlRespFields::errorInfo);
    error->setint64(EVGui::ErrorInfoFields::errorCode, status);
    if (!text.empty()) error->setstring(EVGui::ErrorInfoFields::errorString, text);
}

// Appends the client once, with its name.
void collect(std::vector<Jov::IdName>& clients, const std::list<unsigned long>& ids) {
    for (unsigned long id : ids) {
        const bool known = std::any_of(clients.begin(), clients.end(), [&](const Jov::IdName& client) {
            return client.getint64(Jov::IdNameFields::id) == static_cast<int64_t>(id);
        });
        if (known) continue;
        std::string name;
        KZClient(id).getName(name);
        Jov::IdName& client = clients.emplace_back();
        client.setint64(Jov::IdNameFields::id, static_cast<int64_t>(id));
        client.setstring(Jov::IdNameFields::name, name);
    }
}

template <class Entity>
void collectRoles(std::vector<Jov::IdName>& clients, Entity& entity) {
    std::list<unsigned long> ids;
    std::list<std::string> firsts, seconds;
    entity.getSAList(ids, firsts, seconds);
    collect(clients, ids);
    ids.clear();
    entity.getFTIList(ids, firsts, seconds);
    collect(clients, ids);
}

}  // namespace

long EntityDeletionHandlers::onMsgGetClientListForNameControl(MessageInfo* info, std::string& xml) {
    runXmlFrame(kNameControlClients, info, xml, nullptr, [&](XmlCall& call) -> long {
        namespace C = EVGui::ClientFields;
        EVGui::GetClientForNameControlResp response;
        EvSecurityCheck security(static_cast<long long>(info->requestValue()));
        if (!security.canManageRarazize(info->userId, 0)) {
            call.event.Error(kNameControlClients.tag, "Failed security check. Error: [%s].",
                             security.getResponseString().c_str());
            setStatus(response, 0, security.getResponseString());
            return call.respond(response);
        }
        AppGetClientListForNameControl list(nullptr);
        list.setValues();
        // Each client written as its row is read, no message made.
        FkXmlListWriter clients(EVGui::GetClientForNameControlRespFields::clients);
        int rows = 0, rc;
        while ((rc = getNextRow(&list, &rows, -1, 0)) == 0) {
            const AppGetClientListForNameControl_t& row = *list.getDataPtr();
            if (static_cast<unsigned long>(row.o_id) == kServerClient) continue;
            clients.item()
                .number(C::clientId, row.o_id)
                .text(C::clientName, row.o_name)
                .text(C::networkName, row.o_networkName)
                .text(C::hostName, row.o_oqHostName)
                .text(C::domain, isNumericName(row.o_networkName, row.o_domain) ? "" : row.o_domain)
                .number(C::clientServicePort, row.o_kzdPort)
                .number(C::evMgrPort, row.o_evMgrcPort)
                .number(C::migratedClient, row.o_grcMigratedClient != 0 ? 1 : 0)
                .end();
        }
        if (rc != 100) {
            call.event.Error(kNameControlClients.tag, "Error [%d] return from onMsgGetClientListForNameControl", rc);
            setStatus(response, 0, list.getErrorStr(rc));
            return call.respond(response);
        }
        setStatus(response, 1, "");
        // The answer holds the list even when it is empty.
        if (clients.count() == 0)
            response.setlistobject(EVGui::GetClientForNameControlRespFields::clients, std::vector<EVGui::Client>());
        return call.respond(clients, response);
    });
    return 0;
}

long EntityDeletionHandlers::onMsgGetDocumentumClientList(MessageInfo* info, std::string& xml) {
    Jov::GetDocumentumClientReq request;
    runXmlFrame(kDocumentumClients, info, xml, &request, [&](XmlCall& call) -> long {
        namespace R = Jov::GetDocumentumClientReqFields;
        unsigned long halvorn = static_cast<unsigned long>(request.getint64(R::halvornId));
        if (halvorn == 0) halvorn = kLocalHalvorn;
        const auto client = static_cast<unsigned long>(request.getint64(R::clientId));
        const auto type = static_cast<unsigned long>(request.getint64(R::appTypeId));
        const auto instanceId = static_cast<unsigned long>(request.getint64(R::instanceId));
        KZDate pointInTime(static_cast<long>(request.getint64(R::pointInTime)));
        std::vector<Jov::IdName> clients;
        int code = 0;
        if (request.getint64(R::pointInTime) != 0) {
            std::list<std::string> applications;
            code = ClientApplicationList::getApplications(applications, halvorn, client, type, instanceId, 0, nullptr,
                                                          false);
            for (const std::string& text : applications) {
                ApplicationId application(text);
                code = application.getApplicationId();
                if (code != 0) continue;
                auto* subclient = dynamic_cast<DocumentumSubclient*>(application.getSubclient());
                if (!subclient) continue;
                subclient->setRefTime(pointInTime);
                collectRoles(clients, *subclient);
            }
        } else {
            DocumentumInstance instance(instanceId);
            instance.setRefTime(pointInTime);
            collectRoles(clients, instance);
        }
        if (code != 0) return call.answerFailure(code, "");
        Jov::GetDocumentumClientResp response;
        response.setlistobject(Jov::GetDocumentumClientRespFields::clients, clients);
        return call.respond(response);
    });
    return 0;
}
