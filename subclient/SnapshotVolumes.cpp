// The quick-recovery volumes of a subclient: the volume map the console
// sends volume by volume, the snapshot-engine check against the subclient's
// QR policy, and the removal of a volume's snapshot parameters once no
// subclient of the agent type maps it.

#include "catalogue/messages/Subclient.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/services/ReplicationMgr.h"
#include "subclient/EvSubClient.h"

#include <cstring>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = "EvSubClient::setVolumesForSubclient";
constexpr size_t kErrorTextSize = 1024;
// Engine kinds that serve the same volumes.
constexpr int32_t kSharedEngineKinds[] = {5, 7};

bool sharedKind(int32_t kind) {
    for (int32_t shared : kSharedEngineKinds)
        if (kind == shared) return true;
    return false;
}

// The kind of engine `engineId`; false when it cannot be read.
bool engineKind(int32_t engineId, int32_t& kind) {
    QuerySnapEngineInfoV3Args_t args;
    args.snapEngineId = engineId;
    QuerySnapEngineInfoV3Ret_t result;
    result.engine.engineKind = 0;
    if (!ReplicationMgr::QuerySnapEngineInfo(args, result)) {
        EvDebug::Error(kTag, "%s", result.errorText.c_str());
        return false;
    }
    kind = result.engine.engineKind;
    return true;
}

void refusal(char* errorText, unsigned long messageId) {
    if (errorText) EvEvent().evPrintf(messageId, errorText, kErrorTextSize);
}

// The entries of a volume text: the pieces between its tabs.
BackupContent volumeContent(const char* text, int length) {
    BackupContent content;
    const std::string whole(text, length > 0 ? strnlen(text, static_cast<size_t>(length)) : 0);
    size_t start = 0;
    for (size_t tab; (tab = whole.find('\t', start)) != std::string::npos; start = tab + 1)
        content.addToContent(whole.substr(start, tab - start));
    content.addToContent(whole.substr(start));
    return content;
}

}  // namespace

bool EvSubClient::CheckSnapEngine(int volumeId, int policyId, bool& sameEngine) {
    QueryReplicationPolicyByIdArgs_t policyArgs;
    policyArgs.policyId = policyId;
    QueryReplicationPolicyByIdRet_t policy;
    if (!ReplicationMgr::QueryReplicationPolicy(policyArgs, policy)) {
        EvDebug::Error(kTag, "%s", policy.errorText.c_str());
        return false;
    }
    QueryVolSnapParamsArgs_t volumeArgs;
    volumeArgs.volumeId = volumeId;
    QueryVolSnapParamsRet_t volume;
    if (!ReplicationMgr::QueryVolSnapParams(volumeArgs, volume)) {
        EvDebug::Error(kTag, "%s", volume.errorText.c_str());
        return false;
    }
    sameEngine = policy.policy.snapEngineId == volume.params.snapEngineId;
    if (sameEngine) return true;
    int32_t volumeKind = 0, policyKind = 0;
    if (!engineKind(volume.params.snapEngineId, volumeKind)) return false;
    if (!sharedKind(volumeKind)) return true;
    if (!engineKind(policy.policy.snapEngineId, policyKind)) return false;
    if (sharedKind(policyKind)) sameEngine = true;
    return true;
}

bool EvSubClient::setVolumesForSubclient(ReplicationSubclientConfiguration* conf, bool* firstVolume, int volumeId,
                                         char* volumeText, int textLength, char* errorText,
                                         SnapshotVolSubclient* snapSubclient, char* snapText) {
    if (int rc = conf->initContent(tran(), true, false)) {
        EvDebug::Error(kTag, "Unable to retrieve the QR volume map, error [%d]", rc);
        return false;
    }
    if (*firstVolume) {
        m_pendingSnapVolumes.clear();
        for (auto entry = conf->begin(); entry != conf->end(); conf->getNextVolItem(entry))
            m_pendingSnapVolumes.insert(entry->first);
        if (int rc = conf->clearVolMap()) {
            EvDebug::Error(kTag, "Unable to clear QR volume map, error [%d]", rc);
            return false;
        }
        *firstVolume = false;
    }
    if (!snapSubclient) {
        if (m_pendingSnapVolumes.erase(volumeId) == 0) {
            int policy = 0;
            if (int rc = conf->getQRPolicyId(policy, tran())) {
                EvDebug::Error(kTag, "Unable to get subclient's QR policy, error [%d]", rc);
                refusal(errorText, Msg::QrPolicyNotRead);
                return false;
            }
            bool sameEngine = false;
            if (!CheckSnapEngine(volumeId, policy, sameEngine)) {
                EvDebug::Error(kTag, "Unable to check Content volume's snap engine");
                refusal(errorText, Msg::SnapshotEngineNotChecked);
                return false;
            }
            if (!sameEngine) {
                EvDebug::Error(kTag, "Content volume's snap engine is different from subclient's snap engine");
                refusal(errorText, Msg::SnapshotEngineNotPolicyEngine);
                return false;
            }
        }
    }
    if (int rc = conf->setVolItem(volumeId, volumeContent(volumeText, textLength))) {
        EvDebug::Error(kTag, "Unable to set the QR volume map, error [%d]", rc);
        return false;
    }
    if (snapSubclient) {
        if (int rc = snapSubclient->setDestinationVol(volumeId, snapText ? snapText : "", tran())) {
            EvDebug::Error(kTag, "Unable to set the QR volume map, error [%d]", rc);
            return false;
        }
    }
    if (int rc = conf->sendVolMap(tran())) {
        EvDebug::Error(kTag, "Unable to send updated QR volume map to the server, error [%d]", rc);
        return false;
    }
    return true;
}

bool EvSubClient::RemoveVolSnapParam(int volumeId) {
    constexpr const char* tag = "EvSubClient::RemoveVolSnapParam";
    std::list<unsigned long> clients;
    std::list<std::string> names;
    if (int rc = ClientApplicationList::getClientListByAppType(clients, names, m_cellId, m_appType, tran())) {
        EvDebug::Error(tag, "Unable to obtain list of clients for halvorn[%d], appType[%d], error[%d]",
                       static_cast<int>(m_cellId), static_cast<int>(m_appType), rc);
        return false;
    }
    bool found = false;
    for (auto client = clients.begin(); client != clients.end() && !found; ++client) {
        unsigned long backupSetId = 0;
        std::string backupSetName;
        int rc = ClientApplicationList::getDefaultBackupSet(*client, m_appType, KZ_DEFAULT_INSTANCE_ID, backupSetId,
                                                            backupSetName, tran());
        if (rc == kEntityNotFound) {
            EvDebug::DebugLvl(tag, 7, "Skipping client[%ld]. No backupset with appType[%d]", static_cast<long>(*client),
                              static_cast<int>(m_appType));
            continue;
        }
        if (rc) {
            EvDebug::Error(tag, "Unable to obtain the default backup set from the database for client id [%ld]. [%d]",
                           static_cast<long>(*client), rc);
            return false;
        }
        std::list<unsigned long> subclients;
        std::list<std::string> subclientNames;
        if ((rc = ClientApplicationList::getSubclientList(subclients, subclientNames, m_appType, backupSetId, tran(),
                                                          ClientApplicationList::kListDeleted))) {
            EvDebug::Error(tag, "Unable to obtain list of subclients for backup set id [%ld]. [%d]",
                           static_cast<long>(backupSetId), rc);
            return false;
        }
        for (auto id = subclients.begin(); id != subclients.end() && !found; ++id) {
            ReplicationSubclientConfiguration subclient(*id);
            bool deleted = false;
            if ((rc = subclient.isDeleted(deleted, tran()))) {
                EvDebug::Error(tag, "Unable to delete status for subclient [%ld]. [%d]", static_cast<long>(*id), rc);
                return false;
            }
            if (deleted) continue;
            if ((rc = subclient.initContent(tran(), true, false))) {
                EvDebug::Error(tag, "Unable to get contents for subclient [%ld]. [%d]", static_cast<long>(*id), rc);
                return false;
            }
            for (auto entry = subclient.begin(); entry != subclient.end(); subclient.getNextVolItem(entry))
                if (entry->first == volumeId) found = true;
        }
    }
    if (found) {
        EvDebug::Debug(tag, "SNR Volume [%d] was found in another subclient. Snap parameters removal skipped",
                       volumeId);
        return true;
    }
    RemoveVolSnapParam42Ret_t result;
    if (!ReplicationMgr::RemoveVolSnapParam(volumeId, result, tran()) &&
        result.status != ReplicationMgr::kNothingToRemove) {
        EvDebug::Error(tag, "[%s]", result.text.c_str());
        return false;
    }
    return true;
}
