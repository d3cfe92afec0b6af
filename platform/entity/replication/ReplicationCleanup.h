#pragma once
// The replication library's clean-up of a removed replication set: its
// consistency points, on the caller's transaction. (The pair data of a
// subclient go with FileReplicationSubClient::purgePairData.)

#include <string>

class DBtran;

struct DeleteAllCPsByRepSetIdArgs {
    unsigned long repSetId = 0;
};

struct ReplicationMgrResult {
    std::string errorText;
};

class ReplicationMgr {
public:
    // True when the set's consistency points are gone; else `ret` says why.
    static bool DeleteAllCPsByRepSetId(const DeleteAllCPsByRepSetIdArgs& args, ReplicationMgrResult& ret, DBtran* tran);
};
