// Whether a client, or any client of a Halvorn, has an agent: the console
// enables or hides a feature by the answer.

#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityBrowse.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"

#include <list>
#include <string>

namespace {

struct MsgClientCheck {
    uint32_t requestValue[2];
    uint32_t unused, clientId, appType;
};

struct MsgSevrickCheck {
    uint32_t requestValue[2];
    uint32_t unused, clientId;
};

struct MsgHalvornCheck {
    uint32_t requestValue[2];
    uint32_t halvornId, appType;
};

constexpr auto kHotSpot = LegacyFrame<MsgClientCheck>::tagged("onMsgGetIsHotSpotEnabled")
                              .replies(ReplyCode::InstalledAgentCheck)
                              .checksSession();
constexpr auto kReplication = LegacyFrame<MsgHalvornCheck>::tagged("onMsgGetIsReplicationJOVInstalled")
                                  .replies(ReplyCode::InstalledAgentCheck)
                                  .checksSession();
constexpr auto kSevrickEnabler = LegacyFrame<MsgSevrickCheck>::tagged("onMsgSevrickEnablerInstalled")
                                     .replies(ReplyCode::InstalledAgentCheck)
                                     .checksSession();

// The hot-spot agents, asked in this order.
constexpr unsigned long kHotSpotAgents[] = {
    AppType::HotSpotAgent1007, AppType::HotSpotAgent1008, AppType::HotSpotAgent1013, AppType::HotSpotAgent1031,
    AppType::HotSpotAgent1029, AppType::HotSpotAgent1066, AppType::SevrickEnabler};

std::string localized(EvEvent& event, unsigned long messageId) {
    char text[1024] = {};
    event.evPrintf(messageId, text, sizeof text, 0);
    return text;
}

// The status item, then the flag item when the check worked (`failure` empty); 1.
long answerCheck(LegacyCall& call, ItemId flagItem, bool installed, const std::string& failure) {
    const bool worked = failure.empty();
    call.items().addRecord(Item::Status, worked ? 1 : 0,
                           worked ? localized(call.event(), Msg::OperationCompletedSuccessfully) : failure);
    if (worked) call.items().addInt(flagItem, installed ? 1 : 0);
    return 1;
}

}  // namespace

bool EntityBrowseHandlers::onMsgGetIsHotSpotEnabled(MessageInfo* info) {
    return runLegacyFrame(*this, kHotSpot, info, [&](LegacyCall& call, const MsgClientCheck& r) {
               ClientProperties client(r.clientId);
               bool installed = false;
               if (r.appType != 0) {
                   if (int rc = client.isInstalled(r.appType, installed)) {
                       call.event().Error(
                           call.tag(), "Error [%d] returned from ClientProperties::isInstalled, ApplicationType [%d].",
                           rc, static_cast<int>(r.appType));
                       return answerCheck(call, Item::HotSpotEnabled, false, client.getErrorString(rc));
                   }
                   return answerCheck(call, Item::HotSpotEnabled, installed, "");
               }
               for (unsigned long agent : kHotSpotAgents) {
                   if (int rc = client.isInstalled(agent, installed)) {
                       call.event().Error(call.tag(), "Error [%d] returned from ClientProperties::isInstalled.", rc);
                       return answerCheck(call, Item::HotSpotEnabled, false, client.getErrorString(rc));
                   }
                   if (installed) break;
               }
               return answerCheck(call, Item::HotSpotEnabled, installed, "");
           }) == 1;
}

bool EntityBrowseHandlers::onMsgGetIsReplicationJOVInstalled(MessageInfo* info) {
    return runLegacyFrame(*this, kReplication, info, [&](LegacyCall& call, const MsgHalvornCheck& r) {
               std::list<unsigned long> ids;
               std::list<std::string> names;
               if (int rc = ClientApplicationList::getClientListByAppType(ids, names, r.halvornId, r.appType)) {
                   call.event().Error(call.tag(),
                                      "Error [%d] returned from ClientApplicationList::getClientListByAppType.", rc);
                   call.event() << rc;
                   return answerCheck(call, Item::ReplicationAgentInstalled, false,
                                      localized(call.event(), Msg::ApplicationTypeClientsNotRead));
               }
               return answerCheck(call, Item::ReplicationAgentInstalled, !ids.empty(), "");
           }) == 1;
}

bool EntityBrowseHandlers::onMsgSevrickEnablerInstalled(MessageInfo* info) {
    return runLegacyFrame(*this, kSevrickEnabler, info, [&](LegacyCall& call, const MsgSevrickCheck& r) {
               bool installed = false;
               if (int rc = ClientProperties(r.clientId).isInstalled(AppType::SevrickEnabler, installed)) {
                   call.event().Error(call.tag(), "Error [%d] returned from ClientProperties::isInstalled.", rc);
                   call.event() << rc;
                   return answerCheck(call, Item::SevrickEnablerInstalled, false,
                                      localized(call.event(), Msg::InstalledAgentsNotRead));
               }
               return answerCheck(call, Item::SevrickEnablerInstalled, installed, "");
           }) == 1;
}
