// The agent property page: its entry handlers, the dispatcher that adds the
// items of every agent page around the agent family's own page, and the
// remote variant that carries the version text with its patches.

#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientReplies.h"
#include "entity/browse/AgentPage.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/browse/PageRecords.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/EvScheduleMgr.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/log/EvDebug.h"
#include "platform/settings/JMActivityCtrl.h"

namespace {

using namespace browse;

constexpr const char* kTag = "lookupAppTypeProperties";

constexpr auto kGetAppTypeProperties = LegacyFrame<MsgGetAppTypeProperties>::tagged("onMsgGetAppTypeProperties")
                                           .replies(ReplyCode::AgentList)
                                           .defaults(localHalvornPage<MsgGetAppTypeProperties>);
constexpr auto kGetAppTypeRemoteProperties =
    LegacyFrame<MsgGetAppTypeProperties>::tagged("onMsgGetAppTypeRemoteProperties")
        .replies(ReplyCode::AgentList)
        .defaults(localHalvornPage<MsgGetAppTypeProperties>);
// The pages check the browser session only before what they seal.
constexpr auto kLookupAppTypeProperties = LegacyLookup<>::tagged(kTag).replies(ReplyCode::AgentList);
constexpr auto kLookupAppTypeRemoteProperties =
    LegacyLookup<>::tagged("lookupAppTypeRemoteProperties").replies(ReplyCode::AgentList);

// The agent's own zone, or the Halvorn's when the agent's cannot be read or
// is not set.
TimeZoneItem agentZone(KZApplicationType& agent) {
    TimeZoneData zone;
    TimeZoneItem item;
    if (agent.getTimeZone(zone) != 0 || zone.offset > TimeZoneData::kMinutesPerDay)
        EvScheduleMgr(0).getHalvornTimeZoneItem(&item);
    else
        tzdTOtzi(&zone, &item);
    return item;
}

}  // namespace

long EntityBrowseHandlers::onMsgGetAppTypeProperties(MessageInfo* info) {
    return runLegacyFrame(*this, kGetAppTypeProperties, info, [&](LegacyCall&, const MsgGetAppTypeProperties& r) {
        return lookupAppTypeProperties(info, r.halvornId, r.clientId, r.appType);
    });
}

long EntityBrowseHandlers::onMsgGetAppTypeRemoteProperties(MessageInfo* info) {
    return runLegacyFrame(*this, kGetAppTypeRemoteProperties, info, [&](LegacyCall&, const MsgGetAppTypeProperties& r) {
        return lookupAppTypeRemoteProperties(info, r.halvornId, r.clientId, r.appType);
    });
}

long EntityBrowseHandlers::lookupAppTypeProperties(MessageInfo* info, unsigned long halvorn, unsigned long client,
                                                   unsigned long type) {
    return runLegacyLookup(*this, kLookupAppTypeProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        LegacyItems& items = call.items();
        KZApplicationType agent(client, type);
        const TimeZoneItem zone = agentZone(agent);
        items.addBytes(Item::AgentTimeZone, &zone, zone.length());
        bool flag = false;
        agent.getRequiresMoreConfig(flag);
        items.addInt(Item::RequiresMoreConfig, flag ? 1 : 0);
        flag = false;
        if (storedOrDefault(agent.isAgentEnabledForSRM(flag)) == 0)
            items.addInt(Item::SrmEnabled, flag ? 1 : 0);
        else
            call.event().DebugLvl(kTag, 7, "%s", "Error in fetching data for property enabled for SRM");

        long result = 0;
        if (const AgentPageRow* row = agentPageFor(type))
            result = row->member ? row->member(*this, info, halvorn, client, type)
                                 : AgentPage(*this, info, halvorn, client, type).write(row->family);
        if (result == 0) return 0;

        items.addInt(Item::ActivityFlags, entityActivityFlags([&](unsigned long activity, bool& on) {
                         return JMActivityCtrl::isClientAppTypeEnabled(client, type, activity, on);
                     }));
        std::string description;
        if (int rc = storedOrDefault(agent.getUserDescription(description)))
            call.event().Error(kTag, "Error [%d] returned by getUserDescription.", rc);
        items.addText(Item::Description, description);
        _BaselineStatus status;
        CKZPatchesUpdateDBServer().GetUpdateStatus(client, type, status);
        items.addInt(Item::UpdateStatus, static_cast<uint32_t>(status.status));
        return result;
    });
}

long EntityBrowseHandlers::lookupAppTypeRemoteProperties(MessageInfo* info, unsigned long, unsigned long client,
                                                         unsigned long type) {
    return runLegacyLookup(*this, kLookupAppTypeRemoteProperties, info, [&](LegacyCall& call, const NoRecord&) {
        std::string text;
        unsigned long number = 0;
        getVersionAndPatchInfoForAppType(client, type, text, &number, true);
        call.items().addRecord(Item::ClientVersion, 1, text);
        call.items().addRecord(Item::Status, 1, "");
        return 1L;
    });
}
