#include "platform/entity/EntityAccess.h"
#include "platform/entity/EntityClasses.h"
#include "platform/entity/EntityStatus.h"

#include <sstream>

// The AD servers of a mailbox instance, one a line of the property "AD
// Server List"; none when it is not stored.
int MsExchangeMBoxInstance::getADServerList(std::list<std::string>& servers, void* tran) {
    std::string text;
    const int rc = EntityAccess::read(*this, state_, "AD Server List", text, EntityAccess::Loader(*this, tran));
    if (rc != kEntityOk && rc != kEntityNotFound) return rc;
    servers.clear();
    std::istringstream lines(text);
    for (std::string server; std::getline(lines, server);)
        if (!server.empty()) servers.push_back(server);
    return kEntityOk;
}
