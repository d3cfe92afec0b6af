#include "platform/entity/replication/ReplicationCleanup.h"

#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/rows/ReplicationRows.h"

#include <ctime>

bool ReplicationMgr::DeleteAllCPsByRepSetId(const DeleteAllCPsByRepSetIdArgs& args, ReplicationMgrResult& ret,
                                            DBtran* tran) {
    return ReplicationRows::removeConsistencyPoints(args.repSetId, tran, &ret.errorText) == 0;
}

int FileReplicationSubClient::purgePairData(void* tran) {
    unsigned long subclientId = 0;
    getSubclientId(subclientId);
    std::string error;
    long status = ReplicationRows::removePair(subclientId, static_cast<DBtran*>(tran), &error);
    if (status) state_.lastError = error;
    return static_cast<int>(status);
}

// The pair's current properties become history, as of now.
int FileReplicationSubClient::agePairData(void* tran) {
    unsigned long pairId = 0;
    getSubclientId(pairId);
    return static_cast<int>(ReplicationRows::agePair(pairId, static_cast<long long>(std::time(nullptr)),
                                                     static_cast<DBtran*>(tran), &state_.lastError));
}
