// The pair of a file-system replication: the source client is its head, the
// destination client its tail, its disks the volume pairs of the request.

#include "Db/Tbl/BlrPair.h"
#include "msg/App.h"
#include "msg/BlockReplication.h"
#include "platform/db/DBtable.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/log/EvDebug.h"
#include "virtualization/BlrPairInfo.h"
#include "virtualization/BlrXML.h"
#include "virtualization/FsBlrRequest.h"
#include "virtualization/VirtualizationHandlers.h"

#include <boost/random/mersenne_twister.hpp>
#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <ctime>
#include <memory>

namespace {

constexpr const char* kTag = "EvAppMgr::GetFSBlrPairsInfo";
constexpr unsigned long kLocalHalvorn = 2;
constexpr unsigned int kReadUncommitted = 4;
constexpr int kNoRow = 100;
constexpr int64_t kModify = 3;
constexpr int32_t kLiveRecovery = 1;
constexpr int32_t kGranularRecovery = 4;
constexpr const char* kFileSystemDisk = "File System";

using Request = EVGui::SetBlockLevelReplicationRequest;
namespace Fields = EVGui::SetBlockLevelReplicationRequestFields;

std::string randomGuid() {
    boost::uuids::basic_random_generator<boost::random::mt19937> generate;
    return boost::uuids::to_string(generate());
}

// A client's name and GUID text, empty for a client that does not exist;
// false when they cannot be read.
bool nameAndGuid(unsigned long clientId, std::string& name, std::string& guid) {
    KZClient client(clientId);
    int rc = client.getName(name);
    if (rc == 0) rc = client.getGUIDStr(guid);
    if (rc == 0 || rc == kEntityNotFound) return true;
    EvDebug::Error(kTag, "Unable to read client [%lu]: %s", clientId, client.getErrorString(rc).c_str());
    return false;
}

void setBlockStatus(BlrPairInfo& pair, int64_t status, const std::string& text) {
    pair.m_blockStatus.setint64(EVGui::BlockReplConfigStatusFields::status, status);
    if (!text.empty()) pair.m_blockStatus.setstring(EVGui::BlockReplConfigStatusFields::errorText, text);
}

// The destination GUID by the stored pairs. A modification takes the stored
// pair's id and GUID, and without recovery options of its own its stored
// recovery settings; a set-up takes the destination client's GUID unless a
// pair already holds it. False when the pairs cannot be read, or a
// modification finds no pair.
bool findDestinationGuid(BlrPairInfo& pair, bool modify, bool keepStoredSettings, const std::string& clientGuid) {
    BlrPair stored(nullptr);
    stored.setIsolationType(kReadUncommitted);
    const std::string guid = BlrUUID(clientGuid).empty() ? clientGuid : BlrUUID(clientGuid).toString();
    if (modify)
        stored.setWhere("subClientId = %d", pair.m_pair.subclientId);
    else
        stored.setWhere("dstGuid = '%s'", guid);
    const int rc = getOneRow(&stored, false, -1, 0);
    if (rc == 0 && modify) {
        pair.m_pair.pairId = stored.getDataPtr()->id;
        pair.m_pair.destinationGuid = BlrUUID(stored.getDataPtr()->dstGuid);
        if (!keepStoredSettings) return true;
        pair.m_pair.recoveryPointStoreId = stored.getDataPtr()->rpStoreId;
        const int64_t now = pair.m_props.propertiesTime;
        if (CYulError read = BlrDB().getPairProps(pair.m_pair.pairId, pair.m_props); read.IsError()) {
            EvDebug::Error(kTag, "Unable to read the recovery settings of pair id =%d: %s", pair.m_pair.pairId,
                           read.AsString().c_str());
            return false;
        }
        pair.m_props.propertiesTime = now;
        return true;
    }
    if (rc == 0) {
        EvDebug::Error(kTag, "Dst guid=%s is already in use with pair id =%d", guid.c_str(), stored.getDataPtr()->id);
        pair.m_pair.destinationGuid = BlrUUID(randomGuid());
        return true;
    }
    if (rc == kNoRow && !modify) {
        pair.m_pair.destinationGuid = BlrUUID(guid);
        return true;
    }
    EvDebug::Error(kTag, "Unable to get the pair info with subclient id=%d, dstGuid=%s err=%d", pair.m_pair.subclientId,
                   guid.c_str(), rc);
    setBlockStatus(pair, BlrPairInfo::kFailed, "Unable to get the pair id for BLR subclient");
    return false;
}

void addDisks(BlrPairInfo& pair, Request& request) {
    namespace Volume = Common::BLRFSVolumePairFields;
    for (const Common::BLRFSVolumePair& volume : fsblr::volumePairs(request)) {
        BlrDB::Disk& disk = pair.m_pair.disks.emplace_back();
        disk.sourceName = volume.getstring(Volume::sourcePath);
        disk.destinationName = volume.getstring(Volume::destinationPath);
        disk.sourceGuid = BlrUUID(volume.getstring(Volume::sourceGuid));
        disk.destinationGuid = BlrUUID(volume.getstring(Volume::destinationGuid));
        disk.kind = kFileSystemDisk;
    }
}

}  // namespace

int VirtualizationHandlers::GetFSBlrPairsInfo(MessageInfo* /*info*/, Request& request, App::SubClientInfo& subclient,
                                              BlrPairList& pairs) {
    EvDebug::DebugLvl(kTag, 3, "TEST XML %s", request.logXML().c_str());
    const std::string optionsText = request.getstring(Fields::recoveryOptions);
    const bool modify = request.getint64(Fields::operationType) == kModify;
    if (optionsText.empty() && !modify) {
        EvDebug::Error(kTag, "%s", "Error Parsing BLR restore xml");
        return -1;
    }
    BlockReplication::BLRRecoveryOptions options;
    if (!optionsText.empty()) {
        EvDebug::Debug(kTag, "%s", "Parsing BLR xml restore xml");
        if (int rc = options.unserialize(optionsText)) {
            EvDebug::Error(kTag, "Unable to decode BLR recovery options XML, ret:[%u], xml:[%s]",
                           static_cast<unsigned int>(rc), optionsText.c_str());
            return -1;
        }
    }

    auto pair = std::make_unique<BlrPairInfo>();
    BlrDB::Pair& record = pair->m_pair;
    auto* entity = fsblr::childOf<KzEntities::SubClientEntity>(subclient, App::SubClientInfoFields::subClientEntity);
    record.pairId = 0;
    record.subclientId =
        entity ? static_cast<int32_t>(entity->getint64(KzEntities::SubClientEntityFields::subclientId)) : 0;
    const unsigned long source = fsblr::clientIdOf(request, Fields::source);
    const unsigned long destination = fsblr::clientIdOf(request, Fields::destination);
    record.headClientId = static_cast<int32_t>(source);
    record.tailClientId = record.destinationClientId = static_cast<int32_t>(destination);
    record.sourceEndpointType = static_cast<int32_t>(request.getint64(Fields::sourceEndpointType));
    record.destinationEndpointType = static_cast<int32_t>(request.getint64(Fields::destinationEndpointType));
    std::string sourceGuid, destinationGuid;
    if (!nameAndGuid(source, record.sourceName, sourceGuid) ||
        !nameAndGuid(destination, record.destinationName, destinationGuid))
        return -1;
    record.sourceGuid = BlrUUID(sourceGuid);
    record.flags |= BlrDB::PAIR_FLAG_FROM_REQUEST;
    if (!optionsText.empty())
        pair->m_props.recoveryType =
            static_cast<int32_t>(options.getint64(BlockReplication::BLRRecoveryOptionsFields::recoveryType));
    pair->m_props.propertiesTime = static_cast<int64_t>(std::time(nullptr));

    if (!findDestinationGuid(*pair, modify, optionsText.empty(), destinationGuid)) return -1;
    addDisks(*pair, request);

    setBlockStatus(*pair, BlrPairInfo::kFailed, std::string());
    ApplicationId identity(kLocalHalvorn, static_cast<unsigned long>(record.subclientId > 0 ? record.subclientId : 0));
    if (identity.getApplicationId() != 0 || !identity.getClient()) {
        setBlockStatus(*pair, BlrPairInfo::kFailed, "Failed to fetch client details");
        EvDebug::Error(kTag, "Couldn't get client object with appId:[%d]", record.subclientId);
        pairs.push_back(std::move(pair));
        return -1;
    }
    if (record.headClientId == 0) {
        setBlockStatus(*pair, BlrPairInfo::kFailed, "Didn't find the head client id");
        EvDebug::Error(kTag, "Didn't find the head client id in the request for subclient id:[%d]", record.subclientId);
        pairs.push_back(std::move(pair));
        return -1;
    }
    setBlockStatus(*pair, BlrPairInfo::kConfigured, std::string());
    BlrDB::PairProps& props = pair->m_props;
    if (props.recoveryType == kLiveRecovery) {
        EvDebug::Debug(kTag, "%s", "RecoveryOptions:[Live]");
        pairs.push_back(std::move(pair));
    } else if (props.recoveryType == kGranularRecovery) {
        EvDebug::Error(kTag, "%s", "RecoveryOptions:[Granular]");
        if (optionsText.empty()) {
            pairs.push_back(std::move(pair));  // the stored settings stay
            return 0;
        }
        const CYulError e = BlrXML().GetGranularOptions(
            &options, record.recoveryPointStoreId, props.crashConsistentRpFrequency, props.appConsistentRpFrequency,
            props.rpIntervalAtRetentionEnd, props.mergeRpsOlderThan, props.changeJournalRetention,
            props.switchToLiveAfterRpStoreOffline, props.offPeakPruneAndMerge);
        if (e.IsError()) {
            EvDebug::Error("GetFSBlrPairsInfo", "Failed to get settting for granular recovery type, details: [%s]",
                           e.GetErrorText().c_str());
            EvDebug::Error("GetFSBlrPairsInfo", "Restore XML: [%s]", optionsText.c_str());
        } else {
            pairs.push_back(std::move(pair));
        }
    }
    return 0;
}
