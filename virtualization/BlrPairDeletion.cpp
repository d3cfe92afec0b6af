// The console's deletion of one replication pair: the server only marks it
// for deletion in the pair store; the replication library removes it.

#include "Db/Tbl/App_ReplicationGroup.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/BlockReplication.h"
#include "msg/KzEntities.h"
#include "platform/db/DBtable.h"
#include "platform/event/EvGuiAudit.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"
#include "platform/services/BlrRecords.h"
#include "virtualization/BlrPairFrame.h"
#include "virtualization/BlrPairRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <string>

namespace {

constexpr const char* kTag = "DeleteBlrPair";
constexpr int kDeletePairAudit = 0x540002B6;
constexpr int kPairAudited = 0x55000736;
constexpr int kGroupPairAudited = 0x55000737;
constexpr unsigned int kReadUncommitted = 4;

constexpr XmlFrame kDeleteBlrPair =
    blrPairFrame(kTag, encodeCodeAnswer<BlockReplication::BLRDeletePairResp>,
                 "Invalid xml requests:[%s] cannot delete pair", "Invalid xml requests");

// The name of the pair's replication group of the lowest id; empty for none.
std::string groupNameOf(int32_t pairId) {
    App_ReplicationGroup groups(nullptr);
    groups.setIsolationType(kReadUncommitted);
    groups.setWhere(
        "id IN (SELECT componentNameId FROM App_ReplicationGroupAssociation REPASSOC WITH(NOLOCK) WHERE blrpairId = "
        "%d)",
        pairId);
    groups.setOrderBy("id");
    int rows = 0;
    return getNextRow(&groups, &rows, -1, 0) == 0 ? std::string(groups.getDataPtr()->name) : std::string();
}

void auditDeletion(unsigned long userId, const BlrDB::Pair& pair, const std::string& group) {
    EvGuiAudit audit(nullptr);
    audit.setGUIAuditOperation(kDeletePairAudit, static_cast<int>(userId));
    EvMessageContainer message;
    message.SetMessageID(group.empty() ? kPairAudited : kGroupPairAudited, true);
    message << pair.sourceName.c_str() << pair.destinationName.c_str();
    if (!group.empty()) message << group.c_str();
    audit.addGUIAuditParam(message, 0, 0, nullptr, nullptr);
    audit.guiAudit();
}

}  // namespace

long VirtualizationHandlers::DeleteBlrPair(MessageInfo* info, std::string& xml) {
    BlockReplication::BLRDeletePairReq request;
    return runXmlFrame(kDeleteBlrPair, info, xml, &request, [&](XmlCall& call) -> long {
        namespace Fields = BlockReplication::BLRDeletePairReqFields;
        const auto pairId = static_cast<int32_t>(request.getint64(Fields::pairId));
        EvDebug::Error(kTag, "Deleting replication pair %d appId %d", pairId,
                       static_cast<int>(request.getint64(Fields::appId)));
        BlrDB store;
        BlrDB::Pair pair;
        if (CYulError read = store.getPair(pairId, pair); read.IsError()) {
            EvDebug::Error(kTag, "Couldn't get pair info id %d because \"%s\"", pairId, read.AsString().c_str());
            call.text = "Failed to get pair info";
            return -1;
        }
        if (!mayManagePairSubclients(call.info, kTag, {pair}, call.text)) return -1;
        const std::string group = groupNameOf(pair.pairId);
        if (CYulError marked = store.addPairFlags(pair.pairId, BlrDB::PAIR_FLAG_DELETE); marked.IsError()) {
            EvDebug::Error(kTag, "Couldn't mark pair id %d for deletion because \"%s\"", pair.pairId,
                           marked.AsString().c_str());
            call.text = "Failed to mark pair for deletion";
            return -1;
        }
        EvDebug::Error(kTag, "Marked pair id %d for deletion", pair.pairId);
        auditDeletion(call.userId, pair, group);
        return call.respondGeneric();
    });
}
