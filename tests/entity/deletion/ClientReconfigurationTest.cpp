/*
 * Runs the handler onMsgReconfigureClient against a seeded database, with a loopback peer
 * answering for the install manager, and mostly compares the complete outcome (XML answer, changed
 * rows, records, log) with literal text. One test walks a table of requests over a single database
 * that it rebuilds by hand after each case, so its literals depend on the order of the cases. The
 * other tests make something fail: a trigger blocks the work item, or successive reads or writes
 * are refused, with expectations written as one undisturbed run plus differences from it. The
 * peer's answers have to be set before the handler is called, and row snapshots have to enclose
 * the call.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/db/DbSql.h"
#include "platform/event/EvEvent.h"
#include "platform/services/InstallManagerService.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/deletion/ReadsDenied.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace client_reconfiguration_test {

namespace Req = TMMsg::ClientReconfigurationReqFields;

// These ids must match the users that SetUp seeds, because they travel in the envelope as the
// caller. The administrator passes the rights check; Bob is given no right by the seeds, and the
// "no right" case relies on his refusal.
constexpr uint32_t kAdmin = 1, kBob = 11;

// Deconfigured clients: alpha (a real machine, agents 33 and 29), the dummy
// client ghost (no operating system, agent 33) and the NAS filer (agent 13);
// their agents, and alpha's archive flag, as the deconfiguration left them.
class ClientReconfiguration : public ServerDbTest {
protected:
    // The order and number of the property rows seeded here matter as much as their content: the
    // expected texts print row ids, so an extra row ahead of the others shifts the ids in many
    // literals.
    void SetUp() override {
        // The base fixture is set up first, since the seeding helpers and sql() below work on the
        // database it provides.
        ServerDbTest::SetUp();
        seedUser(1, "Administrator", "admin");
        seedUser(11, "Bob", "bob");
        // The server itself carries no 'Deleted' mark, so it never shows up in state() and serves
        // only as the healthy client of the installation.
        seedClient(2, "server").host("cs.example").os(1);
        // Operating system 7 is one half of the package lookup: together with agent type 33 it
        // matches the simPackageAppType row below, which makes alpha a client that the install
        // manager has something to do for.
        seedClient(5, "alpha").host("alpha.example").os(7);
        // No os() call here: the missing operating system is what makes ghost a dummy client, so
        // its agent is brought back by the database although type 33 has a package on system 7.
        seedClient(6, "ghost").host("ghost.example");
        seedClient(7, "filer").host("filer.example").os(7);
        // The agent ids are fixed by hand because the property rows below refer to them as
        // componentNameId: 50 and 51 belong to alpha, 60 to ghost and 70 to filer. State lines
        // such as "agent 50" use the same numbers.
        seedAgent(5, 33).id(50);
        seedAgent(5, 29).id(51);
        seedAgent(6, 33).id(60);
        seedAgent(7, 13).id(70);
        // The display name of type 33 is what the audit prints when an agent is named in the
        // request, as in "0x550000CE (File System)". Type 13 gets no name, and no expected text
        // needs one.
        sql("INSERT INTO APP_jOVType (type, displayName) VALUES (33, 'File System'), (29, 'Linux File System')");
        // A row with modified = 0 is the live one; a change closes it by writing a time there.
        // These rows take ids 1 to 5 in the order written, so agent 60's mark is row 3 and the
        // archive flag row 5, which the expected texts of the denial tests print.
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified) VALUES (50, 'Deleted', '1', 0), "
            "(51, 'Deleted', '1', 0), (60, 'Deleted', '1', 0), (70, 'Deleted', '1', 0), (50, 'Enable Archive', '0', "
            "0)");
        // These take ids 1 to 4. The 'NAS Client' row, id 4, is what turns filer into a NAS
        // client, and the handler then answers code 1 with a warning because no NDMP host is
        // seeded.
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Deleted', '1', 0), "
            "(6, 'Deleted', '1', 0), (7, 'Deleted', '1', 0), (7, 'NAS Client', '1', 0)");
        // Only type 33 on system 7 has a package. Of alpha's agents, 33 is therefore left to the
        // install manager when it agrees to reconfigure, while 29 has no package and is always
        // restored through its rows in the successful runs below.
        sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 7, 1)");
        // A peer of its own for each test starts with an empty list of received messages, which
        // the checks on what the install manager was asked depend on.
        peer = std::make_unique<ClientPeer>();
        // Publishing ties the install manager's host name to this peer through a settings file in
        // the test's temporary directory, so it has to happen before the handler looks the service
        // up.
        peer->publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
    }
    // Undoes the setup in reverse: the settings file is changed through a static call, so that
    // setting is not tied to this fixture object and has to be reset here, before the base class
    // tears down the rest.
    void TearDown() override {
        KZPlatformInfo::setSettingsFile("");
        ServerDbTest::TearDown();
    }
    // The agents and clients still marked deleted, and the archive flag.
    static std::vector<std::string> state() {
        // The value test matters for agents: bringing one back closes the old row and inserts a
        // live row with attrVal 0. Without the test against '0', a restored agent would still be
        // listed as deleted. For ghost, row 60 with value 1 is closed and a row with value 0 takes
        // its place, so "agent 60" disappears.
        std::vector<std::string> out = column(
            "SELECT 'agent ' || componentNameId FROM APP_JOVProp WHERE attrName = 'Deleted' AND modified = 0 AND "
            "attrVal <> '0' ORDER BY componentNameId");
        // Clients need no value test: bringing one back only closes its 'Deleted' row and inserts
        // nothing, so a live row by itself means that the client is still deconfigured.
        for (const std::string& row : column("SELECT 'client ' || componentNameId FROM APP_ClientProp WHERE attrName "
                                             "= 'Deleted' AND modified = 0 ORDER BY componentNameId"))
            out.push_back(row);
        // Reports the value of the live flag, not whether it exists: "archive 0" is the seeded
        // state and "archive 1" shows that reconfiguring alpha's agent 33 switched archiving on.
        // The query names no agent, which works because only agent 50 carries the flag.
        for (const std::string& row : column("SELECT 'archive ' || attrVal FROM APP_JOVProp WHERE attrName = 'Enable "
                                             "Archive' AND modified = 0"))
            out.push_back(row);
        // The fixed order is agents, then clients, then the archive flag, with the first two
        // sorted by id, so that the result can be compared directly with a literal list. The
        // seeded state reads agent 50, 51, 60, 70, client 5, 6, 7, archive 0.
        return out;
    }

    // Held by pointer so that a test can swap in a new peer part way through, as the table test
    // does after each case to forget the messages received so far.
    std::unique_ptr<ClientPeer> peer;
};

// The client by its id, or by its name when the id is 0.
TMMsg::ClientReconfigurationReq reconfigurationOf(int64_t clientId, const std::vector<int64_t>& agents,
                                                  const std::string& clientName = "") {
    // Parts that the caller leaves out are left out of the request too, and the handler tells the
    // difference: without an agent list it brings back all agents of the client, and without
    // client and agents it answers success and changes nothing.
    TMMsg::ClientReconfigurationReq request;
    if (clientId || !clientName.empty()) {
        auto* client = request.getObjectAccessor<KzEntities::ClientEntity>(true, Req::client);
        // The id is written even when it is 0, so a request by name carries an explicit 0 beside
        // the name. reconfigurationOf(0, {}, "ghost") reaches client 6 this way.
        client->setint64(KzEntities::ClientEntityFields::clientId, clientId);
        if (!clientName.empty()) client->setstring(KzEntities::ClientEntityFields::clientName, clientName);
    }
    // An empty vector must not become an empty list in the request, since it stands for "all
    // agents" here. The audit shows which form was used: 0x540002B9 for the whole client,
    // 0x540002B8 plus the agent's name when one was listed.
    if (!agents.empty()) {
        std::vector<KzEntities::JOVEntity> list(agents.size());
        // Agents are named by type, not by the ids 50 to 70: {33} for client 5 means alpha's File
        // System agent, whose id is 50.
        for (size_t i = 0; i < agents.size(); ++i) list[i].setint64(KzEntities::JOVEntityFields::appTypeId, agents[i]);
        request.setlistobject(Req::agents, list);
    }
    return request;
}

// The install manager's reply carries the request's type plus one, and its body is just the
// status, with no text after it. A refusal built here therefore adds nothing to the failure
// message: status 5 gives exactly "The client could not be reconfigured."
PeerReply status(unsigned long type, uint32_t value) {
    return ClientPeer::single(static_cast<uint32_t>(type) + 1, ClientPeer::be32(value));
}

// Reconfiguration brings agents and client back in one transaction; the
// install manager is asked only for real clients and is the one to restore
// packaged agents; a refusal anywhere leaves everything as it was.
TEST_F(ClientReconfiguration, BringsClientsBackIntoService) {
    // Taken once from the fresh seeds and used as the expected state of every case that must
    // change nothing. That holds for later cases only because the end of the loop puts the same
    // marks back.
    const std::vector<std::string> before = state();
    // Built from the message catalogue, so the comparison of the answer's text follows the
    // catalogue; the literal outcomes spell the same sentence out and need editing if it changes.
    const std::string done = EvEvent().evPrintf(Msg::ClientReconfigured);
    // One request with the install manager's scripted answers and everything expected afterwards.
    // The fields from code to workItems check single facts again that the whole outcome mostly
    // contains as well, so a failure points at the fact that changed.
    struct Case {
        const char* name;
        TMMsg::ClientReconfigurationReq request;
        uint32_t user;
        // A status of 0 means done. NoPackageToReconfigure in the second is no failure: the
        // handler then restores the packaged agent through its rows, as for alpha's agent 33,
        // where "agent 50" vanishes from the state. Another value, such as 5, ends the
        // reconfiguration as refused.
        uint32_t exchangeAgents, reconfigure;  // the install manager's answers
        // Compared with errorCode in decimal form in the answer: 0x40000C0 appears there as
        // 67109056 and 0x80001 as 524289. A code of 1 comes with the NAS warning, and there the
        // client has been brought back all the same.
        int64_t code;
        std::string text;  // "*": any
        // The expected result of state(). When the install manager restores agent 33, "agent 50"
        // stays in the list, because the loopback peer only replies and changes no rows; in that
        // case the handler leaves the agent's mark alone.
        std::vector<std::string> after;
        // Compared in order, so it also fixes the sequence: for a whole real client the Exchange
        // agents are asked for before the client itself, and a refusal of the first stops the
        // second from being sent. Naming an agent skips the Exchange request.
        std::vector<uint32_t> asked;  // of the install manager
        // The client ids of the queued items with token 4, as text because column() yields
        // strings. A reconfigured client has exactly one, a failed or empty request none.
        std::vector<std::string> workItems;
        const char* outcome;           // the whole outcome
        // Only the pseudo-client cases at the end of the table give a statement; the default
        // member initializer leaves it null for the others, which need not mention it.
        const char* pseudo = nullptr;  // a statement that makes alpha a pseudo client
    };
    // The order of the cases is part of the expectations. Row ids keep growing although the rows
    // are deleted between cases: the first case uses APP_JOVProp rows 1 to 5, the second starts at
    // 6, so ghost's mark is row 8 and its new row 11, and the third has them at 14 and 17.
    // Inserting, removing or moving a case shifts the ids in the outcomes after it; a new case is
    // cheapest at the end.
    const Case cases[] = {
        {"nothing named", reconfigurationOf(0, {}), kAdmin, 0, 0, 0, done, before, {}, {}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows: none
records: none
)"},
        {"a dummy client",
         reconfigurationOf(6, {}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 50", "agent 51", "agent 70", "client 5", "client 7", "archive 0"},
         {},
         {"6"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=6 componentNameId=6 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=6 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=8 componentNameId=60 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_JOVProp id=11 componentNameId=60 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=8 componentNameId=60 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=6 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (ghost)
)"},
        {"a dummy client named by its name",
         reconfigurationOf(0, {}, "ghost"),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 50", "agent 51", "agent 70", "client 5", "client 7", "archive 0"},
         {},
         {"6"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=9 componentNameId=6 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=6 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=14 componentNameId=60 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_JOVProp id=14 componentNameId=60 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=17 componentNameId=60 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=2 token=4 clientId=6 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (ghost)
)"},
        {"all agents of a real client, packaged by the install manager",
         reconfigurationOf(5, {}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 50", "agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {InstallManagerService::kReconfigureExchangeAgents, InstallManagerService::kReconfigureClient},
         {"5"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=11 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=11 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=19 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=22 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=19 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=22 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=23 componentNameId=51 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=24 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=3 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (alpha)
)"},
        {"a named agent the install manager leaves to the database",
         reconfigurationOf(5, {33}),
         kAdmin,
         0,
         Msg::NoPackageToReconfigure,
         0,
         done,
         {"agent 51", "agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {InstallManagerService::kReconfigureClient},
         {"5"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=14 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=14 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=25 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=29 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=25 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=29 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=30 componentNameId=50 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=31 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=4 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B8 userId=1 text=0x540002B8
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File System)
)"},
        {"the install manager refuses",
         reconfigurationOf(5, {}),
         kAdmin,
         5,
         0,
         Msg::ClientNotReconfigured,
         "*",
         before,
         {InstallManagerService::kReconfigureExchangeAgents},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
rows: none
records: none
log:
error ::onMsgReconfigureClient: sending xml error to gui
)"},
        {"a NAS client without NDMP host",
         reconfigurationOf(7, {}),
         kAdmin,
         0,
         0,
         1,
         EvEvent().evPrintf(Msg::NasClientLacksNdmpHost),
         {"agent 50", "agent 51", "agent 60", "client 5", "client 6", "archive 0"},
         {},
         {"7"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
rows:
- APP_ClientProp id=22 componentNameId=7 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=22 componentNameId=7 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=40 componentNameId=70 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_JOVProp id=40 componentNameId=70 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=42 componentNameId=70 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=5 token=4 clientId=7 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (filer)
)"},
        {"a client named that is not there",
         reconfigurationOf(0, {}, "nobody"),
         kAdmin,
         0,
         0,
         0x40000C0,
         "*",
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="67109056" errorText="The client to reconfigure is not known." />
rows: none
records: none
log:
error ::onMsgReconfigureClient: client lookup failed for client [nobody]
error ::onMsgReconfigureClient: sending xml error to gui
)"},
        {"a named agent the client lacks",
         reconfigurationOf(6, {22}),
         kAdmin,
         0,
         0,
         0x80001,
         "*",
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="524289" errorText="0x00080001the agent 22 of client 6 does not exist" />
rows: none
records: none
log:
error ::onMsgReconfigureClient: UndeleteAgent failed for client [6] apptype [22]
error ::onMsgReconfigureClient: sending xml error to gui
)"},
        {"a named agent the install manager reconfigures",
         reconfigurationOf(5, {33}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 50", "agent 51", "agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {InstallManagerService::kReconfigureClient},
         {"5"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=29 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=29 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=57 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=57 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=58 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=6 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B8 userId=1 text=0x540002B8
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File System)
)"},
        {"no right",
         reconfigurationOf(5, {}),
         kBob,
         0,
         0,
         Msg::ClientNotReconfigured,
         "*",
         before,
         {},
         {},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="587204204" errorText="User [bob] does not have the right to [Agent Management] on [Client [5]]" />
rows: none
records:
alert condition=12 comment=User [bob] does not have the right to [Agent Management] on [Client [5]]
log:
error ::onMsgReconfigureClient: User [bob] does not have the right to [Agent Management] on [Client [5]]
error EvAlertEx: Alert [0] condition [12] client [0] agent [0] user [0] []
error ::onMsgReconfigureClient: sending xml error to gui
)"},
        {"a Kestrum drive client, which the install manager is not asked for",
         reconfigurationOf(5, {}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {},
         {"5"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=35 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=35 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=64 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=65 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=68 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=64 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=65 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=68 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=69 componentNameId=50 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=70 componentNameId=51 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=71 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=7 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (alpha)
)",
         "INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Kestrum Drive Client', "
         "'1', 0)"},
        {"a cloud connector client, which the install manager is not asked for",
         reconfigurationOf(5, {}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {},
         {"5"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=39 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=39 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=72 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=73 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=76 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=72 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=73 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=76 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=77 componentNameId=50 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=78 componentNameId=51 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=79 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=8 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (alpha)
)",
         "INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Cloud Connector "
         "Client', '1', 0)"},
        {"a client marked pseudo by its status, which the install manager is not asked for",
         reconfigurationOf(5, {}),
         kAdmin,
         0,
         0,
         0,
         done,
         {"agent 60", "agent 70", "client 6", "client 7", "archive 1"},
         {},
         {"5"},
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=43 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=43 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=80 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=81 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=84 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=80 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=81 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=84 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=85 componentNameId=50 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=86 componentNameId=51 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=87 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=9 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (alpha)
)",
         "UPDATE APP_Client SET status = status | 0x4000001 WHERE id = 5"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to each failure message inside the loop; without it, failures from
        // the shared checks could not be told apart.
        SCOPED_TRACE(c.name);
        // Runs before the snapshot, so the row or status bit that makes alpha a pseudo client does
        // not count as a change made by the handler.
        if (c.pseudo) sql(c.pseudo);
        // Both answers are scripted in every case, also where no question is expected. A handler
        // that wrongly asks then still gets a reply and is caught by the comparison of asked
        // messages.
        peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureExchangeAgents),
                 {status(InstallManagerService::kReconfigureExchangeAgents, c.exchangeAgents)});
        peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureClient),
                 {status(InstallManagerService::kReconfigureClient, c.reconfigure)});
        Envelope env;
        env->userId = c.user;
        // Has to come after the scripted setup and directly before the call, since the outcome
        // lists the differences between this snapshot and one taken once the handler returns.
        const RowSnapshot snapshot = RowSnapshot::take();
        const XmlAnswer answer = callXml("onMsgReconfigureClient", c.request, env);
        // The strictest check: it covers the answer, closed and inserted rows, audit, alerts and
        // log lines together. Times are printed as <time>, so the text does not depend on the
        // clock, but the row ids are literal.
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), snapshot.changesTo(RowSnapshot::take())),
                  c.outcome);
        // The handler's own result is 0 even when it refuses; the failure travels only in the
        // errorCode of the XML answer. A caller that looked at the result alone would take the "no
        // right" case for a success.
        EXPECT_EQ(answer.result, 0);
        const auto response = answer.decode<TMMsg::GenericResp>();
        EXPECT_EQ(response.getint64(TMMsg::GenericRespFields::errorCode), c.code) << answer.xml;
        // The star skips the text for failures whose wording the whole outcome already fixes.
        if (c.text != "*") {
            EXPECT_EQ(response.getstring(TMMsg::GenericRespFields::errorText), c.text);
        }
        EXPECT_EQ(state(), c.after);
        std::vector<uint32_t> asked;
        // The peer lives for one case only, so the list holds just the messages of this call, in
        // the order they arrived.
        for (const PeerMessage& message : peer->received()) asked.push_back(message.messageType);
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(column("SELECT clientId FROM APP_WorkQueue WHERE token = 4"), c.workItems);
        // The cleanup is by hand because the cases share one database. All agent properties go,
        // including the rows the handler inserted with type 7; a live row left behind would add to
        // the next case's state and outcome.
        sql("DELETE FROM APP_JOVProp");
        // Only the marks that a case can alter or add are removed. The 'NAS Client' row is not in
        // the list and survives from SetUp, which is why the insert below does not add it again;
        // clearing the whole table would turn filer into an ordinary client.
        sql("DELETE FROM APP_ClientProp WHERE attrName IN ('Deleted', 'Kestrum Drive Client', 'Cloud Connector "
            "Client')");
        // A leftover item would show up in the next case's list of queued clients.
        sql("DELETE FROM APP_WorkQueue");
        sql("UPDATE APP_Client SET status = status & ~0x4000000 WHERE id = 5");
        // Repeats the seeding of SetUp in the same order, which keeps the offsets between row ids
        // constant: each case finds agent 50's mark first and the archive flag four ids later.
        // Change both places together.
        sql("INSERT INTO APP_JOVProp (componentNameId, attrName, attrVal, modified) VALUES (50, 'Deleted', '1', 0), "
            "(51, 'Deleted', '1', 0), (60, 'Deleted', '1', 0), (70, 'Deleted', '1', 0), (50, 'Enable Archive', '0', "
            "0)");
        // Three client marks are added each time, and a pseudo client's property takes one id
        // more. Alpha's mark is row 35 in the Kestrum drive case and 39 in the next, where three
        // rows alone would have given 38.
        sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (5, 'Deleted', '1', 0), "
            "(6, 'Deleted', '1', 0), (7, 'Deleted', '1', 0)");
        // Replacing the peer drops the messages and answers of this case. The new one must be
        // published again, or the handler would not find it under the install manager's host name.
        peer = std::make_unique<ClientPeer>();
        peer->publish(InstallManagerService::kServiceHost, tempDir().file("platform.ini"));
    }
}

// The client-update work item is one of the reconfiguration's rows: one that
// cannot be queued fails it and leaves every mark, and no audit, behind.
TEST_F(ClientReconfiguration, AWorkItemThatCannotBeQueuedLeavesTheClientDeconfigured) {
    // In SQLite, RAISE(ABORT) undoes only the failing statement and leaves earlier changes of the
    // transaction in place. The marks already altered for ghost are thus still pending when the
    // insert fails, and an empty list of changes proves that the handler itself gave them up.
    sql("CREATE TRIGGER keep BEFORE INSERT ON APP_WorkQueue BEGIN SELECT RAISE(ABORT, 'kept'); END");
    Envelope env;
    env->userId = kAdmin;
    // Declared outside the lambda because changesBy() returns only the row changes; the answer has
    // to be carried out by reference.
    XmlAnswer answer;
    const RowChanges changes =
        changesBy([&] { answer = callXml("onMsgReconfigureClient", reconfigurationOf(6, {}), env); });
    const auto response = answer.decode<TMMsg::GenericResp>();
    EXPECT_EQ(response.getint64(TMMsg::GenericRespFields::errorCode), Msg::ClientNotReconfigured) << answer.xml;
    // The text is the plain catalogue message: the database's own reason, 'kept', must not reach
    // the caller.
    EXPECT_EQ(response.getstring(TMMsg::GenericRespFields::errorText), EvEvent().evPrintf(Msg::ClientNotReconfigured));
    EXPECT_TRUE(changes.empty()) << changes.describe();
}

// A real client's agents and the NAS filer brought back, each with its
// reads denied in turn, each run on the world as it was: a read the
// reconfiguration needs that fails answers a failure and keeps nothing.
TEST_F(ClientReconfiguration, EachReadDeniedInTurn) {
    // Set once for all runs of this test, as the peer is not replaced here. With both answers 0,
    // agent 33 is left to the install manager and only agent 29's rows are changed, so fewer
    // statements run than in the test of refused writes.
    peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureExchangeAgents),
             {status(InstallManagerService::kReconfigureExchangeAgents, 0)});
    peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureClient),
             {status(InstallManagerService::kReconfigureClient, 0)});
    struct Case {
        const char* what;
        TMMsg::ClientReconfigurationReq request;
        // Key 0 holds the full text of the undisturbed run; key n holds only what changes when the
        // nth read is denied. byRead() lets several reads share one text, and an empty text means
        // that the denial left the outcome as it was. "- (13 more)" stands for thirteen further
        // lines that are gone: for alpha, the "rows:" line, nine rows, "records:" and the two
        // audit lines. A read added to the handler shifts the keys after it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"all agents of alpha", reconfigurationOf(5, {}),
         byRead(
             {{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=2 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=51 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=7 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (alpha)
)"},
              {{1}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (13 more)
+ <TMMsg_GenericResp errorCode="67109056" errorText="The client to reconfigure is not known." />
+ rows: none
+ records: none
)"},
              {{2}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (10 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
+ rows: none
- audit operation=0x540002B9 userId=1 text=0x540002B9
- (1 more)
+ alert condition=12 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
              {{3, 4, 5, 6}, R"()"},
              {{7, 8, 9}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (13 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured.Failed to get client non package nodes from APP_JovName table" />
+ rows: none
+ records: none
)"},
              {{10}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (13 more)
+ <TMMsg_GenericResp errorCode="23" errorText="0x00000017the agent 29 of client 5 does not exist" />
+ rows: none
+ records: none
)"},
              {{11, 12}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (13 more)
+ <TMMsg_GenericResp errorCode="-1" errorText="0xFFFFFFFFFFFFFFFFthe agent 29 of client 5 does not exist" />
+ rows: none
+ records: none
)"},
              {{13}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (13 more)
+ <TMMsg_GenericResp errorCode="-1" errorText="0xFFFFFFFFFFFFFFFFaccess to APP_Application.id is prohibited" />
+ rows: none
+ records: none
)"},
              {{14},
               R"(- - APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
- + APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
- + APP_JOVProp id=7 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
)"},
              {{15, 16, 17, 18}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (13 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
)"}})},
        {"the NAS filer", reconfigurationOf(7, {}),
         byRead(
             {{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
rows:
- APP_ClientProp id=3 componentNameId=7 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=7 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=4 componentNameId=70 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=70 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=70 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=7 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (filer)
)"},
              {{1},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="67109056" errorText="The client to reconfigure is not known." />
+ rows: none
+ records: none
)"},
              {{2},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (7 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
+ rows: none
- audit operation=0x540002B9 userId=1 text=0x540002B9
- (1 more)
+ alert condition=12 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
)"},
              {{3, 4, 12},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
+ <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
)"},
              {{5},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured.Failed to get client non package nodes from APP_JovName table" />
+ rows: none
+ records: none
)"},
              {{6, 7, 8},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="-1" errorText="0xFFFFFFFFFFFFFFFFthe agent 13 of client 7 does not exist" />
+ rows: none
+ records: none
)"},
              {{9},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="-1" errorText="0xFFFFFFFFFFFFFFFFaccess to APP_Application.id is prohibited" />
+ rows: none
+ records: none
)"},
              {{10}, R"()"},
              {{11},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured.AppSetSpecialClientStates failed" />
+ rows: none
+ records: none
)"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // No text function is passed, unlike in the two tests below, and the expected texts hold
        // no log lines. Reads 3 to 6 of alpha can therefore share an empty text. The world is put
        // back between runs, ids included: filer's run inserts APP_JOVProp row 6 and work item 1,
        // which alpha's run had used as well.
        EXPECT_EQ(deletionReadsDeniedInTurn([&] {
                      // Each run builds its own envelope and calls the handler anew, since the
                      // helper repeats this lambda once for the undisturbed run and again for the
                      // denials.
                      Envelope env;
                      env->userId = kAdmin;
                      return callXml("onMsgReconfigureClient", c.request, env);
                  }),
                  c.expected);
    }
}

// A real client's agents and the NAS filer brought back, each with its
// writes refused in turn, its error lines kept: a write that fails answers
// a failure and keeps nothing, and no audit names the change.
TEST_F(ClientReconfiguration, EachWriteRefusedInTurn) {
    peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureExchangeAgents),
             {status(InstallManagerService::kReconfigureExchangeAgents, 0)});
    // This answer hands agent 33 back to the database, which brings its writes into the test. With
    // 0, as in the test of denied reads, agent 50's rows would stay untouched and a refused write
    // to them would never be tried.
    peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureClient),
             {status(InstallManagerService::kReconfigureClient, Msg::NoPackageToReconfigure)});
    // Only the client's id is kept, as every request here asks for all agents; the lambda below
    // builds the request from it.
    const struct {
        const char* what;
        int64_t client;
        // The keys count writes. For alpha, 1 and 2 close and insert agent 33's mark, 3 and 4 do
        // the same for agent 29, 5 and 6 for the archive flag, 7 closes the client's mark and 8
        // queues the work item. Filer, with one agent and no archive flag, needs four. An agent's
        // failure answers code 19, printed in hexadecimal before the reason as "0x00000013write
        // refused"; later ones answer 587204204.
        std::map<int, std::string> expected;
    } cases[] = {
        {"all agents of alpha", 5,
         byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=1 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
- APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=50 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=51 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=50 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=7 componentNameId=51 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=8 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (alpha)
)"},
                 {{1, 2}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (16 more)
+ <TMMsg_GenericResp errorCode="19" errorText="0x00000013write refused" />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: UndeleteAgent failed for client [5] apptype [33]
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                 {{3, 4}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (16 more)
+ <TMMsg_GenericResp errorCode="19" errorText="0x00000013write refused" />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: UndeleteAgent failed for client [5] apptype [29]
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                 {{5, 6}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (16 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: ErrorCode :: [19], could not set [TRUE] for [Enable Archive] flag for client :: [5], appType :: [33].
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                 {{7}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (16 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured.write refused" />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: UndeleteClient failed for client [5]
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                 {{8}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (16 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
+ log:
+ error CWorkQueueRequest: Work item [4] for client [5] not queued: write refused
+ error ::onMsgReconfigureClient: Failed to send workqueue WORK_TOKEN_OSC for client [5] as part of reconfigure operation.
+ error ::onMsgReconfigureClient: sending xml error to gui
)"}})},
        {"the NAS filer", 7,
         byRead(
             {{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
rows:
- APP_ClientProp id=3 componentNameId=7 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=7 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=4 componentNameId=70 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_JOVProp id=4 componentNameId=70 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=70 attrName=Deleted attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=7 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B9 userId=1 text=0x540002B9
  messageId=0x550000CA text=0x550000CA (filer)
)"},
              {{1, 2},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="19" errorText="0x00000013write refused" />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: UndeleteAgent failed for client [7] apptype [13]
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
              {{3},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured.write refused" />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: UndeleteClient failed for client [7]
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
              {{4},
               R"(- <TMMsg_GenericResp errorCode="1" errorText="The NAS client was reconfigured, but it has no NDMP host information: add it before its backups run." />
- (10 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
+ log:
+ error CWorkQueueRequest: Work item [4] for client [7] not queued: write refused
+ error ::onMsgReconfigureClient: Failed to send workqueue WORK_TOKEN_OSC for client [7] as part of reconfigure operation.
+ error ::onMsgReconfigureClient: sending xml error to gui
)"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The helper refuses one write per run and restores the world in between, so each
        // difference is measured against the same undisturbed outcome. The late refusals matter
        // most: at write 8 all marks have been altered already, and "rows: none" shows that they
        // were all taken back.
        const auto outcomes = deletionWritesRefusedInTurn(
            [&] {
                Envelope env;
                env->userId = kAdmin;
                return callXml("onMsgReconfigureClient", reconfigurationOf(c.client, {}), env);
            },
            outcomeText);
        // Compares the whole map, so a write that the handler gains or loses also fails the test,
        // even if each remaining outcome is right.
        EXPECT_EQ(outcomes, c.expected);
    }
}

// A named agent of alpha that the install manager reconfigures, each read
// denied in turn, its error lines kept: the read of the agent's package or
// of its archive flag failing ends the reconfiguration as a failure with
// nothing kept, never as an agent brought back without its package or its
// archiving.
TEST_F(ClientReconfiguration, ANamedAgentWithEachReadDeniedInTurn) {
    // Only this answer is needed: a request that names its agents does not send the Exchange
    // question.
    peer->on(static_cast<uint32_t>(InstallManagerService::kReconfigureClient),
             {status(InstallManagerService::kReconfigureClient, 0)});
    // Passing outcomeText keeps the log lines in the compared text. This separates reads that look
    // alike from outside: denying read 3 or 4 leaves answer and rows unchanged, yet the log names
    // entity error 23 in one and -1 in the other.
    const auto outcomes = deletionReadsDeniedInTurn(
        [&] {
            Envelope env;
            env->userId = kAdmin;
            // Naming type 33 takes the path through the package lookup and the archive flag of one
            // agent, which the whole-client request above reads differently. It also adds the
            // agent's display name to the audit.
            return callXml("onMsgReconfigureClient", reconfigurationOf(5, {33}), env);
        },
        outcomeText);
    // Three kinds of read can be told apart. Reads 3 to 5 only ask what sort of client this is,
    // and their failure is logged while the work goes on. Reads 7 to 10 concern the package and
    // the archive flag, and each ends in 587204204 with no rows kept. Read 11 fetches the display
    // name for the audit: when denied, the client is still brought back and the audit shows "()"
    // instead of "(File System)".
    EXPECT_EQ(outcomes, byRead({{{0}, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=Deleted attrType=0 attrVal=1 created=0 modified=<time> hjpId=0
- APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=50 attrName=Enable Archive attrType=0 attrVal=0 created=0 modified=<time> hjpId=0
+ APP_JOVProp id=6 componentNameId=50 attrName=Enable Archive attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=4 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x540002B8 userId=1 text=0x540002B8
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File System)
)"},
                                {{1}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (11 more)
+ <TMMsg_GenericResp errorCode="67109056" errorText="The client to reconfigure is not known." />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: client lookup failed for client []
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                                {{2}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (7 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
+ rows: none
- audit operation=0x540002B8 userId=1 text=0x540002B8
- (2 more)
+ alert condition=12 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ log:
+ error EvSecurityMgr: Rights check [canManageClient] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
+ error ::onMsgReconfigureClient: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
+ error EvAlertEx: Alert [0] condition [12] client [0] agent [0] user [0] []
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                                {{3}, R"(+ log:
+ error ::onMsgReconfigureClient: isDAGClient failed: entity error 23
)"},
                                {{4}, R"(+ log:
+ error ::onMsgReconfigureClient: isDAGClient failed: entity error -1
)"},
                                {{5}, R"(+ log:
+ error ::onMsgReconfigureClient: get client status failed: access to APP_Client.status is prohibited
)"},
                                {{6}, R"()"},
                                {{7}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (11 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: GetPackageIDFromApptypeAndsimOSID failed: access to simPackageAppType.simPackageID is prohibited
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                                {{8}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (11 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: ErrorCode :: [-1], could not read [Enable Archive] flag for client :: [5], appType :: [33]: access to APP_JOVProp.attrVal is prohibited
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                                {{9}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (11 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: ErrorCode :: [23], could not set [TRUE] for [Enable Archive] flag for client :: [5], appType :: [33].
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                                {{10}, R"(- <TMMsg_GenericResp errorCode="0" errorText="The client was reconfigured." />
- (11 more)
+ <TMMsg_GenericResp errorCode="587204204" errorText="The client could not be reconfigured." />
+ rows: none
+ records: none
+ log:
+ error ::onMsgReconfigureClient: ErrorCode :: [-1], could not set [TRUE] for [Enable Archive] flag for client :: [5], appType :: [33].
+ error ::onMsgReconfigureClient: sending xml error to gui
)"},
                                {{11}, R"(-   messageId=0x550000CE text=0x550000CE (File System)
+   messageId=0x550000CE text=0x550000CE ()
)"}}));
}

}  // namespace client_reconfiguration_test
