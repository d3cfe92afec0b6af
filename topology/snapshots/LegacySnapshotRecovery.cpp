// The older console's recovery of data from quick-recovery snapshots, by the
// snapshot tool on the client the request names.

#include "catalogue/items/Common.h"
#include "catalogue/items/Snapshots.h"
#include "catalogue/items/SqlDatabaseLookups.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "framework/LegacyFrame.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "subclient/EditorItems.h"
#include "topology/snapshots/SnapshotToolRun.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kTag = "onMsgRecoverSnapshot";
constexpr char kSeparator = 0x15;

constexpr auto kRecovery = LegacyFrame<NoRecord>::tagged(kTag).checksSession();

// What the request's items said.
struct RecoveryRequest {
    bool halvornGiven = false, clientGiven = false, policyGiven = false, ended = false;
    uint32_t clientId = 0, policyId = 0;
    std::string clientName;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
};

// The 32-bit word at `at` of an item's payload; bytes past its end are 0.
uint32_t wordAt(const char* data, unsigned int length, size_t at) {
    uint32_t value = 0;
    if (length > at) std::memcpy(&value, data + at, std::min<size_t>(sizeof value, length - at));
    return value;
}

RecoveryRequest readItems(LegacyCall& call) {
    RecoveryRequest request;
    unsigned int id = 0, length = 0;
    for (char* item = call.firstItem(&id, &length); item; item = call.nextItem(&id, &length)) {
        switch (static_cast<ItemId>(id)) {
        case Item::End: request.ended = true; return request;
        case Item::SqlLookupHalvorn:
            request.halvornGiven = true;
            EvDebug::DebugLvl(kTag, 7, "Received, HalvornId = %ld\n.", static_cast<long>(wordAt(item, length, 0)));
            break;
        case Item::SnapshotRecoverPair:
            request.pairs.emplace_back(wordAt(item, length, 0), wordAt(item, length, 4));
            EvDebug::DebugLvl(kTag, 7, "Received, ReplicaRecoverSourceID=%u, ReplicaRecoverDestID=%u\n.",
                              request.pairs.back().first, request.pairs.back().second);
            break;
        case Item::SnapshotRecoverClient:
            request.clientGiven = true;
            request.clientId = wordAt(item, length, 0);
            request.clientName = length > 4 ? std::string(item + 4, strnlen(item + 4, length - 4)) : "";
            EvDebug::DebugLvl(kTag, 7, "Received, ClientId=%d, ClientName=%s\n.", static_cast<int>(request.clientId),
                              request.clientName.c_str());
            break;
        case Item::QrPolicy:
            request.policyGiven = true;
            request.policyId = wordAt(item, length, 0);
            EvDebug::DebugLvl(kTag, 7, "Received, QR Policy ID=%ld\n.", static_cast<long>(request.policyId));
            break;
        default:
            EvDebug::Error(kTag, "Has received an unprocessed element type [%u-%s]", id,
                           getMessageName(static_cast<int>(id)));
        }
    }
    return request;
}

std::string notRunText(EvEvent& event, const std::string& reason) {
    event << reason;
    return event.evPrintf(Msg::SnapshotRecoverNotRun);
}

}  // namespace

long TopologySnapshotsHandlers::onMsgRecoverSnapshot(MessageInfo* info) {
    if (!info) {
        EvDebug::DebugLvl(kTag, 7, "Bad Parameter Received.");
        return 0;
    }
    uint32_t status = 0;
    runLegacyFrame(*this, kRecovery, info, [&](LegacyCall& call, const NoRecord&) -> long {
        EvEvent& event = call.event();
        const RecoveryRequest request = readItems(call);
        if (!request.ended || request.pairs.empty() || !request.clientGiven || !request.policyGiven ||
            !request.halvornGiven) {
            const std::string text = notRunText(event, "the request is not complete");
            EvDebug::Error(kTag, "%s", text.c_str());
            sendSnapshotResult(call, 0, text);
            return 0;
        }
        SnapshotToolSession tool(kTag);
        if (!callerManagesClient(call, tool, static_cast<long>(request.clientId))) return 0;
        // The host the tool runs on is the named client's own.
        char stored[256] = {};
        EvExternal(0).getClientName(static_cast<int>(request.clientId), stored);
        if (request.clientName.empty() || request.clientName != stored) {
            tool.answer(call, 0, notRunText(event, "the client's name is not the client's"));
            return 0;
        }
        std::string list;
        for (const auto& [source, destination] : request.pairs)
            list += std::to_string(source) + kSeparator + std::to_string(destination) + kSeparator + kSeparator;
        const std::string arguments =
            "-o recover -s \"" + list + "\" -r " + std::to_string(static_cast<unsigned long>(request.policyId));
        const SnapshotToolRun run = tool.run(request.clientName, arguments);
        std::string text;
        if (run.outcome == SnapshotToolRun::NotRun) {
            text = notRunText(event, run.errorText);
        } else if (run.outcome == SnapshotToolRun::Failed) {
            event << run.exitCode;
            text = event.evPrintf(Msg::SnapshotToolFailed);
        } else {
            status = 1;
            text = event.evPrintf(Msg::OperationCompletedSuccessfully);
        }
        tool.answer(call, status, text);
        return 0;
    });
    return status;
}
