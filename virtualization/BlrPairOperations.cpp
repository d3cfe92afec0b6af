// The console's operation on replication pairs: the first pair's status
// names the operation, the pairs are read from the store and each head proxy
// runs it on its pairs (BlrVSTasks).

#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/App.h"
#include "msg/BlockReplication.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "virtualization/BlrPairFrame.h"
#include "virtualization/BlrPairRights.h"
#include "virtualization/BlrVsTasks.h"
#include "virtualization/VirtualizationHandlers.h"

#include <list>
#include <string>

namespace {

constexpr const char* kTag = "setBlockReplicationInfoReq";
constexpr const char* kFallbackText =
    "Error detected when executing the tessomir I/O operation. Check VoVizu.log for more details";

constexpr XmlFrame kSetBlockReplicationInfo =
    blrPairFrame(kTag, encodeCodeAnswer<App::GenericResp>,
                 "Failed to unserialize BlockReplication::SetBlockReplicationInfoReq message, code: %d",
                 "GUI/GUI server Protocol error");

// The operation a pair status asks for; eBlrOpNop for any other status.
eBlrOp operationOf(long long status) {
    switch (status) {
    case 3: return eBlrOpResync;
    case 5: return eBlrOpPause;
    case 6: return eBlrOpStop;
    case 4: return eBlrOpResume;
    case 18: return eBlrOpReset;
    default: return eBlrOpNop;
    }
}

}  // namespace

long VirtualizationHandlers::setBlockReplicationInfoReq(MessageInfo* info, std::string& xml) {
    BlockReplication::SetBlockReplicationInfoReq request;
    return runXmlFrame(kSetBlockReplicationInfo, info, xml, &request, [&](XmlCall& call) -> long {
        std::string errorText;
        if (!ExecPairOp(call.info, request, errorText)) {
            EvDebug::Error(kTag, "Not able to run the Tessomir I/O operation. Error [%s]", errorText.c_str());
            call.text = errorText.empty() ? kFallbackText : errorText;
            return -1;
        }
        return call.respondGeneric();
    });
}

bool VirtualizationHandlers::ExecPairOp(MessageInfo* info, BlockReplication::SetBlockReplicationInfoReq& request,
                                        std::string& errorText) {
    namespace Fields = BlockReplication::BlockReplicationInfoFields;
    auto* pairs = request.getlistobject<BlockReplication::BlockReplicationInfo>(
        BlockReplication::SetBlockReplicationInfoReqFields::pairs, false);
    if (!pairs || pairs->empty()) {
        EvDebug::DebugLvl(kTag, 2, "%s", "Nothing to be done (Pair list is empty)");
        return true;
    }
    const eBlrOp op = operationOf(pairs->front().getint64(Fields::status));
    if (op == eBlrOpNop) {
        EvDebug::DebugLvl(kTag, 2, "%s", "Nothing to be done");
        return true;
    }
    std::list<int> ids;
    for (const auto& pair : *pairs) ids.push_back(static_cast<int>(pair.getint64(Fields::pairId)));
    return BlrVSTasks().ExecReq(op, ids, errorText, [info](const std::list<BlrDB::Pair>& read, std::string& refusal) {
        return mayManagePairSubclients(info, kTag, read, refusal);
    });
}
