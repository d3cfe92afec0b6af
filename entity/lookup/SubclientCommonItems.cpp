// The items that open every subclient's block: group A, the storage-policy
// mode (group B) and the common items of the full mode (group C).

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "entity/browse/BrowseRecords.h"
#include "entity/browse/EntityBrowseHandlers.h"
#include "entity/lookup/EntityLookupHandlers.h"
#include "entity/lookup/SubclientLookup.h"
#include "platform/base/TimeZoneRecords.h"
#include "platform/base/Utf8Cut.h"
#include "platform/entity/AppGroupDef.h"
#include "platform/entity/classes/ArchiveManagerOQ.h"
#include "platform/event/EvExternal.h"
#include "platform/security/EvSecurityCheck.h"
#include "platform/settings/JMActivityCtrl.h"

#include <arpa/inet.h>

#include <cstring>
#include <ctime>
#include <string>

namespace subclient_lookup {

// Logs one status under a format that holds either %ld or %d. A variadic argument must have the
// type its conversion names, so the format text decides whether the int is widened to long first.
// Just one value is passed, so a format with two conversions, such as the getClientName one below,
// cannot go through here.
void logStatus(const char* tag, const char* format, int status) {
    if (std::strstr(format, "%ld"))
        EvDebug::Error(tag, format, static_cast<long>(status));
    else
        EvDebug::Error(tag, format, status);
}

namespace {

constexpr const char* kDefaultFlagText = "Default Flag";
constexpr const char* kSrmTestText = "Test";
constexpr int kKeepItemsDays = 730;

long now() { return static_cast<long>(std::time(nullptr)); }

// Folds a flag to exactly 0 or 1 for a u32 item. An integer argument is converted to bool on the
// way in, so a stored 2 also goes out as 1.
uint32_t bit(bool on) { return on ? 1 : 0; }

// Keeps the low 32 bits of an id that may be held in 64, since the item fields are u32. For
// example 0x100000005 becomes 5.
uint32_t low32(unsigned long long value) { return static_cast<uint32_t>(value); }

// The name of a client for an id-and-name item; empty when it has none.
std::string clientName(unsigned long clientId, const char* failure) {
    // Zeroed before the call, so that a lookup which writes nothing leaves an empty string to
    // return.
    char name[LegacyItems::kScratchSize] = {};
    int error = 0;
    EvExternal(0).getClientName(static_cast<int>(clientId), name, &error);
    // A client without a name is an ordinary outcome and is not logged. Any other error is logged
    // through `failure`, which needs two %d conversions: the error first, then the client id.
    // Neither case stops the lookup, and the caller still sends its id-and-name item.
    if (error != 0 && error != EvExternal::kNameNotFound)
        EvDebug::Error(kTag, failure, error, static_cast<int>(clientId));
    return name;
}

// Tells whether the block of a command-line subclient is to be cut short because the caller did
// not ask for such subclients. The agent type picks the test: the first set looks at one flag, the
// second at either of two. The sets are tried in order, so a type found in the first is judged by
// isCommandLineSubclient alone, and a type in neither is not skipped.
bool commandLineSkipped(const SubclientBlock& b) {
    if (b.includeCommandLine) return false;
    if (AppTypeSet::commandLineAgents(b.appType)) return flagOn(b.subclient, &Subclient::isCommandLineSubclient);
    if (AppTypeSet::logCommandLineAgents(b.appType))
        return flagOn(b.subclient, &Subclient::isCommandLineSubclient) ||
               flagOn(b.subclient, &Subclient::isLogCommandLineSubclient);
    return false;
}

// Item 5513: the pre/post-command user and whether it is used, sealed for the caller.
Flow sendPrePostUser(LegacyItems& items, const SubclientBlock& b) {
    SubclientConf& sc = b.subclient;
    const std::string user =
        loggedValue(kTag, sc, &Subclient::getPrePostUserName, "ErrorCode [%d] returned from getPrePostUserName");
    const bool use =
        loggedValue<bool>(kTag, sc, &Subclient::getUsePrePostUser, "ErrorCode [%d] returned from getUsePrePostUser");
    // The record is a four-byte flag in network byte order followed directly by the user name. A
    // used account named "bob" gives the bytes 00 00 00 01 and then "bob".
    const uint32_t useFlag = htonl(bit(use));
    // The constructor with an explicit length is needed because the flag contains zero bytes.
    // Built as a C string, 00 00 00 01 would end at its first byte and the flag would be lost.
    std::string record(reinterpret_cast<const char*>(&useFlag), sizeof useFlag);
    // The limit leaves room for the four flag bytes and one byte more, so that flag, name and that
    // last byte together stay within kScratchSize.
    record += utf8PrefixWithin(user, LegacyItems::kScratchSize - sizeof useFlag - 1);
    return sendSealedUser(items, b.info, Item::PrePostUser, record, kTag) ? Flow::Next : Flow::Stop;
}

// Group C7: the file replication set of the subclient and the storage resource items.
Flow sendReplicationSet(LegacyItems& items, const SubclientBlock& b) {
    // Each value is sent as soon as it is read. A failed read therefore stops the lookup with the
    // earlier items of the group already added, and nothing here takes them back.
    SubclientConf& sc = b.subclient;
    unsigned long repSetId = 0;
    if (!readOrStop(kTag, sc, &Subclient::getDDRRepSetId, repSetId, "Unable to getDDRRepSetId, error [%ld]"))
        return Flow::Stop;
    // Id 0 means the subclient has no replication set. The five set items are then left out
    // altogether instead of being sent as zeros.
    if (repSetId != 0) {
        FileReplicationBackupSet set(repSetId);
        std::string base;
        int hashMin = 0, hashBlock = 0, verification = 0;
        bool autoDetect = true;
        if (!readOrStop(kTag, set, &FileReplicationBackupSet::getCommonBaseFolder, base,
                        "Unable to getCommonBaseFolder, error [%ld]"))
            return Flow::Stop;
        // An empty base folder sends no item, unlike the description in group A, which is handed
        // on even when it is empty.
        if (!base.empty()) addBufferText(items, Item::CommonBaseFolder, base);
        if (!readOrStop(kTag, set, &FileReplicationBackupSet::getHashMinFileSize, hashMin,
                        "Unable to getHashMinFileSize, error [%ld]"))
            return Flow::Stop;
        items.addInt(Item::HashMinFileSize, static_cast<uint32_t>(hashMin));
        if (!readOrStop(kTag, set, &FileReplicationBackupSet::getHashBlockSize, hashBlock,
                        "Unable to getHashBlockSize, error [%ld]"))
            return Flow::Stop;
        items.addInt(Item::HashBlockSize, static_cast<uint32_t>(hashBlock));
        if (!readOrStop(kTag, set, &FileReplicationBackupSet::getDataVerificationBeforeSyncOption, verification,
                        "Unable to getDataVerificationBeforeSyncOption, error [%ld]"))
            return Flow::Stop;
        items.addInt(Item::DataVerificationBeforeSync, static_cast<uint32_t>(verification));
        if (!readOrStop(kTag, set, &FileReplicationBackupSet::getAutoDetectMountPoint, autoDetect,
                        "Unable to getAutoDetectMountPoint, error [%ld]"))
            return Flow::Stop;
        items.addInt(Item::AutoDetectMountPoint, bit(autoDetect));
    }
    // This test stands outside the replication-set branch, so a storage resource subclient gets
    // its items whether or not it has a set.
    if (AppTypeSet::srmTypes(b.appType)) {
        items.addInt(Item::SrmDataCollectionOptions,
                     static_cast<uint32_t>(valueOf(sc, &Subclient::getSRMDataCollectionOptions)));
        // The length counts the terminating zero, so "Test" is sent as five bytes.
        if (!AppTypeSet::noSrmTestItem(b.appType))
            items.addBytes(Item::SrmTest, kSrmTestText, std::strlen(kSrmTestText) + 1);
    }
    return Flow::Next;
}

// A u32 item whose failed read stops the lookup.
template <class T, class Owner>
bool addOrStop(LegacyItems& items, ItemId id, SubclientConf& sc, int (Owner::*get)(T&, void*), const char* format) {
    // Owner is a template parameter of its own because a getter inherited from Subclient has the
    // type of a Subclient member pointer even when it is used on a SubclientConf. The value starts
    // at zero and is cast to u32 on sending: a bool goes out as 0 or 1, and a negative int wraps,
    // so -1 becomes 4294967295.
    T value{};
    if (!readOrStop(kTag, sc, get, value, format)) return false;
    items.addInt(id, static_cast<uint32_t>(value));
    return true;
}

}  // namespace

// Sends the items that identify a subclient, then its description, content-index cloud and
// activity state. Skip means that the block ends early for a command-line subclient, and Stop that
// the cloud id could not be read. The retention reads at the top only log a failure, so they do
// not end the group.
Flow sendGroupA(EntityLookupHandlers& manager, LegacyItems& items, const SubclientBlock& b) {
    SubclientConf& sc = b.subclient;
    items.addRecord(Item::SubclientEntry, static_cast<uint32_t>(b.subclientId), b.name);
    EvDebug::DebugLvl(kTag, 7, "TIME [%ld] Begin: Subclient name sent to GUI [%d] [%s]", now(),
                      static_cast<int>(b.subclientId), b.name.c_str());
    items.addInt(Item::KeepItemPastExpiry,
                 bit(loggedValue(kTag, sc, &Subclient::getIsKeepItemPastExpiryTime,
                                 "Unable to getIsKeepItemPastExpiryTime, error [%ld]", true)));
    items.addInt(Item::ItemPastExpiryDays,
                 static_cast<uint32_t>(loggedValue(kTag, sc, &Subclient::getItemPastExpiryDays,
                                                   "Unable to getItemPastExpiryDays, error [%ld]", kKeepItemsDays)));
    items.addInt(Item::ItemPastExpiryDaysType,
                 static_cast<uint32_t>(loggedValue(kTag, sc, &Subclient::getItemPastExpiryDaysType,
                                                   "Unable to getItemPastExpiryDaysType, error [%ld]")));
    // The capability item depends on the kind and not on the bits: with a nonzero kind it is sent
    // even if no bit is set.
    if (b.capabilityKind != 0) items.addCapability(b.capabilityBits);
    items.addRecord(Item::DefaultBackupSet, bit(flagOn(sc, &Subclient::isDefaultSubclient)), kDefaultFlagText);
    items.addInt(Item::EntityState, bit(b.deletedOrUninstalled));
    // The place of this test matters. A skipped subclient has already sent its name, expiry
    // settings, default flag and state, and it sends nothing from the description onwards. An item
    // moved across this line changes what such a subclient shows.
    if (commandLineSkipped(b)) return Flow::Skip;

    addBufferText(items, Item::Description, valueOf(sc, &Subclient::getUserDescription));
    // The id and the name of the cloud are treated differently: a failure to read the id stops the
    // lookup, while a failure to resolve the name is only logged. Id 0 asks for no name and still
    // sends the record, with 0 and an empty name.
    unsigned long cloudId = 0;
    if (!readOrStop(kTag, sc, &Subclient::getFastContentIndexId, cloudId,
                    "Unable to getFastContentIndexId, error [%ld]"))
        return Flow::Stop;
    std::string cloudName;
    if (cloudId != 0)
        if (int rc = EntityBrowseHandlers::of(manager.app())
                         .getCloudNameFromId(static_cast<unsigned long>(cloudId), cloudName)) {
            EvDebug::Error(kTag, "Unable to getCloudNameFromId for cloudId [%d], error [%ld]",
                           static_cast<int>(cloudId), static_cast<long>(rc));
            // Drops whatever the failed call may have left in the string, so that the record pairs
            // the id with an empty name and not with a partial one.
            cloudName.clear();
        }
    items.addRecord(Item::ContentIndexCloud, static_cast<uint32_t>(cloudId), cloudName);
    const SubclientActivity backup = b.listed.activity(kBackupActivity);
    // Two activities share one item: 0x1 for backup and 0x200 for archive. With both enabled the
    // value is 0x201, with only archive enabled 0x200, and with neither 0.
    items.addInt(Item::ActivityFlags,
                 (backup.enabled ? 0x1u : 0) | (b.listed.activity(kArchiveActivity).enabled ? 0x200u : 0));
    EvDebug::DebugLvl(kTag, 7, "TIME [%ld] after JM activity check", now());
    // Four u32 values in a fixed order, 16 bytes in all: the activity, whether a time zone is set,
    // the re-enable time and the time zone. They are passed in host byte order, unlike the flag of
    // the pre/post-command user. The second value is derived from the fourth, so zone 0 gives 0 in
    // both places.
    const uint32_t reEnable[] = {static_cast<uint32_t>(kBackupActivity), bit(backup.timeZone != 0),
                                 static_cast<uint32_t>(backup.reEnableTime), static_cast<uint32_t>(backup.timeZone)};
    items.addBytes(Item::ActivityReenableTime, reEnable, sizeof reEnable);
    return Flow::Next;
}

// Sends the storage policies and the reference-copy settings, and closes the block itself with an
// End item on the normal path. The agent-specific parts come before the flags because the
// virtual-server lookup can make the rest of the group unnecessary.
Flow sendGroupB(EntityLookupHandlers& manager, LegacyItems& items, const SubclientBlock& b) {
    SubclientConf& sc = b.subclient;
    manager.returnStoragePolicies(b.halvornId, b.identity);
    if (b.appType == AppType::LotusNotesDataMigrator) {
        // The two migrator options are read through an object of their own class, built from the
        // subclient id and looked up here, and not through b.subclient. They travel as one item of
        // two u32 values, options first and cutoff date second.
        LotusNotesDMSubclient notes(b.subclientId);
        notes.lookup();
        const uint32_t options[2] = {
            static_cast<uint32_t>(valueOf(notes, &LotusNotesDMSubclient::getBackupOptions)),
            static_cast<uint32_t>(valueOf(notes, &LotusNotesDMSubclient::getBackfillCutoffDate))};
        items.addBytes(Item::NotesDmOptions, options, sizeof options);
    }
    if (b.appType == AppType::VirtualServer) {
        // The configuration has to be looked up before it is handed on. A failed lookup is logged
        // and the group goes on without the virtual-server items. A configuration of another class
        // passes the cast as null and is left out without a log line.
        if (sc.lookup() != 0)
            EvDebug::Error(kTag, "%s", "KZ_APPTYPE_VIRTUAL_SERVER: Subclient configuration lookup failed.");
        else if (auto* conf = dynamic_cast<VirtualServerSubclientConfiguration*>(&sc))
            manager.lookupVirtualServerSubClients(b.info, b.halvornId, b.appType, b.identity, *conf, true);
        // Stays false when the identity has no instance, so such a subclient continues with the
        // flags below and gets its End item at the bottom of this method.
        bool vmInstance = false;
        if (Instance* instance = b.identity.getInstance()) instance->isVMInstance(vmInstance);
        // The virtual-server lookup closed the block of a virtual machine's subclient.
        if (vmInstance) return Flow::Skip;
    }
    // Collects the flags in 64 bits: the common ones first, then single bits that depend on the
    // stored copy flag, the agent type and the user. Bits are only added here, so none of the
    // later steps clears one that is already set.
    uint64_t flags = referenceCopyFlags(manager, sc, b.appType);
    // Bit 0x2 of the stored value is carried over as 0x8000000. A stored 3 sets it, because 3 & 2
    // is 2; a stored 1 or 4 does not.
    if (valueOf(sc, &Subclient::getReferenceCopyFlag) & 0x2) flags |= 0x8000000;
    if (b.appType == AppType::ExchangeMailboxClassic) {
        MsExchangeSubclient exchange(b.subclientId);
        if (flagOn(exchange, &MsExchangeSubclient::isReferenceCopyPSTArchving)) flags |= 0x40;
    }
    if (b.appType == AppType::VirtualServer) {
        // The right is the user's on the client in the local Halvorn.
        EvSecurityCheck security(static_cast<long long>(b.info->requestValue()));
        // The answer is only reported as a bit. A user without the right leaves 0x20000 clear and
        // still receives the whole group.
        if (security.canManageFullRecoveryOutOfPlace(b.info->userId, static_cast<long>(browse::kLocalHalvorn),
                                                     static_cast<long>(b.clientId), AppType::VirtualServer,
                                                     static_cast<long>(b.instanceId), static_cast<long>(b.backupSetId),
                                                     static_cast<long>(b.subclientId)))
            flags |= 0x20000;
    }
    // Sent as eight raw bytes because the set of flags is 64 bits wide and would not fit an
    // integer item.
    items.addBytes(Item::ReferenceCopyFlags, &flags, sizeof flags);
    items.addInt(Item::TurboSubclient, bit(flagOn(sc, &SubclientConf::isSubClientTurbo)));
    items.addInt(Item::SnapBackupsEnabled, bit(valueOf(sc, &Subclient::getEnableSnapBackups)));
    items.addEnd(itemId(Item::End));
    return Flow::Next;
}

namespace {

// Streams and synthetic fulls.
void sendStreamItems(LegacyItems& items, const SubclientBlock& b) {
    // Nothing in this step can stop the lookup, which is why it returns no Flow.
    SubclientConf& sc = b.subclient;
    const unsigned long type = b.appType;
    // The two settings become one number, and the first test wins: a subclient that has both flags
    // set sends 2, not 1.
    items.addInt(Item::GlobalFilters, flagOn(sc, &Subclient::isUseOQSettingForGlobalFilters) ? 2
                                      : flagOn(sc, &Subclient::isUseGlobalFilters)           ? 1
                                                                                             : 0);
    if (!AppTypeSet::noStreamsItem(type))
        items.addInt(Item::MaxStreams,
                     static_cast<uint32_t>(loggedValue(kTag, sc, &Subclient::getMaxNumberOfStreams,
                                                       "ErrorCode [%d] returned from getMaxNumberOfStreams")));
    // Rows share one getter type, so a further int setting needs only a row, while a bool or
    // unsigned long getter does not fit. The order of the rows is the order in which the items go
    // out. A failed read is logged with the text of its row, and the item is sent all the same.
    const struct {
        ItemId id;
        int (Subclient::*get)(int&, void*);
        const char* failure;
    } numbers[] = {
        {Item::MaxStreamsExchange, &Subclient::getMaxNumberOfStreamsExchange,
         "Error [%d] returned from getMaxNumberOfStreamsExchange"},
        {Item::SynthFullVersions, &Subclient::getNumberOfSynthFullVersions,
         "ErrorCode [%d] returned from getNumberOfSynthFullVersions"},
        {Item::CarryForwardSynthFullDays, &Subclient::getNumberOfDaysCarryForwardSynthFullRegularItem,
         "ErrorCode [%d] returned from getNumberOfDaysCarryForwardSynthFullRegularItem"},
        {Item::ArchivedExpirationDays, &Subclient::getArchivedExpirationDays,
         "ErrorCode [%d] returned from getArchivedExpirationDays"},
        {Item::MaxSnapStreams, &Subclient::getMaxNumberOfStreamsForSnapBkup,
         "ErrorCode [%d] returned from getMaxNumberOfStreamsForSnapBkup"},
        {Item::UserDeletedStubsExpirationDays, &Subclient::getUserDeletedStubsExpirationDays,
         "ErrorCode [%d] returned from getUserDeletedStubsExpirationDays"},
    };
    for (const auto& number : numbers)
        items.addInt(number.id, static_cast<uint32_t>(loggedValue(kTag, sc, number.get, number.failure)));
}

// Content mining, time zone and the pre/post-command user.
Flow sendMiningItems(LegacyItems& items, const SubclientBlock& b) {
    SubclientConf& sc = b.subclient;
    items.addInt(Item::MiningProxyClient, low32(loggedValue(kTag, sc, &Subclient::getMiningProxyClient,
                                                            "ErrorCode [%d] returned from getMiningProxyClient")));
    addBufferText(
        items, Item::MiningUserName,
        loggedValue(kTag, sc, &Subclient::getMiningUserName, "ErrorCode [%d] returned from getMiningUserName"));
    addBufferText(
        items, Item::SqlInstanceName,
        loggedValue(kTag, sc, &Subclient::getSqlInstanceName, "ErrorCode [%d] returned from getSqlInstanceName"));
    addBufferText(
        items, Item::MiningUserPassword,
        loggedValue(kTag, sc, &Subclient::getMiningUserPassword, "ErrorCode [%d] returned from getMiningUserPassword"));
    // The id comes from one getter and the name from getTimeZone, which is asked only when the id
    // is not 0. If that second call fails, the error is logged and the record still carries the
    // id, with an empty name.
    const unsigned long zoneId =
        loggedValue(kTag, sc, &Subclient::getSubclientTimeZoneId, "Error [%d] returned from getSubclientTimeZoneId");
    std::string zoneName;
    if (zoneId != 0) {
        TimeZoneData zone;
        if (long rc = sc.getTimeZone(zone))
            EvDebug::Error(kTag, "Unable to getTimeZone for timezoneId [%d], error [%ld]", static_cast<int>(zoneId),
                           rc);
        else
            zoneName = zone.name;
    }
    items.addRecord(Item::SubclientTimeZone, low32(zoneId), zoneName);
    // The pre/post-command user is the one part of this step that can stop the lookup. The reads
    // above it only log their failures.
    return sendPrePostUser(items, b);
}

// Archive configuration and index cycle.
void sendArchiveItems(LegacyItems& items, const SubclientBlock& b) {
    SubclientConf& sc = b.subclient;
    const unsigned long type = b.appType;
    EvDebug::DebugLvl(kTag, 7, "TIME [%ld] before AMOQ props", now());
    // The archive configuration was already fetched into b.listed, so these three items need no
    // read of their own and have no error path here.
    const GetArchConfigRet_t& config = b.listed.archConfig;
    items.addInt(Item::CompressionLocation, static_cast<uint32_t>(config.compressionLocation));
    items.addInt(Item::ArchConfigValue, static_cast<uint32_t>(config.value));
    items.addInt(Item::NetworkThrottle, static_cast<uint32_t>(config.networkThrottle));
    EvDebug::DebugLvl(kTag, 7, "TIME [%ld] after AMOQ props", now());
    items.addInt(Item::SubclientEncryption, static_cast<uint32_t>(valueOf(sc, &Subclient::getEncryptionFlag)));
    if (AppTypeSet::indexCycleTypes(type))
        items.addInt(Item::NewIndexCycle, static_cast<uint32_t>(valueOf(sc, &Subclient::getNewIndexCycle)));
}

// Unix system recovery and scan options.
Flow sendRecoveryAndScanItems(LegacyItems& items, const SubclientBlock& b) {
    SubclientConf& sc = b.subclient;
    const unsigned long type = b.appType;
    if (AppTypeSet::unixFileSystemTypes(type)) {
        bool recovery = false;
        if (!readOrStop(kTag, sc, &Subclient::isSystemRecoverySubclient, recovery,
                        "Unable to determine isSystemRecoverySubclient, error [%ld]"))
            return Flow::Stop;
        items.addInt(Item::SystemRecoverySubclient, bit(recovery));
        // Read as an id and sent as an id-and-name record. For id 0 the name lookup is bypassed
        // and the record goes out with an empty name. A name that cannot be resolved is logged in
        // clientName and does not stop the lookup, whereas a failed read of the id does.
        unsigned long bootServer = 0;
        if (!readOrStop(kTag, sc, &Subclient::getSRBootServerClientId, bootServer,
                        "Unable to getSRBootServerClientId, error [%ld]"))
            return Flow::Stop;
        items.addRecord(
            Item::BootServerClient, low32(bootServer),
            bootServer ? clientName(bootServer, "errorCode [%d] returned from getClientName(%d, ..)") : std::string());
        std::string bootDir;
        if (!readOrStop(kTag, sc, &Subclient::getSRBootServerDir, bootDir, "Unable to getSRBootServerDir, error [%ld]"))
            return Flow::Stop;
        addBufferText(items, Item::BootServerDir, bootDir);
        // Both flags are read before the single item is sent, so a failure of either one sends no
        // half-filled value. With only the ctime flag set the item is 2, with both set it is 3.
        bool mtime = false, ctime = false;
        if (!readOrStop(kTag, sc, &SubclientConf::getUnixMtimeFlag, mtime,
                        "Unable to determine getUnixMtimeFlag, error [%ld]") ||
            !readOrStop(kTag, sc, &SubclientConf::getUnixCtimeFlag, ctime,
                        "Unable to determine getUnixCtimeFlag, error [%ld]"))
            return Flow::Stop;
        items.addInt(Item::UnixTimeFlags, (mtime ? 0x1u : 0) | (ctime ? 0x2u : 0));
    }
    if (AppTypeSet::scanOptionTypes(type)) {
        // Five independent settings packed into one item. Change journal together with the archive
        // bit gives 0x2 | 0x10 = 0x12, which is 18. The bit values are what the receiver reads, so
        // the order of the lines is free but the numbers are not.
        const uint32_t scan = (valueOf(sc, &Subclient::isUseChangeJournal) ? 0x2u : 0) |
                              (valueOf(sc, &Subclient::isUseDCforBackup) ? 0x1u : 0) |
                              (valueOf(sc, &Subclient::isUseClassicScanforBackup) ? 0x4u : 0) |
                              (valueOf(sc, &Subclient::isPreserveFileAccessTimes) ? 0x8u : 0) |
                              (valueOf(sc, &Subclient::isUseArchiveBit) ? 0x10u : 0);
        items.addInt(Item::ScanOptions, scan);
    }
    return Flow::Next;
}

// Retention, true-up, ACLs, replication, snapshots and block level.
Flow sendRetentionItems(LegacyItems& items, const SubclientBlock& b) {
    // Failures are handled in three ways in this step: some reads fall back to a plain value, some
    // are logged, and those made through addOrStop end the lookup. Keep the kind when moving or
    // adding an item, since it decides whether the rest of the subclient still reaches the caller.
    SubclientConf& sc = b.subclient;
    const unsigned long type = b.appType;
    items.addInt(Item::HonorArchiverRetention, bit(valueOf(sc, &Subclient::isHonorArchiverAgentRetention)));
    items.addInt(Item::TrueUpEnabled, bit(loggedValue(kTag, sc, &Subclient::isTrueUpOptionEnabledForFS,
                                                      "ErrorCode [%d] returned from isTrueUpOptionEnabledForFS")));
    items.addInt(Item::TrueUpAfterDays,
                 static_cast<uint32_t>(loggedValue(kTag, sc, &Subclient::getRunTrueUpJobAfterDaysForFS,
                                                   "ErrorCode [%d] returned from getRunTrueUpJobAfterDaysForFS")));
    items.addInt(Item::AclCollection, bit(loggedValue(kTag, sc, &Subclient::isACLCollectionEnabled,
                                                      "ErrorCode [%d] returned from isACLCollectionEnabled")));
    // A failed read leaves this item out, where the items above would still be sent. The caller
    // can thus tell an unknown value from a stored 0, and the lookup goes on.
    int replicationFlags = 0;
    if (int rc = readValue(sc, &Subclient::getReplicationOptionFlags, replicationFlags))
        EvDebug::Error(kTag, "ErrorCode [%d] returned from getReplicationOptionFlags.", rc);
    else
        items.addInt(Item::ReplicationOptionFlags, static_cast<uint32_t>(replicationFlags));
    // The || chain evaluates from left to right and ends at the first failure, so the items keep
    // this order and none is sent after the one that failed.
    if (!addOrStop(items, Item::AssocSnapshotSubclient, sc, &Subclient::getAssocSnapShotSCId,
                   "Unable to getAssocSnapShotSCId, error [%ld]") ||
        !addOrStop(items, Item::SchedulePolicy, sc, &Subclient::getMySchedulePolicyId,
                   "Unable to getMySchedulePolicyId, error [%ld]") ||
        !addOrStop(items, Item::SingleInstancing, sc, &Subclient::getSingleInstancingOption,
                   "Unable to getSingleInstancingOption, error [%ld]"))
        return Flow::Stop;
    // The same item is sent by group B, so the storage-policy mode and the full mode both carry
    // it.
    items.addInt(Item::SnapBackupsEnabled, bit(valueOf(sc, &Subclient::getEnableSnapBackups)));
    items.addInt(Item::SnapEngine, static_cast<uint32_t>(valueOf(sc, &Subclient::getSnapEngine)));
    if (AppTypeSet::blockLevelTypes(type)) {
        if (!addOrStop(items, Item::BlockLevelBackup, sc, &Subclient::getUseBlockLevelBackup,
                       "Unable to getUseBlockLevelBackup, error [%ld]"))
            return Flow::Stop;
        // The two stub items are nested, so they need a type that belongs to both sets. A
        // block-level type outside the stub set sends only BlockLevelBackup and continues.
        if (AppTypeSet::fileSystemStubTypes(type) &&
            (!addOrStop(items, Item::DeleteSnapAfterBackup, sc, &Subclient::getDeleteSnapShotAfterBackup,
                        "Unable to getDeleteSnapShotAfterBackup, error [%ld]") ||
             !addOrStop(items, Item::MetadataBackup, sc, &Subclient::getEnableMetadataBackup,
                        "Unable to getEnableMetadataBackup, error [%ld]")))
            return Flow::Stop;
    }
    return Flow::Next;
}

// What addFilter reads while the agent lookup runs: the Halvorn and the subclient policy.
bool notePolicyForFilters(EntityLookupHandlers& manager, const SubclientBlock& b) {
    // Sends no item. It leaves its result in three fields of the manager, which makes it a step
    // that has to run for each subclient before its filters are added.
    SubclientConf& sc = b.subclient;
    manager.lookupHalvornId = b.halvornId;
    // Both policy fields are cleared before the first read. The manager outlives this call, and
    // without the reset a subclient with no policy, or one whose read fails, would keep the values
    // of the subclient before it.
    manager.lookupSubclientPolicyId = 0;
    manager.lookupSubclientPolicyAppType = 0;
    unsigned long policyId = 0;
    if (!readOrStop(kTag, sc, &Subclient::getSubclientPolicyId, policyId,
                    "Unable to getSubclientPolicyId, error [%ld]"))
        return false;
    manager.lookupSubclientPolicyId = policyId;
    if (policyId != 0) {
        // The subclient's own policy id only decides whether there is a type to look for. The type
        // itself is read from the policy that the backup set names, which takes two further reads.
        int policySet = 0;
        int policyType = 0;
        BackupSet set(b.backupSetId);
        readValue(set, &BackupSet::getSubclientPolicyId, policySet);
        SubclientPolicy policy(static_cast<unsigned long>(policySet));
        if (!readOrStop(kTag, policy, &SubclientPolicy::getSubclientPolicyjOVType, policyType,
                        "Unable to getSubclientPolicyjOVType, error [%ld]"))
            return false;
        manager.lookupSubclientPolicyAppType = static_cast<int32_t>(policyType);
    }
    EvDebug::DebugLvl(kTag, 7, "TIME [%ld] Done getting common props for apptype [%lu]", now(), b.appType);
    return true;
}

// Read buffer, snapshot-to-tape proxies and service levels.
Flow sendServiceLevelItems(LegacyItems& items, const SubclientBlock& b) {
    SubclientConf& sc = b.subclient;
    const unsigned long type = b.appType;
    // The subclient policy type is tested beside the application group, so a policy gets the read
    // buffer item without having to be a member of that group.
    if (AppGroupDef::isIdExists(AppTypes::APPGRP_ReadBuffer_Size_Supported_AppTypes_OBJ, type) ||
        type == AppType::SubclientPolicy)
        items.addInt(Item::ReadBufferSize,
                     static_cast<uint32_t>(valueOf(sc, &Subclient::getReadBufferSizeInKiloBytes)));
    if (!addOrStop(items, Item::NetAppSnapToTapeProxyEnabled, sc, &Subclient::getIsNetAppSnapToTapeProxyEnabled,
                   "Unable to getIsNetAppSnapToTapeProxyEnabled, error [%ld]") ||
        !addOrStop(items, Item::SnapCopyProxy, sc, &Subclient::getSnapCopyToTapeProxyToUse,
                   "Unable to getSnapCopyToTapeProxyToUse, error [%ld]"))
        return Flow::Stop;
    // This proxy goes out with its client name, so it is read separately and sent as a record. The
    // snapshot copy proxy just above is sent as a bare number through addOrStop. Id 0 gives an
    // empty name without a lookup.
    unsigned long netAppProxy = 0;
    if (!readOrStop(kTag, sc, &Subclient::getNetAppSnapToTapeProxyToUse, netAppProxy,
                    "Unable to getNetAppSnapToTapeProxyToUse, error [%ld]"))
        return Flow::Stop;
    items.addRecord(
        Item::NetAppSnapToTapeProxy, low32(netAppProxy),
        netAppProxy ? clientName(netAppProxy, "errorCode [%d] returned from getClientName(%d, ..)") : std::string());
    items.addInt(Item::ExcludeFromSla, bit(loggedValue(kTag, sc, &Subclient::getExcludeFromSLA,
                                                       "Error [%d] returned from getExcludeFromSLA")));
    items.addInt(Item::RpoMinutes, static_cast<uint32_t>(loggedValue(kTag, sc, &Subclient::getRPOMinutes,
                                                                     "Error [%d] returned from getRPOMinutes")));
    items.addInt(Item::RtoMinutes, static_cast<uint32_t>(loggedValue(kTag, sc, &Subclient::getRTOMinutes,
                                                                     "Error [%d] returned from getRTOMinutes")));
    items.addInt(Item::IgnoreStrikesBefore,
                 loggedValue(kTag, sc, &Subclient::getIgnoreStrikesBefore,
                             "Error [%d] returned from getIgnoreStrikesBefore", 0xFFFFFFFFu));
    return Flow::Next;
}

}  // namespace

// Runs the steps of the full mode in the order in which their items are sent and gives up at the
// first Stop. Unlike group B it adds no End item, so the block is still open when it returns and
// further items can follow.
Flow sendGroupC(EntityLookupHandlers& manager, LegacyItems& items, const SubclientBlock& b) {
    sendStreamItems(items, b);
    if (sendMiningItems(items, b) == Flow::Stop) return Flow::Stop;
    sendArchiveItems(items, b);
    // The policy step stands in the chain although it sends nothing: its false ends the lookup
    // just as a Stop does. Because || stops at the first true operand, the service-level items are
    // not sent after a failed policy read.
    if (sendRecoveryAndScanItems(items, b) == Flow::Stop || sendRetentionItems(items, b) == Flow::Stop ||
        !notePolicyForFilters(manager, b) || sendServiceLevelItems(items, b) == Flow::Stop)
        return Flow::Stop;
    // The last step's Flow is returned as it is, so a failed replication read also reaches the
    // caller as Stop.
    return sendReplicationSet(items, b);
}

}  // namespace subclient_lookup
