#pragma once
// The media manager's reads of the client and storage-policy copy tables,
// and its feature switch of power management.

class DBtran;
struct APP_Client_t;
struct ArchGroupCopy_t;

class MMMiscDB {
public:
    // The client's row, outside any transaction: 0, 100 when there is none,
    // else the database's code.
    static int getClientInfo(int clientId, APP_Client_t& client);
    // The storage-policy copy's archGroupCopy row, on `tran` or none: 0,
    // 100 when there is none, else the database's code.
    static int getSPCopyInfo(int copyId, ArchGroupCopy_t& copy, DBtran* tran);
    // The same for the copy that the deduplication store serves (the first
    // by id of those naming it).
    static int getCopyInfoForStore(int storeId, ArchGroupCopy_t& copy, DBtran* tran);
    // 1 unless the local setting "bPowerManagementFeature" of "MediaManager"
    // turns the feature off, else 0.
    static int isPowerManagementFeatureEnabled();
};
