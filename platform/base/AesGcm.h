#pragma once
// AES-256-GCM sealing through OpenSSL, the one form of the server's sealed
// data: a random 12-byte nonce, the cipher text (as long as the plain text)
// and the 16-byte tag, in that order. Data of up to 2 GiB.

#include <cstddef>
#include <memory>
#include <vector>

struct evp_cipher_ctx_st;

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
// Seals texts under one key through one cipher context, each in gcmSeal's
// form with a random nonce of its own: the key is set up once for them all,
// and the nonces are drawn from the random generator `noncesDrawn` at a time
// (each used once).
class GcmSealer {
public:
    explicit GcmSealer(const unsigned char* key, size_t noncesDrawn = 1);
    // As gcmSeal; false also when the key could not be set up.
    bool seal(const unsigned char* plain, size_t length, unsigned char* sealed, GcmAssociated associated = {});

private:
    struct ContextRelease {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    std::unique_ptr<evp_cipher_ctx_st, ContextRelease> m_context;
    bool m_keyed = false;
    std::vector<unsigned char> m_nonces;
    size_t m_nextNonce;  // the offset of the next unused one in m_nonces
};

// Opens `length` bytes of `sealed` (kGcmOverhead or more) into `plain`
// (length - kGcmOverhead bytes); false when the key, the data or the
// associated data do not match the tag.
bool gcmOpen(const unsigned char* key, const unsigned char* sealed, size_t length, unsigned char* plain,
             GcmAssociated associated = {});
