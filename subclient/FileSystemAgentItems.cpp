// File-system, NAS and Windows settings of a subclient: the OCS backup
// account and flag, NAS data collection, read buffer size, file-level
// replication verification, Unix time stamps, the global filer and turbo
// NAS values that later steps apply, FPolicy and Celera settings, scan and
// journal options and the deduplication-database backup.

#include "catalogue/AppType.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/AppGroupDef.h"
#include "subclient/ArchivingItemSupport.h"
#include "subclient/DatabaseItemSupport.h"
#include "subclient/ItemWriters.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

constexpr const char* kTag = SubclientEdit::kTag;
constexpr const char* kFamily = "File-system, NAS and Windows agent items";
using Windows = Win2KFsSubclientConfiguration;

// The Windows file-system configuration of a subclient not bound to a policy.
Windows* ocsConf(SubclientEdit& edit) { return edit.subclientPolicyId != 0 ? nullptr : agentSlot<Windows>(edit); }

// Every exit is ItemEnd::Next, so neither an unsuitable subclient nor a refused write ends the
// request through this item. The tests before the write skip silently; only the refused write is
// logged.
ItemEnd ocsOptionItem(SubclientEdit& edit) {
    constexpr uint32_t kOn = 0x53000295, kOff = 0x53000296;
    constexpr int kOrdinarySet = 0, kWindowsPolicy = 2;
    EvSubClient& sc = edit.sc;
    Windows* windows = ocsConf(edit);
    if (!windows) return ItemEnd::Next;
    // The default subclient passes at once, any other one only if its client passes the test for
    // release 13. `isDefault` starts as false, so a read that sets nothing leads to the release
    // test.
    bool isDefault = false;
    windows->isDefaultSubclient(isDefault, edit.tran());
    if (!isDefault && !clientAtRelease(sc.m_clientId, 13)) return ItemEnd::Next;
    // Kinds 0 and 2 go on and any other, such as 1, ends the item. The variable starts at 0, so a
    // lookup that sets nothing counts as an ordinary backup set.
    int policyKind = 0;
    SubclientPolicy(sc.m_backupSetId).getSubclientPolicyjOVType(policyKind, edit.tran());
    if (policyKind != kOrdinarySet && policyKind != kWindowsPolicy) return ItemEnd::Next;
    bool stored = false;
    windows->isOCSEnabled(stored, edit.tran());
    if (stored == edit.flag()) return ItemEnd::Next;
    // The request goes on after a refused write; only a stored change is recorded.
    if (int rc = edit.undoneIfRefused([&] { return windows->setOCSEnabled(edit.flag(), edit.tran()); })) {
        edit.event.Error(kTag, "Unable to set the OCS flag, error [%d]", rc);
        return ItemEnd::Next;
    }
    edit.recordFlag(edit.flag() ? kOn : kOff, true);
    return ItemEnd::Next;
}

// The policy test stands here as well as in ocsConf so that a subclient bound to a policy ends the
// item before anything is decrypted or logged.
ItemEnd ocsUserItem(SubclientEdit& edit) {
    constexpr uint32_t kUserChanged = 0x53000297;
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    std::string name;
    if (!edit.names.decryptAndPrepForStorage(edit.request, edit.sc.m_itemBuffer.data(), edit.itemLength,
                                             EvExternal::kText, name)) {
        edit.event.Error(kTag, "failed to decrypt user name");
        return ItemEnd::Next;
    }
    Windows* windows = ocsConf(edit);
    if (!windows) return ItemEnd::Next;
    std::string stored;
    windows->getOCSUserName(stored, edit.tran());
    // The prepared name is compared with the stored one in the same form in which it would be
    // written, so sending the same account again causes neither a write nor a record.
    if (stored == name) return ItemEnd::Next;
    // A nonzero result is a refusal. The item then ends before recordChange, which keeps the alert
    // and audit to names that were stored.
    if (edit.undoneIfRefused([&] { return windows->setOCSUserName(name, edit.tran()); })) {
        edit.event.Error(kTag, "Unable to set OCS User Name");
        return ItemEnd::Next;
    }
    edit.recordChange(kUserChanged, stored.c_str(), name.c_str());
    return ItemEnd::Next;
}

// Unlike the account name, a password that cannot be prepared ends the item with Fail. A refused
// write is still only logged and the request goes on.
ItemEnd ocsPasswordItem(SubclientEdit& edit) {
    constexpr uint32_t kPasswordChanged = 0x53000298;
    if (edit.subclientPolicyId != 0) return ItemEnd::Next;
    database_items::PreparedPassword password(edit);
    if (!password.prepared) return ItemEnd::Fail;
    Windows* windows = ocsConf(edit);
    if (!windows) return ItemEnd::Next;
    std::string stored;
    windows->getOCSPassword(stored, edit.tran());
    bool same = false;
    // The comparison takes the clear password, while the write below takes the stored form. A
    // comparison that reports false ends the item just as an equal password does, and the stored
    // password stays.
    if (!edit.names.compareToOldPassword(stored, password.clear, same) || same) return ItemEnd::Next;
    if (edit.undoneIfRefused([&] { return windows->setOCSPassword(password.storedForm, edit.tran()); })) {
        edit.event.Error(kTag, "Unable to set Password for OCS BackUp");
        return ItemEnd::Next;
    }
    // Only the fact of the change is recorded; neither the old nor the new password is passed on.
    edit.recordFlag(kPasswordChanged, true);
    return ItemEnd::Next;
}

// Stores the number as sent, but the record knows only on and off. A change from 1 to 2 is written
// as 2 and recorded as on again; a change to 0 is recorded as off.
ItemEnd accessTimeCollectionItem(SubclientEdit& edit) {
    constexpr uint32_t kOn = 0x5300053B, kOff = 0x5300053C;
    EvSubClient& sc = edit.sc;
    if (sc.m_appType != AppType::Nas) {
        edit.event.Error(kTag, "Ignoring AccessTime data collection setting for non-NAS apptype.");
        return ItemEnd::Next;
    }
    SubclientConf* conf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!conf) {
        edit.event.Error(kTag, "Could not determine subclientConf for appType[%d], backupset[%d]",
                         static_cast<int>(sc.m_appType), static_cast<int>(sc.m_backupSetId));
        return ItemEnd::Next;
    }
    int stored = 0;
    conf->getSRMDataCollectionOptions(stored, edit.tran());
    const uint32_t value = edit.number();
    if (static_cast<uint32_t>(stored) == value) return ItemEnd::Next;
    if (int rc = conf->setSRMDataCollectionOptions(static_cast<int>(value), edit.tran())) {
        edit.event.Error(kTag, "Unable to set the data collection options, error [%d]", rc);
        return ItemEnd::Next;
    }
    edit.recordChange(value ? kOn : kOff);
    return ItemEnd::Next;
}

// Serves the agent types of the read-buffer group and, in addition, subclient policies. A refused
// write ends the item with Fail, and a successful one leaves no record on the alert or the audit
// from here.
ItemEnd readBufferItem(SubclientEdit& edit) {
    const uint32_t type = edit.sc.m_appType;
    if (!AppGroupDef::isIdExists(AppTypes::APPGRP_ReadBuffer_Size_Supported_AppTypes_OBJ, type) &&
        type != AppType::SubclientPolicy)
        return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    int stored = 0;
    subclient->getReadBufferSizeInKiloBytes(stored, edit.tran());
    const int size = static_cast<int>(edit.number());
    if (stored == size) return ItemEnd::Next;
    if (int rc = subclient->setReadBufferSizeInKiloBytes(size, edit.tran())) {
        edit.event.Error(kTag, "Error [%d] returned from setReadBufferSizeInKiloBytes", rc);
        return ItemEnd::Fail;
    }
    return ItemEnd::Next;
}

// 9466, 9475: one id for both directions.
using SubclientFlag = CompareAndSet<SettingKind::NormalisedFlag, Subclient, bool>;
const SubclientFlag kVerifyBeforeSync{requestSubclient,
                                      &Subclient::isFlrDataVerificationBeforeSync,
                                      &Subclient::setFlrDataVerificationBeforeSync,
                                      {0x530003E8, 0x530003E8},
                                      {nullptr, ITEM_RETURNED_FROM(setFlrDataVerificationBeforeSync)}};
const SubclientFlag kGenerateVerification{requestSubclient,
                                          &Subclient::isFlrGenerateDataVerification,
                                          &Subclient::setFlrGenerateDataVerification,
                                          {0x530003E9, 0x530003E9},
                                          {nullptr, ITEM_RETURNED_FROM(setGenerateDataVerification)}};

// A flag of a bit word: read (its result not examined), written when it
// differs and recorded with the integer 0.
template <class Entity>
struct WordFlag {
    // Counted from zero: bit 2 is tested by shifting the word right by two, so it stands for the
    // value 4.
    unsigned bit;
    int (Entity::*get)(bool&, void*);
    int (Entity::*set)(bool, void*);
    // A format string for the event log. It is given one argument, the int code of the failed
    // write, so it may hold at most one conversion, for an int.
    const char* failure;
    uint32_t on, off;
};

// Goes through the table in its own order and stops at the first refused write with Fail. Flags
// handled before that have already been written and recorded; those after it are not tried. Bits
// of the word that have no row in the table are ignored.
template <class Entity, size_t N>
ItemEnd applyWordFlags(SubclientEdit& edit, Entity& entity, const WordFlag<Entity> (&flags)[N], uint64_t word,
                       void (*onChange)(SubclientEdit&, unsigned, bool) = nullptr) {
    for (const WordFlag<Entity>& flag : flags) {
        const bool on = (word >> flag.bit) & 1u;
        bool stored = false;
        (entity.*flag.get)(stored, edit.tran());
        // A flag that already matches is passed over entirely: no write, no record and no call of
        // `onChange`.
        if (stored == on) continue;
        if (int rc = (entity.*flag.set)(on, edit.tran())) {
            edit.event.Error(kTag, flag.failure, rc);
            return ItemEnd::Fail;
        }
        edit.recordFlag(on ? flag.on : flag.off, true);
        // Called after the write has succeeded, so the callback does not hear of a refused flag.
        if (onChange) onChange(edit, flag.bit, on);
    }
    return ItemEnd::Next;
}

// The word states both flags at once, so a clear bit switches its flag off. The word 2 turns the
// ctime flag on and the mtime flag off.
const WordFlag<SubclientConf> kUnixTimeFlags[] = {
    {0, &SubclientConf::getUnixMtimeFlag, &SubclientConf::setUnixMtimeFlag, ITEM_RETURNED_FROM(setUnixMtimeFlag),
     0x530003E4, 0x530003E5},
    {1, &SubclientConf::getUnixCtimeFlag, &SubclientConf::setUnixCtimeFlag, ITEM_RETURNED_FROM(setUnixCtimeFlag),
     0x530003EF, 0x530003F0},
};

ItemEnd unixTimeItem(SubclientEdit& edit) {
    SubclientConf* subclient = edit.sc.m_appId.getSubclient();
    if (!subclient) return ItemEnd::Next;
    uint64_t word = 0;
    // Reads the item's raw bytes instead of edit.number(). At most eight bytes are copied, and
    // because the word starts at zero a shorter item leaves the rest of it clear. The copy also
    // avoids reading a 64-bit value from a character buffer that need not be aligned for it.
    std::memcpy(&word, edit.sc.m_itemBuffer.data(), std::min<size_t>(edit.itemLength, sizeof word));
    return applyWordFlags(edit, *subclient, kUnixTimeFlags, word);
}

// Writes nothing to the subclient. It leaves the wanted and the stored value side by side in the
// shared request state, where a later step can compare them. Both are set only once the
// configuration is found, so a failed lookup leaves the earlier pair untouched.
ItemEnd globalFilerItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    Windows* windows = agentSlot<Windows>(edit);
    if (!windows) {
        edit.event.Error(kTag,
                         "USE_GLOBAL_FILER_FOR_UNC_ITEM: Could not determine subClient Conf for AppType[%d], "
                         "bkupset[%d]",
                         static_cast<int>(sc.m_appType), static_cast<int>(sc.m_backupSetId));
        return ItemEnd::Next;
    }
    sc.m_useGlobalFilerNew = edit.flag();
    bool stored = false;
    windows->getUseGlobalFilerForUNC(stored, edit.tran());
    sc.m_useGlobalFilerOld = stored;
    return ItemEnd::Next;
}

ItemEnd turboNasProxyItem(SubclientEdit& edit) {
    EvSubClient& sc = edit.sc;
    // The lookup result goes into the shared m_subclientConf, not into a local. Code that runs
    // after this item therefore sees this configuration, or null when the lookup failed.
    sc.m_subclientConf = sc.returnSubclientConfByApptype(sc.m_appType, sc.m_backupSetId);
    if (!sc.m_subclientConf) {
        edit.event.Error(kTag,
                         "TURBO_NAS_PROXY_CLIENT_ITEM: Could not determine subClient Conf for AppType[%d], bkupset[%d]",
                         static_cast<int>(sc.m_appType), static_cast<int>(sc.m_backupSetId));
        return ItemEnd::Next;
    }
    // As with the global filer, the new and the stored value are only collected here. A stored id
    // that the getter does not set is kept as 0.
    sc.m_turboNasProxyNew = edit.number();
    unsigned long stored = 0;
    sc.m_subclientConf->getTurboNASProxyClientId(stored, edit.tran());
    sc.m_turboNasProxyOld = stored;
    return ItemEnd::Next;
}

ItemEnd nasTurboItem(SubclientEdit& edit) {
    EvDebug::DebugLvl(kTag, 3, "Got a NAS TURBO ITEM");
    // Only the value 1 switches the option on; 2 counts as off. The second mark tells an item that
    // was sent with 0 from one that was not sent at all.
    edit.nasTurbo = edit.number() == 1;
    edit.nasTurboReceived = true;
    return ItemEnd::Next;
}

// 9540-9543: a setting of the Windows file system's FPolicy and Celera
// filers; a failed write is logged and ends the item without a record.
ItemEnd fpolicyClient(SubclientEdit& edit, int (Windows::*get)(unsigned long&, void*),
                      int (Windows::*set)(unsigned long, void*), uint32_t messageId, const char* failure) {
    // The getter and setter come in as member pointers, so the primary and the secondary client
    // share this body and differ in message number and log text only. Agent types other than this
    // one are skipped without a log entry.
    if (edit.sc.m_appType != AppType::WindowsXpFileSystem32) return ItemEnd::Next;
    Windows* windows = agentSlot<Windows>(edit);
    if (!windows) return ItemEnd::Next;
    unsigned long stored = 0;
    (windows->*get)(stored, edit.tran());
    const unsigned long client = edit.number();
    if (stored == client) return ItemEnd::Next;
    // `failure` is used as a format with three arguments in this order: subclient as long, new
    // client as long, error code as int. The texts that the two callers below pass must keep to
    // these types and this order.
    if (int rc = edit.undoneIfRefused([&] { return (windows->*set)(client, edit.tran()); })) {
        edit.event.Error(kTag, failure, static_cast<long>(edit.sc.m_subclientId), static_cast<long>(client), rc);
        return ItemEnd::Next;
    }
    char name[1025];
    // The client is stored by number but reported by name. The audit line must come before the
    // alert, since its lookup is what receives the `name` buffer that the alert reads.
    edit.auditName(messageId, edit.names.getClientName(static_cast<int>(client), name, nullptr, edit.sc.tran()));
    edit.sc.m_alert.SetComments(messageId);
    edit.sc.m_alert << name;
    return ItemEnd::Next;
}
ItemEnd fpolicyPrimaryItem(SubclientEdit& edit) {
    return fpolicyClient(edit, &Windows::getFPolicyPrimaryClientId, &Windows::setFPolicyPrimaryClientId, 0x53000417,
                         "Unable to setFPolicyPrimaryClientId (subclient[%ld], newVal[%ld], error [%d]");
}
ItemEnd fpolicySecondaryItem(SubclientEdit& edit) {
    return fpolicyClient(edit, &Windows::getFPolicySecondaryClientId, &Windows::setFPolicySecondaryClientId, 0x53000418,
                         "Unable to setFPolicySecondaryClientId (subclient[%ld], newVal[%ld], error [%d]");
}

// The port is held as an int by the configuration and sent as an unsigned number, hence the casts
// on both the comparison and the write.
ItemEnd celeraPortItem(SubclientEdit& edit) {
    constexpr uint32_t kPortChanged = 0x53000419;
    if (edit.sc.m_appType != AppType::WindowsXpFileSystem32) return ItemEnd::Next;
    Windows* windows = agentSlot<Windows>(edit);
    if (!windows) return ItemEnd::Next;
    int stored = 0;
    windows->getCeleraNasHTTPport(stored, edit.tran());
    const uint32_t port = edit.number();
    if (static_cast<uint32_t>(stored) == port) return ItemEnd::Next;
    if (int rc =
            edit.undoneIfRefused([&] { return windows->setCeleraNasHTTPport(static_cast<int>(port), edit.tran()); })) {
        edit.event.Error(kTag, "Unable to setCeleraNasHTTPport (subClientId[%ld], newVal[%ld], error [%d]",
                         static_cast<long>(edit.sc.m_subclientId), static_cast<long>(port), rc);
        return ItemEnd::Next;
    }
    edit.sc.m_alert.SetComments(kPortChanged);
    edit.sc.m_alert << static_cast<uint64_t>(port);
    // The audit entry is put together by hand because its parameter is a number; the items with a
    // text parameter use auditName instead. The alert gets the same 64-bit value.
    edit.auditContainer.SetMessageID(static_cast<int>(kPortChanged), true);
    edit.auditContainer << static_cast<uint64_t>(port);
    edit.sc.m_audit.addGUIAuditParam(edit.auditContainer, 0, 0, nullptr, nullptr);
    return ItemEnd::Next;
}

ItemEnd celeraPathItem(SubclientEdit& edit) {
    constexpr uint32_t kPathChanged = 0x5300041A;
    if (edit.sc.m_appType != AppType::WindowsXpFileSystem32) return ItemEnd::Next;
    Windows* windows = agentSlot<Windows>(edit);
    if (!windows) return ItemEnd::Next;
    std::string stored;
    windows->getCeleraCIFSpath(stored, edit.tran());
    const std::string path = edit.text();
    // An exact text comparison: a path that differs only in letter case counts as changed and is
    // written.
    if (stored == path) return ItemEnd::Next;
    if (int rc = edit.undoneIfRefused([&] { return windows->setCeleraCIFSpath(path, edit.tran()); })) {
        edit.event.Error(kTag, "Unable to setCeleraCIFSpath (subClient[%ld], newVal[%s], error [%d]",
                         static_cast<long>(edit.sc.m_subclientId), path.c_str(), rc);
        return ItemEnd::Next;
    }
    // The alert and the audit carry the new path only; the old one is not reported.
    edit.auditName(kPathChanged, path.c_str());
    edit.sc.m_alert.SetComments(kPathChanged);
    edit.sc.m_alert << path.c_str();
    return ItemEnd::Next;
}

// Rows are applied in the order listed, which is not the order of the bits. The word 5 (bits 0 and
// 2) asks for data classification and classic scan on, and for change journal, access-time
// preservation and archive bit off.
const WordFlag<Subclient> kScanOptions[] = {
    {1, &Subclient::isUseChangeJournal, &Subclient::setUseChangeJournal,
     "Error [%d] returned from setUseChangeJournal.", 0x530001CF, 0x530001D0},
    {0, &Subclient::isUseDCforBackup, &Subclient::setUseDCforBackup, "Error [%d] returned from setUseDCforBackup.",
     0x530001D1, 0x530001D2},
    {2, &Subclient::isUseClassicScanforBackup, &Subclient::setUseClassicScanforBackup,
     "Error [%d] returned from setUseClassicScanforBackup.", 0x53000420, 0x53000421},
    {3, &Subclient::isPreserveFileAccessTimes, &Subclient::setPreserveFileAccessTimes,
     "Error [%d] returned from setPreserveFileAccessTimes.", 0x530001CD, 0x530001CE},
    {4, &Subclient::isUseArchiveBit, &Subclient::setUseArchiveBit, "Error [%d]", 0x530001C9, 0x530001CA},
};

// The data-classification option changing is handed to the client after the walk.
void noteClassificationChange(SubclientEdit& edit, unsigned bit, bool on) {
    // Has to stay equal to the bit of the isUseDCforBackup row in kScanOptions. If that row moved
    // to another bit, the marks below would follow the wrong option.
    constexpr unsigned kClassificationBit = 0;
    if (bit != kClassificationBit) return;
    edit.dcScanChanged = true;
    edit.dcScanEnabled = on;
}

ItemEnd scanOptionsItem(SubclientEdit& edit) {
    if (!AppTypeSet::scanOptionAgents(edit.sc.m_appType)) return ItemEnd::Next;
    Subclient* subclient = requestSubclient(edit);
    if (!subclient) return ItemEnd::Next;
    // edit.number() gives the complete set of options, so each one not set in it is switched off
    // if it was on. The callback leaves its marks only when the classification option really
    // changed.
    return applyWordFlags(edit, *subclient, kScanOptions, edit.number(), noteClassificationChange);
}

ItemEnd ddbBackupItem(SubclientEdit& edit) {
    constexpr uint32_t kOn = 0x53000401, kOff = 0x53000402;
    if (!AppTypeSet::ddbBackupAgents(edit.sc.m_appType)) return ItemEnd::Next;
    SubclientConf* subclient = edit.sc.m_appId.getSubclient();
    if (!subclient) return ItemEnd::Next;
    const bool on = edit.number() == 1;
    int stored = 0;
    // A failed read is treated as the opposite of the wanted value, which forces the write. With
    // `on` true and a nonzero code from the getter, storedOn becomes false, the two differ and 1
    // is written and recorded.
    const bool storedOn = subclient->getDDBbackupFlag(stored, edit.tran()) == 0 ? stored != 0 : !on;
    if (storedOn != on) {
        const std::string name = subclientNameOf(*subclient, edit.tran());
        if (int rc = subclient->setDDBbackupFlag(on ? 1 : 0, edit.tran())) {
            edit.event.Error(kTag, "Error [%d] returned from setDDBbackupFlag", rc);
            return ItemEnd::Fail;
        }
        edit.auditName(on ? kOn : kOff, name.c_str());
        edit.sc.m_alert.SetComments(on ? kOn : kOff);
        edit.sc.m_alert << name.c_str();
    }
    // Runs whether or not the flag changed, so sending the item with the value already stored
    // still takes the uninstalled mark off the subclient. A read that fails leaves the mark alone.
    // The update() follows the clearing, and the results of both calls are not examined.
    bool uninstalled = false;
    if (subclient->isUninstalled(uninstalled, edit.tran()) == 0 && uninstalled) {
        subclient->clearUninstalled(edit.tran());
        subclient->update(edit.tran());
    }
    return ItemEnd::Next;
}

// The rows below keep the addresses of these objects, so they need static storage; a body local to
// the function would be gone by the time a row is used.
const ItemBody kOcsOption{ocsOptionItem}, kOcsUser{ocsUserItem}, kOcsPassword{ocsPasswordItem},
    kAccessTimeCollection{accessTimeCollectionItem}, kReadBuffer{readBufferItem}, kUnixTime{unixTimeItem},
    kGlobalFiler{globalFilerItem}, kTurboNasProxy{turboNasProxyItem}, kNasTurbo{nasTurboItem},
    kFPolicyPrimary{fpolicyPrimaryItem}, kFPolicySecondary{fpolicySecondaryItem}, kCeleraPort{celeraPortItem},
    kCeleraPath{celeraPathItem}, kScanOptionsItem{scanOptionsItem}, kDdbBackup{ddbBackupItem};

}  // namespace

// Ties each item id to its log name, its family and the body that handles it. A new item needs its
// handler, a body object with static storage and a row here, or this table will not lead to it.
// The two verification items point straight at their CompareAndSet objects, without a handler
// function.
std::vector<EditorItem> fileSystemAgentItemRows() {
    return {
        {Item::OcsOption, "SUB_CLIENT_OCS_OPTION_ITEM", kFamily, &kOcsOption},
        {Item::OcsUserCredential, "SUB_CLIENT_OCS_USER_NAME_ITEM", kFamily, &kOcsUser},
        {Item::OcsUserPassword, "SUB_CLIENT_OCS_PASSWORD_ITEM", kFamily, &kOcsPassword},
        {Item::SrmDataCollectionOptions, "SUB_CLIENT_SRM_DATA_COLLECTION_OPTIONS_ITEM", kFamily,
         &kAccessTimeCollection},
        {Item::ReadBufferSize, "SUB_CLIENT_READ_BUFFER_SIZE_ITEM", kFamily, &kReadBuffer},
        {Item::DataVerificationBeforeSync, "SUB_CLIENT_FLR_DATA_VERIFICATION_BEFORE_SYNC_ITEM", kFamily,
         &kVerifyBeforeSync},
        {Item::GenerateDataVerification, "SUB_CLIENT_FLR_GENERATE_DATA_VERIFICATION_ITEM", kFamily,
         &kGenerateVerification},
        {Item::UnixTimeFlags, "SUB_CLIENT_UNIX_TIME_FLAGS_ITEM", kFamily, &kUnixTime},
        {Item::UseGlobalFilerForUnc, "USE_GLOBAL_FILER_FOR_UNC_ITEM", kFamily, &kGlobalFiler},
        {Item::FPolicyPrimaryClient, "SUB_CLIENT_FPOLICY_PRIMARY_CLIENT_ITEM", kFamily, &kFPolicyPrimary},
        {Item::FPolicySecondaryClient, "SUB_CLIENT_FPOLICY_SECONDARY_CLIENT_ITEM", kFamily, &kFPolicySecondary},
        {Item::NasHttpPort, "SUB_CLIENT_CELERA_NAS_HTTP_PORT_ITEM", kFamily, &kCeleraPort},
        {Item::CifsPath, "SUB_CLIENT_CELERA_CIFS_PATH_ITEM", kFamily, &kCeleraPath},
        {Item::NasTurboBackupSet, "NAS_TURBO_BACKUPSET_ITEM", kFamily, &kNasTurbo},
        {Item::TurboNasProxyClient, "TURBO_NAS_PROXY_CLIENT_ITEM", kFamily, &kTurboNasProxy},
        {Item::ScanOptions, "SUB_CLIENT_SCAN_OPTIONS_ITEM", kFamily, &kScanOptionsItem},
        {Item::DdbBackupFlag, "SUB_CLIENT_DDB_BACKUP_FLAG_ITEM", kFamily, &kDdbBackup},
    };
}
