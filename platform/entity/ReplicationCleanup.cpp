#include "platform/entity/ReplicationCleanup.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityClasses.h"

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
