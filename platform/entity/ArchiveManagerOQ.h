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

class ArchiveManagerOQ {
public:
    static constexpr int kSnapshotsMounted = 85;
    // Valid data of the application id is on a copy that keeps data
    // unchangeable (WORM), or on a storage policy whose data aging is off.
    static constexpr int kValidDataOnWorm = 92;
    static constexpr int kDataAgingDisabled = -1000;
    // Ours: archGroupCopy.flags bit of a WORM copy, archGroup.flags bit of a
    // storage policy whose data is never aged.
    static constexpr int kWormCopyFlag = 0x1000000;
    static constexpr int kAgingDisabledFlag = 0x1000000;
    static constexpr int kAgeingNotSubmitted = 2;

    explicit ArchiveManagerOQ(void* /*connection*/ = nullptr) {}

    // 0 with `config` filled (left as it was when the subclient has none), or the database code.
    static int getArchConfig(unsigned long appId, GetArchConfigRet_t& config, void* tran = nullptr);
    // The storage policy `archGroupId`: 0, 100 when there is none, or the database code.
    static int getProperties(unsigned long archGroupId, ArchGroup_t& policy, void* tran = nullptr);

    // Removes the archive files of `appId` and their copies; kSnapshotsMounted
    // while a snapshot of it is mounted, kValidDataOnWorm or
    // kDataAgingDisabled while a valid copy of its data must stay.
    int deleteArchStuffForAppId(unsigned long appId, DBtran* tran);
    int deleteOnlineContentIndexByApp(unsigned long cloudId, int halvornId, unsigned long appId, DBtran* tran);
    // Asks for the ageing of the subclient's file-level-archive index: 0 when
    // the request was recorded, kAgeingNotSubmitted otherwise.
    int deleteFlaIndexByApp(int halvornId, unsigned long appId, DBtran* tran);
};
