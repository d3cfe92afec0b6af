// The upgrade of one client's software, started through the install manager
// on the handler's transaction. Every failure answers one code, with the
// rights refusal's text or the upgrade's failure message.

#include "catalogue/messages/EntitySetting.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/InstallRequestAnswers.h"
#include "framework/XmlCall.h"
#include "framework/XmlErrors.h"
#include "framework/XmlFrame.h"
#include "msg/KZInstallManager.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/services/InstallManagerService.h"

#include <string>

namespace {

constexpr const char* kTag = "::onMsgUpgradeClient";
constexpr unsigned long kClientNotFound = 0x40000c0;
constexpr long kLocalHalvorn = 2;

std::string upgradeMessage(unsigned long messageId, const std::string& clientName) {
    EvEvent event;
    event << clientName;
    return event.evPrintf(messageId);
}

// Every failure: the rights refusal's or the worker's text; the message
// layer, the decode and the transaction fail with the message of no client.
int upgradeFailure(const XmlFrame&, const XmlFailure& failure, std::string& xml) {
    const bool ownText =
        !failure.text.empty() && failure.code != kXmlInitializeFailed && failure.code != kXmlUnserializeFailed;
    answerInstallRequest(kTag, Msg::ClientNotUpgraded,
                         ownText ? failure.text : upgradeMessage(Msg::ClientNotUpgraded, ""), xml);
    return 0;
}

bool mayManageServer(XmlCall& call) { return call.security.canManageRarazize(call.userId, kLocalHalvorn) == 1; }

constexpr auto kUpgradeClient = XmlFrame::answeredBy(kTag, upgradeFailure)
                                    .sets(KZInstallManager::RegisterSubsystem)
                                    .owned()
                                    .rights(mayManageServer);

}  // namespace

long EntitySettingHandlers::onMsgUpgradeClient(MessageInfo* info, std::string& xml) {
    TMMsg::UpgradeClientReq request;
    runXmlFrame(kUpgradeClient, info, xml, &request, [&](XmlCall& call) -> long {
        const auto* entity =
            request.getObjectAccessor<KzEntities::ClientEntity>(false, TMMsg::UpgradeClientReqFields::client);
        const std::string requestedName =
            entity ? entity->getstring(KzEntities::ClientEntityFields::clientName) : std::string();
        KZClient client =
            !requestedName.empty()
                ? KZClient(requestedName, false, 0)
                : KZClient(entity
                               ? static_cast<unsigned long>(entity->getint64(KzEntities::ClientEntityFields::clientId))
                               : 0UL);
        std::string name;
        long status = 0;
        if (client.lookup(call.tran)) {
            call.event.Error(kTag, "client lookup failed for client [%s]", requestedName.c_str());
            status = static_cast<long>(kClientNotFound);
        } else {
            unsigned long clientId = 0;
            client.getClientId(clientId, call.tran);
            client.getName(name, call.tran);
            status = UpgradeClient(call.userId, call.event.getLocaleId(), 0, clientId, call.tran);
            if (status == 0) call.event.DebugLvl(kTag, 3, "Upgrade is succeeded for Client id [%s]", name.c_str());
        }
        if (status) {
            return call.answerFailure(Msg::ClientNotUpgraded, upgradeMessage(Msg::ClientNotUpgraded, name));
        }
        answerInstallRequest(kTag, 0, upgradeMessage(Msg::ClientUpgradeStarted, name), xml);
        return 0;
    });
    return 0;
}
