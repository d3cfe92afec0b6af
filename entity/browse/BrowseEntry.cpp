// Entry handlers of the legacy browse and property requests: each writes the
// defaults into its record, opens the reply, calls one lookup and ends the
// reply whatever it returned.

#include "catalogue/ReplyCode.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "framework/LegacyFrame.h"

namespace {

using namespace browse;

constexpr uint32_t kAnyHalvorn = 9999;
constexpr uint32_t kHighestRacFlag = 2;

// The client list also maps 9999 to the local Halvorn.
void clientDefaults(MsgGetClients& record) {
    // Changes the record in place before the handler reads it: 9999 and 0 both end up as 2, while
    // an id such as 5 is kept.
    if (record.halvornId == kAnyHalvorn) record.halvornId = kLocalHalvorn;
    localHalvorn(record);
}

// A racFlag above 2 becomes 0.
void instanceDefaults(MsgGetInstances& record) {
    localHalvorn(record);
    // The word is unsigned, so 0, 1 and 2 pass, and both 3 and a -1 sent as 4294967295 become 0.
    if (record.racFlag > kHighestRacFlag) record.racFlag = 0;
}

// Has no defaults step because its record carries no halvornId, which localHalvorn needs in order
// to compile.
constexpr auto kGetHalvorns = LegacyFrame<MsgGetHalvorns>::tagged("onMsgGetHalvorns").replies(ReplyCode::HalvornList);
constexpr auto kGetClients =
    LegacyFrame<MsgGetClients>::tagged("onMsgGetClients").replies(ReplyCode::ClientList).defaults(clientDefaults);
constexpr auto kGetAppTypes = LegacyFrame<MsgGetAppTypes>::tagged("onMsgGetAppTypes")
                                  .replies(ReplyCode::AgentList)
                                  .defaults(localHalvorn<MsgGetAppTypes>);
constexpr auto kGetInstances = LegacyFrame<MsgGetInstances>::tagged("onMsgGetInstances")
                                   .replies(ReplyCode::InstanceList)
                                   .defaults(instanceDefaults);
constexpr auto kGetBackupSets = LegacyFrame<MsgGetBackupSets>::tagged("onMsgGetBackupSets")
                                    .replies(ReplyCode::BackupSetList)
                                    .defaults(localHalvorn<MsgGetBackupSets>);
// The property requests reply with the code of the list at their level: HalvornList here,
// ClientList for a client.
constexpr auto kGetHalvornProperties = LegacyFrame<MsgGetHalvornProperties>::tagged("onMsgGetHalvornProperties")
                                           .replies(ReplyCode::HalvornList)
                                           .defaults(localHalvorn<MsgGetHalvornProperties>);
constexpr auto kGetClientProperties = LegacyFrame<MsgGetClientProperties>::tagged("onMsgGetClientProperties")
                                          .replies(ReplyCode::ClientList)
                                          .defaults(localHalvorn<MsgGetClientProperties>);

}  // namespace

long EntityBrowseHandlers::onMsgGetHalvorns(MessageInfo* info) {
    return runLegacyFrame(*this, kGetHalvorns, info, [&](LegacyCall& call, const MsgGetHalvorns& r) {
        // The cast is needed for %lu: the field is a 32-bit word, and unsigned long can be wider
        // in a variadic call.
        call.event().DebugLvl(kGetHalvorns.tag, 8, "Beginning HALVORN_RETURN, msga->capOperationType1=[%lu]",
                              static_cast<unsigned long>(r.capOperationType1));
        // The lookup gets only the message info; the record's operation type is used for the log
        // line above. The result is held so that the closing line is logged before it is returned.
        long result = lookupHalvorns(info);
        call.event().DebugLvl(kGetHalvorns.tag, 8, "%s", "End HALVORN_RETURN");
        return result;
    });
}

long EntityBrowseHandlers::onMsgGetClients(MessageInfo* info) {
    return runLegacyFrame(*this, kGetClients, info, [&](LegacyCall& call, const MsgGetClients& r) {
        call.event().DebugLvl(kGetClients.tag, 7, "%s", "begin lookup clients");
        long result;
        // The alert type takes precedence over the operation. With alertType 4 and operation 3 the
        // alert lookup runs; with alertType 0, operation 3 takes the fast list and operation 2
        // goes to lookupClientsBySP.
        if (r.alertType != 0)
            result = lookupClientsByAlertType(info, r.halvornId, r.capOperationType1, r.capOperationType2, r.alertType);
        else if (r.capOperationType1 == 1 || r.capOperationType1 == 3 || r.capOperationType1 == 6)
            result = fastLookUpClientList(info, r.halvornId, r.capOperationType1, r.capOperationType2);
        else
            result = lookupClientsBySP(info, r.halvornId, r.capOperationType1, r.capOperationType2);
        // Reached after each of the three lookups, whatever they returned.
        call.event().DebugLvl(kGetClients.tag, 7, "%s", "end lookup clients");
        return result;
    });
}

long EntityBrowseHandlers::onMsgGetAppTypes(MessageInfo* info) {
    return runLegacyFrame(*this, kGetAppTypes, info, [&](LegacyCall&, const MsgGetAppTypes& r) {
        return lookupAppTypes(info, r.halvornId, r.clientId, r.capOperationType1, r.capOperationType2);
    });
}

long EntityBrowseHandlers::onMsgGetInstances(MessageInfo* info) {
    return runLegacyFrame(*this, kGetInstances, info, [&](LegacyCall&, const MsgGetInstances& r) {
        // racFlag is passed before the two operation types although it is the last word of the
        // record. All of them are plain integers, so the compiler would not notice a swap.
        return lookupInstances(info, r.halvornId, r.clientId, r.appType, r.racFlag, r.capOperationType1,
                               r.capOperationType2);
    });
}

long EntityBrowseHandlers::onMsgGetBackupSets(MessageInfo* info) {
    // Only the Halvorn id has been defaulted by now; the client, agent and instance ids arrive as
    // the console sent them.
    return runLegacyFrame(*this, kGetBackupSets, info, [&](LegacyCall&, const MsgGetBackupSets& r) {
        return lookupBackupSets(info, r.halvornId, r.clientId, r.appType, r.instanceId, r.capOperationType1,
                                r.capOperationType2);
    });
}

long EntityBrowseHandlers::onMsgGetHalvornProperties(MessageInfo* info) {
    return runLegacyFrame(*this, kGetHalvornProperties, info, [&](LegacyCall&, const MsgGetHalvornProperties& r) {
        long result = lookupHalvornProperties(info, r.halvornId);
        // Added even when the lookup reports a failure. It has to stay inside this handler, since
        // the frame ends the reply once the handler returns, and the lookup's own result is what
        // is passed on.
        addSnmpSupportItem();
        return result;
    });
}

long EntityBrowseHandlers::onMsgGetClientProperties(MessageInfo* info) {
    return runLegacyFrame(*this, kGetClientProperties, info, [&](LegacyCall&, const MsgGetClientProperties& r) {
        // A client id of 0 is passed on unchanged; the frame's default touches the Halvorn id
        // alone.
        return lookupClientProperties(info, r.halvornId, r.clientId);
    });
}
