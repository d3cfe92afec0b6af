#pragma once
// Texts the directory-service answers carry for the console: sealed for the
// request's browser session, or complemented byte by byte for the login
// page, which runs before any session.

#include "platform/base/AesGcm.h"

#include <memory>
#include <string>
#include <string_view>

class bstring;
struct MessageInfo;

// `text` sealed for the envelope's secure connection into `out`; false
// (and `out` unchanged) without an envelope, for a closed session or when it
// cannot be sealed.
bool UMDSEncryptString(MessageInfo* info, const std::string& text, bstring* out);
// Texts sealed as UMDSEncryptString seals them, for one list: the browser
// session is asked about once, at the first seal, and every text is sealed
// on one cipher context of the connection, each with a nonce of its own.
class UmdsListSeal {
public:
    explicit UmdsListSeal(MessageInfo* info) : m_info(info) {}
    // `text` sealed into the text.size() + kGcmOverhead bytes at `sealed`;
    // false as UMDSEncryptString.
    bool seal(std::string_view text, unsigned char* sealed);
    bool seal(const std::string& text, bstring* out);

private:
    MessageInfo* m_info;
    enum class Session { Unasked, Open, Closed } m_session = Session::Unasked;
    std::unique_ptr<GcmSealer> m_sealer;  // made with the first seal on an open session
};
// Every byte of `text` complemented into `out`: an encoding, not protection.
bool UMDSsimpleEncryptString(MessageInfo* info, const std::string& text, bstring* out);
