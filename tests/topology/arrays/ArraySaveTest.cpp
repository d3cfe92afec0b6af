// Saving one array entry on a seeded server database: the stored password
// forms, the credential association in each of its cases, the audit of an
// added and an edited entry, the edit lock, and no password in any row,
// audit or log line.

#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "catalogue/messages/TopologyArrays.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ServerDb.h"
#include "tests/topology/arrays/EachWriteRefused.h"
#include "topology/arrays/ArraySave.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace array_save_test {

// Calls setArrayDetails() on a database holding a small fixed set of rows and judges the save by
// what it leaves behind. The fixture seeds the tables, builds a request close to stored entry 42,
// and wraps the call in a transaction that is committed on 0 and rolled back otherwise. Some tests
// query single columns or the latest audit record; others put the answer, changed rows, audit and
// sometimes the log into one text and compare it whole. Failures come from denying the nth read or
// refusing the nth write, so the seeded rows must be put back between such runs.
constexpr const char* kPlainPassword = "Plain-Array-Secret";
// Neither password contains the other, so a hit in the searches of PasswordsOnlyInTheirStoredForm
// tells whether the host password or the configuration value leaked.
constexpr const char* kConfigPassword = "Plain-Config-Secret";
// The operation column of an audit record holds a message id, so an add and an edit are told apart
// by it: the whole runs below show 0x540002A9 for an add and 0x540002AB for an edit.
constexpr int kAdded = Msg::StorageArrayAdded, kEdited = Msg::StorageArrayChanged;

// Entry 42 (NetApp, credential association 30 of credential 8, access nodes
// "node-a" with pruning and "node-b"); credentials 8 and 9.
class ArraySave : public ServerDbTest {
protected:
    // The base class goes first because tempDir() and the seeding lean on what it prepares. The
    // environment belongs to the whole process, so what is set here has to be undone in
    // TearDown().
    void SetUp() override {
        ServerDbTest::SetUp();
        // The last argument makes setenv replace a value already present, so a key directory
        // configured outside the test run is not used while a password is sealed.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        seed();
    }
    // Undoes SetUp() in reverse order, so the environment no longer names the temporary directory
    // when the base class cleans up.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }
    // May be called again within a test: it empties the tables before inserting, so the fixed ids
    // 8, 9, 30, 42 and 5 do not collide. Ids handed out by the database go on rising across calls,
    // however, which the expected texts of TheParametersOfEachChange rely on.
    static void seed() {
        // Rows that refer to others are deleted before the rows they refer to: audit parameters
        // before audits, access nodes before their entry, the entry before its association, the
        // association before its credential. A new table has to be placed by the same rule.
        for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "SMConfigs", "SMMasterConfigs",
                                  "SMArrayController", "SMControlHost", "APP_CredentialAssoc", "APP_Credential"})
            sql(std::string("DELETE FROM ") + table);
        // The clients are not deleted above, so a second call finds them in place and OR IGNORE
        // keeps the duplicate ids from failing. Client 23, node-c, is no access node of entry 42;
        // AuditParametersInOrder needs it as a node that can be added.
        sql("INSERT OR IGNORE INTO APP_Client (id, name) VALUES (21, 'node-a'), (22, 'node-b'), (23, 'node-c')");
        // The two names differ because the audit of a replaced credential quotes them, as in
        // "changed from [old login] to [new login]".
        sql("INSERT INTO APP_Credential (id, name, userName, password) VALUES (8, 'old login', 'svc', 'S1'), "
            "(9, 'new login', 'svc2', 'S2')");
        // The link runs both ways: the association names its owner by type 153 and entity id 42,
        // and the entry below stores the association's id 30, not the credential's id 8. A test
        // that follows the credential of an entry has to go through this row.
        sql("INSERT INTO APP_CredentialAssoc (id, credentialId, entityType, entityId) VALUES (30, 8, 153, 42)");
        // These values agree with what entry(42, "filer", 8) sends: host filer.example, array
        // option 2 and description "first". Such an edit therefore changes nothing the audit names
        // beyond the array itself. The host user is empty because the account comes from the
        // credential.
        sql("INSERT INTO SMControlHost (ControlHostId, SnapShotEngineId, SnapVendorName, SMArrayId, SMHostName, "
            "SMHostUserName, SMHostPassword, SMHostFlags, SMHostDescription, CredentialId) VALUES "
            "(42, 3, 'NetApp', 'filer', 'filer.example', '', '3', 2, 'first', 30)");
        // 262144 is 0x40000, the pruning bit that entry() sends for node 21. Node 22 has no
        // option, so the two nodes cover both states.
        sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (42, 21, 262144), (42, 22, 0)");
        // The configuration that PasswordsOnlyInTheirStoredForm fills refers to this row by id 5
        // and sends the same type, 12.
        sql("INSERT INTO SMMasterConfigs (Id, Name, Type) VALUES (5, 'Secret value', 12)");
    }

    // An entry as the console sends it.
    static ArrayClientDetails entry(int id, const std::string& name, int credential) {
        ArrayClientDetails details;
        details.arrayAdd = id == 0;
        details.arrayInfo.vendor = {3, "NetApp"};
        details.arrayInfo.array = {static_cast<uint32_t>(id), name};
        // The host follows from the name: "filer" gives "filer.example", which is the seeded host,
        // so an edit under that name does not count as a host change.
        details.arrayInfo.controlHost = name + ".example";
        // The user is sent even when a credential is given; the tests expect it to be stored as
        // empty in that case. The empty password is what leads an add to store "3".
        details.arrayInfo.userPassword = {"admin", ""};
        details.arrayInfo.credential.credentialId = credential;
        details.arrayInfo.description = "first";
        details.arrayInfo.arrayType = 2;  // the NetApp array option 2
        for (uint32_t node : {21u, 22u}) {
            ArrayController controller;
            // The node's name is left empty, yet the audit reads "Access node [node-a] added with
            // pruning". The name therefore comes from the stored client with this id and not from
            // the request.
            controller.controller = {node, ""};
            // The option carries its bit and its enabled flag separately. Node 21 gets 0x40000
            // with the flag on, node 22 gets 0 with the flag off, matching the two seeded Options
            // values.
            controller.options.push_back({{node == 21 ? 0x40000u : 0u, "Pruning"}, node == 21});
            details.arrayControllers.push_back(controller);
        }
        return details;
    }

    // Takes the details by reference because a successful save writes the entry's id back into
    // them. After an add the text holds the new id in decimal, after an edit it is empty, and
    // after a failure it holds the message. The transaction is local to the call, so two threads
    // can call this at the same time.
    static long save(ArrayClientDetails& details, std::string& text) {
        DBtran tran;
        tran.startTran();
        // The 1 is the user the change is recorded under; it comes back as "user 1" and "userId=1"
        // in the expected audits.
        const long rc = setArrayDetails(details, text, 1, &tran);
        // The rollback happens here, in the caller, and not inside setArrayDetails(). The "rows:
        // none" and "records: none" of the failure tests rest on it, since steps that had already
        // written are undone by this line.
        rc == 0 ? tran.commitTran() : tran.rollbackTran();
        return rc;
    }

    // The audit parameters of the last record: message id and text.
    static std::vector<std::pair<long long, std::string>> lastAudit(long long* operation) {
        *operation = number("SELECT operation FROM EvGuiAudits ORDER BY id DESC LIMIT 1");
        // Parameters belong to a record by its recordKey, not by its id. Sorting by position gives
        // the order in which they appear in the record, which AuditParametersInOrder compares.
        std::vector<std::pair<long long, std::string>> params;
        for (const DbRow& row :
             rows("SELECT messageId, text FROM EvGuiAuditParams WHERE auditKey = (SELECT recordKey FROM EvGuiAudits "
                  "ORDER BY id DESC LIMIT 1) ORDER BY position"))
            params.emplace_back(row[0].asInt64(), row[1].asText());
        return params;
    }
    // Looks for the message id in the latest record only, so it has to be asked right after the
    // save in question. The parameter's text is not compared.
    static bool audits(long long messageId) {
        long long operation = 0;
        for (const auto& param : lastAudit(&operation))
            if (param.first == messageId) return true;
        return false;
    }
};

// Each case is one save on freshly seeded rows, followed by checks shared by all cases and then by
// the case's own. The five cases cover an add without and with a credential, and an edit that
// replaces, drops or keeps it.
TEST_F(ArraySave, CredentialAssociationCases) {
    struct Case {
        const char* name;
        int id;
        int credential;
        // The checks run after the save has been committed and capture nothing, so they learn
        // about the result from the database alone.
        std::function<void()> check;
    };
    const Case cases[] = {
        {"an add with an empty password stores 3 and audits the host user", 0, 0,
         [] {
             // The new entry is looked up by name because its id is given out by the database and
             // not known in advance.
             auto stored = rows(
                 "SELECT SMHostPassword, SMHostUserName, CredentialId FROM SMControlHost WHERE "
                 "SMArrayId = 'added'");
             // Guards the indexing that follows. Inside a lambda a failed ASSERT leaves just the
             // lambda, and the loop goes on with the next case.
             ASSERT_EQ(stored.size(), 1u);
             EXPECT_EQ(stored[0][0].asText(), "3");
             EXPECT_EQ(stored[0][1].asText(), "admin");
             // The record names either the host's own user or the credential, never both in these
             // two add cases; the next case checks the other side.
             EXPECT_TRUE(audits(Msg::UserName));
             EXPECT_FALSE(audits(Msg::Credential));
         }},
        {"an add with a credential stores 3, no user and an association of type 153", 0, 8,
         [] {
             auto stored = rows(
                 "SELECT SMHostPassword, SMHostUserName, CredentialId, ControlHostId FROM "
                 "SMControlHost WHERE SMArrayId = 'added'");
             ASSERT_EQ(stored.size(), 1u);
             EXPECT_EQ(stored[0][0].asText(), "3");
             // The request carried "admin", so an empty column shows that the credential takes the
             // place of the host's own account.
             EXPECT_EQ(stored[0][1].asText(), "");
             // Follows the link in both directions: the entry's CredentialId must be the id of an
             // association whose type is 153 and whose entity id is the entry just added. The
             // credential found there must be 8.
             EXPECT_EQ(number("SELECT credentialId FROM APP_CredentialAssoc WHERE id = ?1 AND entityType = 153 AND "
                              "entityId = ?2",
                              {stored[0][2].asInt64(), stored[0][3].asInt64()}),
                       8);
             EXPECT_TRUE(audits(Msg::Credential));
         }},
        {"an edit to another credential replaces the association", 42, 9,
         [] {
             // Association 30 must be gone and not merely pointed at credential 9. The entry then
             // has to hold the id of the new association, which the next two lines follow to
             // credential 9.
             EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc WHERE id = 30"), 0);
             const long long assoc = number("SELECT CredentialId FROM SMControlHost WHERE ControlHostId = 42");
             EXPECT_EQ(number("SELECT credentialId FROM APP_CredentialAssoc WHERE id = ?1", {assoc}), 9);
             // Compares all records, not just the last; seed() emptied the audit tables, so this
             // save must have written exactly one. The first string is the record and the indented
             // ones are its parameters. No user change is named, because the stored user stays
             // empty under either credential.
             EXPECT_EQ(recordedAudits(),
                       (std::vector<std::string>{
                           "540002AB user 1 entity 0:0", "  550006A1 0 0 Array [filer]",
                           "  550006A3 0 0 Kubernetes secret changed from [old login] to [new login]"}));
         }},
        {"an edit that drops the credential deletes the association", 42, 0,
         [] {
             // The seed holds a single association, so a count of 0 means that the entry's own was
             // deleted and no other was put in its place.
             EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc"), 0);
             // The library keeps "none" as 0.
             EXPECT_EQ(number("SELECT CredentialId FROM SMControlHost WHERE ControlHostId = 42"), 0);
             // No credential now: its change is not named, the host's user and password are.
             EXPECT_EQ(recordedAudits(),
                       (std::vector<std::string>{"540002AB user 1 entity 0:0", "  550006A1 0 0 Array [filer]",
                                                 "  550006A5 0 0 User name changed from [] to [admin]"}));
         }},
        {"an edit with the same credential changes no association", 42, 8,
         [] {
             // The count alone would also hold if the row had been deleted and created anew. The
             // id 30 on the next line shows that the same association was kept.
             EXPECT_EQ(number("SELECT count(*) FROM APP_CredentialAssoc"), 1);
             EXPECT_EQ(number("SELECT CredentialId FROM SMControlHost WHERE ControlHostId = 42"), 30);
             EXPECT_FALSE(audits(Msg::KubernetesSecretChanged));
         }},
    };
    // An ASSERT that fails directly in this loop ends the whole test, so later cases are not run
    // on the result of a failed save.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases change or delete association 30, and both adds use the name "added". Without
        // the reseed an edit would start from the wrong credential and the second add would meet
        // the first one's row.
        seed();
        ArrayClientDetails details = entry(c.id, c.id ? "filer" : "added", c.credential);
        std::string text;
        ASSERT_EQ(save(details, text), 0) << text;
        const long long id =
            number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = ?1", {c.id ? "filer" : "added"});
        // For an add the request held 0, so this shows that the save filled in the new id; for an
        // edit it shows that 42 was left as it was.
        EXPECT_EQ(details.arrayInfo.array.id, static_cast<uint32_t>(id));
        // The console learns the new id from the text of an add, for example "43", while an edit
        // answers with an empty text.
        EXPECT_EQ(text, c.id ? "" : std::to_string(id));
        long long operation = 0;
        lastAudit(&operation);
        EXPECT_EQ(operation, c.id ? kEdited : kAdded);
        c.check();
    }
}

// An edit to another credential with each of its reads denied: a read of
// the entry, of either credential or of the access nodes fails the save
// with its text, and nothing of it is kept.
TEST_F(ArraySave, AnEditWithEachReadDenied) {
    // The details are built anew for every run because a save writes into them. The returned line
    // becomes the first line of the outcome, with the result code and the text.
    const auto answer = [] {
        ArrayClientDetails details = entry(42, "filer", 9);
        std::string text;
        const long rc = save(details, text);
        return "save " + std::to_string(rc) + ": " + text + "\n";
    };
    // byRead() spreads each set of numbers into single map entries, so {2, 3} gives two entries
    // with one text; 0 denies nothing. Reads 1 to 5 answer -1, with read 5 giving the configuring
    // step's message. Reads 6 to 10 answer 23, and by then rows have been written that the
    // rollback must take back. Read 7 repeats the text of read 1, while read 10 differs from 8 and
    // 9 just by the full stop, so the texts have to be kept exact.
    const std::map<int, std::string> expected = byRead({
        {{0}, R"(save 0: 
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=42
+ APP_CredentialAssoc id=31 credentialId=9 entityType=153 entityId=42
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=31
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x550006A3 text=Kubernetes secret changed from [old login] to [new login]
)"},
        {{1}, R"(save -1: Failed to get array info from db for array [filer]
rows: none
records: none
)"},
        {{2, 3}, R"(save -1: Failed to update Array Details
rows: none
records: none
)"},
        {{4}, R"(save -1: Failed to edit array details.
rows: none
records: none
)"},
        {{5}, R"(save -1: The array could not be configured. Please check the log for details.
rows: none
records: none
)"},
        {{6}, R"(save 23: Failed to create association Id for array [filer] for credential Id [9]
rows: none
records: none
)"},
        {{7}, R"(save 23: Failed to get array info from db for array [filer]
rows: none
records: none
)"},
        {{8, 9}, R"(save 23: Failed to set array details
rows: none
records: none
)"},
        {{10}, R"(save 23: Failed to set array details.
rows: none
records: none
)"},
    });
    // Made before the counting run below, which denies nothing and therefore commits a real edit.
    const SavedRows saved;
    // Pins the number of reads to the highest number in the table above. If the save gains a read,
    // this fails and calls for a new expectation, where otherwise the last read would go untested.
    EXPECT_EQ(runWithReadDenied(0, answer).reads, 10);
    for (const auto& [nth, outcome] : expected) {
        // Needed before the first pass too, since the counting run has already replaced the
        // association. Run 0 expects association 30 to be there again and the new one to get id 31
        // once more.
        saved.restore();
        EXPECT_EQ(runWithReadDenied(nth, answer).outcome, outcome) << "read " << nth << " denied";
    }
}

// Each write of an edit refused in turn, on the two roads that change the
// credential association (dropped, replaced): each failure answers its
// step's text and keeps nothing, the audit included.
TEST_F(ArraySave, AnEditWithEachWriteRefused) {
    // Shared by writes 1 to 3 on both roads, which all fall in the configuring step. The log has
    // the "Configuring" line but no "Completed" line, and that is what separates these failures
    // from the ones failedAfter() describes.
    const std::string configureFailed = R"(save -1: The array could not be configured. Please check the log for details.
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Failed to configure array[filer]. DB Err[-1:write refused] Exiting...
)";
    // A step after the procedure that fails: its text, nothing kept.
    const auto failedAfter = [](const std::string& text) {
        // By this point the configuring step has succeeded, so the log shows "Completed
        // configuration" even though the save fails and no row is kept. The result is 19 here,
        // against 23 for a read denied after the same step.
        return "save 19: " + text + R"(
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)";
    };
    // A credential of 0 drops the association and 9 replaces it. Each choice leads to a different
    // series of writes and so needs a table of its own.
    struct Case {
        const char* name;
        int credential;
        std::map<int, std::string> expected;  // by write refused, 0 none
    };
    // The two roads part after write 4, the delete of association 30. Dropping goes straight on to
    // update the entry, giving five writes; replacing first creates the new association as write 5
    // and updates the entry as write 6. A write added to the save moves these numbers.
    const Case cases[] = {
        {"the credential dropped", 0,
         byRead({{{0}, R"(save 0: 
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=42
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x550006A5 text=User name changed from [] to [admin]
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
                 {{1, 2, 3}, configureFailed},
                 {{4}, failedAfter("Failed to delete association Id [30] for array [filer]")},
                 {{5}, failedAfter("Failed to update association Id for array [filer]")}})},
        {"the credential replaced", 9,
         byRead({{{0}, R"(save 0: 
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=42
+ APP_CredentialAssoc id=31 credentialId=9 entityType=153 entityId=42
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=31
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x550006A3 text=Kubernetes secret changed from [old login] to [new login]
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
                 {{1, 2, 3}, configureFailed},
                 {{4}, failedAfter("Failed to delete association Id [30] for array [filer]")},
                 {{5}, failedAfter("Failed to create association Id for array [filer] for credential Id [9]")},
                 {{6}, failedAfter("Failed to update association Id for array [filer]")}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The lambda is run once for each write to refuse and once with none refused. The second
        // case expects association 30 again although nothing here reseeds, so the helper has to
        // leave the rows as it found them.
        const std::map<int, std::string> outcomes = each_write_refused::outcomes([&c] {
            // Taken inside the run, so the listed changes are those of this save alone and not of
            // an earlier run.
            const RowSnapshot before = RowSnapshot::take();
            ArrayClientDetails details = entry(42, "filer", c.credential);
            std::string text;
            const long rc = save(details, text);
            return outcomeText("save " + std::to_string(rc) + ": " + text + "\n",
                               before.changesTo(RowSnapshot::take()));
        });
        // Comparing the whole map also checks the number of writes: a write without an
        // expectation, or an expectation without a write, fails as well.
        EXPECT_EQ(outcomes, c.expected);
    }
}

// The type bits and the flags go to the columns the details read them from.
TEST_F(ArraySave, TheTypeAndFlagsGoWhereTheDetailsReadThem) {
    // Two similar numbers go to two similarly named columns: arrayType to SMHostFlags and flags to
    // Flags. The values 6 and 64 differ so that a swap would show, and 6 has two bits set, so
    // keeping only one of them would show too.
    ArrayClientDetails added = entry(0, "typed", 0);
    added.arrayInfo.arrayType = 6;
    added.arrayInfo.flags = 64;
    std::string text;
    ASSERT_EQ(save(added, text), 0) << text;
    EXPECT_EQ(number("SELECT SMHostFlags FROM SMControlHost WHERE SMArrayId = 'typed'"), 6);
    EXPECT_EQ(number("SELECT Flags FROM SMControlHost WHERE SMArrayId = 'typed'"), 64);
}

// The parameters of an added and an edited entry, in the tables' order.
TEST_F(ArraySave, AuditParametersInOrder) {
    ArrayClientDetails added = entry(0, "added", 0);
    // The identifier is set to show that it has no parameter of its own: the list of ids expected
    // below does not mention it.
    added.arrayInfo.uniqueIdentifier = "u-1";
    std::string text;
    ASSERT_EQ(save(added, text), 0) << text;
    long long operation = 0;
    std::vector<long long> ids;
    for (const auto& param : lastAudit(&operation)) ids.push_back(param.first);
    // The two nodes yield different messages, since node-a comes with pruning and node-b without.
    // The flag message closes the list even though the flag is off; an add states its flag either
    // way.
    EXPECT_EQ(ids, (std::vector<long long>{Msg::Vendor, Msg::Array, Msg::ControlHost, Msg::UserName,
                                           Msg::NetAppArrayArrayOption, Msg::Description, Msg::AccessNodeAddedPruning,
                                           Msg::AccessNodeAdded, Msg::ArrayFlag2Off}));

    // Credential 8 is the seeded one, so neither a credential nor a user change enters the record,
    // and the parameters below stem from the four alterations that follow.
    ArrayClientDetails edit = entry(42, "filer", 8);
    edit.arrayInfo.controlHost = "filer2.example";
    edit.arrayInfo.description = "second";
    // Only the flag is cleared and the bit 0x40000 stays in the option. The expected "pruning
    // disabled" message thus shows that the flag decides.
    edit.arrayControllers[0].options[0].enabled = false;  // node-a loses pruning
    // Putting another id in the same place is not seen as a change of one node: 23 is recorded as
    // added and 22 as removed. The option of this place is off, so node-c is added without
    // pruning.
    edit.arrayControllers[1].controller.id = 23;          // node-b replaced by node-c
    ASSERT_EQ(save(edit, text), 0) << text;
    // An empty text means that just the message id is compared for that parameter. In the record
    // the added node comes first, then the node whose pruning changed, then the removed one,
    // whatever their places in the request.
    std::vector<std::pair<long long, std::string>> expected{
        {Msg::Array, "Array [filer]"},        {Msg::ControlHostChanged, ""},
        {Msg::DescriptionChanged2, ""},       {Msg::AccessNodeAdded, "Access node [node-c] added"},
        {Msg::PruningDisabledAccessNode, ""}, {Msg::AccessNodeRemoved, "Access node [node-b] removed"}};
    auto params = lastAudit(&operation);
    // The loop below indexes both lists with one counter, so differing lengths have to end the
    // test here.
    ASSERT_EQ(params.size(), expected.size());
    for (size_t i = 0; i < params.size(); ++i) {
        EXPECT_EQ(params[i].first, expected[i].first) << i;
        if (!expected[i].second.empty()) {
            EXPECT_EQ(params[i].second, expected[i].second) << i;
        }
    }
}

// The parameters each kind of change adds to the record of an add or of an
// edit of entry 42 (NetApp array option 2, flag 2 off, node-a pruning), in
// each run whole.
TEST_F(ArraySave, TheParametersOfEachChange) {
    // A change can be made on either side: "before" alters the stored row and "change" alters the
    // request. Clearing flag 2, for instance, needs the flag stored first, because the default
    // request already sends it clear.
    struct Case {
        const char* name;
        int id;
        std::function<void()> before;
        std::function<void(ArrayClientDetails&)> change;
        std::string outcome;  // the whole run
    };
    // The order of the cases matters, since new ids continue across reseeds: the three adds get
    // entries 43, 44 and 45. Each seed() uses up two access node ids, so SetUp() takes 1 and 2,
    // the first case's seed 3 and 4, and its add 5 and 6. Rows are listed in text order, which
    // puts id 10 before id 9. Note also that an add without a credential stores CredentialId -1,
    // whereas an edit that drops it stores 0.
    const Case cases[] = {
        {"an add without array option", 0, [] {}, [](ArrayClientDetails& e) { e.arrayInfo.arrayType = 0; },
         R"(save 0: 43
rows:
+ SMArrayController ArrayControllerId=5 ControlHostId=43 ClientId=21 AssocId=0 AssocType=0 Options=262144 Flag=0 LastSuccessfulAccessTime=0
+ SMArrayController ArrayControllerId=6 ControlHostId=43 ClientId=22 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
+ SMControlHost ControlHostId=43 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=added SMHostIP= SMHostName=added.example SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [added]
  messageId=0x5500071F text=Control host [added.example]
  messageId=0x55000721 text=User name [admin]
  messageId=0x5500071A text=NetApp array with no array options
  messageId=0x55000716 text=Description [first]
  messageId=0x55000714 text=Access node [node-a] added with pruning
  messageId=0x55000715 text=Access node [node-b] added
  messageId=0x5500071E text=Array flag 2 is off
log:
error setArrayDetails: Configuring Array entities for [added]
error setArrayDetails: Completed configuration of array[added]
)"},
        {"an add with array option 1", 0, [] {}, [](ArrayClientDetails& e) { e.arrayInfo.arrayType = 1; }, R"(save 0: 44
rows:
+ SMArrayController ArrayControllerId=10 ControlHostId=44 ClientId=22 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
+ SMArrayController ArrayControllerId=9 ControlHostId=44 ClientId=21 AssocId=0 AssocType=0 Options=262144 Flag=0 LastSuccessfulAccessTime=0
+ SMControlHost ControlHostId=44 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=added SMHostIP= SMHostName=added.example SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=1 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [added]
  messageId=0x5500071F text=Control host [added.example]
  messageId=0x55000721 text=User name [admin]
  messageId=0x5500071B text=NetApp array with array option 1
  messageId=0x55000716 text=Description [first]
  messageId=0x55000714 text=Access node [node-a] added with pruning
  messageId=0x55000715 text=Access node [node-b] added
  messageId=0x5500071E text=Array flag 2 is off
log:
error setArrayDetails: Configuring Array entities for [added]
error setArrayDetails: Completed configuration of array[added]
)"},
        {"an add with flag 2", 0, [] {}, [](ArrayClientDetails& e) { e.arrayInfo.flags = 2; }, R"(save 0: 45
rows:
+ SMArrayController ArrayControllerId=13 ControlHostId=45 ClientId=21 AssocId=0 AssocType=0 Options=262144 Flag=0 LastSuccessfulAccessTime=0
+ SMArrayController ArrayControllerId=14 ControlHostId=45 ClientId=22 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
+ SMControlHost ControlHostId=45 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=added SMHostIP= SMHostName=added.example SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=2 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [added]
  messageId=0x5500071F text=Control host [added.example]
  messageId=0x55000721 text=User name [admin]
  messageId=0x5500071C text=NetApp array with array option 2
  messageId=0x55000716 text=Description [first]
  messageId=0x55000714 text=Access node [node-a] added with pruning
  messageId=0x55000715 text=Access node [node-b] added
  messageId=0x5500071D text=Array flag 2 is on
log:
error setArrayDetails: Configuring Array entities for [added]
error setArrayDetails: Completed configuration of array[added]
)"},
        {"an edit setting flag 2", 42, [] {}, [](ArrayClientDetails& e) { e.arrayInfo.flags = 2; }, R"(save 0: 
rows:
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=2 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=30
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x5500071D text=Array flag 2 is on
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edit clearing flag 2", 42, [] { sql("UPDATE SMControlHost SET Flags = 2 WHERE ControlHostId = 42"); },
         [](ArrayClientDetails&) {}, R"(save 0: 
rows:
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=2 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=30
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x5500071E text=Array flag 2 is off
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edit adding array option 2", 42,
         [] { sql("UPDATE SMControlHost SET SMHostFlags = 0 WHERE ControlHostId = 42"); }, [](ArrayClientDetails&) {},
         R"(save 0: 
rows:
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=30
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000718 text=NetApp array option 2 set
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edit of the password", 42, [] {},
         [](ArrayClientDetails& e) {
             // Without a credential the entry uses its own account again, so the record names the
             // user change from empty to "admin" next to the password change.
             e.arrayInfo.credential.credentialId = 0;
             e.arrayInfo.userPassword.password = kPlainPassword;
             // An edit announces a new password by this flag; the add in
             // PasswordsOnlyInTheirStoredForm gets its password stored without it. The expected
             // row shows a mark for the sealed value, and the record says just "Password changed".
             e.arrayInfo.passwordChanged = true;
         },
         R"(save 0: 
rows:
- APP_CredentialAssoc id=30 credentialId=8 entityType=153 entityId=42
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName=admin SMHostPassword=<sealed#1> SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x550006A5 text=User name changed from [] to [admin]
  messageId=0x550006A4 text=Password changed
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
        {"an edit giving node-b pruning", 42, [] {},
         [](ArrayClientDetails& e) {
             // Both halves of the option are set, the flag and the bit, since entry() gave node-b
             // neither. The access node row keeps its id 24 and only its Options go from 0 to
             // 262144, so the node is updated in place.
             e.arrayControllers[1].options[0].enabled = true;
             e.arrayControllers[1].options[0].option.id = 0x40000;
         },
         R"(save 0: 
rows:
- SMArrayController ArrayControllerId=24 ControlHostId=42 ClientId=22 AssocId=0 AssocType=0 Options=0 Flag=0 LastSuccessfulAccessTime=0
+ SMArrayController ArrayControllerId=24 ControlHostId=42 ClientId=22 AssocId=0 AssocType=0 Options=262144 Flag=0 LastSuccessfulAccessTime=0
- SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=30
+ SMControlHost ControlHostId=42 SnapShotEngineId=3 SnapVendorName=NetApp SMArrayId=filer SMHostIP= SMHostName=filer.example SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=2 SMHostStatus=0 SMHostDescription=first SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=0 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=30
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [filer]
  messageId=0x55000712 text=Pruning enabled on access node [node-b]
log:
error setArrayDetails: Configuring Array entities for [filer]
error setArrayDetails: Completed configuration of array[filer]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed();
        // Runs after seed(), which would overwrite it, and before the snapshot below, which would
        // otherwise count it among the changes of the save.
        c.before();
        // An edit keeps the seeded credential 8 and an add has none, so the credential adds
        // nothing to the record unless the case itself alters it.
        ArrayClientDetails details = entry(c.id, c.id ? "filer" : "added", c.id ? 8 : 0);
        c.change(details);
        std::string text;
        const RowSnapshot before = RowSnapshot::take();
        const long rc = save(details, text);
        // Row changes, audit and log are compared as one text, so an extra changed column or an
        // extra message fails the case just as a missing one does.
        EXPECT_EQ(outcomeText("save " + std::to_string(rc) + ": " + text + "\n", before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// Passwords reach the row, the values and the procedure only in their
// stored form; no row, audit or log line holds the plain text.
TEST_F(ArraySave, PasswordsOnlyInTheirStoredForm) {
    // Opened before the first save, so the search at the end covers the lines of both saves.
    EvLogCapture log;
    // The name holds characters that have a meaning in markup. The row must be found under exactly
    // this name and the audit must quote it unchanged, so any escaping on the way has to be
    // undone.
    ArrayClientDetails details = entry(0, "secret & <array>", 0);
    details.arrayInfo.userPassword.password = kPlainPassword;
    // Both describe the same configuration, id 5 of type 12, but are sent in different saves. The
    // first carries a password with its flag set, the second a ready value with the flag clear.
    SnapConfig modified, kept;
    modified.masterConfigId = kept.masterConfigId = 5;
    modified.valueType = kept.valueType = 12;
    modified.modified = true;
    modified.userPassword.password = kConfigPassword;
    kept.value = "as sent";
    details.snapConfigs.configs = {modified};
    std::string text;
    ASSERT_EQ(save(details, text), 0) << text;
    const std::string stored =
        rows("SELECT SMHostPassword FROM SMControlHost WHERE SMArrayId = 'secret & <array>'")[0][0].asText();
    // The form check shows that the column holds a sealed password; the next line shows that it is
    // the right one, since opening it gives back what was sent.
    EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
    EXPECT_EQ(openPassword(stored), kPlainPassword);
    const std::string value = rows("SELECT ValueStr FROM SMConfigs WHERE MasterConfigId = 5")[0][0].asText();
    EXPECT_TRUE(KZPassword::isStoredForm(value.c_str())) << value;

    // A value whose flag is clear is kept as the console sent it.
    ArrayClientDetails edit = entry(static_cast<int>(number("SELECT ControlHostId FROM SMControlHost WHERE "
                                                            "SMArrayId = 'secret & <array>'")),
                                    "secret & <array>", 0);
    // The second save replaces the sealed value with the text as it was sent. Its record, the last
    // two lines of the audit list below, names only the array and not the configuration change.
    edit.snapConfigs.configs = {kept};
    ASSERT_EQ(save(edit, text), 0) << text;
    EXPECT_EQ(rows("SELECT ValueStr FROM SMConfigs WHERE MasterConfigId = 5")[0][0].asText(), "as sent");
    // This edit came with an empty password and without the changed flag. The column must still
    // hold the very same stored form, so an empty password does not wipe the old one.
    EXPECT_EQ(rows("SELECT SMHostPassword FROM SMControlHost WHERE SMArrayId = 'secret & <array>'")[0][0].asText(),
              stored);

    // Neither secret contains % or _, so LIKE takes it literally. The configuration value was
    // checked above by its form, and the audit is covered by the full comparison below.
    for (const char* secret : {kPlainPassword, kConfigPassword}) {
        for (const EvLogLine& line : log.lines()) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        EXPECT_EQ(number("SELECT count(*) FROM SMControlHost WHERE SMHostPassword LIKE ?1",
                         {std::string("%") + secret + "%"}),
                  0);
    }
    // The records name the array and its account, never a password.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "540002A9 user 1 entity 0:0", "  55000722 0 0 Vendor [NetApp]",
                  "  550006A1 0 0 Array [secret & <array>]", "  5500071F 0 0 Control host [secret & <array>.example]",
                  "  55000721 0 0 User name [admin]", "  5500071C 0 0 NetApp array with array option 2",
                  "  55000716 0 0 Description [first]", "  55000714 0 0 Access node [node-a] added with pruning",
                  "  55000715 0 0 Access node [node-b] added", "  5500071E 0 0 Array flag 2 is off",
                  "540002AB user 1 entity 0:0", "  550006A1 0 0 Array [secret & <array>]"}));
    // Shows that the procedure's input was logged at all. Without that line the search for the
    // secrets could succeed simply because there was nothing to search.
    EXPECT_TRUE(log.contains("Input to stored procedure"));
}

// Under multi-site two NetApp entries may share a name: an add is told
// apart by its unique identifier, and found again by it.
TEST_F(ArraySave, MultiSiteNetAppEntriesShareAName) {
    // The stored entry gets an identifier of its own, so that it differs from the added one by
    // identifier while both are called "filer".
    sql("UPDATE SMControlHost SET UniqueIdentifier = 'u-42' WHERE ControlHostId = 42");
    // Turns multi-site on for this test. seed() does not touch MMConfigs, so a reseed within the
    // test would leave the setting in place.
    sql("INSERT INTO MMConfigs (name, value) VALUES ('MMS2_CONFIG_SNAP_MULTI_TENANT_SITE', 1)");
    ArrayClientDetails details = entry(0, "filer", 0);
    details.arrayInfo.uniqueIdentifier = "u-2";
    std::string text;
    ASSERT_EQ(save(details, text), 0) << text;
    // The add must make a new row. Had the save matched by name alone, it would have come back
    // with the id of the existing entry, 42.
    EXPECT_NE(details.arrayInfo.array.id, 42u);
    // The name now matches two rows, so the identifier is needed to pick the new one, and its id
    // must be the one the save wrote back.
    EXPECT_EQ(number("SELECT ControlHostId FROM SMControlHost WHERE SMArrayId = 'filer' AND UniqueIdentifier = "
                     "'u-2'"),
              details.arrayInfo.array.id);
    EXPECT_EQ(text, std::to_string(details.arrayInfo.array.id));
    // number() reads a numeric result, so the text comparison is done in SQL, where it gives 1
    // when equal.
    EXPECT_EQ(number("SELECT SMHostDescription = 'first' FROM SMControlHost WHERE ControlHostId = 42"), 1);
}

// Only an edit takes the lock; an edit of an entry that is not stored fails
// before it and releases nothing.
TEST_F(ArraySave, EditLock) {
    struct Case {
        const char* name;
        int id;
        long result;
        bool locked;
    };
    // The cases share one seed, which works because the first edit changes nothing that the others
    // need. Id 77 is not stored although its request is named "filer" like entry 42; the failure
    // shows that the row to edit is looked up by id and not by name.
    const Case cases[] = {{"an edit locks its entry", 42, 0, true},
                          {"an add takes no lock", 0, 0, false},
                          {"a missing before row", 77, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case keeps the lock lines of the first from being found in the
        // next two.
        EvLogCapture log;
        ArrayClientDetails details = entry(c.id, c.id == 0 ? "fresh" : "filer", 8);
        std::string text;
        EXPECT_EQ(save(details, text), c.result) << text;
        // Both log lines must be present or absent together: a lock that is taken is released, and
        // a save that never took one does not report a release.
        EXPECT_EQ(log.contains("Setting lock for editing array["), c.locked);
        EXPECT_EQ(log.contains("UnSetting lock for editing array[filer]. "), c.locked);
        if (c.result) {
            // The message quotes the name from the request, as there is no stored row 77 to take
            // one from.
            EXPECT_EQ(text, "Failed to get array info from db for array [filer]");
        }
    }
}

// Two edits of entry 42 from two threads both land, one after the other.
TEST_F(ArraySave, TwoEditsOfOneEntry) {
    // Starting at -1 means that an element no save has filled cannot pass for success. The vector
    // has its full size before the threads start, so nothing moves, and each thread writes an
    // element of its own, which needs no lock.
    std::vector<long> results(2, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < 2; ++i)
        threads.emplace_back([&results, i] {
            // Details and text are local to the thread and save() opens its own transaction, so
            // the threads share the database and the results vector. The loop counter is captured
            // by value because it changes while the threads run.
            ArrayClientDetails details = entry(42, "filer", 8);
            details.arrayInfo.description = "edit " + std::to_string(i);
            std::string text;
            results[i] = save(details, text);
        });
    // The results may be read only after both joins, and a std::thread destroyed while still
    // joinable would end the program.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(results, (std::vector<long>{0, 0}));
    // Each edit's record, in the order the two landed.
    const auto edits = [](const std::string& first, const std::string& second) {
        // The second record must start from the first edit's description. Had both edits read the
        // entry before either was stored, both would say "from [first]", so this text shows that
        // the second one waited and read afresh.
        return std::vector<std::string>{"540002AB user 1 entity 0:0",
                                        "  550006A1 0 0 Array [filer]",
                                        "  55000717 0 0 Description changed from [first] to [" + first + "]",
                                        "540002AB user 1 entity 0:0",
                                        "  550006A1 0 0 Array [filer]",
                                        "  55000717 0 0 Description changed from [" + first + "] to [" + second + "]"};
    };
    const std::vector<std::string> audits = recordedAudits();
    // Which thread gets there first is not fixed, so either order passes, but a mixture of the two
    // does not. The records are printed because a bare comparison would not show what was written.
    EXPECT_TRUE(audits == edits("edit 0", "edit 1") || audits == edits("edit 1", "edit 0"))
        << ::testing::PrintToString(audits);
}

}  // namespace array_save_test
