#include "platform/entity/services/JMAppMgr.h"

#include "platform/net/CKzNetwork.h"
#include "platform/net/ClientStatusExchange.h"

#include <cstdint>

unsigned long JMAppMgr::getDefaultHalvornID() { return 2; }

namespace {

int askJobManager(unsigned long type, const std::string& message, const char* refusal, std::string* error) {
    CKzNetwork session;
    uint32_t status = 0;
    std::string reason;
    if (!ClientStatusExchange::ask(session, JMAppMgr::kServiceHost, type, message, JMAppMgr::kTimeoutSeconds, status,
                                   reason)) {
        if (error) *error = "The job manager was not reached: " + reason;
        return -1;
    }
    if (status != 0 && error)
        *error = std::string("The job manager refused ") + refusal + ", status " + std::to_string(status);
    return static_cast<int>(status);
}

}  // namespace

int JMAppMgr::completeCDR(unsigned long pairId, std::string* error) {
    std::string message;
    ClientStatusExchange::appendNumber(message, pairId, 4);
    return askJobManager(kCompleteReplicationJob, message, "the end of the replication job", error);
}

int JMAppMgr::submitSyntheticFullForSCList(const std::list<unsigned long>& subclientIds, DBtran*, std::string* error) {
    std::string message;
    ClientStatusExchange::appendNumber(message, subclientIds.size(), 4);
    for (unsigned long id : subclientIds) ClientStatusExchange::appendNumber(message, id, 4);
    return askJobManager(kSubmitSyntheticFull, message, "the synthetic full backups", error);
}
