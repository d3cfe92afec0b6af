#pragma once
// What the move of a subclient to other storage policies asks of the storage
// side, over rows of the server database: whether a policy may take the
// subclient, whether its data paths suit a file server, the media resources
// and the snapshot jobs the subclient leaves on its old policy.

#include "catalogue/messages/Common.h"

#include <cstdint>

class DBtran;
class EvMessageContainer;

class PropertiesQuery {
public:
    // The refusal code of a policy that does not exist, and the code of one
    // that may take subclients though its auxiliary copies have fallen behind
    // (its pending data at or above its AuxCopyAlertGB).
    static constexpr int kNoSuchPolicy = Msg::StoragePolicyMissing, kMuchDataPendingCopy = 0x500000CB;
    // Whether subclients may be associated with `policy`; false with the
    // message id of the reason in `code`, also when it cannot be read.
    static bool checkIsStoragePolicyEntityAssociationAllowed(int policy, int& code, DBtran* tran = nullptr);
};

class KZMMDBCopyFailover {
public:
    // A data path through a media server that is no NDMP host of its own
    // needs the NDMP remote server module.
    static constexpr int kRemoteServerDataPath = 0x200000E9;
    // Whether the data paths of `policy` serve a file server of `appType`:
    // 0 with `acceptable` set (a refusal's message id and the media server's
    // name in `messages`, its client id in `reason`), -1 when they cannot be read.
    static int areDPCandidatesAcceptable(int policy, int, int appType, bool& acceptable, int& reason,
                                         EvMessageContainer& messages, DBtran* tran = nullptr);
};

class MMResourceToJobDB {
public:
    // Gives back the media resources the subclient's jobs keep on `policy`:
    // 0 or the database code.
    static int releaseAllCachedResources(unsigned long subclientId, unsigned long policy, DBtran* tran = nullptr);
};

// The snapshot properties of a storage policy: fifteen numbers, the second
// of which turns the property on.
struct ArchSnapshotProp_t {
    int32_t field1 = 0, enabled = 0, field3 = 0, field4 = 0;
    int64_t field5 = 0;
    int32_t field6 = 0, field7 = 0, field8 = 0, field9 = 0;
    int64_t field10 = 0, field11 = 0;
    int32_t field12 = 0, field13 = 0;
    int64_t field14 = 0, field15 = 0;
};
struct ArchMaterializeSnapshotProp_t : ArchSnapshotProp_t {};
struct ArchDeferredCatalogProp_t : ArchSnapshotProp_t {};

// One kind of snapshot property of a storage policy, read by lookupProp.
template <class Record, int Kind>
class AMSnapshotProp {
public:
    explicit AMSnapshotProp(DBtran* tran = nullptr) : m_tran(tran) {}
    // 0 (a policy without the property reads as off) or the database code.
    int lookupProp(unsigned long policy);
    void getProp(Record& record) const { record = m_record; }

protected:
    DBtran* m_tran;
    Record m_record;
};

class AMMaterializeSnapshotProp : public AMSnapshotProp<ArchMaterializeSnapshotProp_t, 1> {
public:
    using AMSnapshotProp::AMSnapshotProp;
    // The jobs of a foreign subclient waiting for their backup copy follow it
    // to its current data policy: 0 or the database code.
    int pickForeignJobs(unsigned long subclientId);
};
class AMDeferredCatalogProp : public AMSnapshotProp<ArchDeferredCatalogProp_t, 2> {
public:
    using AMSnapshotProp::AMSnapshotProp;
};
