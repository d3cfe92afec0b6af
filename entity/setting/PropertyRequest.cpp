#include "agents/sqlserver/AgentsSqlserverHandlers.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "entity/setting/PropertyRoutes.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvMessageContainer.h"
#include "subclient/EditorItems.h"
#include "subclient/EvSubClient.h"

namespace {

// The dispatcher checks no session itself: each handler it routes to does.
constexpr auto kPropertyRequest = LegacyFrame<NoRecord>::tagged("EvAppMgr::onMsgGUIDataClient");

// Runs the handler of `route` on the request; its result.
long runRoute(EntitySettingHandlers& manager, const PropertyRoute& route, void* context, MessageInfo* info,
              EvEvent& event, EvSubClient& subclient, EvMessageContainer& container, FrameTransaction& tran) {
    if (route.handler == PropertyHandler::InstanceProperties) manager.pendingErrorMessageId = route.failureMessage;
    if (route.handler == PropertyHandler::ClientProperties) return manager.onMsgSetClientProperties(context, info);
    if (route.handler == PropertyHandler::SqlSubclient)
        return AgentsSqlserverHandlers::of(manager.app()).onMsgSetSQLSubClientProperties(context, info);
    if (route.handler == PropertyHandler::SqlBackupSet)
        return AgentsSqlserverHandlers::of(manager.app()).onMsgSetSQLBackupSetProperties(context, info);
    if (route.handler == PropertyHandler::SqlInstance)
        return AgentsSqlserverHandlers::of(manager.app()).onMsgSetSQLInstanceProperties(context, info);
    if (route.handler == PropertyHandler::SqlAppType)
        return AgentsSqlserverHandlers::of(manager.app()).onMsgSetSQLAppTypeProperties(context, info);
    if (route.handler == PropertyHandler::CleanClient)
        return EntityDeletionHandlers::of(manager.app()).onMsgSetCleanClient(context, info) ? 1 : 0;
    if (route.handler == PropertyHandler::InstanceProperties)
        return manager.onMsgSetInstanceProperties(context, info, subclient, event, &container, tran);

    if (route.handler == PropertyHandler::AppTypeProperties)
        return manager.onMsgSetAppTypeProperties(context, info, subclient);
    if (route.handler == PropertyHandler::BackupSetProperties)
        return manager.onMsgSetBackupSetProperties(context, info, subclient);
    return subclient.onMsgGUIDataSubClient(context, info, event) ? 1 : 0;
}

}  // namespace

bool EntitySettingHandlers::onMsgGUIDataClient(void* context, MessageInfo* info) {
    return runLegacyFrame(*this, kPropertyRequest, info, [&](LegacyCall& call, const NoRecord&) {
               unsigned id = 0, length = 0;
               for (char* item = call.firstItem(&id, &length); item; item = call.nextItem(&id, &length)) {
                   const PropertyRoute* route = findPropertyRoute(id, item, length);
                   if (!route) {
                       call.event().Error(call.tag(), "Has received an unprocessed element type [%d-%s]",
                                          static_cast<int>(id), getMessageName(static_cast<int>(id)));
                       continue;
                   }
                   EvSubClient subclient;
                   EvMessageContainer container;
                   const long result =
                       runRoute(*this, *route, context, info, call.event(), subclient, container, call.transaction());
                   return answerPropertyRoute(*route, result,
                                              {info, call.event(), subclient, container, pendingErrorMessageId})
                              ? 1L
                              : 0L;
               }
               return 0L;
           }) == 1;
}
