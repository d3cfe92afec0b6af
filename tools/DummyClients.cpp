// Dummy clients: a client the console registers by name, host name and
// operating-system family before any software is installed, marked as a
// dummy client for the firewall settings. The client and its mark are one
// write.

#include "catalogue/messages/Tools.h"
#include "framework/LegacyFrame.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/classes/KZClientCreation.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/KZHalvornInfo.h"
#include "tools/ToolsHandlers.h"

#include <list>
#include <optional>
#include <string>

namespace {

constexpr const char* kTag = "EvAppMgr::onCreateDummyClient";
constexpr long kRefusalCondition = 12;

// The console's family texts, compared exactly.
std::optional<int> familyOf(const std::string& text) {
    if (text == "WINDOWS") return KZClientCreation::kWindows;
    if (text == "UNIX") return KZClientCreation::kUnix;
    return std::nullopt;
}

// What the request names, read down its one path of nested records.
struct DummyClient {
    bool given = false;  // the request's client composition is there
    std::string name, hostName;
    std::optional<int> family;
};

DummyClient dummyClientOf(KZInstallManager::CreateDummyClientReq& request) {
    DummyClient client;
    auto* composition = request.getObjectAccessor<KZInstallManager::ClientsComposition>(
        false, KZInstallManager::CreateDummyClientReqFields::composition);
    if (!composition) return client;
    client.given = true;
    auto* information =
        composition->getObjectAccessor<App::ClientInfo>(false, KZInstallManager::ClientsCompositionFields::clientInfo);
    auto* record =
        information ? information->getObjectAccessor<App::Client>(false, App::ClientInfoFields::client) : nullptr;
    if (!record) return client;
    if (auto* identity = record->getObjectAccessor<KzEntities::ClientEntity>(false, App::ClientFields::clientEntity)) {
        client.name = identity->getstring(KzEntities::ClientEntityFields::clientName);
        client.hostName = identity->isSet(KzEntities::ClientEntityFields::hostName)
                              ? identity->getstring(KzEntities::ClientEntityFields::hostName)
                              : client.name;
    }
    if (auto* platform = record->getObjectAccessor<App::Record18>(false, App::ClientFields::platform))
        client.family = familyOf(platform->getstring(App::Record18Fields::osType));
    return client;
}

// Only a manager of the central server registers clients. A refused caller
// also gets a failure status on its socket, and an alert is raised. A closed
// console session is refused before anything is asked, so its answer
// carries no text. Requests of message type 16 have no browser session.
bool mayCreateDummyClient(XmlCall& call) {
    if (call.info->messageType != MessageInfo::kNoBrowserSessionType && !browserSessionOpen(call.info, kTag))
        return false;
    if (call.security.canManageRarazize(call.userId, static_cast<long>(KZHalvornInfo::kLocalHalvornId)) == 1)
        return true;
    const std::string refusal = call.security.getResponseString();
    sendLegacyFailure(call.info, refusal);
    EvAlertEx alert;
    alert.setWhomId(static_cast<long>(call.userId), nullptr);
    alert.setCondition(kRefusalCondition);
    alert.setComment(refusal);
    alert.sendAlert(0, 0, 0);
    return false;
}

// The session and the rights come first, before the request is decoded; the
// client's creation nests in the request's transaction.
constexpr auto kCreateDummyClient = XmlFrame::console(kTag)
                                        .owned()
                                        .rights(mayCreateDummyClient)
                                        .rightsFirst()
                                        .lines(kErrorLines.withDecode("ErrorCode [%d] returned from unserialize."));

// Creates the client and marks it; false (logged) when either fails.
bool createMarkedClient(XmlCall& call, const DummyClient& client) {
    unsigned long existing = 0;
    KZClient(client.name, false, 0).getClientId(existing);
    if (existing != 0) {
        EvDebug::Error(kTag, "Client [%s] already exists", client.name.c_str());
        return false;
    }
    KZClientCreation creation;
    std::list<KZInstallManager::AddOnComponents> addOns;
    if (creation.Initialize(client.name, static_cast<TMMsg::InstallOSType>(*client.family), client.hostName, addOns,
                            false) != 0 ||
        creation.Execute() != 0)
        return false;
    const long long id = creation.getClientId();
    if (id == 0) return true;
    KZClient created(static_cast<unsigned long>(id));
    int status = created.lookup(call.tran);
    if (status == 0) status = created.setDummyClientForFirewallSet();
    if (status == 0) status = created.update(call.tran);
    if (status != 0) {
        EvDebug::Error(kTag, "Error [%d] marking client [%s] as a dummy client: %s", status, client.name.c_str(),
                       created.getErrorString(status).c_str());
        return false;
    }
    return true;
}

}  // namespace

long ToolsHandlers::onCreateDummyClient(MessageInfo* info, std::string& xml) {
    EvDebug::DebugLvl(kTag, 3, "recvd request [%s]", xml.c_str());
    KZInstallManager::CreateDummyClientReq request;
    const long result = runXmlFrame(kCreateDummyClient, info, xml, &request, [&](XmlCall& call) -> long {
        const DummyClient client = dummyClientOf(request);
        unsigned long failure = Msg::DummyClientCreationFailed;
        if (client.given && (client.name.empty() || !client.family)) {
            EvDebug::Error(kTag, "Client name [%s] or osType [%d] is not correct", client.name.c_str(),
                           client.family.value_or(-1));
            failure = Msg::DummyClientArgumentsInvalid;
        } else if (client.given && createMarkedClient(call, client)) {
            return call.respondGeneric();
        }
        EvDebug::Error(kTag, "%s", "Dummy client creation failed");
        if (failure == Msg::DummyClientCreationFailed) call.event << client.name;
        return call.fail(failure);
    });
    if (result != 0) EvDebug::Error(kTag, "%s", "sending xml error to gui");
    EvDebug::DebugLvl(kTag, 3, "sending response xml [%s]", xml.c_str());
    return 0;
}
