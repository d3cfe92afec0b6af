// The replication-pair request: the walk (deletions and set options as they
// come), the checks, the writes of the accepted pairs (each pair in one
// transaction), the reply and the change notification of the source client.

#include "topology/ReplicationPairRequest.h"

#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/ClientPurposeLists.h"
#include "catalogue/items/ClientReplies.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Replication.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Topology.h"
#include "entity/deletion/EntityDeletionHandlers.h"
#include "framework/FrameTransaction.h"
#include "framework/RequestPairState.h"
#include "platform/entity/AppIdInfo.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/KZClient.h"
#include "platform/entity/install/SoftwareInstallation.h"
#include "platform/entity/services/JMAppMgr.h"
#include "platform/entity/services/KZManageDBForJM.h"
#include "platform/event/EvExternal.h"
#include "platform/services/KZFLRClientApi.h"
#include "topology/ReplicationSetFacts.h"
#include "topology/TopologyHandlers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ctime>

namespace {

// Under one lock, run() walks the request's items, joins the collected lists into pairs, checks
// them, writes them and answers; the source client is notified after the lock is released.
// Deletions and set options take effect during the walk, while adds and updates are only gathered
// in lists matched by position. A refusal later in the request therefore does not undo the
// deletions and options before it. Outcome::Ended means that a reply has been sent and every
// caller up to run() must return. Item order matters: the client and set come before the
// operation, and the operation before pair ids and paths.
constexpr const char* kTag = "EvAppMgr::onMsgSetReplicationPairs";
constexpr unsigned long kHalvorn = 2;
constexpr long kAlertId = 3021, kChangeCondition = 7, kRefusalCondition = 12;
constexpr unsigned long kRefusalComment = 0x5300011A;
constexpr uint32_t kAdd = 1, kDelete = 2, kUpdate = 3;
constexpr int kUnixOs = 2;
// receivePath() lets an update change its paths only in the first state; writePair() resets the
// pair's progress in the second.
constexpr int kStateNew = 0, kStateResync = 6;
constexpr uint32_t kEngageWriters = 0x1, kOfflineMining = 0x2;
constexpr uint64_t kOptionsNotice = 0x1000;
constexpr size_t kStatusTextMax = 4100, kDeletionTextSize = 1024, kPathMax = 4095;
constexpr size_t kMinCopyBuffer = 4104;

// onItem() calls this for every item, text included, so it must cope with any length. At most four
// bytes are copied and missing ones stay zero: an empty item gives 0, and the two bytes 05 00 give
// 5 on a little-endian machine.
uint32_t u32Of(const char* data, uint32_t length) {
    uint32_t value = 0;
    std::memcpy(&value, data, std::min<size_t>(length, sizeof value));
    return value;
}

// Stops at the first zero byte or at the item's length, so text arriving without a terminator is
// not read past its end.
std::string textOf(const char* data, uint32_t length) { return std::string(data, strnlen(data, length)); }

// A property write of the pair; its failure line names the setter.
bool wrote(int status, const char* setter) {
    // Returns true on success so that writes can be chained with && and stop at the first one that
    // fails.
    if (status == 0) return true;
    EvDebug::Error(kTag, "Unable to %s, error [%d]", setter, status);
    return false;
}

// Commits `tran`; false after the line of a commit that failed.
bool committed(FrameTransaction& tran) {
    if (tran.commit() == 0) return true;
    EvDebug::Error(kTag, "commit failed: %s", tran.errorText().c_str());
    return false;
}

}  // namespace

// A line that would exceed the capacity is left out whole and not counted; a shorter one after it
// may still be added.
void PairNotice::addLine(const std::string& line) {
    if (m_text.size() + line.size() > kCapacity) return;
    m_text += line;
    ++m_lines;
}

ReplicationPairRequest::ReplicationPairRequest(TopologyHandlers& manager, LegacyCall& call)
    : m_manager(manager), m_call(call), m_event(call.event()), m_security(call.requestValue()) {}

// The early returns follow a reply already sent and also skip notifyClient(). Only a request that
// gets as far as answerSuccess() notifies the source client.
void ReplicationPairRequest::run() {
    {
        // Held through the walk, the checks and the writes, so two requests cannot both pass the
        // conflict checks before either has stored its pairs. The block ends before
        // notifyClient(), which keeps the call to the client outside the lock.
        KzCriticalSectionLock serialised(&FileLevelReplicationCS);
        m_event.setLocaleId(m_call.requestValue());
        m_alert.setCondition(kChangeCondition);
        m_alert.setWhomId(static_cast<long>(m_call.userId()), nullptr);
        m_alert.setAlert(kAlertId, nullptr);
        m_childNotice.start(m_event.evPrintf(Msg::GUIMSG_CHILD_ALREADY_MONITORED));
        m_changedNotice.start(m_event.evPrintf(Msg::GUIMSG_PARENT_ALREADY_MONITORED));
        m_overlapNotice.start(m_event.evPrintf(Msg::GUIMSG_DEST_ALREADY_EXISTS));
        {
            // These vectors are global and may still hold an earlier request's results, whose
            // count could happen to match this request's paths.
            KzCriticalSectionLock guids(&volumeGuidCS);
            srcGUIDs.clear(), srcGUIDErrs.clear(), srcGUIDEvents.clear();
            destGUIDs.clear(), destGUIDErrs.clear(), destGUIDEvents.clear();
        }
        if (walk() == Outcome::Ended) return;
        EvDebug::DebugLvl(kTag, 3,
                          "done with deletions and receiving add/update requests for client [%d] repset [%d] "
                          "autodetect [%d]",
                          m_sourceClient, m_setId, m_autoDetect ? 1 : 0);
        // Sources and destinations are joined by index later, so the lists must have equal
        // lengths.
        if (m_sources.size() != m_destinations.size()) {
            EvDebug::Error(kTag, "Problem: GUI has sent [%zd] source paths and [%zd] destination paths",
                           m_sources.size(), m_destinations.size());
            refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
            return;
        }
        if (pairsFromLists() == Outcome::Ended || inventory() == Outcome::Ended) return;
        // A request that only deletes pairs or sets options has no source path and goes straight
        // to the success reply.
        if (m_sourceReceived) {
            if (!m_unixDestination) {
                // Both steps come before volumeGuids(), which asks for the GUIDs of whatever
                // m_pairs holds at that moment.
                mountPointFlags();
                if (m_autoDetect) detectedPairs();
                if (volumeGuids() == Outcome::Ended) return;
            }
            if (destinationOverlap() == Outcome::Ended) return;
            // A Unix destination can skip these because pairsFromLists() has already set
            // effectiveSource for it; without that, writePairs() would pass over every pair.
            if (!m_unixDestination &&
                (sameVolume() == Outcome::Ended || sourceNesting() == Outcome::Ended || guidErrors() == Outcome::Ended))
                return;
            if (entityConflicts() == Outcome::Ended || writePairs() == Outcome::Ended) return;
        }
        EvDebug::DebugLvl(kTag, 7, "%s", "success");
        answerSuccess();
    }
    notifyClient();
}

// Goes over the items twice. The first pass measures them and looks for overlong paths without
// changing anything, and the second applies them.
ReplicationPairRequest::Outcome ReplicationPairRequest::walk() {
    unsigned int id = 0, length = 0;
    unsigned int largest = 0;
    MessageWalker sizer;
    sizer.setBuffer(m_call.info()->items(), MessageInfo::kWalkedItemsSize, nullptr, MessageInfo::kWalkedItemsSize,
                    m_call.info()->itemCount(), false);
    sizer.findMaxItemSizeInBuffer(nullptr, largest);
    // A path longer than a pair holds refuses the request before any item is applied.
    for (const char* data = sizer.getFirst(&id, &length); data; data = sizer.getNext(&id, &length)) {
        const ItemId item = static_cast<ItemId>(id);
        // Only the characters before a terminator count, so a path of 4095 characters in a padded
        // item passes and one of 4096 is refused.
        if ((item == Item::SourcePathForGuid || item == Item::DestinationPathForGuid) &&
            strnlen(data, length) > kPathMax) {
            EvDebug::Error(kTag, "Path item [%u] of [%u] bytes is longer than a pair's path of [%zu] bytes", id, length,
                           kPathMax);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
    }
    // Leaves ten bytes beyond the largest item and does not go below the minimum: a largest item
    // of 300 bytes gives 4104, one of 5000 gives 5010.
    const unsigned long copySize = std::max<unsigned long>(static_cast<unsigned long>(largest) + 10, kMinCopyBuffer);
    for (char* item = m_call.firstItem(&id, &length, copySize); item; item = m_call.nextItem(&id, &length))
        if (onItem(id, item, length) == Outcome::Ended) return Outcome::Ended;
    return Outcome::Go;
}

// Items act on the state left by those before them, such as the current operation. The number
// decoded here has no meaning for text items, which use the raw data instead.
ReplicationPairRequest::Outcome ReplicationPairRequest::onItem(uint32_t id, const char* data, uint32_t length) {
    const uint32_t value = u32Of(data, length);
    switch (static_cast<ItemId>(id)) {
    case Item::SubclientAppType:
        m_agentType = value;
        m_alert.setHalvornId(kHalvorn, nullptr);
        m_alert.setappTypeId(value, nullptr);
        return Outcome::Go;
    case Item::SourceClient:
        // The rights were granted for one client. Repeating its id is accepted, but a different
        // one would carry that grant over to a client that was not checked.
        if (m_rightsChecked && value != m_checkedClient) return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        m_sourceClient = value;
        KZClient(kHalvorn, value).getNetworkHostname(m_sourceHost);
        return Outcome::Go;
    case Item::BackupSetRename:
        if (m_rightsChecked && value != m_checkedSet) return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        return readSet(value);
    case Item::DataVerificationBeforeSync:
    case Item::GenerateDataVerification:
    case Item::AutoDetectMountPoint:
    case Item::ReplicationSetOptions:
        if (!m_rightsChecked && !rightsGranted()) return Outcome::Ended;
        return applyOption(id, value);
    case Item::Operation:
        // Each operation item asks for the rights again, while an option asks only if no check has
        // passed yet.
        if (!rightsGranted()) return Outcome::Ended;
        m_operation = value;
        return Outcome::Go;
    case Item::SubclientId: {
        m_lastPairId = value;
        if (!m_rightsChecked && !rightsGranted()) return Outcome::Ended;
        if (m_operation == 0) {
            EvDebug::Error(kTag, "Pair [%u] arrived before any operation", value);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        // A deletion is carried out at once and does not enter the lists, so positions in them
        // count adds and updates only.
        if (m_operation == kDelete) return deletePair(value);
        int state = 0;
        // Id 0 has no stored pair to read, so a failure is accepted for it; for any other id it
        // refuses the request.
        if (const int status = FileReplicationSubClient(value).getPairState(state); status != 0 && value != 0) {
            EvDebug::Error(kTag, "Unable to getPairState, error [%d]", status);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        // These three lists grow together, and the shared position is how receivePath() and
        // pairsFromLists() find a pair's id, operation and state.
        m_pairIds.push_back(value);
        m_operations.push_back(m_operation);
        m_states.push_back(state);
        return Outcome::Go;
    }
    case Item::SourcePathForGuid:
    case Item::DestinationPathForGuid:
        // Paths that accompany a deletion are ignored, since storing them would shift the paths of
        // the pairs after it.
        if (m_operation == kDelete) return Outcome::Go;
        return receivePath(static_cast<ItemId>(id) == Item::SourcePathForGuid, data, length);
    case Item::PairRequestState:
        if (m_operation != kDelete) m_requestStates.push_back(value);
        return Outcome::Go;
    case Item::PairAppList:
        if (m_operation != kDelete) m_appLists.push_back(textOf(data, length));
        return Outcome::Go;
    default: return Outcome::Go;
    }
}

// The rights on the client, agent, set and latest pair; the ids checked are
// kept, and a later item that changes them refuses the request.
bool ReplicationPairRequest::rightsGranted() {
    // The access check answers 1 for granted, and anything else counts as a refusal.
    const bool granted =
        m_security.canManageApplication(m_call.userId(), kHalvorn, m_sourceClient, m_agentType, KZ_DEFAULT_INSTANCE_ID,
                                        m_setId, static_cast<long>(m_lastPairId)) == 1;
    // Rights on the ids alone do not show that they belong together, so the set must also be one
    // of this client and agent.
    if (granted && !setOfClient()) {
        EvDebug::Error(kTag, "Replication set [%u] is not an agent [%u] set of client [%u]", m_setId, m_agentType,
                       m_sourceClient);
        refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        return false;
    }
    if (granted) {
        m_rightsChecked = true;
        // onItem() compares later client and set items with these two values.
        m_checkedClient = m_sourceClient, m_checkedSet = m_setId;
        return true;
    }
    const std::string refusal = m_security.getResponseString();
    EvDebug::Error(kTag, "%s", refusal.c_str());
    m_call.answerStatus(0, refusal);
    // The alert was prepared for the change condition. It switches to the refusal condition and is
    // sent here, because a refused request does not reach notifyClient().
    m_alert.setCondition(kRefusalCondition);
    m_alert.SetComments(kRefusalComment);
    m_alert << refusal;
    m_alert.setComment(refusal);
    m_alert.sendAlert(0, 0, 0);
    return false;
}

bool ReplicationPairRequest::setOfClient() const {
    return isReplicationSetOfClient(m_setId, m_sourceClient, m_agentType);
}

// The destination client is taken from the stored set, not from the request. Its operating system
// decides which checks run and which path separator they use, so the set item has to arrive before
// the paths are handled.
ReplicationPairRequest::Outcome ReplicationPairRequest::readSet(uint32_t setId) {
    m_setId = setId;
    FileReplicationBackupSet set(setId);
    if (const int status = set.getDestinationHostId(m_destinationClient)) {
        EvDebug::Error(kTag, "Unable to getDestinationHostId, error [%d]", status);
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    KZClient(kHalvorn, static_cast<unsigned long>(m_destinationClient)).getNetworkHostname(m_destinationHost);
    m_unixDestination = KZSimSystemOS(1).getClientOS(static_cast<unsigned long>(m_destinationClient)) == kUnixOs;
    set.isWBP(m_workstationPolicy);
    return Outcome::Go;
}

// Options are stored as they arrive. A value is written when it differs from the stored one or
// when the stored one cannot be read.
ReplicationPairRequest::Outcome ReplicationPairRequest::applyOption(uint32_t id, uint32_t value) {
    FileReplicationBackupSet set(m_setId);
    const bool on = value != 0;
    switch (static_cast<ItemId>(id)) {
    case Item::DataVerificationBeforeSync: {
        int stored = 0;
        // The stored number is reduced to on or off before comparing, so a stored 2 and a
        // requested "on" count as equal and nothing is written.
        if (set.getDataVerificationBeforeSyncOption(stored) != 0 || (stored != 0) != on)
            set.setDataVerificationBeforeSyncOption(on);
        return Outcome::Go;
    }
    case Item::GenerateDataVerification: {
        bool stored = false;
        if (set.getGenerateDataVerification(stored) == 0 && stored == on) return Outcome::Go;
        if (const int status = set.setGenerateDataVerification(on)) {
            EvDebug::Error(kTag, "ErrorCode [%d] returned from setting/clearing generate data verification option",
                           status);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        return Outcome::Go;
    }
    case Item::AutoDetectMountPoint: {
        // Kept for run() as well, which looks for detected pairs only when this option came with
        // the request.
        m_autoDetect = on;
        bool stored = false;
        if (set.getAutoDetectMountPoint(stored) != 0 || stored != on) set.setAutoDetectMountPoint(on);
        return Outcome::Go;
    }
    default: break;
    }
    // The set options item is the one left after the switch. Its bit goes to the source client
    // with the change notification, even if both stored values already matched.
    m_changeFlags |= kOptionsNotice;
    bool stored = false;
    // Both switches travel in one number, so each item sets both: 3 turns both on, while 1 turns
    // the writers on and mining off.
    const bool writers = (value & kEngageWriters) != 0, mining = (value & kOfflineMining) != 0;
    if (set.getEngageAllVSSWriters(stored) != 0 || stored != writers) set.setEngageAllVSSWriters(writers);
    if (mining) {
        bool installed = false;
        // A query that fails counts as not installed. Turning mining off does not need this test.
        if (set.isTeskalInstalledOnDestination(installed) != 0 || !installed) {
            EvDebug::Error(kTag, "%s", "Unable to set Exchange offline Mining flag as Teskal is not installed");
            return refuse(Msg::GUIMSG_FLR_FAILED_TO_SET_AD_OFFLINE_MINING);
        }
    }
    if (set.getEnableADRPForOfflineMessageMining(stored) != 0 || stored != mining)
        set.setEnableADRPForOfflineMessageMining(mining);
    return Outcome::Go;
}

// A deletion that fails does not end the request. Its text is gathered for the final reply and the
// walk goes on, so the items after it are still applied.
ReplicationPairRequest::Outcome ReplicationPairRequest::deletePair(uint64_t pairId) {
    char error[kDeletionTextSize] = {};
    FrameTransaction& tran = m_call.transaction();
    const TransactionScope scope(tran);
    const long started = tran.start();
    if (started != 0) EvDebug::Error(kTag, "Failed to start transaction [%ld]", started);
    // The deletion is not attempted when the transaction failed to start. The last argument is the
    // top 16 bits of the request value: 0x0003000000000000 gives 3.
    const bool deleted =
        started == 0 &&
        EntityDeletionHandlers::of(m_manager.app())
            .deleteSubclient(kHalvorn, m_sourceClient, m_agentType, KZ_DEFAULT_INSTANCE_ID, m_setId,
                             static_cast<unsigned long>(pairId), static_cast<long>(m_call.userId()), error, tran,
                             static_cast<unsigned long>(m_call.requestValue() >> 48) & 0xFFFF);
    if (!deleted || !committed(tran)) {
        tran.rollback();
        // The text of a deletion that succeeded is not its failure's: a failed commit answers the pair's.
        if (deleted || !error[0])
            std::strncpy(error, m_event.evPrintf(Msg::GUIMSG_APPMGR_DEL_FLR_PAIR_TRAN).c_str(), sizeof error - 1);
        m_status = 0;
        m_statusText.append(error, strnlen(error, sizeof error));
        // Several failed deletions append to one text. Four messages of 1023 characters make 4092,
        // so a fifth would be cut to its first 8.
        if (m_statusText.size() > kStatusTextMax) m_statusText.resize(kStatusTextMax);
        return Outcome::Go;
    }
    // The job clean-up in a transaction of its own, after the deletion's.
    if (const long status = tran.start()) {
        EvDebug::Error(kTag, "Failed to start transaction [%ld]", status);
        return refuse(Msg::GUIMSG_APPMGR_DEL_FLR_PAIR_TRAN);
    }
    // A result of 1 means the clean-up worked. Otherwise only the clean-up is rolled back, since
    // the deletion was committed before it.
    if (KZManageDBForJM::cleanCDRJobByPairID(static_cast<unsigned long>(pairId), tran) == 1)
        committed(tran);
    else
        tran.rollback();
    std::string reason;
    // The pair is already gone at this point, so a failure is logged and does not change the
    // outcome.
    if (JMAppMgr::completeCDR(static_cast<unsigned long>(pairId), &reason) != 0)
        EvDebug::Error(kTag, "%s", reason.c_str());
    return Outcome::Go;
}

ReplicationPairRequest::Outcome ReplicationPairRequest::receivePath(bool source, const char* data, uint32_t length) {
    std::string path = textOf(data, length);
    if (path.empty()) {
        EvDebug::Error(kTag, "%s",
                       source ? "Received NULL source path from GUI - cannot continue."
                              : "Received NULL destination path from GUI - cannot continue.");
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    // A destination such as "d:\rep" is stored as "D:\rep". This happens before the comparison
    // with the stored path, which is case-sensitive.
    if (!source && path.size() > 1 && path[1] == ':') path[0] = static_cast<char>(std::toupper(path[0]));
    std::vector<std::string>& list = source ? m_sources : m_destinations;
    // The place this path will take in its list, which is also its pair's place in m_pairIds when
    // the id came before the path.
    const size_t index = list.size();
    if (m_operation == kUpdate && index < m_pairIds.size()) {
        FileReplicationSubClient pair(static_cast<unsigned long>(m_pairIds[index]));
        std::string stored;
        if (const int status = source ? pair.getsrcPath(stored) : pair.getdestPath(stored)) {
            EvDebug::Error(kTag, source ? "Unable to getsrcPath, error [%d]" : "Unable to getdestPath, error [%d]",
                           status);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        // Sending the stored path again is accepted in any state. A different path is accepted
        // only while the state is 0, so changing "D:\A" to "D:\B" in state 6 is refused.
        if (stored != path && m_states[index] != kStateNew) {
            EvDebug::Error(kTag,
                           source ? "State is [%d] so changing srcPath is disallowed"
                                  : "State is [%d] so changing destPath is disallowed",
                           m_states[index]);
            return refuse(Msg::GUIMSG_FAIL_CHANGE_PAIR_PATHS_JOBS_RUNNING);
        }
    }
    if (source) m_sourceReceived = true;
    list.push_back(std::move(path));
    return Outcome::Go;
}

// The per-pair lists joined into the request's pairs.
ReplicationPairRequest::Outcome ReplicationPairRequest::pairsFromLists() {
    if (!m_sourceReceived) return Outcome::Go;
    // run() has already matched sources with destinations; with this test every index below is
    // valid for the ids, operations, states and both path lists.
    if (m_pairIds.size() != m_sources.size()) {
        EvDebug::Error(kTag, "Problem: GUI has sent [%zd] pairs and [%zd] source paths", m_pairIds.size(),
                       m_sources.size());
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    for (size_t i = 0; i < m_sources.size(); ++i) {
        RequestedPair pair;
        pair.id = m_pairIds[i];
        pair.operation = m_operations[i];
        pair.storedState = m_states[i];
        pair.source = m_sources[i];
        pair.destination = m_destinations[i];
        // Request states are optional and matched by position: with three pairs and two states,
        // the third pair gets 0.
        pair.requestState = i < m_requestStates.size() ? m_requestStates[i] : 0;
        pair.addedByUser = m_call.userId();
        // sourceNesting() does not run for a Unix destination, so the source is taken as
        // submitted. For other destinations that check fills it in.
        if (m_unixDestination) pair.effectiveSource = pair.source;
        // Positions are stored from one, so the first pair is entered as 1.
        m_sourcePaths.insert(pair.source, i + 1);
        m_pairs.push_back(std::move(pair));
    }
    return Outcome::Go;
}

ReplicationPairRequest::Outcome ReplicationPairRequest::writePairs() {
    // An empty effectiveSource marks a pair that the nesting check dropped, and it is passed over
    // without an error. The first pair that fails to be written ends the request.
    for (RequestedPair& pair : m_pairs)
        if (!pair.effectiveSource.empty() && writePair(pair) == Outcome::Ended) return Outcome::Ended;
    return Outcome::Go;
}

// A pair's subclient and its properties commit together; the pairs written
// before it stay.
ReplicationPairRequest::Outcome ReplicationPairRequest::writePair(RequestedPair& pair) {
    FrameTransaction& tran = m_call.transaction();
    const TransactionScope scope(tran);
    if (const long status = tran.start()) {
        EvDebug::Error(kTag, "Failed to start transaction [%ld]: %s", status, tran.errorText().c_str());
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    ApplicationId identity;
    AppIdInfo info;
    info.halvornId = kHalvorn, info.clientId = m_sourceClient, info.appTypeId = m_agentType;
    info.instanceId = KZ_DEFAULT_INSTANCE_ID, info.backupSetId = m_setId;
    if (pair.operation == kAdd) {
        // The name repeats for requests within one second: the next free one.
        int status = ApplicationId::kApplicationExists;
        // Each attempt raises m_created and so tries another number: at time 1000 with a counter
        // of 0 the names are FLR1001, then FLR1002. The counter also keeps apart the pairs of one
        // request. The loop gives up after 1002 attempts, and the status tests below then deal
        // with the last result.
        for (unsigned attempt = 0; status == ApplicationId::kApplicationExists; ++attempt) {
            info.subclientName = "FLR" + std::to_string(static_cast<long long>(std::time(nullptr)) + ++m_created);
            identity.setAppIdInfo(info);
            status = identity.createApplicationId();
            if (attempt > 1000) break;
        }
        if (status == ApplicationId::kSubclientLimitReached) {
            EvDebug::Error(kTag, "%s", "Maximum number of subClients for this Rarazize has been reached.");
            return refuse(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR);
        }
        if (status != 0) {
            EvDebug::Error(kTag, "Failed to create ApplicationId; error [%d]", status);
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        unsigned long id = 0;
        identity.getSubclient()->lookup(nullptr);
        identity.getSubclient()->getSubclientId(id);
        // The id sent with an added pair is replaced by the new subclient's, which the property
        // writes below need.
        pair.id = id;
        EvDebug::DebugLvl(kTag, 3, "Added pair id [%lu]", id);
    } else if (pair.operation == kUpdate) {
        info.subclientId = pair.id;
        identity.setAppIdInfo(info);
        // The lookup uses the client, agent and set along with the pair id, so an update must name
        // a pair that exists under all of them.
        if (identity.getApplicationId() != 0) {
            EvDebug::Error(kTag, "%s", "ApplicationId does not exist error.");
            return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
        }
        identity.getSubclient()->lookup(nullptr);
    }
    FileReplicationSubClient entity(static_cast<unsigned long>(pair.id));
    std::string storedDestination;
    int state = 0;
    // The order matters: the stored destination is read before setdestPath() replaces it, because
    // the next step compares the two. Source GUIDs are skipped for a Unix destination, where
    // volumeGuids() did not run.
    bool ok = wrote(entity.setsrcPath(pair.effectiveSource), "setsrcPath") &&
              (m_unixDestination || wrote(entity.setSourceGUID(pair.sourceGuid), "setSourceGUID")) &&
              wrote(entity.getdestPath(storedDestination), "getdestPath") &&
              wrote(entity.setdestPath(pair.destination), "setdestPath");
    // Progress recorded against the old destination does not hold for a new one, so in state 6 the
    // last received USN goes back to -1 and the substate to 1. Other states need no reset and
    // pass.
    if (ok && storedDestination != pair.destination) {
        ok = wrote(entity.getPairState(state), "getPairState") &&
             (state != kStateResync || (wrote(entity.setLastUSNreceived(-1), "setLastUSNreceived") &&
                                        wrote(entity.setPairSubState(1), "setPairSubState")));
    }
    // Starting with ok keeps an earlier failure and skips all these writes. The destination GUID
    // and the mount point paths are left out for a Unix destination.
    ok = ok && (m_unixDestination || wrote(entity.setDestinationGUID(pair.destinationGuid), "setDestinationGUID")) &&
         wrote(entity.setRequestState(static_cast<int>(pair.requestState)), "setRequestState") &&
         wrote(entity.setAddedByUser(static_cast<int>(pair.addedByUser)), "setAddedByUser") &&
         wrote(entity.setIsMountPoint(pair.sourceIsMountPoint), "setIsMountPoint") &&
         wrote(entity.setIsDestMountPoint(pair.destinationIsMountPoint), "setIsDestMountPoint") &&
         wrote(entity.setSrcIsChildOfMP(pair.sourceIsChildOfMountPoint), "setSrcIsChildOfMP") &&
         wrote(entity.setDestIsChildOfMP(pair.destinationIsChildOfMountPoint), "setDestIsChildOfMP") &&
         (m_unixDestination || (wrote(entity.setMPforSrcChild(pair.sourceMountPoint), "setMPforSrcChild") &&
                                wrote(entity.setMPforDestChild(pair.destinationMountPoint), "setMPforDestChild")));
    // The position is worked out from the address, so the argument must be an element of m_pairs
    // itself; a copy would give a meaningless index.
    const size_t index = static_cast<size_t>(&pair - m_pairs.data());
    // The application lists carry no pair id. They are written only if there is one for every
    // pair, because with any other count it is unclear which pair each belongs to.
    if (ok && m_appLists.size() == m_pairs.size()) ok = wrote(entity.setappList(m_appLists[index]), "setAppList");
    // Returns without a commit, so neither a new subclient nor any of its properties is committed
    // for this pair.
    if (!ok) return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    if (pair.operation == kAdd || pair.operation == kUpdate) identity.getSubclient()->update(nullptr);
    if (const long status = tran.commit()) {
        EvDebug::Error(kTag, "commit failed: %s", tran.errorText().c_str());
        EvDebug::Error(kTag, "Failed to commit pair [%llu], error [%ld]: %s", static_cast<unsigned long long>(pair.id),
                       status, tran.errorText().c_str());
        return refuse(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    return Outcome::Go;
}

void ReplicationPairRequest::answerSuccess() {
    // Set before either reply is sent, because the pairs are stored by now and the source client
    // must hear of them in both cases.
    m_notify = true;
    // When a source was replaced by one above it, status 16 with those lines is the whole answer,
    // and the usual reply is not built.
    if (m_changedNotice.hasLines()) {
        m_call.answerStatus(16, m_changedNotice.text());
        return;
    }
    long modified = 0;
    FileReplicationBackupSet(m_setId).getmodifiedTime(modified);
    m_call.sendReply(kPairReply, [&](LegacyItems& items) {
        // The status bytes come first in the machine's own byte order, followed by any text from
        // failed deletions without a terminator.
        std::string record(sizeof m_status, '\0');
        std::memcpy(&record[0], &m_status, sizeof m_status);
        items.addBytes(Item::Status, (record + m_statusText).data(), record.size() + m_statusText.size());
        items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
    });
}

// The reply has already gone out, so a client that cannot be notified only leaves a log line.
void ReplicationPairRequest::notifyClient() {
    if (!m_notify) return;
    char host[256] = {};
    EvExternal(0).getClientNetHostName(static_cast<int>(m_sourceClient), host);
    KZFLRClientApi client(host, m_sourceClient);
    if (client.FLRChangeNotificationAdvanced(m_setId, m_changeFlags) != 0)
        EvDebug::Error(kTag, "%s", client.lastError().c_str());
    EvDebug::DebugLvl(kTag, 1, "Notified client [%d] of RepSet [%d] Adv [0x%llx]", m_sourceClient, m_setId,
                      static_cast<unsigned long long>(m_changeFlags));
    // The change alert is sent only if it gathered some text or event messages, so a request that
    // gives it nothing to say raises none.
    if (!m_alert.getMsgString().empty() || m_alert.getEventMsgCount() > 0) {
        if (!m_alert.getMsgString().empty()) m_alert.setComment(m_alert.getMsgString());
        m_alert.sendAlert(0, 0, 0);
    }
}

// Plain refusals share status 0 and differ by their message. Returning Ended lets a caller refuse
// and stop in one statement.
ReplicationPairRequest::Outcome ReplicationPairRequest::refuse(unsigned long messageId) {
    return refuseWith(0, m_event.evPrintf(messageId));
}

// Sends the request's reply, so it may be called once per request, and the caller has to pass the
// Ended on.
ReplicationPairRequest::Outcome ReplicationPairRequest::refuseWith(unsigned long status, const std::string& text) {
    m_call.answerStatus(status, text);
    return Outcome::Ended;
}

// The request answers its own statuses and replies, and checks the session
// whatever its message type.
constexpr auto kSetReplicationPairs =
    LegacyFrame<NoRecord>::tagged("onMsgSetReplicationPairs").checksSession(LegacySession::Always);

// The request object lives for this one call, so its lists and flags do not carry over to the next
// request. The handler returns 0 even after a refusal, because run() has already answered it.
void TopologyHandlers::onMsgSetReplicationPairs(MessageInfo* info) {
    runLegacyFrame(*this, kSetReplicationPairs, info, [&](LegacyCall& call, const NoRecord&) {
        ReplicationPairRequest(*this, call).run();
        return 0L;
    });
}
