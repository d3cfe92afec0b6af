#include "framework/ClientReplyReader.h"

#include "framework/EvAppMgr.h"
#include "framework/HandlerTable.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"
#include "platform/net/FXErrorUtil.h"
#include "platform/net/MessageInfo.h"
#include "platform/net/kzsDatabuf.h"
#include "platform/net/netEncodeDecode.h"
#include "platform/settings/KZPI_Focus.h"
#include "platform/settings/KZPlatformInfo.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

std::atomic<bool> gbTraceEncodeDecode{false};
std::atomic<bool> gbTraceEncodeDecodeInitialized{false};

namespace {

const char* kTag = "ReadResponseFromKzsession";

// The return handler of a reply, from the handlers' declarations; null when
// none answers it.
LegacyEntry replyHandler(ClientReplyKind kind, unsigned long type) {
    for (size_t i = 0; i < kClientReplyCount; ++i)
        if (kClientReplyTable[i].reply.kind == kind && kClientReplyTable[i].reply.type == type)
            return kClientReplyTable[i].handler;
    return nullptr;
}

bool isChunk(unsigned long responseType) {
    return responseType == NetXdr::kChunk || responseType == NetXdr::kLastChunk;
}

bool endsReading(unsigned long responseType) {
    return responseType == NetXdr::kLastChunk || replyHandler(ClientReplyKind::Reply, responseType) != nullptr;
}

}  // namespace

void readDecodeTracingSetting() {
    if (gbTraceEncodeDecodeInitialized) return;
    const char* focus = KZPI_Focus::getFocus();
    if (!focus || !*focus) return;
    unsigned long value = 0;
    gbTraceEncodeDecode = KZPlatformInfo().getNumber("EventManager", "EvDecodeData", &value) != 0;
    gbTraceEncodeDecodeInitialized = true;
}

namespace {

uint32_t word(const unsigned char* at) {
    uint32_t value;
    std::memcpy(&value, at, 4);
    return value;
}

}  // namespace

bool decodeReceivedMessage(unsigned char* message, uint64_t received, unsigned long responseType, bool chunk) {
    if (received < NetXdr::kHeaderSize) {
        EvDebug::Error(kTag, "%s", "netEncodeDecode failed for MSG_HEADER");
        return false;
    }
    EvDebug::DebugLvl(kTag, 6, "Before decode. h->type=[%d], h->size=[%d]", static_cast<int>(word(message)),
                      static_cast<int>(word(message + 4)));
    if (netEncodeDecode(1, NetXdr::kHeader, message, NetXdr::kHeaderSize, gbTraceEncodeDecode) != 1) {
        EvDebug::Error(kTag, "%s", "netEncodeDecode failed for MSG_HEADER");
        return false;
    }
    const uint32_t type = word(message), size = word(message + 4);
    EvDebug::DebugLvl(kTag, 6, "After decode. h->type=[%d], h->size=[%d]", static_cast<int>(type),
                      static_cast<int>(size));
    if (type != responseType) {
        if (chunk)
            EvDebug::Error(kTag, "h->type[%d] != responseType[%lu]", static_cast<int>(type), responseType);
        else
            EvDebug::Error(kTag, "h->type[%lu] != responseType[%lu]", static_cast<unsigned long>(type), responseType);
    }
    if (size > received - NetXdr::kHeaderSize) {
        EvDebug::Error(kTag, "h->size [%u] is more than the [%llu] bytes received", size,
                       static_cast<unsigned long long>(received - NetXdr::kHeaderSize));
        return false;
    }
    if (netEncodeDecode(1, type, message + NetXdr::kHeaderSize, size, gbTraceEncodeDecode) != 1) {
        EvDebug::Error(kTag, "netEncodeDecode failed for h->type [%d]", static_cast<int>(type));
        return false;
    }
    return true;
}

namespace {

void dispatch(const kzsReceiveRecord& record) {
    const unsigned long responseType = static_cast<unsigned long>(record.responseType);
    const bool chunk = isChunk(responseType);
    std::unique_ptr<MessageInfo> info(new (std::nothrow) MessageInfo());
    if (!info) {
        if (!chunk) EvDebug::Error(kTag, "%s", "Out of memory");
        return;
    }
    info->messageType = static_cast<uint32_t>(responseType);
    if (!decodeReceivedMessage(record.message, record.length, responseType, chunk)) return;
    const uint32_t size = word(record.message + 4);
    const size_t copied = std::min<size_t>(size, MessageInfo::kBodySize);
    std::memcpy(info->body, record.message + NetXdr::kHeaderSize, copied);
    info->bodyLength = static_cast<uint32_t>(copied);

    EvAppMgr local;
    if (!chunk) {
        replyHandler(ClientReplyKind::Reply, responseType)(local, info.get(), nullptr);
        return;
    }
    const bool last = responseType == NetXdr::kLastChunk;
    const uint32_t innerType = info->firstWord();
    EvDebug::DebugLvl(kTag, 6, last ? "MSG_CDR_END msgb->type = [%d]" : "MSG_CDR_DATA msgb->type = [%d]",
                      static_cast<int>(innerType));
    if (LegacyEntry handler = replyHandler(last ? ClientReplyKind::LastChunk : ClientReplyKind::Chunk, innerType))
        handler(local, info.get(), nullptr);
}

void decodeDataMessage(const kzsReceiveRecord& record) {
    if (!decodeReceivedMessage(record.message, record.length, NetXdr::kDataMessage, true)) return;
    // The inner type is the body's third word; a shorter body has none to show.
    if (word(record.message + 4) < 12) return;
    EvDebug::DebugLvl(kTag, 6, "MSG_CDR_DATA msgb->type = [%d]",
                      static_cast<int>(word(record.message + NetXdr::kHeaderSize + 8)));
}

}  // namespace

int ReadResponseFromKzsession(CKzNetwork& session, int timeout) {
    int result = 0;
    readDecodeTracingSetting();
    bool noData = false;
    for (;;) {
        kzsReceiveRecord record{};
        kzsDatabuf_v2 databuf;
        databuf.setExternalBuffer(&record, sizeof record);
        noData = false;
        unsigned long messageType = 0;
        CYulError error = session.ReceiveXDRMessage(&messageType, &databuf, nullptr, 0, timeout, noData);
        if (error.IsError() && !noData) {
            EvDebug::Error(kTag, "receiveMessage failed with Error [%s]", error.AsString().c_str());
            break;
        }
        if (messageType != CKzNetwork::kClientReplyType || noData) {
            EvDebug::Error(kTag, "ulMessageType = [%lu], dataWasReceived = [%d]", messageType, !noData);
            if (noData) result = 1;
            break;
        }
        const unsigned long responseType = static_cast<unsigned long>(record.responseType);
        EvDebug::DebugLvl(kTag, 6, "responseType = [%lu], dataWasReceived = [%d]", responseType, !noData);
        if (responseType == NetXdr::kDataMessage)
            decodeDataMessage(record);
        else if (isChunk(responseType) || replyHandler(ClientReplyKind::Reply, responseType))
            dispatch(record);
        session.FreeReceivedMessage(messageType, &databuf);
        if (endsReading(responseType)) break;
    }
    session.Disconnect(120, noData);
    return result;
}

CYulError KZSessionCallbackImpl(CKzNetwork* session, unsigned long messageType, unsigned long /*value*/,
                                const kzsDatabuf* data) {
    if (!session || !data)
        return FXErrorUtil::ErrorWin32(
            FXCodeLocation("EvAppMgrVirtualServer",
                           "CYulError KZSessionCallbackImpl(CKzNetwork*, long unsigned int, long unsigned int, "
                           "const kzsDatabuf*)",
                           718),
            774, "No KzNetwork object to send data");
    kzsDatabuf_v2 databuf;
    databuf.setExternalBuffer(const_cast<void*>(data->data), data->length);
    bool timedOut = false;
    return session->SendXDRMessage(messageType, &databuf, 0, -1, timedOut);
}
