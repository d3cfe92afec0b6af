/*
 * Sends agent property requests to the console message handler and compares everything that
 * follows with literal text: the answer, changed rows, audit and alert records, log lines, and the
 * messages that reach a directory server and a client machine. Both machines are loopback peers,
 * found through a settings file that the fixture writes for each test. Requests are built item by
 * item, closed by an end item, and sent on the console socket on which user names and passwords
 * were sealed. One test runs cases that build on each other's rows, one makes writes fail, and two
 * repeat a request with one database read denied at a time.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/MailAgentPages.h"
#include "catalogue/items/SubclientLookup.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/services/KzADuserInfo.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace app_type_end_item_test {

// The same numbers stand as literals in SetUp's APP_jOVType insert, so a change here has to be
// made there too. They come back in the expected texts as appTypeId, for example 58 in the data
// migrator's alerts.
constexpr uint32_t kMailbox = 8, kDataMigrator = 58, kReplication = 84;

// Alpha's Exchange mailbox agent with its instance "mailboxes" (40), its
// data migrator and its replication agent, whose subclient "pairs" copies
// D:\data; a directory server dc.lan and alpha's client machine on loopback.
class AppTypeEndItemTest : public SubclientEditFixture {
protected:
    // The base fixture goes first because the sql and seed calls below work on its database. The
    // rows made here show through in the expected texts: an extra agent property stored at this
    // point, for instance, would take an APP_JOVProp id that the tests expect for their own rows,
    // which start at 1.
    void SetUp() override {
        SubclientEditFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name) VALUES (8, 'Exchange Mailbox'), (58, 'Data Migrator'), "
            "(84, 'File Replication')");
        seedAgent(5, kMailbox);
        // Property rows are expected under componentNameId 6 for the data migrator and 7 for the
        // replication agent, consecutive numbers in the order of these two calls, so keep that
        // order.
        seedAgent(5, kDataMigrator);
        seedAgent(5, kReplication);
        // Names no client or agent; the tie to the Exchange agent is the subclient "default"
        // below, seeded with instance 40 and backup set 60. The Exchange server list is expected
        // on this instance, as componentNameId 40 in APP_InstanceProp, while the other two agents'
        // values go to APP_JOVProp.
        seedInstance(40, "mailboxes");
        seedBackupSet(60, "mail");
        seedSubclient(5, kMailbox, 40, 60, "default");
        seedSubclient(5, kReplication, 1, 31, "pairs");
        // The subclient's id isn't known here, so the SELECT finds it by name. If no subclient
        // were called "pairs", the statement would insert nothing and raise no error, and the case
        // that expects d:\logs to be refused would lose the source path it collides with. E:\logs
        // is accepted because this path lies on D:.
        sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, path) SELECT 4, id, 0, 'D:\\data' FROM "
            "APP_Application WHERE subclientName = 'pairs'");
        const std::string settings = tempDir().file("platform.ini");
        // Maps each machine name to a loopback peer, in the form name = address:port. The ports
        // come from the running peers, so the file has to be written anew for each test. The
        // stream is a temporary that closes at the end of this statement, which puts the whole
        // text on disk before the path is handed over below.
        std::ofstream(settings) << "[ClientMachines]\ndc.lan = 127.0.0.1:" << m_directory.port()
                                << "\nalpha.lan = 127.0.0.1:" << m_client.port() << "\n";
        KZPlatformInfo::setSettingsFile(settings);
        // The peer answers with the request's own number plus one and a four-byte big-endian 0.
        // The expected texts show this request as 151035905, so its reply is 151035906. The notice
        // is sent even when a log location was refused, which is why that case still lists one
        // under "client:".
        m_client.on(KZFLRClientApi::kChangeNotification,
                    {ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0))});
        // Shown as 151035907 in the expected texts, with the client id and then the engine value:
        // 5 and 0 when the option flags go off, 5 and 1 when they go on. It is sent only in the
        // runs where simOperatingSystemId has been set to 2, and it arrives ahead of the change
        // notice.
        m_client.on(KZFLRClientApi::kSetSnapEngine,
                    {ClientPeer::single(KZFLRClientApi::kSetSnapEngine + 1, ClientPeer::be32(0))});
        // Binding succeeds unless a case says otherwise; the refused-bind case replaces this
        // answer with its own.
        bindAnswers(0);
    }
    void TearDown() override {
        // The path is set through a static call, so it would outlast this fixture object and leave
        // later tests with a file from this test's temporary directory. It is replaced before the
        // base fixture is taken down.
        KZPlatformInfo::setSettingsFile("");
        SubclientEditFixture::TearDown();
    }

    // The directory server answers each bind with `status` (0: bound).
    void bindAnswers(uint32_t status) {
        // A later call takes over from an earlier one for the same request number: the case with
        // status 49 gets its refusal although SetUp had registered 0. The new answer stays in
        // force for the cases that follow until it is set again.
        m_directory.on(KzADuserInfo::kBind, {ClientPeer::single(KzADuserInfo::kBind + 1, ClientPeer::be32(status))});
    }

    // A request for agent `appType` of alpha (Halvorn 2, client 5).
    static RequestItems forAgent(uint32_t appType) {
        // Three 32-bit values in the machine's own byte order, 12 bytes in all, added as one raw
        // item. The first two return in the alerts as halvornId=2 and clientId=5, the third as
        // appTypeId.
        const uint32_t header[3] = {2, kClient, appType};
        RequestItems items;
        // Both calls change items itself and are chained on it, so the plain variable can be
        // returned afterwards. The request is still open at this point: callers add their property
        // items and then the end item.
        items.u32(itemId(Item::PropertyRequest), PropertyChange::AppTypeProperties)
            .add(itemId(Item::AppTypeHeader), header, sizeof header);
        return items;
    }
    // Seals the text on m_console, the socket that sendSealed passes to the handler; sealed on
    // another one, the handler could not be expected to recover the text. The caller's object is
    // extended in place and returned by reference, so the call works as a statement of its own or
    // inside a chain.
    RequestItems& sealedItem(RequestItems& items, ItemId item, const std::string& clear) {
        const std::string value = sealedOn(m_console, clear);
        // Data and size are passed separately because a sealed value is binary and may hold zero
        // bytes, at which a C string would end.
        return items.add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
    }

    // Sends as user 1 in browser session 7, the numbers seen in the expected audit and log lines.
    // The session matters to the result: when its row can't be read, the handler reports session 7
    // as closed and stores nothing.
    LegacyAnswer sendSealed(const RequestItems& items) {
        return callConsoleItems("onMsgGUIDataClient", items, kAdmin, kOpenSession, &m_console);
    }

    // The run's whole outcome, then what the directory server and the client
    // machine received from it.
    std::string run(const RequestItems& items) {
        // The peers keep what they have received for as long as the fixture lives, so the counts
        // are taken before sending and only later messages are shown. Without them, the second
        // case to reach a peer would list the first one's messages again.
        const size_t directory = m_directory.received().size(), client = m_client.received().size();
        // Has to be taken before the request is sent, since the "rows:" part is the difference
        // between this snapshot and the one taken after the answer. A replaced property therefore
        // shows as a minus line with the old row, a plus line with the same row marked modified,
        // and a plus line for the new row.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = sendSealed(items);
        // The "directory:" and "client:" headings are written even when nothing arrived, so a
        // message that should not have been sent makes the comparison fail. That is how the cases
        // prove that a refusal came before the bind rather than from the server.
        return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())) +
               "directory:\n" + receivedSince(m_directory, directory) + "client:\n" + receivedSince(m_client, client);
    }

    // Stores a value directly as text, with no request and so no audit record, alert or notice.
    // ASSERT_EQ can only stand in a function returning void, and it leaves just this function: a
    // failed write marks the test as failed, but the test body runs on.
    static void setProperty(uint32_t appType, const std::string& name, const std::string& value) {
        ASSERT_EQ(KZApplicationType(kClient, appType).setProperty(ApplProperty(name, ApplProperty::kText, value, 0)),
                  0);
    }

    // Constructed with the fixture object, so both ports are known by the time SetUp writes the
    // settings file.
    ClientPeer m_directory, m_client;
    // One socket for the whole test, because sealedItem and sendSealed have to work on the same
    // one.
    CBaseSecureSocket m_console;
};

// Each agent's end item, from the stored values a case sets: what it
// answers, stores, records and sends.
TEST_F(AppTypeEndItemTest, EachAgentsEndItemWhole) {
    // Holds functions rather than finished requests, so that a case's preparation and its request
    // are carried out when its turn comes and not while the table is being built.
    struct Case {
        const char* what;
        // Run just before the request. Its effect isn't undone: the client's operating system
        // value, once set to 2, holds for the rest of the test.
        std::function<void()> stored;
        std::function<RequestItems()> request;
        // Compared character for character, including the trailing blank after "request 0x29:" on
        // success. The literals are raw, so E:\\logs really contains two backslashes: the outcome
        // text escapes the single one that was stored, and writes a stored newline as \n. Times
        // and sealed values, which differ from run to run, appear as placeholders.
        const char* outcome;
    };
    // Takes the request by value, so the caller's object stays without an end item. The deduced
    // return type is a plain RequestItems and not a reference, so what comes back is an object of
    // its own and not a reference to the parameter, which is gone after the call.
    const auto end = [](RequestItems items) { return items.u32(itemId(Item::End), 0); };
    // The cases share one database and their order is part of the test. The first stored
    // credentials take APP_JOVProp ids 1 to 3, the password sent alone adds 4 to 6, the log
    // location gets 7, and the option flags get 8 and then 9. A new case that stores an agent
    // property shifts the ids of those after it. Cases expecting "rows: none" after an accepted
    // request rely on the previous one having stored the same value.
    const Case cases[] = {
        {"the Exchange server list replaced, commented and audited", [] {},
         [&]() -> RequestItems {
             // A repeated item adds to the list instead of replacing the earlier one. The two
             // names end up in a single value, in the order sent and each followed by a newline:
             // dc1.lan\ndc2.lan\n.
             return end(
                 forAgent(kMailbox).text(itemId(Item::AdServer), "dc1.lan").text(itemId(Item::AdServer), "dc2.lan"));
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=40 attrName=AD Server List attrType=1 attrVal=dc1.lan\ndc2.lan\n created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Exchange Mailbox)
  messageId=0x53000107 text=0x53000107
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=8 whomId=1 comments=0x53000107 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000107 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000107 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [8] user [1] [0x53000107 (0)]
directory:
client:
)"},
        {"the same Exchange server list changes nothing", [] {},
         [&]() -> RequestItems {
             // Same names in the same order as the row stored by the case before. The handler
             // answers with success, yet writes no row, no audit record and no alert, so an
             // unchanged value leaves no trace.
             return end(
                 forAgent(kMailbox).text(itemId(Item::AdServer), "dc1.lan").text(itemId(Item::AdServer), "dc2.lan"));
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
directory:
client:
)"},
        {"the data migrator's names without a password are bound with none stored: refused", [] {},
         [&]() -> RequestItems {
             // With a server and a user name but no password, the handler turns to the stored
             // password. None exists yet, so the request is refused before the directory server is
             // contacted, and "directory:" stays empty. This only holds while no earlier case
             // stores a password.
             RequestItems items = forAgent(kDataMigrator).text(itemId(Item::AdServerName), "dc.lan");
             return end(sealedItem(items, Item::AdUserName, "svc-migrate"));
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The directory server [dc.lan] refused the user name and password, or they are incomplete.
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: EvAppMgr::onMsgSetAppTypeProperties(): AD Authentication: Password After decryption has zero length. Password came from Database
directory:
client:
)"},
        {"the data migrator's names and password bound and stored", [] {},
         [&]() -> RequestItems {
             // The server name travels as plain text, while the user name and password are sealed.
             // The bind that reaches the directory server holds the opened user name and password,
             // each ended by a zero byte, and the three rows are written after it succeeds.
             RequestItems items = forAgent(kDataMigrator).text(itemId(Item::AdServerName), "dc.lan");
             sealedItem(items, Item::AdUserName, "svc-migrate");
             // The password is stored sealed, and its part of the alert is message 0x53000104 with
             // no arguments. The two names, by contrast, are listed with their old and new values,
             // as in (, dc.lan), where the old one is empty.
             return end(sealedItem(items, Item::AdUserPassword, "s3cret"));
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=1 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=dc.lan created=<time> modified=0 hjpId=0
+ APP_JOVProp id=2 componentNameId=6 attrName=AD User Name attrType=1 attrVal=svc-migrate created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=6 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000102 (, dc.lan)\n0x53000103 (, svc-migrate)\n0x53000104
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1 text=dc.lan
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=2 text=svc-migrate
  eventMessageId=0x4A00003F commentMessageId=0x53000104 argumentType=14 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x53000102 (, dc.lan); 0x53000103 (, svc-migrate); 0x53000104]
directory:
sent 151040001: svc-migrate\x00s3cret\x00
client:
)"},
        {"a user name without a server name is refused unbound", [] {},
         [&]() -> RequestItems {
             // No server name is sent. The log gives the lengths found: 0 for the server, 9 for
             // the user name svc-other, and 0 for the password, although the case before stored
             // one. The stored server name isn't used to fill the gap either, and nothing is sent
             // to the directory server.
             RequestItems items = forAgent(kDataMigrator);
             return end(sealedItem(items, Item::AdUserName, "svc-other"));
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The directory server [] refused the user name and password, or they are incomplete.
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: EvAppMgr::onMsgSetAppTypeProperties(): AD Authentication. Not all reqd parameters present DomainController[0], UserName[9], Password[0]
directory:
client:
)"},
        {"a password alone is stored unbound and empties the names", [] {},
         [&]() -> RequestItems {
             // Without names there is no bind, and the request succeeds. The rows show how a value
             // is replaced: ids 1 to 3 stay with their modified time filled in, and ids 4 to 6 are
             // added with modified=0, which marks the current ones. The two sealed placeholders
             // carry different numbers because the passwords differ.
             RequestItems items = forAgent(kDataMigrator);
             return end(sealedItem(items, Item::AdUserPassword, "n3w-secret"));
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=1 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=dc.lan created=<time> modified=0 hjpId=0
- APP_JOVProp id=2 componentNameId=6 attrName=AD User Name attrType=1 attrVal=svc-migrate created=<time> modified=0 hjpId=0
- APP_JOVProp id=3 componentNameId=6 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=dc.lan created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=6 attrName=AD User Name attrType=1 attrVal=svc-migrate created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=3 componentNameId=6 attrName=AD User Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=4 componentNameId=6 attrName=AD Server Name attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_JOVProp id=5 componentNameId=6 attrName=AD User Name attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=6 attrName=AD User Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000102 (dc.lan, )\n0x53000103 (svc-migrate, )\n0x53000104
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1 text=dc.lan
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=2 text=svc-migrate
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000104 argumentType=14 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x53000102 (dc.lan, ); 0x53000103 (svc-migrate, ); 0x53000104]
directory:
client:
)"},
        {"the same password again changes nothing", [] {},
         [&]() -> RequestItems {
             // The password is sealed afresh, yet it is recognised as the one already stored. The
             // names are empty since the case before, so nothing is left to change for them
             // either, and no row, record or message follows.
             RequestItems items = forAgent(kDataMigrator);
             return end(sealedItem(items, Item::AdUserPassword, "n3w-secret"));
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
directory:
client:
)"},
        {"a refused bind stores nothing", [&] { bindAnswers(49); },
         [&]() -> RequestItems {
             // These are the values that were accepted earlier, so the only difference is the
             // directory server's answer, set to 49 by this case. The bind does appear under
             // "directory:", which tells this refusal from the two above that never left the
             // handler. The reply's wording is the same for all three; the log line tells them
             // apart.
             RequestItems items = forAgent(kDataMigrator).text(itemId(Item::AdServerName), "dc.lan");
             sealedItem(items, Item::AdUserName, "svc-migrate");
             return end(sealedItem(items, Item::AdUserPassword, "s3cret"));
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The directory server [dc.lan] refused the user name and password, or they are incomplete.
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Error binding to AD Server [dc.lan] with supplied Username and PW.
directory:
sent 151040001: svc-migrate\x00s3cret\x00
client:
)"},
        {"the replication log location stored, commented and notified", [&] { bindAnswers(0); },
         [&]() -> RequestItems { return end(forAgent(kReplication).text(itemId(Item::CdrLogLocation), "E:\\logs")); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=7 componentNameId=7 attrName=Log File Location attrType=1 attrVal=E:\\logs created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File Replication)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x530000CA (, E:\\logs)
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=E:\\logs
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x530000CA (, E:\\logs)]
directory:
client:
sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00
)"},
        {"a log location on a replicated volume refused after the notice", [] {},
         [&]() -> RequestItems { return end(forAgent(kReplication).text(itemId(Item::CdrLogLocation), "d:\\logs")); },
         R"(answer: legacy, result 1
status code 0 request 0x29: The log location lies on a volume that a replication source path already uses.
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Log Location [d:\\logs] Conflict found: same volume [D:\\data] already used by source path
directory:
client:
sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00
)"},
        {"option flags on another system stored without an engine change", [] {},
         [&]() -> RequestItems { return end(forAgent(kReplication).u32(itemId(Item::ReplicationOptionFlags), 1)); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_JOVProp id=8 componentNameId=7 attrName=Replication Option Flags attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File Replication)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x53000106 (LVM, Teskal)
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=1 text=LVM
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=1 text=Teskal
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x53000106 (LVM, Teskal)]
directory:
client:
sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00@\x00\x00\x00\x00\x00\x00
)"},
        {"option flags off with the engine switched back",
         [] { sql("UPDATE APP_Client SET simOperatingSystemId = 2 WHERE id = 5"); },
         [&]() -> RequestItems { return end(forAgent(kReplication).u32(itemId(Item::ReplicationOptionFlags), 0)); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_JOVProp id=8 componentNameId=7 attrName=Replication Option Flags attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVProp id=8 componentNameId=7 attrName=Replication Option Flags attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=9 componentNameId=7 attrName=Replication Option Flags attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File Replication)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x53000106 (Teskal, LVM)
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=1 text=Teskal
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=1 text=LVM
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x53000106 (Teskal, LVM)]
directory:
client:
sent 151035907: \x00\x00\x00\x05\x00\x00\x00\x00
sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00@\x00\x00\x00\x00\x00\x00
)"},
    };
    // The later entries concern the replication agent and the notice to its client. One byte of
    // the notice tells what was stored: \x01 for the log location, @ (0x40) for the option flags,
    // and 0 when the location was refused. The refusal of d:\logs against D:\data also shows that
    // drive letters are compared without regard to case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must come before run, which takes its first snapshot on entry; otherwise a preparation
        // that changes a database row would be reported as a change made by the request.
        c.stored();
        // An EXPECT, so the remaining cases still run after a mismatch. As they build on each
        // other's rows, one wrong store can make later cases fail as well; look at the first
        // failure first.
        EXPECT_EQ(run(c.request()), c.outcome);
    }
}

// An end item whose write fails fails the request, its line logged: the
// Exchange server list and the data migrator's erase folders.
TEST_F(AppTypeEndItemTest, AnEndItemWriteThatFailsFailsTheRequest) {
    // The requests can be built together with the table here: nothing has to be prepared between
    // them and no item is sealed. As both writes fail and leave no rows, the two cases don't
    // depend on each other.
    struct Case {
        const char* what;
        RequestItems items;
        // The table in which the write is made to fail. It has to be the one the item is stored
        // in, APP_InstanceProp for the Exchange list and APP_JOVProp for the erase folders, or the
        // request would go through.
        const char* table;
        const char* outcome;
    };
    const auto end = [](RequestItems items) { return items.u32(itemId(Item::End), 0); };
    const Case cases[] = {
        {"the Exchange server list", end(forAgent(kMailbox).text(itemId(Item::AdServer), "dc9.lan")),
         "APP_InstanceProp", R"(answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Failed to setADServerList, errCode = [19]
directory:
client:
)"},
        {"the erase folders", end(forAgent(kDataMigrator).text(itemId(Item::EndUserEraseFolders), "C:\\erase")),
         "APP_JOVProp", R"(answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetAppTypeProperties: Failed to setEndUserEraseFolderList, errCode = [19]
directory:
client:
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fault strikes the first write to the table. The reply has the same general sentence
        // in both cases, while the log names the failed setter and the code 19. With "rows: none"
        // and "records: none" the text also shows that a failed write leads to no audit record or
        // alert.
        EXPECT_EQ(underFault(WriteFault::at(FaultAt::First, c.table, 1), dbPath(), [&] { return run(c.items); }),
                  c.outcome);
    }
}

// The replication agent's end item with its log location and option flags,
// each read denied in turn: a failed read of the replicated paths refuses the
// location, and the client is told of what was stored.
TEST_F(AppTypeEndItemTest, ReplicationEndItemWithEachReadDenied) {
    // Brings the snap engine message into the run; without this value the option flags are stored
    // and only the notice is sent. It also gives the second read its visible effect: when that
    // read of APP_Client is denied, the engine message is the one thing missing.
    sql("UPDATE APP_Client SET simOperatingSystemId = 2 WHERE id = 5");
    // Gives the run an old location to report and to replace, as row id 1. That makes a failed
    // read of the old value visible: the alert then says (, E:\logs) instead of (F:\old, E:\logs),
    // while the new location is stored all the same.
    setProperty(kReplication, "Log File Location", "F:\\old");
    // Built once and sent again in each run. Two properties in one request show how far a failure
    // reaches. If the replicated paths can't be read, the location is refused but the flags are
    // still stored, and the notice carries @. If the engine message can't be delivered, the
    // location is stored and the flags are not, and the notice carries \x01. With both stored the
    // byte is A, that is 0x41 = 0x01 | 0x40.
    const RequestItems items = forAgent(kReplication)
                                   .text(itemId(Item::CdrLogLocation), "E:\\logs")
                                   .u32(itemId(Item::ReplicationOptionFlags), 1)
                                   .u32(itemId(Item::End), 0);
    // The log lines are written by the function below under "logged:", so the sweep gets an
    // outcome text that leaves them out and they don't appear twice.
    DeniedReadsSweep sweep(outcomeWithoutLogText);
    // The request runs once undisturbed and then once for each read with that read denied. Later
    // runs are described by their difference from the whole run or by reference to an equal one.
    // Row ids begin again at 2 in each run, so the runs all start from the same rows. The number
    // of reads and their order are part of the expected text: one more query in the handler
    // renumbers all that follow.
    EXPECT_EQ(sweep.everyRead([&] {
        // Taken inside the function because the peer collects the messages of all the runs; a
        // count from outside would make each run repeat the messages of those before it.
        const size_t client = m_client.received().size();
        // Must exist before the request is sent to catch its lines, and is local so that each run
        // starts with an empty log.
        const EvLogCapture capture;
        const LegacyAnswer answer = sendSealed(items);
        // In this part the log lines stand as they were written, so a path has one backslash,
        // F:\old, while the sweep's rows and records show it escaped as F:\\old.
        return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture) + "client:\n" +
               receivedSince(m_client, client);
    }),
              R"(whole, 23 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x530000CA (F:\old, E:\logs); 0x53000106 (LVM, Teskal)]
client:
sent 151035907: \x00\x00\x00\x05\x00\x00\x00\x01
sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00A\x00\x00\x00\x00\x00\x00
rows:
- APP_JOVProp id=1 componentNameId=7 attrName=Log File Location attrType=1 attrVal=F:\\old created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=7 attrName=Log File Location attrType=1 attrVal=F:\\old created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=7 attrName=Log File Location attrType=1 attrVal=E:\\logs created=<time> modified=0 hjpId=0
+ APP_JOVProp id=3 componentNameId=7 attrName=Replication Option Flags attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (File Replication)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x530000CA (F:\\old, E:\\logs)\n0x53000106 (LVM, Teskal)
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=F:\\old
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=E:\\logs
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=2 text=LVM
  eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=2 text=Teskal
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
client:
rows: none
records: none
read 2 APP_Client: the whole run but
  - sent 151035907: \x00\x00\x00\x05\x00\x00\x00\x01
read 3 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 4 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (File Replication)
  +   messageId=0x550000CE text=0x550000CE ()
read 5 UMBrowserSessions:
answer: legacy, result 1
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
client:
rows: none
records: none
read 6 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [84] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
client:
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 7 APP_JOVName: the whole run but
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x530000CA (F:\old, E:\logs); 0x53000106 (LVM, Teskal)]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x530000CA (, E:\logs); 0x53000106 (LVM, Teskal)]
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x530000CA (F:\\old, E:\\logs)\n0x53000106 (LVM, Teskal)
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x530000CA (, E:\\logs)\n0x53000106 (LVM, Teskal)
  -   eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=F:\\old
  +   eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1
read 8 APP_jOVType: as read 7 APP_JOVName
read 9 APP_JOVProp: as read 7 APP_JOVName
read 10 APP_JOVName: as the whole run
read 11 APP_jOVType: as the whole run
read 12 APP_JOVProp: as the whole run
read 13 APP_JOVName: as the whole run
read 14 APP_jOVType: as the whole run
read 15 APP_JOVProp: as the whole run
read 16 APP_EntityContent:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [-1] returned from setLogFileLocation.
client:
sent 151035907: \x00\x00\x00\x05\x00\x00\x00\x01
sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00@\x00\x00\x00\x00\x00\x00
rows:
+ APP_JOVProp id=2 componentNameId=7 attrName=Replication Option Flags attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
read 17 APP_JOVProp: as read 16 APP_EntityContent
read 18 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Client [] was not notified: client machine '' has no entry in the client directory
error EvAppMgr::onMsgSetAppTypeProperties: Error [587202603] returned from setSnapengineType.
client:
sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00
rows:
- APP_JOVProp id=1 componentNameId=7 attrName=Log File Location attrType=1 attrVal=F:\\old created=<time> modified=0 hjpId=0
+ APP_JOVProp id=1 componentNameId=7 attrName=Log File Location attrType=1 attrVal=F:\\old created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=2 componentNameId=7 attrName=Log File Location attrType=1 attrVal=E:\\logs created=<time> modified=0 hjpId=0
records: none
read 19 APP_JOVName: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The agent properties could not be set.
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x530000CA (F:\old, E:\logs); 0x53000106 (LVM, Teskal)]
  + error EvAppMgr::onMsgSetAppTypeProperties: Error [23] returned from setReplicationOptionFlags.
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [84] user [1] [0x530000CA (F:\old, E:\logs)]
  - sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00A\x00\x00\x00\x00\x00\x00
  - + APP_JOVProp id=3 componentNameId=7 attrName=Replication Option Flags attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x530000CA (F:\\old, E:\\logs)\n0x53000106 (LVM, Teskal)
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=84 whomId=1 comments=0x530000CA (F:\\old, E:\\logs)
  -   eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=2 text=LVM
  -   eventMessageId=0x4A00003F commentMessageId=0x53000106 argumentType=11 sequence=2 text=Teskal
read 20 APP_jOVType: as read 19 APP_JOVName
read 21 APP_JOVProp: as read 19 APP_JOVName
read 22 APP_JOVProp: as read 19 APP_JOVName
read 23 APP_Client: the whole run but
  + error EvAppMgr::onMsgSetAppTypeProperties: Client [] was not notified: client machine '' has no entry in the client directory
  - sent 151035905: \x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00\x00\x00A\x00\x00\x00\x00\x00\x00
)");
}

// The data migrator's directory values bound with the stored password, each
// read denied in turn: a stored name or password that cannot be read ends the
// end item's work unstored.
TEST_F(AppTypeEndItemTest, DirectoryCredentialsWithEachReadDenied) {
    // These two rows take ids 1 and 2. The password request below then empties both names and adds
    // ids 3 to 5, and the names stored after it get 6 and 7, the ids that the expected text shows
    // being replaced by 8 and 9.
    setProperty(kDataMigrator, "AD Server Name", "old-dc.lan");
    setProperty(kDataMigrator, "AD User Name", "svc-old");
    {
        RequestItems items = forAgent(kDataMigrator);
        // The password goes in through a request because setProperty would store the text as it
        // stands, whereas the handler has to find a sealed one. ASSERT_TRUE ends the test here if
        // that fails, since without a stored password the whole run below would be refused.
        ASSERT_TRUE(edited(sendSealed(sealedItem(items, Item::AdUserPassword, "s3cret").u32(itemId(Item::End), 0))));
    }
    // Needed again because the password sent alone has just emptied both names. The old values
    // old-dc.lan and svc-old are then what the alert reports as replaced.
    setProperty(kDataMigrator, "AD Server Name", "old-dc.lan");
    setProperty(kDataMigrator, "AD User Name", "svc-old");
    // Leaves out the password on purpose, so the handler must read the stored one. The bind proves
    // that it did: the directory server receives svc-migrate together with s3cret, which was sent
    // only in the earlier request.
    RequestItems items = forAgent(kDataMigrator).text(itemId(Item::AdServerName), "dc.lan");
    sealedItem(items, Item::AdUserName, "svc-migrate").u32(itemId(Item::End), 0);
    DeniedReadsSweep sweep(outcomeWithoutLogText);
    // Where a denied read falls decides what is left behind. Reads 7 to 9 fetch the stored
    // password; without it the request is refused and no bind is sent. Read 10 comes after the
    // bind, when the server name is about to be stored, and leaves no row. Read 11 belongs to the
    // user name, after the server name was stored as id 8, so that row, its audit record and an
    // alert naming only the server remain.
    EXPECT_EQ(sweep.everyRead([&] {
        const size_t directory = m_directory.received().size();
        const EvLogCapture capture;
        const LegacyAnswer answer = sendSealed(items);
        // Shows the directory server's messages instead of the client's, because here the question
        // is whether a bind was sent before the failure.
        return legacyAnswerText(answer.result, answer.reply) + "logged:\n" + errorLines(capture) + "directory:\n" +
               receivedSince(m_directory, directory);
    }),
              R"(whole, 11 reads:
answer: legacy, result 0
status code 1 request 0x29: 
logged:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x53000102 (old-dc.lan, dc.lan); 0x53000103 (svc-old, svc-migrate)]
directory:
sent 151040001: svc-migrate\x00s3cret\x00
rows:
- APP_JOVProp id=6 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=old-dc.lan created=<time> modified=0 hjpId=0
- APP_JOVProp id=7 componentNameId=6 attrName=AD User Name attrType=1 attrVal=svc-old created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=old-dc.lan created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=7 componentNameId=6 attrName=AD User Name attrType=1 attrVal=svc-old created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=8 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=dc.lan created=<time> modified=0 hjpId=0
+ APP_JOVProp id=9 componentNameId=6 attrName=AD User Name attrType=1 attrVal=svc-migrate created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000102 (old-dc.lan, dc.lan)\n0x53000103 (svc-old, svc-migrate)
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1 text=old-dc.lan
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1 text=dc.lan
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=2 text=svc-old
  eventMessageId=0x4A00003F commentMessageId=0x53000103 argumentType=11 sequence=2 text=svc-migrate
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
directory:
rows: none
records: none
read 2 APP_Client: as the whole run
read 3 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 4 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Data Migrator)
  +   messageId=0x550000CE text=0x550000CE ()
read 5 UMBrowserSessions:
answer: legacy, result 1
no reply
logged:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: Browser session id [7] has been closed.
directory:
rows: none
records: none
read 6 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
logged:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAppMgr::onMsgSetAppTypeProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
error EvAlertEx: Alert [3021] condition [12] client [5] agent [58] user [1] [Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited]
directory:
rows: none
records:
alert alertId=3021 condition=12 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=Permission denied for [Application Properties]: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Application Properties
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 7 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The directory server [dc.lan] refused the user name and password, or they are incomplete.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: EvAppMgr::onMsgSetAppTypeProperties(): AD Authentication: Password After decryption has zero length. Password came from Database
directory:
rows: none
records: none
read 8 APP_jOVType: as read 7 APP_JOVName
read 9 APP_JOVProp: as read 7 APP_JOVName
read 10 APP_JOVProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Error [-1] returned from setADServerName.
directory:
sent 151040001: svc-migrate\x00s3cret\x00
rows: none
records: none
read 11 APP_JOVProp:
answer: legacy, result 1
status code 0 request 0x29: The agent properties could not be set.
logged:
error EvAppMgr::onMsgSetAppTypeProperties: Unable to set [15515] [AdUserName] = [svc-migrate]
error EvAlertEx: Alert [3021] condition [7] client [5] agent [58] user [1] [0x53000102 (old-dc.lan, dc.lan)]
directory:
sent 151040001: svc-migrate\x00s3cret\x00
rows:
- APP_JOVProp id=6 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=old-dc.lan created=<time> modified=0 hjpId=0
+ APP_JOVProp id=6 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=old-dc.lan created=<time> modified=<time> hjpId=0
+ APP_JOVProp id=8 componentNameId=6 attrName=AD Server Name attrType=1 attrVal=dc.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000112 userId=1 text=0x54000112
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Data Migrator)
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=58 whomId=1 comments=0x53000102 (old-dc.lan, dc.lan)
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1 text=old-dc.lan
  eventMessageId=0x4A00003F commentMessageId=0x53000102 argumentType=11 sequence=1 text=dc.lan
)");
}

}  // namespace app_type_end_item_test
