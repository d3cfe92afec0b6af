#pragma once
// The host's request envelope. The host owns it; handlers read it and write
// only a few fields.

#include "platform/net/CYulSocket.h"

#include <cstdint>
#include <cstring>

class CBaseSecureSocket;

struct MessageInfo {
    static constexpr size_t kBodySize = 65536;
    static constexpr size_t kItemsOffset = 16;  // after requestValue, firstWord, itemCount
    static constexpr size_t kItemsSize = kBodySize - kItemsOffset;
    static constexpr size_t kWalkedItemsSize = 63536;  // what handlers hand the item walker
    static constexpr uint32_t kNoBrowserSessionType = 16;

    char hostArea[16] = {};
    CYulSocket socket;
    uint32_t userId = 0;
    char userName[256] = {};
    int32_t requestOrigin = 0;
    // The kind of program that sent the request (13: the command-line interface).
    uint32_t requesterType = 0;
    CBaseSecureSocket* secureSocket = nullptr;
    uint8_t callerFlag = 0;
    uint32_t messageType = 0;
    uint32_t browserSessionId = 0;
    uint8_t lookupOptions[8] = {};
    uint32_t bodyLength = 0;
    unsigned char body[kBodySize] = {};

    // The 64-bit request value at the start of the body: locale id in the top
    // 16 bits, the server sequence number in the low 32.
    uint64_t requestValue() const { return read64(0); }
    void setRequestValue(uint64_t value) { write64(0, value); }
    static uint64_t makeRequestValue(uint16_t localeId, uint32_t sequence) {
        return (static_cast<uint64_t>(localeId) << 48) | sequence;
    }
    uint32_t serverSequence() const { return static_cast<uint32_t>(requestValue()); }

    // Item form of the body.
    uint32_t firstWord() const { return read32(8); }
    void setFirstWord(uint32_t value) { write32(8, value); }
    uint32_t itemCount() const { return read32(12); }
    void setItemCount(uint32_t value) { write32(12, value); }
    char* items() { return reinterpret_cast<char*>(body + kItemsOffset); }
    const char* items() const { return reinterpret_cast<const char*>(body + kItemsOffset); }

    // Fixed form: the record right after the request value.
    unsigned char* record() { return body + 8; }

private:
    uint64_t read64(size_t at) const {
        uint64_t v;
        std::memcpy(&v, body + at, sizeof v);
        return v;
    }
    uint32_t read32(size_t at) const {
        uint32_t v;
        std::memcpy(&v, body + at, sizeof v);
        return v;
    }
    void write64(size_t at, uint64_t v) { std::memcpy(body + at, &v, sizeof v); }
    void write32(size_t at, uint32_t v) { std::memcpy(body + at, &v, sizeof v); }
};
