#pragma once
// The secure side of a console connection. Texts sealed for the console
// (account names, connect strings) go through EncryptData: AES-256-GCM under
// a key that belongs to this connection alone, made when it first seals
// (the random generator's start costs a process that seals nothing).
// A sealed text is the 12-byte nonce, the cipher text and the 16-byte tag.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

class GcmSealer;

class CBaseSecureSocket {
public:
    static constexpr unsigned kNonceSize = 12;
    static constexpr unsigned kTagSize = 16;
    static constexpr unsigned kOverhead = kNonceSize + kTagSize;

    CBaseSecureSocket();
    ~CBaseSecureSocket();
    CBaseSecureSocket(const CBaseSecureSocket&) = delete;
    CBaseSecureSocket& operator=(const CBaseSecureSocket&) = delete;

    // Seals `length` bytes of `plain`. With no `sealed` buffer only reports
    // the sealed length in `*sealedLength`; otherwise `*sealedLength` is the
    // buffer's capacity on entry and the sealed length on return. Non-zero on
    // success; 0 when the buffer is too small or the cipher fails. The last
    // argument is not used.
    unsigned EncryptData(unsigned length, const void* plain, unsigned* sealedLength, void* sealed, unsigned* unused);
    // Opens what EncryptData sealed on this connection; false when the bytes
    // were not sealed here or were changed.
    bool DecryptData(const void* sealed, unsigned length, std::vector<unsigned char>& plain) const;
    // Seals texts as EncryptData seals each, many in a row (a list's): one
    // cipher context under this connection's key, the nonces drawn 64 at a
    // time; none when the key could not be made.
    std::unique_ptr<GcmSealer> sealer() const;

private:
    // Makes the key on the first call, on whichever thread; false when it could not be made.
    bool keyReady() const;

    mutable std::array<unsigned char, 32> m_key{};
    mutable std::once_flag m_keyMade;
    mutable bool m_keyReady = false;
};
