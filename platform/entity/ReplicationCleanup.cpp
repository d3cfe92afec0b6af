#include "platform/entity/ReplicationCleanup.h"

#include "platform/db/DbSql.h"
#include "platform/entity/EntityClasses.h"

#include <ctime>
#include <vector>

namespace {

// Properties of a pair (APP_ScReplicationPair.propType).
const int kPairState = 1;
const int kPairSourcePath = 10001;
const int kPairDestinationPath = 10002;

// The current value of one property of the pair; kEntityNotFound when it has none.
int pairProperty(unsigned long pairId, int propType, DbValue& value, std::string& error, void* tran) {
    std::vector<DbRow> rows;
    if (long status = dbQuery(static_cast<DBtran*>(tran),
                              "SELECT intVal, stringVal FROM APP_ScReplicationPair WHERE pairId = ?1 AND propType = "
                              "?2 AND modified = 0",
                              {pairId, propType}, &rows, &error))
        return static_cast<int>(status);
    if (rows.empty()) return kEntityNotFound;
    value = rows.front()[propType == kPairState ? 0 : 1];
    return 0;
}

int pairText(unsigned long pairId, int propType, std::string& text, std::string& error, void* tran) {
    DbValue value;
    int status = pairProperty(pairId, propType, value, error, tran);
    if (status == 0) text = value.asText();
    return status;
}

}  // namespace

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

int FileReplicationSubClient::getPairState(int& state, void* tran) {
    unsigned long pairId = 0;
    getSubclientId(pairId);
    DbValue value;
    int status = pairProperty(pairId, kPairState, value, state_.lastError, tran);
    // A pair whose state was never written is new.
    if (status == kEntityNotFound) status = 0, value = DbValue(0);
    if (status == 0) state = static_cast<int>(value.asInt64());
    return status;
}

int FileReplicationSubClient::getsrcPath(std::string& path, void* tran) {
    unsigned long pairId = 0;
    getSubclientId(pairId);
    return pairText(pairId, kPairSourcePath, path, state_.lastError, tran);
}

int FileReplicationSubClient::getdestPath(std::string& path, void* tran) {
    unsigned long pairId = 0;
    getSubclientId(pairId);
    return pairText(pairId, kPairDestinationPath, path, state_.lastError, tran);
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
