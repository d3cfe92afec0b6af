// The XDR decoding of client-machine messages: decoding never reads past the
// buffer, and encoding what decoded gives the wire bytes back.

#include "platform/net/netEncodeDecode.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// The first byte picks a message type and the rest is decoded in place, then encoded again in the
// same buffer; a failed encode or a changed byte traps.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const unsigned long kTypes[] = {NetXdr::kHeader,
                                           NetXdr::kDataMessage,
                                           NetXdr::kLastChunk,
                                           NetXdr::kChunk,
                                           NetXdr::kVolumeGuidReply,
                                           NetXdr::kSFDiscoverReply,
                                           4711};
    if (size == 0) return 0;
    // The modulo keeps any byte within the seven types: 9 gives index 2, kLastChunk.
    const unsigned long type = kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])];
    std::vector<uint8_t> wire(data + 1, data + size);
    // Both calls rewrite this copy, so wire keeps the original bytes for the final comparison.
    std::vector<uint8_t> buffer = wire;
    // Refusing the bytes is an accepted outcome; only a message that decoded must encode again.
    if (netEncodeDecode(1, type, buffer.data(), buffer.size(), false) != 1) return 0;
    if (netEncodeDecode(0, type, buffer.data(), buffer.size(), false) != 1) __builtin_trap();
    if (buffer != wire) __builtin_trap();
    return 0;
}
