// The console's replication lists: a client's sets with every set property,
// the pairs of a set (also as they were at a past time), and the sets that
// replicate to a destination client. A failure is answered with a status
// only while nothing of the reply has gone to the caller; after that the
// reply is ended and the failure logged.

#include "Db/Cursor/GetAllRepSetsForDestHost.h"
#include "Db/Cursor/GetBackupSetforFLRConsistencyPointBackup.h"
#include "catalogue/ReplyCode.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/BackupSetProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/Replication.h"
#include "catalogue/items/ReplicationSets.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "framework/LegacyFrame.h"
#include "framework/SealedText.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ClientApplicationList.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/media/ArchiveManagerCS.h"
#include "platform/entity/replication/ReplicationPairList.h"
#include "platform/entity/replication/ReplicationSetRows.h"
#include "platform/security/EvCallerFacts.h"
#include "platform/security/EvSecurityCheck.h"
#include "topology/ReplicationSetFacts.h"
#include "topology/ReplicationSetValues.h"
#include "topology/TopologyHandlers.h"

#include <arpa/inet.h>

#include <cstring>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using replication_values::Value;

// The name of the storage policy that keeps a set's points; ids up to 1 mean
// none is assigned.
std::string policyName(unsigned long policy) {
    // Returns a text in every case: policy 1 gives "Not Assigned", and policy 42 gives its stored
    // name or, if that cannot be read, "DataArchiveGroup42".
    if (policy <= 1) return "Not Assigned";
    GetAgroupInfoArgs_t args;
    args.archGroupId = static_cast<int64_t>(policy);
    GetAgroupInfoRet_t result;
    if (ArchiveManagerCS().getArchGroupInfoWithoutMM(&args, &result) == 0) return result.name;
    return "DataArchiveGroup" + std::to_string(policy);
}

// N1 and N2 follow the request value, N3 and N4 are the first words of the
// item area.
struct MsgReplicationList {
    uint32_t requestValue[2];
    // The meaning depends on the request. The set list reads client and agent type from the first
    // two; the pair list reads agent type, set and past time from the last three, with 0 for the
    // present; the destination list reads the destination client from the first.
    uint32_t first, second, third, fourth;
};

constexpr const char* kSetsTag = "EvAppMgr::onMsgGetReplicationSets";
constexpr const char* kPairsTag = "EvAppMgr::onMsgGetReplicationPairs";
constexpr const char* kDestinationTag = "EvAppMgr::onMsgGetAllReplicationSetsPointingToDestination";
constexpr unsigned long kHalvorn = 2;
// sendSet asks for the filters of each kind in this range, both ends included.
constexpr uint32_t kFirstFilterKind = 2, kLastFilterKind = 5;
constexpr size_t kDestinationPathMax = 1023, kAppListMax = 2044, kSealedLimit = 4096;
// Bits of the 64-bit flags item that sendSet builds for the default subclient.
constexpr uint64_t kOwnPrePostOption = 0x4000, kMiningSubclient = 0x80000000000000;

constexpr auto kGetReplicationSets =
    LegacyFrame<MsgReplicationList>::tagged(kSetsTag).replies(ReplyCode::ReplicationSetList).checksSession();
constexpr auto kGetReplicationPairs =
    LegacyFrame<MsgReplicationList>::tagged(kPairsTag).replies(ReplyCode::ReplicationPairList).checksSession();
constexpr auto kGetSetsOfDestination = LegacyFrame<MsgReplicationList>::tagged(kDestinationTag)
                                           .replies(ReplyCode::ReplicationSetsOfDestination)
                                           .checksSession();

// A property item of a list: the item, the accessor's name for the failure
// line, its read and how the value goes out.
enum class Sent { Number, Text, SecondBit, Switch };

// One row per item lets a single loop read, log and send all the properties. The order of a table
// is the order in which its items go out.
template <class Entity>
struct ListedProperty {
    ItemId item;
    const char* accessor;
    // A nonzero result is a failure and leaves the value unfit for sending.
    int (*read)(Entity&, Value&);
    // SecondBit sends 2 for true, and Switch reduces a number to 0 or 1, so a snap subclient id of
    // 57 goes out as 1 and the id itself stays here.
    Sent sent;
};

using Set = FileReplicationBackupSet;
using Pair = ListedReplicationPair;
// The getter is a template argument, so getters of different value types all become plain
// functions of one signature that fit the table's read field.
template <class T, int (Set::*Get)(T&, void*)>
int ofSet(Set& set, Value& value) {
    return replication_values::read<Set, T, Get>(set, value);
}
template <class T, int (Pair::*Get)(T&, void*)>
int ofPair(Pair& pair, Value& value) {
    return replication_values::read<Pair, T, Get>(pair, value);
}

// Sent right after the set's name and hidden mark. A failed read in this table ends the whole
// list, not just the set.
const ListedProperty<Set> kSetHead[] = {
    {Item::HashMinFileSize, "getHashMinFileSize", ofSet<int, &Set::getHashMinFileSize>, Sent::Number},
    {Item::HashBlockSize, "getHashBlockSize", ofSet<int, &Set::getHashBlockSize>, Sent::Number},
    {Item::ReplicationSetOptions, "getEnableADRPForOfflineMessageMining",
     ofSet<bool, &Set::getEnableADRPForOfflineMessageMining>, Sent::SecondBit},
    {Item::DataVerificationBeforeSync, "getDataVerificationBeforeSyncOption",
     ofSet<int, &Set::getDataVerificationBeforeSyncOption>, Sent::Number},
    {Item::GenerateDataVerification, "getGenerateDataVerification", ofSet<bool, &Set::getGenerateDataVerification>,
     Sent::Number},
    {Item::ReplicationDestinationClient, "getDestinationHostId", ofSet<int, &Set::getDestinationHostId>, Sent::Number},
    {Item::CommonBaseFolder, "getCommonBaseFolder", ofSet<std::string, &Set::getCommonBaseFolder>, Sent::Text},
    {Item::UseCommonBaseFolder, "getUseCommonBaseFolder", ofSet<bool, &Set::getUseCommonBaseFolder>, Sent::Number},
};

// Sent after the command and user items of the default subclient, under the same rule that a
// failed read ends the list.
const ListedProperty<Set> kSetOptions[] = {
    {Item::ReplicationOptionFlags, "getReplicationOptionFlags", ofSet<unsigned long, &Set::getReplicationOptionFlags>,
     Sent::Number},
    {Item::ReplicationResyncOptionFlags, "getReplicationResyncOptionFlags",
     ofSet<unsigned long, &Set::getReplicationResyncOptionFlags>, Sent::Number},
    {Item::BaseMountPath, "getBaseMountPath", ofSet<std::string, &Set::getBaseMountPath>, Sent::Text},
    {Item::CifsShareName, "getCIFSshareName", ofSet<std::string, &Set::getCIFSshareName>, Sent::Text},
    {Item::MaxConsistencyPoints, "getMaxCountConsistPoints", ofSet<unsigned long, &Set::getMaxCountConsistPoints>,
     Sent::Number},
    {Item::BackupConsistencyPoints, "getBackupConsistPointsFlag", ofSet<bool, &Set::getBackupConsistPointsFlag>,
     Sent::Number},
    {Item::SnapEngineAssociationValid, "isDDRSnapEngineAssociationValid",
     ofSet<bool, &Set::isDDRSnapEngineAssociationValid>, Sent::Number},
    {Item::HasSnapSubclient, "getDDRSnapSubclientId", ofSet<int, &Set::getDDRSnapSubclientId>, Sent::Switch},
    {Item::OutOfBandSyncState, "getOutOfBandSyncState", ofSet<int, &Set::getOutOfBandSyncState>, Sent::Number},
};

// Sent for each listed pair between its entry and its time of change. The values are read from the
// pair's listed row.
const ListedProperty<Pair> kPairItems[] = {
    {Item::SourcePathForGuid, "getsrcPath", ofPair<std::string, &Pair::getsrcPath>, Sent::Text},
    {Item::DestinationPathForGuid, "getdestPath", ofPair<std::string, &Pair::getdestPath>, Sent::Text},
    {Item::PairDestinationGuid, "getDestinationGUID", ofPair<std::string, &Pair::getDestinationGUID>, Sent::Text},
    {Item::PairRequestState, "getPairState", ofPair<int, &Pair::getPairState>, Sent::Number},
    {Item::PairSubState, "getPairSubState", ofPair<unsigned long, &Pair::getPairSubState>, Sent::Number},
    {Item::PairAppList, "getappList", ofPair<std::string, &Pair::getappList>, Sent::Text},
    {Item::PairAddedByUser, "getAddedByUser", ofPair<int, &Pair::getAddedByUser>, Sent::Number},
    {Item::OutOfBandSyncState, "getOutOfBandSyncState", ofPair<int, &Pair::getOutOfBandSyncState>, Sent::Number},
};

// The set options sent after the last pair; only the last one's failure
// fails the list.
const ListedProperty<Set> kPairListOptions[] = {
    {Item::ReplicationSetOptions, "getEngageAllVSSWriters", ofSet<bool, &Set::getEngageAllVSSWriters>, Sent::Number},
    {Item::DataVerificationBeforeSync, "getDataVerificationBeforeSyncOption",
     ofSet<int, &Set::getDataVerificationBeforeSyncOption>, Sent::Number},
    {Item::AutoDetectMountPoint, "getAutoDetectMountPoint", ofSet<bool, &Set::getAutoDetectMountPoint>, Sent::Number},
    {Item::GenerateDataVerification, "getGenerateDataVerification", ofSet<bool, &Set::getGenerateDataVerification>,
     Sent::Number},
};

// Sends the items of one list and settles how a failure reaches the caller. Its methods return
// false when the list must end, and callers pass that up at once. It keeps the session answer and
// the sealed records for the length of the request, so one object must serve the whole list.
class ReplicationList {
public:
    ReplicationList(TopologyHandlers& reply, LegacyCall& call, const char* tag)
        : m_reply(reply), m_call(call), m_items(call.items()), m_tag(tag) {}

    // The rows of `table` on `entity`; false after a failed read, answered.
    template <class Entity, size_t N>
    bool send(Entity& entity, const ListedProperty<Entity> (&table)[N]) {
        // Rows before the failed one have already been added to the reply, which is why fail has
        // to look at what has gone out.
        for (const ListedProperty<Entity>& row : table)
            if (!sendOne(entity, row, true)) return false;
        return true;
    }
    // One row; a failure that does not fail the list sends 0.
    template <class Entity>
    bool sendOne(Entity& entity, const ListedProperty<Entity>& row, bool failsTheList) {
        Value value;
        if (const int status = row.read(entity, value)) {
            EvDebug::Error(m_tag, "Unable to %s, errorcode [%d]", row.accessor, status);
            if (failsTheList) return fail(Msg::GUIMSG_FLR_CONFIG_FAILED);
            // Replaces anything the failed read may have stored, so that a plain 0 or an empty
            // text goes out.
            value = Value{};
        }
        // Numbers are sent as 32 bits. The read has already turned flags into 0 or 1, so a true
        // value under SecondBit becomes 2.
        switch (row.sent) {
        case Sent::Text: m_items.addText(row.item, cut(row.item, value.text)); break;
        case Sent::SecondBit: m_items.addInt(row.item, value.number ? 0x2 : 0); break;
        case Sent::Switch: m_items.addInt(row.item, value.number != 0); break;
        case Sent::Number: m_items.addInt(row.item, static_cast<uint32_t>(value.number)); break;
        }
        return true;
    }

    // The failure status while nothing of the reply has gone out; after
    // that the frame ends the reply, and the line above stays the record.
    bool fail(unsigned long messageId) {
        // A status can replace the reply only while no part of it has been sent. The result is
        // false in either case, so callers can return it directly.
        if (!m_reply.hasFlushed()) m_call.fail(messageId);
        return false;
    }
    // Does not ask whether part of the reply has gone out, so it belongs before the first item.
    // Both handlers that use it call it there.
    bool refuse(const std::string& text) {
        EvDebug::Error(m_tag, "%s", text.c_str());
        m_call.fail(text);
        return false;
    }
    // A closed browser session: no answer at all. The session is asked
    // once per request, before the first sealed record goes out.
    bool sessionOpen() {
        // Both sealed records of each set ask, but the session is looked up just once and the
        // later calls get the stored answer, a closed session included.
        if (m_sessionAsked) return m_sessionOpen;
        m_sessionAsked = true;
        m_sessionOpen = m_call.sessionStillOpen(m_tag);
        // Once part of the reply has gone out it can no longer be withheld, and the list simply
        // ends.
        if (!m_sessionOpen && !m_reply.hasFlushed()) m_call.abandon();
        return m_sessionOpen;
    }
    // An encrypted {number, name} record; left out when it cannot be sealed.
    // Within the list a record is sealed once and sent again as it was.
    void sealedRecord(ItemId item, uint32_t number, const std::string& name) {
        // The plain record of four number bytes and the name is also the key of the cache. The
        // item is not part of the key, so the same number and name under two items share one
        // sealed result.
        std::string record(reinterpret_cast<const char*>(&number), sizeof number);
        record += name;
        auto known = m_sealed.find(record);
        if (known == m_sealed.end()) {
            std::vector<unsigned char> sealed;
            // A failure is not stored, so the same record is tried again when the next set needs
            // it.
            if (!sealForCaller(m_call.info(), record, kSealedLimit, sealed)) {
                EvDebug::Error(m_tag, "%s", "Failed to EncryptData for username");
                return;
            }
            // The record is moved into the map only now, because sealing still had to read it.
            known = m_sealed.emplace(std::move(record), std::move(sealed)).first;
        }
        m_items.addBytes(item, known->second.data(), known->second.size());
    }
    LegacyItems& items() { return m_items; }

private:
    // Limits two items alone: a destination path of 1500 bytes is sent as its first 1023, and an
    // application list is held to 2044.
    static std::string cut(ItemId item, const std::string& text) {
        if (item == Item::DestinationPathForGuid) return text.substr(0, kDestinationPathMax);
        if (item == Item::PairAppList) return text.substr(0, kAppListMax);
        return text;
    }

    TopologyHandlers& m_reply;
    LegacyCall& m_call;
    LegacyItems& m_items;
    const char* m_tag;
    bool m_sessionAsked = false, m_sessionOpen = false;
    // Sealed bytes by plain record. Many sets with the same user cost one encryption.
    std::map<std::string, std::vector<unsigned char>> m_sealed;
};

// The items of one set of the set list (its default subclient takes the listed rows); false when the list ends.
bool sendSet(ReplicationList& list, unsigned long setId, const std::string& name, ListedReplicationSet& listed) {
    // Two results must be kept apart: true after a failed lookup skips this set and lets the list
    // go on, while false from a failed property, a failed command or a closed session ends it.
    LegacyItems& items = list.items();
    FileReplicationBackupSet set(setId);
    if (set.lookupListed(listed) != 0) {
        EvDebug::Error(kSetsTag, "%s", "Backupset lookup failed.");
        return true;
    }
    items.addRecord(Item::BackupSetRename, static_cast<uint32_t>(setId), name);
    bool hidden = false;
    // Here and below, kEntityNotFound means that nothing is stored. It is not logged, and the
    // initial value is sent.
    if (const int status = set.isHidden(hidden); status != 0 && status != kEntityNotFound)
        EvDebug::Error(kSetsTag, "Errorcode [%d] returned from isHidden.", status);
    items.addInt(Item::HiddenBackupSet, hidden);
    if (!list.send(set, kSetHead)) return false;

    const unsigned long defaultId = listed.defaultSubclient;
    // A set without a default subclient is still listed: the line is logged, and the reads below
    // go on with id 0.
    if (defaultId == 0)
        EvDebug::Error(kSetsTag, "Unable to get default subclient for RepSet [%d]. Cannot get PrePost Props.",
                       static_cast<int>(setId));
    FileReplicationSubClient subclient(defaultId);
    // Uses the subclient row that came with the set when there is one, which spares a lookup for
    // each set. Otherwise the subclient is looked up by its id.
    if (listed.defaults.identity.subclientId != 0)
        subclient.lookupListed(listed.defaults);
    else
        subclient.lookup(nullptr);
    int option = 0;
    // The option and both commands end the list on a real failure, whereas the user names further
    // down are only logged.
    if (const int status = subclient.getPrePostOption(option); status != 0 && status != kEntityNotFound) {
        EvDebug::Error(kSetsTag, "Unable to getPrePostOption, errorcode [%d]", status);
        return list.fail(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    bool mining = false;
    // Option bit 0x2 sets 0x4000, and a mining subclient adds the high bit; both together give
    // 0x80000000004000. A mining mark that cannot be read counts as not set.
    const uint64_t flags = ((option & 0x2) ? kOwnPrePostOption : 0) |
                           (subclient.isMiningSubclient(mining) == 0 && mining ? kMiningSubclient : 0);
    items.addBytes(Item::SubclientPropertiesFlags, &flags, sizeof flags);
    std::string pre, post;
    if (const int status = subclient.getPreCommand(KZ_PRECOMMAND_BACKUP, pre);
        status != 0 && status != kEntityNotFound) {
        EvDebug::Error(kSetsTag, "Unable to getPreCommand, errorcode [%d]", status);
        return list.fail(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    // The number in front of the command is 0, and a subclient without a command sends an empty
    // text.
    items.addRecord(Item::SetPreBackupCommand, 0, pre);
    if (const int status = subclient.getPostCommand(KZ_POSTCOMMAND_BACKUP, post);
        status != 0 && status != kEntityNotFound) {
        EvDebug::Error(kSetsTag, "Unable to getPostCommand, errorcode [%d]", status);
        return list.fail(Msg::GUIMSG_FLR_CONFIG_FAILED);
    }
    items.addRecord(Item::SetPostBackupCommand, 0, post);
    std::string user;
    bool useUser = false;
    if (const int status = subclient.getPrePostUserName(user); status != 0 && status != kEntityNotFound)
        EvDebug::Error(kSetsTag, "Errorcode [%d] returned from getPrePostUserName", status);
    if (const int status = subclient.getUsePrePostUser(useUser); status != 0 && status != kEntityNotFound)
        EvDebug::Error(kSetsTag, "Errorcode [%d] returned from getUsePrePostUser", status);
    // Must come before the sealed record, so that no credential name goes out for a closed
    // session.
    if (!list.sessionOpen()) return false;
    // The number of this record travels in network byte order, so a set flag is the bytes 00 00 00
    // 01, unlike the other records here.
    list.sealedRecord(Item::PrePostUser, htonl(useUser ? 1 : 0), user);

    if (!list.send(set, kSetOptions)) return false;
    bool keepsPoints = false;
    // The status need not be looked at: the same getter was read in kSetOptions just before, and a
    // failure there has already ended the list.
    set.getBackupConsistPointsFlag(keepsPoints);
    unsigned long policy = 0;
    // The query runs just for sets that keep points. Without it, or without a row, policy stays 0
    // and is named "Not Assigned" below.
    if (keepsPoints) {
        GetBackupSetforFLRConsistencyPointBackup query(nullptr);
        query.setValues(static_cast<int>(setId));
        int rows = 0;
        if (getNextRow(&query, &rows, -1, 0) == 0) {
            const auto& row = *query.getDataPtr();
            items.addRecord(Item::ConsistencyPointsBackupSet, static_cast<uint32_t>(row.backupSetId),
                            row.backupSetName);
            policy = static_cast<unsigned long>(row.SP);
            // One row is enough, so the cursor is closed before its end is reached.
            query.closeCursor();
        }
    }
    items.addRecord(Item::SubclientDataPolicy, static_cast<uint32_t>(policy), policyName(policy));
    std::string lockUser;
    if (const int status = set.getLockDataUserName(lockUser); status != 0 && status != kEntityNotFound)
        EvDebug::Error(kSetsTag, "Error [%d] returned from getLockDataUserName", status);
    // Repeats the test before the second credential name; by now it returns the stored answer.
    if (!list.sessionOpen()) return false;
    list.sealedRecord(Item::FsUserCredential, 0, lockUser);

    // Each filter goes out as its own record with its kind as the number, so two filters of kind 3
    // give two records that both start with 3. A failed read is logged and does not end the list.
    for (uint32_t kind = kFirstFilterKind; kind <= kLastFilterKind; ++kind) {
        BackupContent filters;
        if (const int status = subclient.getFilters(kind, filters))
            EvDebug::Error(kSetsTag, "Error [%d] returned from getFilters", status);
        for (const std::string* filter : filters.getList()) items.addRecord(Item::ReplicationFilter, kind, *filter);
    }
    bool followsHalvorn = false, ownFilters = false;
    subclient.isUseOQSettingForGlobalFilters(followsHalvorn);
    subclient.isUseGlobalFilters(ownFilters);
    // The first mark wins: with both set 2 is sent, with just the second 1, with neither 0. A mark
    // that cannot be read stays false.
    items.addInt(Item::GlobalFilters, followsHalvorn ? 2 : ownFilters ? 1 : 0);
    // 0 when the set was not among the rows read for the whole list.
    items.addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(listed.modified));
    std::string description;
    if (const int status = set.getUserDescritpion(description); status != 0 && status != kEntityNotFound)
        EvDebug::Error(kSetsTag, "Failed to getUserDescription, errorcode [%d]", status);
    items.addText(Item::Description, description);
    bool catalog = false;
    // Here kEntityNotFound is logged like any other failure; the item is still sent, and the list
    // goes on.
    if (const int status = set.isOptCatalogDataFullSysRestore(catalog))
        EvDebug::Error(kSetsTag, "Failed to isOptCatalogDataFullSysRestore, errorcode [%d]", status);
    items.addInt(Item::CatalogFullSystemRestore, catalog);
    // Closes the items of this set, so what follows belongs to the next one.
    items.addEnd(0);
    return true;
}

// Whether a pair is listed: a past view lists deleted and uninstalled
// pairs too; hidden and pseudo pairs never.
bool listed(ListedReplicationPair& pair, bool pastView) {
    const PairMarks marks = pairMarksOf(pair);
    // A deleted pair is left out of the present view and shown in a past one, because it may still
    // have been in use at that time.
    return marks.visible() || (pastView && (marks.deleted || marks.uninstalled));
}

std::string securityText(EvSecurityMgr& security, EvEvent& event) {
    // Falls back to the general security message, so a refusal does not reach the caller without a
    // text.
    const std::string text = security.getResponseString();
    return text.empty() ? event.evPrintf(Msg::GUIMSG_SECURITYERR) : text;
}

}  // namespace

void TopologyHandlers::onMsgGetReplicationSets(MessageInfo* info) {
    runLegacyFrame(*this, kGetReplicationSets, info, [&](LegacyCall& call, const MsgReplicationList& r) {
        ReplicationList list(*this, call, kSetsTag);
        std::list<unsigned long> ids, flags;
        std::list<std::string> names;
        // Fills parallel lists, in which the name at a position belongs to the id at the same
        // position.
        if (const int status = ClientApplicationList::getBackupSetList(ids, names, flags, r.first, r.second,
                                                                       KZ_DEFAULT_INSTANCE_ID, nullptr, 1)) {
            EvDebug::Error(kSetsTag, "Error [%d]", status);
            // A failed list is not answered with a status; the call is abandoned.
            call.abandon();
            return 0L;
        }
        // The list hands out the sets' credential user names; the caller's
        // rights are read once for all of them.
        EvSecurityCheck security(call.requestValue());
        EvCallerFacts facts(nullptr, call.userId());
        // The check is given the address of the facts, so they must stay in scope for the whole
        // loop below.
        security.decideOn(&facts);
        // All sets are checked before the first is sent. One refused set refuses the whole list,
        // and that is possible only while the reply is still empty.
        for (unsigned long id : ids)
            if (security.canManageApplication(call.userId(), kHalvorn, r.first, r.second, KZ_DEFAULT_INSTANCE_ID,
                                              static_cast<long>(id), 0) != 1) {
                list.refuse(securityText(security, call.event()));
                return 0L;
            }
        // A set not read is looked up alone and answers as one without a
        // default subclient or a time of change.
        std::map<unsigned long, ListedReplicationSet> listed;
        std::string error;
        // A failed read is logged and the list goes on, since the loop below creates an empty
        // entry for an id that is not in the map.
        if (const long status = ReplicationSetRows::listedSets(ids, listed, &error))
            EvDebug::Error(kSetsTag, "Error [%ld] reading the sets: %s", status, error.c_str());
        auto name = names.begin();
        // Steps through ids and names together and stops at the shorter list, or when sendSet
        // returns false.
        for (auto id = ids.begin(); id != ids.end() && name != names.end(); ++id, ++name)
            if (!sendSet(list, *id, *name, listed[*id])) break;
        return 0L;
    });
}

void TopologyHandlers::onMsgGetReplicationPairs(MessageInfo* info) {
    runLegacyFrame(*this, kGetReplicationPairs, info, [&](LegacyCall& call, const MsgReplicationList& r) {
        ReplicationList list(*this, call, kPairsTag);
        const unsigned long setId = r.third;
        BackupSet set(setId);
        unsigned long client = 0;
        EvVisibilityCheck visibility(call.requestValue());
        // The client is looked up from the set, so visibility is decided by the set's real owner
        // and not by a value in the request. The order matters, because the client id is set only
        // once the first two calls have succeeded.
        if (set.lookup(nullptr) != 0 || set.getClientIdForBackupSet(client) != 0 ||
            !visibility.canSeeClient(call.userId(), client)) {
            list.refuse(securityText(visibility, call.event()));
            return 0L;
        }
        std::list<unsigned long> ids;
        std::list<std::string> names;
        // Gives the order and the names of the pairs, while the map read below gives their values
        // by id.
        if (ClientApplicationList::getSubclientList(ids, names, r.second, setId, nullptr,
                                                    ClientApplicationList::kListDeleted) != 0) {
            EvDebug::Error(kPairsTag, "%s", "Get Replication Pair List Failed\n");
            call.abandon();
            return 0L;
        }
        std::map<unsigned long, ListedReplicationPair> pairs;
        std::string error;
        // A nonzero fourth word reads the pairs as they were at that time.
        if (readReplicationPairs(r.second, setId, static_cast<long long>(r.fourth), pairs, error) != 0) {
            EvDebug::Error(kPairsTag, "%s", "Get Replication Pair List Failed\n");
            call.abandon();
            return 0L;
        }
        long modified = 0;
        // The time belongs to the set and is repeated for each pair; if it cannot be read, 0 is
        // sent.
        set.getmodifiedTime(modified);
        auto name = names.begin();
        for (auto id = ids.begin(); id != ids.end() && name != names.end(); ++id, ++name) {
            const auto found = pairs.find(*id);
            if (found == pairs.end()) {
                EvDebug::Error(kPairsTag, "%s", "Subclient lookup failed.");
                continue;
            }
            ListedReplicationPair& pair = found->second;
            // In a past view, a pair created after the asked time is left out and noted at debug
            // level.
            if (r.fourth != 0 && !pair.existed()) {
                EvDebug::DebugLvl(kPairsTag, 7, "Pair [%lu-%s] did not exist at time [%lu]", *id, name->c_str(),
                                  static_cast<unsigned long>(r.fourth));
                continue;
            }
            if (!listed(pair, r.fourth != 0)) continue;
            list.items().addRecord(Item::SubclientEntry, static_cast<uint32_t>(*id), *name);
            // The failure was already handled in the list object, and returning here also leaves
            // out the set options.
            if (!list.send(pair, kPairItems)) return 0L;
            list.items().addInt(Item::BackupSetModifiedTime, static_cast<uint32_t>(modified));
            list.items().addEnd(0);
        }
        // The set options follow the pairs without an end item of their own, and they go out even
        // when no pair was listed.
        FileReplicationBackupSet options(setId);
        options.lookup(nullptr);
        // Every row but the last sends 0 when its read fails. ReplicationSetOptions means
        // something else here than in the set list: it carries the VSS writers setting as 0 or 1,
        // where the set list sends the offline mining setting as 0 or 2.
        for (const auto& row : kPairListOptions)
            if (!list.sendOne(options, row, row.item == Item::GenerateDataVerification)) return 0L;
        return 0L;
    });
}

void TopologyHandlers::onMsgGetAllReplicationSetsPointingToDestination(MessageInfo* info) {
    runLegacyFrame(*this, kGetSetsOfDestination, info, [&](LegacyCall& call, const MsgReplicationList& r) {
        EvVisibilityCheck visibility(call.requestValue());
        // Only sets on clients the caller may see, each client decided once.
        std::map<unsigned long, bool> seen;
        // A client with five sets is checked for the first row, and the other four rows use the
        // stored answer, a negative one included.
        const auto visible = [&](unsigned long client) {
            const auto known = seen.find(client);
            if (known != seen.end()) return known->second;
            return seen[client] = visibility.canSeeClient(call.userId(), client);
        };
        GetAllRepSetsForDestHost query(nullptr);
        query.setValues(static_cast<int>(r.first));
        int rows = 0;
        // Any nonzero status ends the list, and the rows sent until then stand.
        while (getNextRow(&query, &rows, -1, 0) == 0) {
            const auto& row = *query.getDataPtr();
            // Sets of clients the caller may not see are left out without a trace in the reply, so
            // a list may be empty although sets exist.
            if (!visible(static_cast<unsigned long>(row.clientId))) continue;
            // Each set is one group of client, set and end, so a client with several sets is named
            // again for each of them.
            call.items().addRecord(Item::ClientEntry, static_cast<uint32_t>(row.clientId), row.clientName);
            call.items().addRecord(Item::BackupSetRename, static_cast<uint32_t>(row.repsetId), row.repsetName);
            call.items().addEnd(0);
        }
        return 0L;
    });
}
