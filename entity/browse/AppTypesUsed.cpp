// The application types in use anywhere in the Halvorn, chosen and labelled
// by the request's mode.

#include "Db/Cursor/distinctAppType.h"
#include "catalogue/AppType.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/Browse.h"
#include "catalogue/messages/EntityBrowse.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"

namespace {

struct MsgGetAppTypesUsed {
    uint32_t requestValue[2];
    uint32_t mode;
};

constexpr auto kGetAppTypesUsed =
    LegacyFrame<MsgGetAppTypesUsed>::tagged("onGetAppTypesUsed").replies(ReplyCode::AppTypesUsed);

// Types from here on are never listed.
constexpr int kFirstUnlistedType = 1000;

// What a mode sends of a row: whether it is sent, and its value.
struct UsedTypeChoice {
    bool (*selects)(unsigned long type);
    bool sendsGroup;
    bool opens;
};

bool anyType(unsigned long) { return true; }

UsedTypeChoice choiceOf(uint32_t mode) {
    switch (mode) {
    case 0: return {AppTypeSet::usedDefaultTypes, true, true};
    case 1: return {AppTypeSet::usedFileSystemTypes, false, false};
    case 2: return {anyType, false, false};
    case 4: return {AppTypeSet::usedAnalyticsTypes, false, true};
    case 3: return {AppTypeSet::usedDefaultTypes, false, true};
    case 5: return {AppTypeSet::usedAnalyticsTypes, true, true};
    default: return {AppTypeSet::usedDefaultTypes, false, false};
    }
}

}  // namespace

bool EntityBrowseHandlers::onGetAppTypesUsed(MessageInfo* info) {
    runLegacyFrame(*this, kGetAppTypesUsed, info, [&](LegacyCall& call, const MsgGetAppTypesUsed& r) {
        const UsedTypeChoice choice = choiceOf(r.mode);
        LegacyItems& items = call.items();
        if (choice.opens) {
            char text[1024] = {};
            call.event().evPrintf(Msg::AllApplicationTypes, text, sizeof text, 0);
            items.addRecord(Item::AgentEntry, 0, text);
        }
        DistinctAppType types(nullptr);
        types.setValues(0);
        int rows = 0, rc;
        while ((rc = getNextRow(&types, &rows, -1, 0)) == 0) {
            const DistinctAppType_t& row = *types.getDataPtr();
            if (row.appType >= kFirstUnlistedType || !choice.selects(static_cast<unsigned long>(row.appType))) continue;
            items.addRecord(Item::AgentEntry, static_cast<uint32_t>(choice.sendsGroup ? row.appGroup : row.appType),
                            row.appTypeName);
        }
        if (rc != 100)
            call.event().Error(call.tag(), "Problem fetching appTypes, error[%s]", types.getErrorStr(rc).c_str());
        return 0L;
    });
    return true;
}
