// The directory-service passwords: stored and console-sealed forms turned
// into plain text and storage form, and the texts sealed for the console.

#include "security/UmdsPasswords.h"

#include "platform/base/FXString.h"
#include "platform/base/bstring.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/net/MessageInfo.h"
#include "platform/password/KZPassword.h"
#include "security/EvAppUMDS.h"
#include "security/UmdsRequestTypes.h"

#include <vector>

namespace {

constexpr size_t kPasswordBufferSize = 4104;

}  // namespace

const wchar_t* EvAppUMDS::kzDecryptString(std::wstring& stored) {
    std::vector<char> plain(kPasswordBufferSize, 0);
    unsigned long capacity = plain.size();
    if (KZPassword().decrypt(FXString::ToString(stored).c_str(), plain.data(), &capacity) != 0)
        decryptedPassword = FXString::ToWString(plain.data());
    else
        decryptedPassword = L"Bad Password";
    return decryptedPassword.c_str();
}

const wchar_t* EvAppUMDS::kzDecryptString(wchar_t* stored) {
    std::wstring text(stored ? stored : L"");
    return kzDecryptString(text);
}

bool EvAppUMDS::DecryptAndPrepForStorage(char* data, unsigned long length) {
    if (!minfo || length == 0) return false;
    std::string plain;
    std::vector<char> storage(kPasswordBufferSize, 0);
    unsigned long capacity = storage.size();
    if (EvExternal(0).decryptAndPrepForStorage(minfo, data, length, EvExternal::kPassword, plain, nullptr, &capacity,
                                               storage.data()) != 1) {
        storagePassword.clear();
        decryptedPassword = L"2E";
        EvDebug::Error("EvAppUMDS::DecryptAndPrepForStorage", "failed to decrypt password recvd from gui");
        return false;
    }
    storagePassword = FXString::ToWString(storage.data());
    decryptedPassword = FXString::ToWString(plain);
    return true;
}

bool UMDSEncryptString(MessageInfo* info, const std::string& text, bstring* out) {
    return UmdsListSeal(info).seal(text, out);
}

bool UmdsListSeal::seal(std::string_view text, unsigned char* sealed) {
    const char* tag = "UMDSEncryptString";
    if (!m_info) return false;
    if (m_session == Session::Unasked) {
        m_session = umdsSessionOpen(*m_info, tag) ? Session::Open : Session::Closed;
        if (m_session == Session::Open && m_info->secureSocket) m_sealer = m_info->secureSocket->sealer();
    }
    if (m_session == Session::Closed) return false;
    if (!m_sealer || !m_sealer->seal(reinterpret_cast<const unsigned char*>(text.data()), text.size(), sealed)) {
        EvDebug::Error(tag, "Failed to EncryptData for username");
        return false;
    }
    return true;
}

bool UmdsListSeal::seal(const std::string& text, bstring* out) {
    std::string sealed(text.size() + kGcmOverhead, '\0');
    if (!seal(std::string_view(text), reinterpret_cast<unsigned char*>(sealed.data()))) return false;
    out->str().swap(sealed);
    return true;
}

bool UMDSsimpleEncryptString(MessageInfo*, const std::string& text, bstring* out) {
    std::string encoded(text);
    for (char& byte : encoded) byte = static_cast<char>(~static_cast<unsigned char>(byte));
    out->assign(encoded);
    return true;
}
