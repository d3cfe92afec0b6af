#include "platform/entity/replication/ReplicationCleanup.h"

#include "platform/db/DbSql.h"
#include "platform/entity/classes/EntityClasses.h"

#include <ctime>

bool ReplicationMgr::DeleteAllCPsByRepSetId(const DeleteAllCPsByRepSetIdArgs& args, ReplicationMgrResult& ret,
                                            DBtran* tran) {
    return dbExecute(tran, "DELETE FROM APP_ConsistencyPoint WHERE repSetId = ?1", {args.repSetId}, &ret.errorText) ==
           0;
}

int FileReplicationSubClient::purgePairData(void* tran) {
    unsigned long subclientId = 0;
    getSubclientId(subclientId);
    std::string error;
    long status = dbExecute(static_cast<DBtran*>(tran), "DELETE FROM APP_ScReplicationPair WHERE pairId = ?1",
                            {subclientId}, &error);
    if (status) state_.lastError = error;
    return static_cast<int>(status);
}

// The pair's current properties become history, as of now.
int FileReplicationSubClient::agePairData(void* tran) {
    unsigned long pairId = 0;
    getSubclientId(pairId);
    return static_cast<int>(dbExecute(static_cast<DBtran*>(tran),
                                      "UPDATE APP_ScReplicationPair SET modified = ?2 WHERE pairId = ?1 AND "
                                      "modified = 0",
                                      {pairId, static_cast<long long>(std::time(nullptr))}, &state_.lastError));
}
