// Sealed console texts from outside: opening arbitrary bytes never reads past
// them and never succeeds on bytes this connection did not seal; what it
// sealed opens to the same bytes.

#include "platform/net/CBaseSecureSocket.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CBaseSecureSocket connection;
    std::vector<unsigned char> plain;
    const std::vector<uint8_t> bytes(data, data + size);  // exactly as long as the input
    if (connection.DecryptData(bytes.data(), static_cast<unsigned>(bytes.size()), plain)) std::abort();

    unsigned sealedLength = 0;
    if (!connection.EncryptData(static_cast<unsigned>(size), data, &sealedLength, nullptr, nullptr)) return 0;
    std::vector<unsigned char> sealed(sealedLength);
    if (!connection.EncryptData(static_cast<unsigned>(size), data, &sealedLength, sealed.data(), nullptr)) std::abort();
    if (!connection.DecryptData(sealed.data(), sealedLength, plain) || plain != bytes) std::abort();
    if (!sealed.empty()) {
        sealed[data[0] % sealed.size()] ^= 1;
        if (connection.DecryptData(sealed.data(), sealedLength, plain)) std::abort();
    }
    return 0;
}
