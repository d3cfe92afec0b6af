// The entry handlers of the subclient list and of a subclient's properties:
// reply 1011 around the subclient lookup.

#include "catalogue/ReplyCode.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "framework/LegacyFrame.h"

namespace {

using namespace browse;

// An older console sends the list record without its command-line flag; the
// frame asks for the words every console sends, the lookup reads the rest.
constexpr auto kGetSubClients = LegacyFrame<MsgGetSubClientsBase>::tagged("onMsgGetSubClients")
                                    .replies(ReplyCode::SubclientList)
                                    .defaults(localHalvorn<MsgGetSubClientsBase>);
constexpr auto kGetSubClientProperties = LegacyFrame<MsgGetSubClientProperties>::tagged("onMsgGetSubClientProperties")
                                             .replies(ReplyCode::SubclientList)
                                             .defaults(localHalvorn<MsgGetSubClientProperties>);

}  // namespace

long EntityLookupHandlers::onMsgGetSubClients(MessageInfo* info) {
    return runLegacyFrame(*this, kGetSubClients, info, [&](LegacyCall&, const MsgGetSubClientsBase& r) {
        return lookupSubClients(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId, 0,
                                r.capOperationType1, r.capOperationType2);
    });
}

long EntityLookupHandlers::onMsgGetSubClientProperties(MessageInfo* info) {
    return runLegacyFrame(*this, kGetSubClientProperties, info, [&](LegacyCall&, const MsgGetSubClientProperties& r) {
        return lookupSubClients(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.backupSetId, r.subclientId, 0,
                                0);
    });
}
