#include "virtualization/BlrSubclientCopy.h"

#include "platform/entity/EntityStatus.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/net/FXErrorUtil.h"

#include <iterator>

namespace {

using Conf = VirtualServerSubclientConfiguration;

constexpr int kFailed = -1;
constexpr int kSaveFailed = -8;
constexpr const char* kDescription = "System created BLR backup subclient";

bool copyFailed(const char* what, const std::string& name, const std::string& details, std::string& error) {
    error = what + ("\"" + name + "\"") + ", Error str: " + details;
    return false;
}

template <class Getter>
struct ValueOf;
template <class Value>
struct ValueOf<int (Conf::*)(Value&, void*)> {
    using type = Value;
};

// Reads with `Get` from the source and writes with `Set` to the target; a
// setting the parent never stored is left to the new subclient's default.
template <auto Get, auto Set>
bool cloneProp(Conf& source, Conf& target, unsigned long, DBtran& tran, const std::string& name, std::string& error) {
    typename ValueOf<decltype(Get)>::type value{};
    const int read = (source.*Get)(value, &tran);
    if (read == kEntityNotFound) return true;
    if (read != 0) return copyFailed("failed to read property ", name, source.getErrorString(read), error);
    if (int rc = (target.*Set)(value, &tran))
        return copyFailed("failed to write write ", name, target.getErrorString(rc), error);
    return true;
}

// Change tracking is kept per hypervisor kind.
bool cloneChangeTracking(Conf& source, Conf& target, unsigned long instanceType, DBtran& tran, const std::string& name,
                         std::string& error) {
    bool enabled = false;
    const int read = source.isChangeTrackingEnabled(instanceType, enabled, &tran);
    if (read == kEntityNotFound) return true;
    if (read != 0) return copyFailed("failed to read property ", name, source.getErrorString(read), error);
    if (int rc = target.enableChangeTracking(instanceType, enabled, &tran))
        return copyFailed("failed to write write ", name, target.getErrorString(rc), error);
    return true;
}

struct CopyRow {
    const char* name;
    VsaSCReadWriteFxPair::CopyRoutine copy;
};

const CopyRow kCopyTable[] = {
    {"BackupViewLevel", &cloneProp<&Conf::getBackupViewLevel, &Conf::setBackupViewLevel>},
    {"getDiskKeepSnap", &cloneProp<&Conf::getDiskKeepSnaps, &Conf::setDiskKeepSnaps>},
    {"PRoxyClient", &cloneProp<&Conf::getPRoxyClient, &Conf::setPRoxyClient>},
    {"ProxyList", &cloneProp<&Conf::getProxyList, &Conf::setProxyList>},
    {"ESXServer", &cloneProp<&Conf::getESXServer, &Conf::setESXServer>},
    {"SnapProxyMountPath", &cloneProp<&Conf::getSnapProxyMountPath, &Conf::setSnapProxyMountPath>},
    {"TransportMode", &cloneProp<&Conf::getTransportMode, &Conf::setTransportMode>},
    {"VMQuiesceUserName", &cloneProp<&Conf::getVMQuiesceUserName, &Conf::setVMQuiesceUserName>},
    {"VMQuiesceUserPassword", &cloneProp<&Conf::getVMQuiesceUserPassword, &Conf::setVMQuiesceUserPassword>},
    {"PerformDSFreespaceCheckSet", &cloneProp<&Conf::isPerformDSFreespaceCheckSet, &Conf::setPerformDSFreespaceCheck>},
    {"DSFreespaceRequired", &cloneProp<&Conf::getDSFreespaceRequired, &Conf::setDSFreespaceRequired>},
    {"ESXUserName", &cloneProp<&Conf::getESXUserName, &Conf::setESXUserName>},
    {"ESXPassword", &cloneProp<&Conf::getESXPassword, &Conf::setESXPassword>},
    {"ESXHostName", &cloneProp<&Conf::getESXHostName, &Conf::setESXHostName>},
    {"CollectVssMetaDataSet", &cloneProp<&Conf::isCollectVssMetaDataSet, &Conf::setCollectVssMetaDataSet>},
    {"TruncateSQLLogsSet", &cloneProp<&Conf::isTruncateSQLLogsSet, &Conf::setTruncateSQLLogs>},
    {"TruncateEXDBLogsSet", &cloneProp<&Conf::isTruncateEXDBLogsSet, &Conf::setTruncateEXDBLogs>},
    {"QuiesceVMWareSet", &cloneProp<&Conf::isQuiesceVMWareSet, &Conf::setQuiesceVMWare>},
    {"QuiesceImpersonateSet", &cloneProp<&Conf::isQuiesceImpersonateSet, &Conf::setQuiesceImpersonate>},
    {"VMArchivingRules", &cloneProp<&Conf::getVMArchivingRules, &Conf::setVMArchivingRules>},
    {"ChangeTrackingEnabled", &cloneChangeTracking},
    {"isContinuousReplication", &cloneProp<&Conf::isContinuousReplication, &Conf::setContinuousReplication>},
    {"isAutoDetectVMOwner", &cloneProp<&Conf::isAutoDetectVMOwnerSet, &Conf::setAutoDetectVMOwner>},
    {"VMClientGroup", &cloneProp<&Conf::getVMClientGroup, &Conf::setVMClientGroup>},
    {"VSSnapInfo", &cloneProp<&Conf::getVSSnapInfo, &Conf::setVSSnapInfo>},
    {"IncludeRawDeviceMapsSet", &cloneProp<&Conf::isIncludeRawDeviceMapsSet, &Conf::setIncludeRawDeviceMaps>},
    {"IncludeIndependentDisksSet", &cloneProp<&Conf::isIncludeIndependentDisksSet, &Conf::setIncludeIndependentDisks>},
};

// A replication property write of the new subclient; -1 with `text` and the entity's text on failure.
CYulError written(int rc, Conf& subclient, const FXCodeLocation& where, const char* text) {
    if (rc == 0) return CYulError::Success();
    return FXErrorUtil::ErrorInt(where, kFailed, text, subclient.getErrorString(rc).c_str());
}

}  // namespace

bool VsaSCReadWriteFxPair::Run(Conf* source, Conf* target, DBtran& tran, std::string& error) const {
    if (!m_copy || !source || !target) {
        error = "Read/Write pair methods not set correctly";
        return false;
    }
    return m_copy(*source, *target, m_instanceType, tran, m_name, error);
}

void PopulateVsaSCReadWritePairVec(std::vector<VsaSCReadWriteFxPair>& pairs, int instanceType) {
    pairs.clear();
    pairs.reserve(std::size(kCopyTable));
    for (const CopyRow& row : kCopyTable)
        pairs.emplace_back(row.name, row.copy, static_cast<unsigned long>(static_cast<unsigned int>(instanceType)));
}

CYulError UpdateVirtualServerSubClientPart(VirtualServerSubclientConfiguration* parent, unsigned long instanceType,
                                           ApplicationId& subclient, const std::string& restoreTask,
                                           const std::string& dynamicContent, const std::string& recoveryOptions,
                                           DBtran& tran) {
    auto* created = dynamic_cast<Conf*>(subclient.getSubclient());
    if (!created)
        return FXErrorUtil::ErrorInt(FX_HERE, kFailed, "%s",
                                     "subclient(new) is not of type VirtualServerSubclientConfiguration");
    if (CYulError e = written(created->lookup(&tran), *created, FX_HERE,
                              "Error reading BLR subclient configuration, error string: [%s]");
        e.IsError())
        return e;
    if (parent) {
        std::vector<VsaSCReadWriteFxPair> pairs;
        PopulateVsaSCReadWritePairVec(pairs, static_cast<int>(instanceType));
        for (const VsaSCReadWriteFxPair& pair : pairs) {
            std::string details;
            if (!pair.Run(parent, created, tran, details))
                return FXErrorUtil::ErrorInt(FX_HERE, kFailed, "Error while cloning property [%s], Details: [%s]",
                                             pair.GetPropName().c_str(), details.c_str());
        }
    }
    if (CYulError e = written(created->setVMBlockLevelReplication(true, &tran), *created, FX_HERE,
                              "Error writing property VMBlockLevelReplicationSet, error string: [%s]");
        e.IsError())
        return e;
    if (!dynamicContent.empty())
        if (CYulError e = written(created->setVMDynamicContent(dynamicContent, &tran), *created, FX_HERE,
                                  "Error writing property VMDynamicContent, error string: [%s]");
            e.IsError())
            return e;
    if (!restoreTask.empty())
        if (CYulError e = written(created->setVMBlockLevelReplicationRestoreXML(restoreTask, &tran), *created, FX_HERE,
                                  "Error writing property VMBlockLevelReplicationRestoreXML, error string: [%s]");
            e.IsError())
            return e;
    if (!recoveryOptions.empty())
        if (CYulError e =
                written(created->setBlockLevelReplicationRecoveryOptionsXML(recoveryOptions, &tran), *created, FX_HERE,
                        "Error writing property BlockLevelReplicationRecoveryOptionsXML, error string: [%s]");
            e.IsError())
            return e;
    if (CYulError e =
            written(created->setUserDescription(kDescription, &tran), *created, FX_HERE,
                    "VirtualServerSubclientConfiguration::setUserDescription() call failed, error string: %s");
        e.IsError())
        return e;
    if (int rc = created->setUseBackupSetDiskFilters(false, &tran))
        return FXErrorUtil::ErrorInt(FX_HERE, kFailed,
                                     "VirtualServerSubclientConfiguration::setUseBackupSetDiskFilters(false) call "
                                     "failed, Error code: [%d], error string: %s",
                                     rc, created->getErrorString(rc).c_str());
    if (int rc = created->setQuiesceVelquist(false, &tran))
        return FXErrorUtil::ErrorInt(FX_HERE, kFailed,
                                     "VirtualServerSubclientConfiguration::setQuiesceVelquist(false) call failed, "
                                     "Error code: [%d], error string: %s",
                                     rc, created->getErrorString(rc).c_str());
    if (int rc = created->update(&tran))
        return FXErrorUtil::ErrorInt(FX_HERE, kSaveFailed,
                                     "VirtualServerSubclientConfiguration::update() call failed, error string: %s",
                                     created->getErrorString(rc).c_str());
    return CYulError::Success();
}
