// The quick-recovery part of a subclient's block: the policy and its
// replicated volumes, commands and the last full backup time, the flag word,
// the snapshot commands and their host, the import host and the sealed
// command user.

#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/entity/RefTimes.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/services/ReplicaDBClient.h"

#include <arpa/inet.h>

#include <cstring>
#include <map>
#include <string>

using namespace subclient_lookup;

namespace {

const char* const kPolicyTag = "EvAppMgr::getReplicationPolicy";
const char* const kReplicationTag = "EvAppMgr::lookupReplicationSubClients";
using Qr = ReplicationSubclientConfiguration;

// A volume's paths, one tab between two of them.
std::string joinedPaths(const BackupContent& content) {
    std::string joined;
    bool first = true;
    for (const std::string* path : content) {
        if (!first) joined += '\t';
        joined += *path;
        first = false;
    }
    return joined;
}

// A text read into a fresh holder; false after the warning `format` with the status.
template <class Owner>
bool readOrWarn(Qr& conf, int (Owner::*get)(std::string&, void*), std::string& text, const char* format) {
    if (int rc = readValue(conf, get, text)) {
        EvDebug::Debug(kReplicationTag, format, rc);
        return false;
    }
    return true;
}

void sendTextOrWarn(LegacyItems& items, ItemId id, Qr& conf, int (Qr::*get)(std::string&, void*), const char* format) {
    std::string text;
    if (readOrWarn(conf, get, text, format)) addBufferText(items, id, text);
}

// The snapshot commands' user and account type, sealed; false when the session has closed.
bool sendCommandUser(LegacyItems& items, MessageInfo* info, Qr& conf) {
    std::string user;
    if (int rc = readValue(conf, &Qr::getSnapCommandUserName, user)) {
        EvDebug::Debug(kReplicationTag, "Warning: could not get snap command user name, Err Code = %d", rc);
        EvDebug::Debug(kReplicationTag, "Warning: could not get snap command option, Err Code = %d", rc);
        return true;
    }
    int accountType = 0;
    if (int rc = readValue(conf, &Qr::getSnapCommandAccountType, accountType)) {
        EvDebug::Debug(kReplicationTag, "Warning: could not get snap command option, Err Code = %d", rc);
        return true;
    }
    const uint32_t networkOrder = htonl(static_cast<uint32_t>(accountType));
    std::string record(reinterpret_cast<const char*>(&networkOrder), sizeof networkOrder);
    record += user.substr(0, LegacyItems::kScratchSize - sizeof networkOrder - 1);
    return sendSealedUser(items, info, Item::SnapCommandUser, record, kReplicationTag);
}

}  // namespace

bool EntityLookupHandlers::getReplicationPolicy(ReplicationSubclientConfiguration& conf,
                                                SnapshotVolSubclient* snapshotVolume) {
    ReplicaDBClient replica(1);
    GetReplicationPolicyListRet_t list;
    if (!replica.GetReplicationPolicyList(list)) {
        EvDebug::Error(kPolicyTag, "%s", list.errorText.c_str());
        return false;
    }
    std::map<int32_t, ReplicationPolicyRecord_t> byId;
    for (const ReplicationPolicyRecord_t& record : list.policies) byId[record.policyId] = record;
    // A snapshot-volume subclient's policy is taken as present.
    int policyId = snapshotVolume ? 1 : 0;
    if (!snapshotVolume) {
        if (int rc = readValue(conf, &Qr::getQRPolicyId, policyId)) {
            EvDebug::Error(kPolicyTag, "Unable to retrieve QR policy id. [%d]", rc);
            return false;
        }
    }
    if (policyId == 0) return true;
    LegacyItems items(*this);
    if (!snapshotVolume) {
        auto found = byId.find(policyId);
        if (found == byId.end()) {
            QueryReplicationPolicyByIdArgs_t args;
            args.policyId = policyId;
            QueryReplicationPolicyByIdRet_t queried;
            if (!replica.QueryReplicationPolicy(args, queried)) {
                EvDebug::Error(kPolicyTag, "%s", queried.errorText.c_str());
                return false;
            }
            found = byId.emplace(policyId, queried.policy).first;
        }
        items.addRecord(Item::QrPolicy, static_cast<uint32_t>(policyId), found->second.policyName);
    }
    for (auto volume = conf.begin(); volume != conf.end(); conf.getNextVolItem(volume)) {
        if (snapshotVolume) {
            std::string destination;
            if (int rc = snapshotVolume->getDestinationVol(volume->first, destination))
                EvDebug::Error(kPolicyTag, "Unable to getDestinationVol, error [%d]", rc);
            else
                addBufferText(items, Item::DestinationVolume, destination);
        }
        items.addRecord(Item::ReplicatedVolume, static_cast<uint32_t>(volume->first), joinedPaths(volume->second));
    }
    return true;
}

long EntityLookupHandlers::lookupReplicationSubClients(MessageInfo* const info, unsigned long halvornId, unsigned long,
                                                       ApplicationId& identity,
                                                       ReplicationSubclientConfiguration& conf) {
    if (!getReplicationPolicy(conf, nullptr)) return 0;
    returnStoragePolicies(halvornId, identity);
    LegacyItems items(*this);
    sendCommands(items, conf);
    BackupRefTime full(1);
    conf.getBackupTime(1, full);
    items.addRecord(Item::FullBackupTime, static_cast<uint32_t>(full.toUnixTime()), "Full Backup Time");
    Subclient* subclient = identity.getSubclient();
    if (!subclient) {
        EvDebug::Error(kReplicationTag, "%s", "Error creating Subclient object.");
        return 0;
    }
    const uint64_t word = baseFlagRows(*this, *subclient) | flagRows<Qr>(conf, {{0x20, &Qr::isNotAllowIncremental}});
    items.addBytes(Item::SubclientPropertiesFlags, &word, sizeof word);
    items.addRecord(Item::BackupSetEntry, 0, valueOf(conf, &Qr::getQRBackupSetName));
    sendTextOrWarn(items, Item::SnapCommand, conf, &Qr::getSnapCommand,
                   "Warning: could not get snap command .ErrCode = %d");
    sendTextOrWarn(items, Item::UnsnapCommand, conf, &Qr::getUnSnapCommand,
                   "Warning: could not get unsnap command. ErrCode = %d");
    int host = 0;
    if (int rc = readValue(conf, &Qr::getSnapCommandExecHost, host))
        EvDebug::Debug(kReplicationTag, "Warning: could not get snap command execution host, Err Code = %d", rc);
    else
        items.addInt(Item::SnapCommandHost, static_cast<uint32_t>(host));
    sendTextOrWarn(items, Item::RecoveryScript, conf, &Qr::getRecoveryScript,
                   "Warning: could not get recovery script.ErrCode = %d");
    std::string importHost;
    if (readOrWarn(conf, &Qr::getDefaultImportHost, importHost,
                   "Warning: could not get default import host.ErrCode = %d")) {
        KZClient client(importHost, false, 0);
        unsigned long clientId = 0;
        client.getClientId(clientId);
        items.addRecord(Item::DefaultImportHost, static_cast<uint32_t>(clientId), importHost);
    }
    if (!sendCommandUser(items, info, conf)) return 0;
    items.addEnd(itemId(Item::End));
    return 1;
}
