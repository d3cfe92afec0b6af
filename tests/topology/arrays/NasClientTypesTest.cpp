// NAS client type changes through the set-client-properties request of the
// host's table, as XML and in binary form, on a seeded server database: the
// state table, the refusals, the vServer mappings, the control host's flags
// and a vServer joining a second cluster, asked of the cluster on loopback.

#include "msg/App.h"
#include "msg/KzEntities.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/BinaryBuffer.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/StorageArrayPeer.h"
#include "tests/support/WriteFaults.h"
#include "tests/topology/EachReadDenied.h"
#include "tests/topology/arrays/EachWriteRefused.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace nas_client_types_test {

// Clients: 30 a cluster (type 1) with vServer 31 (type 2, entry 60); 32 a
// file server of type 3 with vServer 33; 34 a file server of type 1; 35 a
// second cluster (type 1, entry 70).
class NasClientTypes : public AdminAndOperatorFixture {
protected:
    // The base SetUp goes first, since the statements below need its database. The expected texts
    // name many of the ids, flags and strings seeded here, so changing a seed means changing them
    // too. The order of the steps also counts: the types are set before a test runs so that their
    // property rows have the lowest ids.
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        // The variable belongs to the whole process, not to this object, so TearDown has to remove
        // it again. The last argument makes it replace a value that is already set.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        // Clients 1 and 2 may already have been added by the base fixture, and OR IGNORE then
        // keeps those rows. Only client 31 gets a host name of its own, svm1.lan, which shows up
        // in the log when the vServer joins a second cluster and its address is looked up.
        sql("INSERT OR IGNORE INTO APP_Client (id, name, net_hostname) VALUES (1, 'first', ''), (2, 'halvorn', ''), "
            "(30, 'cluster1', ''), (31, 'svm1', 'svm1.lan'), (32, 'fs3', ''), (33, 'svm3', ''), (34, 'fs1', ''), "
            "(35, 'cluster2', '')");
        // Each call stores one property row, numbered in the order of this list: client 31 has row
        // 2, client 33 has row 4 and the last, client 35, has row 6. The tests rely on that, as
        // the first property a request adds is expected to be row 7.
        for (auto [client, type] : {std::pair{30, 1}, {31, 2}, {32, 3}, {33, 2}, {34, 1}, {35, 1}})
            ClientProperties(client).setNASClientType(type, nullptr);
        // Each row ties a vServer (VMClientId) to the cluster or file server that holds it
        // (PMClientId). The second row is what makes client 32 refuse a change of type, as vServer
        // 33 still belongs to it.
        sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (31, 30), (33, 32)");
        // Entry 60 belongs to vServer 31 and starts with flags 10, the value from which the
        // expected flags are worked out. Entry 70 gives the second cluster the array entry it
        // needs before a vServer can be assigned to it. Client 33 is left without an entry on
        // purpose: one test checks that none is made for it.
        sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostUserName, SMHostPassword, "
            "SMHostFlags, ClientId) VALUES (60, 'NetApp', 'svm1', '', '3', 10, 31), "
            "(70, 'NetApp', 'cluster2', 'admin', '3', 0, 35)");
        // Defines the setting that row 9 of SMConfigs refers to by its id, 132. The name in
        // KeyName is also the one quoted in the answer when this table cannot be read.
        sql("INSERT INTO SMMasterConfigs (Id, Name, Type, KeyName) VALUES (132, 'Use Tunneling', 4, "
            "'SMCONFIG_NAME_USE_TUNNELING')");
        // The setting starts as true for entry 60, so that a vServer becoming a file server
        // visibly turns it to false. Joining a second cluster saves the row again but leaves it
        // true.
        sql("INSERT INTO SMConfigs (ConfigId, MasterConfigId, ArrayId, AssocId, AssocType, ValueStr) VALUES "
            "(9, 132, 60, 60, 3, 'true')");
        // Makes the peer reachable under the name cluster2, the second cluster's name, through a
        // platform.ini in the test's own directory. What it answers is set by each test that needs
        // it.
        m_arrays.publish({"cluster2"}, tempDir().file("platform.ini"));
    }
    // Removes the variable set in SetUp first, so that tests run later in the same process do not
    // see a directory that belonged to this one.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    // Builds a request to set one client's properties, where 0 means left out. change(34, 0, 0)
    // names only the client, change(31, 1, 0) adds a type and change(31, 2, 35) adds a cluster as
    // well. Leaving a part out is not the same as sending it with a 0 in it: the part is then
    // absent from the message.
    static App::SetClientPropertiesRequest change(long long client, long long type, long long cluster) {
        App::SetClientPropertiesRequest request;
        FkMessageBase& info = *request.getObjectAccessor(true, App::SetClientPropertiesRequestFields::clientInfo);
        // The client id sits three levels down, under the client and its entity. It is set before
        // the early return, so a request without NAS properties still says which client it is
        // about.
        info.getObjectAccessor(true, App::ClientInfoFields::client)
            ->getObjectAccessor(true, App::ClientFields::clientEntity)
            ->setint64(KzEntities::ClientEntityFields::clientId, client);
        // Returns before nasProperties is touched, as asking for it with true would put it into
        // the message. The first case of the unchanged table sends such a request and expects
        // success with no row changed.
        if (type == 0) return request;
        // The type and the cluster share one nested record, so a single reference serves for both.
        FkMessageBase& nas = *info.getObjectAccessor(true, App::ClientInfoFields::nasProperties)
                                  ->getObjectAccessor(true, App::Record161Fields::nasCluster);
        nas.setint64(App::NASClusterPropertiesFields::nasClientType, type);
        // A vServer that turns into a file server is sent without a cluster. The handler then
        // finds the one to leave from the stored mapping.
        if (cluster)
            nas.getObjectAccessor(true, App::NASClusterPropertiesFields::cluster)
                ->setint64(App::IdNameFields::id, cluster);
        return request;
    }

    // Sends the request in its XML form under the handler's name in the table. User 1 has the
    // rights this needs; user 7, named op, is the one refused for lack of them.
    static XmlAnswer send(const App::SetClientPropertiesRequest& request, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgSetClientProperties", request, envelope);
    }

    // Reads the code and text back out of the answer. This is needed beside the handler's own
    // result because the two can differ: a refused change of type returns result 0 while the
    // answer carries errorCode 1. An answer that cannot be parsed is reported with its XML, and
    // the test goes on.
    static std::pair<long long, std::string> answerOf(const std::string& xml) {
        App::GenericEntityResponse response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        return {response.getint64(App::GenericEntityResponseFields::errorCode),
                response.getstring(App::GenericEntityResponseFields::errorString)};
    }

    // Reads the stored type back through the same class that seeded it. The variable starts at 0,
    // which is none of the types seeded or asked for in these tests, so if nothing is written to
    // it the comparison that follows fails.
    static int typeOf(unsigned long client) {
        int type = 0;
        ClientProperties(client).getNASClientType(type, nullptr);
        return type;
    }

    // Stands in for the storage arrays the handler asks over loopback. It is a member because it
    // has to go on answering for as long as a test sends requests. GoogleTest makes a new fixture
    // object for each test, so answers set in one do not reach the next.
    StorageArrayPeer m_arrays;
};

// Covers the requests that change nothing: two that succeed, four refused before the commit and
// one whose commit is refused. They can share one database because each has to leave the rows as
// they were, so none depends on another. Moving client 34 from type 1 to type 3 belongs here too,
// as it is answered with success although no property row is written.
TEST_F(NasClientTypes, ChangesThatLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        // The large id 3000000000 does not fit a signed 32-bit number and comes out as 3000000000
        // - 4294967296 = -1294967296. That is the number in the expected message, and as no client
        // has it the lookup fails just as it does for client 99.
        App::SetClientPropertiesRequest request;
        uint32_t user;
        // The handler's own result. It stays 0 when the change of type is refused, and it is -1
        // for missing rights and 19 for a refused commit.
        long result;
        // The errorCode inside the answer, which is 1 for the refused changes where the result
        // above is 0.
        long long code;
        // Only the start of the message. The lookup cases stop right after "err[", and the rest is
        // left to the outcome, which holds the message in full.
        std::string text;
        std::string outcome;  // whole
        // False unless a case says otherwise, so just the last one, which ends with true, has its
        // commit refused.
        bool refusedCommit = false;
    } cases[] = {
        {"no NAS properties", change(34, 0, 0), 1, 0, 0, "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows: none
records: none
)"},
        {"type 1 to 3", change(34, 3, 0), 1, 0, 0, "", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows: none
records: none
)"},
        {"a file server that still has vServers", change(32, 2, 30), 1, 0, 1,
         "There are still virtual file servers associated with this client. Cannot change client type.",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="There are still virtual file servers associated with this client. Cannot change client type." errorCode="1" />
rows: none
records: none
log:
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): There are still virtual file servers associated with this client. Cannot change client type.
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[There are still virtual file servers associated with this client. Cannot change client type.]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[1:There are still virtual file servers associated with this client. Cannot change client type.] returned from onMsgSetClientProperties
)"},
        {"an unknown client", change(99, 1, 0), 1, 0, 1, "Client lookup failed for ClientId[99] with err[",
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for ClientId[99] with err[524289] " errorCode="1" />
rows: none
records: none
log:
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Client lookup failed for ClientId[99] with err[524289] 
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Client lookup failed for ClientId[99] with err[524289] ]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[1:Client lookup failed for ClientId[99] with err[524289] ] returned from onMsgSetClientProperties
)"},
        {"a client id above 2^31, read as 32 bits", change(3000000000, 1, 0), 1, 0, 1,
         "Client lookup failed for ClientId[-1294967296] with err[", R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for ClientId[-1294967296] with err[524289] " errorCode="1" />
rows: none
records: none
log:
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Client lookup failed for ClientId[-1294967296] with err[524289] 
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Client lookup failed for ClientId[-1294967296] with err[524289] ]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[1:Client lookup failed for ClientId[-1294967296] with err[524289] ] returned from onMsgSetClientProperties
)"},
        {"a caller without Administrative Management", change(31, 1, 0), 7, -1, -1,
         "User [op] does not have the right to [Administrative Management]", R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="User [op] does not have the right to [Administrative Management] on [Halvorn [2]]" errorCode="-1" />
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 whomId=7 comments=Permission denied for [Array Management Operation] on the Halvorn: User [op] does not have the right to [Administrative Management] on [Halvorn [2]]
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Array Management Operation
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=User [op] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): User [admin] does not have [Manager Application] permissions for Rarazize
error EvAlertEx: Alert [1020] condition [12] client [0] agent [0] user [7] [Permission denied for [Array Management Operation] on the Halvorn: User [op] does not have the right to [Administrative Management] on [Halvorn [2]]]
)"},
        {"a vServer becomes a file server, its commit refused", change(31, 1, 0), 1, 19, 19, "constraint failed",
         R"(answer: xml, result 19
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="constraint failed" errorCode="19" />
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): commit failed: constraint failed
)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the refusal is set up and before the request is sent, so the difference
        // holds what this one request did.
        const RowSnapshot before = RowSnapshot::take();
        // Made anew for each case, so that a line logged for an earlier request cannot satisfy the
        // checks below.
        EvLogCapture log;
        // A pointer rather than a plain object, because the refusal lasts as long as the object
        // lives and most cases must run without one.
        std::unique_ptr<FailingCommit> refused;
        if (c.refusedCommit) refused = std::make_unique<FailingCommit>();
        XmlAnswer answer = send(c.request, c.user);
        // Ends the refusal as soon as the request has been answered, before the second snapshot is
        // taken. On an empty pointer this does nothing.
        refused.reset();
        EXPECT_EQ(answer.result, c.result);
        // The text is used whole in the two log searches below, including the blank that ends a
        // failed lookup's message. The log must therefore carry exactly what the caller was told.
        auto [code, text] = answerOf(answer.xml);
        EXPECT_EQ(code, c.code);
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // test for a prefix. An empty expected text matches any message, so for the successful
        // cases it is the outcome that proves the message empty.
        EXPECT_EQ(text.rfind(c.text, 0), 0u) << text;
        // The worker logs a failed change, and only that.
        EXPECT_EQ(log.contains("Error in changing NAS Client type. Err[" + text + "]"), c.code > 0 && !c.refusedCommit);
        // A refused commit, and only that, logs the request's line of it.
        EXPECT_EQ(log.contains("Error in committing NAS client type details, Error [" + text + "]"), c.refusedCommit);
        // Kept in a variable because it is used twice: once to look at the names of the changed
        // tables and once for the text of the outcome.
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        // A refused request may still leave something in the tables whose names start with Ev. The
        // caller without rights is such a case: it leaves an alert, while the clients, mappings
        // and array entries stay as they were. On a failure the full list of changes is printed.
        for (const std::string& table : changes.tables()) EXPECT_TRUE(table.rfind("Ev", 0) == 0) << changes.describe();
        // Compares answer, rows, records and log lines in one text, so a log line too many fails
        // the case as surely as a wrong code does.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), changes), c.outcome);
    }
}

// Follows vServer 31 out of cluster 30 and checks each place the change has to reach: the mapping,
// the flags of entry 60, the stored type, the tunneling setting and the audit trail.
TEST_F(NasClientTypes, AVServerBecomesAFileServer) {
    // No cluster is given, yet the audit below names cluster1. The handler takes it from the
    // mapping that it then removes.
    XmlAnswer answer = send(change(31, 1, 0));
    // Stops here if the request itself failed, since the checks that follow would then only repeat
    // that nothing was changed.
    ASSERT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer.xml), (std::pair<long long, std::string>{0, ""}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_VMToPMMap WHERE VMClientId = 31"), 0);
    // In binary 10 is 1010. Masking with 3 keeps 0010, and adding 4 gives 0110, which is 6. The
    // bit of value 8 is dropped and the bit of value 2 survives.
    EXPECT_EQ(number("SELECT SMHostFlags FROM SMControlHost WHERE ControlHostId = 60"), 6) << "(10 & 3) | 4";
    EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE ControlHostId = 60"), 31) << "still the client's";
    EXPECT_EQ(typeOf(31), 1);
    // The rows are fetched first and their number is asserted, because reading values[0][0] from
    // an empty result would run past its end.
    const auto values = rows("SELECT ValueStr FROM SMConfigs WHERE ConfigId = 9");
    ASSERT_EQ(values.size(), 1u);
    // The seed was true, so this shows that the setting was rewritten and not merely found.
    EXPECT_EQ(values[0][0].asText(), "false");
    // The order is checked as well as the content: leaving the cluster is recorded first and the
    // change of the array entry second. When a vServer joins a cluster the two kinds of record
    // come the other way round.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"54000177 user 1 entity 0:0", "  55000401 0 0 0x55000401 (svm1, cluster1)",
                                        "540002AB user 1 entity 0:0", "  550006A1 0 0 Array [svm1]"}));
}

// A vServer without an array entry leaves its cluster only: no entry is
// saved for it.
TEST_F(NasClientTypes, AVServerWithoutAnEntryBecomesAFileServer) {
    // Client 33 belongs to file server 32 and has no array entry. The change therefore shows the
    // mapping going and the type being replaced, but no SMControlHost or SMConfigs row and no
    // audit of a changed array.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = send(change(33, 3, 0));
    // A type is not overwritten in place. Row 4, holding the old type 2, stays and only gets a
    // modified time, while the new type 3 goes into a row of its own, number 7. A snapshot shows a
    // changed row as a minus line with the old values and a plus line with the new.
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows:
- APP_ClientProp id=4 componentNameId=33 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=33 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=7 componentNameId=33 attrName=NAS Client Type attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
- APP_VMToPMMap VMClientId=33 PMClientId=32
records:
audit operation=0x54000177 userId=1 text=0x54000177
  messageId=0x55000401 text=0x55000401 (svm3, fs3)
)");
}

// The same change with the vServer's entry numbered 1, the lowest a stored
// entry takes: it is saved again in the plain form all the same.
TEST_F(NasClientTypes, AVServerOfEntryOneBecomesAFileServer) {
    // Renumbers the seeded entry and does not add a second one, so vServer 31 still has exactly
    // one entry.
    sql("UPDATE SMControlHost SET ControlHostId = 1 WHERE ControlHostId = 60");
    // The setting points at its entry through both ArrayId and AssocId. Both have to follow the
    // new number, or row 9 would still refer to 60 and would not be the row expected to turn from
    // true to false.
    sql("UPDATE SMConfigs SET ArrayId = 1, AssocId = 1 WHERE ConfigId = 9");
    // Taken after the two updates, so the renumbering is part of the starting point and the
    // difference shows the request alone.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer = send(change(31, 1, 0));
    // Apart from the entry's number the rows match those expected for entry 60: the flags go from
    // 10 to 6, the setting from true to false and the type moves to a new row. A low but valid
    // number must not be mistaken for no entry at all.
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows:
- APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=7 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_VMToPMMap VMClientId=31 PMClientId=30
- SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=1 AssocId=1 AssocType=3 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=1 AssocId=1 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=false Created=0 Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=1 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=10 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=1 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=6 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x54000177 userId=1 text=0x54000177
  messageId=0x55000401 text=0x55000401 (svm1, cluster1)
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [svm1]
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
)");
}

// Asks for type 4 with cluster 30, to which vServer 31 already belongs. The type and the flags
// change, but the mapping is left as it is and is not written a second time.
TEST_F(NasClientTypes, AVServerOfTheSameCluster) {
    // Has to exist before the request is sent, because the proof that the mapping step was skipped
    // is a line logged while the request runs.
    EvLogCapture log;
    XmlAnswer answer = send(change(31, 4, 30));
    ASSERT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer.xml).first, 0);
    // Masking 10 with 3 leaves 2, and adding 32 gives 34. The same two low bits survive as when
    // the vServer becomes a file server; only the bit added differs with the type.
    EXPECT_EQ(number("SELECT SMHostFlags FROM SMControlHost WHERE ControlHostId = 60"), 34) << "(10 & 3) | 32";
    EXPECT_EQ(typeOf(31), 4);
    EXPECT_TRUE(log.contains("Cluster association for vServer is not modified. Exiting."));
    // A count of 1 rules out both a lost mapping and a doubled one.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_VMToPMMap WHERE VMClientId = 31"), 1);
}

// Sends vServer 31 to cluster 35 while it is still mapped to cluster 30. Its type stays 2, so what
// is looked at is the second mapping, the stored vServer name, the addresses learned from the
// array and the access node that must outlive the save.
TEST_F(NasClientTypes, AVServerJoinsASecondClusterBesideTheFirst) {
    m_arrays.on("NetApp", "GetVserverForHost",
                {true, 0, "", {{"svm1", "svm1", "uuid-31", "3"}, {"2", "10.0.0.31", "svm1.lan"}}});
    // Gives entry 60 an access node, client 34, that the request does not mention. Without this
    // row the check that saving the entry keeps its nodes would have nothing to look at.
    sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (60, 34, 1)");
    XmlAnswer answer = send(change(31, 2, 35));
    ASSERT_EQ(answer.result, 0);
    EXPECT_EQ(answerOf(answer.xml), (std::pair<long long, std::string>{0, ""}));
    // The mapping to 30 and the one to 35 must both be there. A count of 1 would mean that the new
    // cluster had replaced the old one.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_VMToPMMap WHERE VMClientId = 31 AND PMClientId IN (30, 35)"), 2);
    std::string name;
    // The name is one of the values in the peer's answer, and it is stored as a client property of
    // its own beside the type.
    ClientProperties(31).getNASVServerName(name, nullptr);
    EXPECT_EQ(name, "svm1");
    // The address appears in the peer's answer and not in the seeds, so finding it as an alias
    // shows that the answer was used.
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMArrayAlias WHERE ControlHostId = 60 AND AliasName = '10.0.0.31'"), 1);
    // Joins both columns into one string per row, so the comparison covers the number of nodes,
    // the client and its options together. A node lost, added or reset fails it.
    EXPECT_EQ(column("SELECT ClientId || ' ' || Options FROM SMArrayController WHERE ControlHostId = 60"),
              (std::vector<std::string>{"34 1"}))
        << "the entry's access node stays";
    // The array entry is saved and recorded before the vServer is mapped to its new cluster, so
    // the record naming cluster2 comes last.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{"540002AB user 1 entity 0:0", "  550006A1 0 0 Array [svm1]",
                                        "54000176 user 1 entity 0:0", "  55000400 0 0 0x55000400 (svm1, cluster2)"}));
}

// Sends the request wrapped in a binary buffer, once well formed and once with contents that are
// not a request. Both must be answered in the same wrapping, so that a caller who speaks the
// binary form can read the error too.
TEST_F(NasClientTypes, ABinaryRequestIsAnsweredInBinaryForm) {
    std::string xml;
    // This change, client 34 from type 1 to type 3, succeeds without touching a row. The loop can
    // therefore send it with no concern for what it leaves behind.
    change(34, 3, 0).serialize(xml, true);
    BinaryBuffer request;
    setBinaryBufferXml(request, xml);
    Envelope envelope;
    envelope->userId = 1;
    // The second text needs its length spelled out because it holds zero bytes, at the first of
    // which a string made from a plain literal would end: 4 bytes of FKB1, 4 more and the 3 of abc
    // make 11. The literal is split in two since a, b and c are hex digits and would otherwise be
    // read as part of the escape before them.
    for (const std::string& sent : {request.bytes(), std::string("FKB1\x00\x00\x00\x03"
                                                                 "abc",
                                                                 11)}) {
        XmlAnswer answer = callXmlText("onMsgSetClientProperties", sent, envelope);
        // Only the first four bytes are looked at here. The test stops if they differ, as
        // unwrapping the answer would then make no sense.
        ASSERT_EQ(answer.xml.compare(0, 4, "FKB1"), 0) << answer.xml;
        std::string answered;
        // The buffer is built from pointer and size, so zero bytes inside the answer do not cut it
        // short.
        ASSERT_EQ(binaryBufferXml(BinaryBuffer(answer.xml.data(), answer.xml.size()), answered), 0);
        // Tells the two apart by length alone. This works because the well-formed one carries a
        // whole XML document and is far longer than 11 bytes.
        const bool broken = sent.size() == 11;
        // The code for broken contents is expected both here, in the unwrapped answer, and below
        // as the handler's result. A refused change of type differs from that, as it leaves the
        // result at 0.
        EXPECT_EQ(answerOf(answered).first, broken ? 0xB0002 : 0) << answered;
        EXPECT_EQ(answer.result, broken ? 0xB0002 : 0);
    }
}

// Each write of a change refused in turn, as a vServer leaves its type and
// as one joins a second cluster: each step's failure answered, the new type
// and vServer name too, nothing kept.
TEST_F(NasClientTypes, EachWriteRefusedInTurn) {
    // One change and the failures it must answer. The request is built once and sent again for
    // each run, so a run must not depend on the request having been altered by the one before.
    struct Case {
        const char* name;
        // Run before each run of the case, after the rows have been put back. It is also called
        // before the refusal is set up, so the case's own inserts are neither counted as writes
        // nor refused.
        std::function<void()> world;
        App::SetClientPropertiesRequest request;
        // Writes that end in the same answer share one text in the table: byRead is given {2, 3}
        // with a single text and the result holds it under both numbers.
        std::map<int, std::string> expected;  // by write refused
    };
    // Becoming a file server takes six writes: the mapping, two for the array entry and its
    // setting, one more for the entry and two for the type. Joining a cluster takes eleven: one
    // for the entry's type, five for its details, three for the array's own rows, then the vServer
    // name and last the mapping. Failures after the first write show that the earlier ones are
    // undone, as each outcome has no rows changed. The handler's result is 0 in each; the failure
    // is in the errorCode.
    const Case cases[] = {
        {"a vServer becomes a file server", [] {}, change(31, 1, 0),
         byRead({{{1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot remove the cluster mappings of Client[31]. Err[19]" errorCode="19" />
rows: none
records: none
log:
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Cannot remove the cluster mappings of Client[31]. Err[19]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Cannot remove the cluster mappings of Client[31]. Err[19]]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[19:Cannot remove the cluster mappings of Client[31]. Err[19]] returned from onMsgSetClientProperties
)"},
                 {{2, 3}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="The array could not be configured. Please check the log for details." errorCode="-1" />
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Failed to configure array[svm1]. DB Err[-1:write refused] Exiting...
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Error in setting array details for vServer. Err[The array could not be configured. Please check the log for details.]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[The array could not be configured. Please check the log for details.]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[-1:The array could not be configured. Please check the log for details.] returned from onMsgSetClientProperties
)"},
                 {{4}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot change array type for Client[31]. Err[19]" errorCode="19" />
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Cannot change array type for Client[31]. Err[19]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Cannot change array type for Client[31]. Err[19]]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[19:Cannot change array type for Client[31]. Err[19]] returned from onMsgSetClientProperties
)"},
                 {{5, 6}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot set NAS Client Type for Client[31]. Err[19]" errorCode="19" />
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Cannot set NAS Client Type for Client[31]. Err[19]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Cannot set NAS Client Type for Client[31]. Err[19]]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[19:Cannot set NAS Client Type for Client[31]. Err[19]] returned from onMsgSetClientProperties
)"}})},
        {"a vServer joins a second cluster",
         [this] {
             // The lambda captures this because both the peer and the sql call belong to the
             // fixture. Without an answer from the peer the request could not get as far as the
             // later writes.
             m_arrays.on("NetApp", "GetVserverForHost",
                         {true, 0, "", {{"svm1", "svm1", "uuid-31", "3"}, {"2", "10.0.0.31", "svm1.lan"}}});
             // Can be run again and again since the rows are restored between two runs, which
             // removes the node inserted for the last one. Without that the inserts would pile up.
             sql("INSERT INTO SMArrayController (ControlHostId, ClientId, Options) VALUES (60, 34, 1)");
         },
         change(31, 2, 35),
         byRead({{{1}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot change array type for Client[31]. Err[19]" errorCode="19" />
rows: none
records: none
log:
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Cannot change array type for Client[31]. Err[19]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Cannot change array type for Client[31]. Err[19]]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[19:Cannot change array type for Client[31]. Err[19]] returned from onMsgSetClientProperties
)"},
                 {{2, 3, 4, 5, 6}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="The array could not be configured. Please check the log for details." errorCode="-1" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[svm1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Failed to configure array[svm1]. DB Err[-1:write refused] Exiting...
error long int setArrayDetailsForVServer(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Error in setting array details for NAS vServer. Err[The array could not be configured. Please check the log for details.]
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Error in setting array details for NAS vServer. Err[The array could not be configured. Please check the log for details.]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[The array could not be configured. Please check the log for details.]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[-1:The array could not be configured. Please check the log for details.] returned from onMsgSetClientProperties
)"},
                 {{7, 8, 9}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="write refused" errorCode="1" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[svm1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int setArrayDetailsForVServer(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[60] arrayId[svm1] clientId[31].
error long int setArrayDetailsForVServer(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Error in configuring SMArray entries for NAS vServer. Err[write refused]
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Error in setting array details for NAS vServer. Err[write refused]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[write refused]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[1:write refused] returned from onMsgSetClientProperties
)"},
                 {{10}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot set NAS vServer name for Client[31]. Err[19]" errorCode="19" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[svm1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int setArrayDetailsForVServer(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[60] arrayId[svm1] clientId[31].
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Cannot set NAS vServer name for Client[31]. Err[19]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Cannot set NAS vServer name for Client[31]. Err[19]]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[19:Cannot set NAS vServer name for Client[31]. Err[19]] returned from onMsgSetClientProperties
)"},
                 {{11}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot map vServer Client[31] to its cluster. Err[19]" errorCode="19" />
rows: none
records: none
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[svm1.lan]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int setArrayDetailsForVServer(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[60] arrayId[svm1] clientId[31].
error long int changeNASClientType(ArrayClientDetails_t&, std::string&, long unsigned int, DBtran*): Cannot map vServer Client[31] to its cluster. Err[19]
error long int EvAppMgr::onMsgChangeNASClientType(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*, BinaryBuffer*): Error in changing NAS Client type. Err[Cannot map vServer Client[31] to its cluster. Err[19]]
error long int EvAppMgr::onMsgSetClientProperties(MessageInfo*, std::string&, BinaryBuffer*): Error[19:Cannot map vServer Client[31] to its cluster. Err[19]] returned from onMsgSetClientProperties
)"}})},
    };
    // Both cases use the same fixture and so the same rows. That works because the helper puts the
    // rows back when it is done, so the second case starts from the seeds.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case is run once more than it has writes: first with nothing refused, to count them,
        // and then once for each. That makes 7 runs for the file server and 12 for the second
        // cluster.
        std::map<int, std::string> outcomes = each_write_refused::outcomes(
            [&c] {
                // Taken inside the run, and so after the case's world has been set. The access
                // node inserted there belongs to the starting point and does not appear among the
                // changes.
                const RowSnapshot before = RowSnapshot::take();
                const XmlAnswer answer = send(c.request);
                return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
            },
            c.world);
        outcomes.erase(0);  // the whole runs: the tests above
        // Comparing whole maps checks the numbers as well as the texts. If the handler came to
        // make a seventh write for the file server, the extra key would fail this even if its text
        // were a known one. The numbers in the table then have to be worked out again.
        EXPECT_EQ(outcomes, c.expected);
    }
}

// A vServer becoming a file server, and one joining a second cluster, with
// each of their reads denied in turn.
TEST_F(NasClientTypes, EachReadDeniedInTurn) {
    // The full success of a vServer becoming a file server. It serves for the run with no read
    // denied and also for reads 10 and 11, whose denial makes no difference to the answer or the
    // rows. These texts have no log part, unlike those of the write test.
    const std::string kOutcome1 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows:
- APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=7 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_VMToPMMap VMClientId=31 PMClientId=30
- SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=false Created=0 Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=10 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=6 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x54000177 userId=1 text=0x54000177
  messageId=0x55000401 text=0x55000401 (svm1, cluster1)
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [svm1]
)";
    // The first read of either change belongs to the check of the caller's rights. When it is
    // denied the request is refused, even for user 1 who has the rights, and the refusal is
    // recorded as an alert. It is the one failure in this test whose result is -1 and not 0.
    const std::string kOutcome2 = R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" errorCode="-1" />
rows: none
records:
alert alertId=1020 condition=12 halvornId=2 whomId=1 comments=Permission denied for [Array Management Operation] on the Halvorn: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=Array Management Operation
  eventMessageId=0x4A00003F commentMessageId=0x53000044 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)";
    // The second read looks up the client. The answer has the same wording as for a client that
    // does not exist, but the number in it tells them apart: -1 here and 524289 for the unknown
    // client 99.
    const std::string kOutcome3 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for ClientId[31] with err[-1] " errorCode="1" />
rows: none
records: none
)";
    // The third and fourth reads both fetch the current type and fail with the same sentence. They
    // differ in the number it carries, 23 for this one and -1 for the next, so each needs a text
    // of its own.
    const std::string kOutcome4 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot get NAS Client Type for Client[31]. Err[23]" errorCode="1" />
rows: none
records: none
)";
    // Same sentence as the text before, with -1 in place of 23.
    const std::string kOutcome5 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot get NAS Client Type for Client[31]. Err[-1]" errorCode="1" />
rows: none
records: none
)";
    // The setting's definition cannot be read. This is read 8 when becoming a file server and read
    // 22 when joining a cluster, since the second path makes more lookups before it reaches the
    // array entry. The shared texts that follow are used in both tables in the same way, 14 reads
    // apart.
    const std::string kOutcome6 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to get Snap Configuration[SMCONFIG_NAME_USE_TUNNELING]. Err[access to SMMasterConfigs.Id is prohibited]" errorCode="-1" />
rows: none
records: none
)";
    // The definition was found but the entry's own value for it was not. The message names entry
    // 60 by its number where others name the array svm1.
    const std::string kOutcome7 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to get Snap Config Id for array[60]." errorCode="-1" />
rows: none
records: none
)";
    // The array's details cannot be read before they are saved. The errorCode is -1, which is what
    // sets it apart from the later failure with the same message.
    const std::string kOutcome8 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to get array info from db for array [svm1]" errorCode="-1" />
rows: none
records: none
)";
    // The save itself cannot read what it needs. The caller sees the same answer as when a write
    // of the save is refused, as the details go to the log.
    const std::string kOutcome9 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="The array could not be configured. Please check the log for details." errorCode="-1" />
rows: none
records: none
)";
    // The same words as the earlier failure to get the array's details, but with errorCode 23.
    // This read comes after the save was begun, at 15 or 29, and still no row may be left changed.
    const std::string kOutcome10 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to get array info from db for array [svm1]" errorCode="23" />
rows: none
records: none
)";
    // The full success of joining a second cluster. The entry's flags go from 10 to 8, the old
    // mapping to cluster 30 is not listed because it does not change, and no type row is written
    // because the type stays 2. Property row 7 is the vServer name here. Besides the undisturbed
    // run it serves for the reads whose denial changes nothing, such as 5, 7, 10 and 37.
    const std::string kOutcome11 = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows:
+ APP_ClientProp id=7 componentNameId=31 attrName=NAS vServer Name attrType=1 attrVal=svm1 created=<time> modified=0 hjpId=0
+ APP_VMToPMMap VMClientId=31 PMClientId=35
+ SMArray Id=1 ClientId=31 ArrayName=svm1 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayAlias ControlHostId=60 AliasName=10.0.0.31 AliasType=2
+ SMArrayAlias ControlHostId=60 AliasName=svm1.lan AliasType=2
+ SMArrayCtrlHostMap Id=1 ArrayId=1 ControlHostId=60 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
- SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=0 Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=10 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=8 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-31 CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [svm1]
audit operation=0x54000176 userId=1 text=0x54000176
  messageId=0x55000400 text=0x55000400 (svm1, cluster2)
)";
    // The client's NAS type unstored, its property unreadable on the first
    // or on the second setting.
    const std::string kTypeUnsetFirst = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot set NAS Client Type for Client[31]. Err[-1]" errorCode="-1" />
rows: none
records: none
)";
    // Reads 34 and 35 end here with 23, while the first setting of the type, at read 6, ends with
    // -1. The array entry has already been saved by this point, so this text also shows that the
    // save is undone.
    const std::string kTypeUnsetSecond = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot set NAS Client Type for Client[31]. Err[23]" errorCode="23" />
rows: none
records: none
)";
    // The array entry's access nodes unreadable before or after its save.
    const std::string kEditNodesUnread = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to edit array details." errorCode="23" />
rows: none
records: none
)";
    // Read 16 or 30, reached after the entry has been saved; the text before it belongs to the
    // read that comes ahead of the save, at 13 or 27. A failure here must undo the save, hence no
    // rows.
    const std::string kSetNodesUnread = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Failed to set array details." errorCode="23" />
rows: none
records: none
)";
    // Set once for both cases, because the answers belong to the peer and not to the database and
    // so need no renewal between runs. No access node is inserted in this test, so none is part of
    // its starting rows.
    m_arrays.on("NetApp", "GetVserverForHost",
                {true, 0, "", {{"svm1", "svm1", "uuid-31", "3"}, {"2", "10.0.0.31", "svm1.lan"}}});
    // A type without a name is enough, as the cases are used only by the loop at the end of this
    // test.
    const struct {
        const char* what;
        App::SetClientPropertiesRequest request;
        // Each item gives the first and last number of a range of reads and the outcome they
        // share, so {10, 11, kOutcome1} covers two reads. Range 0 to 0 is the run with none
        // denied. The ranges follow on without a gap, up to read 17 in the first case and 38 in
        // the second. A read added to the handler shifts the numbers of those after it, and the
        // items have to be renumbered to match.
        std::vector<each_read_denied::Denied> outcomes;
    } cases[] = {
        {"a file server",
         change(31, 1, 0),
         {{0, 0, kOutcome1},
          {1, 1, kOutcome2},
          {2, 2, kOutcome3},
          {3, 3, kOutcome4},
          {4, 4, kOutcome5},
          {5, 5, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows:
- APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=7 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_VMToPMMap VMClientId=31 PMClientId=30
- SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=false Created=0 Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=10 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=6 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [svm1]
)"},
          {6, 6, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for Cluster client[30]" errorCode="23" />
rows: none
records: none
)"},
          {7, 7, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows:
- APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=7 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_VMToPMMap VMClientId=31 PMClientId=30
- SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=10 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=6 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x54000177 userId=1 text=0x54000177
  messageId=0x55000401 text=0x55000401 (svm1, cluster1)
)"},
          {8, 8, kOutcome6},
          {9, 9, kOutcome7},
          {10, 11, kOutcome1},
          {12, 12, kOutcome8},
          {13, 13, kEditNodesUnread},
          {14, 14, kOutcome9},
          {15, 15, kOutcome10},
          {16, 16, kSetNodesUnread},
          {17, 17, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="0" />
rows:
- APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=7 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_VMToPMMap VMClientId=31 PMClientId=30
- SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=0 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=0 Modified=0 OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMConfigs ConfigId=9 MasterConfigId=132 ArrayId=60 AssocId=60 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=false Created=0 Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=10 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=NULL CredentialId=0
+ SMControlHost ControlHostId=60 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=10 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=NULL ModifiedTime=<time> CredentialId=0
records:
audit operation=0x54000177 userId=1 text=0x54000177
  messageId=0x55000401 text=0x55000401 (svm1, cluster1)
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [svm1]
)"}}},
        {"a second cluster",
         change(31, 2, 35),
         {{0, 0, kOutcome11},
          {1, 1, kOutcome2},
          {2, 2, kOutcome3},
          {3, 3, kOutcome4},
          {4, 4, kOutcome5},
          {5, 5, kOutcome11},
          {6, 6, kTypeUnsetFirst},
          {7, 7, kOutcome11},
          {8, 8, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for NAS vServer Client[31]" errorCode="587204332" />
rows: none
records: none
)"},
          {9, 9, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for NAS Cluster Client[35]" errorCode="587204332" />
rows: none
records: none
)"},
          {10, 10, kOutcome11},
          {11, 11, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="To assign a vserver to a cluster the cluster client must have an array management entry. Please enter an array management entry for client [cluster2]." errorCode="1" />
rows: none
records: none
)"},
          {12, 13, kOutcome11},
          {14, 14, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Error in checking if Clients/Arrays exist. DB Err[-1:access to SMControlHost.ControlHostId is prohibited]" errorCode="-1" />
rows: none
records: none
)"},
          {15, 15, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Error in checking if Clients/Arrays exist. DB Err[-1:access to APP_Client.id is prohibited]" errorCode="-1" />
rows: none
records: none
)"},
          {16, 16, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Error in checking if Clients/Arrays exist. DB Err[-1:access to SMArrayCtrlHostMap.ControlHostId is prohibited]" errorCode="-1" />
rows: none
records: none
)"},
          {17, 17, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Error in checking if Clients/Arrays exist. DB Err[-1:access to SMArrayAlias.ControlHostId is prohibited]" errorCode="-1" />
rows: none
records: none
)"},
          {18, 18, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Error in checking if Clients/Arrays exist. DB Err[23:access to SMArrayAlias.ControlHostId is prohibited]" errorCode="23" />
rows: none
records: none
)"},
          {19, 19, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Error in checking if Clients/Arrays exist. DB Err[-1:access to APP_Client.net_hostname is prohibited]" errorCode="-1" />
rows: none
records: none
)"},
          {20, 20, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="" errorCode="-1" />
rows: none
records: none
)"},
          {21, 21, kOutcome11},
          {22, 22, kOutcome6},
          {23, 23, kOutcome7},
          {24, 25, kOutcome11},
          {26, 26, kOutcome8},
          {27, 27, kEditNodesUnread},
          {28, 28, kOutcome9},
          {29, 29, kOutcome10},
          {30, 30, kSetNodesUnread},
          {31, 31, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="access to SMArray.Id is prohibited" errorCode="1" />
rows: none
records: none
)"},
          {32, 32, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="access to SMArrayCtrlHostMap.Id is prohibited" errorCode="1" />
rows: none
records: none
)"},
          {33, 33, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for NAS virtual file server client[31]" errorCode="587204332" />
rows: none
records: none
)"},
          {34, 35, kTypeUnsetSecond},
          {36, 36, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Cannot set NAS vServer name for Client[31]. Err[23]" errorCode="23" />
rows: none
records: none
)"},
          {37, 37, kOutcome11},
          {38, 38, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_GenericEntityResponse errorString="Client lookup failed for NAS Physical file server/Cluster client[35]" errorCode="587204332" />
rows: none
records: none
)"}}},
    };
    // The expected texts differ in kind. Many denials end in an error with no row changed, but
    // some are answered with success: with read 5 of the first case denied the change goes through
    // without the record of leaving cluster1, and with read 7 denied the setting is not rewritten.
    for (const auto& c : cases) {
        // Goes through the case's reads and compares each run with the range its number falls in.
        // The case's name is handed over to say which of the two failed.
        each_read_denied::expectEachReadDenied(
            c.what,
            [&] {
                // Only the answer is put into words here. The rows and records in the expected
                // texts are added by the helper, so no snapshot is taken inside the run, in
                // contrast to the test of refused writes.
                const XmlAnswer answer = send(c.request);
                return xmlAnswerText(answer.result, answer.xml);
            },
            c.outcomes);
    }
}

}  // namespace nas_client_types_test
