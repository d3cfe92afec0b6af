#include "platform/net/CBaseSecureSocket.h"

#include "platform/base/AesGcm.h"
#include "platform/log/EvDebug.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

CBaseSecureSocket::CBaseSecureSocket() = default;

bool CBaseSecureSocket::keyReady() const {
    std::call_once(m_keyMade, [this] {
        m_keyReady = RAND_bytes(m_key.data(), static_cast<int>(m_key.size())) == 1;
        if (!m_keyReady) EvDebug::Error("CBaseSecureSocket", "%s", "Could not make the connection key");
    });
    return m_keyReady;
}

CBaseSecureSocket::~CBaseSecureSocket() { OPENSSL_cleanse(m_key.data(), m_key.size()); }

unsigned CBaseSecureSocket::EncryptData(unsigned length, const void* plain, unsigned* sealedLength, void* sealed,
                                        unsigned*) {
    if (!sealedLength || (!plain && length) || length > 0x7FFFFFFFu - kOverhead || !keyReady()) return 0;
    const unsigned needed = length + kOverhead;
    if (!sealed) {
        *sealedLength = needed;
        return 1;
    }
    if (*sealedLength < needed) return 0;

    if (!gcmSeal(m_key.data(), static_cast<const unsigned char*>(plain), length, static_cast<unsigned char*>(sealed)))
        return 0;
    *sealedLength = needed;
    return 1;
}

std::unique_ptr<GcmSealer> CBaseSecureSocket::sealer() const {
    constexpr size_t kNoncesDrawn = 64;
    if (!keyReady()) return nullptr;
    return std::make_unique<GcmSealer>(m_key.data(), kNoncesDrawn);
}

bool CBaseSecureSocket::DecryptData(const void* sealed, unsigned length, std::vector<unsigned char>& plain) const {
    if (!sealed || length < kOverhead || !keyReady()) return false;
    const unsigned textLength = length - kOverhead;
    std::vector<unsigned char> text(textLength + 1);
    if (!gcmOpen(m_key.data(), static_cast<const unsigned char*>(sealed), length, text.data())) return false;
    text.resize(textLength);
    plain = std::move(text);
    return true;
}
