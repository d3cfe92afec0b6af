#include "platform/services/DirectoryBind.h"

#include "platform/log/EvDebug.h"
#include "platform/net/CKzNetwork.h"

#include <openssl/crypto.h>

#include <string>

char bindUsertoAD(const char* server, const char* user, const char* password) {
    std::string payload = user ? user : "";
    payload.push_back('\0');
    payload += password ? password : "";
    payload.push_back('\0');
    std::string reply;
    const CYulError exchanged =
        CKzNetwork::Exchange(server ? server : "", DirectoryBind::kBindType, payload, DirectoryBind::kBindReplyType,
                             reply, DirectoryBind::kTimeoutSeconds);
    OPENSSL_cleanse(payload.data(), payload.size());
    if (exchanged.IsError()) {
        EvDebug::Error("bindUsertoAD", "The directory server [%s] was not reached: %s", server ? server : "",
                       exchanged.GetErrorText().c_str());
        return 0;
    }
    if (reply.size() < 4) return 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(reply.data());
    return (bytes[0] | bytes[1] | bytes[2] | bytes[3]) == 0 ? 1 : 0;
}
