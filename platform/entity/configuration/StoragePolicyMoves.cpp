#include "platform/entity/configuration/StoragePolicyMoves.h"

#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/entity/configuration/EntityPropertyServices.h"

#include "catalogue/AppType.h"
#include "platform/entity/rows/StoragePolicyRows.h"
#include "platform/event/EvMessageContainer.h"
#include "platform/log/EvDebug.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTag = "StoragePolicyMoves";

// Runs a read of StoragePolicyRows (`run(error)`), logging its failure.
template <class Read>
long query(Read run) {
    std::string error;
    const long status = run(error);
    if (status) EvDebug::Error(kTag, "Reading storage-policy rows failed: %s", error.c_str());
    return status;
}

// Runs a write of StoragePolicyRows (`run(error)`), logging its failure.
template <class Write>
long execute(Write run) {
    std::string error;
    const long status = run(error);
    if (status) EvDebug::Error(kTag, "Writing storage-policy rows failed: %s", error.c_str());
    return status;
}

}  // namespace

bool PropertiesQuery::checkIsStoragePolicyEntityAssociationAllowed(int policy, int& code, DBtran* tran) {
    std::vector<DbRow> rows;
    code = 0;
    if (query([&](std::string& error) { return StoragePolicyRows::pendingCopyAlert(policy, rows, tran, error); }) !=
            0 ||
        rows.empty()) {
        code = kNoSuchPolicy;
        return false;
    }
    if (rows[0][0].asInt64() != 0) code = kMuchDataPendingCopy;
    return true;
}

bool LibConfigSubClientProp::IsLogPolicyAtSPLevelSupportAppType(const int& appType) {
    return AppTypeSet::logPolicyAtStoragePolicy(static_cast<unsigned long>(appType));
}

int KZMMDBCopyFailover::areDPCandidatesAcceptable(int policy, int, int, bool& acceptable, int& reason,
                                                  EvMessageContainer& messages, DBtran* tran) {
    std::vector<DbRow> rows;
    if (query([&](std::string& error) { return StoragePolicyRows::remoteDataPath(policy, rows, tran, error); }) != 0)
        return -1;
    acceptable = rows.empty();
    if (!acceptable) {
        reason = static_cast<int>(rows[0][0].asInt64());
        messages.SetMessageID(kRemoteServerDataPath, true);
        messages << rows[0][1].asText().c_str();
    }
    return 0;
}

int MMResourceToJobDB::releaseAllCachedResources(unsigned long subclientId, unsigned long policy, DBtran* tran) {
    return static_cast<int>(execute(
        [&](std::string& error) { return StoragePolicyRows::releaseResources(subclientId, policy, tran, error); }));
}

template <class Record, int Kind>
int AMSnapshotProp<Record, Kind>::lookupProp(unsigned long policy) {
    m_record = Record();
    std::vector<DbRow> rows;
    if (long status = query(
            [&](std::string& error) { return StoragePolicyRows::snapshotProperty(policy, Kind, rows, m_tran, error); }))
        return static_cast<int>(status);
    if (!rows.empty()) m_record.enabled = static_cast<int32_t>(rows[0][0].asInt64());
    return 0;
}

template class AMSnapshotProp<ArchMaterializeSnapshotProp_t, 1>;
template class AMSnapshotProp<ArchDeferredCatalogProp_t, 2>;

namespace {
constexpr int kMaterializeJob = 1, kCatalogJob = 2;
}

int AMMaterializeSnapshotProp::pickForeignJobs(unsigned long subclientId) {
    return static_cast<int>(execute([&](std::string& error) {
        return StoragePolicyRows::moveToDataPolicy(subclientId, kMaterializeJob, m_tran, error);
    }));
}

int ArchiveManagerOQ::disablePendingSnapsForCatalog(unsigned long subclientId, unsigned long policy, int& disabled, int,
                                                    unsigned long userId, DBtran* tran) {
    std::vector<DbRow> rows;
    if (long status = query([&](std::string& error) {
            return StoragePolicyRows::pendingSnapJobs(subclientId, policy, kCatalogJob, rows, tran, error);
        }))
        return static_cast<int>(status);
    disabled = static_cast<int>(rows[0][0].asInt64());
    if (disabled == 0) return 0;
    return static_cast<int>(execute([&](std::string& error) {
        return StoragePolicyRows::disablePendingSnapJobs(subclientId, policy, kCatalogJob, userId, tran, error);
    }));
}

int ArchiveManagerOQ::hasJobsPendingMaterialize(unsigned long subclientId, unsigned long policy, int& count,
                                                DBtran* tran) {
    std::vector<DbRow> rows;
    if (long status = query([&](std::string& error) {
            return StoragePolicyRows::pendingSnapJobs(subclientId, policy, kMaterializeJob, rows, tran, error);
        }))
        return static_cast<int>(status);
    count = static_cast<int>(rows[0][0].asInt64());
    return 0;
}
