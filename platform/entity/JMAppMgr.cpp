#include "platform/entity/JMAppMgr.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>

unsigned long JMAppMgr::getDefaultHalvornID() { return 2; }

int JMAppMgr::submitSyntheticFullForSCList(const std::list<unsigned long>& subclientIds, DBtran*, std::string* error) {
    std::string message;
    ClientStatusExchange::appendNumber(message, subclientIds.size(), 4);
    for (unsigned long id : subclientIds) ClientStatusExchange::appendNumber(message, id, 4);
    CKzNetwork session;
    uint32_t status = 0;
    std::string reason;
    if (!ClientStatusExchange::ask(session, kServiceHost, kSubmitSyntheticFull, message, kTimeoutSeconds, status,
                                   reason)) {
        if (error) *error = "The job manager was not reached: " + reason;
        return -1;
    }
    if (status != 0 && error)
        *error = "The job manager refused the synthetic full backups, status " + std::to_string(status);
    return static_cast<int>(status);
}
