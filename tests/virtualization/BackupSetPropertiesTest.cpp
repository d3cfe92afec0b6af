/*
 * Sends set-properties requests for backup set 41 to the message handler and compares whole
 * outcomes: the XML answer, the changed rows, the audits and alerts recorded and the error lines
 * logged. request() builds a message that changes nothing, prop(), rules() and vm() fill it in,
 * and set() sends it between two row snapshots and leaves the comparison text in lastOutcome. That
 * string is shared and the next set() overwrites it, so a test reads it before sending again. The
 * tests of raw XML, denied reads, the content audit and the rights checks go past set(). The
 * expected texts rest on the ids that SetUp seeds.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Virtualization.h"
#include "msg/Common.h"
#include "platform/db/DbSql.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/event/EvAlertEx.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/EachReadDenied.h"
#include "virtualization/VirtualServerRights.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace backup_set_properties_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

namespace D = EVGui::ESXAutoDiscoverFields;
namespace B = EVGui::BackupsetPropFields;

// Backup set 41 of instance 31 with subclients 7 ("default") and 9, and a
// second backup set 42 of the instance ("second", the instance's default).
class BackupSetPropertiesTest : public VirtualServerFixture {
protected:
    // The base fixture runs first because the statements after it change what it has made: backup
    // set 41 is updated here, not inserted. The ids are picked by hand since the expected texts
    // and the SQL of the tests name them: subclients 7 and 9 under set 41, 11 under set 42, 13
    // under instance 32, and client 20 for the index server. A changed id has to be changed in the
    // outcomes that print it too.
    void SetUp() override {
        VirtualServerFixture::SetUp();
        Common::RegisterSubsystem();
        sql("DELETE FROM APP_Application");
        // Takes the default flag, the bit of value 8 in status, away from set 41, so that set 42,
        // inserted next with status 8, is the one that holds it. The test that moves the default
        // needs this start: 41 goes from 0 to 8 and 42 from 8 to 0.
        sql("UPDATE APP_BackupSetName SET status = 0 WHERE id = 41");
        // Sets 50 and 51 stand for the backup sets of two virtual machines. They become children
        // of set 41 through the APP_VMBackupSet rows below, and the index server tests look at
        // whether the change lands on them or on set 41 itself.
        sql("INSERT INTO APP_BackupSetName (id, name, status, GUID) VALUES (42, 'second', 8, 'guid-42'), "
            "(50, 'vm-a', 0, 'guid-50'), (51, 'vm-b', 0, '')");
        seedSubclient(5, 106, 31, 41, "default").id(7);
        seedSubclient(5, 106, 31, 41, "web").id(9);
        seedSubclient(5, 106, 31, 42, "default").id(11);
        // Same backup set 41 but instance 32, where the other subclients are in instance 31. The
        // test of the content audit passes this subclient's id 13 together with instance 32 and
        // expects an audit without a line for the subclient.
        seedSubclient(5, 106, 32, 41, "Do Not Backup").id(13);
        // The columns are the VM's client, the parent and the child, so clients 8 and 9 link
        // children 50 and 51 to parent 41. Without these rows a request for instance 31 would have
        // no child backup set to move to another index server.
        sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (8, 41, 50), "
            "(9, 41, 51)");
        // The index server requests give this client by name alone. The handler has to find its
        // id, so the 20 picked here is what the expected property rows show as attrVal=20.
        seedClient(20, "index-node");
    }

    // The ids name client 5, agent 106, instance 31 and backup set 41, and no setting is filled
    // in, so sent as it stands the request succeeds and records nothing. A test adds the settings
    // it is about, and whatever its outcome shows comes from those. Each call builds a new
    // message, so nothing set for one request carries over to a later one in the same test.
    static EVGui::SetBackupsetPropertyReq request() {
        EVGui::SetBackupsetPropertyReq r;
        auto* appId = prop(r).getObjectAccessor(true, B::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, 31);
        appId->setint64(EVGui::AppIdFields::backupSetId, 41);
        return r;
    }
    // Gives a reference into the request, valid while the request lives. The record is made when
    // it is not there yet and found again when it is, so repeated calls add to the same
    // properties: a test can set the name on the appId that request() filled and keep the ids in
    // it.
    static FkMessageBase& prop(EVGui::SetBackupsetPropertyReq& r) {
        return *r.getObjectAccessor(true, EVGui::SetBackupsetPropertyReqFields::backupSetProp);
    }
    // The discovery settings are a record inside the properties, and calling this creates it even
    // if no field is set afterwards. The default flag and the guest systems are set through it
    // too, not just the fields about discovery.
    static FkMessageBase& rules(EVGui::SetBackupsetPropertyReq& r) {
        return *prop(r).getObjectAccessor(true, B::autoDiscover);
    }
    // Appends one VM entry to the request's content list. Operation 1 adds the VM to the
    // subclient, 2 deletes it and 3 stores it afresh; the tests also send 7, which is logged as
    // unknown, and 0, which leaves no row and no log line. The entries are handled in the order of
    // these calls, so a test lists those of one subclient next to each other and then goes on to
    // the next subclient.
    static void vm(EVGui::SetBackupsetPropertyReq& r, int operation, const char* name, unsigned long subclient) {
        namespace V = EVGui::VMEntitySubclientAssociationFields;
        auto* list = prop(r).getlistobject<EVGui::VMEntitySubclientAssociation>(B::vmContent, true);
        EVGui::VMEntitySubclientAssociation entry;
        entry.setint64(V::operation, operation);
        entry.setstring(V::vmName, name);
        entry.setstring(V::hostName, "esx1");
        // The GUID is made from the name, so the same name in a later request means the same VM.
        // It becomes the attrName of the stored row, while the value holds the name and host with
        // their lengths in front: beta on esx1 is stored as 4:beta4:esx11:0, that is 4:beta,
        // 4:esx1 and 1:0. A longer name therefore changes both parts of an expected row.
        entry.setstring(V::vmGuid, std::string("guid-") + name);
        // The field takes a signed 64-bit number while the parameter is unsigned long, so the
        // conversion is spelled out. The small ids of the seeds fit both types.
        entry.setint64(V::subclientId, static_cast<int64_t>(subclient));
        list->push_back(entry);
    }
    // Sends the request as the given user, the administrator unless a test says otherwise, and
    // returns the decoded answer. The wider result, with rows, records and log, goes to
    // lastOutcome instead of the return value, so a test can check failure() first and compare the
    // full text after it.
    static XmlAnswer set(const EVGui::SetBackupsetPropertyReq& r, uint32_t user = kAdmin) {
        Envelope env;
        caller(env, user);
        // Taken after the caller is set up and right before the call, so that what earlier
        // requests and the test's own SQL wrote is part of the starting state. This is why a test
        // can send several requests and still see just the last one's changes.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        // The second snapshot is taken inside this statement, after the handler has returned. The
        // text joins the answer with the difference between the two snapshots, so a request that
        // was rolled back shows as rows: none, whatever it had written in between.
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    // Reads the value of one property of set 41 that is in force. A replaced or removed value
    // stays in the table with its time in modified, so the condition modified = 0 is what picks
    // the current one. Properties of other backup sets, such as the children 50 and 51, are
    // outside this query and need their own SQL.
    static std::string property(const char* name) {
        const std::vector<std::string> values =
            column(std::string("SELECT attrVal FROM APP_BackupSetProp WHERE componentNameId = 41 AND modified = 0 AND "
                               "attrName = '") +
                   name + "'");
        // No row gives an empty string, which the rollback tests use as their sign that a setting
        // was not stored. The first value is enough because a change closes the old row before it
        // adds the new one, so one row per name has modified = 0.
        return values.empty() ? "" : values[0];
    }
};

// The plain request is the base line for the other tests: it names the backup set and nothing
// else. It must succeed, and must leave audits, alerts and events empty, since otherwise a record
// in another test could come from the request itself and not from the setting under test.
TEST_F(BackupSetPropertiesTest, ARequestThatChangesNothingRecordsNothing) {
    XmlAnswer answer = set(request());
    EXPECT_EQ(answer.failure().first, 0) << answer.xml;
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// Sends five changes at once to pin both what is stored and the order in which it is reported. The
// properties get ids 1 to 4 in the order discovery, discovery type, backup type, list, and the
// messages follow the same order with the rename between the backup type and the list. A step
// moved in the handler changes the row ids, the audit lines and the alert's sequence numbers
// together.
TEST_F(BackupSetPropertiesTest, DiscoveryRulesAreWrittenWithTheirMessages) {
    EVGui::SetBackupsetPropertyReq r = request();
    rules(r).setint64(D::autoDiscover, 1);
    // Type 7 has no message of its own, so the alert reports it with the number, as Discovery type
    // [7], and the audit leaves it out. That is why the alert below has five comments and the
    // audit four.
    rules(r).setint64(D::autoDiscoverType, 7);
    // Nothing is stored for the backup type yet, so the message reads from [] to [DISK_LEVEL]: the
    // old name is empty and 3 is shown by its name. The row itself keeps the number, attrVal=3.
    prop(r).setint64(B::backupType, 3);
    // The appId record serves two ends: its ids say which backup set is meant and its name says
    // what it is to be called. A name other than the stored one renames the set. The audit still
    // lists the set as defaultBackupSet, the name it had when the request came in.
    prop(r).getObjectAccessor(true, B::appId)->setstring(EVGui::AppIdFields::backupSetName, "renamed");
    // A discovery list is stored as one property whose value is the whole list in XML, not as a
    // row per entry. The entry below has just a name, and so the stored element carries vmName and
    // no other attribute.
    auto* pools = rules(r).getlistobject<EVGui::VMEntitySubclientAssociation>(D::resourcePools, true);
    pools->emplace_back().setstring(EVGui::VMEntitySubclientAssociationFields::vmName, "pool-a");
    // ASSERT_EQ leaves the test when the request was refused, so the checks below run on a stored
    // change or not at all.
    ASSERT_EQ(set(r).failure().first, 0);
    // In the rows part a minus marks a row as it was and a plus as it is now, so an update in
    // place shows as a pair with the same id, like row 41 here. A changed time is printed as a
    // placeholder, which keeps the text independent of the clock, while a zero stays 0. Rows that
    // share a sequence number in the alert belong to one comment: the comment itself, then one row
    // for each of its arguments.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=41 attrName=Resource Pools attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMEntitySubclientAssociationList><entries vmName="pool-a" /></EVGui_VMEntitySubclientAssociationList> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
  messageId=0x550001C0 text=Discovery list changed
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]\nDiscovery list changed
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
  eventMessageId=0x4A00003F commentMessageId=0x53000140 argumentType=14 sequence=5
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Automatic discovery switched on; Discovery type [7]; Backup type changed from [] to [DISK_LEVEL]; Backup set renamed from [defaultBackupSet] to [renamed]; Discovery list changed]
)");
    // The same values read back by property(), which looks at rows in force. The outcome above
    // shows that rows were written; this shows that a reader who asks for the current value gets
    // them.
    EXPECT_EQ(property("ESX Auto Discover"), "1");
    EXPECT_EQ(property("ESX Auto Discover Type"), "7");
    EXPECT_EQ(property("VS Backup Type"), "3");
    // Looks for the pool's name within the value, since the value is an XML text with a header and
    // a list element around the entry.
    EXPECT_NE(property("Resource Pools").find("pool-a"), std::string::npos);
    // The rename keeps the row and its id and changes the name in it. Subclients and properties
    // point at the set by id 41, so they need no change of their own.
    EXPECT_EQ(column("SELECT name FROM APP_BackupSetName WHERE id = 41"), std::vector<std::string>{"renamed"});
    // Discovery on, its type, the backup type's names, the rename and the
    // list; type 7 is on the alert alone.
    EXPECT_EQ(recordedAudits(),
              vcenterAudit("540000E4", nullptr,
                           {
                               "  550001F3 0 0 Automatic discovery switched on",
                               "  5300032E 0 0 Backup type changed from [] to [DISK_LEVEL]",
                               "  530001DC 0 0 Backup set renamed from [defaultBackupSet] to [renamed]",
                               "  550001C0 0 0 Discovery list changed",
                           }));
    // The short form of the same alert: one line for the alert, then one per comment with its
    // arguments in square brackets. A comment without arguments, such as the one for the list, is
    // its id alone, and the missing old backup type is an empty pair of brackets.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1 client 5 agent 106 instance 31 backup set 41",
                                    "  530001BF",
                                    "  5300013E [7]",
                                    "  5300032E [] [DISK_LEVEL]",
                                    "  530001DC [defaultBackupSet] [renamed]",
                                    "  53000140",
                                }));
}

// The frame's own failures, each with its line: the message library not
// initialized, a request that does not decode, an answer that cannot be
// encoded (the answer then empty).
TEST_F(BackupSetPropertiesTest, TheFramesFailuresLogTheirLines) {
    // The three cases follow the handler's path: setting up the message library, decoding the
    // request, and encoding the answer after the work is done. The first two return 1 and still
    // deliver an XML answer with an error text. The third returns 0 with no XML at all, and its
    // log has the two lines of the settings step, which shows that the request had been carried
    // out before the answer failed.
    const struct Case {
        const char* name;
        // Both switches are off in the case that does not decode, because there the request text
        // itself, cut off before its end, is what fails.
        bool failInitialize, failSerialize;
        const char* xml;  // null: the request of the fixture
        const char* expected;
    } cases[] = {
        {"not initialized", true, false, "<EVGui_SetBackupsetPropertyReq/>", R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error setVirtualServerBackupSetProps: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"not decoded", false, false, "<EVGui_SetBackupsetPropertyReq", R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error setVirtualServerBackupSetProps: Error [32514] returned from unserialize.
)"},
        {"not encoded", false, true, nullptr, R"(answer: xml, result 0
rows: none
records: none
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error [32517] returned from respErr::serialize.
)"},
    };
    // The cases run on the same database without a reset between them. That works because none of
    // them changes a row or records anything, as each expected text states.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env);
        // One string serves both ways: it holds the request when the handler is called and the
        // answer when the handler returns. The request is therefore gone after the call, and a
        // case whose answer cannot be encoded has to leave it empty, not with the request still in
        // it.
        std::string xml = c.xml ? c.xml : "";
        if (!c.xml) {
            // The fixture's request is encoded before the hooks are switched on below. With
            // failSerialize already on, this call would be the one to fail and the handler would
            // not be reached.
            ASSERT_EQ(request().serialize(xml, false), 0);
        }
        const RowSnapshot before = RowSnapshot::take();
        // The hooks are static switches and not tied to the envelope or the handler, so they stay
        // as they are until set again. They go on as late as possible, after the request is
        // encoded and the snapshot taken, so that the handler is what meets the failure.
        FkMessageTestHooks::failInitialize(c.failInitialize);
        FkMessageTestHooks::failSerialize(c.failSerialize);
        // Calls the handler itself with the raw text, because set() takes a message object and a
        // text that does not decode could not be made from one. The WholeApp temporary lives to
        // the end of this statement, which covers the call that uses it; splitting the statement
        // would need a named WholeApp.
        const long result =
            VirtualizationHandlers::of(WholeApp().app()).setVirtualServerBackupSetProps(&env.info(), xml);
        // Switched off again before the outcome is put together and before the next test, which
        // shares the same static switches. Both are reset no matter which one the case had set.
        FkMessageTestHooks::failInitialize(false);
        FkMessageTestHooks::failSerialize(false);
        // The answer text is built from the handler's return value and from the string it left
        // behind. The errorCode inside the XML is separate from that return value, so both appear
        // in the expected texts.
        EXPECT_EQ(outcomeText(xmlAnswerText(result, xml), before.changesTo(RowSnapshot::take())), c.expected);
    }
}

// Each known discovery type has its own comment and audit message; the
// change alone is audited (type 7 above is on the alert only).
TEST_F(BackupSetPropertiesTest, EachKnownDiscoveryTypeHasItsOwnMessages) {
    // Types 1 to 5 have their own pair of ids, one for the audit and one for the alert, with the
    // same wording. Type 6 has none and is reported like 7: on the alert with its number, and with
    // no audit at all as there is nothing else to put in it. The property ids run from 1 to 6 with
    // the cases, so a case inserted or moved changes the ids in the ones after it.
    const struct Case {
        int64_t type;
        const char* expected;
    } cases[] = {
        {1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001BF text=Discovery by host
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Discovery by host
  eventMessageId=0x4A00003F commentMessageId=0x5300013C argumentType=14 sequence=1
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Discovery by host]
)"},
        {2, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001BE text=Discovery by guest host name
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Discovery by guest host name
  eventMessageId=0x4A00003F commentMessageId=0x5300013D argumentType=14 sequence=1
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Discovery by guest host name]
)"},
        {3, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x5500021A text=Discovery by data store
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Discovery by data store
  eventMessageId=0x4A00003F commentMessageId=0x53000345 argumentType=14 sequence=1
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Discovery by data store]
)"},
        {4, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=4 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x5500021B text=Discovery by resource pool
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Discovery by resource pool
  eventMessageId=0x4A00003F commentMessageId=0x53000346 argumentType=14 sequence=1
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Discovery by resource pool]
)"},
        {5, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=5 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x55000288 text=Discovery by rules
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Discovery by rules
  eventMessageId=0x4A00003F commentMessageId=0x530003BC argumentType=14 sequence=1
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Discovery by rules]
)"},
        {6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=6 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Discovery type [6]
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=1 text=6
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Discovery type [6]]
)"},
    };
    // Each case starts from a backup set without a stored type. No records have to be cleared in
    // between, since set() reports just the difference made by its own request and the alerts of
    // earlier cases are in both snapshots.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Without this the second case would replace the type of the first, and its outcome would
        // also show the old row being closed. The ids go on counting after the rows are deleted,
        // which is why case 2 gets id 2 and not 1.
        sql("DELETE FROM APP_BackupSetProp");
        // The previous case left a time in modified. Set back to 0, the row differs again before
        // and after the request, so each outcome has the same pair of lines for set 41.
        sql("UPDATE APP_BackupSetName SET modified = 0 WHERE id = 41");
        EVGui::SetBackupsetPropertyReq r = request();
        // The type is sent without the autoDiscover flag. The two are separate settings, and the
        // outcome shows a row for the type and none for the flag.
        rules(r).setint64(D::autoDiscoverType, c.type);
        set(r);
        EXPECT_EQ(lastOutcome, c.expected);
    }
}

// The discovery rules, the backup type, a new name and a VM added to a
// subclient, with each of the request's reads denied in turn from the same
// stored rows each time.
TEST_F(BackupSetPropertiesTest, EachDeniedReadAnswersItsOutcomeWhole) {
    // The request combines settings with VM content, so that the reads for the rights, for the old
    // settings, for the names in both audits and for the subclient are all on its path. The
    // discovery list of the earlier test is left out, and the messages are the same without the
    // last one.
    EVGui::SetBackupsetPropertyReq r = request();
    rules(r).setint64(D::autoDiscover, 1);
    rules(r).setint64(D::autoDiscoverType, 7);
    prop(r).setint64(B::backupType, 3);
    // The rename tells apart the moments at which names are read. The audit of the settings shows
    // defaultBackupSet although it is recorded last, so its names were fetched before the rename.
    // The content audit shows renamed, so its names were fetched after it. An outcome with one
    // name blank can thus be matched to the audit it belongs to.
    prop(r).getObjectAccessor(true, B::appId)->setstring(EVGui::AppIdFields::backupSetName, "renamed");
    // Subclient 9 is named web, and this addition is what produces the first of the two audits,
    // the one of the content. The stored value 1:a4:esx11:0 is the one-letter name with its
    // length, then the host.
    vm(r, 1, "a", 9);
    // Keeps the contents of the tables this request writes to, taken before the first run. Put
    // back after a run, they make the next one start from the same rows, which is why the new
    // properties have the ids 1 to 3 in every outcome that stores them. A further table written by
    // the request would have to be added here.
    const each_read_denied::KeptTables kept(
        {"APP_BackupSetName", "APP_BackupSetProp", "APP_SubClientProp", "APP_Application", "APP_VMBackupSet"});
    // Sixteen different outcomes are listed, and the numbers after them have one entry for each
    // denied read in order, counting the outcomes from 0. Of the 22 reads, the first and the third
    // to sixth end in outcome 0, and the fourteenth to sixteenth in outcome 9. Outcome 10 is a
    // complete success, so one read can be denied without a trace in answer, rows or records.
    // Adding, removing or moving a read in the handler shifts this row of numbers even if the
    // texts stay as they are.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(
                                         [&] {
                                             // A fresh envelope for each run, so that an answer or
                                             // caller state from the run before does not reach the
                                             // next one.
                                             Envelope env;
                                             caller(env);
                                             // The outcomes fall into two groups. A denied read
                                             // for the rights, for a setting's old value or for
                                             // the subclient fails the request, and no row is
                                             // changed. A denied read for a name in an audit is no
                                             // failure: the changes are stored and the name's
                                             // brackets stay empty, as in 0x550000CA (). A refused
                                             // rights check is the one failure here that still
                                             // records something, its alert of condition 12.
                                             const XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
                                             // Returns the answer part alone, since rows and
                                             // records are added around this call by the helper.
                                             // The outcomes here have no log section, so the error
                                             // lines of a denied read are not compared.
                                             return xmlAnswerText(answer.result, answer.xml);
                                         },
                                         [&] { kept.restore(); }),
                                     {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Problem fetching properties for jOv. Consult Server Log for details." />
rows: none
records: none
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records:
alert alertId=3021 condition=12 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Permission denied for [Backupset Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Backupset Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [automatic discovery] could not be saved." />
rows: none
records: none
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [automatic discovery type] could not be saved." />
rows: none
records: none
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The setting [backup type] could not be saved." />
rows: none
records: none
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The request could not be completed." />
rows: none
records: none
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (web)
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)",
                                      R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=renamed refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=ESX Auto Discover attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=ESX Auto Discover Type attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=VS Backup Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=guid-a attrType=121 attrVal=1:a4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (renamed)
  messageId=0x550000D3 text=0x550000D3 ()
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550001F3 text=Automatic discovery switched on
  messageId=0x5300032E text=Backup type changed from [] to [DISK_LEVEL]
  messageId=0x530001DC text=Backup set renamed from [defaultBackupSet] to [renamed]
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Automatic discovery switched on\nDiscovery type [7]\nBackup type changed from [] to [DISK_LEVEL]\nBackup set renamed from [defaultBackupSet] to [renamed]
  eventMessageId=0x4A00003F commentMessageId=0x530001BF argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300013E argumentType=11 sequence=2 text=7
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300032E argumentType=11 sequence=3 text=DISK_LEVEL
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=defaultBackupSet
  eventMessageId=0x4A00003F commentMessageId=0x530001DC argumentType=11 sequence=4 text=renamed
)"},
                                     {0, 1, 0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 10, 11, 12, 13, 14, 15});
}

// One request for set 41 changes two rows: set 42 loses the flag and set 41 gets it, so the
// instance keeps a single default. The message is about set 41; that 42 lost its place is seen in
// the rows and not in the audit or the alert.
TEST_F(BackupSetPropertiesTest, TheDefaultMovesFromTheInstancesPreviousDefault) {
    EVGui::SetBackupsetPropertyReq r = request();
    // The flag is part of the discovery settings record although it concerns the backup set as a
    // whole. The value 1 asks for the move; 0 on a set that is the default clears it, which the
    // test of failing writes uses.
    rules(r).setint64(D::defaultBackupSet, 1);
    ASSERT_EQ(set(r).failure().first, 0);
    // The two log lines with error 524289 come from reading the old discovery flags, which are not
    // stored for this set. The request goes on and answers without an error, so these lines are an
    // expected part of the log in most outcomes here and no sign of a failed request.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_BackupSetName id=42 name=second refTime=0 modified=0 status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=guid-42
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=42 name=second refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=guid-42
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x530001DD text=The backup set is now the default of its instance
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=The backup set is now the default of its instance
  eventMessageId=0x4A00003F commentMessageId=0x530001DD argumentType=14 sequence=1
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [The backup set is now the default of its instance]
)");
    // The mask picks out the default bit, so the result is 8 or 0 and does not depend on what
    // other bits of status may hold.
    EXPECT_EQ(number("SELECT status & 8 FROM APP_BackupSetName WHERE id = 41"), 8);
    EXPECT_EQ(number("SELECT status & 8 FROM APP_BackupSetName WHERE id = 42"), 0);
}

// Entries of subclients 7, 7, 9: each subclient flushed once, its content
// audited when it gained or lost a VM; an operation 3 alone is no audit.
TEST_F(BackupSetPropertiesTest, VmContentIsFlushedPerSubclient) {
    // Two entries for subclient 7 and one for 9 test where one subclient ends and the next begins.
    // The last subclient has no following entry to mark its end, so a row for gamma proves that it
    // was stored as well.
    EVGui::SetBackupsetPropertyReq r = request();
    vm(r, 1, "alpha", 7);
    vm(r, 1, "beta", 7);
    // No row for gamma exists beforehand, and still operation 3 stores one. It does not count as a
    // gain, so subclient 9 gets its row but no audit; with operation 1 here there would be a
    // second audit, for web.
    vm(r, 3, "gamma", 9);
    ASSERT_EQ(set(r).failure().first, 0);
    // Both additions to subclient 7 are covered by one audit, which names the subclient in its
    // last line and not the VMs. The row of backup set 41 is not among the changes: content alone
    // leaves its modified time as it was.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=guid-alpha attrType=121 attrVal=5:alpha4:esx11:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=guid-beta attrType=121 attrVal=4:beta4:esx11:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=guid-gamma attrType=121 attrVal=5:gamma4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
)");
    // SQL ignores letter case in table names, so this is the table that the outcome prints as
    // APP_SubClientProp. The condition on attrType 121 picks out the VM content, and the ordering
    // makes the two names come back in a fixed order.
    EXPECT_EQ(column("SELECT attrName FROM APP_SubclientProp WHERE componentNameId = 7 AND modified = 0 AND "
                     "attrType = 121 ORDER BY attrName"),
              (std::vector<std::string>{"guid-alpha", "guid-beta"}));
    EXPECT_EQ(column("SELECT attrName FROM APP_SubclientProp WHERE componentNameId = 9 AND modified = 0 AND "
                     "attrType = 121"),
              std::vector<std::string>{"guid-gamma"});
    // The second argument is the name of the subclient, which adds its line to the expected audit;
    // the audits of settings pass a null pointer there. The empty list says that no further
    // messages follow the names.
    EXPECT_EQ(recordedAudits(), vcenterAudit("5400005D", "default", {}));
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "the content's audit adds nothing to the alert";
}

// A deleted VM leaves its subclient's content and a modified one is stored
// afresh; only the deletion changes what the subclient holds.
// A VM that two subclients hold, deleted from the first: the second keeps
// it (each subclient's lists start empty); an entry of an unknown operation
// is logged and skipped, the entries after it go on.
TEST_F(BackupSetPropertiesTest, EachSubclientsListsAreItsOwnAndUnknownOperationsAreSkipped) {
    // The first request gives the same VM to two subclients, which makes rows 1 and 2, one for
    // each. They have the same attrName and differ in componentNameId, so a deletion that went by
    // the GUID alone would hit both.
    EVGui::SetBackupsetPropertyReq first = request();
    vm(first, 1, "shared", 7);
    vm(first, 1, "shared", 9);
    ASSERT_EQ(set(first).failure().first, 0);
    EVGui::SetBackupsetPropertyReq r = request();
    // Takes the VM out of subclient 7. Row 1 is not removed from the table: it gets a time in
    // modified, which ends it and keeps it as history.
    vm(r, 2, "shared", 7);
    // An operation the handler does not know, placed first among the entries of subclient 9. It
    // leaves one log line and no row for odd, and the addition of gamma two entries later still
    // has to work, which shows that the loop was not left.
    vm(r, 7, "odd", 9);
    // Names the shared VM again, now for the subclient that is to keep it, with an operation that
    // asks for no change. If the deletion noted for subclient 7 were still in the list when 9 is
    // stored, row 2 would show up as closed in the outcome.
    vm(r, 0, "shared", 9);
    vm(r, 1, "gamma", 9);
    set(r);
    // Row 2, the shared VM in subclient 9, does not appear at all, which is the point of the test.
    // The two audits have different reasons: default lost a VM and web gained gamma, stored under
    // id 3 because the first request had used 1 and 2.
    const char* expected = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=guid-shared attrType=121 attrVal=6:shared4:esx11:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=guid-shared attrType=121 attrVal=6:shared4:esx11:0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=guid-gamma attrType=121 attrVal=5:gamma4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Unknown OpType[7] received
)";
    EXPECT_EQ(lastOutcome, expected);
}

// Stored guest systems that do not decode are logged and read as all off:
// the systems the request turns on are stored and named.
TEST_F(BackupSetPropertiesTest, UndecodableStoredGuestSystemsReadAsOff) {
    // The broken values are written through the storage class and not through a request, since a
    // request would encode proper XML. They are stored before set() takes its snapshot, and so
    // appear in the outcome as the old rows 1 and 2.
    VirtualServerBackupSet stored(41);
    ASSERT_EQ(stored.setWindowsOSBlob(L"<not xml", nullptr), 0);
    ASSERT_EQ(stored.setUnixOSBlob(L"<not xml", nullptr), 0);
    EVGui::SetBackupsetPropertyReq r = request();
    // With the stored systems read as off, each system the request switches on counts as new. Had
    // the stored value been read as on for one of them, that one would be missing from the
    // message.
    rules(r).getObjectAccessor(true, D::windowsPackages)->setint64(Common::WindowsPackagesFields::windows32, 1);
    rules(r).getObjectAccessor(true, D::unixPackages)->setint64(Common::UnixPackagesFields::linux, 1);
    set(r);
    // The answer has no error: the two decoding failures cost a log line each and nothing more.
    // The broken rows are closed and kept with their old text, and rows 3 and 4 take their place
    // with proper XML. The row of set 41 is missing from the changes, as its modified time was
    // already set when the values were stored above. Both kinds of system share one message,
    // Windows first and then Unix.
    const char* expected = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetProp id=1 componentNameId=41 attrName=Windows OS attrType=1 attrVal=<not xml created=<time> modified=0 hjpId=0
- APP_BackupSetProp id=2 componentNameId=41 attrName=Unix OS attrType=1 attrVal=<not xml created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=1 componentNameId=41 attrName=Windows OS attrType=1 attrVal=<not xml created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=Unix OS attrType=1 attrVal=<not xml created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=Windows OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_WindowsPackages windows32="1" /> created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=4 componentNameId=41 attrName=Unix OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_UnixPackages linux="1" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x5500028A text=Guest systems discovered: Windows32, Linux
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Guest systems discovered: Windows32, Linux
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=11 sequence=1 text=Windows32, Linux
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error [32514] returned from unserialize of Common::WindowsPackages.
error setVirtualServerBackupSetProps: Error [32514] returned from unserialize of Common::UnixPackages.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Guest systems discovered: Windows32, Linux]
)";
    // The whole text is compared, so the test also fails if one of the two decoding lines is lost
    // or if the broken rows are overwritten instead of closed.
    EXPECT_EQ(lastOutcome, expected);
}

// Shows the two ways a stored VM can be touched. Deleting alpha closes row 1 and adds nothing.
// Modifying beta closes row 2 and adds row 3 with the same value, so the VM stays in the content.
// The single audit comes from the deletion, since a modification alone is not audited.
TEST_F(BackupSetPropertiesTest, DeletedAndModifiedVmsOfTheContent) {
    EVGui::SetBackupsetPropertyReq first = request();
    vm(first, 1, "alpha", 7);
    vm(first, 1, "beta", 7);
    ASSERT_EQ(set(first).failure().first, 0);
    // A new message rather than the first one extended, because the old entries are still in first
    // and would be sent a second time with it.
    EVGui::SetBackupsetPropertyReq r = request();
    vm(r, 2, "alpha", 7);
    vm(r, 3, "beta", 7);
    ASSERT_EQ(set(r).failure().first, 0);
    // Rows 1 and 2 are each shown twice, live with modified=0 and then closed with a time.
    // Counting the rows that remain live gives one, beta under id 3, although three rows are in
    // the table.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=guid-alpha attrType=121 attrVal=5:alpha4:esx11:0 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=7 attrName=guid-beta attrType=121 attrVal=4:beta4:esx11:0 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=guid-alpha attrType=121 attrVal=5:alpha4:esx11:0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=guid-beta attrType=121 attrVal=4:beta4:esx11:0 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=guid-beta attrType=121 attrVal=4:beta4:esx11:0 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
)");
}

// A subclient outside the request's backup set is refused and the whole request rolled back.
TEST_F(BackupSetPropertiesTest, ContentOfAnotherBackupSetsSubclientRollsTheRequestBack) {
    // Subclient 11 exists but belongs to set 42, while the request is for set 41. The discovery
    // flag is added because it is handled before the content: it gives the rollback something to
    // undo, and the test would prove little if the refused entry were alone in the request.
    EVGui::SetBackupsetPropertyReq r = request();
    rules(r).setint64(D::autoDiscover, 1);
    vm(r, 1, "alpha", 11);
    // The log names the subclient that was refused, while the answer has a general text without
    // the id. Result 0 means that the handler delivered an answer; whether the request succeeded
    // is told by errorCode inside it.
    XmlAnswer answer = set(r);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The request could not be completed." />
rows: none
records: none
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Could not instantiate SubClient(11)
)");
    EXPECT_EQ(answer.failure().first, 1);
    // The flag was valid in itself and is still not in the table, so valid settings do not survive
    // a bad content entry.
    EXPECT_EQ(property("ESX Auto Discover"), "");
    // Counts over the whole table and not just subclient 11, so a row written under another
    // subclient by mistake would be found too.
    EXPECT_EQ(number("SELECT count(*) FROM APP_SubclientProp WHERE attrType = 121"), 0);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{}));
}

// Three requests in a row, each building on what the one before stored. The guest systems sent are
// the full state and not a list of changes: a system left out is switched off, and a message names
// just the systems that differ from the stored state.
TEST_F(BackupSetPropertiesTest, GuestSystemsAreTheRequestsDesiredState) {
    EVGui::SetBackupsetPropertyReq first = request();
    rules(first).getObjectAccessor(true, D::windowsPackages)->setint64(Common::WindowsPackagesFields::windows32, 1);
    ASSERT_EQ(set(first).failure().first, 0);
    // The first request has no stored systems to compare with, so Windows32 is reported as newly
    // discovered. The line pair for set 41 appears in this outcome alone of the three, because
    // afterwards its modified time is already set.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=1 componentNameId=41 attrName=Windows OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_WindowsPackages windows32="1" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x5500028A text=Guest systems discovered: Windows32
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Guest systems discovered: Windows32
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=11 sequence=1 text=Windows32
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Guest systems discovered: Windows32]
)");
    // The checks of recordedAudits() and recordedAlerts() further down read what has been recorded
    // so far, so the first request's records have to go before the second one. lastOutcome would
    // not need this, as it compares two snapshots.
    forgetRecords();
    // Linux on; the Windows record left out switches Windows32 off.
    EVGui::SetBackupsetPropertyReq second = request();
    auto* unix = rules(second).getObjectAccessor(true, D::unixPackages);
    // Linux has not been stored before, so this yields a new row for the Unix systems and the
    // message that Linux is discovered. The same request yields a second message for Windows32, on
    // the strength of what it does not contain.
    unix->setint64(Common::UnixPackagesFields::linux, 1);
    ASSERT_EQ(set(second).failure().first, 0);
    // Switching the last Windows system off does not remove the property. Row 1 is closed and row
    // 2 holds an empty WindowsPackages element, which says that no system is on. The two messages
    // come in a fixed order, systems gained before systems lost, with sequence 1 and 2 on the
    // alert.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetProp id=1 componentNameId=41 attrName=Windows OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_WindowsPackages windows32="1" /> created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=1 componentNameId=41 attrName=Windows OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_WindowsPackages windows32="1" /> created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=2 componentNameId=41 attrName=Windows OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_WindowsPackages /> created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=Unix OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_UnixPackages linux="1" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x5500028A text=Guest systems discovered: Linux
  messageId=0x5500028B text=Guest systems no longer discovered: Windows32
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Guest systems discovered: Linux\nGuest systems no longer discovered: Windows32
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=11 sequence=1 text=Linux
  eventMessageId=0x4A00003F commentMessageId=0x5500028B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5500028B argumentType=11 sequence=2 text=Windows32
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Guest systems discovered: Linux; Guest systems no longer discovered: Windows32]
)");
    EXPECT_EQ(recordedAudits(), vcenterAudit("540000E4", nullptr,
                                             {
                                                 "  5500028A 0 0 Guest systems discovered: Linux",
                                                 "  5500028B 0 0 Guest systems no longer discovered: Windows32",
                                             }));
    // Both comments are on one alert, since a request raises one alert however many settings it
    // changes. The ids are the same as in the audit, where for the discovery types the two differ.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1 client 5 agent 106 instance 31 backup set 41",
                                    "  5500028A [Linux]",
                                    "  5500028B [Windows32]",
                                }));
    // The value in force is the empty element, and the closed row that still has windows32 in it
    // must not be the one that is read.
    EXPECT_EQ(property("Windows OS").find("windows32=\"1\""), std::string::npos);

    // Cleared again so that the last check of the alerts sees the third request alone.
    forgetRecords();
    EVGui::SetBackupsetPropertyReq third = request();
    auto* more = rules(third).getObjectAccessor(true, D::unixPackages);
    // Linux is already on and has to be sent again to stay on. It is in the stored value of the
    // new row but not in the message, since nothing changed for it.
    more->setint64(Common::UnixPackagesFields::linux, 1);
    more->setint64(Common::UnixPackagesFields::aix, 1);
    more->setint64(Common::UnixPackagesFields::hp, 1);
    ASSERT_EQ(set(third).failure().first, 0);
    // The systems are stored and named as aix, hp, linux although the test sets linux first, so
    // the order is that of the fields and not of the calls. No Windows row is touched: the systems
    // were off already, and a state equal to the stored one writes nothing.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetProp id=3 componentNameId=41 attrName=Unix OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_UnixPackages linux="1" /> created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=41 attrName=Unix OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_UnixPackages linux="1" /> created=<time> modified=<time> hjpId=0
+ APP_BackupSetProp id=4 componentNameId=41 attrName=Unix OS attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><Common_UnixPackages aix="1" hp="1" linux="1" /> created=<time> modified=0 hjpId=0
records:
audit operation=0x540000E4 userId=1 text=Backup set properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x5500028A text=Guest systems discovered: Aix, Hp
alert alertId=3021 condition=7 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=1 comments=Guest systems discovered: Aix, Hp
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500028A argumentType=11 sequence=1 text=Aix, Hp
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Guest systems discovered: Aix, Hp]
)");
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1 client 5 agent 106 instance 31 backup set 41",
                                    "  5500028A [Aix, Hp]",
                                }));
}

// A default (its old one's clear, its own set or its own clear), a discovery
// flag, the discovery or backup type, a discovery list, VM content or guest
// systems that cannot be stored fail the request: it is
// rolled back whole and records nothing.
TEST_F(BackupSetPropertiesTest, AStepNotStoredFailsTheRequestAndRecordsNothing) {
    // One request and the one write in it that is to fail. Together the cases go through the
    // settings a request can store, and the expected error lines show how far the handler had got
    // when the write failed.
    struct Case {
        const char* what;
        // A plain function pointer, which the lambdas in the table convert to because they capture
        // nothing. They can still use rules(), prop() and vm(), as those are static members. A
        // lambda that captured something would not fit here.
        void (*fill)(EVGui::SetBackupsetPropertyReq&);
        const char* table;
        // Counts the writes to that table within the request, starting at 1. The case with an
        // empty table name and 0 has no such write: there another connection holds the lock and
        // the request cannot even begin its transaction.
        int nth;
        const char* text;  // null: the content's failure
        const char* log;   // the error lines, the failed write's among them
    };
    // Used by two cases that differ in the write that fails. Each subclient gets one VM and so one
    // row, which makes write 1 the content of subclient 7 and write 2 that of subclient 9. The
    // first is stored when the second subclient begins and the last after the end of the list, so
    // both places have to report a failure.
    const auto twoSubclients = [](EVGui::SetBackupsetPropertyReq& r) {
        vm(r, 1, "alpha", 7);
        vm(r, 1, "beta", 9);
    };
    // For a default that moves, the first two writes to APP_BackupSetName fail with a line about
    // set 42 and the third with a line about set 41, so the old default is dealt with before the
    // new one. The locked case has neither of the usual 524289 lines, because it fails before the
    // first setting is read. The case of unassociated guest hosts has just one of them, which
    // shows that this setting is stored before the discovery flag is read.
    const Case cases[] = {
        {"the default moved", [](EVGui::SetBackupsetPropertyReq& r) { rules(r).setint64(D::defaultBackupSet, 1); },
         "APP_BackupSetName", 1, "The setting [Default Backup Set] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Problem calling update for backupset[42]. Error[19]
)"},
        {"the default moved under another's lock",
         [](EVGui::SetBackupsetPropertyReq& r) { rules(r).setint64(D::defaultBackupSet, 1); }, "", 0,
         "database is locked", R"(error setVirtualServerBackupSetProps: cannot start a transaction: database is locked
error setVirtualServerBackupSetProps: database is locked
)"},
        {"the default set", [](EVGui::SetBackupsetPropertyReq& r) { rules(r).setint64(D::defaultBackupSet, 1); },
         "APP_BackupSetName", 2, "The setting [Default Backup Set] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Problem calling update for backupset[42]. Error[19]
)"},
        {"this backup set's flag stored",
         [](EVGui::SetBackupsetPropertyReq& r) { rules(r).setint64(D::defaultBackupSet, 1); }, "APP_BackupSetName", 3,
         "The setting [Default Backup Set] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Problem calling update for backupset[41]. Error[19]
)"},
        {"the default cleared",
         [](EVGui::SetBackupsetPropertyReq& r) {
             // SetUp left set 41 without the default flag, and a flag that is not set could not be
             // cleared. The update runs outside the request, so the rollback does not undo it and
             // set 41 keeps the flag for the remaining cases, none of which touches the default.
             sql("UPDATE APP_BackupSetName SET status = 8 WHERE id = 41");
             rules(r).setint64(D::defaultBackupSet, 0);
         },
         "APP_BackupSetName", 1, "The setting [Default Backup Set] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error returned from [set/clearDefaultBackupSet]
)"},
        {"a discovery list",
         [](EVGui::SetBackupsetPropertyReq& r) {
             // The list has to hold an entry to be stored. The text of the answer calls the
             // setting Discovery Content whichever list it was, and the log line gives the backup
             // set and not the name of the list.
             rules(r)
                 .getlistobject<EVGui::VMEntitySubclientAssociation>(D::resourcePools, true)
                 ->emplace_back()
                 .setstring(EVGui::VMEntitySubclientAssociationFields::vmName, "pool-a");
         },
         "APP_BackupSetProp", 1, "The setting [Discovery Content] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error [19] returned when storing a discovery list of Backupset[41]
)"},
        {"the content of a subclient before another", twoSubclients, "APP_SubclientProp", 1, nullptr,
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error [19] returned when storing the content of subClient[7]
)"},
        {"the content of the last subclient", twoSubclients, "APP_SubclientProp", 2, nullptr,
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error [19] returned when storing the content of subClient[9]
)"},
        {"unassociated guest hosts handled",
         [](EVGui::SetBackupsetPropertyReq& r) { rules(r).setint64(D::handleUnassociatedGuestHosts, 1); },
         "APP_BackupSetProp", 1, "The setting [handle unassociated guest hosts] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error returned from [setHandleUnassociatedGuestHosts]
)"},
        {"automatic discovery", [](EVGui::SetBackupsetPropertyReq& r) { rules(r).setint64(D::autoDiscover, 1); },
         "APP_BackupSetProp", 1, "The setting [automatic discovery] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error returned from [setESXAutoDiscover]
)"},
        {"the discovery type", [](EVGui::SetBackupsetPropertyReq& r) { rules(r).setint64(D::autoDiscoverType, 2); },
         "APP_BackupSetProp", 1, "The setting [automatic discovery type] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error returned from [setESXautodiscoverType]
)"},
        {"the backup type", [](EVGui::SetBackupsetPropertyReq& r) { prop(r).setint64(B::backupType, 2); },
         "APP_BackupSetProp", 1, "The setting [backup type] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error returned from setBackupType
)"},
        {"the guest systems",
         [](EVGui::SetBackupsetPropertyReq& r) {
             // A single system is enough, since the Windows systems are stored together in one
             // row. Nothing is stored beforehand, so the first write to APP_BackupSetProp is the
             // new value.
             rules(r)
                 .getObjectAccessor(true, D::windowsPackages)
                 ->setint64(Common::WindowsPackagesFields::windows32, 1);
         },
         "APP_BackupSetProp", 1, "The setting [Guest Operating Systems] could not be saved.",
         R"(error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setVirtualServerBackupSetProps: Error [19] returned when storing the guest systems of Backupset[41]
)"},
    };
    // The content cases leave their text null and share this one. It is taken from the message
    // catalogue, so the check follows the catalogue if the wording changes there, unlike the
    // settings' texts, which are spelled out in the table.
    const std::string contentText = EvEvent().evPrintf(Msg::RequestNotCompleted);
    // The cases share one database. That holds up because a failed request changes nothing, which
    // is checked in each round, so the next case finds the rows as the last one did, apart from
    // the status that one case sets by itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EVGui::SetBackupsetPropertyReq r = request();
        // Filled before the fault is in place. One case writes to APP_BackupSetName here, and that
        // write would otherwise be counted as the first one and fail in place of the handler's.
        c.fill(r);
        const WriteFault fault{c.what, c.table, c.nth};
        // Starts to collect log lines before the request is sent, for the check at the end of the
        // round that no transaction was left open.
        EvLogCapture capture;
        // Runs set() with the fault in place and gives back its answer along with the changes made
        // in that time. The changes are measured around the request, so what fill() wrote earlier
        // is not among them.
        const auto [answer, changes] = changesUnderFault(fault, dbPath(), [&] { return set(r); });
        // Compares code and text together. The text names the setting that failed, which is how a
        // user can tell which part of a larger request was the reason.
        EXPECT_EQ(answer.failure(), (GenericFailure{1, c.text ? c.text : contentText})) << answer.xml;
        // The table with the failing write is not the only one looked at: an empty list means that
        // no table differs, including those written before the fault struck.
        EXPECT_EQ(changes.tables(), std::vector<std::string>{}) << changes.describe();
        // Audits and alerts have to wait until the changes are stored. A record made step by step
        // would show up here, with a message about a change that was then rolled back.
        EXPECT_EQ(recordsText(changes), "");
        // An exact comparison of the error lines, so a further line from a later step would fail
        // the test as well. The handler must stop at the failed write and not go on to the next
        // setting.
        EXPECT_EQ(errorLinesText(changes), c.log);
        EXPECT_FALSE(capture.contains("left open")) << "each step ends its transaction itself";
    }
}

// For a VM instance the index server moves the backup set itself, not its children.
TEST_F(BackupSetPropertiesTest, AVmInstancesIndexServerMovesItsOwnBackupSet) {
    // Gives set 41 a GUID as the child set 50 has one. It is printed on both lines of the row in
    // the outcome, where it stays the same.
    sql("UPDATE APP_BackupSetName SET GUID = 'guid-41' WHERE id = 41");
    EVGui::SetBackupsetPropertyReq r = request();
    // Replaces instance 31 from request() with 32. The backup set is still 41, so the instance
    // alone decides here whether the set itself or its children are moved.
    prop(r).getObjectAccessor(true, B::appId)->setint64(EVGui::AppIdFields::instanceId, 32);
    // The index server is a record within a record of the same field name: the outer one holds the
    // properties and the inner one the client. Only the client's name is given, and the handler
    // has to look up the id.
    prop(r)
        .getObjectAccessor(true, B::indexServer)
        ->getObjectAccessor(true, App::IndexServerBackupsetPropsFields::indexServer)
        ->setstring(KzEntities::ClientEntityFields::clientName, "index-node");
    set(r);
    // The property lands on set 41 and there is none on 50 or 51, although both are its children.
    // The value is 20, the id seeded for index-node. The rows change without an audit or an alert:
    // an index server move alone records nothing.
    const char* expected = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=guid-41
+ APP_BackupSetName id=41 name=defaultBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=guid-41
+ APP_BackupSetProp id=1 componentNameId=41 attrName=Index Server Client Id attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
records: none
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
)";
    // The comparison covers the absence of other rows too, so a property written on a child as
    // well would fail the test.
    EXPECT_EQ(lastOutcome, expected);
}

// The counterpart of the test above, with instance 31. Here the children of set 41 are what the
// move is about, and the set itself stays as it is. The second half sends a name that no client
// has and looks at the rollback.
TEST_F(BackupSetPropertiesTest, IndexServerMovesTheChildBackupSets) {
    EVGui::SetBackupsetPropertyReq r = request();
    prop(r)
        .getObjectAccessor(true, B::indexServer)
        ->getObjectAccessor(true, App::IndexServerBackupsetPropsFields::indexServer)
        ->setstring(KzEntities::ClientEntityFields::clientName, "index-node");
    ASSERT_EQ(set(r).failure().first, 0);
    // Child 50 gets the property and a new modified time. There is no row for set 41, nor for
    // child 51, and as before no audit or alert is recorded.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp />
rows:
- APP_BackupSetName id=50 name=vm-a refTime=0 modified=0 status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=guid-50
+ APP_BackupSetName id=50 name=vm-a refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=guid-50
+ APP_BackupSetProp id=1 componentNameId=50 attrName=Index Server Client Id attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
records: none
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
)");
    // Joins the set's id and the value into one column, so a single text tells both where the
    // property is and what it holds. The query is not limited to a backup set: a property on 41 or
    // 51 would add a further entry and fail the comparison.
    EXPECT_EQ(column("SELECT componentNameId || ':' || attrVal FROM APP_BackupSetProp WHERE attrName = "
                     "'Index Server Client Id' AND modified = 0"),
              std::vector<std::string>{"50:20"});

    // The name leads to no client. The discovery flag goes along in the same request, as it did
    // for the foreign subclient, so that the failure has a setting to roll back.
    EVGui::SetBackupsetPropertyReq unknown = request();
    prop(unknown)
        .getObjectAccessor(true, B::indexServer)
        ->getObjectAccessor(true, App::IndexServerBackupsetPropsFields::indexServer)
        ->setstring(KzEntities::ClientEntityFields::clientName, "no-such-node");
    rules(unknown).setint64(D::autoDiscover, 1);
    // Created after the first request, so its lines are those of the failing one.
    EvLogCapture capture;
    EXPECT_EQ(set(unknown).failure().first, 1);
    // The one failure here whose answer has an errorCode and no errorMessage, so the reason is
    // found in the log alone. Two lines give it: the step that failed, and the backup set whose
    // index server could not be changed.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" />
rows: none
records: none
log:
error setVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error setVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error setIndexServerForVirtualServerBackupSets: Error [524289] returned from updateIndexServerPropertiesForBackupSet.
error setVirtualServerBackupSetProps: Failed to change index server for Backup Set [41]
)");
    // The log shows the discovery step before the index server's, and still the flag is not
    // stored: the index server belongs to the same unit of work as the settings.
    EXPECT_EQ(property("ESX Auto Discover"), "");
    EXPECT_TRUE(capture.contains("returned from updateIndexServerPropertiesForBackupSet"));
    EXPECT_FALSE(capture.contains("left open")) << "the index server's step ends itself";
}

// Checks that the rights are asked before the first write. The flag in the request would be stored
// for the administrator, so its absence afterwards is due to the user.
TEST_F(BackupSetPropertiesTest, RefusedUserRaisesOneAlertAndChangesNothing) {
    EVGui::SetBackupsetPropertyReq r = request();
    rules(r).setint64(D::autoDiscover, 1);
    XmlAnswer answer = set(r, kAlice);
    EXPECT_EQ(answer.failure().first, 1);
    // The wording is left open here, since the alert below has the same refusal as its second
    // argument and is compared in full.
    EXPECT_FALSE(answer.failure().second.empty());
    // Condition 12 marks a refusal, where a stored change raises condition 7. User 10 is the id of
    // alice. The first argument is what was asked for and the second the manager's text, with the
    // ids of the request from the client down to the backup set.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 12 user 10 client 5 agent 106 instance 31 backup set 41",
                                    "  53000118 [Backupset Properties] [User [alice] does not have the right to [Agent "
                                    "Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]]",
                                }));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(property("ESX Auto Discover"), "");
}

// Calls the audit function directly with the ids of user, client, agent, instance, backup set and
// subclient in that order. Subclient 13 is the one seeded as Do Not Backup, and the expected audit
// stops at the backup set's name, without the 550000D3 line that the content audits of other
// subclients end with.
TEST_F(BackupSetPropertiesTest, DoNotBackupContentAuditLeavesOutTheSubclientName) {
    // A named object and not a temporary, because the manager is a reference taken from it and is
    // used in two statements.
    WholeApp whole;
    VirtualizationHandlers& manager = VirtualizationHandlers::of(whole.app());
    // Collects the messages of both calls and is not sent. Its count at the end tells which of the
    // calls added something.
    EvAlertEx alert;
    manager.guiAuditTrailForVirtServSCcontentChange(1, 5, 106, 32, 41, 13, alert, "Content", "a,b,", "a,");
    // Checked before the second call, whose audit would otherwise be in the list. The two lists
    // a,b, and a, arrive with a comma at the end and are shown as [a,b|a], with those commas gone
    // and a bar between them.
    EXPECT_EQ(
        recordedAudits(),
        (std::vector<std::string>{"540000E4 user 1 entity 0:0", "  550000CA 0 0 0x550000CA (alpha)",
                                  "  550000CE 0 0 0x550000CE (Virtual Server)", "  550000CF 0 0 0x550000CF (vm-guest)",
                                  "  550000D0 0 0 0x550000D0 (defaultBackupSet)", "  5300005B 0 0 [a,b|a] Content"}));
    // A kind in other letter case is none of the kinds: names only, nothing on the alert.
    manager.guiAuditTrailForVirtServSCcontentChange(1, 5, 106, 31, 41, 7, alert, "content", "x,", "y,");
    // The one message stems from the first call, with the kind written as Content. The second call
    // has lists too, but its kind matches none of the known ones, so it adds nothing and the count
    // stays at 1.
    EXPECT_EQ(alert.getEventMsgCount(), 1);
}

// Live browse: either right grants; a user with neither is refused with the manage question's text.
TEST_F(BackupSetPropertiesTest, LiveBrowseTakesEitherRight) {
    // Two new users, so that each can hold exactly one of the two rights. With a single user
    // holding both, the test could not show that either is enough.
    seedUser(11, "Bob", "bob");
    seedUser(12, "Carol", "carol");
    // One role for each right, so each can be given on its own. The role names are labels for the
    // reader; what the check goes by is the permission string.
    sql("INSERT INTO UMRoles (id, name, permissionsString) VALUES (20, 'browse', '31'), (21, 'agents', '2')");
    // Role 20 goes to user 11 and role 21 to user 12, both on client 5, the client set on the
    // alert below. Alice gets no role here, which makes her the refused case.
    sql("INSERT INTO UMRoleAssociations (roleId, userId, halvornId, clientId) VALUES (20, 11, 2, 5), (21, 12, 2, 5)");
    struct Case {
        uint32_t user;
        bool allowed;
    };
    // Both single rights are listed as allowed and the user with neither as refused. If the check
    // asked for both rights, the first two cases would fail.
    const Case cases[] = {{11, true}, {12, true}, {kAlice, false}};
    for (const Case& c : cases) {
        Envelope env;
        caller(env, c.user);
        // Serves as the carrier of the ids the check needs, not as something to be sent. Client,
        // agent and instance are set and the backup set is left out.
        EvAlertEx alert;
        alert.setClientId(5, nullptr);
        alert.setappTypeId(106, nullptr);
        alert.setInstanceId(31, nullptr);
        // Given a string, the check puts the refusal into it and leaves the answer to the caller.
        // The test after this one passes a null pointer and gets the other behaviour.
        std::string refusal;
        EXPECT_EQ(ValidateLiveBrowseCheck(&env.info(), &alert, "test", "Live Browse", &refusal), c.allowed) << c.user;
        if (!c.allowed) {
            // Both rights are missing, and the text must be about Agent Management, the question
            // of the manage right. For an allowed user the string is not looked at.
            EXPECT_NE(refusal.find("Agent Management"), std::string::npos) << refusal;
        }
    }
    // Runs after the three cases, so it covers the refused one too: the live browse check does not
    // raise the alert that the backup-set check does.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// Without a place for the refusal text each check answers the requester
// itself: a failed status with the manager's text (the backup-set check
// also raises its alert); an allowed caller gets no answer.
TEST_F(BackupSetPropertiesTest, WithoutARefusalTextEachCheckAnswersTheRequester) {
    using Check = bool (*)(MessageInfo*, EvAlertEx*, const char*, const char*, std::string*);
    // The checks share one signature, so a case can hold the function itself and the loop can
    // treat them alike. A check with other parameters would need its own test.
    struct Case {
        const char* name;
        Check check;
        uint32_t user;
        const char* outcome;
    };
    // The three refusals have the same status text and the same rightsTest log line. They differ
    // in the records: the backup-set check raises an alert of condition 12 and the other two
    // record nothing. The allowed case shows the opposite end, result 1, no reply and no log line,
    // which leaves the answer to whoever called the check.
    const Case cases[] = {
        {"backup set, refused", &backupSetSecurityCheck, kAlice, R"o(answer: legacy, result 0
status code 0: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 whomId=10 comments=Permission denied for [Backupset Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Backupset Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
log:
error rightsTest: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
error EvAlertEx: Alert [3021] condition [12] client [5] agent [106] user [10] [Permission denied for [Backupset Properties]: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]]
)o"},
        {"subclient, refused", &ValidateSubclientSecurityCheck, kAlice, R"o(answer: legacy, result 0
status code 0: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
rows: none
records: none
log:
error rightsTest: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
)o"},
        {"live browse, refused", &ValidateLiveBrowseCheck, kAlice, R"o(answer: legacy, result 0
status code 0: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
rows: none
records: none
log:
error rightsTest: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41]]
)o"},
        {"live browse, allowed", &ValidateLiveBrowseCheck, kAdmin, R"o(answer: legacy, result 1
no reply
rows: none
records: none
)o"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env, c.user);
        // Filled with the full set of ids, as the refusal text is built from client, agent,
        // instance and backup set and the recorded alert prints them back. The condition is not
        // among them: the 12 in the expected alert is set by the check.
        EvAlertEx alert;
        alert.setAlert(3021, nullptr);
        alert.setWhomId(static_cast<long>(c.user), nullptr);
        alert.setHalvornId(2, nullptr);
        alert.setClientId(5, nullptr);
        alert.setappTypeId(106, nullptr);
        alert.setInstanceId(31, nullptr);
        alert.setBackupsetId(41, nullptr);
        // Taken when the alert is filled and the caller set up, so the rows and records compared
        // are those of the check.
        const RowSnapshot before = RowSnapshot::take();
        // Declared outside the lambda, which has no way to return the check's result through
        // env.run(). It starts as false, so a run that did not reach the check would not pass as
        // allowed.
        bool allowed = false;
        // Runs the check inside the envelope, which is how an answer sent to the requester is
        // caught as a Reply. The name rightsTest comes back at the start of the log line and
        // Backupset Properties in the alert's comment. The null pointer at the end is the subject
        // of the test: with no place for the refusal, the check has to answer by itself.
        const Reply reply = env.run(
            [&](MessageInfo* info) { allowed = c.check(info, &alert, "rightsTest", "Backupset Properties", nullptr); });
        // The check's result is written as 1 or 0 in the result of the answer text. It is read
        // here, after run() has returned, since the lambda sets it during the run.
        EXPECT_EQ(outcomeText(legacyAnswerText(allowed ? 1 : 0, reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

}  // namespace backup_set_properties_test
