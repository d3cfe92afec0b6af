// The instance move request: gathers the instance, its agent type, the
// destination client and the move's lines, checks the caller's right on both
// clients and hands the move to the instance-move service. One answer.

#include "catalogue/items/Browse.h"
#include "catalogue/items/InstanceMove.h"
#include "entity/deletion/ControlFrame.h"
#include "entity/setting/EntitySettingHandlers.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/Adapters.h"
#include "platform/log/EvDebug.h"
#include "platform/security/EvSecurityCheck.h"

#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = "::onMsgMoveInstance";
constexpr auto kMoveInstance = LegacyFrame<NoRecord>::tagged(kTag).checksSession();
constexpr long kLocalHalvorn = 2;
constexpr long kFirstFailedResult = 100;
constexpr const char* kInvalidParameter = "Invalid Parameter. Consult voVizU log.";
constexpr const char* kOperationFailed = "Operation Failed";

struct MoveRequest {
    std::string instanceName, destinationClient, lines;
    unsigned long appType = 0;
    size_t lineCount = 0;
    bool invalidItem = false;
};

// The text after an item's leading 32-bit word.
std::string textAfterWord(const char* data, unsigned int length) {
    if (length <= 4) return {};
    return std::string(data + 4, strnlen(data + 4, length - 4));
}

unsigned long wordOf(const char* data, unsigned int length) {
    uint32_t value = 0;
    std::memcpy(&value, data, length < sizeof value ? length : sizeof value);
    return value;
}

MoveRequest readItems(LegacyCall& call) {
    MoveRequest request;
    unsigned int id = 0, length = 0;
    for (char* data = call.firstItem(&id, &length); data; data = call.nextItem(&id, &length)) {
        switch (static_cast<ItemId>(id)) {
        case Item::InstanceEntry: request.instanceName = textAfterWord(data, length); break;
        case Item::AgentEntry: request.appType = wordOf(data, length); break;
        case Item::MoveDestinationClient: request.destinationClient = textAfterWord(data, length); break;
        case Item::MoveInstanceLine:
            if (request.lineCount++ > 0) request.lines += '\n';
            request.lines += textAfterWord(data, length);
            break;
        default:
            EvDebug::Error(kTag, "Invalid item [%lu-%s]", static_cast<unsigned long>(id), getMessageName(id).c_str());
            request.invalidItem = true;
        }
    }
    return request;
}

bool mayManageClient(LegacyCall& call, unsigned long clientId) {
    EvSecurityCheck rights(call.requestValue());
    if (rights.canManageClient(call.userId(), kLocalHalvorn, static_cast<long>(clientId)) == 1) return true;
    EvDebug::Error(kTag, "%s", rights.getResponseString().c_str());
    call.answerStatus(0, rights.getResponseString());
    return false;
}

void move(LegacyCall& call, const MoveRequest& request) {
    if (request.invalidItem) {
        call.answerStatus(0, kInvalidParameter);
        return;
    }
    if (request.destinationClient.empty() || request.instanceName.empty() || request.appType == 0) {
        EvDebug::Error(kTag,
                       "Insufficient Args to process Request: instanceName[%s], destClientName=[%s], appType=[%lu]",
                       request.instanceName.c_str(), request.destinationClient.c_str(), request.appType);
        call.answerStatus(0, kOperationFailed);
        return;
    }
    InstanceMove service;
    InstanceMoveTarget target;
    long resultCode = -1;
    std::string resultText;
    if (service.findInstance(request.instanceName, request.lines, request.destinationClient, request.appType, target,
                             resultCode, resultText) != 0) {
        EvDebug::Error(kTag, "Error [%ld][%s]", resultCode, resultText.c_str());
        call.answerStatus(0, kOperationFailed);
        return;
    }
    if (!mayManageClient(call, target.fromClientId) || !mayManageClient(call, target.toClientId)) return;
    resultCode = -1;
    resultText.clear();
    if (service.moveToClient(request.instanceName, request.lines, request.destinationClient, request.appType,
                             resultCode, resultText) != 0 ||
        resultCode >= kFirstFailedResult) {
        EvDebug::Error(kTag, "Error [%ld][%s]", resultCode, resultText.c_str());
        call.answerStatus(0, kOperationFailed);
        return;
    }
    if (!resultText.empty()) EvDebug::Debug(kTag, "%s", resultText.c_str());
    call.answerStatus(1, "");
}

}  // namespace

void EntitySettingHandlers::onMsgMoveInstance(MessageInfo* info) {
    runLegacyFrame(*this, kMoveInstance, info, [](LegacyCall& call, const NoRecord&) {
        move(call, readItems(call));
        return 0L;
    });
}
