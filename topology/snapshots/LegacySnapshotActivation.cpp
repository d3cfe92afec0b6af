// The older console's activation and deactivation of a quick-recovery
// snapshot volume, by the snapshot tool on the client machine.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "topology/snapshots/SnapshotToolRun.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <cstdint>
#include <string>

namespace {

constexpr const char* kTag = "onMsgMakeSnapshotActive";
constexpr char kSeparator = 0x15;

// The request's parameter words: its two further numbers, then its item data.
struct SnapshotActivationWords {
    uint32_t requestValue[2];
    uint32_t unused, clientId, volumeId, activate;
};

constexpr auto kActivation = LegacyFrame<SnapshotActivationWords>::tagged(kTag).checksSession();

// The outcome's status and text, its event raised.
uint32_t answerOf(EvEvent& event, const SnapshotToolRun& run, int volumeId, std::string& text) {
    switch (run.outcome) {
    case SnapshotToolRun::NotRun:
        event << std::to_string(volumeId);
        text = event.evPrintf(Msg::SnapshotVolumeOperationNotRun);
        event << std::to_string(volumeId);
        event.MajorEvent(Msg::SnapshotVolumeOperationNotRun, 0, 0);
        return 0;
    case SnapshotToolRun::Failed:
        event << run.exitCode;
        text = event.evPrintf(Msg::SnapshotToolFailed);
        event << run.exitCode;
        event.MajorEvent(Msg::SnapshotToolFailed, 0, 0);
        return 0;
    case SnapshotToolRun::Succeeded: break;
    }
    event << volumeId;
    event.InfoEvent(Msg::SnapshotVolumeOperationDone, 0, 0);
    event << volumeId;
    text = event.evPrintf(Msg::SnapshotVolumeOperationDone);
    return 1;
}

}  // namespace

long TopologySnapshotsHandlers::onMsgMakeSnapshotActive(MessageInfo* info) {
    uint32_t status = 0;
    runLegacyFrame(*this, kActivation, info, [&](LegacyCall& call, const SnapshotActivationWords& words) -> long {
        SnapshotToolSession tool(kTag);
        if (!callerManagesClient(call, tool, static_cast<long>(words.clientId))) return 0;
        std::string host, quoted;
        KZClient(words.clientId).getNetworkHostnameMangled(host);
        char name[256] = {};
        EvExternal(0).getClientName(static_cast<int>(words.clientId), name);
        if (!quotedClientName(name, quoted)) {
            EvDebug::Error(kTag, "The name of client [%u] cannot be given to the snapshot tool", words.clientId);
            tool.answer(call, 0, kUnquotableClientName);
            return 0;
        }
        const int volumeId = static_cast<int>(words.volumeId);
        const std::string arguments = std::string("-o ") + (words.activate ? "activate" : "deactivate") + " -s -1" +
                                      kSeparator + std::to_string(volumeId) + kSeparator + kSeparator + " -cn " +
                                      quoted;
        std::string text;
        status = answerOf(call.event(), tool.run(host, arguments), volumeId, text);
        tool.answer(call, status, text);
        return 0;
    });
    return status;
}
