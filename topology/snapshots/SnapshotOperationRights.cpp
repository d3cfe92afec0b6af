#include "topology/snapshots/SnapshotOperationRights.h"

#include "Db/Tbl/archGroupCopy.h"
#include "catalogue/messages/Common.h"
#include "framework/XmlCall.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/net/MessageInfo.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/security/EvSecurityNew.h"

#include <utility>

namespace {

constexpr const char* kTag = "onMsgSnapBackupOperationRequest";
constexpr long kLocalHalvorn = 2;
constexpr int kStoragePolicyCopyEntity = 18;
constexpr int kStoragePolicyCopyPermission = 4;
constexpr const char* kNoRights = "User does not have rights for this operation";

}  // namespace

SnapOperationRights::SnapOperationRights(XmlCall& call, AdminSuffices subclientAdmin, AdminSuffices arrayAdmin,
                                         long arrayId, std::string arrayName, bool firstVolumeFlagsOne,
                                         long long requestCopyId)
    : m_call(call),
      m_subclientAdmin(subclientAdmin),
      m_arrayAdmin(arrayAdmin),
      m_arrayId(arrayId),
      m_arrayName(std::move(arrayName)),
      m_firstVolumeFlagsOne(firstVolumeFlagsOne),
      m_requestCopyId(requestCopyId) {}

bool SnapOperationRights::adminSuffices(AdminSuffices when) const {
    return when == AdminSuffices::Always || (when == AdminSuffices::WhenFirstVolumeFlagsOne && m_firstVolumeFlagsOne);
}

SnapRefusal SnapOperationRights::check(const SMVolumeInfo& volume, const SMVolSnapInfo& found) {
    unsigned long application = static_cast<unsigned long>(volume.applicationId);
    if (application == 0) {
        unsigned long appType = 0;
        KZManageDBForJM::GetAppIdFromJobId(kLocalHalvorn, volume.jobId, appType, application);
    }
    SnapRefusal refusal;
    if (application != 0) {
        const Outcome outcome = checkApplication(application, refusal);
        if (outcome != Outcome::NotDecided) return refusal;
    }
    if (checkStoragePolicy(volume.copyId, refusal) != Outcome::NotDecided) return refusal;
    return checkArrays(volume, found);
}

SnapOperationRights::Outcome SnapOperationRights::checkApplication(unsigned long application, SnapRefusal& refusal) {
    if (m_applications.count(application)) return Outcome::Passed;
    Subclient subclient(application);
    bool deleted = false;
    if (subclient.isDeleted(deleted) != 0) {
        EvDebug::DebugLvl(kTag, 3,
                          "Error in retrieving subclient[%lu] deletion info. Skipping subclient permission and "
                          "checking archive manager permission.",
                          application);
        return Outcome::NotDecided;
    }
    ApplicationId identity(kLocalHalvorn, application);
    if (deleted || identity.getApplicationId() != 0) return Outcome::NotDecided;
    AppIdInfo info;
    identity.getAppIdInfo(info);
    EvSecurityCheck& security = m_call.security;
    const unsigned long user = m_call.userId;
    // The application's own client: the request's client may be another's.
    const bool allowed =
        security.canManageApplication(user, kLocalHalvorn, static_cast<long>(info.clientId),
                                      static_cast<long>(info.appTypeId), static_cast<long>(info.instanceId),
                                      static_cast<long>(info.backupSetId), static_cast<long>(info.subclientId)) == 1 ||
        security.canManageStorageArray(user, kLocalHalvorn, m_arrayId) == 1 ||
        (adminSuffices(m_subclientAdmin) && security.canAdminStorageArray(user, kLocalHalvorn, m_arrayId) == 1);
    if (allowed) {
        m_applications.insert(application);
        EvDebug::DebugLvl(kTag, 3, "User [%s] has rights.", m_call.info->userName);
        return Outcome::Passed;
    }
    EvDebug::Error(kTag, "User [%s] does not have [Admin management] permissions for Subclient [%lu - %s]",
                   m_call.info->userName, application, info.subclientName.c_str());
    refusal = {SnapRefusal::Answer, kNoRights, kNoRights};
    return Outcome::Refused;
}

SnapOperationRights::Outcome SnapOperationRights::checkStoragePolicy(int copyId, SnapRefusal& refusal) {
    ArchGroupCopy copies(nullptr);
    copies.setWhere("id = %d", copyId);
    const int rc = getOneRow(&copies, false, -1, 0);
    if (rc == 100) {
        EvDebug::DebugLvl(kTag, 1, "Fail to get archGroupId for copy [%d] ", copyId);
        return Outcome::NotDecided;
    }
    if (rc != 0) {
        EvDebug::Error(kTag, "Fail to get archGroupId for copy [%d] with error [%d]: %s",
                       static_cast<int>(m_requestCopyId), rc, copies.getErrorStr(rc).c_str());
        refusal = {SnapRefusal::Answer, m_call.event.evPrintf(Msg::GUIMSG_INTERNALERROR), ""};
        return Outcome::Refused;
    }
    const ArchGroupCopy_t& row = *copies.getDataPtr();
    const auto policy = static_cast<unsigned long>(row.archGroupId);
    if (m_policies.count(policy)) return Outcome::Passed;
    EvSecurityNew rights(nullptr, static_cast<int>(m_call.security.getLocaleID()));
    bool allowed = false;
    rights.hasPermissionForUserOnEntity(allowed, kStoragePolicyCopyPermission, static_cast<int>(m_call.userId),
                                        kStoragePolicyCopyEntity, row.id, 0, 0, 0, 0, 0, 0, 0, 0);
    const std::string name = row.name;
    if (allowed) {
        m_policies.insert(policy);
        EvDebug::DebugLvl(kTag, 3, "User [%ld] can manage Storage Policy Id [%d] Copy[%d - %s]",
                          static_cast<long>(m_call.userId), row.archGroupId, row.id, name.c_str());
        return Outcome::Passed;
    }
    EvDebug::DebugLvl(kTag, 3,
                      "User [%ld] can not manage Storage Policy [%d - %s]. Checking if User can manager Array.",
                      static_cast<long>(m_call.userId), row.archGroupId, name.c_str());
    return Outcome::NotDecided;
}

SnapRefusal SnapOperationRights::checkArrays(const SMVolumeInfo& volume, const SMVolSnapInfo& found) {
    std::set<int> hosts;
    for (const SMVolSnapMapInfo& link : found.links) {
        if (link.smVolumeId != volume.smVolumeId) continue;
        for (const SMSnapInfo& snap : found.snaps)
            if (snap.smSnapId == link.smSnapId) hosts.insert(snap.controlHostId);
    }
    EvSecurityCheck& security = m_call.security;
    const unsigned long user = m_call.userId;
    for (int host : hosts) {
        if (m_arrays.count(host)) continue;
        if (security.canManageStorageArray(user, kLocalHalvorn, host) == 1 ||
            (adminSuffices(m_arrayAdmin) && security.canAdminStorageArray(user, kLocalHalvorn, host) == 1)) {
            m_arrays.insert(host);
            EvDebug::DebugLvl(kTag, 3, "User [%s] has permissions for Array [%d]", m_call.info->userName, host);
            continue;
        }
        EvDebug::Error(kTag, "User [%s] does not have permissions for Array [%d]", m_call.info->userName, host);
        return {SnapRefusal::BareAnswer, "User does not have rights permission for this operation", kNoRights};
    }
    return {};
}
