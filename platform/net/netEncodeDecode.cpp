#include "platform/net/netEncodeDecode.h"

#include "platform/log/EvDebug.h"

#include <cstdint>
#include <cstring>

namespace {

const char* kTag = "netEncodeDecode";

uint32_t swap32(uint32_t v) { return __builtin_bswap32(v); }
uint64_t swap64(uint64_t v) { return __builtin_bswap64(v); }

// Converts one 32-bit word at `at`; answers its host-order value.
uint32_t convert32(unsigned char* at, bool decode, bool trace, const char* name) {
    uint32_t raw;
    std::memcpy(&raw, at, 4);
    const uint32_t converted = swap32(raw);
    std::memcpy(at, &converted, 4);
    const uint32_t host = decode ? converted : raw;
    if (trace) EvDebug::DebugLvl(kTag, 1, "%s = [%u]", name, host);
    return host;
}

void convert64(unsigned char* at, bool trace, const char* name) {
    uint64_t raw;
    std::memcpy(&raw, at, 8);
    raw = swap64(raw);
    std::memcpy(at, &raw, 8);
    if (trace) EvDebug::DebugLvl(kTag, 1, "%s converted", name);
}

int convertChunk(unsigned char* p, unsigned long size, bool decode, bool trace) {
    if (size < NetXdr::kChunkPrefixSize) return 0;
    convert64(p, trace, "requestValue");
    convert32(p + 8, decode, trace, "firstWord");
    const uint32_t count = convert32(p + 12, decode, trace, "itemCount");
    unsigned long at = NetXdr::kChunkPrefixSize;
    for (uint32_t i = 0; i < count; ++i) {
        if (size - at < 8) return 0;
        convert32(p + at, decode, trace, "item id");
        const uint32_t length = convert32(p + at + 4, decode, trace, "item length");
        at += 8;
        if (length > size - at) return 0;
        at += length;
    }
    return 1;
}

}  // namespace

int netEncodeDecode(int decode, unsigned long type, void* buffer, unsigned long size, bool trace) {
    unsigned char* p = static_cast<unsigned char*>(buffer);
    if (!p && size) return 0;
    const bool fromWire = decode != 0;
    switch (type) {
    case NetXdr::kHeader:
        if (size < NetXdr::kHeaderSize) return 0;
        convert32(p, fromWire, trace, "type");
        convert32(p + 4, fromWire, trace, "size");
        return 1;
    case NetXdr::kDataMessage:
    case NetXdr::kLastChunk:
    case NetXdr::kChunk:
    case NetXdr::kManualDiscoveryReply:
    case NetXdr::kRestoreDestinationsReply:
    case NetXdr::kPluginOperationReply: return convertChunk(p, size, fromWire, trace);
    case NetXdr::kTemplateRefreshReply: return convertChunk(p, size, fromWire, trace);
    case NetXdr::kVolumeGuidReply:
        if (size < 8) return 0;
        convert32(p, fromWire, trace, "error");
        convert32(p + 4, fromWire, trace, "eventId");
        return 1;
    case NetXdr::kXmlTextReply:
    case NetXdr::kSFValidateConnectionReply:
    case NetXdr::kSFSyncDbTestConnectionReply:
    case NetXdr::kSFDiscoverReply:
    case NetXdr::kEnterpriseAppsReply: return 1;
    default: return 0;
    }
}
