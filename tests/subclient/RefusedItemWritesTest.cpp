#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientAgents.h"
#include "catalogue/items/SubclientArchiving.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/items/SubclientLookup.h"
#include "tests/subclient/ItemOutcomeFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace refused_item_writes_test {

constexpr uint32_t kSybase = 5, kSqlServer = 81, kReplication = 47, kDb2 = 62, kMySql = 104, kPostgreSql = 125,
                   kClassicMailbox = 54, kNas = 13, kOracle = 22, kNotes = 59, kExchangeArchiver = 67,
                   kFilerMigrator = 73, kSharePoint = 78, kNotesArchiver = 90, kVirtualServer = 106, kInformix = 3;

// An edit whose first write of a table is refused: the item that makes it
// fails the edit, with nothing kept or recorded, or ends alone where its
// write is one the request goes on after.
class RefusedItemWritesTest : public ItemOutcomeFixture {
protected:
    struct Refused {
        const char* what;
        uint32_t appType;  // the subclient edited: docs for its own type, else one made for the case
        ItemId item;
        std::function<std::string(SealedConsole&)> value;
        const char* table;
        const char* outcome;
    };

    template <size_t N>
    void expectRefused(const Refused (&cases)[N]) {
        for (const Refused& c : cases) {
            SCOPED_TRACE(c.what);
            const uint32_t subclient =
                c.appType == kFileSystem ? docs : subclientOf(c.appType, "refused" + std::to_string(++made));
            RequestItems items = editOf(c.appType, subclient);
            const std::string value = c.value(console);
            items.add(itemId(c.item), value.data(), static_cast<uint32_t>(value.size()))
                .u32(itemId(Item::SubclientCommit), 0);
            const RowSnapshot before = RowSnapshot::take();
            LegacyAnswer answer;
            {
                const FailingWrite refused(c.table, 1);
                answer = console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession);
            }
            const std::string actual =
                outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
            EXPECT_EQ(actual, c.outcome);
        }
    }
    static std::function<std::string(SealedConsole&)> number(uint32_t value) {
        return [value](SealedConsole&) { return word(value); };
    }
    static std::function<std::string(SealedConsole&)> words(uint32_t first, uint32_t second) {
        return [first, second](SealedConsole&) { return word(first) + word(second); };
    }
    static std::function<std::string(SealedConsole&)> plain(const std::string& value) {
        return [value](SealedConsole&) { return text(value); };
    }
    static std::function<std::string(SealedConsole&)> sealed(const std::string& value) {
        return [value](SealedConsole& console) { return console.seal(value); };
    }

    int made = 0;
};

TEST_F(RefusedItemWritesTest, ARefusedSettingFailsTheEdit) {
    const Refused cases[] = {
        {"read buffer size", kFileSystem, Item::ReadBufferSize, number(512), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"verify before sync", kFileSystem, Item::DataVerificationBeforeSync, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"generate verification", kFileSystem, Item::GenerateDataVerification, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"Unix time flags", kFileSystem, Item::UnixTimeFlags, words(1, 0), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"scan options", kFileSystem, Item::ScanOptions, number(2), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"deduplication database backup", kFileSystem, Item::DdbBackupFlag, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"snapshot-failure action", kFileSystem, Item::SnapFailureAction, number(2), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"snapshot backups", kFileSystem, Item::SnapBackupsEnabled, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"post-snapshot command", kFileSystem, Item::PostSnapCommand,
         [](SealedConsole&) { return word(0) + text("post.sh"); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"block level for SharePoint", kFileSystem, Item::BlockLevelSposBackup, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"skip metafile creation", kFileSystem, Item::SkipMetaFileCreation, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"description", kFileSystem, Item::Description, plain("nightly"), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
)"},
        {"OCS password", kFileSystem, Item::OcsUserPassword, sealed("ocs-secret"), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"Oracle copy interface", kOracle, Item::OraBackupCopyInterface, number(2), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"RMAN for tape movement", kOracle, Item::UseRmanForTapeMovement, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
)"},
        {"changed-block tracking", kVirtualServer, Item::VmChangeBlockTracking, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"SharePoint database kind", kSharePoint, Item::SharePointDatabase, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
)"},
        {"on-demand document kind", kSharePoint, Item::OnDemandDocument, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
)"},
        {"site-collection kind", kSharePoint, Item::SiteCollection, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
)"},
        {"migration owner", kSharePoint, Item::SharePointMigrateOwner, plain("owner"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"migration site", kSharePoint, Item::SharePointMigrateSite, plain("site"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"migration document type", kSharePoint, Item::SharePointMigrateDocType, plain("docx"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"document pattern", kSharePoint, Item::SharePointDocPattern, plain("*.doc"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"number of versions", kSharePoint, Item::NumVersions, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"SQL client", kSharePoint, Item::SharePointSqlClient, [](SealedConsole&) { return word(6) + text("beta"); },
         "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"remote-blob-storage client", kSharePoint, Item::SharePointRbsClient,
         [](SealedConsole&) { return word(6) + text("beta"); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"Notes discovery", kNotes, Item::NotesAutoDiscoverEnabled, number(0), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"Notes discovery pattern", kNotes, Item::NotesAutoDiscoverPattern, plain("*.nsf"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"Notes archiver options", kNotesArchiver, Item::NotesDmOptions, words(1, 0), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"filer name", kFilerMigrator, Item::SiteAccountServerName, plain("ntap1"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"filer user", kFilerMigrator, Item::FilerUserName,
         [](SealedConsole& console) { return console.sealName("root"); }, "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"filer password", kFilerMigrator, Item::FilerPassword, sealed("filer-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"archiving user", kExchangeArchiver, Item::PstImpersonateUser, sealed("arch"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"archiving password", kExchangeArchiver, Item::ArchiveUserPassword, sealed("arch-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows:
- APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"quota warning subject", kClassicMailbox, Item::QuotaNearWarningSubject, plain("Nearly full"),
         "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows:
- APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=5 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=6 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"days past expiry", kFileSystem, Item::ItemPastExpiryDays, number(30), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"search engine index", kFileSystem, Item::ContentIndexCloud, number(7), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"keep disk snapshots", kVirtualServer, Item::VsaDiskKeepSnaps, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"proxy mount path", kVirtualServer, Item::VsaSnapProxyMountPath, plain("/mnt"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"ESX server", kVirtualServer, Item::VsaEsxServerName, plain("esx1"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"transport mode", kVirtualServer, Item::VsaTransportMode, number(2), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"snapshot streams", kFileSystem, Item::MaxSnapStreams, number(3), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"schedule policy", kFileSystem, Item::SchedulePolicy, number(9), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"true-up days", kFileSystem, Item::TrueUpAfterDays, number(14), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"Office 365 mark", kFileSystem, Item::Office365, number(1), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"metadata collection", kFileSystem, Item::MetadataBackup, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"snap-to-tape proxy", kFileSystem, Item::NetAppSnapToTapeProxy, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"system recovery", kFileSystem, Item::SystemRecoverySubclient, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
)"},
        {"Sybase configured instance", kSybase, Item::SybaseConfiguredInstance,
         [](SealedConsole&) { return word(6) + word(1) + text("SYB1"); }, "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"Sybase auxiliary password", kSybase, Item::SybaseAuxServerPassword, sealed("aux-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"PostgreSQL metadata", kPostgreSql, Item::PostgreSqlCollectFlags,
         [](SealedConsole&) { return word(1) + word(0); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"PST folder", kExchangeArchiver, Item::CreatePstSpecificFolder, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows:
- APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=7 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=8 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
)"},
        {"mining client", kFileSystem, Item::MiningClient, number(6), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"mining user name", kFileSystem, Item::MiningUserName, plain("miner"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"archived-item expiry days", kFileSystem, Item::ArchivedExpirationDays, number(30), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"folder thread count", kFileSystem, Item::FolderThreadCount, number(4), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"folder multithreading", kFileSystem, Item::FolderMultiThreading, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"VSS options", kFileSystem, Item::VssOptions, number(3), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
    };
    expectRefused(cases);
}

// The filer's client and Celera settings, the OCS user name and flag, the
// NAS data collection and a flag bit whose setter is not tested are writes
// the request goes on after.
TEST_F(RefusedItemWritesTest, WritesTheEditGoesOnAfter) {
    const Refused cases[] = {
        {"FPolicy primary client", kFileSystem, Item::FPolicyPrimaryClient, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"FPolicy secondary client", kFileSystem, Item::FPolicySecondaryClient, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"Celera port", kFileSystem, Item::NasHttpPort, number(8080), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"Celera path", kFileSystem, Item::CifsPath, plain("\\\\filer"), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"OCS user name", kFileSystem, Item::OcsUserCredential, sealed("DOMAIN\\ocs"), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"OCS flag", kFileSystem, Item::OcsOption, number(1), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"Sybase configured instance switch", kSybase, Item::SybaseUseConfiguredInstance, number(1),
         "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x06\x00\x00\x00refused1\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x06\x00\x00\x00 (6)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=6 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 5)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused1)
)"},
        {"MySQL proxy", kMySql, Item::MySqlUseProxy, number(1), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x07\x00\x00\x00refused2\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x07\x00\x00\x00 (7)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=7 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 104)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused2)
)"},
        {"Db2 backup mode", kDb2, Item::Db2BackupMode, number(1), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x08\x00\x00\x00refused3\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x08\x00\x00\x00 (8)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=8 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused3)
)"},
        {"Db2 ACS interface", kDb2, Item::Db2AcsInterface, number(1), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \t\x00\x00\x00refused4\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \t\x00\x00\x00 (9)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=9 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused4)
)"},
        {"Db2 automatic storage", kDb2, Item::Db2AutoStorage, number(1), "APP_BackupSetProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \n\x00\x00\x00refused5\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \n\x00\x00\x00 (10)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=10 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 62)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused5)
)"},
        {"NAS option", kNas, Item::NasOption, number(1), "APP_SubClientProp", R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0B\x00\x00\x00refused6\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0B\x00\x00\x00 (11)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=11 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused6)
)"},
        {"compression location", kFileSystem, Item::CompressionLocation, number(1), "APP_ArchConfig",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"single-instance silo", kFileSystem, Item::SingleInstanceSilo, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x05\x00\x00\x00docs\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x05\x00\x00\x00 (5)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=5 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Windows File System)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (docs)
)"},
        {"NAS data collection", kNas, Item::SrmDataCollectionOptions, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0C\x00\x00\x00refused7\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0C\x00\x00\x00 (12)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=12 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 13)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused7)
)"},
        {"an Informix backup file", kInformix, Item::InformixBackupFiles, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \r\x00\x00\x00refused8\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \r\x00\x00\x00 (13)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=13 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 3)
  messageId=0x550000CF text=0x550000CF (DefaultInstanceName)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused8)
)"},
    };
    expectRefused(cases);
}

// The SQL Server settings, the VDI time-out, the integrity check, the backup streams and a
// replication subclient's backup set name, each refused at its first write:
// the edit fails whole.
TEST_F(RefusedItemWritesTest, ARefusedAgentSettingFailsTheEdit) {
    const Refused cases[] = {
        {"SQL Server data streams", kSqlServer, Item::DataBackupStreams, number(4), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"SharePoint SQL data streams", kSharePoint, Item::DataBackupStreams, number(4), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"VDI time-out of type 78", kSharePoint, Item::VdiTimeout, number(300), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"proxy password", kSqlServer, Item::ProxyServerPassword, sealed("proxy-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"on-demand subclient", kSqlServer, Item::OnDemandSubclient, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"integrity server", kSqlServer, Item::IntegritySqlServer, plain("sqlint"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"integrity check through a proxy", kSqlServer, Item::SqlIntegrityCheck, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"Oracle integrity check", kOracle, Item::SqlIntegrityCheck, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"a Db2 backup flag", kDb2, Item::Db2BackupFlags, number(1), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"integrity proxy", kSqlServer, Item::IntegritySqlProxy, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"backup streams", kFileSystem, Item::MaxStreams, number(5), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
        {"a replication subclient's backup set name", kReplication, Item::BackupSetEntry,
         [](SealedConsole&) { return word(0) + text("replicated"); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
)"},
    };
    expectRefused(cases);
}

}  // namespace refused_item_writes_test
