#pragma once
// The deduplication-store service over IdxSIDBStore. A store in maintenance
// mode carries kStoreInMaintenance in its Flags; when the DDB activity is
// switched on again the service marks those stores for resynchronisation
// (kStoreMarkedForResync) and answers how many it marked.

#include <cstdint>

class MMDebug;

class IDXSIDBStoreDB {
public:
    static constexpr long long kStoreInMaintenance = 0x00100000;
    static constexpr long long kStoreMarkedForResync = 0x00200000;

    struct SToggleDDBActParams {
        int64_t storeId = 0;  // set by the caller: one store, or 0 for every store
        void* context = nullptr;
        bool ddbActivityEnabled = false;     // the DDB activity is on now
        bool markMaintenanceStores = false;  // mark the stores in maintenance mode for resync
        int* storesMarked = nullptr;         // receives the number of stores marked
    };

    explicit IDXSIDBStoreDB(MMDebug* log) : m_log(log) {}

    // Marks the stores in maintenance mode for resync when both switches are
    // on (else marks none) and writes their number to `storesMarked`; 0, or
    // the database's code (nothing marked).
    int OnToggleDDBActivity(SToggleDDBActParams& params);

private:
    MMDebug* m_log;
};
