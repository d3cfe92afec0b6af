// The root of the browse tree: the local Halvorn with its Halvorn-wide facts,
// and the Halvorn property page.

#include "Db/Tbl/APP_Halvorn.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/messages/Entity.h"
#include "entity/browse/BrowseList.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/stores/KZHalvorn.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/JMActivityCtrl.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"

#include <strings.h>
#include <cstdlib>
#include <vector>

namespace {

using namespace browse;

struct ActivityBit {
    unsigned long activityType;
    int bit;
};
// Activity types and their bits; the list reply stops before the last one.
constexpr ActivityBit kHalvornActivities[] = {{1, 0}, {2, 1},  {3, 2},  {4, 3},   {5, 4},   {6, 5},  {7, 6},
                                              {8, 7}, {12, 8}, {19, 9}, {20, 10}, {29, 11}, {30, 13}};
constexpr size_t kListActivityCount = 12;

uint32_t activityFlags(size_t count) {
    uint32_t flags = 0;
    for (size_t i = 0; i < count; ++i) {
        bool enabled = false;
        JMActivityCtrl::isServerEnabled(kHalvornActivities[i].activityType, enabled);
        if (enabled) flags |= 1u << kHalvornActivities[i].bit;
    }
    return flags;
}

// Item 9551: 0 when "ShowFtpDetails" holds a nonzero number, else 1.
uint32_t hideFtpDetails(EvEvent& event) {
    std::string value;
    int rc = KZGlobalParam().get("ShowFtpDetails", value);
    if (rc == KZGP_NOT_FOUND) return 1;
    if (rc != 0) {
        event.Debug("lookupHalvorns", "%s", "Failed to get the ShowFtpDetails flag info to be sent to GUI");
        return 1;
    }
    event.DebugLvl("lookupHalvorns", 8, "%s", "ShowFtpDetails flag is present in QzGlobalParam table");
    if (std::strtol(value.c_str(), nullptr, 10) != 0) {
        event.DebugLvl("lookupHalvorns", 8, "%s", "The value of ShowFtpDetails flag is 1");
        return 0;
    }
    event.DebugLvl("lookupHalvorns", 8, "%s", "The value of ShowFtpDetails flag is 0");
    return 1;
}

// Item 9755: 1 when "bEnableSecurityOnRoles" is "true" in any letter case.
uint32_t securityOnRoles(EvEvent& event) {
    std::string value;
    int rc = KZGlobalParam().get("bEnableSecurityOnRoles", value);
    if (rc == 0) return strcasecmp(value.c_str(), "true") == 0 ? 1 : 0;
    if (rc != KZGP_NOT_FOUND)
        event.Debug("lookupHalvorns", "%s", "Unable to get the bEnableSecurityOnRoles flag info to be sent to GUI.");
    return 0;
}

constexpr auto kLookupHalvorns =
    LegacyLookup<MsgGetHalvorns>::tagged("lookupHalvorns").replies(ReplyCode::HalvornList).checksSession();
constexpr auto kLookupHalvornProperties =
    LegacyLookup<>::tagged("lookupHalvornProperties").replies(ReplyCode::HalvornList);

}  // namespace

int EntityBrowseHandlers::getHalvornActivityItem() {
    return static_cast<int>(activityFlags(std::size(kHalvornActivities)));
}

long EntityBrowseHandlers::lookupHalvorns(MessageInfo* info) {
    return runLegacyLookup(*this, kLookupHalvorns, info, [&](LegacyCall& call, const MsgGetHalvorns& record) -> long {
        EvEvent& event = call.event();
        APP_Halvorn halvorns(nullptr);
        const unsigned long first = record.capOperationType1, second = record.capOperationType2;

        Filter filter(info, first, second);
        LegacyItems& items = call.items();
        int rows = 0, entries = 0, rc;
        while ((rc = getNextRow(&halvorns, &rows, -1, 0)) == 0) {
            const APP_Halvorn_t& row = *halvorns.getDataPtr();
            if (row.id != kLocalHalvorn) continue;
            unsigned long long bits = 0;
            if (filter.hasOperation() && !filter.rightsAllow({static_cast<unsigned long>(row.id)}, bits)) {
                if (filter.failed()) return filter.failList(call);
                continue;
            }
            event.DebugLvl("lookupHalvorns", 8, "Returning HALVORN_ITEM [%s] to GUI", row.aliasName);
            items.addRecord(Item::HalvornEntry, static_cast<uint32_t>(row.id), row.aliasName);
            if (filter.hasOperation()) items.addCapability(bits);
            ++entries;
        }
        if (rows == 0) {
            event.Error("lookupHalvorns", "Error %s", halvorns.getErrorStr(rc).c_str());
            sendLegacyFailure(info, event, Msg::HalvornInformationNotRead);
            return 0;
        }
        if (entries == 0) return 0;

        items.addInt(Item::ActivityFlags, activityFlags(kListActivityCount));
        KZPlatformInfo platform;
        if (!platform.setFocus(KZPI_Focus::getFocus())) {
            event.Error("lookupHalvorns", "Failed setFocus for vmname [%s].", KZPI_Focus::getFocus());
            sendLegacyFailure(info, event, Msg::HalvornInformationNotRead);
            return 0;
        }
        KZHalvorn halvorn(kLocalHalvorn);
        std::vector<long> types;
        halvorn.getAgentTypes(types);
        for (long type : types) items.addInt(Item::HalvornAppType, static_cast<uint32_t>(type));

        // The GUID replaces the Halvorn entry in the scratch buffer; a GUID that
        // cannot be read goes out as an empty text.
        std::string guid;
        if (halvorn.getHalvornGUID(guid) == 0 && !guid.empty()) {
            std::string text(utf8Prefix(guid, 1024));
            items.addText(Item::HalvornGuid, text);
            items.scratchText(text);
        } else {
            event.Debug("lookupHalvorns", "Unable to get GUID for halvorn [%lu].",
                        static_cast<unsigned long>(kLocalHalvorn));
            items.addText(Item::HalvornGuid, "");
        }
        items.addInt(Item::HideFtpDetails, hideFtpDetails(event));
        items.addInt(Item::SecurityOnRoles, securityOnRoles(event));
        items.addEndFromScratch();
        return rows;
    });
}

long EntityBrowseHandlers::lookupHalvornProperties(MessageInfo* info, unsigned long) {
    return runLegacyLookup(*this, kLookupHalvornProperties, info, [&](LegacyCall& call, const NoRecord&) -> long {
        call.items().addInt(Item::ActivityFlags, static_cast<uint32_t>(getHalvornActivityItem()));
        return 0;
    });
}

void EntityBrowseHandlers::addSnmpSupportItem() {
    int level = 0;
    std::string path;
    KZPlatformInfo platform;
    if (platform.getString("KzXSnmp/CurrentVersion", "Pathname", path)) {
        level = 2;
    } else if (KZGlobalParam().getSNMPSupportLevel(level) != 0) {
        EvDebug::Error("onMsgGetHalvornProperties", "Unable to get [%d] [%s] ", itemId(Item::SnmpSupportLevel),
                       "SNMP Support Level");
        level = 0;
    }
    if (LegacyCall* call = LegacyCall::innermost())
        call->items().addInt(Item::SnmpSupportLevel, static_cast<uint32_t>(level));
}
