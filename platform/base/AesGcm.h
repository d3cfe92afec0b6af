#pragma once
// AES-256-GCM sealing through OpenSSL, the one form of the server's sealed
// data: a random 12-byte nonce, the cipher text (as long as the plain text)
// and the 16-byte tag, in that order. Data of up to 2 GiB.

#include <cstddef>

constexpr size_t kGcmKeySize = 32, kGcmNonceSize = 12, kGcmTagSize = 16;
constexpr size_t kGcmOverhead = kGcmNonceSize + kGcmTagSize;

struct GcmAssociated {
    const unsigned char* data = nullptr;  // authenticated, not sealed
    size_t size = 0;
};

// Seals `length` bytes of `plain` under `key` into `sealed` (length +
// kGcmOverhead bytes); false when OpenSSL fails.
bool gcmSeal(const unsigned char* key, const unsigned char* plain, size_t length, unsigned char* sealed,
             GcmAssociated associated = {});
// Opens `length` bytes of `sealed` (kGcmOverhead or more) into `plain`
// (length - kGcmOverhead bytes); false when the key, the data or the
// associated data do not match the tag.
bool gcmOpen(const unsigned char* key, const unsigned char* sealed, size_t length, unsigned char* plain,
             GcmAssociated associated = {});
