/*
 * Sends name control requests to the handler onMsgClientNameControl over a small seeded server
 * database and checks the answer, the changed rows, the audits and alerts, and the log lines that
 * follow. Operation 137 moves listed clients to a new domain, 136 moves the whole domain and 9811
 * sets the central server's display name. A helper turns plain arguments into request text, the
 * handler answers in XML, and a row snapshot taken just before the call is set against one taken
 * after it. The table-driven tests run their cases in order on one database and put it back by
 * hand, so later expected texts depend on earlier cases. The last two tests repeat a request while
 * its reads or writes are made to fail in turn.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "msg/EVGui.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/entity/setting/WritesFailingSweep.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace client_name_control_test {

namespace Req = EVGui::ClientNameControlReqFields;
namespace Resp = EVGui::ClientNameControlRespFields;

// Ids of the two users that SetUp seeds, put into the envelope as the sender of a request. User 1
// may do what these tests ask for; the seeds give user 11 no rights, so his request ends in a
// refusal and an alert.
constexpr uint32_t kAdmin = 1, kBob = 11;

// Returns the request as the XML text that the handler is called with. The Halvorn defaults to 2,
// the one SetUp seeds; the display name test passes 0 to reach the local one. Both names are set
// even when they are empty, so a request that lacks its new name cannot be made here and is built
// by hand where it is needed.
std::string nameControl(long operation, const std::string& oldName, const std::string& newName,
                        const std::vector<int64_t>& clients, int64_t halvornId = 2) {
    // The message is filled field by field and only then turned into text, so a test can name a
    // wrong operation or an over-long name and still send XML that decodes. The request that does
    // not decode is written as a literal in its own test.
    EVGui::ClientNameControlReq request;
    request.setint64(Req::halvornId, halvornId);
    request.setint64(Req::operationType, operation);
    request.setstring(Req::oldName, oldName);
    request.setstring(Req::newName, newName);
    // An empty list is left out of the request instead of being sent empty. Whole-domain and
    // display name requests rely on this, and so does the 137 case without clients, whose expected
    // log line speaks of no specified clients.
    if (!clients.empty()) request.setlistint64(Req::clientIds, clients);
    std::string text;
    // An EXPECT, since a GoogleTest ASSERT returns without a value and does not compile in a
    // function that returns a string. If serializing fails, the test is marked as failed but the
    // text is still returned and sent.
    EXPECT_EQ(request.serialize(text, false), 0);
    return text;
}

// The world that the tests start from. SetUp runs anew for each test, so tests do not build on one
// another, while the cases inside one test share a single database and have to tidy up after
// themselves.
class ClientNameControl : public ServerDbTest {
protected:
    // A run's whole outcome since `before`: its answer, the rows it changed and its records.
    static std::string outcome(const XmlAnswer& answer, const RowSnapshot& before) {
        // The second snapshot is taken here, at the moment of the call, so outcome has to run
        // after the handler and before any statement that puts the world back. In the text a minus
        // marks a row as it was and a plus a row as it is now; a changed row gives both lines, an
        // added row just the plus, and an untouched row does not appear.
        return outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
    }
    // The base class sets up first, because the seeds write to its database. Client 2 belongs to
    // the central server and shares corp.example with clients 5, 6 and 7, so a move of that domain
    // shows whether the handler leaves the server's own host name alone.
    void SetUp() override {
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(11, "Bob", "bob");
        seedHalvorn(2, "Halvorn One").client(2).guid("guid-2");
        seedClient(2, "server").host("cs.corp.example");
        seedClient(5, "alpha").host("alpha.corp.example");
        seedClient(6, "beta").host("beta.corp.example");
        seedClient(7, "filer").host("filer.corp.example");
        // Client 7 is the NAS client of the tests below. It has package 1 just as client 5 does,
        // yet a move queues a work item for client 5 and none for client 7, so the package alone
        // does not decide who is told.
        seedAgent(7, 13);
        // Packages 1 and 1002 both count as the base package: client 5 has the first, client 6 the
        // second, and each gets a work item when it moves. A client without a row here, such as
        // client 9 in the DAG test, gets none.
        sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (5, 1, 1), (6, 1002, 1), "
            "(7, 1, 1)");
        // This row and the library host below it repeat a client's host name outside APP_Client.
        // Moving listed clients rewrites both copies, while moving the whole domain leaves them as
        // they are, and the checks tell the two operations apart by them.
        sql("INSERT INTO archPipeLine (clientId, hostName) VALUES (5, 'alpha.corp.example')");
        sql("INSERT INTO MMLibraryHostInfo (LibraryId, ClientId, nethostname) VALUES (1, 7, 'filer.corp.example')");
    }

    // Sorted by client id, so positions are fixed: 0 is client 2, 1 is client 5, 2 is client 6 and
    // 3 is client 7. A client 9 added by a case comes last. The checks below index into this
    // order, so a new seed with an id between these would shift them.
    static std::vector<std::string> hostNames() { return column("SELECT net_hostname FROM APP_Client ORDER BY id"); }
};

// A DAG client moved to a new domain takes the client properties named after
// its old host name along; a client without the base package is moved but
// gets no work item and is not named as notified.
TEST_F(ClientNameControl, ADagClientTakesItsHostNamedPropertiesAlong) {
    // Both clients join corp.example, but the package row below is for client 8 alone. One request
    // can then show a client that is moved and told next to one that is just moved.
    seedClient(8, "dag").host("dag.corp.example");
    seedClient(9, "bare").host("bare.corp.example");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive) VALUES (8, 1002, 1)");
    // Only the second property is named after the host. It becomes dag.new.example and keeps its
    // id 2 and its value, while the property named DAG Client stays as it is and so is missing
    // from the expected rows.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES "
        "(8, 'DAG Client', 7, '1', 0), (8, 'dag.corp.example', 1, 'member', 0)");
    Envelope env;
    env->userId = kAdmin;
    // Taken after the seeds, so the rows added above do not count as changes made by the request.
    const RowSnapshot before = RowSnapshot::take();
    const XmlAnswer answer =
        callXmlText("onMsgClientNameControl", nameControl(137, "corp.example", "new.example", {8, 9}), env);
    // Both host names change and both clients get a DataPipeInterface property with the new host
    // name, ids 3 and 4 following the two seeded ones. Only client 8 gets a work item, and the
    // audit names only dag. The listed move also turns a NULL clientDescription into an empty one,
    // which is why that column differs between the minus and plus lines. Times vary from run to
    // run and are shown as a placeholder.
    EXPECT_EQ(outcome(answer, before), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=8 name=dag simOperatingSystemId=0 net_hostname=dag.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=9 name=bare simOperatingSystemId=0 net_hostname=bare.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=8 name=dag simOperatingSystemId=0 net_hostname=dag.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=9 name=bare simOperatingSystemId=0 net_hostname=bare.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_ClientProp id=2 componentNameId=8 attrName=dag.corp.example attrType=1 attrVal=member created=0 modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=8 attrName=dag.new.example attrType=1 attrVal=member created=0 modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=8 attrName=DataPipeInterface attrType=1 attrVal=dag.new.example created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=9 attrName=DataPipeInterface attrType=1 attrVal=bare.new.example created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=34 clientId=8 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (dag, corp.example, new.example)
log:
error EvAppMgr::changeDomainNameForClientList: Client id: [8] name: [dag] is submitted with WORK_TOKEN_UPDATE_NAME_CHANGE request
)");
}

// Domain changes of listed clients and of the whole domain: the host names,
// the tables that repeat them, a work item for each client with the base
// package but the NAS client, one audit naming the clients whose work item
// was queued; refusals change nothing.
TEST_F(ClientNameControl, MovesClientsToANewDomain) {
    // The details that a queued work item has to carry, character for character. The loop joins
    // them to the client id and two zeros, so a change in how this parameter is serialized shows
    // up in each case that queues something.
    const std::string nameChange =
        "<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind=\"2\" />";
    // The one alert expected when Bob asks. It repeats the sentence that his answer carries as its
    // error text, and it names Halvorn 2, the default of nameControl.
    const std::vector<std::string> refusal = {
        "alert 3020 condition 12 user 11 comment [User [bob] does not have the right to [Administrative Management] "
        "on [Halvorn [2]]]"};
    // Read once, before the first case runs. Refused cases use it as their expected host names,
    // which holds only as long as the clean-up at the end of the loop brings the seeded names
    // back.
    const std::vector<std::string> before = hostNames();
    // Taken from the message catalogue and compared with the decoded answer, while the outcomes
    // below spell the same sentence out. Rewording the message in the catalogue therefore means
    // changing those outcomes too.
    const std::string requestFailed = EvEvent().evPrintf(Msg::ClientPropertiesNotSet);
    // One request with the state it runs on and what has to be left behind. The outcome text
    // covers the answer, rows, records and log as a whole; the other fields are checked on their
    // own, through separate queries and the decoded answer, so a failure points at the part that
    // differs.
    struct Case {
        const char* name;
        // Operation 137 moves the clients in the list, 136 those found under the old domain, and
        // 140 is a number the handler refuses. The list 5, 7, 2 shows that the central server's
        // client is passed over, and a list of just 2 shows that a request with nobody left to
        // move fails. The over-long name has 1025 characters, one more than the limit of 1024.
        std::string request;
        uint32_t user;
        // Most of these create a trigger called refused. In SQLite, RAISE(ABORT) backs out the one
        // statement and leaves the transaction open, so the handler decides what happens next: a
        // work item that cannot be queued leaves the move in place, while a host name that cannot
        // be written undoes the clients moved before it.
        const char* setUp;  // a statement run first; null: none
        // In these answers 1 means success and comes with an empty text; 0 means failure and comes
        // with a reason.
        int64_t code;
        std::string text;  // "*": any
        // The host names in the order of hostNames, by client id. The case with a duplicate name
        // lists five, because its client 9 is still there when the check runs.
        std::vector<std::string> hosts;
        std::vector<std::string> workItems;  // client ids
        // At most one entry for a case, since a request writes one audit however many clients it
        // moves; the loop reads just the first. Told clients are joined by commas without a space,
        // as in alpha,beta.
        std::vector<std::string> audit;      // notified clients, old and new domain
        const char* outcome;
        // Left false by default, so cases without a refused commit can end at their outcome text.
        // It tests a failure that comes after the updates themselves have succeeded, when the
        // handler has to report failure and leave no trace of them.
        bool commitRefused = false;
    };
    // The result of a whole-domain move. The server's own client 2 keeps cs.corp.example although
    // it lies in the domain being moved.
    const std::vector<std::string> allMoved = {"cs.corp.example", "alpha.new.example", "beta.new.example",
                                               "filer.new.example"};
    // The order of the cases is part of the expected texts. Work item ids go on counting after the
    // queue is emptied: the first case uses 1, the second 2 and 3, and the third 4, because its
    // refused insert takes no id. The first case also leaves clients 5 and 7 with an empty
    // clientDescription that is not set back, so the next two cases show it empty for them and
    // NULL for client 6. Adding, removing or moving a successful case changes the texts after it.
    const Case cases[] = {
        {"listed clients",
         nameControl(137, "corp.example", "new.example", {5, 7, 2}),
         kAdmin,
         nullptr,
         1,
         "",
         {"cs.corp.example", "alpha.new.example", "beta.corp.example", "filer.new.example"},
         {"5"},
         {"0x55000672 (alpha, corp.example, new.example)"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=1 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=alpha.new.example created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=7 attrName=DataPipeInterface attrType=1 attrVal=filer.new.example created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
- MMLibraryHostInfo id=1 LibraryId=1 ClientId=7 nethostname=filer.corp.example
+ MMLibraryHostInfo id=1 LibraryId=1 ClientId=7 nethostname=filer.new.example
- archPipeLine id=1 clientId=5 hostName=alpha.corp.example
+ archPipeLine id=1 clientId=5 hostName=alpha.new.example
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (alpha, corp.example, new.example)
log:
error EvAppMgr::changeDomainNameForClientList: Client id: [5] name: [alpha] is submitted with WORK_TOKEN_UPDATE_NAME_CHANGE request
)"},
        {"the whole domain",
         nameControl(136, "corp.example", "new.example", {}),
         kAdmin,
         nullptr,
         1,
         "",
         allMoved,
         {"5", "6"},
         {"0x55000672 (alpha,beta, corp.example, new.example)"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=2 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
+ APP_WorkQueue id=3 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
log:
error EvAppMgr::changeDomainNameForClientList: Client id: [5] name: [alpha] is submitted with WORK_TOKEN_UPDATE_NAME_CHANGE request
error EvAppMgr::changeDomainNameForClientList: Client id: [6] name: [beta] is submitted with WORK_TOKEN_UPDATE_NAME_CHANGE request
)"},
        {"a work item that cannot be queued: its client is not named as notified",
         nameControl(136, "corp.example", "new.example", {}),
         kAdmin,
         "CREATE TRIGGER refused BEFORE INSERT ON APP_WorkQueue WHEN NEW.clientId = 5 BEGIN SELECT RAISE(ABORT, "
         "'refused'); END",
         1,
         "",
         allMoved,
         {"6"},
         {"0x55000672 (beta, corp.example, new.example)"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=4 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (beta, corp.example, new.example)
log:
error CWorkQueueRequest: Work item [34] for client [5] not queued: refused
error bool EvAppMgr::changeDomainNameForClientList(void*, void*, EvAlertEx*): Failed to insert WORK_TOKEN_UPDATE_NAME_CHANGE request for Client Id [5].
error EvAppMgr::changeDomainNameForClientList: Client id: [6] name: [beta] is submitted with WORK_TOKEN_UPDATE_NAME_CHANGE request
)"},
        {"only the central server listed",
         nameControl(137, "corp.example", "new.example", {2}),
         kAdmin,
         nullptr,
         0,
         requestFailed,
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="0" errorString="The client properties could not be set." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeDomainNameForClientList: Cannot find clients for Domain Name [corp.example].
)"},
        {"no client listed",
         nameControl(137, "corp.example", "new.example", {}),
         kAdmin,
         nullptr,
         0,
         requestFailed,
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="0" errorString="The client properties could not be set." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::onMsgClientNameControl: Failed to Change Domain Name. Error: no specified clients.
)"},
        {"a new name another client holds",
         nameControl(136, "corp.example", "new.example", {}),
         kAdmin,
         "INSERT INTO APP_Client (id, name, net_hostname) VALUES (9, 'other', 'beta.new.example')",
         0,
         "A client with that name already exists.",
         {"cs.corp.example", "alpha.corp.example", "beta.corp.example", "filer.corp.example", "beta.new.example"},
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="0" errorString="A client with that name already exists." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeDomainNameForClientList: Duplicate host name exists for new Domain Name [new.example].
)"},
        {"the third listed client fails: the first two are undone",
         nameControl(137, "corp.example", "new.example", {5, 6, 7}),
         kAdmin,
         "CREATE TRIGGER refused BEFORE UPDATE ON APP_Client WHEN NEW.id = 7 BEGIN SELECT RAISE(ABORT, 'refused'); "
         "END",
         0,
         requestFailed,
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="0" errorString="The client properties could not be set." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeDomainNameForClientList: ErrorCode [19] returned from update for client [7].
)"},
        {"listed clients whose commit is refused: none moves, none is told",
         nameControl(137, "corp.example", "new.example", {5, 7, 2}),
         kAdmin,
         nullptr,
         0,
         requestFailed,
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="0" errorString="The client properties could not be set." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeDomainNameForClientList: commit failed: constraint failed
error EvAppMgr::changeDomainNameForClientList: Error [constraint failed] returned from commit transaction.
)",
         true},
        {"a user who may not manage the central server",
         nameControl(136, "corp.example", "new.example", {}),
         kBob,
         nullptr,
         0,
         "*",
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="0" errorString="User [bob] does not have the right to [Administrative Management] on [Halvorn [2]]" />
</EVGui_ClientNameControlResp>
rows: none
records:
alert alertId=3020 condition=12 whomId=11 comment=User [bob] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error EvAppMgr::onMsgClientNameControl: User [bob] does not have the right to [Administrative Management] on [Halvorn [2]]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [11] []
)"},
        {"a new name longer than 1,024 characters",
         nameControl(136, "corp.example", std::string(1025, 'n'), {}),
         kAdmin,
         nullptr,
         0,
         "The new name is longer than 1024 characters.",
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="0" errorString="The new name is longer than 1024 characters." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::onMsgClientNameControl: The new name is longer than 1024 characters.
)"},
        {"an operation type outside the table",
         nameControl(140, "corp.example", "new.example", {}),
         kAdmin,
         nullptr,
         0,
         requestFailed,
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="140">
  <errorInfo errorCode="0" errorString="The client properties could not be set." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::onMsgClientNameControl: Failed to Continue the Operation. Error: not a support operation id [140].
)"},
    };
    // Each round prepares the state, sends the request, compares the results and then undoes what
    // the case did. The undoing sits at the end of the body, so a check added here that leaves the
    // loop early would hand a changed world to the next case.
    for (const Case& c : cases) {
        // Adds the case name to the message of any check that fails in this round; without it the
        // shared lines below would not say which case broke.
        SCOPED_TRACE(c.name);
        // Runs before the snapshot, so what the statement itself adds is not counted as a change.
        // The duplicate name case adds client 9 this way and still expects no changed rows.
        if (c.setUp) sql(c.setUp);
        Envelope env;
        env->userId = c.user;
        // Opened inside the loop, so a line logged by an earlier case cannot satisfy or break the
        // check of this one.
        const EvLogCapture log;
        // Commits are refused for as long as this object exists. The optional lets a case do
        // without it and lets the refusal end before the scope does.
        std::optional<FailingCommit> failing;
        if (c.commitRefused) failing.emplace();
        // Taken last before the call, with the case's own state already in place, so the
        // difference holds what the handler did and nothing else.
        const RowSnapshot rows = RowSnapshot::take();
        const XmlAnswer answer = callXmlText("onMsgClientNameControl", c.request, env);
        // Ends the refusal straight after the call, before the checks and the clean-up use the
        // database again. For a case without a refused commit the optional is empty and this does
        // nothing.
        failing.reset();
        EXPECT_EQ(outcome(answer, rows), c.outcome);
        // The call itself succeeds even when the request is refused; a failure is told through the
        // error information inside the answer, which is checked below.
        EXPECT_EQ(answer.result, 0);
        // The outcome text already fixes the log, but this check says plainly which rule was
        // broken: success, failure and a refused commit all have to end the transaction the
        // handler began.
        EXPECT_FALSE(log.contains("own transaction left open")) << "the worker ends its transaction itself";
        const auto response = answer.decode<EVGui::ClientNameControlResp>();
        EVGui::ClientNameControlResp copy = response;
        const auto* error = copy.getObjectAccessor<EVGui::ErrorInfo>(false, Resp::errorInfo);
        // An ASSERT, because the next lines read through the pointer. It ends the whole test, so
        // the remaining cases do not run after an answer that lacks its error information.
        ASSERT_NE(error, nullptr) << answer.xml;
        EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), c.code) << answer.xml;
        // The star marks Bob's case, where the sentence is compared just once, as part of the
        // whole outcome.
        if (c.text != "*") {
            EXPECT_EQ(error->getstring(EVGui::ErrorInfoFields::errorString), c.text);
        }
        // The request is decoded from its own text to learn which operation it asked for, so the
        // table need not repeat the number. The answer has to carry it back even when it is
        // refused, as 140 is.
        EVGui::ClientNameControlReq request;
        ASSERT_EQ(request.unserialize(c.request), 0);
        EXPECT_EQ(copy.getint64(Resp::operationType), request.getint64(Req::operationType))
            << "the operation type is answered back";
        EXPECT_EQ(hostNames(), c.hosts);
        // Each work item whole but for the time it was queued.
        std::vector<std::string> workItems;
        // Builds one line for each expected client, for example 5 0 0 followed by the details:
        // client id, secondId and flags. The query below joins the columns in the same way.
        for (const std::string& client : c.workItems) workItems.push_back(client + " 0 0 " + nameChange);
        // Sorting by id gives the order of queuing, which is by client here: 5 before 6. Work
        // items of any other token are left out of this comparison, though the whole outcome would
        // still show them.
        EXPECT_EQ(column("SELECT clientId || ' ' || secondId || ' ' || flags || ' ' || details FROM APP_WorkQueue "
                         "WHERE token = 34 ORDER BY id"),
                  workItems);
        // Stays empty for a case that names no audit, and the check then demands that none was
        // written, so a refused move cannot leave a record saying that it took place. The user in
        // the expected line is fixed at 1, which fits because the cases with an audit are sent by
        // the administrator.
        std::vector<std::string> audits;
        if (!c.audit.empty()) audits = {"54000264 user 1 entity 0:0", "  55000672 0 0 " + c.audit.front()};
        EXPECT_EQ(recordedAudits(), audits);
        // The missing right is the one refusal that raises an alert. The other failures, such as a
        // duplicate or over-long name, are answered and logged but leave the alerts empty.
        const bool refused = c.user == kBob;
        EXPECT_EQ(recordedAlerts(), refused ? refusal : std::vector<std::string>{});
        EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
        // Works out from the expected host names whether this was a successful move of listed
        // clients: alpha has moved while beta has not. The first case gives true; a whole-domain
        // move gives false because beta moved too, and a refusal gives false because alpha stayed.
        // A new case that lists client 6 and succeeds would read as false here, so this test would
        // have to change with it.
        const bool listedMoved = c.hosts[1] == "alpha.new.example" && c.hosts[2] == "beta.corp.example";
        // The pipeline row follows client 5 only when it is moved by list. After a whole-domain
        // move the client is alpha.new.example while this row still says alpha.corp.example.
        EXPECT_EQ(column("SELECT hostName FROM archPipeLine"),
                  std::vector<std::string>{listedMoved ? "alpha.new.example" : "alpha.corp.example"});
        EXPECT_EQ(column("SELECT nethostname FROM MMLibraryHostInfo"),
                  std::vector<std::string>{listedMoved ? "filer.new.example" : "filer.corp.example"})
            << "a listed NAS client's library hosts follow it";
        // A listed move adds this property with the new host name; a whole-domain move and a
        // refusal add none. The query asks for rows with modified at 0, as the expected rows show
        // them.
        EXPECT_EQ(column("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = "
                         "'DataPipeInterface' AND modified = 0"),
                  listedMoved ? std::vector<std::string>{"alpha.new.example"} : std::vector<std::string>{});
        // The triggers in the table share one name, so a single statement removes whichever was
        // made; IF EXISTS covers the cases that made none. Left in place, a trigger would refuse
        // the same write in later cases and make the next CREATE fail.
        sql("DROP TRIGGER IF EXISTS refused");
        // Removes the client that the duplicate name case adds. If it stayed, it would turn up as
        // a fifth host name in the cases that follow.
        sql("DELETE FROM APP_Client WHERE id = 9");
        // Works on all clients at once: replace changes only names that contain new.example, so
        // cs.corp.example and names that never moved stay as they are. Just the host name is put
        // back, not the other columns that the handler wrote.
        sql("UPDATE APP_Client SET net_hostname = replace(net_hostname, 'new.example', 'corp.example')");
        sql("UPDATE archPipeLine SET hostName = 'alpha.corp.example'");
        sql("UPDATE MMLibraryHostInfo SET nethostname = 'filer.corp.example'");
        sql("DELETE FROM APP_ClientProp WHERE attrName = 'DataPipeInterface'");
        // Empties the queue so that the next case compares only its own items. The ids are not
        // reused, which the expected texts of the second and third case rely on.
        sql("DELETE FROM APP_WorkQueue");
        // Clears the recorded audits and alerts, since the checks above compare the complete lists
        // and would otherwise see those of earlier cases as well.
        forgetRecords();
    }
}

// A request that does not decode is answered with the failure text after
// its own line.
TEST_F(ClientNameControl, ARequestThatDoesNotDecodeLogsItsLine) {
    Envelope env;
    env->userId = kAdmin;
    // Opened before the call, because the line looked for below is written while the request is
    // being decoded.
    EvLogCapture log;
    // The text breaks off inside its opening tag, so decoding fails before the handler has an
    // operation or a name to work with. It still has to give an answer that decodes.
    const XmlAnswer answer = callXmlText("onMsgClientNameControl", "<EVGui_ClientNameControlReq", env);
    EXPECT_EQ(answer.result, 0);
    EVGui::ClientNameControlResp response = answer.decode<EVGui::ClientNameControlResp>();
    const auto* error = response.getObjectAccessor<EVGui::ErrorInfo>(false, Resp::errorInfo);
    ASSERT_NE(error, nullptr) << answer.xml;
    EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), 0);
    EXPECT_EQ(error->getstring(EVGui::ErrorInfoFields::errorString), "The client properties could not be set.");
    // The text looked for starts at the closing bracket, which leaves the value in front of it
    // open: the test fixes where the failure is reported, not the number that decoding returned.
    EXPECT_TRUE(log.contains("] return from EVGui::ClientNameControlReq::unserialize."));
    // Position 1 is client 5, standing for the seeded clients: a request that was not understood
    // must not move anything.
    EXPECT_EQ(hostNames()[1], "alpha.corp.example");
}

// The display name of the central server: its client's and its Halvorn's
// alias change together, audited once both are written.
TEST_F(ClientNameControl, RenamesTheCentralServersDisplayName) {
    // Holds the sentence with a plain apostrophe, as the decoded answer gives it back. The
    // outcomes below show the raw XML, where the same apostrophe is escaped.
    const std::string notChanged = EvEvent().evPrintf(Msg::CentralServerNameNotChanged);
    // Built by hand, because nameControl sets the new name even when it is empty. Here the field
    // is missing altogether, and the handler answers success while leaving both names as they were
    // and writing no audit.
    EVGui::ClientNameControlReq withoutName;
    withoutName.setint64(Req::halvornId, 2);
    withoutName.setint64(Req::operationType, 9811);
    std::string withoutNameText;
    ASSERT_EQ(withoutName.serialize(withoutNameText, false), 0);
    // Unlike the table of the domain test this one has no user, since these requests are all sent
    // by the administrator. A success has to change two tables together, so both names are checked
    // as one string.
    struct Case {
        const char* name;
        std::string request;
        const char* setUp;
        int64_t code;
        std::string text;
        // Joined by a bar. With nothing changed it reads |Halvorn One, because the client is
        // seeded without a display name; after a rename both sides are the same.
        std::string names;  // the client's display name and the Halvorn's alias after
        // Either 1 or 0: the audit is written after both names are stored, so the refused alias
        // and the refused commit have to leave none.
        long long audits;
        const char* outcome;
        bool commitRefused = false;
    };
    // The case that deletes the Halvorn's row has to stay last, because the clean-up updates the
    // alias but does not insert the row again. The first rename turns the clientDescription of
    // client 2 from NULL to empty, and the case for Halvorn 0 expects to find it empty, so those
    // two keep their order as well. That case also shows that 0 leads to the same Halvorn 2.
    const Case cases[] = {
        {"a new display name", nameControl(9811, "", "Head Office", {}), nullptr, 1, "", "Head Office|Head Office", 1,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="9811">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=Head Office
- APP_Halvorn id=2 number=0 clientId=2 parentId=0 aliasName=Halvorn One flags=0 refTime=0 userName= userPassword= smtpServer= timeZone= ipAddress= modified=0 hjOpMode=0 drIpAddress= encNumber= oqGUID=guid-2 type=0
+ APP_Halvorn id=2 number=0 clientId=2 parentId=0 aliasName=Head Office flags=0 refTime=0 userName= userPassword= smtpServer= timeZone= ipAddress= modified=0 hjOpMode=0 drIpAddress= encNumber= oqGUID=guid-2 type=0
records:
audit operation=0x5400026F userId=1 text=0x5400026F
)"},
        {"no display name: nothing to do", withoutNameText, nullptr, 1, "", "|Halvorn One", 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="9811">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows: none
records: none
)"},
        {"Halvorn 0: the local Halvorn", nameControl(9811, "", "Head Office", {}, 0), nullptr, 1, "",
         "Head Office|Head Office", 1, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="9811">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=2 name=server simOperatingSystemId=0 net_hostname=cs.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=Head Office
- APP_Halvorn id=2 number=0 clientId=2 parentId=0 aliasName=Halvorn One flags=0 refTime=0 userName= userPassword= smtpServer= timeZone= ipAddress= modified=0 hjOpMode=0 drIpAddress= encNumber= oqGUID=guid-2 type=0
+ APP_Halvorn id=2 number=0 clientId=2 parentId=0 aliasName=Head Office flags=0 refTime=0 userName= userPassword= smtpServer= timeZone= ipAddress= modified=0 hjOpMode=0 drIpAddress= encNumber= oqGUID=guid-2 type=0
records:
audit operation=0x5400026F userId=1 text=0x5400026F
)"},
        {"an alias that cannot be written: the client keeps its name", nameControl(9811, "", "Head Office", {}),
         "CREATE TRIGGER refused BEFORE UPDATE ON APP_Halvorn BEGIN SELECT RAISE(ABORT, 'refused'); END", 0, notChanged,
         "|Halvorn One", 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="9811">
  <errorInfo errorCode="0" errorString="The central server&apos;s name could not be changed in the database." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeOQDisplayName: Error: Failed to update the aliasName to Head Office in the APP_Halvorn table. Error code: 19
)"},
        {"a refused commit: neither name changes, nothing is audited", nameControl(9811, "", "Head Office", {}),
         nullptr, 0, notChanged, "|Halvorn One", 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="9811">
  <errorInfo errorCode="0" errorString="The central server&apos;s name could not be changed in the database." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeOQDisplayName: commit failed: constraint failed
error EvAppMgr::changeOQDisplayName: Error [constraint failed] returned from commit transaction.
)",
         true},
        {"a Halvorn without its row", nameControl(9811, "", "Head Office", {}), "DELETE FROM APP_Halvorn", 0,
         notChanged, "|", 0, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="9811">
  <errorInfo errorCode="0" errorString="The central server&apos;s name could not be changed in the database." />
</EVGui_ClientNameControlResp>
rows: none
records: none
log:
error EvAppMgr::changeOQDisplayName: Error: Cannot find a client entry for this halvorn in the app_client table. Error code: 100
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs before the snapshot, so the deleted Halvorn row does not appear among the changes
        // of the last case.
        if (c.setUp) sql(c.setUp);
        Envelope env;
        env->userId = kAdmin;
        const EvLogCapture log;
        // Here a refused commit checks that the two names stand or fall together: both updates
        // have gone through by then, and both have to be gone afterwards.
        std::optional<FailingCommit> failing;
        if (c.commitRefused) failing.emplace();
        const RowSnapshot rows = RowSnapshot::take();
        const XmlAnswer answer = callXmlText("onMsgClientNameControl", c.request, env);
        // The statements below must commit normally again, so the refusal ends as soon as the
        // answer is back.
        failing.reset();
        EXPECT_EQ(outcome(answer, rows), c.outcome);
        EXPECT_FALSE(log.contains("own transaction left open")) << "the worker ends its transaction itself";
        auto response = answer.decode<EVGui::ClientNameControlResp>();
        const auto* error = response.getObjectAccessor<EVGui::ErrorInfo>(false, Resp::errorInfo);
        // Leaves the test if the answer has no error information, as the lines below read through
        // the pointer.
        ASSERT_NE(error, nullptr) << answer.xml;
        EXPECT_EQ(error->getint64(EVGui::ErrorInfoFields::errorCode), c.code) << answer.xml;
        EXPECT_EQ(error->getstring(EVGui::ErrorInfoFields::errorString), c.text);
        // Without a Halvorn row the inner query gives NULL, and in SQL joining a string with NULL
        // gives NULL for the whole. The ifnull turns it into an empty string, so the last case
        // reads as a single bar instead of losing the client's part too.
        EXPECT_EQ(column("SELECT c.displayName || '|' || ifnull((SELECT aliasName FROM APP_Halvorn), '') FROM "
                         "APP_Client c WHERE c.id = 2"),
                  std::vector<std::string>{c.names});
        // The number is 0x5400026F in decimal, the operation shown in the expected records:
        // 0x54000000 is 1409286144, and 0x26F adds 623. Audits of other operations are not counted
        // here but would show in the outcome.
        EXPECT_EQ(number("SELECT COUNT(*) FROM EvGuiAudits WHERE operation = 1409286767"), c.audits);
        sql("DROP TRIGGER IF EXISTS refused");
        // The count above covers the whole table, so an audit left from this case would be added
        // to that of the next.
        sql("DELETE FROM EvGuiAudits");
        // Puts both names back to their seeded values. Once the last case has deleted the
        // Halvorn's row, the second statement matches nothing and passes quietly.
        sql("UPDATE APP_Client SET displayName = '' WHERE id = 2");
        sql("UPDATE APP_Halvorn SET aliasName = 'Halvorn One'");
    }
}

// Each read of a name change failing in turn, each run on the world as it
// was: a read the change needs that fails answers a failure and keeps
// nothing; the run whole is under 0.
TEST_F(ClientNameControl, EachReadFailingInTurn) {
    // The expected texts are keyed by the number of the read that is denied, with reads of the
    // same effect grouped. An empty text means that the run does not differ from the whole one.
    // Denying read 1 leaves the user's rights unknown and refuses the request with an alert. For
    // the listed clients, reads up to 17 either undo everything or change nothing, while 18 and 20
    // each cost one client its work item and its place in the audit: by then the move itself is
    // kept.
    struct Case {
        const char* what;
        // Three listed clients take twenty reads and the whole domain takes five, because the list
        // is worked through client by client. In the first case the reads that do no harm come
        // back every five: 4 and 5, 9 and 10, 14 and 15. The last three reads behave alike in both
        // cases, so 18, 19 and 20 match 3, 4 and 5. A read added to or taken from the handler
        // shifts these numbers.
        std::string request;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"clients moved to a new domain", nameControl(137, "corp.example", "new.example", {5, 6, 7}),
         byRead(
             {{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=1 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=alpha.new.example created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=6 attrName=DataPipeInterface attrType=1 attrVal=beta.new.example created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=7 attrName=DataPipeInterface attrType=1 attrVal=filer.new.example created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
- MMLibraryHostInfo id=1 LibraryId=1 ClientId=7 nethostname=filer.corp.example
+ MMLibraryHostInfo id=1 LibraryId=1 ClientId=7 nethostname=filer.new.example
- archPipeLine id=1 clientId=5 hostName=alpha.corp.example
+ archPipeLine id=1 clientId=5 hostName=alpha.new.example
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
)"},
              {{1}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
- rows:
- (15 more)
+ rows: none
- audit operation=0x54000264 userId=1 text=0x54000264
- (1 more)
+ alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
              {{2, 3, 6, 7, 8, 11, 12, 13, 16, 17}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (18 more)
+ rows: none
+ records: none
)"},
              {{4, 5, 9, 10, 14, 15, 19}, R"()"},
              {{18},
               R"(- + APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
- (1 more)
+ + APP_WorkQueue id=1 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
-   messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
+   messageId=0x55000672 text=0x55000672 (beta, corp.example, new.example)
)"},
              {{20},
               R"(- + APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
-   messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
+   messageId=0x55000672 text=0x55000672 (alpha, corp.example, new.example)
)"}})},
        {"the server's host name", nameControl(136, "corp.example", "new.example", {}),
         byRead(
             {{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
)"},
              {{1}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
- rows:
- (8 more)
+ rows: none
- audit operation=0x54000264 userId=1 text=0x54000264
- (1 more)
+ alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
              {{2}, R"(-   <errorInfo errorCode="1" errorString="" />
+   <errorInfo errorCode="0" errorString="The client properties could not be set." />
- rows:
- (11 more)
+ rows: none
+ records: none
)"},
              {{3},
               R"(- + APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
- (1 more)
+ + APP_WorkQueue id=1 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
-   messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
+   messageId=0x55000672 text=0x55000672 (beta, corp.example, new.example)
)"},
              {{4}, R"()"},
              {{5},
               R"(- + APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
-   messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
+   messageId=0x55000672 text=0x55000672 (alpha, corp.example, new.example)
)"}})},
    };
    // There is no clean-up here, unlike in the tables above: the sweep gives each run the same
    // starting world, so work item ids begin at 1 again in the second case.
    for (const Case& c : cases) {
        Envelope env;
        env->userId = kAdmin;
        // The request is passed as a callable because it is sent many times: once undisturbed for
        // entry 0, then once for each read that is denied. The result is compared as a complete
        // map, so a read that newly appears or disappears fails the test even if it has no effect.
        EXPECT_EQ(deletionReadsDeniedInTurn([&] { return callXmlText("onMsgClientNameControl", c.request, env); }),
                  c.expected)
            << c.what;
    }
}

// Listed clients and the whole domain moved to a new domain with each of
// their writes failing in turn, each run on the world as it was: a host name,
// pipeline or library host that cannot be written fails the request and keeps
// nothing.
TEST_F(ClientNameControl, EachWriteFailingInTurn) {
    // The expected text first gives the undisturbed run with its number of writes, then a section
    // for each write made to fail. A section is a full outcome, a reference to an equal earlier
    // one, or the lines in which it differs from the whole run.
    struct Case {
        const char* what;
        // Clients 5 and 7 take seven writes, as many as there are changed or added rows: two host
        // names, two properties, the pipeline, the library host and one work item. Failing any of
        // the first six keeps nothing; failing the seventh keeps the move and leaves the list of
        // told clients in the audit empty. The whole domain takes five: three host names and two
        // work items.
        std::string request;
        // In the whole-domain case, failing write 4 costs both clients their work items and
        // empties the list in the audit, while failing write 5 costs only client 6 its item and
        // still names alpha. The answer reports success both times, as the host names are kept.
        const char* expected;
    } cases[] = {
        {"clients moved to a new domain", nameControl(137, "corp.example", "new.example", {5, 7}), R"(whole, 7 writes:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=1 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=alpha.new.example created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=7 attrName=DataPipeInterface attrType=1 attrVal=filer.new.example created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
- MMLibraryHostInfo id=1 LibraryId=1 ClientId=7 nethostname=filer.corp.example
+ MMLibraryHostInfo id=1 LibraryId=1 ClientId=7 nethostname=filer.new.example
- archPipeLine id=1 clientId=5 hostName=alpha.corp.example
+ archPipeLine id=1 clientId=5 hostName=alpha.new.example
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (alpha, corp.example, new.example)
write 1:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="137">
  <errorInfo errorCode="0" errorString="The client properties could not be set." />
</EVGui_ClientNameControlResp>
rows: none
records: none
write 2: as write 1
write 3: as write 1
write 4: as write 1
write 5: as write 1
write 6: as write 1
write 7: the whole run but
  - + APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
  -   messageId=0x55000672 text=0x55000672 (alpha, corp.example, new.example)
  +   messageId=0x55000672 text=0x55000672 (, corp.example, new.example)
)"},
        {"the whole domain", nameControl(136, "corp.example", "new.example", {}), R"(whole, 5 writes:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="1" errorString="" />
</EVGui_ClientNameControlResp>
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.corp.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=0 net_hostname=alpha.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=0 net_hostname=beta.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=7 name=filer simOperatingSystemId=0 net_hostname=filer.new.example client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=NULL jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
+ APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
records:
audit operation=0x54000264 userId=1 text=0x54000264
  messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
write 1:
answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_ClientNameControlResp operationType="136">
  <errorInfo errorCode="0" errorString="The client properties could not be set." />
</EVGui_ClientNameControlResp>
rows: none
records: none
write 2: as write 1
write 3: as write 1
write 4: the whole run but
  - + APP_WorkQueue id=1 token=34 clientId=5 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
  - + APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
  -   messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
  +   messageId=0x55000672 text=0x55000672 (, corp.example, new.example)
write 5: the whole run but
  - + APP_WorkQueue id=2 token=34 clientId=6 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessNameChangeWorkQueueParam nameChangeKind="2" /> flags=0 queued=<time>
  -   messageId=0x55000672 text=0x55000672 (alpha,beta, corp.example, new.example)
  +   messageId=0x55000672 text=0x55000672 (alpha, corp.example, new.example)
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Envelope env;
        env->userId = kAdmin;
        // A new sweep for each case, so the counting of writes starts again; the first request
        // makes seven and the second five.
        WritesFailingSweep sweep;
        // The callable returns just the text of the answer. The rows and records in the expected
        // text are added by the sweep, which also repeats the request for each write it counted in
        // the undisturbed run.
        EXPECT_EQ(sweep.everyWrite([&] {
            const XmlAnswer answer = callXmlText("onMsgClientNameControl", c.request, env);
            return xmlAnswerText(answer.result, answer.xml);
        }),
                  c.expected);
    }
}

}  // namespace client_name_control_test
