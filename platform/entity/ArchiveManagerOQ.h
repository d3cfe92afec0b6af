#pragma once
// The archive manager over the server database: the reads of storage
// policies and of a subclient's archive configuration, and the clean-up of an
// application id that is being removed, on the caller's transaction.

#include <cstdint>

class DBtran;
struct ArchGroup_t;

// The archive configuration of one subclient; all 0 when none is stored.
struct GetArchConfigRet_t {
    int64_t compressionLocation = 0;
    int64_t value = 0;
    int64_t networkThrottle = 0;
};

// A subclient's archive configuration to store: where data is compressed,
// the second setting and the network throttle, on the caller's transaction.
struct CreateArchConfigArgs_t {
    unsigned long appId = 0;
    int compressionLocation = 0;
    int value = 0;
    int networkThrottle = -1;
    DBtran* tran = nullptr;
};
struct CreateArchConfigRet_t {};

class ArchiveManagerOQ {
public:
    static constexpr int kSnapshotsMounted = 85;
    static constexpr int kAgeingNotSubmitted = 2;

    explicit ArchiveManagerOQ(void* /*connection*/ = nullptr) {}

    // 0 with `config` filled (left as it was when the subclient has none), or the database code.
    static int getArchConfig(unsigned long appId, GetArchConfigRet_t& config, void* tran = nullptr);
    // Stores the archive configuration of `args->appId`, replacing the one it had: 0 or the database code.
    int createArchConfig(CreateArchConfigArgs_t* args, CreateArchConfigRet_t* result);
    // The storage policy that analytics subclients keep their data on, as the
    // global parameter "Analytics Storage Policy" names it: 0, 100 when none
    // is set, or the database code.
    static int getAnalyticsPolicy(int& policy, DBtran* tran = nullptr);
    // The storage policy `archGroupId`: 0, 100 when there is none, or the database code.
    static int getProperties(unsigned long archGroupId, ArchGroup_t& policy, void* tran = nullptr);

    // Removes the archive files of `appId` and their copies; kSnapshotsMounted
    // while a snapshot of it is mounted.
    int deleteArchStuffForAppId(unsigned long appId, DBtran* tran);
    int deleteOnlineContentIndexByApp(unsigned long cloudId, int halvornId, unsigned long appId, DBtran* tran);
    // Asks for the ageing of the subclient's file-level-archive index: 0 when
    // the request was recorded, kAgeingNotSubmitted otherwise.
    int deleteFlaIndexByApp(int halvornId, unsigned long appId, DBtran* tran);
};
