#include "platform/crypto/KzcBucket.h"

#include <openssl/crypto.h>

KzcBucket& KzcBucket::operator=(const KzcBucket& other) {
    if (this != &other) {
        clear();
        m_bytes = other.m_bytes;
    }
    return *this;
}

KzcBucket& KzcBucket::operator=(KzcBucket&& other) noexcept {
    if (this != &other) {
        clear();
        m_bytes.swap(other.m_bytes);
    }
    return *this;
}

void KzcBucket::clear() {
    OPENSSL_cleanse(m_bytes.data(), m_bytes.size());
    m_bytes.clear();
}
