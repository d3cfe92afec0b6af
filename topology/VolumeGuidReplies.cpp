// Return handlers of the volume-identifier requests of replication pairs.

#include "catalogue/items/ClientReplies.h"
#include "framework/ReplyBody.h"
#include "framework/RequestPairState.h"
#include "platform/base/Utf8Cut.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kGuidRecordSize = 1040;
constexpr size_t kGuidTextOffset = 16;
constexpr size_t kGuidTextMax = 1023;

uint32_t word(const char* data, size_t at) {
    uint32_t value;
    std::memcpy(&value, data + at, 4);
    return value;
}

// Whether a list request waits for an answer. Under volumeGuidCS.
bool listAnswerAwaited(const char* tag) {
    if (guidResponse) return true;
    EvDebug::DebugLvl(tag, 3, "%s", "no request waits for volume GUIDs");
    return false;
}

}  // namespace

void TopologyHandlers::onMsgRetVolumeGuidFromClient(MessageInfo* info) {
    KzCriticalSectionLock lock(&volumeGuidCS);
    if (!guidLogFileLocResponse) {
        EvDebug::DebugLvl("onMsgRetVolumeGuidFromClient", 3, "%s", "no request waits for the volume GUID");
        return;
    }
    if (info->bodyLength < 8) {
        EvDebug::Error("onMsgRetVolumeGuidFromClient", "reply of [%u] bytes is too short", info->bodyLength);
        return;
    }
    const char* body = reinterpret_cast<const char*>(info->body);
    errGettingGuidForLogFileLoc = word(body, 0);
    eventIdGettingGuidForLogFileLoc = word(body, 4);
    const std::string guid(utf8PrefixWithin(replyBodyText(info, 8), sizeof guidForLogFileLoc - 1));
    std::memcpy(guidForLogFileLoc, guid.c_str(), guid.size() + 1);
    guidLogFileLocResponse->Set();
}

void TopologyHandlers::onMsgRetVolumeGUIDsFromClient(MessageInfo* info) {
    KzCriticalSectionLock lock(&volumeGuidCS);
    if (!listAnswerAwaited("onMsgRetVolumeGUIDsFromClient")) return;
    auto& guids = globalFlagDestOrSrc ? destGUIDs : srcGUIDs;
    auto& errors = globalFlagDestOrSrc ? destGUIDErrs : srcGUIDErrs;
    auto& events = globalFlagDestOrSrc ? destGUIDEvents : srcGUIDEvents;
    forEachReplyItem(info, 4104, [&](unsigned int id, const char* data, unsigned int length) {
        if (id != itemId(Item::VolumeGuidRecord) || length < kGuidTextOffset) return;
        const size_t recordLength = length < kGuidRecordSize ? length : kGuidRecordSize;
        const char* text = data + kGuidTextOffset;
        guids.emplace_back(text, strnlen(text, std::min(recordLength - kGuidTextOffset, kGuidTextMax)));
        errors.push_back(word(data, 4));
        events.push_back(word(data, 8));
    });
    guidResponse->Set();
}

// Each chunk wakes the request itself; the final one carries nothing more.
void TopologyHandlers::onMsgReturnedAllVolumeGUIDsFromClient(MessageInfo*) {}
