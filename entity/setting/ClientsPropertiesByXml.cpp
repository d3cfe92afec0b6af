// The XML request that sets the content-indexing flag of listed clients.

#include "entity/setting/EntitySettingHandlers.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/event/EvAlertEx.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <vector>

namespace {

// A closed session is answered (code 1, no text) before anything else; the
// message layer's and the decode's lines are "Error [%d] returned from ...".
constexpr auto kSetClientsProperties = XmlFrame::evGuiConsole("EvAppTaskMgr::onSetClientProperties")
                                           .checksSession(XmlSession::EveryType)
                                           .answersClosedSession()
                                           .lines(kErrorLines);

using ClientList = std::vector<App::ClientInfo>;

// The client entity of a listed client; null when it carries none.
KzEntities::ClientEntity* clientEntity(App::ClientInfo& info) {
    auto* client = info.getObjectAccessor<App::Client>(false, App::ClientInfoFields::client);
    return client ? client->getObjectAccessor<KzEntities::ClientEntity>(false, App::ClientFields::clientEntity)
                  : nullptr;
}

// Whether the caller may manage every listed client that names one.
bool mayManageAll(XmlCall& call, ClientList& clients) {
    const long localHalvorn = EvAlertEx().getHalvornId();
    for (App::ClientInfo& info : clients)
        if (const KzEntities::ClientEntity* entity = clientEntity(info)) {
            const long id = static_cast<long>(entity->getint64(KzEntities::ClientEntityFields::clientId));
            if (call.security.canManageClient(call.userId, localHalvorn, id) != 1) return false;
        }
    return true;
}

}  // namespace

long EntitySettingHandlers::onSetClientProperties(MessageInfo* info, std::string& xml) {
    App::SetClientsProperties request;
    const long failed = runXmlFrame(kSetClientsProperties, info, xml, &request, [&](XmlCall& call) -> long {
        const char* tag = kSetClientsProperties.tag;
        ClientList empty;
        ClientList* clients = request.getlistobject<App::ClientInfo>(App::SetClientsPropertiesFields::clients, false);
        if (!clients) clients = &empty;
        if (!mayManageAll(call, *clients)) return call.refused();
        ClientProperties properties(0);
        for (App::ClientInfo& client : *clients) {
            const KzEntities::ClientEntity* entity = clientEntity(client);
            if (!entity) {
                EvDebug::Error(tag, "Error [%d] during getClientId.", kEntityNotFound);
                return call.fail(std::string());
            }
            properties.setClientId(
                static_cast<unsigned long>(entity->getint64(KzEntities::ClientEntityFields::clientId)));
            auto* record = client.getObjectAccessor<App::Record136>(false, App::ClientInfoFields::clientProperties);
            if (!record || !record->isSet(App::Record136Fields::contentIndexingEnabled)) continue;
            bool indexing = false;
            if (const int status = properties.isContentIndexing(indexing); status != 0 && status != kEntityNotFound) {
                EvDebug::Error(tag, "Error [%d] returned from isContentIndexing.", status);
                return call.fail(std::string());
            }
            if (const int status = properties.setContentIndexing(
                    record->getint64(App::Record136Fields::contentIndexingEnabled) != 0)) {
                EvDebug::Error(tag, "Error [%d] failed to set the content indexing Enabled.", status);
                return call.fail(std::string());
            }
        }
        return call.respondGeneric();
    });
    if (failed) EvDebug::Debug(kSetClientsProperties.tag, "sending xml error to gui");
    EvDebug::DebugLvl(kSetClientsProperties.tag, 3, "sending response xml [%s]", xml.c_str());
    return 0;
}
