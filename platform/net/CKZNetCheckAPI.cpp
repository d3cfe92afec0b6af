#include "platform/net/CKZNetCheckAPI.h"

#include "platform/net/CYulSocket.h"
#include "platform/net/ClientDirectory.h"

#include <unistd.h>

#include <cerrno>

int CKZNetCheckAPI::RunNetworkConnectivityCheck(const std::string&, unsigned long, const std::string& targetHost,
                                                unsigned long, int, void*, void*) {
    ClientEndpoint endpoint;
    std::string error;
    // A mangled name is found by its host part; an entry that exists but is
    // not an endpoint leaves a text.
    const std::string hostPart = targetHost.substr(0, targetHost.find('*'));
    if (!ClientDirectory::lookupIn(ClientDirectory::kSection, hostPart, endpoint, error))
        return error.empty() ? kNameUnknown : kEndpointInvalid;
    int reason = 0;
    const int fd = connectWithin(endpoint, scaledTimeoutMs(kProbeWaitMs), error, &reason);
    if (fd >= 0) {
        ::close(fd);
        return kReached;
    }
    if (reason == ECONNREFUSED) return kRefused;
    if (reason == ETIMEDOUT) return kTimedOut;
    return kUnreachable;
}
