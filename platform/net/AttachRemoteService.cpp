// A session attached to a named service of a client machine.

#include "platform/net/CKzNetwork.h"

CYulError CKzNetwork::Attach_RemoteService(const std::string& hostName, const std::string& serviceName,
                                           const std::string& requester, int timeoutSeconds, int /*flags*/) {
    std::string payload = requester;
    payload.push_back('\0');
    payload.append(serviceName);
    payload.push_back('\0');
    return attachSession(hostName, kAttachServiceType, payload, kAttachServiceReplyType, "Attach_RemoteService",
                         timeoutSeconds);
}
