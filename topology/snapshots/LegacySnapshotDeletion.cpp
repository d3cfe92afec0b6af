// The older console's deletion of a quick-recovery snapshot: the way its
// words name, then the snapshot tool's run where the way leaves one.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/TopologySnapshots.h"
#include "framework/LegacyFrame.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/event/EvEvent.h"
#include "platform/event/EvExternal.h"
#include "platform/log/EvDebug.h"
#include "platform/services/ReplicaDBClient.h"
#include "platform/services/ReplicationMgr.h"
#include "topology/snapshots/SnapshotToolRun.h"
#include "topology/snapshots/TopologySnapshotsHandlers.h"

#include <cstdint>
#include <list>
#include <string>

namespace {

constexpr const char* kTag = "onMsgDeleteSnapshot";
constexpr char kSeparator = 0x15;
constexpr const char* kUnknownHost = "UnknownHost";
// What the replica database's volume query is asked for.
constexpr int kVolumeUsersQuery = 9;

// The request's parameter words: its two further numbers, then its item data.
struct SnapshotDeletionWords {
    uint32_t requestValue[2];
    uint32_t jobIdLow, jobIdHigh, unused;
    int32_t clientId, sourceVolumeId, destVolumeId, policyId;
    uint32_t vault;
    int32_t secondSourceVolumeId, engineType, snapshotId;
    uint32_t transportable, transportableAsOrdinary;
};

constexpr auto kDeletion = LegacyFrame<SnapshotDeletionWords>::tagged(kTag).checksSession();

}  // namespace

// One deletion's working state: the result it answers, and the tool's run
// that a way leaves (its arguments and the host it runs on).
struct SnapshotDeletion {
    SnapshotDeletion(EvEvent& event, const SnapshotDeletionWords& words, SnapshotToolSession& tool)
        : event(event), words(words), tool(tool) {}

    EvEvent& event;
    const SnapshotDeletionWords& words;
    SnapshotToolSession& tool;
    uint32_t status = 0;
    std::string text;
    std::string host, arguments;
};

namespace {

// A step failed: the major event and the text of the destination volume.
long notDeleted(SnapshotDeletion& d) {
    d.event << d.words.destVolumeId;
    d.event.MajorEvent(Msg::SnapshotNotDeleted, 0, 0);
    d.event << d.words.destVolumeId;
    d.text = d.event.evPrintf(Msg::SnapshotNotDeleted);
    d.status = 0;
    return 0;
}

// The snapshot went: the info event and the text of `textId`.
long deleted(SnapshotDeletion& d, unsigned long textId) {
    d.event << d.words.destVolumeId;
    d.event.InfoEvent(Msg::SnapshotDeleted, 0, 0);
    d.event << d.words.destVolumeId;
    d.text = d.event.evPrintf(textId);
    d.status = 1;
    return 1;
}

long toolFailed(SnapshotDeletion& d, int32_t exitCode) {
    d.event << exitCode;
    d.event.MajorEvent(Msg::SnapshotToolFailed, 0, 0);
    d.event << exitCode;
    d.text = d.event.evPrintf(Msg::SnapshotToolFailed);
    d.status = 0;
    return 0;
}

// A snapshot of the tool's "-s" list: two ids and the empty text.
std::string snapshotList(int32_t first, const std::string& second) {
    return std::to_string(first) + kSeparator + second + kSeparator + kSeparator;
}

std::string nameOf(KZClient& client) {
    std::string name;
    if (client.getName(name) != 0 || name.empty()) return kUnknownHost;
    return name;
}

bool clientIdOf(KZClient& client, unsigned long& id) { return client.lookup() == 0 && client.getClientId(id) == 0; }

// `name` quoted for "-cn"; false, answered, for a name that cannot be.
bool quotedName(SnapshotDeletion& d, const std::string& name, std::string& quoted) {
    if (quotedClientName(name, quoted)) return true;
    EvDebug::Error(kTag, "The name of the client of volume [%d] cannot be given to the snapshot tool",
                   d.words.destVolumeId);
    d.status = 0;
    d.text = kUnquotableClientName;
    return false;
}

// The tool runs on the client's network host name, "-cn" its quoted name.
bool runOnClient(SnapshotDeletion& d, int32_t clientId, std::string& quoted) {
    char host[256] = {};
    EvExternal(0).getClientNetHostName(clientId, host);
    d.host = host;
    KZClient client(static_cast<unsigned long>(clientId));
    return quotedName(d, nameOf(client), quoted);
}

// The vault format, whose first id is the second source volume.
std::string vaultArguments(const SnapshotDeletionWords& w, const std::string& quoted) {
    return "-o delete -s " + snapshotList(w.secondSourceVolumeId, std::to_string(w.destVolumeId)) + " -r " +
           std::to_string(w.policyId) + " -client " + std::to_string(w.clientId) + " -cn " + quoted;
}

// The client of a volume's first device; false when the devices cannot be
// read (`rc` and `error` say why) or there is none (`rc` 0).
bool deviceClient(int32_t volumeId, int32_t& clientId, long& rc, std::string& error) {
    std::list<VolumeDeviceRecord_t> devices;
    rc = ReplicaDBClient(1).QuerySNRVolDevName(volumeId, devices, error);
    if (rc != 0 || devices.empty()) return false;
    clientId = devices.front().clientId;
    return true;
}

// 0 when the snapshot may be deleted now; a question that fails counts as
// not ready.
int CanDeleteQRSnapshot(int snapshotId) {
    CanDeleteQRSnapshotRet_t answer;
    if (!ReplicationMgr::CanDeleteQRSnapshot(CanDeleteQRSnapshotArgs_t(snapshotId), answer, nullptr)) {
        EvDebug::Error(kTag, "Whether snapshot id [%d] may be deleted is not known: %s", snapshotId,
                       answer.text.c_str());
        return 1;
    }
    return answer.canDelete ? 0 : 1;
}

long deleteOrdinarySnapshot(SnapshotDeletion& d) {
    const SnapshotDeletionWords& w = d.words;
    std::string snapshotOption = " ";
    if (w.secondSourceVolumeId != 0) {
        PhysicalVolumeRecord_t physical;
        std::string error;
        if (!ReplicationMgr::QuerySNRVolume(w.destVolumeId, physical, error, nullptr)) {
            EvDebug::Error(kTag, "Could not get unique snapshot id to delete dst. snap [%d]", w.snapshotId);
            return notDeleted(d);
        }
        if (!physical.uniqueSnapshotId.empty()) snapshotOption = "-sid " + physical.uniqueSnapshotId;
    }
    std::string quoted;
    if (!runOnClient(d, w.clientId, quoted)) return 0;
    const int32_t first = w.secondSourceVolumeId != 0 ? w.secondSourceVolumeId : w.sourceVolumeId;
    d.arguments = "-o delete -s " + snapshotList(first, std::to_string(w.destVolumeId)) + " -r " +
                  std::to_string(w.policyId) + " " + snapshotOption + " -cn " + quoted;
    return 1;
}

// The run the way left: on the host's client when its quick-recovery
// software is there, else the snapshot's record removed.
long runDeletion(TopologySnapshotsHandlers& manager, SnapshotDeletion& d) {
    const SnapshotDeletionWords& w = d.words;
    if (d.host.empty()) {
        EvDebug::Error(kTag, "The client of volume [%d] has no network host name: nothing was run", w.destVolumeId);
        return notDeleted(d);
    }
    KZClient client(d.host, true, 0);
    unsigned long clientId = 0;
    int rc = client.lookup();
    if (rc == 0) rc = client.getClientId(clientId);
    if (rc != 0) {
        EvDebug::Error(kTag, "Failed to get host's id from the DB, App Mgr Code [%d], Host Name [%s], SET = [%d]", rc,
                       d.host.c_str(), w.engineType);
        return notDeleted(d);
    }
    bool installed = false;
    std::string error;
    if (!ReplicationMgr::IsQRInstalled(clientId, w.engineType, installed, error)) {
        EvDebug::Error(kTag, "Failed to check host's QR installation status, Host Name [%s], SET = [%d]",
                       d.host.c_str(), w.engineType);
        return notDeleted(d);
    }
    if (!installed) return manager.deleteUnknownSnapTypeSnapshot(d);
    std::string mangled;
    client.getNetworkHostnameMangled(mangled);
    const SnapshotToolRun run = d.tool.run(mangled, d.arguments);
    switch (run.outcome) {
    case SnapshotToolRun::NotRun: return notDeleted(d);
    case SnapshotToolRun::Failed:
        EvDebug::Error(kTag, "KZSnapTool failed with error code [%d], destVolId [%d]", run.exitCode, w.destVolumeId);
        return toolFailed(d, run.exitCode);
    case SnapshotToolRun::Succeeded: break;
    }
    return deleted(d, Msg::SnapshotDeleted);
}

}  // namespace

long TopologySnapshotsHandlers::deleteUnknownSnapTypeSnapshot(SnapshotDeletion& d) {
    std::string error;
    if (!ReplicaDBClient(1).DeleteReplicationVolume(d.words.snapshotId, error)) {
        EvDebug::Error(kTag, "ReplicaDBClient::DeleteReplicationVolume() failed with this msg: %s", error.c_str());
        return notDeleted(d);
    }
    return deleted(d, Msg::OperationCompletedSuccessfully);
}

long TopologySnapshotsHandlers::deleteSnapvaultSnapshot(SnapshotDeletion& d) {
    const SnapshotDeletionWords& w = d.words;
    std::string quoted;
    if (w.sourceVolumeId == w.secondSourceVolumeId) {
        if (!runOnClient(d, w.clientId, quoted)) return 0;
        d.arguments = vaultArguments(w, quoted);
        return 1;
    }
    ReplicaDBClient replica(1);
    PhysicalVolumeRecord_t physical;
    std::list<ReplicationVolumeRecord_t> users;
    std::string error;
    if (!replica.QuerySNRVolume2(w.destVolumeId, kVolumeUsersQuery, physical, users, error)) {
        EvDebug::Error(kTag, "ReplicaDBClient::QuerySNRVolume2() returned error %s", error.c_str());
        return notDeleted(d);
    }
    if (users.size() < 2) {
        int32_t owner = 0;
        long rc = 0;
        if (!deviceClient(w.sourceVolumeId, owner, rc, error)) {
            if (rc != 0)
                EvDebug::Error(kTag, "ReplicaDBClient::QuerySNRVolDevName() errorcode [%d], returned error %s",
                               static_cast<int>(rc), error.c_str());
            else
                EvDebug::Error(kTag, "ReplicaDBClient::QuerySNRVolDevName() returned no output");
            return notDeleted(d);
        }
        if (!runOnClient(d, owner, quoted)) return 0;
        d.arguments = vaultArguments(w, quoted);
        return 1;
    }
    // Other snapshots still use the volume: only this one's record goes.
    for (const ReplicationVolumeRecord_t& user : users) {
        if (user.sourceVolumeId != w.sourceVolumeId || user.destVolumeId != w.destVolumeId) continue;
        if (replica.DeleteReplicationVolume(user.id, error)) return deleted(d, Msg::SnapshotDeleted);
        EvDebug::Error(kTag, "ReplicaDBClient::DeleteReplicationVolume() returned error %s", error.c_str());
        return notDeleted(d);
    }
    EvDebug::Error(kTag, "Could not find snapshot in the DB for [%d-%d]", w.sourceVolumeId, w.destVolumeId);
    return notDeleted(d);
}

long TopologySnapshotsHandlers::deleteTransportableSnapshot(SnapshotDeletion& d) {
    const SnapshotDeletionWords& w = d.words;
    const long long jobId = static_cast<long long>(static_cast<uint64_t>(w.jobIdHigh) << 32 | w.jobIdLow);
    unsigned long subclientId = 0;
    if (KZManageDBForJM::GetAppIDForBackupJob(jobId, KZManageDBForJM::getDefaultHalvornID(), subclientId) != 0) {
        EvDebug::Error(kTag, "Could not get subclient id used in Job [%lld]", jobId);
        return notDeleted(d);
    }
    std::string importHost;
    if (ReplicationSubclientConfiguration(subclientId).getDefaultImportHost(importHost) != 0) {
        EvDebug::Error(kTag, "Could not get import's default host for subclient id [%d]. Using source host",
                       static_cast<int>(subclientId));
        importHost.clear();
    }
    if (importHost.empty()) {
        EvDebug::Error(kTag, "import's default host is empty for subclient id [%d]. Using source machine's host",
                       static_cast<int>(subclientId));
        char host[256] = {};
        EvExternal(0).getClientNetHostName(w.clientId, host);
        importHost = host;
        if (importHost.empty()) return notDeleted(d);
    }
    KZClient byName(importHost, false, 0);
    unsigned long importId = 0;
    if (!clientIdOf(byName, importId)) {
        KZClient byHostName(importHost, true, 0);
        if (!clientIdOf(byHostName, importId)) {
            EvDebug::Error(kTag, "Cannot find host's default import id for host [%s].", importHost.c_str());
            return notDeleted(d);
        }
    }
    std::string quoted;
    if (!quotedName(d, nameOf(byName), quoted)) return 0;
    const std::string import = std::string("-s ") + kSeparator + std::to_string(w.sourceVolumeId) + kSeparator +
                               std::to_string(static_cast<uint32_t>(w.destVolumeId)) + kSeparator + kSeparator +
                               " -o import -client " + std::to_string(importId) + " -cn " + quoted;
    bool installed = false;
    std::string error;
    if (!ReplicationMgr::IsQRInstalled(importId, w.engineType, installed, error)) {
        EvDebug::Error(kTag, "Cannot check default host's QR installation status [%s]", importHost.c_str());
        return notDeleted(d);
    }
    if (!installed) return deleteUnknownSnapTypeSnapshot(d);
    const SnapshotToolRun run = d.tool.run(importHost, import);
    if (run.outcome == SnapshotToolRun::NotRun) return notDeleted(d);
    if (run.outcome == SnapshotToolRun::Failed) {
        EvDebug::Error(kTag, "KZSnaptool [import} failed with errcode %d, destVolId %u", run.exitCode,
                       static_cast<uint32_t>(w.destVolumeId));
        return toolFailed(d, run.exitCode);
    }
    int32_t owner = 0;
    long rc = 0;
    if (!deviceClient(w.destVolumeId, owner, rc, error)) {
        EvDebug::Error(kTag,
                       "Snapshot has been imported but it could not be deleted because the host id for snapshot "
                       "volume [%d] cannot be found",
                       w.destVolumeId);
        return notDeleted(d);
    }
    if (!runOnClient(d, owner, quoted)) return 0;
    d.arguments = "-o delete -s " + snapshotList(w.sourceVolumeId, std::to_string(w.destVolumeId)) + " -r " +
                  std::to_string(w.policyId) + " -cn " + quoted;
    return 1;
}

long TopologySnapshotsHandlers::onMsgDeleteSnapshot(MessageInfo* info) {
    long result = 0;
    runLegacyFrame(*this, kDeletion, info, [&](LegacyCall& call, const SnapshotDeletionWords& w) -> long {
        SnapshotToolSession tool(kTag);
        if (!callerManagesClient(call, tool, static_cast<long>(w.clientId))) return 0;
        SnapshotDeletion d(call.event(), w, tool);
        if (w.vault) {
            result = deleteSnapvaultSnapshot(d);
        } else if (w.engineType == 0) {
            result = deleteUnknownSnapTypeSnapshot(d);
        } else if (w.transportable && !w.transportableAsOrdinary) {
            result = deleteTransportableSnapshot(d);
        } else if (CanDeleteQRSnapshot(w.snapshotId)) {
            EvDebug::Error(kTag, "Snapshot id [%d] is not ready for deletion", w.snapshotId);
            d.event << w.destVolumeId;
            d.event.MajorEvent(Msg::SnapshotNotReadyForDeletion, 0, 0);
            d.event << w.destVolumeId;
            d.text = d.event.evPrintf(Msg::SnapshotNotReadyForDeletion);
        } else {
            result = deleteOrdinarySnapshot(d);
        }
        if (result && !d.arguments.empty()) result = runDeletion(*this, d);
        tool.answer(call, d.status, d.text);
        return 0;
    });
    return result;
}
