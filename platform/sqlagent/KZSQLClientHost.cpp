#include "platform/entity/classes/KZClient.h"
#include "platform/sqlagent/KZSQLRecords.h"

int getClientHostname(KZLastError& lastError, unsigned long, const std::string& clientName, std::string& hostName) {
    KZClient client(clientName, false, 0);
    int rc = client.lookup();
    if (rc == 0) rc = client.getNetworkHostname(hostName);
    if (rc == 0 && !hostName.empty()) return 1;
    lastError.initialize(rc != 0 ? static_cast<unsigned long>(rc) : 100, KZLE_Error);
    const std::string text = rc != 0 ? "The client [" + clientName + "] is not known: " + client.getErrorString(rc)
                                     : "The client [" + clientName + "] has no host name";
    lastError.setText(text.c_str());
    return 0;
}

namespace {
// The release ids of releases 4.1 and 4.2 (release 8.0 is 13).
constexpr unsigned long kReleaseFourOne = 5;
constexpr unsigned long kReleaseFourTwo = 6;

int releaseBelow(unsigned long halvornId, unsigned long clientId, unsigned long releaseId) {
    unsigned long release = 0;
    KZClient client(halvornId, clientId);
    return client.getReleaseId(release) == 0 && release < releaseId ? 1 : 0;
}
}  // namespace

int isClientVersionLessThan41(unsigned long halvornId, unsigned long clientId, int) {
    return releaseBelow(halvornId, clientId, kReleaseFourOne);
}

int isClientVersionLessThan42(unsigned long halvornId, unsigned long clientId, int) {
    return releaseBelow(halvornId, clientId, kReleaseFourTwo);
}
