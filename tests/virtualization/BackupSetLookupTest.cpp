/*
 * Asks for the properties of one stored backup set through the "onMsgVirtualServer" message and
 * compares the whole answer with a text written out in the test. The fixture seeds subclients,
 * machines, child backup sets and index servers. A test then changes rows or stores settings, and
 * ask() sends the request and decodes the reply. ask() also leaves the full outcome, with changed
 * rows, records and logged errors, in the shared lastOutcome, so a test has to compare that text
 * before it asks again. The last tests deny single reads of the lookup and check what it still
 * answers.
 */
#include "msg/Common.h"
#include "msg/KZGui.h"
#include "platform/crypto/Kzc.h"
#include "platform/entity/classes/ContentRecords.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkMessageTestHooks.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/support/WholeApp.h"
#include "tests/virtualization/EachReadDenied.h"
#include "virtualization/VirtualizationHandlers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace backup_set_lookup_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

namespace D = EVGui::ESXAutoDiscoverFields;
namespace B = EVGui::BackupsetPropFields;
namespace V = EVGui::VMEntitySubclientAssociationFields;

// Backup set 41 of instance 31 with subclients 7 "default" (two VMs and a
// property of another type), 8 "gone" (deleted, one VM) and 9 "web" (one
// VM); VM backup sets 50 and 51 are its children, 50 without an id.
class BackupSetLookupTest : public VirtualServerFixture {
protected:
    // The base fixture has to run first, because the seeding below writes into the database it
    // provides. Each ASSERT here ends the setup early on failure, and GoogleTest then skips the
    // test body, so no test runs on half-seeded rows.
    void SetUp() override {
        VirtualServerFixture::SetUp();
        Common::RegisterSubsystem();
        // Empties the whole table, since the statement has no WHERE. The subclients seeded below
        // are then the only ones the lookup can list, and the expected texts can name every
        // content entry.
        sql("DELETE FROM APP_Application");
        seedBackupSet(50, "vm-a");
        seedBackupSet(51, "vm-b");
        // The ids are set by hand because the answers print them. Their order matters as well:
        // content comes back in id order, so 7 stands before the deleted 8, and 9 after it shows
        // whether the walk carried on past 8.
        seedSubclient(5, 106, 31, 41, "default").id(7);
        seedSubclient(5, 106, 31, 41, "gone").id(8);
        seedSubclient(5, 106, 31, 41, "web").id(9);
        vms(7, {"alpha", "beta"});
        // This value sits among the machines of subclient 7 but is a plain text property. If the
        // lookup took every property for a machine, "esx-a" would turn up as a third entry beside
        // alpha and beta.
        Subclient(7).setProperty(ApplProperty("Virtual Server ESX Host name", ApplProperty::kText, "esx-a", 0));
        // The machine is stored before the subclient is deleted, so that a lookup which forgot to
        // skip deleted subclients would answer "ghost". Without it, a skipped subclient and an
        // empty one would look the same.
        vms(8, {"ghost"});
        // Marking and writing are separate steps: setDeleted() is followed by update(), and both
        // have to return 0 before the seeding goes on.
        Subclient deleted(8);
        ASSERT_EQ(deleted.setDeleted(), 0);
        ASSERT_EQ(deleted.update(), 0);
        vms(9, {"gamma"});
        // Two clients with different names, so that the name in the answer tells which backup set
        // the index server was taken from.
        seedClient(20, "index-a");
        seedClient(21, "index-b");
        // The first row has a ChildBackupSetId of 0, the second has 51. A lookup that took the
        // first row as it stands would look for backup set 0; the expected index server is the one
        // of 51, so the row without an id has to be passed over.
        sql("INSERT INTO APP_VMBackupSet (VMClientId, ParentBackupSetId, ChildBackupSetId) VALUES (6, 41, 0), "
            "(8, 41, 51)");
        // Parent 41 points to client 20 and child 51 to client 21. An answer of "index-a"
        // therefore means the backup set's own setting was used, and "index-b" means the child's.
        indexServer(41, 20);
        indexServer(51, 21);
    }
    // Stores one machine for each name, with the guid derived from it: "alpha" gets "guid-alpha".
    // The function returns void because ASSERT_EQ needs that. A failure leaves this helper only,
    // and the caller goes on in a test already marked as failed.
    static void vms(unsigned long subclient, const std::vector<std::string>& names) {
        PropertiesList list;
        // Every machine gets host "esx1", which is why that host stands in nearly all expected
        // texts. A different host in an answer comes from a test that changed the stored value
        // itself.
        for (const std::string& name : names) list.add(VirtualServerProperty("guid-" + name, name, "esx1", false, 0));
        ASSERT_EQ(Subclient(subclient).setProperties(list, nullptr), 0);
    }
    // Links a backup set to the client that serves its index, by storing a single property.
    // Nothing is checked about the client here, so the client rows are seeded separately in SetUp.
    static void indexServer(unsigned long backupSet, long client) {
        VirtualServerBackupSet entity(backupSet);
        ASSERT_EQ(entity.setProperties(EntityAccess::single("Index Server Client Id", client), nullptr), 0);
    }
    // Builds the lookup's request for backup set 41. Only the instance can vary: kVCenter appears
    // as instanceId 31 in the answers and kVmGuest as 32. The subclients are seeded under instance
    // 31, so asking with another instance also changes which of them resolve.
    static EVGui::GetBackupsetPropertyReq request(unsigned long instance = kVCenter) {
        EVGui::GetBackupsetPropertyReq r;
        // The first argument asks for the nested object to be created when it is absent. On a
        // fresh request it always is, so the pointer can be used at once.
        auto* appId = r.getObjectAccessor(true, EVGui::GetBackupsetPropertyReqFields::appId);
        appId->setint64(EVGui::AppIdFields::clientId, 5);
        appId->setint64(EVGui::AppIdFields::appType, 106);
        appId->setint64(EVGui::AppIdFields::instanceId, static_cast<int64_t>(instance));
        appId->setint64(EVGui::AppIdFields::backupSetId, 41);
        return r;
    }
    // Sends the request and returns the decoded answer. The default argument is evaluated anew on
    // each call, so a plain ask() gets a fresh request. As a side effect it overwrites
    // lastOutcome, including the text of an earlier call in the same test.
    static EVGui::BackupsetProp ask(const EVGui::GetBackupsetPropertyReq& r = request()) {
        Envelope env;
        caller(env);
        // Taken after caller() has filled the envelope and just before the message is sent, so the
        // differences found afterwards belong to the request. A lookup should change nothing,
        // which the expected texts show as "rows: none".
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgVirtualServer", r, env);
        // Recorded before the result is checked, so the outcome text is there to compare even when
        // the request failed.
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        // EXPECT and not ASSERT, because this function returns a value and ASSERT only compiles in
        // functions returning void. After a failure the answer is still decoded, and the message
        // shows the raw XML.
        EXPECT_EQ(answer.result, 0) << answer.xml;
        return answer.decode<EVGui::BackupsetProp>();
    }
    // Each content entry as "subclient-id name vm host guid".
    static std::vector<std::string> content(EVGui::BackupsetProp& response) {
        // Turns the entries into one line each so that a whole list can be compared at once.
        // Fields are joined by single spaces, so an empty field leaves two spaces in a row: no
        // host gives "9 web gamma  guid-gamma".
        std::vector<std::string> lines;
        // The false argument reads without creating. When the answer carries no content list the
        // pointer is null, the loop is skipped and the result is an empty vector, which is what
        // the tests without machines compare against.
        if (auto* list = response.getlistobject<EVGui::VMEntitySubclientAssociation>(B::vmContent, false))
            for (auto& entry : *list)
                lines.push_back(std::to_string(entry.getint64(V::subclientId)) + " " +
                                entry.getstring(V::subclientName) + " " + entry.getstring(V::vmName) + " " +
                                entry.getstring(V::hostName) + " " + entry.getstring(V::vmGuid));
        return lines;
    }
    // The client sits two levels deep, and both levels are called indexServer, as the nested
    // elements in the expected XML show. The outer one holds the properties, the inner one the
    // client's id and name.
    static std::string indexServerName(EVGui::BackupsetProp& response) {
        auto* props = response.getObjectAccessor(false, B::indexServer);
        // Both steps can be absent, so each is tested before it is used. An answer without an
        // index server yields an empty string here and does not crash the test.
        auto* client =
            props ? props->getObjectAccessor(false, App::IndexServerBackupsetPropsFields::indexServer) : nullptr;
        return client ? client->getstring(KzEntities::ClientEntityFields::clientName) : "";
    }
};

// What the backup-set setting stores, the lookup reads back.
TEST_F(BackupSetLookupTest, AnswersTheStoredRulesListsContentAndIndexServer) {
    // Stores the rules through the same message the console would use for setting them, not
    // through SQL. That way the writing and the reading side have to agree on how each flag and
    // list is kept.
    EVGui::SetBackupsetPropertyReq set;
    auto* prop = set.getObjectAccessor(true, EVGui::SetBackupsetPropertyReqFields::backupSetProp);
    // The identity is copied from request(), so the setting and the later lookup address the same
    // client, instance and backup set. The request is a temporary that lives until the end of the
    // copying statement, which is long enough because the object is copied by value.
    auto* appId = prop->getObjectAccessor(true, B::appId);
    *appId = *request().getObjectAccessor(true, EVGui::GetBackupsetPropertyReqFields::appId);
    // The values are chosen to differ from what an untouched backup set answers: type 3 against 0,
    // and 1 against 0 for the two discovery flags. The exception is defaultBackupSet, which also
    // answers 1 when nothing was stored.
    auto* rules = prop->getObjectAccessor(true, B::autoDiscover);
    rules->setint64(D::autoDiscover, 1);
    rules->setint64(D::autoDiscoverType, 3);
    rules->setint64(D::handleUnassociatedGuestHosts, 1);
    rules->setint64(D::defaultBackupSet, 1);
    // The backup type lies on the property itself and not inside the discovery rules, so it
    // appears as an attribute of the outer element in the answer.
    prop->setint64(B::backupType, 2);
    // The list does not exist yet, so it is created by the true argument. emplace_back() returns
    // the new entry, which lets the name be set in the same statement.
    rules->getlistobject<EVGui::VMEntitySubclientAssociation>(D::clusters, true)
        ->emplace_back()
        .setstring(V::vmName, "cluster-a");
    rules->getObjectAccessor(true, D::windowsPackages)->setint64(Common::WindowsPackagesFields::windowsX64, 1);
    // The setting is sent by hand because ask() is made for the lookup alone. The test stops if it
    // is refused, as the comparisons below would then fail for a reason that has nothing to do
    // with reading.
    Envelope env;
    caller(env);
    ASSERT_EQ(callXml("onMsgVirtualServer", set, env).failure().first, 0);

    EVGui::BackupsetProp response = ask();
    // This expected text has no log section. Both discovery flags were stored just above, so
    // neither of the two 524289 lines that other tests expect is written. The index server is 21,
    // the client of child backup set 51.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="2">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="1" autoDiscover="1" autoDiscoverType="3" defaultBackupSet="1">
    <clusters vmName="cluster-a" />
    <windowsPackages windowsX64="1" />
  </autoDiscover>
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
)");
    // The true argument creates an empty object if the answer has none. The checks below would
    // then fail on their values, without a null pointer being followed.
    auto* answered = response.getObjectAccessor(true, B::autoDiscover);
    EXPECT_EQ(answered->getint64(D::autoDiscover), 1);
    EXPECT_EQ(answered->getint64(D::autoDiscoverType), 3);
    EXPECT_EQ(answered->getint64(D::handleUnassociatedGuestHosts), 1);
    EXPECT_EQ(answered->getint64(D::defaultBackupSet), 1);
    EXPECT_EQ(response.getint64(B::backupType), 2);
    auto* clusters = answered->getlistobject<EVGui::VMEntitySubclientAssociation>(D::clusters, false);
    // These two checks are ASSERTs because the next line follows the pointer and reads element 0.
    // Going on with a null or empty list would be undefined behaviour.
    ASSERT_NE(clusters, nullptr);
    ASSERT_EQ(clusters->size(), 1u);
    EXPECT_EQ((*clusters)[0].getstring(V::vmName), "cluster-a");
    EXPECT_EQ(
        answered->getObjectAccessor(true, D::windowsPackages)->getint64(Common::WindowsPackagesFields::windowsX64), 1);
    // No data stores were set, and the false argument keeps this check from creating the object it
    // looks for. A list that was not stored is absent from the answer, not present and empty.
    EXPECT_EQ(answered->getObjectAccessor(false, D::dataStores), nullptr);
    // The deleted subclient adds nothing; the property of another type is no VM.
    EXPECT_EQ(content(response),
              (std::vector<std::string>{"7 default alpha esx1 guid-alpha", "7 default beta esx1 guid-beta",
                                        "9 web gamma esx1 guid-gamma"}));
    // The answer repeats the identity it was asked for, so a caller can match it to its request.
    EXPECT_EQ(response.getObjectAccessor(true, B::appId)->getint64(EVGui::AppIdFields::backupSetId), 41);
}

// A machine's stored value reads as the record reads it: its fields up to
// the first that is missing or malformed, the rest empty.
TEST_F(BackupSetLookupTest, AMachineWhoseValueIsNoRecordAnswersTheFieldsItHolds) {
    // Stored values put a length before each field. In "5:gamma9:esx1" the name takes 5
    // characters, but the host claims 9 with only 4 left, so the host stays empty. In
    // "5:gamma4:esx21:0" the host takes 4 characters, "esx2", and "1:0" is the next field. "no
    // record" has no length at all, so both fields are empty.
    const struct {
        const char* value;
        // The subclient's name and the guid are answered in all three cases, even when the value
        // cannot be read. They do not depend on the text in attrVal, which supplies only the
        // machine's name and host.
        const char* answered;
    } cases[] = {
        {"no record", "9 web   guid-gamma"},
        {"5:gamma9:esx1", "9 web gamma  guid-gamma"},
        {"5:gamma4:esx21:0", "9 web gamma esx2 guid-gamma"},
    };
    // Each case overwrites the same row with a new value, so nothing has to be restored between
    // them. SCOPED_TRACE adds the stored value to a failure message, which otherwise would not say
    // which case it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The value is written by SQL because the property class would only store a well-formed
        // record. Subclient 9 has a single machine, so only gamma is changed. The value is pasted
        // between quotes, so a new case must not contain a quote itself.
        sql(std::string("UPDATE APP_SubClientProp SET attrVal = '") + c.value +
            "' WHERE componentNameId = 9 AND attrType = 121 AND modified = 0");
        EVGui::BackupsetProp response = ask();
        // Alpha and beta have to come back unchanged, and gamma in its place after them. A value
        // that cannot be read costs that machine some fields but neither drops the entry nor ends
        // the list.
        EXPECT_EQ(content(response), (std::vector<std::string>{"7 default alpha esx1 guid-alpha",
                                                               "7 default beta esx1 guid-beta", c.answered}));
    }
}

// The console names the discovery lists of ESX subclients and wildcard guest
// hosts; their entries are stored and answered as they came.
TEST_F(BackupSetLookupTest, TheEsxAndWildcardListsCarryTheirEntries) {
    // Written as XML text, because the entries carry their fields under the names f1_1_s and f2_2.
    // The rules name only autoDiscover and the two lists, so the other flags are left out of the
    // setting.
    const std::string set =
        "<EVGui_SetBackupsetPropertyReq><backupSetProp><appId clientId=\"5\" appType=\"106\" instanceId=\"" +
        std::to_string(kVCenter) +
        "\" backupSetId=\"41\"/><autoDiscover autoDiscover=\"1\">"
        "<esxSubclients f1_1_s=\"esx-a\" f2_2=\"7\"/><esxSubclients f1_1_s=\"esx-b\" f2_2=\"9\"/>"
        "<wildCardGuestHosts f1_1_s=\"web*\"/></autoDiscover></backupSetProp></EVGui_SetBackupsetPropertyReq>";
    // This envelope is used twice: for the setting here and for a direct lookup at the end of the
    // test. The lookup inside ask() has an envelope of its own.
    Envelope env;
    caller(env);
    ASSERT_EQ(callXmlText("onMsgVirtualServer", set, env).failure().first, 0);

    EVGui::BackupsetProp response = ask();
    // Only the isHandleUnassociatedGuestHosts line is logged, because autoDiscover was stored and
    // the other flag was not. defaultBackupSet answers 0 here, while a backup set whose rules were
    // never stored answers 1.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="1" autoDiscoverType="0" defaultBackupSet="0">
    <esxSubclients f1_1_s="esx-a" f2_2="7" />
    <esxSubclients f1_1_s="esx-b" f2_2="9" />
    <wildCardGuestHosts f1_1_s="web*" />
  </autoDiscover>
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
)");
    auto* rules = response.getObjectAccessor(true, B::autoDiscover);
    // A case pairs a list field with the texts expected in it, so both lists run through the same
    // loop. The field is kept as a descriptor with a position and a number, because the list is
    // read through those and not through a typed accessor.
    struct Case {
        FkField field;
        std::vector<std::string> texts;
    } cases[] = {{D::esxSubclients, {"esx-a", "esx-b"}}, {D::wildCardGuestHosts, {"web*"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field.num);
        // Starts empty for each list. If the answer has no such list, the pointer below is null,
        // nothing is added, and the comparison fails with an empty vector shown against the
        // expected texts.
        std::vector<std::string> texts;
        // The entries are read through the base message class. getstring(1, 1) fetches the field
        // that the XML calls f1_1_s, so "esx-a" and "esx-b" are expected for the first list and
        // "web*" for the second.
        if (auto* entries = rules->getlistobject(c.field.pos, c.field.num, 0, 0, false))
            for (FkMessageBase& entry : *entries) texts.push_back(entry.getstring(1, 1));
        EXPECT_EQ(texts, c.texts);
    }
    // Asks once more to get the reply as text. The loop above compared only the first field of
    // each entry; searching the text also covers f2_2, with "9" on the second ESX entry.
    const std::string answer = callXml("onMsgVirtualServer", request(), env).xml;
    EXPECT_NE(answer.find("<esxSubclients f1_1_s=\"esx-b\" f2_2=\"9\""), std::string::npos) << answer;
    EXPECT_NE(answer.find("<wildCardGuestHosts f1_1_s=\"web*\""), std::string::npos) << answer;
}

TEST_F(BackupSetLookupTest, ABackupSetWithoutListsAnswersItsFlagsAndLogsEachMissingList) {
    // Removes the subclients that SetUp seeded, so there is no content to answer either. The rows
    // for the backup sets and their index servers stay, and index-b is still expected.
    sql("DELETE FROM APP_Application");
    // The capture has to exist before the request is sent, since it is what the log lines are
    // looked up in afterwards.
    EvLogCapture log;
    EVGui::BackupsetProp response = ask();
    // With no machines the content shows as an empty vmContent attribute on the outer element, not
    // as entries. The two 524289 errors come from flags that were never stored; the lookup goes on
    // after each and still returns 0.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp vmContent="" backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
)");
    // These lines are found in the capture but do not stand in the outcome text above, whose log
    // section lists two errors only. A change to one of the texts would go unnoticed without this
    // loop. Each line names the backup set it was read for.
    for (const char* line :
         {"Empty ESX AutoDiscoverSubClientsBlob from DB for backupset[41]",
          "Empty ESX ResourcePool from DB for backupset[41]", "Empty Virtual APP from DB for backupset[41]",
          "Empty WindowsOSBlob from DB for backupset[41]", "Empty UnixOSBlob from DB for backupset[41]"})
        EXPECT_TRUE(log.contains(line)) << line;
    // A flag that could not be found is answered as 0, not left out, whereas a list that was not
    // stored is left out as a whole. A caller can rely on the flags being there but has to test
    // for the lists.
    auto* rules = response.getObjectAccessor(true, B::autoDiscover);
    EXPECT_EQ(rules->getint64(D::autoDiscover), 0);
    EXPECT_EQ(rules->getObjectAccessor(false, D::unixPackages), nullptr);
    EXPECT_TRUE(content(response).empty());
}

// A stored list that does not decode is logged and left out; the rest answers.
TEST_F(BackupSetLookupTest, AnUndecodableListIsLeftOut) {
    // Writes the broken text straight into the backup set, because a list sent through the setting
    // message would already have been parsed. The text opens an element and never closes it, so it
    // cannot be decoded.
    VirtualServerBackupSet backupSet(41);
    ASSERT_EQ(backupSet.setResourcePoolBlob(L"<not xml", nullptr), 0);
    // Created after the broken text is stored, so that the capture concerns the lookup and not the
    // preparation.
    EvLogCapture log;
    EVGui::BackupsetProp response = ask();
    // Compared with an untouched backup set, one line is added: error 32514 from decoding the
    // resource pool. The result is still 0, and the machines and the index server are answered as
    // usual.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error getVirtualServerBackupSetProps: Error [32514] returned from unserialize of getResourcePoolBlob.
)");
    EXPECT_TRUE(log.contains("returned from unserialize of getResourcePoolBlob."));
    // The list is absent and not half filled. What could not be decoded looks to the caller like a
    // list that was never stored; only the log tells the two apart.
    EXPECT_EQ(response.getObjectAccessor(true, B::autoDiscover)->getObjectAccessor(false, D::resourcePools), nullptr);
    // The three are alpha, beta and gamma. The content is gathered apart from the rules, so a
    // broken list among them must not cost any machine.
    EXPECT_EQ(content(response).size(), 3u);
}

// The frame's own failures are answered with their texts after the lookup's
// lines, which name the code as Error.
TEST_F(BackupSetLookupTest, TheFramesFailuresLogTheLookupsLines) {
    // Each case brings on one failure: the first by a hook when the message is initialised, the
    // second by a request text that ends before its closing bracket, the third by a hook when the
    // answer is written.
    const struct {
        bool failInitialize, failSerialize;
        // Null asks the loop to build a complete request by itself. The third case needs one,
        // because the lookup has to get as far as writing its answer before that can fail.
        const char* xml;
        long result;
        const char* line;
        // Null means that no reply is expected at all. When the answer cannot be written there is
        // no text to send, so only the return value reports the failure.
        const char* answered;
    } cases[] = {
        {true, false, "<EVGui_GetBackupsetPropertyReq/>", 1, "] returned from FkMessageBase::Initialize.",
         "Failed to initialize Browse request. Please check VoVizU.log for more information."},
        {false, false, "<EVGui_GetBackupsetPropertyReq", 1, "] returned from unserialize.",
         "XML Message unserialization failed."},
        {false, true, nullptr, FkError::SerializeFailed, "] returned from serialize.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Envelope env;
        caller(env);
        // This one string carries the request in and the answer out. After the call it no longer
        // holds what was sent, so each case builds it again.
        std::string xml = c.xml ? c.xml : "";
        // The request has to be written before the hook for failing serialisation is switched on
        // below. In the opposite order this call would be hit by the hook, and the lookup would
        // never be reached.
        if (!c.xml) {
            ASSERT_EQ(request().serialize(xml, false), 0);
        }
        EvLogCapture log;
        // Both hooks are set for every case, true or false, so a case does not depend on what the
        // one before it left behind.
        FkMessageTestHooks::failInitialize(c.failInitialize);
        FkMessageTestHooks::failSerialize(c.failSerialize);
        // Calls the handler directly and not by message name, because the test needs its return
        // value and the string it leaves behind. The third case returns FkError::SerializeFailed,
        // which is compared as it stands.
        const long result =
            VirtualizationHandlers::of(WholeApp().app()).getVirtualServerBackupSetProps(&env.info(), xml);
        // The hooks are switched by static calls and no scope resets them. They are cleared right
        // after the call, before any check: the ASSERT further down leaves the test early, and the
        // reply is decoded there with the same message classes.
        FkMessageTestHooks::failInitialize(false);
        FkMessageTestHooks::failSerialize(false);
        EXPECT_EQ(result, c.result);
        // The two checks do not overlap: "ErrorCode [" does not contain "Error [", because "Code"
        // stands between the word and the bracket. A line with the wrong wording therefore fails
        // both.
        EXPECT_TRUE(log.contains("Error [")) << "the line names the code as Error";
        EXPECT_FALSE(log.contains("ErrorCode ["));
        EXPECT_TRUE(log.contains(c.line));
        // The handler has to empty the string when it cannot answer. Otherwise the caller would
        // get its own request text back as if it were the reply.
        if (!c.answered) {
            EXPECT_EQ(xml, "");
            continue;
        }
        // The failures that can be answered come as a general response with code 1 and a text for
        // the user, not as backup set properties. The code equals the value the handler returned.
        KZGui::GenericResp answer;
        ASSERT_EQ(answer.unserialize(xml), 0) << xml;
        EXPECT_EQ(answer.getint64(KZGui::GenericRespFields::errorCode), 1);
        EXPECT_EQ(answer.getstring(KZGui::GenericRespFields::errorMessage), c.answered);
    }
}

// A subclient whose identity does not resolve ends the walk; what came before stays.
TEST_F(BackupSetLookupTest, AnUnresolvableSubclientEndsTheWalk) {
    // Moves subclient 8 to client 6 while the request names client 5. The row still belongs to
    // backup set 41 and is still listed, but no subclient matches client 5, instance 31, backup
    // set 41 and id 8 together.
    sql("UPDATE APP_Application SET clientId = 6 WHERE id = 8");
    EvLogCapture log;
    EVGui::BackupsetProp response = ask();
    // Alpha and beta come from subclient 7, before the failure. Gamma is lost although subclient 9
    // is in order, because the walk stops at 8 and does not skip it. The result is 0, so the
    // shortened list is reported in the log only.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error getVirtualServerBackupSetProps: Failed to get ApplicationId; halvorn=2 client=5 appType=106 instance=31 backupSet=41 subClient=8.
)");
    // The line names each part of the identity that was tried. Subclient 8 is also the deleted
    // one, which is otherwise passed over without a log line, so its identity is resolved before
    // its deletion counts.
    EXPECT_TRUE(
        log.contains("Failed to get ApplicationId; halvorn=2 client=5 appType=106 instance=31 backupSet=41 "
                     "subClient=8."));
    EXPECT_EQ(content(response),
              (std::vector<std::string>{"7 default alpha esx1 guid-alpha", "7 default beta esx1 guid-beta"}));
}

// A backup set of six subclients of fifty machines each answers every
// machine of its live subclients in id order, each subclient's in the order
// stored (a machine changed later comes last): not the deleted or
// command-line subclients, not a removed machine, not a property of another type.
TEST_F(BackupSetLookupTest, ASeededBackupSetAnswersEveryMachineOfItsLiveSubclients) {
    // Replaces the small seed with a larger one. The index servers from SetUp stay in place, so
    // index-b is expected here too.
    sql("DELETE FROM APP_Application");
    // The subclients get ids 100 to 105, and three of them have a special part: 102 is deleted,
    // 103 is marked as command-line, and 104 has machines removed and changed after storing. The
    // rest, 100, 101 and 105, stay as stored.
    constexpr unsigned long kFirst = 100, kSubclients = 6, kMachines = 50, kDeleted = 102, kCommandLine = 103,
                            kEdited = 104;
    // Multiplying by 7 modulo 50 mixes the numbers without repeating one, since 7 and 50 share no
    // factor. Machine 49 of subclient 100 gives 343 % 50, so "vm100-43", and machine 48 gives
    // "vm100-36". An answer sorted by name would thus differ from one in stored order.
    const auto vmName = [](unsigned long subclient, unsigned long m) {
        return "vm" + std::to_string(subclient) + "-" + std::to_string(m * 7 % kMachines);
    };
    // Filled in the same loop that stores the machines, so it follows the stored order by
    // construction. It ends with 198 lines: 50 each for 100, 101 and 105, and 48 for 104.
    std::vector<std::string> expected;
    for (unsigned long subclient = kFirst; subclient < kFirst + kSubclients; ++subclient) {
        const std::string name = "sc" + std::to_string(subclient);
        // Inserted by SQL to fix the id, which the expected lines and the special cases depend on.
        sql("INSERT INTO APP_Application (id, clientId, appTypeId, instance, backupSet, subclientName) VALUES (" +
            std::to_string(subclient) + ", 5, 106, 31, 41, '" + name + "')");
        // The loop below counts down from 49 to 0. Testing and decrementing in one expression lets
        // it include 0 and still end, which a plain "m >= 0" would not do for an unsigned number.
        PropertiesList machines;
        // Stored in an order unlike their names.
        for (unsigned long m = kMachines; m-- > 0;) {
            // The hosts repeat in fours: machine 49 gets esx1, 48 gets esx0, 47 gets esx3 and 46
            // gets esx2. Neighbouring entries therefore never share a host, and one carried over
            // from the entry before would show.
            const std::string vm = vmName(subclient, m), host = "esx" + std::to_string(m % 4);
            // The fourth argument alternates between machines, but no expected entry shows it.
            // Both kinds have to be answered alike.
            machines.add(VirtualServerProperty("guid-" + vm, vm, host, m % 2 == 0, 0));
            // Leaves out what the lookup must not answer. For subclient 104 that includes machines
            // 0, 1 and 2: the first two are removed below, and the third is changed and so moves
            // to the end.
            if (subclient != kDeleted && subclient != kCommandLine && !(subclient == kEdited && m < 3))
                expected.push_back(std::to_string(subclient) + " " + name + " " + vm + " " + host + " guid-" + vm);
        }
        // Added after the loop, when the other machines of 104 are in the list and before those of
        // 105 are. Machine 2 is "vm104-14", so the last line for 104 names that machine with host
        // "esx-moved".
        if (subclient == kEdited)
            expected.push_back("104 sc104 " + vmName(kEdited, 2) + " esx-moved guid-" + vmName(kEdited, 2));
        ASSERT_EQ(Subclient(subclient).setProperties(machines, nullptr), 0);
    }
    // Deleted only after its 50 machines were stored, so they are there to be answered by mistake.
    Subclient deleted(kDeleted);
    ASSERT_EQ(deleted.setDeleted(), 0);
    ASSERT_EQ(deleted.update(), 0);
    // What keeps subclient 103 out is this one property with the value "1". Its row and its
    // machines look like those of the subclients that are answered.
    ASSERT_EQ(Subclient(kCommandLine).setProperty(ApplProperty("CommandLineSubclient", ApplProperty::kText, "1", 0)),
              0);
    Subclient edited(kEdited);
    // A text property between the machines of 104 and the changed one, which must not become an
    // entry of its own.
    ASSERT_EQ(edited.setProperty(ApplProperty("Virtual Server ESX Host name", ApplProperty::kText, "esx-a", 0)), 0);
    const std::string moved = vmName(kEdited, 2);
    // The same guid and name with a new host replace the stored machine and do not add a second
    // one. The host was esx2 before, from 2 % 4. The changed machine takes the place of one stored
    // last, which is why its line was added after the loop.
    ASSERT_EQ(edited.setProperty(VirtualServerProperty("guid-" + moved, moved, "esx-moved", true, 0)), 0);
    // Removed by guid. The numbers go through vmName as before, so machines 0 and 1 are
    // "guid-vm104-0" and "guid-vm104-7", the two missing from the long text below.
    for (unsigned long m : {0ul, 1ul}) ASSERT_EQ(edited.removeProperty("guid-" + vmName(kEdited, m)), 0);

    EVGui::BackupsetProp response = ask();
    // The text spells out each entry, so a wrong order or host shows up as a plain difference. The
    // entries jump from subclient 101 to 104, because 102 and 103 are not answered.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="vm100-43" hostName="esx1" vmGuid="guid-vm100-43" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-36" hostName="esx0" vmGuid="guid-vm100-36" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-29" hostName="esx3" vmGuid="guid-vm100-29" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-22" hostName="esx2" vmGuid="guid-vm100-22" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-15" hostName="esx1" vmGuid="guid-vm100-15" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-8" hostName="esx0" vmGuid="guid-vm100-8" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-1" hostName="esx3" vmGuid="guid-vm100-1" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-44" hostName="esx2" vmGuid="guid-vm100-44" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-37" hostName="esx1" vmGuid="guid-vm100-37" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-30" hostName="esx0" vmGuid="guid-vm100-30" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-23" hostName="esx3" vmGuid="guid-vm100-23" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-16" hostName="esx2" vmGuid="guid-vm100-16" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-9" hostName="esx1" vmGuid="guid-vm100-9" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-2" hostName="esx0" vmGuid="guid-vm100-2" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-45" hostName="esx3" vmGuid="guid-vm100-45" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-38" hostName="esx2" vmGuid="guid-vm100-38" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-31" hostName="esx1" vmGuid="guid-vm100-31" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-24" hostName="esx0" vmGuid="guid-vm100-24" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-17" hostName="esx3" vmGuid="guid-vm100-17" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-10" hostName="esx2" vmGuid="guid-vm100-10" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-3" hostName="esx1" vmGuid="guid-vm100-3" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-46" hostName="esx0" vmGuid="guid-vm100-46" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-39" hostName="esx3" vmGuid="guid-vm100-39" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-32" hostName="esx2" vmGuid="guid-vm100-32" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-25" hostName="esx1" vmGuid="guid-vm100-25" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-18" hostName="esx0" vmGuid="guid-vm100-18" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-11" hostName="esx3" vmGuid="guid-vm100-11" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-4" hostName="esx2" vmGuid="guid-vm100-4" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-47" hostName="esx1" vmGuid="guid-vm100-47" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-40" hostName="esx0" vmGuid="guid-vm100-40" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-33" hostName="esx3" vmGuid="guid-vm100-33" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-26" hostName="esx2" vmGuid="guid-vm100-26" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-19" hostName="esx1" vmGuid="guid-vm100-19" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-12" hostName="esx0" vmGuid="guid-vm100-12" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-5" hostName="esx3" vmGuid="guid-vm100-5" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-48" hostName="esx2" vmGuid="guid-vm100-48" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-41" hostName="esx1" vmGuid="guid-vm100-41" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-34" hostName="esx0" vmGuid="guid-vm100-34" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-27" hostName="esx3" vmGuid="guid-vm100-27" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-20" hostName="esx2" vmGuid="guid-vm100-20" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-13" hostName="esx1" vmGuid="guid-vm100-13" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-6" hostName="esx0" vmGuid="guid-vm100-6" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-49" hostName="esx3" vmGuid="guid-vm100-49" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-42" hostName="esx2" vmGuid="guid-vm100-42" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-35" hostName="esx1" vmGuid="guid-vm100-35" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-28" hostName="esx0" vmGuid="guid-vm100-28" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-21" hostName="esx3" vmGuid="guid-vm100-21" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-14" hostName="esx2" vmGuid="guid-vm100-14" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-7" hostName="esx1" vmGuid="guid-vm100-7" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm100-0" hostName="esx0" vmGuid="guid-vm100-0" subclientId="100" subclientName="sc100" />
  <vmContent operation="0" vmName="vm101-43" hostName="esx1" vmGuid="guid-vm101-43" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-36" hostName="esx0" vmGuid="guid-vm101-36" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-29" hostName="esx3" vmGuid="guid-vm101-29" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-22" hostName="esx2" vmGuid="guid-vm101-22" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-15" hostName="esx1" vmGuid="guid-vm101-15" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-8" hostName="esx0" vmGuid="guid-vm101-8" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-1" hostName="esx3" vmGuid="guid-vm101-1" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-44" hostName="esx2" vmGuid="guid-vm101-44" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-37" hostName="esx1" vmGuid="guid-vm101-37" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-30" hostName="esx0" vmGuid="guid-vm101-30" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-23" hostName="esx3" vmGuid="guid-vm101-23" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-16" hostName="esx2" vmGuid="guid-vm101-16" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-9" hostName="esx1" vmGuid="guid-vm101-9" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-2" hostName="esx0" vmGuid="guid-vm101-2" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-45" hostName="esx3" vmGuid="guid-vm101-45" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-38" hostName="esx2" vmGuid="guid-vm101-38" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-31" hostName="esx1" vmGuid="guid-vm101-31" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-24" hostName="esx0" vmGuid="guid-vm101-24" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-17" hostName="esx3" vmGuid="guid-vm101-17" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-10" hostName="esx2" vmGuid="guid-vm101-10" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-3" hostName="esx1" vmGuid="guid-vm101-3" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-46" hostName="esx0" vmGuid="guid-vm101-46" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-39" hostName="esx3" vmGuid="guid-vm101-39" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-32" hostName="esx2" vmGuid="guid-vm101-32" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-25" hostName="esx1" vmGuid="guid-vm101-25" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-18" hostName="esx0" vmGuid="guid-vm101-18" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-11" hostName="esx3" vmGuid="guid-vm101-11" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-4" hostName="esx2" vmGuid="guid-vm101-4" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-47" hostName="esx1" vmGuid="guid-vm101-47" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-40" hostName="esx0" vmGuid="guid-vm101-40" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-33" hostName="esx3" vmGuid="guid-vm101-33" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-26" hostName="esx2" vmGuid="guid-vm101-26" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-19" hostName="esx1" vmGuid="guid-vm101-19" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-12" hostName="esx0" vmGuid="guid-vm101-12" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-5" hostName="esx3" vmGuid="guid-vm101-5" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-48" hostName="esx2" vmGuid="guid-vm101-48" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-41" hostName="esx1" vmGuid="guid-vm101-41" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-34" hostName="esx0" vmGuid="guid-vm101-34" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-27" hostName="esx3" vmGuid="guid-vm101-27" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-20" hostName="esx2" vmGuid="guid-vm101-20" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-13" hostName="esx1" vmGuid="guid-vm101-13" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-6" hostName="esx0" vmGuid="guid-vm101-6" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-49" hostName="esx3" vmGuid="guid-vm101-49" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-42" hostName="esx2" vmGuid="guid-vm101-42" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-35" hostName="esx1" vmGuid="guid-vm101-35" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-28" hostName="esx0" vmGuid="guid-vm101-28" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-21" hostName="esx3" vmGuid="guid-vm101-21" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-14" hostName="esx2" vmGuid="guid-vm101-14" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-7" hostName="esx1" vmGuid="guid-vm101-7" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm101-0" hostName="esx0" vmGuid="guid-vm101-0" subclientId="101" subclientName="sc101" />
  <vmContent operation="0" vmName="vm104-43" hostName="esx1" vmGuid="guid-vm104-43" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-36" hostName="esx0" vmGuid="guid-vm104-36" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-29" hostName="esx3" vmGuid="guid-vm104-29" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-22" hostName="esx2" vmGuid="guid-vm104-22" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-15" hostName="esx1" vmGuid="guid-vm104-15" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-8" hostName="esx0" vmGuid="guid-vm104-8" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-1" hostName="esx3" vmGuid="guid-vm104-1" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-44" hostName="esx2" vmGuid="guid-vm104-44" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-37" hostName="esx1" vmGuid="guid-vm104-37" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-30" hostName="esx0" vmGuid="guid-vm104-30" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-23" hostName="esx3" vmGuid="guid-vm104-23" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-16" hostName="esx2" vmGuid="guid-vm104-16" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-9" hostName="esx1" vmGuid="guid-vm104-9" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-2" hostName="esx0" vmGuid="guid-vm104-2" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-45" hostName="esx3" vmGuid="guid-vm104-45" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-38" hostName="esx2" vmGuid="guid-vm104-38" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-31" hostName="esx1" vmGuid="guid-vm104-31" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-24" hostName="esx0" vmGuid="guid-vm104-24" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-17" hostName="esx3" vmGuid="guid-vm104-17" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-10" hostName="esx2" vmGuid="guid-vm104-10" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-3" hostName="esx1" vmGuid="guid-vm104-3" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-46" hostName="esx0" vmGuid="guid-vm104-46" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-39" hostName="esx3" vmGuid="guid-vm104-39" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-32" hostName="esx2" vmGuid="guid-vm104-32" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-25" hostName="esx1" vmGuid="guid-vm104-25" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-18" hostName="esx0" vmGuid="guid-vm104-18" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-11" hostName="esx3" vmGuid="guid-vm104-11" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-4" hostName="esx2" vmGuid="guid-vm104-4" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-47" hostName="esx1" vmGuid="guid-vm104-47" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-40" hostName="esx0" vmGuid="guid-vm104-40" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-33" hostName="esx3" vmGuid="guid-vm104-33" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-26" hostName="esx2" vmGuid="guid-vm104-26" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-19" hostName="esx1" vmGuid="guid-vm104-19" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-12" hostName="esx0" vmGuid="guid-vm104-12" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-5" hostName="esx3" vmGuid="guid-vm104-5" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-48" hostName="esx2" vmGuid="guid-vm104-48" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-41" hostName="esx1" vmGuid="guid-vm104-41" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-34" hostName="esx0" vmGuid="guid-vm104-34" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-27" hostName="esx3" vmGuid="guid-vm104-27" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-20" hostName="esx2" vmGuid="guid-vm104-20" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-13" hostName="esx1" vmGuid="guid-vm104-13" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-6" hostName="esx0" vmGuid="guid-vm104-6" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-49" hostName="esx3" vmGuid="guid-vm104-49" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-42" hostName="esx2" vmGuid="guid-vm104-42" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-35" hostName="esx1" vmGuid="guid-vm104-35" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-28" hostName="esx0" vmGuid="guid-vm104-28" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-21" hostName="esx3" vmGuid="guid-vm104-21" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm104-14" hostName="esx-moved" vmGuid="guid-vm104-14" subclientId="104" subclientName="sc104" />
  <vmContent operation="0" vmName="vm105-43" hostName="esx1" vmGuid="guid-vm105-43" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-36" hostName="esx0" vmGuid="guid-vm105-36" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-29" hostName="esx3" vmGuid="guid-vm105-29" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-22" hostName="esx2" vmGuid="guid-vm105-22" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-15" hostName="esx1" vmGuid="guid-vm105-15" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-8" hostName="esx0" vmGuid="guid-vm105-8" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-1" hostName="esx3" vmGuid="guid-vm105-1" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-44" hostName="esx2" vmGuid="guid-vm105-44" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-37" hostName="esx1" vmGuid="guid-vm105-37" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-30" hostName="esx0" vmGuid="guid-vm105-30" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-23" hostName="esx3" vmGuid="guid-vm105-23" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-16" hostName="esx2" vmGuid="guid-vm105-16" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-9" hostName="esx1" vmGuid="guid-vm105-9" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-2" hostName="esx0" vmGuid="guid-vm105-2" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-45" hostName="esx3" vmGuid="guid-vm105-45" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-38" hostName="esx2" vmGuid="guid-vm105-38" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-31" hostName="esx1" vmGuid="guid-vm105-31" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-24" hostName="esx0" vmGuid="guid-vm105-24" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-17" hostName="esx3" vmGuid="guid-vm105-17" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-10" hostName="esx2" vmGuid="guid-vm105-10" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-3" hostName="esx1" vmGuid="guid-vm105-3" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-46" hostName="esx0" vmGuid="guid-vm105-46" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-39" hostName="esx3" vmGuid="guid-vm105-39" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-32" hostName="esx2" vmGuid="guid-vm105-32" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-25" hostName="esx1" vmGuid="guid-vm105-25" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-18" hostName="esx0" vmGuid="guid-vm105-18" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-11" hostName="esx3" vmGuid="guid-vm105-11" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-4" hostName="esx2" vmGuid="guid-vm105-4" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-47" hostName="esx1" vmGuid="guid-vm105-47" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-40" hostName="esx0" vmGuid="guid-vm105-40" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-33" hostName="esx3" vmGuid="guid-vm105-33" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-26" hostName="esx2" vmGuid="guid-vm105-26" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-19" hostName="esx1" vmGuid="guid-vm105-19" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-12" hostName="esx0" vmGuid="guid-vm105-12" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-5" hostName="esx3" vmGuid="guid-vm105-5" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-48" hostName="esx2" vmGuid="guid-vm105-48" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-41" hostName="esx1" vmGuid="guid-vm105-41" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-34" hostName="esx0" vmGuid="guid-vm105-34" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-27" hostName="esx3" vmGuid="guid-vm105-27" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-20" hostName="esx2" vmGuid="guid-vm105-20" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-13" hostName="esx1" vmGuid="guid-vm105-13" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-6" hostName="esx0" vmGuid="guid-vm105-6" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-49" hostName="esx3" vmGuid="guid-vm105-49" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-42" hostName="esx2" vmGuid="guid-vm105-42" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-35" hostName="esx1" vmGuid="guid-vm105-35" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-28" hostName="esx0" vmGuid="guid-vm105-28" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-21" hostName="esx3" vmGuid="guid-vm105-21" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-14" hostName="esx2" vmGuid="guid-vm105-14" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-7" hostName="esx1" vmGuid="guid-vm105-7" subclientId="105" subclientName="sc105" />
  <vmContent operation="0" vmName="vm105-0" hostName="esx0" vmGuid="guid-vm105-0" subclientId="105" subclientName="sc105" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
)");
    // Compares against the list computed above, independently of the written text. If the seeding
    // is changed, this check follows along, while the text and the digest have to be renewed.
    EXPECT_EQ(content(response), expected);
    // The reply's text is the one the lookup answered when each entry was a
    // copy of one entry filled in turn (its digest).
    Envelope env;
    // Sends the same request again to get the reply undecoded. It answers the same as before,
    // since the first lookup changed no rows.
    caller(env);
    const XmlAnswer reply = callXml("onMsgVirtualServer", request(), env);
    // The digest covers the whole reply, so one differing character, such as a changed attribute
    // order, makes it fail. It cannot say where the difference lies; the text comparison above is
    // the one to read first.
    EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(reply.xml)), "ffbfef77955847fd75d343fe919cc171fda50e43f3832f174d3ff4a4ad15c9a1");
}

// A hypervisor instance answers the index server of its first child with an
// id; without children, or for a VM instance, the backup set's own.
TEST_F(BackupSetLookupTest, TheIndexServerComesFromTheFirstChildBackupSetWithAnId) {
    // The default request names instance 31. The child without an id comes first and is passed
    // over, so the answer is client 21 of backup set 51 and not client 20 of backup set 41.
    EVGui::BackupsetProp hypervisor = ask();
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
)");
    EXPECT_EQ(indexServerName(hypervisor), "index-b");
    // Only the instance differs from the request before. The children are still stored, yet the
    // answer is index-a, so they are not consulted for this kind of instance.
    EVGui::BackupsetProp vmInstance = ask(request(kVmGuest));
    // The content is empty as a side effect: the subclients are stored under instance 31, so
    // number 7 cannot be resolved under 32, and the walk ends at its first step with the line
    // logged here. The index server is answered all the same.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp vmContent="" backupType="0">
  <appId clientId="5" appType="106" instanceId="32" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <indexServer>
    <indexServer clientId="20" clientName="index-a" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error getVirtualServerBackupSetProps: Failed to get ApplicationId; halvorn=2 client=5 appType=106 instance=32 backupSet=41 subClient=7.
)");
    EXPECT_EQ(indexServerName(vmInstance), "index-a");
    // Removes both child rows and asks for instance 31 again. With no child left, the lookup falls
    // back to the backup set's own client 20, and the content is the same as in the first request.
    sql("DELETE FROM APP_VMBackupSet");
    EVGui::BackupsetProp childless = ask();
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="20" clientName="index-a" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
)");
    EXPECT_EQ(indexServerName(childless), "index-a");
}

// The content's reads denied, with the lines each logs: a subclient list
// or configuration not read, or machines not read, answer no content.
TEST_F(BackupSetLookupTest, AContentReadDeniedLogsItsLine) {
    // Sends the request without ask(), so that the run consists of the lookup alone and not of the
    // row snapshots ask() takes around it. It returns the answer's text only; the sections for
    // rows, records and log are added by outcomeText.
    const auto run = [] {
        Envelope env;
        caller(env);
        const XmlAnswer answer = callXml("onMsgVirtualServer", request(), env);
        return xmlAnswerText(answer.result, answer.xml);
    };
    // The number says which read of the run is denied, counted by position. A read added to the
    // lookup before these, or taken away, shifts the numbers, and the cases then have to be
    // matched to their log lines again.
    const struct Case {
        int read;
        // The texts are raw strings, where an escape is not translated. The "\n" after "Get Sub
        // Client List Failed" is therefore a backslash and an n in the expected log line, not a
        // line break.
        const char* expected;
    } cases[] = {
        {5, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp vmContent="" backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error getVirtualServerBackupSetProps: Get Sub Client List Failed\n
)"},
        {6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp vmContent="" backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error getVirtualServerBackupSetProps: Get Sub Client List Failed\n
)"},
        {7, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp vmContent="" backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error getVirtualServerBackupSetProps: Subclient configuration lookup failed.
)"},
        {8, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp vmContent="" backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
log:
error getVirtualServerBackupSetProps: Error [524289] returned from isESXAutoDiscover.
error getVirtualServerBackupSetProps: Error [524289] returned from isHandleUnassociatedGuestHosts.
error getVirtualServerBackupSetProps: Subclient configuration lookup failed.
)"},
    };
    // Reads 5 and 6 both end in the line about the subclient list, 7 and 8 in the one about the
    // configuration. The answers are alike in all four: result 0, no content, and the index server
    // still there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        // The run is made anew for each case with just that read denied. The whole outcome is
        // compared, so a further error line would be noticed as well as a missing one.
        EXPECT_EQ(runWithReadDenied(c.read, run, outcomeText).outcome, c.expected);
    }
}

// The lookup with each of its reads denied in turn: the outcome of each run, whole.
TEST_F(BackupSetLookupTest, EachDeniedReadAnswersItsOutcomeWhole) {
    // Repeats the lookup and denies a different read each time. Five distinct outcomes are written
    // out once, and the list of numbers at the end assigns one of them to each of thirteen reads,
    // so equal outcomes need not be repeated.
    const auto run = [] {
        Envelope env;
        caller(env);
        // Counted from one, reads 1 to 4 give the first outcome, where defaultBackupSet falls to
        // 0. Reads 5 to 8 give the one without content, and 9 to 11 leave the answer complete.
        // Read 12 leads to index-a, and read 13 leaves the index server out.
        const XmlAnswer answer = callXml("onMsgVirtualServer", request(), env);
        // The texts compared below end after the records and show no log lines. The messages for
        // reads 5 to 8 are checked in the test before this one, which uses the same numbers.
        return xmlAnswerText(answer.result, answer.xml);
    };
    // A flag not read answers its default; the content not listed answers none; the child
    // backup sets not read leave the backup set's own index server; none when it is not read.
    each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(run),
                                     {
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="0" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp vmContent="" backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="21" clientName="index-b" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
  <indexServer>
    <indexServer clientId="20" clientName="index-a" />
  </indexServer>
</EVGui_BackupsetProp>
rows: none
records: none
)o",
                                         R"o(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_BackupsetProp backupType="0">
  <appId clientId="5" appType="106" instanceId="31" backupSetId="41" />
  <autoDiscover handleUnassociatedGuestHosts="0" autoDiscover="0" autoDiscoverType="0" defaultBackupSet="1" />
  <vmContent operation="0" vmName="alpha" hostName="esx1" vmGuid="guid-alpha" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="beta" hostName="esx1" vmGuid="guid-beta" subclientId="7" subclientName="default" />
  <vmContent operation="0" vmName="gamma" hostName="esx1" vmGuid="guid-gamma" subclientId="9" subclientName="web" />
</EVGui_BackupsetProp>
rows: none
records: none
)o"},
                                     {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 4});
}

}  // namespace backup_set_lookup_test
