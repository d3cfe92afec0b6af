// The encrypted-string request: no transaction and no right, as it stores
// nothing and hands back only the caller's own secret, protected. Neither
// the password nor the request text reaches the log.

#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "framework/XmlFrame.h"
#include "msg/KZGui.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "security/credentials/SecurityCredentialsHandlers.h"

#include <openssl/crypto.h>

namespace {

constexpr int kStrongPassword = 6;
constexpr unsigned long kEncryptedCapacity = 400;

constexpr auto kGetEncryptedString = XmlFrame::console("EvAppMgr::onMsgGetEncryptedString")
                                         .lines(kDefaultLines.withEncode("ErrorCode [%d] returned from serialize."));

}  // namespace

long SecurityCredentialsHandlers::onMsgGetEncryptedString(MessageInfo* info, std::string& xml) {
    KZGui::GetEncryptedString request;
    return runXmlFrame(kGetEncryptedString, info, xml, &request, [&](XmlCall& call) {
        const FkField& field = KZGui::GetEncryptedStringFields::password;
        std::string plain;
        char encrypted[kEncryptedCapacity] = {};
        unsigned long capacity = sizeof encrypted;
        const bool sealed = EvExternal::plainTextOf(request.getpstringobjectByRef(field), plain) &&
                            KZPassword().encryptStrong(plain.c_str(), encrypted, &capacity) != 0;
        OPENSSL_cleanse(plain.data(), plain.size());
        if (!sealed) {
            EvDebug::Error(call.frame.tag, "Encryption of Password failed.");
            return call.fail(Msg::GUIMSG_XML_UNSERIAL_FAILED_ERR);
        }
        request.setpstringobject(field, FkProtectedText{encrypted, kStrongPassword});
        return call.respond(request);
    });
}
