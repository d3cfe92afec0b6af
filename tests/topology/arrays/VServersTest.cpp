// Adding the vServers of a NAS cluster through the host's table, on a
// seeded server database: the NAS clients, entries and tunnelling values
// saved in one transaction, the install right, the refusals and failures
// that leave nothing, and one worker at a time.

#include "framework/XmlErrors.h"
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KZGui.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "platform/thread/KzCriticalSection.h"
#include "tests/support/AdminAndOperatorFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/topology/arrays/EachWriteRefused.h"
#include "topology/arrays/VServerEntries.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

// Drives the add-vServer handler by message name, with requests built in code or given as raw
// text, and compares what comes back and what changed in the database. Most tests take a row
// snapshot, send a request, and hold the answer, the row changes, the audit records and the log
// against one expected text. Two tunnelling helpers are also called directly, on entries the test
// fills itself. The lock declared here is the one the handler waits for, and the last test holds
// it to show that. Tests share nothing but the fixture's seeding, while the cases inside one test
// may build on rows left by earlier cases.
extern KzCriticalSection CriticalSectionToAddVServer;

namespace vservers_test {

// Seeds what the handler looks up and offers the request builder, the sender and the tunnelling
// lookup that the tests share. The expected texts spell out ids, so a change to the seeded rows
// changes them too.
class VServers : public AdminAndOperatorFixture {
protected:
    void SetUp() override {
        AdminAndOperatorFixture::SetUp();
        // The environment belongs to the process, not to the test, so TearDown has to take this
        // variable out again before another test runs.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        // OR IGNORE keeps a client row that is already there under the same id. Id 30 is the
        // highest one seeded, so the clients the handler makes get 31 and 32, the ids that the
        // expected answers, rows and audits name.
        sql("INSERT OR IGNORE INTO APP_Client (id, name) VALUES (1, 'first'), (2, 'halvorn'), (30, 'cluster1')");
        // The handler finds this kind by its KeyName and files the tunnelling rows under its id,
        // 132, which the queries below use. Without the row an add fails with code 100, as one of
        // the refusal cases shows.
        sql("INSERT INTO SMMasterConfigs (Id, Name, Type, KeyName) VALUES (132, 'Use Tunneling', 4, "
            "'SMCONFIG_NAME_USE_TUNNELING')");
    }
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        ServerDbTest::TearDown();
    }

    // Builds a request in which everything is derived from the vServer name: "svm1" gives the
    // client name "svm1-client" and the alias "svm1.example". The cluster is the client seeded as
    // 30. No client id and no unique identifier is set, so a test that needs one edits the list
    // afterwards.
    static App::AddAllVServerReq request(std::initializer_list<const char*> names) {
        App::AddAllVServerReq request;
        auto* cluster = request.getObjectAccessor<App::IdName>(true, App::AddAllVServerReqFields::cluster);
        cluster->setint64(App::IdNameFields::id, 30);
        cluster->setstring(App::IdNameFields::name, "cluster1");
        std::vector<App::vServer> vServers;
        for (const char* name : names) {
            App::vServer vServer;
            vServer.getObjectAccessor<App::IdName>(true, App::vServerFields::vServer)
                ->setstring(App::IdNameFields::name, name);
            vServer.setstring(App::vServerFields::clientName, std::string(name) + "-client");
            Common::ArrayInterface alias;
            // The alias conflict case stores a row with this same type and the name
            // "svm2.example", so both the type and the suffix must stay in step with it.
            alias.setint64(Common::ArrayInterfaceFields::type, 1);
            alias.setstring(Common::ArrayInterfaceFields::name, std::string(name) + ".example");
            vServer.setlistobject(App::vServerFields::aliases, std::vector<Common::ArrayInterface>{alias});
            vServers.push_back(vServer);
        }
        request.setlistobject(App::AddAllVServerReqFields::vServers, vServers);
        return request;
    }

    // Sends the request through the message handler as XML, so the rights check and the decoding
    // run as well as the adding. User 1 holds the install right, and user 7 is the caller without
    // it in the refusal cases.
    static XmlAnswer add(const App::AddAllVServerReq& vServers, uint32_t user = 1) {
        Envelope envelope;
        envelope->userId = user;
        return callXml("onMsgAddVServerReq", vServers, envelope);
    }

    // Reads the stored tunnelling value by array name. SMConfigs.ArrayId holds a ControlHostId,
    // not the name, hence the join to SMControlHost, whose SMArrayId column holds the name. A
    // missing row gives "none", which keeps it apart from a row whose value is empty.
    static std::string tunnelingOf(const std::string& arrayName) {
        const auto found = rows(
            "SELECT c.ValueStr FROM SMConfigs c JOIN SMControlHost h ON h.ControlHostId = c.ArrayId WHERE "
            "h.SMArrayId = ?1 AND c.MasterConfigId = 132",
            {arrayName});
        return found.empty() ? "none" : found[0][0].asText();
    }
};

TEST_F(VServers, EachVServerGetsItsClientEntryAndTunneling) {
    // Only the first vServer gets a unique identifier, so the test also shows that the value goes
    // to its own entry and does not spread to the second one.
    App::AddAllVServerReq both = request({"svm1", "svm2"});
    (*both.getlistobject<App::vServer>(App::AddAllVServerReqFields::vServers, false))[0].setstring(
        App::vServerFields::uniqueIdentifier, "uuid-svm1");
    // Taken after the request is built and right before it is sent, so the difference holds the
    // handler's work alone. In the expected text, times are masked as <time> and rows stand in
    // text order, which is why property id=10 comes before id=2. The log lines quote whole
    // function signatures, so changing the parameters of such a function means changing the text
    // here as well.
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer answer = add(both);
    ASSERT_EQ(answer.result, 0) << answer.xml;
    // The whole run: its answer, every row it wrote and its records.
    EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="0" errorText="vServers added successfully">
  <cluster id="30" name="cluster1" />
  <vServers status="0">
    <vServer id="0" name="svm1" />
    <client id="31" name="svm1-client" />
    <array id="1" name="svm1" />
  </vServers>
  <vServers status="0">
    <vServer id="0" name="svm2" />
    <client id="32" name="svm2-client" />
    <array id="2" name="svm2" />
  </vServers>
</App_AddAllVServerResp>
rows:
+ APP_Client id=31 name=svm1-client simOperatingSystemId=16 net_hostname=svm1-client client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=svm1-client
+ APP_Client id=32 name=svm2-client simOperatingSystemId=16 net_hostname=svm2-client client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=svm2-client
+ APP_ClientProp id=1 componentNameId=31 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=10 componentNameId=32 attrName=NAS Client Version attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=31 attrName=NAS Client Type attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=31 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=31 attrName=NAS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=31 attrName=NAS Client Version attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=32 attrName=NAS Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=7 componentNameId=32 attrName=NAS Client Type attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=8 componentNameId=32 attrName=Version Info attrType=1 attrVal=16 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=32 attrName=NAS OS Type attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ SMArray Id=1 ClientId=31 ArrayName=svm1 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArray Id=2 ClientId=32 ArrayName=svm2 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 TotalSpaceMB=0 FreeSpaceMB=0 LoginName= LoginPassword= UniqueID= SerialNumber= ProductOSVersion= ProductFirmwareVersion= ProductModel= CreationTime=<time> UpdateTime=<time> DeleteTime=NULL AdminConsole= Properties=NULL OrigHJId=2 GUID= ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayAlias ControlHostId=1 AliasName=svm1.example AliasType=1
+ SMArrayAlias ControlHostId=2 AliasName=svm2.example AliasType=1
+ SMArrayCtrlHostMap Id=1 ArrayId=1 ControlHostId=1 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMArrayCtrlHostMap Id=2 ArrayId=2 ControlHostId=2 Flags=0 CreationTime=<time> DeleteTime=NULL ReserveField1=0 ReserveField2=0 ReserveField3=0 ReserveField4=0 ReserveFieldStr=
+ SMConfigs ConfigId=1 MasterConfigId=132 ArrayId=1 AssocId=1 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=<time> Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMConfigs ConfigId=2 MasterConfigId=132 ArrayId=2 AssocId=2 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=<time> Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMControlHost ControlHostId=1 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm1 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=31 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier=uuid-svm1 CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
+ SMControlHost ControlHostId=2 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm2 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=32 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=31 ownerUserId=0
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=4259254222847 entityType=2009 objectId=32 ownerUserId=0
records:
audit operation=0x54000157 userId=1 entityType=3 entityId=31 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (svm1-client)
audit operation=0x54000157 userId=1 entityType=3 entityId=32 text=NAS client added for a storage array
  messageId=0x550000CA text=0x550000CA (svm2-client)
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [svm1]
  messageId=0x5500071F text=Control host []
  messageId=0x55000721 text=User name []
  messageId=0x5500071A text=NetApp array with no array options
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
audit operation=0x54000176 userId=1 text=0x54000176
  messageId=0x55000400 text=0x55000400 (svm1-client, cluster1)
audit operation=0x540002A9 userId=1 text=Storage array added
  messageId=0x55000722 text=Vendor [NetApp]
  messageId=0x550006A1 text=Array [svm2]
  messageId=0x5500071F text=Control host []
  messageId=0x55000721 text=User name []
  messageId=0x5500071A text=NetApp array with no array options
  messageId=0x55000716 text=Description []
  messageId=0x5500071E text=Array flag 2 is off
audit operation=0x54000176 userId=1 text=0x54000176
  messageId=0x55000400 text=0x55000400 (svm2-client, cluster1)
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[1] arrayId[svm1] clientId[31].
error setArrayDetails: Configuring Array entities for [svm2]
error setArrayDetails: Completed configuration of array[svm2]
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[2] arrayId[svm2] clientId[32].
)");
    // The same answer is now read back through the response type, which shows that its fields
    // decode and not just that the text matches.
    auto response = answer.decode<App::AddAllVServerResp>();
    EXPECT_EQ(response.getint64(App::AddAllVServerRespFields::errorCode), 0);
    EXPECT_EQ(response.getstring(App::AddAllVServerRespFields::errorText), "vServers added successfully");
    auto* vServers = response.getlistobject<App::vServer>(App::AddAllVServerRespFields::vServers, false);
    // ASSERT stops the test here, since the next line dereferences the pointer.
    ASSERT_NE(vServers, nullptr);
    ASSERT_EQ(vServers->size(), 2u);
    for (const char* name : {"svm1", "svm2"}) {
        SCOPED_TRACE(name);
        // The client is looked up by the name request() derived, and the entry's ClientId is then
        // compared with the id found, so the loop holds whatever ids are handed out.
        const long long client = number("SELECT id FROM APP_Client WHERE name = ?1", {std::string(name) + "-client"});
        // Ids 1 and 2 are seeded clients, so a larger id means that neither of them was taken for
        // the vServer.
        EXPECT_GT(client, 2);
        EXPECT_EQ(number("SELECT ClientId FROM SMControlHost WHERE SMArrayId = ?1 AND SnapVendorName = 'NetApp'",
                         {std::string(name)}),
                  client);
        EXPECT_EQ(tunnelingOf(name), "true");
    }
    // In SQL, joining text with NULL gives NULL, so "svm2:" shows that a vServer without an
    // identifier is stored with an empty text. The ORDER BY fixes the order of the two results.
    EXPECT_EQ(column("SELECT SMArrayId || ':' || UniqueIdentifier FROM SMControlHost ORDER BY SMArrayId"),
              (std::vector<std::string>{"svm1:uuid-svm1", "svm2:"}));
    // The order of the audits shows two passes: both clients are made first (entity type 3, ids 31
    // and 32), and only then does each vServer get its array audit followed by the one that names
    // its client and the cluster. Moving the client step into the array loop would change this
    // list.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "54000157 user 1 entity 3:31",   "  550000CA 0 0 0x550000CA (svm1-client)",
                  "54000157 user 1 entity 3:32",   "  550000CA 0 0 0x550000CA (svm2-client)",
                  "540002A9 user 1 entity 0:0",    "  55000722 0 0 Vendor [NetApp]",
                  "  550006A1 0 0 Array [svm1]",   "  5500071F 0 0 Control host []",
                  "  55000721 0 0 User name []",   "  5500071A 0 0 NetApp array with no array options",
                  "  55000716 0 0 Description []", "  5500071E 0 0 Array flag 2 is off",
                  "54000176 user 1 entity 0:0",    "  55000400 0 0 0x55000400 (svm1-client, cluster1)",
                  "540002A9 user 1 entity 0:0",    "  55000722 0 0 Vendor [NetApp]",
                  "  550006A1 0 0 Array [svm2]",   "  5500071F 0 0 Control host []",
                  "  55000721 0 0 User name []",   "  5500071A 0 0 NetApp array with no array options",
                  "  55000716 0 0 Description []", "  5500071E 0 0 Array flag 2 is off",
                  "54000176 user 1 entity 0:0",    "  55000400 0 0 0x55000400 (svm2-client, cluster1)"}));
}

// A vServer that names its client keeps it: no client is looked up by name
// or made for it.
// Each write of an added vServer refused in turn: each step's failure
// answered, nothing kept.
TEST_F(VServers, EachWriteRefusedInTurn) {
    // The callback is run again for each refused write, and the map holds the outcome text under
    // the number of the write that was refused.
    std::map<int, std::string> outcomes = each_write_refused::outcomes([] {
        // The snapshot is taken inside the callback, so each run is compared with its own starting
        // state and not with that of the first run.
        const RowSnapshot before = RowSnapshot::take();
        // One vServer is enough to pass through each kind of write once. It takes 14 of them, and
        // these are the numbers grouped below.
        const XmlAnswer answer = add(request({"svm1"}));
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    });
    // Key 0 is the run with no write refused. It saves rows and so does not belong among the
    // failures.
    outcomes.erase(0);  // the whole run: as the first test's
    // Each group lists the writes that share one outcome. Writes 1 to 6 fail while the client is
    // being made. Writes 7 and 8 are only logged at first: the run goes on and ends at the array
    // step with the same answer as 9 to 11, so the two groups differ in the log alone. Writes 12
    // to 14 fail after the array is configured, yet no row is left. The map is compared whole, so
    // a write added to or dropped from the handler shifts the numbers and must be carried over
    // here.
    EXPECT_EQ(outcomes, byRead({{{1, 2, 3}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="587204209" errorText="Failed to create NAS NDMP Client" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in adding NAS Client for vServer. Err[Failed to create NAS NDMP Client]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[587204209:Failed to create NAS NDMP Client] returned from onMsgAddVServerDetails
)"},
                                {{4}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="19" errorText="Failed to set owner on new client[svm1-client] for array[svm1-client]. Error[19:write refused]" />
rows: none
records: none
log:
error addNASClientForArray: Failed to set owner on new client[svm1-client] for array[svm1-client]. Error[19:write refused]
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in adding NAS Client for vServer. Err[Failed to set owner on new client[svm1-client] for array[svm1-client]. Error[19:write refused]]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[19:Failed to set owner on new client[svm1-client] for array[svm1-client]. Error[19:write refused]] returned from onMsgAddVServerDetails
)"},
                                {{5, 6}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="19" errorText="Failed to set Version Info for Client[svm1-client]." />
rows: none
records: none
log:
error long int addNASClientForArray(ArrayClientDetails_t&, std::string&, std::string&, long unsigned int, DBtran*, long unsigned int, bool): Failed to set Version Info for Client[svm1-client]. Err[write refused]
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in adding NAS Client for vServer. Err[Failed to set Version Info for Client[svm1-client].]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[19:Failed to set Version Info for Client[svm1-client].] returned from onMsgAddVServerDetails
)"},
                                {{7, 8}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="-1" errorText="The array could not be configured. Please check the log for details." />
rows: none
records: none
log:
error long int addNASClientForArray(ArrayClientDetails_t&, std::string&, std::string&, long unsigned int, DBtran*, long unsigned int, bool): Failed to set the client version properties for client[svm1-client].
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Failed to configure array[svm1]. DB Err[-1:write refused] Exiting...
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in adding array for NAS vServer. Err[The array could not be configured. Please check the log for details.]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[-1:The array could not be configured. Please check the log for details.] returned from onMsgAddVServerDetails
)"},
                                {{9, 10, 11}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="-1" errorText="The array could not be configured. Please check the log for details." />
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Failed to configure array[svm1]. DB Err[-1:write refused] Exiting...
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in adding array for NAS vServer. Err[The array could not be configured. Please check the log for details.]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[-1:The array could not be configured. Please check the log for details.] returned from onMsgAddVServerDetails
)"},
                                {{12, 13, 14}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="1" errorText="write refused" />
rows: none
records: none
log:
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[1] arrayId[svm1] clientId[31].
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in configuring SMArray entries for NAS vServer. Err[write refused]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[1:write refused] returned from onMsgAddVServerDetails
)"}}));
}

TEST_F(VServers, AVServerNamingItsClientKeepsIt) {
    // Id 40 lies outside the ids seeded by the fixture, and the name differs from "svm1-client",
    // so an entry that ends up with 40 can only have got it from the id in the request.
    sql("INSERT INTO APP_Client (id, name) VALUES (40, 'own-client')");
    // request() has already set the client name "svm1-client", so this request carries both a name
    // and an id. The id decides.
    App::AddAllVServerReq named = request({"svm1"});
    (*named.getlistobject<App::vServer>(App::AddAllVServerReqFields::vServers, false))[0]
        .getObjectAccessor<App::IdName>(true, App::vServerFields::client)
        ->setint64(App::IdNameFields::id, 40);
    XmlAnswer answer = add(named);
    ASSERT_EQ(answer.result, 0) << answer.xml;
    EXPECT_EQ(column("SELECT SMArrayId || ':' || ClientId FROM SMControlHost"), std::vector<std::string>{"svm1:40"});
    // The name sent along with the id must not lead to a second client.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'svm1-client'"), 0);
}

// Runs a table of requests that must fail and checks for each that no row changed. The cases share
// one database and run in order, and what a prepare step does stays in place for the cases after
// it.
TEST_F(VServers, RefusalsAndFailuresSaveNothing) {
    // One failing request. The trailing members have defaults, so a case may stop after its text.
    struct Case {
        // Names the case in the failure message through SCOPED_TRACE.
        const char* what;
        // Changes the database before the snapshot is taken, so its own rows do not count as
        // changes made by the request.
        std::function<void()> prepare;
        uint32_t user;
        bool generic;  // answered by KZGui::GenericResp, else by the vServer response
        // For a generic failure this is both the handler's result and the code in the answer. For
        // the vServer response the result is 0 and the code stands only in errorCode.
        long code;
        // Compared in full for a generic failure, but only as the start of errorText for the
        // vServer response. Left empty, it skips that check, as in the alias case, whose whole
        // outcome is given instead.
        std::string text;
        // A borrowed pointer: the text behind it must stay alive and unchanged until the loop has
        // run.
        const char* request = nullptr;  // a request text of its own, else two vServers
        // Adds the log and the records to what is compared. An empty text leaves the case with the
        // code, text and row checks.
        std::string outcome = "";       // the run whole, when given
    } cases[] = {
        {"a caller without the install right", [] {}, 7, true, -1,
         "User does not have required capability [Install Client] for this Halvorn and this operation", nullptr,
         R"(answer: xml, result -1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="-1" errorMessage="User does not have required capability [Install Client] for this Halvorn and this operation" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Cannot add vserver. Security check for Halvorn Client Install capability returned:[User [op] does not have the right to [Install Client] on [Halvorn [2]]]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): User does not have required capability [Install Client] for this Halvorn and this operation
)"},
        {"a request that does not decode", [] {}, 1, true, kXmlUnserializeFailed, kUnserializeFailedText,
         "<App_AddAllVServerReq"},
        {"the right is checked before the decode", [] {}, 7, true, -1,
         "User does not have required capability [Install Client] for this Halvorn and this operation",
         "<App_AddAllVServerReq"},
        {"no tunnelling configuration kind", [] { sql("DELETE FROM SMMasterConfigs"); }, 1, false, 100,
         "Failed to get Snap Configuration[SMCONFIG_NAME_USE_TUNNELING]. Err[no more rows]", nullptr,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="100" errorText="Failed to get Snap Configuration[SMCONFIG_NAME_USE_TUNNELING]. Err[no more rows]" />
rows: none
records: none
log:
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Error in adding tunneling settings for vServer. Err[Failed to get Snap Configuration[SMCONFIG_NAME_USE_TUNNELING]. Err[no more rows]]
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[100:Failed to get Snap Configuration[SMCONFIG_NAME_USE_TUNNELING]. Err[no more rows]] returned from onMsgAddVServerDetails
)"},
        {"an alias of another array",
         [] {
             // Another array, "x", already owns the alias that request() gives to svm2. Only the
             // second vServer conflicts, yet nothing of svm1 may be kept either. The case before
             // this one has deleted the tunnelling kinds, and the answer is still the alias
             // conflict, so the aliases are checked before the tunnelling kind is looked up.
             sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId) VALUES (80, 'NetApp', 'x')");
             sql("INSERT INTO SMArrayAlias (ControlHostId, AliasName, AliasType) VALUES (80, 'svm2.example', 1)");
         },
         1, false, 1, "", nullptr, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="1" errorText="Array [svm2] has conflicting alias with one/more arrays. Check the log for more details." />
rows: none
records: none
log:
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): Array [svm2] has conflicting alias with one/more arrays. Check the log for more details.
error long int EvAppMgr::onMsgAddVServerReq(MessageInfo*, std::string&): Error[1:Array [svm2] has conflicting alias with one/more arrays. Check the log for more details.] returned from onMsgAddVServerDetails
)"},
    };
    // Texts wider than the columns that keep them are refused whole.
    const std::string wideName(5000, 'n'), wideClient(600, 'c');
    // 5000 characters exceed the limit of 4096. request() derives the client name from the same
    // text, so that one is 5007 characters long and over its own limit of 510. The answer names
    // the vServer, which shows that its name is checked first.
    App::AddAllVServerReq wideVServer = request({wideName.c_str()});
    // Here the vServer name fits and only the client name, with 600 characters against 510, is too
    // long, so the second check is reached.
    App::AddAllVServerReq wideClientName = request({"svm1"});
    (*wideClientName.getlistobject<App::vServer>(App::AddAllVServerReqFields::vServers, false))[0].setstring(
        App::vServerFields::clientName, wideClient);
    // These two strings own the texts that the wide cases point into, so they must outlive the
    // loop and must not be changed after the cases are built.
    std::string wideVServerText, wideClientText;
    ASSERT_EQ(wideVServer.serialize(wideVServerText, false), 0);
    ASSERT_EQ(wideClientName.serialize(wideClientText, false), 0);
    // A table of its own, because its request texts exist only after the serializing above. No
    // prepare step is needed, since the length alone refuses the request.
    const Case wide[] = {
        {"a vServer name wider than its column", [] {}, 1, false, -1,
         "The vServer name is longer than 4096 characters.", wideVServerText.c_str()},
        {"a client name wider than its column", [] {}, 1, false, -1, "The client name is longer than 510 characters.",
         wideClientText.c_str()},
    };
    // Joins both tables so that one loop checks them all. The cases are copied, but their request
    // pointers still lead to the same texts.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(wide), std::end(wide));
    for (const Case& c : all) {
        SCOPED_TRACE(c.what);
        // Must come before the snapshot: the rows that the alias case inserts would otherwise show
        // up as changes and fail the check for none.
        c.prepare();
        RowSnapshot before = RowSnapshot::take();
        Envelope envelope;
        // This envelope serves only the raw text path. add() builds one of its own from the user
        // passed to it.
        envelope->userId = c.user;
        XmlAnswer answer =
            c.request ? callXmlText("onMsgAddVServerReq", c.request, envelope) : add(request({"svm1", "svm2"}), c.user);
        // Failures while adding still return 0 from the handler and are told in the vServer
        // response. Only a missing right or a request that cannot be decoded gives a result other
        // than 0, with the generic response.
        EXPECT_EQ(answer.result, c.generic ? c.code : 0);
        if (c.generic) {
            EXPECT_EQ(answer.failureAs<KZGui::GenericResp>(), GenericFailure(c.code, c.text));
        } else {
            auto response = answer.decode<App::AddAllVServerResp>();
            EXPECT_EQ(response.getint64(App::AddAllVServerRespFields::errorCode), c.code);
            if (!c.text.empty()) {
                // rfind with position 0 can match only at the very start, so this is a test for a
                // prefix: 0 when errorText begins with the expected text, npos otherwise.
                EXPECT_EQ(response.getstring(App::AddAllVServerRespFields::errorText).rfind(c.text, 0), 0u)
                    << response.getstring(App::AddAllVServerRespFields::errorText);
            }
        }
        // Kept in a variable because it serves twice: for the check that no row changed and for
        // the whole outcome below.
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        EXPECT_TRUE(changes.empty()) << changes.describe();
        if (!c.outcome.empty()) {
            EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), changes), c.outcome);
        }
    }
}

// Calls the two tunnelling helpers one after the other, without the handler. The first finds the
// stored configuration row or prepares a new one, and the second sets the value by the user name
// stored for the entry.
TEST_F(VServers, TunnelingOfAnExistingEntryFollowsItsUserName) {
    // Three entries, one for each path: 42 has a configuration row and no user name, 43 has a row
    // and a user name, and 44 has no row at all.
    sql("INSERT INTO SMControlHost (ControlHostId, SnapVendorName, SMArrayId, SMHostUserName) VALUES "
        "(42, 'NetApp', 'svm1', ''), (43, 'NetApp', 'svm2', 'vsadmin'), (44, 'NetApp', 'svm3', '')");
    // The stored value "x" is neither "true" nor "false", so an expected result cannot have been
    // read from the row by chance. Both rows carry the array's own id as AssocId and the
    // association type 3.
    sql("INSERT INTO SMConfigs (ConfigId, MasterConfigId, ArrayId, AssocId, AssocType, ValueStr) VALUES "
        "(7, 132, 42, 42, 3, 'x'), (8, 132, 43, 43, 3, 'x')");
    // Id 0 stands for an entry not stored yet, which gets "true" without any lookup of a user
    // name. Entry 42 gives "true" because its user name is empty, 43 gives "false" because of
    // "vsadmin", and 44 fails with code 100.
    struct Case {
        uint32_t arrayId;
        long code;
        std::string value;
        std::string text;
    } cases[] = {
        {0, 0, "true", ""},
        {42, 0, "true", ""},
        {43, 0, "false", ""},
        {44, 100, "", "Failed to get Snap Config Id for array[44]."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arrayId);
        ArrayClientDetails entry;
        entry.arrayInfo.array.id = c.arrayId;
        std::string text;
        // Called first, as it puts the configuration into the entry that the second helper then
        // works on. A failing ASSERT ends the whole test, so the remaining cases do not run.
        ASSERT_EQ(addTunnelingConfiguration(entry, true, text, nullptr), c.code);
        EXPECT_EQ(text, c.text);
        // A failed lookup is judged by its code and text alone. There is no configuration to look
        // at.
        if (c.code != 0) continue;
        EXPECT_EQ(entry.assocType, 3u);
        // ASSERT guards the uses of configs[0] that follow.
        ASSERT_EQ(entry.snapConfigs.configs.size(), 1u);
        // The id tells a found row from a new one: 42 leads to row 7 and 43 to row 8, while the
        // entry that is not stored has 0.
        EXPECT_EQ(entry.snapConfigs.configs[0].config.id, c.arrayId == 0 ? 0u : (c.arrayId == 42 ? 7u : 8u));
        EXPECT_EQ(entry.snapConfigs.configs[0].masterConfigId, 132);
        // A new entry has no stored user name to go by and keeps the value the first helper gave
        // it.
        if (c.arrayId != 0) {
            EXPECT_EQ(determineTunnelingConfigForVServer(entry, 0, text, nullptr), 0);
        }
        EXPECT_EQ(entry.snapConfigs.configs[0].value, c.value);
    }
}

// The entries a first request saved keep their tunnelling rows under the
// array's own association, so adding the same vServers again finds them.
TEST_F(VServers, AddingStoredVServersAgainReusesTheirEntries) {
    // The first request creates the entries, and the second must then find them by what the first
    // one stored.
    ASSERT_EQ(add(request({"svm1", "svm2"})).result, 0);
    // Counts only rows whose AssocId equals their ArrayId and whose type is 3. Rows filed in any
    // other way would make the count fall short of 2.
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMConfigs WHERE MasterConfigId = 132 AND AssocId = ArrayId AND "
                     "AssocType = 3"),
              2);
    // Gives only svm2 a stored user name, so the second request must leave svm1 at "true" and turn
    // svm2 to "false".
    sql("UPDATE SMControlHost SET SMHostUserName = 'vsadmin' WHERE SMArrayId = 'svm2'");
    // Taken after the update, so "vsadmin" belongs to the starting state and appears in the
    // removed row. A changed row shows as a pair of - and + lines, and svm1 has no such pair. The
    // request carries no user name, so svm2's is cleared, yet its tunnelling becomes "false": the
    // value follows the name stored before the entry is overwritten. The failed address lookups
    // are logged and do not stop the request.
    const RowSnapshot before = RowSnapshot::take();
    XmlAnswer again = add(request({"svm1", "svm2"}));
    ASSERT_EQ(again.result, 0) << again.xml;
    EXPECT_EQ(outcomeText(xmlAnswerText(again.result, again.xml), before.changesTo(RowSnapshot::take())),
              R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_AddAllVServerResp errorCode="0" errorText="vServers added successfully">
  <cluster id="30" name="cluster1" />
  <vServers status="0">
    <vServer id="0" name="svm1" />
    <client id="31" name="svm1-client" />
    <array id="1" name="svm1" />
  </vServers>
  <vServers status="0">
    <vServer id="0" name="svm2" />
    <client id="32" name="svm2-client" />
    <array id="2" name="svm2" />
  </vServers>
</App_AddAllVServerResp>
rows:
- SMConfigs ConfigId=2 MasterConfigId=132 ArrayId=2 AssocId=2 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=true Created=<time> Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
+ SMConfigs ConfigId=2 MasterConfigId=132 ArrayId=2 AssocId=2 AssocType=3 ShowInGUI=0 IsValid=1 EngineId=0 ValueInt=0 ValueLL=0 ValueStr=false Created=<time> Modified=<time> OrigHJId=0 GUID= ReserveFieldInt1=0 ReserveFieldInt2=0 ReserveFieldInt3=0 ReserveFieldInt4=0 ReserveFieldStr=
- SMControlHost ControlHostId=2 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm2 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName=vsadmin SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=32 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
+ SMControlHost ControlHostId=2 SnapShotEngineId=0 SnapVendorName=NetApp SMArrayId=svm2 SMHostIP= SMHostName= SMHostPortNumber=0 SMHostUserName= SMHostPassword=3 SMHostFlags=0 SMHostStatus=0 SMHostDescription= SnapShotEngineName= DeviceGroupName= SMHostOption=0 SourceId=0 OrigHJId=0 GUID= ReserveField1=0 ReserveField2=0 ReserveFieldStr= ClientId=32 SoftState=0 IsEnabled=0 IsActive=0 BrokenCode=0 ReasonCode=0 Flags=0 AdminConsole= Properties=NULL ReserveField3=0 ReserveField4=0 GroupingId=0 UniqueIdentifier= CreatedTime=<time> ModifiedTime=<time> CredentialId=-1
records:
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [svm1]
audit operation=0x54000176 userId=1 text=0x54000176
  messageId=0x55000400 text=0x55000400 (svm1-client, cluster1)
audit operation=0x540002AB userId=1 text=Storage array changed
  messageId=0x550006A1 text=Array [svm2]
  messageId=0x550006A5 text=User name changed from [vsadmin] to []
audit operation=0x54000176 userId=1 text=0x54000176
  messageId=0x55000400 text=0x55000400 (svm2-client, cluster1)
log:
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[svm1-client]. Err[no address (1)]
error long int checkIfArrayOrClientExistsByIPAddr(std::vector<ArrayClientDetails>&, std::string&, DBtran*): Unable to get IP address list for host[svm2-client]. Err[no address (1)]
error setArrayDetails: Configuring Array entities for [svm1]
error setArrayDetails: Completed configuration of array[svm1]
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[1] arrayId[svm1] clientId[31].
error setArrayDetails: Configuring Array entities for [svm2]
error setArrayDetails: Completed configuration of array[svm2]
error long int EvAppMgr::onMsgAddVServerDetails(MessageInfo*, long unsigned int, std::string&, std::string&, DBtran*): SetArrayDetails: calling ConfigureSMArrayEntries with controlId[2] arrayId[svm2] clientId[32].
)");
    auto response = again.decode<App::AddAllVServerResp>();
    EXPECT_EQ(response.getint64(App::AddAllVServerRespFields::errorCode), 0)
        << response.getstring(App::AddAllVServerRespFields::errorText);
    // Still two entries and two configuration rows, so the second request changed what was there
    // and did not add to it.
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMControlHost"), 2);
    EXPECT_EQ(number("SELECT COUNT(*) FROM SMConfigs WHERE MasterConfigId = 132"), 2);
    EXPECT_EQ(tunnelingOf("svm1"), "true");
    EXPECT_EQ(tunnelingOf("svm2"), "false");
}

TEST_F(VServers, ASecondRequestWaitsForTheFirstWorker) {
    // Atomic because the second thread writes it while this one reads it.
    std::atomic<bool> done{false};
    // Declared outside the block so that it can be joined after the lock is released. Joining
    // inside would never end, since the thread waits for the lock that this one holds.
    std::thread second;
    {
        // The test thread takes the place of a first request by holding the handler's own lock
        // until the end of the block.
        KzCriticalSectionLock first(&CriticalSectionToAddVServer);
        second = std::thread([&] {
            // The answer is not looked at here. The stored tunnelling value checked at the end
            // shows that the request went through.
            add(request({"svm9"}));
            done = true;
        });
        // Gives the second request time to reach the lock. A slow machine only leaves the flag
        // unset for longer, so the check below does not fail because of timing.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // EXPECT and not ASSERT: returning from here would destroy a thread that has not been
        // joined, which ends the whole program.
        EXPECT_FALSE(done);
    }
    second.join();
    EXPECT_TRUE(done);
    // The delayed request was held back and not refused: once the lock was free it stored its
    // vServer as usual.
    EXPECT_EQ(tunnelingOf("svm9"), "true");
}

}  // namespace vservers_test
