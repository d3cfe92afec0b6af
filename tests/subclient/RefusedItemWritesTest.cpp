/*
 * Checks what becomes of a subclient edit when the first write it makes to a given table is
 * refused. Tables of cases feed one driver, which builds an edit with a single setting and a
 * commit, refuses the write while the edit is sent, and compares the answer, the changed rows, the
 * records and the log with the text kept in the case. Two tests hold settings that bring the edit
 * down with them, and one holds settings whose failure is logged while the edit still succeeds.
 * Cases share one catalogue within a test, so some expected ids depend on the order of the table.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/DatabaseSubclientItems.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OtherFileSystems.h"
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

// Agent types for subclients made for a case. They decide which settings code an item reaches, so
// the same item can be tested under two of them: the data streams item is sent for 81 and for 78,
// and the integrity check for 81 and for 22. Where an edit succeeds, the audit record shows the
// number again, such as "type 5" for Sybase or "type 104" for MySQL, so changing a value here also
// changes expected texts further down.
constexpr uint32_t kSybase = 5, kSqlServer = 81, kReplication = 47, kDb2 = 62, kMySql = 104, kPostgreSql = 125,
                   kClassicMailbox = 54, kNas = 13, kOracle = 22, kNotes = 59, kExchangeArchiver = 67,
                   kFilerMigrator = 73, kSharePoint = 78, kNotesArchiver = 90, kVirtualServer = 106, kInformix = 3,
                   kSanVolume = 24;

// An edit whose first write of a table is refused: the item that makes it
// fails the edit, with nothing kept or recorded, or ends alone where its
// write is one the request goes on after.
class RefusedItemWritesTest : public ItemOutcomeFixture {
protected:
    // One setting, the table whose write is refused, and the full text expected afterwards. There
    // is a single value and no stored one, because the refusal strikes the first write and nothing
    // needs to be replaced. Initialisation is by position, and table and outcome are both plain
    // character pointers, so swapping them compiles and shows up only as failing comparisons.
    // These pointers do not own their text, which the cases supply as literals. The value is a
    // function because some settings must be sealed by the console, which the table's static
    // helpers cannot reach.
    struct Refused {
        const char* what;
        uint32_t appType;  // the subclient edited: docs for its own type, else one made for the case
        ItemId item;
        std::function<std::string(SealedConsole&)> value;
        const char* table;
        const char* outcome;
    };

    // Runs each case in five steps whose order matters: make or pick the subclient, build the
    // request, take a snapshot of the rows, send the edit under refusal, then compare. Making the
    // subclient comes before the snapshot and before the refusal, so its own writes are neither
    // reported as changes nor refused. The array is taken by reference, which lets the compiler
    // work out its length for tables of different sizes.
    template <size_t N>
    void expectRefused(const Refused (&cases)[N]) {
        // The body has no ASSERT, so a case with a wrong outcome is reported and the rest still
        // run. One wrong outcome can still disturb later ones: if a refused edit kept a row or a
        // case made an extra subclient, ids in the texts that follow would shift. When several
        // cases fail together, the first is the one to look at.
        for (const Refused& c : cases) {
            // Adds the case's label to its failures. Without it a mismatch would show two long
            // texts and one shared source line, and many of those texts differ only in one log
            // line.
            SCOPED_TRACE(c.what);
            // File system cases share docs, whose id is 5. That works because their refused
            // settings leave no rows behind, so the next case finds docs as it was. Other types
            // get a fresh subclient named from the counter. In the test where edits go on, the
            // Sybase case is the first to need one and gets refused1 with id 6, and the SAN volume
            // case is the ninth and gets refused9 with id 14.
            const uint32_t subclient =
                c.appType == kFileSystem ? docs : subclientOf(c.appType, "refused" + std::to_string(++made));
            // Starts an edit that names the existing subclient. The type passed has to match the
            // one the subclient was made with, since both the choice of settings code and the
            // agent named in the audit record follow from the type.
            RequestItems items = editOf(c.appType, subclient);
            // Turns the case's value into the bytes to send. Running it once here, in a named
            // string, keeps the pointer and the length in the next statement taken from the same
            // bytes. Calling c.value twice would make two separate strings, and for a sealed value
            // nothing here promises that they would be equal.
            const std::string value = c.value(console);
            // The setting goes in first and the commit last. Both matter to the outcomes: most
            // refused settings end the edit at their own item, so the log names that item as the
            // last one, such as 9445 for the read buffer size. A few are written only when the
            // commit is handled, and then the last item is 4014. Without the commit those few
            // would have no write to refuse.
            items.add(itemId(c.item), value.data(), static_cast<uint32_t>(value.size()))
                .u32(itemId(Item::SubclientCommit), 0);
            // Covers rows in general and not just the table of the case, since take is given no
            // table name. This is how the mailbox cases can refuse a write to APP_SubClientProp
            // and still report rows changed in APP_BackupSetProp. It is taken as late as possible,
            // so the changes listed belong to the edit alone and not to the making of the
            // subclient.
            const RowSnapshot before = RowSnapshot::take();
            // Lives outside the block because it is read after the refusal has ended. Its result
            // and reply are not checked one by one; both are turned into text and compared
            // together with everything else.
            LegacyAnswer answer;
            {
                // Refuses the first write of the named table for as long as this object lives.
                // Other tables are still written, which is why an edit that goes on can leave its
                // audit record. The name has to be the table the setting really writes first: the
                // Db2 automatic storage case names APP_BackupSetProp and the compression location
                // case APP_ArchConfig. With a wrong name the refusal would miss the setting, and
                // the comparison below would fail on a missing error line. Many of the expected
                // messages quote the refused write as error 19.
                const FailingWrite refused(c.table, 1);
                // The only statement that runs under the refusal. The edit is sent as the admin
                // user in an open session, so that the refused write is the thing that decides the
                // outcome. Anything else moved into this block and writing to the same table would
                // take the refusal in place of the setting.
                answer = console.send("onMsgGUIDataClient", items, kAdmin, kOpenSession);
            }
            // The second snapshot is taken after the refusal has ended. The direction counts: the
            // earlier snapshot is asked for its changes to the later one, so a row that went away
            // is marked with a minus and a new one with a plus, and an altered row appears as
            // both. Only the answer and the row changes are passed in; the parts for records and
            // log are added by outcomeText itself.
            const std::string actual =
                outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
            // Compares the whole text, so a case fails on what should not be there as well as on
            // what is missing: an extra row, a stray audit record or a second error line. This
            // also means that changing the wording of a log message breaks every case that quotes
            // it.
            EXPECT_EQ(actual, c.outcome);
        }
    }
    // Makes a value of one number, as used for switches, counts, kinds and client ids. The lambda
    // captures by copy because it is stored in the table and runs after this function has
    // returned. It accepts a console only to fit the type of the value field, and does not use it.
    static std::function<std::string(SealedConsole&)> number(uint32_t value) {
        return [value](SealedConsole&) { return word(value); };
    }
    // Two numbers one after the other, for items that carry a pair of flags. The first argument
    // comes first in the bytes. With 1 and 0 for the Unix time flags, the refused write is
    // reported by setUnixMtimeFlag. The PostgreSQL case spells out the same join in its own
    // lambda, as do cases that mix numbers with text, such as 6 followed by "beta" for the SQL
    // client.
    static std::function<std::string(SealedConsole&)> words(uint32_t first, uint32_t second) {
        return [first, second](SealedConsole&) { return word(first) + word(second); };
    }
    // Text sent unsealed, such as names, patterns and paths. The argument is held as a copy in the
    // lambda, so a temporary made from a literal is fine. Backslashes need care on both sides: the
    // Celera path is written with four in an ordinary literal, which sends two, and its expected
    // log line has four again because the dump doubles each one.
    static std::function<std::string(SealedConsole&)> plain(const std::string& value) {
        return [value](SealedConsole&) { return text(value); };
    }
    // For settings that travel sealed, such as the passwords and the OCS user name. The plain text
    // is kept in the lambda and sealed only when the request is built, by the console that sends
    // it. The filer user does not use this helper, because that item is built with sealName, which
    // takes a name.
    static std::function<std::string(SealedConsole&)> sealed(const std::string& value) {
        return [value](SealedConsole& console) { return console.seal(value); };
    }

    // Counts the subclients made in one test. It is a member of the fixture, and Google Test makes
    // a new fixture object for each test, so each test names its first one refused1. The increment
    // is in the branch for types other than the file system, so cases on docs leave no gaps in the
    // numbering.
    int made = 0;
};

// The usual text here is result 1, no reply, no records and two log lines: the setter's error,
// then the roll back with the id of the last item. Some expected lines end in a blank, as the one
// for setautodiscoverenabled does, and an editor that strips trailing blanks would break them. The
// \n after the post-snapshot message is two characters in a raw string, standing for a line break
// inside the logged message.
TEST_F(RefusedItemWritesTest, ARefusedSettingFailsTheEdit) {
    // Six cases fail at the commit and not at their own item: the description, RMAN for tape
    // movement, the three SharePoint kinds and system recovery. They answer with status code 0 and
    // a sentence in place of no reply, and log 4014 as the last item. For snapshot backups the
    // refused write is the removal of the full backup reference time, so the message names that
    // step. The OCS password is the one case in this table with result 0: its failure is logged,
    // and the edit is still recorded.
    const Refused cases[] = {
        {"read buffer size", kFileSystem, Item::ReadBufferSize, number(512), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setReadBufferSizeInKiloBytes
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9445]
)"},
        {"verify before sync", kFileSystem, Item::DataVerificationBeforeSync, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setFlrDataVerificationBeforeSync
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9466]
)"},
        {"generate verification", kFileSystem, Item::GenerateDataVerification, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setGenerateDataVerification
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9475]
)"},
        {"Unix time flags", kFileSystem, Item::UnixTimeFlags, words(1, 0), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUnixMtimeFlag
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9494]
)"},
        {"scan options", kFileSystem, Item::ScanOptions, number(2), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUseChangeJournal.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9561]
)"},
        {"deduplication database backup", kFileSystem, Item::DdbBackupFlag, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setDDBbackupFlag
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9585]
)"},
        {"snapshot-failure action", kFileSystem, Item::SnapFailureAction, number(2), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSnapFailureAction
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15904]
)"},
        {"snapshot backups", kFileSystem, Item::SnapBackupsEnabled, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Failed to remove full backup reference time for ApplicationId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15907]
)"},
        {"post-snapshot command", kFileSystem, Item::PostSnapCommand,
         [](SealedConsole&) { return word(0) + text("post.sh"); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Add PostSnap Command Failed\n
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2387]
)"},
        {"block level for SharePoint", kFileSystem, Item::BlockLevelSposBackup, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUseBlockLevelSPOSBackup
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16220]
)"},
        {"skip metafile creation", kFileSystem, Item::SkipMetaFileCreation, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Skip Metafile Flag creation
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9450]
)"},
        {"description", kFileSystem, Item::Description, plain("nightly"), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set Password for OCS BackUp
)"},
        {"Oracle copy interface", kOracle, Item::OraBackupCopyInterface, number(2), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setOraBackupCopyInterface
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16212]
)"},
        {"RMAN for tape movement", kOracle, Item::UseRmanForTapeMovement, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for backpack
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"changed-block tracking", kVirtualServer, Item::VmChangeBlockTracking, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling enableChangeTracking()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16117]
)"},
        {"SharePoint database kind", kSharePoint, Item::SharePointDatabase, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"on-demand document kind", kSharePoint, Item::OnDemandDocument, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"site-collection kind", kSharePoint, Item::SiteCollection, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for msexconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"migration owner", kSharePoint, Item::SharePointMigrateOwner, plain("owner"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSharePointDMMigrateOwner
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15948]
)"},
        {"migration site", kSharePoint, Item::SharePointMigrateSite, plain("site"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSharePointDMMigrateSite
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15949]
)"},
        {"migration document type", kSharePoint, Item::SharePointMigrateDocType, plain("docx"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSharePointDMMigrateDocType
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15950]
)"},
        {"document pattern", kSharePoint, Item::SharePointDocPattern, plain("*.doc"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSharePointDocPattern
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16078]
)"},
        {"number of versions", kSharePoint, Item::NumVersions, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setNumVersion, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15951]
)"},
        {"SQL client", kSharePoint, Item::SharePointSqlClient, [](SealedConsole&) { return word(6) + text("beta"); },
         "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setSharepointSqlClientId , error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16077]
)"},
        {"remote-blob-storage client", kSharePoint, Item::SharePointRbsClient,
         [](SealedConsole&) { return word(6) + text("beta"); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setSharepointRBSClientId , error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16094]
)"},
        {"Notes discovery", kNotes, Item::NotesAutoDiscoverEnabled, number(0), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setautodiscoverenabled 
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2156]
)"},
        {"Notes discovery pattern", kNotes, Item::NotesAutoDiscoverPattern, plain("*.nsf"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setAutoDiscoverPattern
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2157]
)"},
        {"Notes archiver options", kNotesArchiver, Item::NotesDmOptions, words(1, 0), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned while setting the backupoptions for lotusnotes
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9284]
)"},
        {"filer name", kFilerMigrator, Item::SiteAccountServerName, plain("ntap1"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setFilerName.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15954]
)"},
        {"filer user", kFilerMigrator, Item::FilerUserName,
         [](SealedConsole& console) { return console.sealName("root"); }, "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set for NTAP FSDM Filer: [19] [NTAP_FSDM_FILER_USER_NAME_ITEM] = [root]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15955]
)"},
        {"filer password", kFilerMigrator, Item::FilerPassword, sealed("filer-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set for NTAP FSDM Filer: [19] [NTAP_FSDM_FILER_PASSWORD_ITEM]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15956]
)"},
        {"archiving user", kExchangeArchiver, Item::PstImpersonateUser, sealed("arch"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows:
+ APP_BackupSetProp id=2 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15965]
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
log:
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15966]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setQuotaNearWarningSubject
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16098]
)"},
        {"days past expiry", kFileSystem, Item::ItemPastExpiryDays, number(30), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setItemPastExpiryDays
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[16046]
)"},
        {"search engine index", kFileSystem, Item::ContentIndexCloud, number(7), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setFastContentIndexId
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[15923]
)"},
        {"keep disk snapshots", kVirtualServer, Item::VsaDiskKeepSnaps, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling setDiskKeepSnaps()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9321]
)"},
        {"proxy mount path", kVirtualServer, Item::VsaSnapProxyMountPath, plain("/mnt"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling setSnapProxyMountPath()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9322]
)"},
        {"ESX server", kVirtualServer, Item::VsaEsxServerName, plain("esx1"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set ESX Server name, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9374]
)"},
        {"transport mode", kVirtualServer, Item::VsaTransportMode, number(2), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling setTransportMode()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9478]
)"},
        {"snapshot streams", kFileSystem, Item::MaxSnapStreams, number(3), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Backup Streams for Snap Backup
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[22010]
)"},
        {"schedule policy", kFileSystem, Item::SchedulePolicy, number(9), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setMySchedulePolicyId
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4315]
)"},
        {"true-up days", kFileSystem, Item::TrueUpAfterDays, number(14), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Days for True Up for FS
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[22021]
)"},
        {"Office 365 mark", kFileSystem, Item::Office365, number(1), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setSPOffice365, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[22018]
)"},
        {"metadata collection", kFileSystem, Item::MetadataBackup, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setEnableMetadataBackup
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10198]
)"},
        {"snap-to-tape proxy", kFileSystem, Item::NetAppSnapToTapeProxy, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setNetAppSnapToTapeProxyToUse
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[10238]
)"},
        {"system recovery", kFileSystem, Item::SystemRecoverySubclient, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
status code 0 request 0x29: The subclient could not be updated.
rows: none
records: none
log:
error EvSubClient::updateSubclientConfByApptype: Failed update for winfsconf
error EvSubClient::onMsgGUIDataSubClient: Failed to commit
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4014]
)"},
        {"Sybase configured instance", kSybase, Item::SybaseConfiguredInstance,
         [](SealedConsole&) { return word(6) + word(1) + text("SYB1"); }, "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setsetUseConfiguredInstanceId, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[14045]
)"},
        {"Sybase auxiliary password", kSybase, Item::SybaseAuxServerPassword, sealed("aux-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setAuxilaryServerUserPassword, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[14042]
)"},
        {"PostgreSQL metadata", kPostgreSql, Item::PostgreSqlCollectFlags,
         [](SealedConsole&) { return word(1) + word(0); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setPostGresCollectMetadataFlag
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[14323]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setCreatePSTSpecificFolder
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9465]
)"},
        {"mining client", kFileSystem, Item::MiningClient, number(6), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setMiningClient
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9457]
)"},
        {"mining user name", kFileSystem, Item::MiningUserName, plain("miner"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting mining User Name
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9473]
)"},
        {"archived-item expiry days", kFileSystem, Item::ArchivedExpirationDays, number(30), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Days for Archive deleted items.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9594]
)"},
        {"folder thread count", kFileSystem, Item::FolderThreadCount, number(4), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: setFolderLevelThreadCount failed with error code 19
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9807]
)"},
        {"folder multithreading", kFileSystem, Item::FolderMultiThreading, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: setEnableFolderLevelMultiThreading failed with error code 19
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9806]
)"},
        {"VSS options", kFileSystem, Item::VssOptions, number(3), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUseVSSOptions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9606]
)"},
        {"stub pruning", kFileSystem, Item::StubPruningOptions, number(3), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setStubPruningOptions
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[17108]
)"},
        {"OWA server", kClassicMailbox, Item::OwaServerName, plain("owa.lan"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows:
- APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=10 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=11 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=9 componentNameId=31 attrName=Subclients Dirty attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setOWAServerName
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9476]
)"},
        {"backup view level", kVirtualServer, Item::VsaBackupViewLevel, number(3), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling setBackupViewLevel()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9320]
)"},
        {"virtual machine archiving rules", kVirtualServer, Item::VmArchivingRules, plain("<rules/>"),
         "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error[19] calling setVMArchivingInformation()
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[9528]
)"},
    };
    // Five cases for types 54 and 67 depend on their order, because their "Subclients Dirty" rows
    // stay although the edit is rolled back. The archiving user case adds rows 2 and 3, and row 3
    // is the open one, with modified=0. The archiving password case then closes 3 and adds 4 and
    // 5, the quota case closes 5 and adds 6 and 7, the PST folder case closes 7, and the OWA case
    // closes 9. Another such case put between them shifts the later ids by two. Rows are listed in
    // text order, so 10 and 11 come before 9.
    expectRefused(cases);
}

// The filer's client and Celera settings, the OCS user name and flag, the
// NAS data collection, the SAN volume's hot spot and a flag bit whose setter
// is not tested are writes the request goes on after.
TEST_F(RefusedItemWritesTest, WritesTheEditGoesOnAfter) {
    // Each text has result 0, a full answer, no changed rows and one audit record, with the
    // failure visible only in the log. The audit parameters name the client, agent, backup set and
    // subclient and say nothing of the setting. Types 3, 5, 62 and 104 also have an instance line,
    // 0x550000CF, which docs and types 13 and 24 do not. The compression case is the one with two
    // log lines, since the archive manager reports the refused write before the edit does.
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setFPolicyPrimaryClientId (subclient[5], newVal[6], error [19]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setFPolicySecondaryClientId (subclient[5], newVal[6], error [19]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setCeleraNasHTTPport (subClientId[5], newVal[8080], error [19]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setCeleraCIFSpath (subClient[5], newVal[\\\\filer], error [19]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set OCS User Name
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the OCS flag, error [19]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set a Sybase flag, error [19]; the change is not recorded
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setUseProxyForBackup, error [19]; the change is not recorded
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setDb2BackupMode, error [19]; the change is not recorded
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setUseACSInterface, error [19]; the change is not recorded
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
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setAutoStorage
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setNASOption, error [19]; the change is not recorded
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
log:
error ArchiveManagerOQ: write refused
error EvSubClient::onMsgGUIDataSubClient: Failed to set compression where value for halvorn=2 client=5 appType=33 instance=1 backupSet=31 subClient=5.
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setSingleInstanceSilo, error [19]; the change is not recorded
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set the data collection options, error [19]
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
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to set a flag, error [19]; the change is not recorded
)"},
        {"SAN volume hot spot", kSanVolume, Item::UseHotspot, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 0
items type 1011 request 0x29
  2011 InstanceEntry: \x01\x00\x00\x00DefaultInstanceName\x00
  2012 BackupSetEntry: \x1F\x00\x00\x00weekly\x00
  2013 SubclientEntry: \x0E\x00\x00\x00refused9\x00
  15999 ScheduleCovered: \x00\x00\x00\x00 (0)
  15978 BackupSetModifiedTime: \x00\xF1Se (1700000000)
  2052 End: \x0E\x00\x00\x00 (14)
end type 1011 request 0x29
status code 1 request 0x29: 
rows: none
records:
audit operation=0x54000115 userId=1 entityType=7 entityId=14 text=0x54000115
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (type 24)
  messageId=0x550000D0 text=0x550000D0 (weekly)
  messageId=0x550000D3 text=0x550000D3 (refused9)
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned while setting SDM Hotspot flag to 1.
)"},
    };
    // Order matters more here than in the other two tests, because a successful edit quotes its
    // subclient. Ids run from 6 for refused1 to 14 for refused9, and each id appears in the
    // SubclientEntry and End items and as the audit entity. In the escaped bytes some ids look
    // unlike numbers: 9 is \t, 10 is \n and 13 is \r, while 11 is \x0B and 12 is \x0C. A new case
    // on docs can go anywhere, but one that makes a subclient belongs at the end, or the later
    // texts have to be renumbered.
    expectRefused(cases);
}

// The SQL Server settings, the VDI time-out, the integrity check, the backup streams and a
// replication subclient's backup set name, each refused at its first write:
// the edit fails whole.
TEST_F(RefusedItemWritesTest, ARefusedAgentSettingFailsTheEdit) {
    // Two items appear twice to show that the agent type picks the code that handles them. Item
    // 6007, the data streams, logs "returned from setDataBkpStream" for SQL Server and "Unable to
    // setDataBkpStream" for SharePoint. Item 6614, the integrity check, ends in setUseProxy for
    // SQL Server and in setSqlIntegrityCheck for Oracle. The replication case sends a backup set
    // entry with number 0 and a new name, and the refusal shows that for this type the name is
    // written to APP_SubClientProp, the table named in the case.
    const Refused cases[] = {
        {"SQL Server data streams", kSqlServer, Item::DataBackupStreams, number(4), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setDataBkpStream
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6007]
)"},
        {"SharePoint SQL data streams", kSharePoint, Item::DataBackupStreams, number(4), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setDataBkpStream , error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6007]
)"},
        {"VDI time-out of type 78", kSharePoint, Item::VdiTimeout, number(300), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setVDITimeout.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6122]
)"},
        {"proxy password", kSqlServer, Item::ProxyServerPassword, sealed("proxy-pw"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: setUSerPassword failed with error code 19
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6617]
)"},
        {"on-demand subclient", kSqlServer, Item::OnDemandSubclient, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from SetOnDemandSubclient
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6607]
)"},
        {"integrity server", kSqlServer, Item::IntegritySqlServer, plain("sqlint"), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setIntegritySQLServer 
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6608]
)"},
        {"integrity check through a proxy", kSqlServer, Item::SqlIntegrityCheck, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setUseProxy
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6614]
)"},
        {"Oracle integrity check", kOracle, Item::SqlIntegrityCheck, number(1), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setSqlIntegrityCheck() 
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6614]
)"},
        {"a Db2 backup flag", kDb2, Item::Db2BackupFlags, number(1), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setBackupArchiveLog
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[13034]
)"},
        {"integrity proxy", kSqlServer, Item::IntegritySqlProxy, number(6), "APP_SubClientProp",
         R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error [19] returned from setIntegritySQLProxy
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[6618]
)"},
        {"backup streams", kFileSystem, Item::MaxStreams, number(5), "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Error setting Number Of Backup Streams.
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[4015]
)"},
        {"a replication subclient's backup set name", kReplication, Item::BackupSetEntry,
         [](SealedConsole&) { return word(0) + text("replicated"); }, "APP_SubClientProp", R"(answer: legacy, result 1
no reply
rows: none
records: none
log:
error EvSubClient::onMsgGUIDataSubClient: Unable to setBackupSetname, error [19]
error EvSubClient::onMsgGUIDataSubClient: All changes rolled back. Last item :[2012]
)"},
    };
    // These cases can be put in another order without touching the texts. Each edit stops at its
    // own item with no reply, so no subclient name or id is quoted, and no rows are left behind to
    // move the ids of later ones. What ties a text to its case is the setter's message and the
    // last item's id, such as 2012 for the backup set entry or 4015 for the backup streams. The
    // log lines for setIntegritySQLServer and setSqlIntegrityCheck end in a blank that belongs to
    // the message.
    expectRefused(cases);
}

}  // namespace refused_item_writes_test
