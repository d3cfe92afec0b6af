#pragma once
// The archive manager's clean-up of an application id that is being
// removed, on the caller's transaction.

class DBtran;

class ArchiveManagerOQ {
public:
    static constexpr int kSnapshotsMounted = 85;
    static constexpr int kAgeingNotSubmitted = 2;

    explicit ArchiveManagerOQ(void* /*connection*/ = nullptr) {}

    // Removes the archive files of `appId` and their copies; kSnapshotsMounted
    // while a snapshot of it is mounted.
    int deleteArchStuffForAppId(unsigned long appId, DBtran* tran);
    int deleteOnlineContentIndexByApp(unsigned long cloudId, int halvornId, unsigned long appId, DBtran* tran);
    // Asks for the ageing of the subclient's file-level-archive index: 0 when
    // the request was recorded, kAgeingNotSubmitted otherwise.
    int deleteFlaIndexByApp(int halvornId, unsigned long appId, DBtran* tran);
};
