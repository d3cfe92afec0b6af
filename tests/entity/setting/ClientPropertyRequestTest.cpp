/*
 * Sends property requests for one client through the legacy dispatcher and pins what each leaves
 * behind: the answer, the changed rows, the audit entries, the alerts and, where a client machine
 * takes part, the messages that machine received. The tests share a fixture that seeds the clients
 * and reads the records back. The larger ones run a table of cases against one database: seed, arm
 * a fault or a peer, snapshot, send, compare, then put rows and records back for the next case.
 * That restoring step is part of each table, since later cases expect the starting names, values
 * and empty record tables. Settings file and environment are process-wide, so they are reset as
 * well.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/PropertyFailure.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/ClientPropertyRequest.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityDeletion.h"
#include "catalogue/messages/EntitySetting.h"
#include "framework/LegacyFrame.h"
#include "msg/Common.h"
#include "msg/EVGui.h"
#include "platform/entity/classes/EntityStore.h"
#include "platform/event/EvEvent.h"
#include "platform/net/CBaseSecureSocket.h"
#include "platform/password/KZPassword.h"
#include "platform/services/KZFLRClientApi.h"
#include "platform/services/KZRemoteClientUpdate.h"
#include "platform/settings/KZPlatformInfo.h"
#include "tests/entity/setting/ErrorLines.h"
#include "tests/support/ClientPeer.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/SealedConsole.h"
#include "tests/support/Seeds.h"
#include "tests/support/SubclientEditFixture.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace client_property_request_test {

// Sent with the requests that must be refused. In the alerts this user appears as "user 11", and
// the answers name the right that was checked: Agent Management on the client for settings,
// Administrative Management on the server for a rename.
constexpr uint32_t kBob = 11;  // no rights on any client

// A client that does not answer is given up after 3 s rather than 60.
const int kFastTimeouts = setenv("KZ_NET_TIMEOUT_SCALE", "0.05", 1);

// A number, then the proxy's host name.
constexpr char kProxyValue[] = "\0\0\0\0proxy.lan";

// An expected text, or its start when it ends with "*".
bool matches(const std::string& expected, const std::string& actual) {
    // The empty check comes first because back() on an empty string is undefined. rfind with
    // position 0 can match at the very start and nowhere else, so it works as a starts-with test.
    // For "User [bob]*" the ten characters before the star must open the actual text; a bare "*"
    // leaves an empty start, which fits whatever came.
    if (!expected.empty() && expected.back() == '*')
        return actual.rfind(expected.substr(0, expected.size() - 1), 0) == 0;
    // Without a closing star the whole text has to agree, so an empty expected text fits an empty
    // answer and nothing else.
    return actual == expected;
}

// Adds to the subclient fixture what client properties need: a key directory, a server client, an
// update agent and readers for audits, alerts and stored properties. The readers query the
// database anew at each call, so they show whatever has piled up since the records were last
// deleted; the tests delete them between cases for that reason.
class ClientPropertyRequestTest : public SubclientEditFixture {
protected:
    // The order is fixed by two needs: the key directory must be known before the base fixture
    // starts, and the rows added at the end need the database that the base fixture has opened.
    void SetUp() override {
        // Gives each test its own key directory under its temporary directory, so that passwords
        // sealed in one test do not depend on keys left by another. tempDir() is used here before
        // the base SetUp has run and has to work at that point. The final 1 overwrites a value
        // inherited from the environment.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        // Opens the database that the following inserts write to, and seeds alpha and beta, which
        // the cases address as clients 5 and 6.
        SubclientEditFixture::SetUp();
        // Client 2 supplies the old name in the update agent case: with no agent stored for alpha,
        // the change is expected to read from "server" to "beta".
        seedClient(2, "server");
        // Update agent 3 lives on client 6. A request that stores agent 3 must therefore be shown
        // with the name of its host, "beta", and not with the number 3, although the stored
        // property value is 3.
        sql("INSERT INTO PatchUpdateAgentInfo (id, clientId, isEnabled, isDeleted) VALUES (3, 6, 1, 0)");
    }
    // Undoes SetUp in reverse order.
    void TearDown() override {
        // The base fixture is taken down while the key directory variable is still set, so
        // whatever it closes sees the same environment it was started with.
        SubclientEditFixture::TearDown();
        // The environment belongs to the process; left set, the variable would point later tests
        // of the same binary to a directory of this test.
        unsetenv("KZ_KEY_DIR");
    }

    // A client property request for alpha (Halvorn 2, client 5).
    static RequestItems forAlpha() {
        // Two 32-bit numbers in the machine's own byte order, server first and client second,
        // eight bytes together. The case that switches to beta halfway builds the same layout with
        // 2 and 6.
        const uint32_t header[2] = {2, kClient};
        // Starts from an empty list, so the two items added next are the first ones in the
        // request.
        RequestItems items;
        // The request kind comes first and the client header second, and the tests append their
        // changes after them. The order carries meaning: a request whose change stands before the
        // header is refused with a text of its own, and a second header later in the list moves
        // the following items to another client.
        items.u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties)
            .add(itemId(Item::ClientHeader), header, sizeof header);
        // Returned by value, so each caller chains further items onto a list of its own and no
        // case sees the items of another.
        return items;
    }

    // Alpha, under its current and its new host name, is the client machine `peer`.
    void reachAlphaThrough(const ClientPeer& peer) {
        // The file lies in the test's temporary directory; the process keeps pointing to it until
        // the settings file is set again, which is why the tests that call this end by setting an
        // empty name.
        const std::string settings = tempDir().file("platform.ini");
        // Both names lead to the same port because a pushed rename is sent under the new host
        // name: the expected log lines speak of client [gamma.lan] while the records still say
        // alpha.lan. The stream is a temporary that closes at the end of this statement, so the
        // file is complete before its name is handed over below.
        std::ofstream(settings) << "[ClientMachines]\nalpha.lan = 127.0.0.1:" << peer.port()
                                << "\ngamma.lan = 127.0.0.1:" << peer.port() << "\n";
        // Has to follow the writing of the file, since the entries may be read as soon as the name
        // is known.
        KZPlatformInfo::setSettingsFile(settings);
    }
    // The entries of every audit record: message id, values and texts.
    static std::vector<std::string> auditEntries() {
        // The number in the query is 0x54000111, the operation shown in the expected outcomes.
        // Each entry prints as hexadecimal id, two values and two texts separated by single
        // blanks, so an entry without texts ends in two blanks: "55000221 0 7  ". Ordering by
        // audit and then by position keeps the entries of one audit together; the entity id is not
        // printed, so a second audit shows up merely as another header entry in the list.
        return column(
            "SELECT printf('%X %d %d %s %s', p.messageId, p.value1, p.value2, p.text1, p.text2) FROM "
            "EvGuiAuditParams p JOIN EvGuiAudits a ON a.recordKey = p.auditKey WHERE a.operation = 1409286417 AND "
            "a.entityType = 3 ORDER BY a.id, p.position");
    }
    // The change alert of alpha with its comments, as recordedAlerts() reads it.
    static std::vector<std::string> changeAlert(std::vector<std::string> comments) {
        // The parameter is a copy, so the head line can be put in front of the caller's comments.
        // The line fixes the administrator as user and alpha as client; refusals and changes on
        // beta are spelled out in full by their cases. With no comments the result would still
        // hold the head line, so a case without an alert expects an empty list instead of calling
        // this.
        comments.insert(comments.begin(), "alert 3020 condition 7 user 1 halvorn 2 client 5");
        // The result has the head line at index 0 and the comments behind it in the order in which
        // the settings were applied.
        return comments;
    }
    // A run's whole outcome: its answer, the rows it changed and its records.
    static std::string outcome(const LegacyAnswer& answer, const RowChanges& changes) {
        // Joins two sources: the text of the dispatcher's answer and the row differences. The rows
        // come in from outside because the caller has to take the snapshots around the call,
        // before its own clean-up touches the tables.
        return outcomeText(legacyAnswerText(answer.result, answer.reply), changes);
    }
    // Reads the current value of one of alpha's properties. A replaced row stays in the table with
    // a time in its modified column, so the filter on modified = 0 is what picks the live one;
    // after the log location moves from E: to F:, two rows exist and the second is returned.
    static std::string clientProperty(const std::string& name) {
        // The name is pasted into the statement, so it must not contain a single quote; the
        // property names used by the tests have none.
        const std::vector<std::string> values = column(
            "SELECT attrVal FROM APP_ClientProp WHERE componentNameId = 5 "
            "AND modified = 0 AND attrName = '" +
            name + "'");
        // No live row yields an empty text, which the tests use to say "not stored". A property
        // stored with an empty value would look the same.
        return values.empty() ? "" : values[0];
    }
};

// Each changed item is compared, checked, written, commented and audited;
// an unchanged one costs nothing, and a refused or unacceptable request
// writes nothing it was asked for.
TEST_F(ClientPropertyRequestTest, AppliesTheChangedItemsWithTheirAlertAndAudit) {
    // The entry that opens an audit of a client: id, two zero values and two empty texts, hence
    // the two blanks at the end. It is compared as exact text, so the blanks count.
    const std::string header = "550000CA 0 0  ";
    // One request with everything it should leave behind. The narrow fields, such as the audit and
    // the alerts, show quickly what went astray, while the outcome text covers the full rows and
    // log lines of the same run.
    struct Case {
        // Given to SCOPED_TRACE, so a failed expectation inside the loop names its case.
        const char* name;
        // The items are applied in the order given, and several cases rest on it. With the patch
        // location refused, the job priority placed before it is stored and audited; with the
        // content indexing or the SQL special type refused, the job priority placed after it never
        // appears.
        RequestItems items;
        // The alerts carry the user's number: 1 for kAdmin, 10 for kAlice, 11 for kBob. kAlice may
        // change alpha but not beta, which lets one request succeed twice and then be refused;
        // kBob is refused at the first item.
        uint32_t user;
        const char* refusedProperty;  // a stored property whose writes fail; null: none
        bool done;                    // the dispatcher answered success
        // Compared in the cases that fail. A bare "*" leaves the wording to the outcome text
        // below, which holds the answer in full anyway.
        std::string status;           // else the failure text
        // Both are complete lists, in order. In the case refused at its third change the audit
        // reads header, priority, description, header: the second header belongs to beta, which
        // the request had switched to, and no change follows it. The same refusal is expected as
        // two equal alerts, both for client 6 and both repeating the comments gathered on alpha.
        std::vector<std::string> audit, alerts;
        // The order matters, as the list is compared with tables() element by element: names stand
        // in byte order, so capitals come before small letters. An empty list says that the
        // request wrote no row at all, records included.
        std::vector<std::string> changed;  // tables whose rows the request changed
        // The row ids in these texts run on through the table: the first stored property gets id
        // 1, the last one 19, because deleted rows do not give their ids back. A refused insert
        // takes no id; after id 16 come three requests of which two store nothing, and the next
        // stored row is 17. Adding, removing or moving a case that stores a property therefore
        // shifts the ids expected after it.
        const char* outcome;
    };
    // Some values change on their way. Eight bytes of the cache partition text are sent, so the X
    // characters behind them must not be stored. A flag sent as 5 is stored as 1, and a flag sent
    // as 0 that was never stored writes nothing. The proxy name item is 14 bytes long: four for
    // the number, nine for the name, one closing zero. The expected texts are raw strings, so a
    // backslash shown twice there is two characters: the outcome text doubles each stored
    // backslash and writes a line break between comments as \n.
    const Case cases[] = {
        {"the description",
         forAlpha().text(itemId(Item::ClientDescription), "second client"),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "5500021F 0 0 first client second client"},
         changeAlert({"  530000C0 [first client] [second client]"}),
         {"APP_Client", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=second client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500021F text1=first client text2=second client text=0x5500021F
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=Description changed from [first client] to [second client]
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=first client
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=1 text=second client
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [Description changed from [first client] to [second client]]
)"},
        {"the same description writes nothing",
         forAlpha().text(itemId(Item::ClientDescription), "first client"),
         kAdmin,
         nullptr,
         true,
         "",
         {},
         {},
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"the job priority with its event",
         forAlpha().u32(itemId(Item::JobPriority), 7),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "55000221 0 7  "},
         changeAlert({"  530000C2 [0] [7]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvEvents", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=Job Priority attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000221 value2=7 text=0x55000221
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C2 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1 text=7
event severity=1 messageId=0x23000107 text=The job priority of client [alpha] was set to [7].
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C2 (0, 7)]
)"},
        {"pruning by percentage and days, new before old",
         forAlpha().u32(itemId(Item::PruneByPercentage), 90).u32(itemId(Item::PruneByDays), 30),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "55000227 90 0  ", "55000227 30 0  "},
         changeAlert({"  530000C6 [90] [0]", "  530000C7 [30] [0]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=2 componentNameId=5 attrName=DiskFullPercent attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=AgingDays attrType=7 attrVal=30 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000227 value1=90 text=0x55000227
  messageId=0x55000227 value1=30 text=0x55000227
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C6 (90, 0)\n0x530000C7 (30, 0)
  eventMessageId=0x4A00003F commentMessageId=0x530000C6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C6 argumentType=8 sequence=1 text=90
  eventMessageId=0x4A00003F commentMessageId=0x530000C6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C7 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000C7 argumentType=8 sequence=2 text=30
  eventMessageId=0x4A00003F commentMessageId=0x530000C7 argumentType=8 sequence=2
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C6 (90, 0); 0x530000C7 (30, 0)]
)"},
        {"flags switched on, an unset flag left off",
         forAlpha()
             .u32(itemId(Item::SnapBackupsEnabled), 1)
             .u32(itemId(Item::CollectDelegateInfo), 5)
             .u32(itemId(Item::ClientArchived), 0),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "5500021E 0 1  ", "55000235 0 1  "},
         changeAlert({"  530001F0 [0]", "  530001C2"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=4 componentNameId=5 attrName=Snap Backups Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=5 attrName=Collect Delegate Information attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500021E value2=1 text=0x5500021E
  messageId=0x55000235 value2=1 text=0x55000235
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530001F0 (0)\n0x530001C2
  eventMessageId=0x4A00003F commentMessageId=0x530001F0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F0 argumentType=5 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001C2 argumentType=14 sequence=2
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530001F0 (0); 0x530001C2]
)"},
        {"texts audited as the bare message",
         forAlpha().text(itemId(Item::SharePointWebServiceUrl), "https://sp.lan"),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "5300034F 0 0  "},
         changeAlert({"  5300034F [] [https://sp.lan]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=6 componentNameId=5 attrName=SharePoint Web Service URL attrType=1 attrVal=https://sp.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5300034F text=0x5300034F (, https://sp.lan)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x5300034F (, https://sp.lan)
  eventMessageId=0x4A00003F commentMessageId=0x5300034F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300034F argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300034F argumentType=11 sequence=1 text=https://sp.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x5300034F (, https://sp.lan)]
)"},
        {"a text read within its item",
         forAlpha().add(itemId(Item::AltCachePartition), "D:\\cacheXXXX", 8),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "5500022D 0 0  D:\\cache"},
         changeAlert({"  530000C9 [] [D:\\cache]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=7 componentNameId=5 attrName=Alt Cache Partition attrType=1 attrVal=D:\\cache created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022D text2=D:\\cache text=0x5500022D
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C9 (, D:\\cache)
  eventMessageId=0x4A00003F commentMessageId=0x530000C9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C9 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C9 argumentType=11 sequence=1 text=D:\\cache
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C9 (, D:\\cache)]
)"},
        {"client ids shown by name, new before old where the item says so",
         forAlpha().u32(itemId(Item::ContentProxy), 6).u32(itemId(Item::GlobalZoneHost), 6),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "55000225 0 0 beta ", "5500024A 0 0  beta"},
         changeAlert({"  530000C5 [beta] []", "  53000359 [] [beta]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=8 componentNameId=5 attrName=Proxy Content Indexing attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=5 attrName=Global Zone Host attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000225 text1=beta text=0x55000225
  messageId=0x5500024A text2=beta text=0x5500024A
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C5 (beta, )\n0x53000359 (, beta)
  eventMessageId=0x4A00003F commentMessageId=0x530000C5 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C5 argumentType=11 sequence=1 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x530000C5 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000359 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000359 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000359 argumentType=11 sequence=2 text=beta
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C5 (beta, ); 0x53000359 (, beta)]
)"},
        {"a search URL picked by its selector; an unknown selector changes nothing",
         forAlpha()
             .numbered(itemId(Item::SearchUrl), 1, "https://search.lan")
             .numbered(itemId(Item::SearchUrl), 3, "https://other.lan"),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "5500022F 0 0  https://search.lan"},
         changeAlert({"  530001C7 [] [https://search.lan]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=10 componentNameId=5 attrName=URL for End-User Search attrType=1 attrVal=https://search.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022F text2=https://search.lan text=0x5500022F
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530001C7 (, https://search.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530001C7 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001C7 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001C7 argumentType=11 sequence=1 text=https://search.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530001C7 (, https://search.lan)]
)"},
        {"the update agents named by the clients that host them, with its event",
         forAlpha().u32(itemId(Item::UpdateAgent), 3),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "55000222 0 0 server beta"},
         changeAlert({"  530001C1 [server] [beta]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvEvents", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=11 componentNameId=5 attrName=UPDATE CACHE AGENT ID attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000222 text1=server text2=beta text=0x55000222
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530001C1 (server, beta)
  eventMessageId=0x4A00003F commentMessageId=0x530001C1 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001C1 argumentType=11 sequence=1 text=server
  eventMessageId=0x4A00003F commentMessageId=0x530001C1 argumentType=11 sequence=1 text=beta
event severity=1 messageId=0x2300055A text=Client [alpha] now takes updates from [beta].
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530001C1 (server, beta)]
)"},
        {"the patch location flag shown as its texts",
         forAlpha().u32(itemId(Item::PatchLocationFlag), 1),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "55000223 0 1  "},
         changeAlert({"  530000C4 [0x53000196] [0x53000195]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=12 componentNameId=5 attrName=Patch Location flag attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000223 value2=1 text=0x55000223
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C4 (0x53000196, 0x53000195)
  eventMessageId=0x4A00003F commentMessageId=0x530000C4 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C4 argumentType=11 sequence=1 text=0x53000196
  eventMessageId=0x4A00003F commentMessageId=0x530000C4 argumentType=11 sequence=1 text=0x53000195
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C4 (0x53000196, 0x53000195)]
)"},
        {"a snapshot engine audited as texts",
         forAlpha().u32(itemId(Item::SnapEngine), 4),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "55000233 0 0 0 4"},
         changeAlert({"  53000152 [0] [4]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=13 componentNameId=5 attrName=Snap Shot Engine attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000233 text2=4 text=0x55000233
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000152 (0, 4)
  eventMessageId=0x4A00003F commentMessageId=0x53000152 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000152 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000152 argumentType=8 sequence=1 text=4
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000152 (0, 4)]
)"},
        {"the RBS store client with the name the request gives",
         forAlpha().numbered(itemId(Item::SharePointRbsClient), 6, "rbs-store"),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "5500042D 0 0  "},
         changeAlert({"  5500042D [] [rbs-store]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=14 componentNameId=5 attrName=SharePoint RBS Client Id attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500042D text=0x5500042D (, rbs-store)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x5500042D (, rbs-store)
  eventMessageId=0x4A00003F commentMessageId=0x5500042D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042D argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500042D argumentType=11 sequence=1 text=rbs-store
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x5500042D (, rbs-store)]
)"},
        {"the owners through their procedure, commented without audit",
         forAlpha().text(itemId(Item::Owners), "alice,bob"),
         kAdmin,
         nullptr,
         true,
         "",
         {},
         changeAlert({"  53000389 [alpha]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=15 componentNameId=5 attrName=Owners attrType=1 attrVal=alice,bob created=<time> modified=0 hjpId=0
records:
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000389 (alpha)
  eventMessageId=0x4A00003F commentMessageId=0x53000389 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000389 argumentType=11 sequence=1 text=alpha
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000389 (alpha)]
)"},
        {"online content indexing in a transaction of its own",
         forAlpha().u32(itemId(Item::SharePointOnlineContentIndexing), 1),
         kAdmin,
         nullptr,
         true,
         "",
         {header, "5300034D 0 0  "},
         changeAlert({"  5300034D [0]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=16 componentNameId=5 attrName=SharePoint Online Content Indexing Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5300034D text=0x5300034D
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x5300034D (0)
  eventMessageId=0x4A00003F commentMessageId=0x5300034D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300034D argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x5300034D (0)]
)"},
        {"online content indexing not stored: rolled back and answered",
         forAlpha().u32(itemId(Item::SharePointOnlineContentIndexing), 1).u32(itemId(Item::JobPriority), 7),
         kAdmin,
         "SharePoint Online Content Indexing Enabled",
         false,
         EvEvent().evPrintf(Msg::ClientPropertiesNotSet),
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Failed to set [OnlineContentIndexingEnabled] prop
)"},
        {"a web server for search not stored is answered",
         forAlpha().u32(itemId(Item::WebServerForSearch), 6),
         kAdmin,
         "Web Server for Search",
         false,
         EvEvent().evPrintf(Msg::GUIMSG_INTERNALERROR),
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: Internal error.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Unable to unable to set Web Server to use for Search, setWebServerForSearch return code [19].
)"},
        {"a patch location not stored ends with 0 and keeps the alert and audit of what changed",
         forAlpha().u32(itemId(Item::JobPriority), 7).text(itemId(Item::PatchLocation), "D:\\patches"),
         kAdmin,
         "Patch Local Location",
         false,
         "*",
         {header, "55000221 0 7  "},
         changeAlert({"  530000C2 [0] [7]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvEvents", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows:
+ APP_ClientProp id=17 componentNameId=5 attrName=Job Priority attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000221 value2=7 text=0x55000221
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C2 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1 text=7
event severity=1 messageId=0x23000107 text=The job priority of client [alpha] was set to [7].
log:
error EvAppMgr::onMsgSetClientProperties: Error [19] returned from setPatchLocalLocation.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C2 (0, 7)]
)"},
        {"an SQL special type not stored ends with 0",
         forAlpha().u32(itemId(Item::SqlSpecialSubclientType), 2).u32(itemId(Item::JobPriority), 7),
         kAdmin,
         "SQL Special Subclient Type",
         false,
         "*",
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Unable to setSQLSpecialSubclientType , error [19]
)"},
        {"refused at the third change: the first two kept and audited",
         forAlpha()
             .u32(itemId(Item::JobPriority), 7)
             .text(itemId(Item::ClientDescription), "second client")
             .add(itemId(Item::ClientHeader), std::vector<uint32_t>{2, 6}.data(), 8)
             .u32(itemId(Item::JobPriority), 3),
         kAlice,
         nullptr,
         false,
         "User [alice] does not have the right*",
         {header, "55000221 0 7  ", "5500021F 0 0 first client second client", header},
         {"alert 3020 condition 12 user 10 halvorn 2 client 6", "  530000C2 [0] [7]",
          "  530000C0 [first client] [second client]",
          "  53000118 [Client Job priority] [User [alice] does not have the right to [Agent Management] on [Client "
          "[6]]]",
          "alert 3020 condition 12 user 10 halvorn 2 client 6", "  530000C2 [0] [7]",
          "  530000C0 [first client] [second client]",
          "  53000118 [Client Job priority] [User [alice] does not have the right to [Agent Management] on [Client "
          "[6]]]"},
         {"APP_Client", "APP_ClientProp", "EvAlertComments", "EvAlerts", "EvEvents", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 1
status code 0 request 0x29: User [alice] does not have the right to [Agent Management] on [Client [6]]
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription=second client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=18 componentNameId=5 attrName=Job Priority attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=10 entityType=3 entityId=6 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000221 value2=7 text=0x55000221
  messageId=0x5500021F text1=first client text2=second client text=0x5500021F
  messageId=0x550000CA text=0x550000CA (beta)
alert alertId=3020 condition=12 halvornId=2 clientId=6 whomId=10 comments=0x530000C2 (0, 7)\nDescription changed from [first client] to [second client]\nPermission denied for [Client Job priority]: User [alice] does not have the right to [Agent Management] on [Client [6]]
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1 text=7
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=2 text=first client
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=2 text=second client
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=3 text=Client Job priority
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=3 text=User [alice] does not have the right to [Agent Management] on [Client [6]]
alert alertId=3020 condition=12 halvornId=2 clientId=6 whomId=10 comments=0x530000C2 (0, 7)\nDescription changed from [first client] to [second client]\nPermission denied for [Client Job priority]: User [alice] does not have the right to [Agent Management] on [Client [6]]
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1 text=7
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=2 text=first client
  eventMessageId=0x4A00003F commentMessageId=0x530000C0 argumentType=11 sequence=2 text=second client
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=3 text=Client Job priority
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=3 text=User [alice] does not have the right to [Agent Management] on [Client [6]]
event severity=1 messageId=0x23000107 text=The job priority of client [alpha] was set to [7].
log:
error EvAppMgr::onMsgSetClientProperties: User [alice] does not have the right to [Agent Management] on [Client [6]]
error EvAlertEx: Alert [3020] condition [12] client [6] agent [0] user [10] [0x530000C2 (0, 7); Description changed from [first client] to [second client]; Permission denied for [Client Job priority]: User [alice] does not have the right to [Agent Management] on [Client [6]]]
error EvAlertEx: Alert [3020] condition [12] client [6] agent [0] user [10] [0x530000C2 (0, 7); Description changed from [first client] to [second client]; Permission denied for [Client Job priority]: User [alice] does not have the right to [Agent Management] on [Client [6]]]
)"},
        {"refused: nothing written, the refusal alert",
         forAlpha().text(itemId(Item::ClientDescription), "second client").u32(itemId(Item::JobPriority), 7),
         kBob,
         nullptr,
         false,
         "User [bob] does not have the right*",
         {},
         {"alert 3020 condition 12 user 11 halvorn 2 client 5",
          "  53000118 [Client Description] [User [bob] does not have the right to [Agent Management] on [Client [5]]]",
          "alert 3020 condition 12 user 11 halvorn 2 client 5",
          "  53000118 [Client Description] [User [bob] does not have the right to [Agent Management] on [Client [5]]]"},
         {"EvAlertComments", "EvAlerts"},
         R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5]]
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=11 comments=Permission denied for [Client Description]: User [bob] does not have the right to [Agent Management] on [Client [5]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Client Description
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [bob] does not have the right to [Agent Management] on [Client [5]]
alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=11 comments=Permission denied for [Client Description]: User [bob] does not have the right to [Agent Management] on [Client [5]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Client Description
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [bob] does not have the right to [Agent Management] on [Client [5]]
log:
error EvAppMgr::onMsgSetClientProperties: User [bob] does not have the right to [Agent Management] on [Client [5]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [0] user [11] [Permission denied for [Client Description]: User [bob] does not have the right to [Agent Management] on [Client [5]]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [0] user [11] [Permission denied for [Client Description]: User [bob] does not have the right to [Agent Management] on [Client [5]]]
)"},
        {"the proxy host name, written as it comes",
         forAlpha().add(itemId(Item::ProxyHostName), kProxyValue, sizeof kProxyValue),
         kAdmin,
         nullptr,
         true,
         "",
         {},
         {},
         {"APP_ClientProp"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=19 componentNameId=5 attrName=Proxy Host Name attrType=1 attrVal=proxy.lan created=<time> modified=0 hjpId=0
records: none
)"},
        {"the proxy host name is checked too",
         forAlpha().add(itemId(Item::ProxyHostName), kProxyValue, sizeof kProxyValue),
         kBob,
         nullptr,
         false,
         "User [bob] does not have the right*",
         {},
         {"alert 3020 condition 12 user 11 halvorn 2 client 5",
          "  53000118 [Proxy Host Name] [User [bob] does not have the right to [Agent Management] on [Client [5]]]",
          "alert 3020 condition 12 user 11 halvorn 2 client 5",
          "  53000118 [Proxy Host Name] [User [bob] does not have the right to [Agent Management] on [Client [5]]]"},
         {"EvAlertComments", "EvAlerts"},
         R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Agent Management] on [Client [5]]
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=11 comments=Permission denied for [Proxy Host Name]: User [bob] does not have the right to [Agent Management] on [Client [5]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Proxy Host Name
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [bob] does not have the right to [Agent Management] on [Client [5]]
alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=11 comments=Permission denied for [Proxy Host Name]: User [bob] does not have the right to [Agent Management] on [Client [5]]
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=Proxy Host Name
  eventMessageId=0x4A00003F commentMessageId=0x53000118 argumentType=11 sequence=1 text=User [bob] does not have the right to [Agent Management] on [Client [5]]
log:
error EvAppMgr::onMsgSetClientProperties: User [bob] does not have the right to [Agent Management] on [Client [5]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [0] user [11] [Permission denied for [Proxy Host Name]: User [bob] does not have the right to [Agent Management] on [Client [5]]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [0] user [11] [Permission denied for [Proxy Host Name]: User [bob] does not have the right to [Agent Management] on [Client [5]]]
)"},
        {"a change before the header",
         RequestItems()
             .u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties)
             .u32(itemId(Item::JobPriority), 7)
             .add(itemId(Item::ClientHeader), std::vector<uint32_t>{2, kClient}.data(), 8),
         kAdmin,
         nullptr,
         false,
         "The client property request must name its client before it changes it.",
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client property request must name its client before it changes it.
rows: none
records: none
)"},
    };
    // The cases share one database, and each round ends by removing what it stored. Apart from the
    // running row ids, a case can thus assume alpha with its first description, no properties of
    // its own and empty audit and alert tables.
    for (const Case& c : cases) {
        // Lives until the end of the round, so it also covers the clean-up statements.
        SCOPED_TRACE(c.name);
        // Makes the database itself refuse the one property, leaving the others writable.
        // RAISE(ABORT) undoes the insert and makes SQLite report a constraint error, code 19,
        // which is the number the expected log lines carry. The trigger reacts to inserts, and a
        // new property value is stored as an inserted row.
        if (c.refusedProperty)
            sql(std::string("CREATE TRIGGER refused BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = '") +
                c.refusedProperty + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Taken after the trigger is in place and directly before the request, so that nothing but
        // the request lies between the two snapshots.
        const RowSnapshot before = RowSnapshot::take();
        // Passes through the dispatcher as a console request of the given user, so the rights
        // checks and the final answer are part of what is tested.
        const LegacyAnswer answer = send(c.items, c.user);
        // The second snapshot is taken before a single expectation runs a query or the clean-up
        // begins, which keeps the difference limited to the request.
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        // Compared with a bool instead of merely expected true, so a request that should fail but
        // succeeds is caught as well.
        EXPECT_EQ(edited(answer), c.done);
        if (!c.done) {
            // An ASSERT, since the lines below read the status and text of that answer. It also
            // guards against two answers to one request, such as one from the handler and another
            // from the dispatcher.
            ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
            // Zero is the failure status of these cases; the rename pushed to a client, tested
            // further down, fails with 14 instead.
            EXPECT_EQ(answer.reply.status(), 0u);
            // The actual text is streamed into the message because a failed matches() would report
            // nothing more than false.
            EXPECT_TRUE(matches(c.status, answer.reply.statusText())) << answer.reply.statusText();
        }
        // The description of all changed rows is printed on failure, so an unexpected table can be
        // traced to its row.
        EXPECT_EQ(changes.tables(), c.changed) << changes.describe();
        // The strictest check of the round: answer, rows, records and log lines have to agree to
        // the character, with times and sealed values replaced by marks such as <time>.
        EXPECT_EQ(outcome(answer, changes), c.outcome);
        // Reads the whole audit table, not the difference, so it relies on the previous round
        // having emptied it.
        EXPECT_EQ(auditEntries(), c.audit);
        // Like the audit, this reads all alerts present and needs the deletions below.
        EXPECT_EQ(recordedAlerts(), c.alerts);
        // Most cases create no trigger, hence IF EXISTS. It must go before the next round, which
        // may create one under the same name.
        sql("DROP TRIGGER IF EXISTS refused");
        // Parameter rows point to their audit by its key, so they are removed before the audits.
        // Events are left in place: this test sees them through the row difference, where older
        // ones do not count.
        sql("DELETE FROM EvGuiAuditParams");
        sql("DELETE FROM EvGuiAudits");
        // The comments go before the alerts they belong to, in the same way as the audit
        // parameters above.
        sql("DELETE FROM EvAlertComments");
        sql("DELETE FROM EvAlerts");
        // Removes alpha's properties so that the next case starts with none; the job priority, for
        // example, is expected to change from 0 in several cases, which holds just as long as no
        // earlier 7 is left.
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
        // Two cases store "second client". Without this reset the case that sends the present
        // description would find a difference and write it.
        sql("UPDATE APP_Client SET clientDescription = 'first client' WHERE id = 5");
    }
}

// A client id, then a new name of that client.
std::string renamed(uint32_t client, const std::string& name) {
    // Copies the four bytes of the number as they lie in memory, so the id has the byte order of
    // this machine, like the client header. The messages to the client machine, in contrast, are
    // built with be32.
    std::string value(reinterpret_cast<const char*>(&client), sizeof client);
    // The closing zero is added on purpose, as it is part of the item: for client 5 and "gamma"
    // the value is 4 + 5 + 1 = 10 bytes long.
    return value + name + '\0';
}

// Appends one rename item and hands back the same list, so calls can be nested. The innermost call
// runs first: in rename(rename(items, A), B) item A stands before B. The default client is alpha;
// the case that tries to rename a client other than the header's passes 6.
RequestItems& rename(RequestItems& items, ItemId item, const std::string& name, uint32_t client = 5) {
    // Kept in a named string so that the pointer and the length given below refer to the same
    // bytes, embedded zeros included.
    const std::string value = renamed(client, name);
    // The length comes from the string and not from strlen, which would stop inside the number:
    // the id 5 has three zero bytes.
    return items.add(itemId(item), value.data(), static_cast<uint32_t>(value.size()));
}

// The rename in the records alone writes the names that differ, with the
// archive pipelines, the data-pipe interface and, without a push, the
// library hosts following the host name; a taken name, a refused right or
// another client's id writes nothing.
TEST_F(ClientPropertyRequestTest, RenamesTheClientInTheRecordsAlone) {
    // Alpha starts without a server host name. Setting one gives the rename an old value to show,
    // "server.lan" to "server2.lan", and a third name that the cases can find unchanged.
    sql("UPDATE APP_Client SET oqHostName = 'server.lan' WHERE id = 5");
    // Beta's pipeline gets alpha's host name on purpose. If the rename picked its rows by host
    // name alone, this second row would change too; the check after the full rename expects it to
    // keep alpha.lan.
    sql("INSERT INTO archPipeLine (clientId, hostName) VALUES (5, 'alpha.lan'), (6, 'alpha.lan')");
    // One library host entry of alpha. It tells the two kinds of rename apart: it follows the new
    // host name when the request carries the no-push flag and keeps the old one otherwise.
    sql("INSERT INTO MMLibraryHostInfo (LibraryId, ClientId, nethostname) VALUES (1, 5, 'alpha.lan')");
    // Same opening entry as in the test above, including its two closing blanks.
    const std::string header = "550000CA 0 0  ";
    // The text is produced from its message id, so the cases check which message was chosen and do
    // not repeat the wording here.
    const std::string nameInUse = EvEvent().evPrintf(Msg::ClientNameExists);
    // As in the first test, with two additions: the refusal can hit the client's own row, and the
    // three names are read back together after each request.
    struct Case {
        const char* name;
        RequestItems items;
        uint32_t user;
        // Sets a trigger on APP_Client, not on a property, because the rename writes that row
        // first and everything else depends on it.
        bool recordRefused;  // the client's row refuses its update
        // May end in a star, as it goes through matches(); the refusal of kBob uses that.
        std::string status;  // "" when renamed
        // The three columns joined by blanks, so one comparison shows which of them moved.
        std::string names;   // the client's name, host name and server host name after
        // Lists of audit entries, of alert lines and of table names. In the last one archPipeLine
        // stands at the end, because its small first letter sorts behind the capitals.
        std::vector<std::string> audit, alerts, changed;
        // Property ids run on here too: the stored data-pipe interface takes 1 and 2 in the first
        // two cases, and the job priority takes 3 in the case of the taken name.
        const char* outcome;
    };
    // Starts the request that changes all three names at once.
    RequestItems all = forAlpha();
    // The items end up in the order name, host name, server host name, and the expected comments
    // follow it: 530000CC, 530000CB, 530000CD. The no-push item carries the value 0 and still
    // takes effect, as the library host entry is expected to change; so its presence counts here,
    // not its number.
    rename(rename(rename(all, Item::RecordedClientName, "gamma"), Item::RecordedNetHostName, "gamma.lan"),
           Item::RecordedRarazizeHostName, "server2.lan")
        .u32(itemId(Item::NoPushRename), 0);
    // Without the no-push item the library host entry has to stay at alpha.lan, while the archive
    // pipeline and the data-pipe interface follow. The same list is sent again in the case whose
    // client row refuses the update.
    RequestItems hostOnly = forAlpha();
    rename(hostOnly, Item::RecordedNetHostName, "gamma.lan");
    // Carries the names already in the records. Such a request succeeds, yet it must leave no row,
    // no alert and no audit.
    RequestItems same = forAlpha();
    rename(rename(same, Item::RecordedClientName, "alpha"), Item::RecordedNetHostName, "alpha.lan");
    // The job priority stands before the name that beta already holds. The request fails as a
    // whole, but the priority keeps its row, event, alert and audit: a failing item does not undo
    // the ones before it.
    RequestItems taken = forAlpha().u32(itemId(Item::JobPriority), 7);
    rename(taken, Item::RecordedClientName, "beta");
    // Beta's host name is stored in small letters. Sending it with capitals shows that the search
    // for a holder of the name ignores case.
    RequestItems takenHost = forAlpha();
    rename(takenHost, Item::RecordedNetHostName, "BETA.lan");
    // The header names client 5 and the item names client 6. The request is refused with a message
    // of its own, so neither client is renamed.
    RequestItems other = forAlpha();
    rename(other, Item::RecordedClientName, "gamma", 6);
    // Built by hand, since forAlpha() would put the header in front.
    RequestItems beforeHeader;
    // The request kind is still needed, as it makes the dispatcher treat the items as a client
    // property request; just the header is left out.
    beforeHeader.u32(itemId(Item::PropertyRequest), PropertyChange::ClientProperties);
    rename(beforeHeader, Item::RecordedClientName, "gamma");
    // A valid rename, sent by kBob. The refusal comes from the right on the server and leaves one
    // alert whose comment is a plain text, unlike the two alerts with a coded comment that a
    // refused setting leaves.
    RequestItems refused = forAlpha();
    rename(refused, Item::RecordedClientName, "gamma");
    // Lists in sequence a full rename, a partial one, one that changes nothing and the ways to
    // fail. Every failing case keeps "alpha alpha.lan server.lan", and apart from the priority of
    // the taken-name case a failure leaves at most a refusal alert.
    const Case cases[] = {
        {"every name, without a push",
         all,
         kAdmin,
         false,
         "",
         "gamma gamma.lan server2.lan",
         {header, "5500022A 0 0 alpha gamma", "5500022B 0 0 alpha.lan gamma.lan",
          "5500022C 0 0 server.lan server2.lan"},
         changeAlert({"  530000CC [alpha] [gamma]", "  530000CB [alpha.lan] [gamma.lan]",
                      "  530000CD [server.lan] [server2.lan]"}),
         {"APP_Client", "APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits",
          "MMLibraryHostInfo", "archPipeLine"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=1 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=alpha.lan
+ MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=gamma.lan
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CC (alpha, gamma)\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=1 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=2 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=3 text=server2.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000CC (alpha, gamma); 0x530000CB (alpha.lan, gamma.lan); 0x530000CD (server.lan, server2.lan)]
)"},
        {"the host name leaves the library hosts without the no-push flag",
         hostOnly,
         kAdmin,
         false,
         "",
         "alpha gamma.lan server.lan",
         {header, "5500022B 0 0 alpha.lan gamma.lan"},
         changeAlert({"  530000CB [alpha.lan] [gamma.lan]"}),
         {"APP_Client", "APP_ClientProp", "EvAlertComments", "EvAlerts", "EvGuiAuditParams", "EvGuiAudits",
          "archPipeLine"},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000CB (alpha.lan, gamma.lan)]
)"},
        {"the current names write nothing",
         same,
         kAdmin,
         false,
         "",
         "alpha alpha.lan server.lan",
         {},
         {},
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a name another client holds",
         taken,
         kAdmin,
         false,
         nameInUse,
         "alpha alpha.lan server.lan",
         {header, "55000221 0 7  "},
         changeAlert({"  530000C2 [0] [7]"}),
         {"APP_ClientProp", "EvAlertComments", "EvAlerts", "EvEvents", "EvGuiAuditParams", "EvGuiAudits"},
         R"(answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows:
+ APP_ClientProp id=3 componentNameId=5 attrName=Job Priority attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000221 value2=7 text=0x55000221
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C2 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1 text=7
event severity=1 messageId=0x23000107 text=The job priority of client [alpha] was set to [7].
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C2 (0, 7)]
)"},
        {"a host name another client holds",
         takenHost,
         kAdmin,
         false,
         nameInUse,
         "alpha alpha.lan server.lan",
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows: none
records: none
)"},
        {"another client than the header's",
         other,
         kAdmin,
         false,
         "The client property request can rename only the client it names.",
         "alpha alpha.lan server.lan",
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client property request can rename only the client it names.
rows: none
records: none
)"},
        {"a rename before the header",
         beforeHeader,
         kAdmin,
         false,
         "The client property request must name its client before it changes it.",
         "alpha alpha.lan server.lan",
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client property request must name its client before it changes it.
rows: none
records: none
)"},
        {"a row that cannot be written: nothing follows, nothing is audited",
         hostOnly,
         kAdmin,
         true,
         EvEvent().evPrintf(PropertyFailure::ClientProperties),
         "alpha alpha.lan server.lan",
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Error [19] returned from update.
)"},
        {"a user who may not manage the server",
         refused,
         kBob,
         false,
         "User [bob]*",
         "alpha alpha.lan server.lan",
         {},
         {"alert 3020 condition 12 user 11 halvorn 2 client 5 comment [User [bob] does not have the right to "
          "[Administrative Management] on [Halvorn [2]]]"},
         {"EvAlerts"},
         R"(answer: legacy, result 1
status code 0 request 0x29: User [bob] does not have the right to [Administrative Management] on [Halvorn [2]]
rows: none
records:
alert alertId=3020 condition=12 halvornId=2 clientId=5 whomId=11 comment=User [bob] does not have the right to [Administrative Management] on [Halvorn [2]]
log:
error EvAppMgr::onMsgSetClientProperties: User [bob] does not have the right to [Administrative Management] on [Halvorn [2]]
error EvAlertEx: Alert [3020] condition [12] client [5] agent [0] user [11] []
)"},
    };
    // Names, pipelines and library hosts are put back at the end of each round, so that every case
    // begins with alpha's three starting names.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The trigger has no condition, so it refuses an update of any client row. It has to be
        // gone before this round's own reset writes to the same table.
        if (c.recordRefused)
            sql("CREATE TRIGGER refused BEFORE UPDATE ON APP_Client BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // Taken after the trigger and before the request; the seeded host names are already part
        // of it and do not count as changes.
        const RowSnapshot before = RowSnapshot::take();
        // Sent as the case's user, since the right needed for a rename is on the server and
        // differs from the one for ordinary settings.
        const LegacyAnswer answer = send(c.items, c.user);
        // Both the outcome and the table list below are derived from this one difference.
        const RowChanges changes = before.changesTo(RowSnapshot::take());
        // Dropped at once, ahead of the expectations, so that a failing ASSERT further down cannot
        // leave it armed.
        sql("DROP TRIGGER IF EXISTS refused");
        // Compared first, so a failure prints the complete picture before the narrower checks add
        // their details.
        EXPECT_EQ(outcome(answer, changes), c.outcome);
        // An empty status in the table stands for success, so no separate flag is needed.
        if (c.status.empty()) {
            EXPECT_TRUE(edited(answer));
        } else {
            // Ends the test if there is no single answer, because the status and text are read
            // from it next.
            ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
            // A rename in the records fails with status 0, whether the name is taken, the right is
            // lacking or the row cannot be written.
            EXPECT_EQ(answer.reply.status(), 0u);
            // Uses matches() for the sake of the one text that ends in a star; the others are
            // compared in full.
            EXPECT_TRUE(matches(c.status, answer.reply.statusText())) << answer.reply.statusText();
        }
        // The query is limited to one client, so the result is compared with a list of exactly one
        // line; a client row that had vanished would fail here as well.
        EXPECT_EQ(column("SELECT name || ' ' || net_hostname || ' ' || oqHostName FROM APP_Client WHERE id = 5"),
                  std::vector<std::string>{c.names});
        // Shows at a glance which tables followed: the full rename touches MMLibraryHostInfo, the
        // rename without the no-push item does not.
        EXPECT_EQ(changes.tables(), c.changed) << changes.describe();
        // All audits in the table are read, so entries left from an earlier round would show up
        // here.
        EXPECT_EQ(auditEntries(), c.audit);
        // A full rename makes a single alert with three comments, not three alerts.
        EXPECT_EQ(recordedAlerts(), c.alerts);
        // True for the full rename alone, the one case in which every table that holds the host
        // name has to follow.
        if (c.names == "gamma gamma.lan server2.lan") {
            // The rows come in id order, alpha's first. Alpha's pipeline has the new name and
            // beta's keeps the text alpha.lan, although both started out alike.
            EXPECT_EQ(column("SELECT hostName FROM archPipeLine ORDER BY id"),
                      (std::vector<std::string>{"gamma.lan", "alpha.lan"}));
            // One row was seeded, so one line is expected: the entry followed because this request
            // carries the no-push item.
            EXPECT_EQ(column("SELECT nethostname FROM MMLibraryHostInfo"), std::vector<std::string>{"gamma.lan"});
            // No such property was seeded; the rename itself has to create it with the new host
            // name.
            EXPECT_EQ(clientProperty("DataPipeInterface"), "gamma.lan");
        }
        // Restores what the setup wrote, including the server host name that alpha does not have
        // by default.
        sql("UPDATE APP_Client SET name = 'alpha', net_hostname = 'alpha.lan', oqHostName = 'server.lan' WHERE id = 5");
        // Without a condition on the client, as both seeded rows started with this host name.
        sql("UPDATE archPipeLine SET hostName = 'alpha.lan'");
        sql("UPDATE MMLibraryHostInfo SET nethostname = 'alpha.lan'");
        // APP_ClientProp is emptied as well, so the job priority or data-pipe interface of one
        // case is not met as an old value by the next.
        for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "EvAlertComments", "EvAlerts", "APP_ClientProp"})
            sql(std::string("DELETE FROM ") + table);
    }
}

// The pushed rename tells the client machine first; a client that refuses,
// drops the session or does not answer leaves every record with its old
// names and no follow-up rename runs.
TEST_F(ClientPropertyRequestTest, PushesTheNewNamesToTheClientBeforeTheRecords) {
    // Stands in for alpha's client machine. It answers messages by type and remembers what it
    // received, and it lives for the whole test, so its list of messages grows from case to case.
    ClientPeer peer;
    // From here on both of alpha's host names lead to the peer.
    reachAlphaThrough(peer);
    // Gives the push an old server host name, which is also what the case with the current name
    // sends back.
    sql("UPDATE APP_Client SET oqHostName = 'server.lan' WHERE id = 5");
    // Follows the host name in every rename that succeeds, pushed or not.
    sql("INSERT INTO archPipeLine (clientId, hostName) VALUES (5, 'alpha.lan')");
    // Follows the host name when nothing was pushed and stays behind after a push; the expectation
    // in the loop is built from that.
    sql("INSERT INTO MMLibraryHostInfo (LibraryId, ClientId, nethostname) VALUES (1, 5, 'alpha.lan')");
    // Links alpha and beta. After a successful push beta's server host name is expected to become
    // server2.lan too, though the request never names beta.
    sql("INSERT INTO APP_VMToPMMap (VMClientId, PMClientId) VALUES (5, 6)");
    // Makes beta a web-search client of web server 5, that is alpha, so a pushed rename has to
    // save two registry keys for beta. The row takes property id 1, and the ids in the expected
    // outcomes start at 2 for that reason.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (6, 'WebSearchClient Web "
        "Server Client', '5', 0)");
    const std::string header = "550000CA 0 0  ";
    // The message type that the peer listens for; its replies use the next number.
    const uint32_t type = KZRemoteClientUpdate::kUpdateNames;
    // A reply with the result 0 means that the client took the names, and the records may be
    // written.
    const PeerReply taken = ClientPeer::single(type + 1, ClientPeer::be32(0));
    // This particular result leads to the text that the client refused the new name.
    const PeerReply refusedByClient = ClientPeer::single(type + 1, ClientPeer::be32(0x400015B));
    // Any other non-zero result is represented by 7. Status 14 and the log line are the same as
    // for the refusal above, but the text says that the name could not be pushed.
    const PeerReply refused = ClientPeer::single(type + 1, ClientPeer::be32(7));
    // Shared by the client that fails, the one that hangs up and the one that stays silent.
    const std::string pushFailed = EvEvent().evPrintf(Msg::NewNameNotPushed);
    // Expected after each failure and after the request that repeats the current server host name.
    const std::string unchanged = "alpha alpha.lan server.lan";
    // The web server setting stands before the renames. It is stored, commented and audited even
    // when the push fails, which shows that the failure holds back the names and not what came
    // earlier.
    RequestItems all = forAlpha().text(itemId(Item::WebServerForWebclient), "web.lan");
    // The three pushed names go to the client in one message, as the count of one push for this
    // request shows.
    rename(rename(rename(all, Item::PushedClientName, "gamma"), Item::PushedNetHostName, "gamma.lan"),
           Item::PushedRarazizeHostName, "server2.lan");
    // A name for the records alone, next to a pushed one. It must lose: the client ends up as
    // "gamma" whether it was contacted or not, and after a failed push it stays "alpha".
    rename(all, Item::RecordedClientName, "ignored");
    // Used for the case with a running job, where the rename must be turned down before the client
    // hears of it.
    RequestItems nameOnly = forAlpha();
    rename(nameOnly, Item::PushedClientName, "gamma");
    // Asking to push the name alpha already has is answered as a taken name. This differs from the
    // rename in the records, where the current name succeeds and writes nothing.
    RequestItems currentName = forAlpha();
    rename(currentName, Item::PushedClientName, "alpha");
    // The current server host name, on the other hand, is accepted in silence: status 1, no
    // message to the client and no row changed.
    RequestItems currentServer = forAlpha();
    rename(currentServer, Item::PushedRarazizeHostName, "server.lan");
    // The flag stands before the pushed host name and turns it into a rename of the records. The
    // peer would accept the names, yet the case expects it to receive nothing.
    RequestItems noPush = forAlpha().u32(itemId(Item::NoPushRename), 0);
    rename(noPush, Item::PushedNetHostName, "gamma.lan");
    // Beta's host name in other letters. The search for a holder ignores case here too, and it
    // comes before the push, as no message is expected.
    RequestItems takenHost = forAlpha();
    rename(takenHost, Item::PushedNetHostName, "BETA.lan");
    // Adds the client's side to the expectations: what it answers, whether it may be contacted at
    // all and how many messages reached it.
    struct Case {
        const char* name;
        // A reference to one of the requests built above. They are locals of the test and outlive
        // the table, so several cases can share one list.
        const RequestItems& items;
        // An empty list makes the peer receive the message and stay silent, so the case has to
        // wait for the time limit that is shortened at the top.
        std::vector<PeerReply> answers;
        // With 0 the client is contacted. With 4 the records are renamed without a push, and the
        // library hosts follow as they do with the no-push flag.
        int clientStatus;   // APP_Client.status of alpha
        // Makes the loop insert a job for alpha. The rename is then refused with status 0, and the
        // peer must not have received anything.
        bool jobRuns;       // a job of alpha runs
        // A push that fails gives 14; a request turned down before the push gives 0.
        uint32_t status;    // the reply's status; 1 renamed
        std::string text;   // and its text
        std::string names;  // alpha's names after
        // Counted for this case alone. A silent client and one that hangs up count as 1, since the
        // message did reach them.
        size_t pushes;      // messages the client received
        // The order of the comments tells which way was taken. After a push the registry keys come
        // first, then host name, name and server host name; without one it is name, host name,
        // server host name.
        std::vector<std::string> alerts;
        // The pushed rename leaves three audits: one for each registry key, booked on client 6,
        // and then the request's own on client 5. The single alert gathers the comments of all
        // three.
        const char* outcome;
    };
    // The first case must stay first and must be pushed, because the check after the loop takes
    // the oldest message the peer received to be the one of this full rename.
    const Case cases[] = {
        {"every name, taken by the client",
         all,
         {taken},
         0,
         false,
         1,
         "",
         "gamma gamma.lan server2.lan",
         1,
         changeAlert({"  53000376 [] [web.lan]", "  55000F01 [Qr8WebSearchClient] [nVDv9EONMJNAKLUFKOCCIQ] [gamma.lan]",
                      "  55000F01 [Qr8WebSearchClient] [sZQr8WEBSERVERMACHINENAME] [gamma]",
                      "  530000CB [alpha.lan] [gamma.lan]", "  530000CC [alpha] [gamma]",
                      "  530000CD [server.lan] [server2.lan]"}),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
- APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=6 name=beta simOperatingSystemId=2 net_hostname=beta.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=128 releaseId=15 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=2 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
+ KzEntityRegistryKeys id=1 entityType=3 entityId=6 keyPath=Qr8WebSearchClient keyName=nVDv9EONMJNAKLUFKOCCIQ valueType=REG_DWORD value=gamma.lan protectedValue= comment= modified=<time>
+ KzEntityRegistryKeys id=2 entityType=3 entityId=6 keyPath=Qr8WebSearchClient keyName=sZQr8WEBSERVERMACHINENAME valueType=REG_DWORD value=gamma protectedValue= comment= modified=<time>
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000F01 text=Additional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]
audit operation=0x54000111 userId=1 entityType=3 entityId=6 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000F01 text=Additional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000376 text=0x53000376 (, web.lan)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\nAdditional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]\nAdditional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CC (alpha, gamma)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=2 text=Qr8WebSearchClient
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=2 text=nVDv9EONMJNAKLUFKOCCIQ
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=2 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=Qr8WebSearchClient
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=sZQr8WEBSERVERMACHINENAME
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=3 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=4 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=4 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=5 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=5 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=6 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=6 text=server2.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000376 (, web.lan); Additional setting [nVDv9EONMJNAKLUFKOCCIQ] of [Qr8WebSearchClient] added with value [gamma.lan]; Additional setting [sZQr8WEBSERVERMACHINENAME] of [Qr8WebSearchClient] added with value [gamma]; 0x530000CB (alpha.lan, gamma.lan); 0x530000CC (alpha, gamma); 0x530000CD (server.lan, server2.lan)]
)"},
        {"a client that refuses the names",
         all,
         {refusedByClient},
         0,
         false,
         14,
         EvEvent().evPrintf(Msg::NewNameRefused),
         unchanged,
         1,
         changeAlert({"  53000376 [] [web.lan]"}),
         R"(answer: legacy, result 1
status code 14 request 0x29: The client refused the new name.
rows:
+ APP_ClientProp id=4 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000376 text=0x53000376 (, web.lan)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1 text=web.lan
log:
error EvAppMgr::onMsgSetClientProperties: Client [gamma.lan] refused its new names
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000376 (, web.lan)]
)"},
        {"a client that fails",
         all,
         {refused},
         0,
         false,
         14,
         pushFailed,
         unchanged,
         1,
         changeAlert({"  53000376 [] [web.lan]"}),
         R"(answer: legacy, result 1
status code 14 request 0x29: The new name could not be pushed to the client.
rows:
+ APP_ClientProp id=5 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000376 text=0x53000376 (, web.lan)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1 text=web.lan
log:
error EvAppMgr::onMsgSetClientProperties: Client [gamma.lan] refused its new names
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000376 (, web.lan)]
)"},
        {"a client that drops the session",
         all,
         {ClientPeer::hangUp()},
         0,
         false,
         14,
         pushFailed,
         unchanged,
         1,
         changeAlert({"  53000376 [] [web.lan]"}),
         R"(answer: legacy, result 1
status code 14 request 0x29: The new name could not be pushed to the client.
rows:
+ APP_ClientProp id=6 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000376 text=0x53000376 (, web.lan)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1 text=web.lan
log:
error EvAppMgr::onMsgSetClientProperties: Client [gamma.lan] did not take its new names: the client machine closed the session
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000376 (, web.lan)]
)"},
        {"a client that does not answer",
         all,
         {},
         0,
         false,
         14,
         pushFailed,
         unchanged,
         1,
         changeAlert({"  53000376 [] [web.lan]"}),
         R"(answer: legacy, result 1
status code 14 request 0x29: The new name could not be pushed to the client.
rows:
+ APP_ClientProp id=7 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000376 text=0x53000376 (, web.lan)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1 text=web.lan
log:
error EvAppMgr::onMsgSetClientProperties: Client [gamma.lan] did not take its new names: it did not answer
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000376 (, web.lan)]
)"},
        {"a job of the client runs",
         nameOnly,
         {taken},
         0,
         true,
         0,
         EvEvent().evPrintf(Msg::ClientRenameJobsRunning),
         unchanged,
         0,
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client cannot be renamed while its jobs are running, or the job manager could not tell.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: JM indicates jobs are running for client [5].
)"},
        {"the client's own name",
         currentName,
         {taken},
         0,
         false,
         0,
         EvEvent().evPrintf(Msg::ClientNameExists),
         unchanged,
         0,
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows: none
records: none
)"},
        {"a host name another client holds",
         takenHost,
         {taken},
         0,
         false,
         0,
         EvEvent().evPrintf(Msg::ClientNameExists),
         unchanged,
         0,
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: A client with that name already exists.
rows: none
records: none
)"},
        {"the current server host name contacts nobody",
         currentServer,
         {taken},
         0,
         false,
         1,
         "",
         unchanged,
         0,
         {},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a client that is not contacted",
         all,
         {taken},
         4,
         false,
         1,
         "",
         "gamma gamma.lan server2.lan",
         0,
         changeAlert({"  53000376 [] [web.lan]", "  530000CC [alpha] [gamma]", "  530000CB [alpha.lan] [gamma.lan]",
                      "  530000CD [server.lan] [server2.lan]"}),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=4 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=gamma simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server2.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=4 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=8 componentNameId=5 attrName=Web Search Server For Webclient attrType=1 attrVal=web.lan created=<time> modified=0 hjpId=0
+ APP_ClientProp id=9 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=alpha.lan
+ MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=gamma.lan
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000376 text=0x53000376 (, web.lan)
  messageId=0x5500022A text1=alpha text2=gamma text=0x5500022A
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
  messageId=0x5500022C text1=server.lan text2=server2.lan text=0x5500022C
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000376 (, web.lan)\n0x530000CC (alpha, gamma)\n0x530000CB (alpha.lan, gamma.lan)\n0x530000CD (server.lan, server2.lan)
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000376 argumentType=11 sequence=1 text=web.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x530000CC argumentType=11 sequence=2 text=gamma
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=3 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=3 text=gamma.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=4 text=server.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CD argumentType=11 sequence=4 text=server2.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000376 (, web.lan); 0x530000CC (alpha, gamma); 0x530000CB (alpha.lan, gamma.lan); 0x530000CD (server.lan, server2.lan)]
)"},
        {"the no-push flag",
         noPush,
         {taken},
         0,
         false,
         1,
         "",
         "alpha gamma.lan server.lan",
         0,
         changeAlert({"  530000CB [alpha.lan] [gamma.lan]"}),
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=alpha.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_Client id=5 name=alpha simOperatingSystemId=1 net_hostname=gamma.lan client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName=server.lan clientDescription=first client jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=16 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=
+ APP_ClientProp id=10 componentNameId=5 attrName=DataPipeInterface attrType=1 attrVal=gamma.lan created=<time> modified=0 hjpId=0
- MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=alpha.lan
+ MMLibraryHostInfo id=1 LibraryId=1 ClientId=5 nethostname=gamma.lan
- archPipeLine id=1 clientId=5 hostName=alpha.lan
+ archPipeLine id=1 clientId=5 hostName=gamma.lan
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500022B text1=alpha.lan text2=gamma.lan text=0x5500022B
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CB (alpha.lan, gamma.lan)
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=alpha.lan
  eventMessageId=0x4A00003F commentMessageId=0x530000CB argumentType=11 sequence=1 text=gamma.lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000CB (alpha.lan, gamma.lan)]
)"},
    };
    // Each round arms the peer, prepares the client's status and perhaps a job, and restores all
    // of it at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the answers of the previous round; it has to happen before the request, which
        // waits for the reply.
        peer.on(type, c.answers);
        // The peer keeps the messages of all rounds, so the number before the request is
        // remembered and subtracted later.
        const size_t pushesBefore = peer.received().size();
        // Written in every round, also with 0, so the status 4 of one case does not carry over to
        // the next and needs no reset below.
        sql("UPDATE APP_Client SET status = ?1 WHERE id = 5", {c.clientStatus});
        // Two rows are needed: the job itself and the statistics that tie it to one of alpha's
        // applications.
        if (c.jobRuns) {
            // Job 70 belongs to server 2, like the client.
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
            // The job is attached to the lowest application id found for alpha. As an aggregate
            // without grouping, the SELECT yields exactly one row, so one statistics row is
            // inserted.
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) SELECT 70, 2, min(id) FROM APP_Application WHERE "
                "clientId = 5");
        }
        // Comes after the status and the job are written, as those would otherwise be listed among
        // the changed rows.
        const RowSnapshot before = RowSnapshot::take();
        // Sent as the fixture's default user; the expected alerts name user 1.
        const LegacyAnswer answer = send(c.items);
        // Both snapshots lie close around the request, and the checks that follow read the tables
        // directly.
        EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), c.outcome);
        // Compared exactly, since 0, 1 and 14 are three different endings here.
        EXPECT_EQ(answer.reply.status(), c.status);
        // An exact comparison: the tables above give complete texts, and the success is expected
        // to carry none.
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // On each failure this has to show the starting names, which proves that the records wait
        // for the client's consent.
        EXPECT_EQ(column("SELECT name || ' ' || net_hostname || ' ' || oqHostName FROM APP_Client WHERE id = 5"),
                  std::vector<std::string>{c.names});
        // Tells apart a rename refused before the push, with 0, from one that the client turned
        // down, with 1.
        EXPECT_EQ(peer.received().size() - pushesBefore, c.pushes);
        // After a failed push the list ends with the web server comment, so no rename is reported
        // that did not happen.
        EXPECT_EQ(recordedAlerts(), c.alerts);
        // Derived from the expected names: true for the two full renames and for the no-push case,
        // whose name stays "alpha" while its host name changes.
        const bool hostFollowed = c.names.find("gamma.lan") != std::string::npos;
        // The pipeline follows the host name in all three successful renames, regardless of how
        // the name got there.
        EXPECT_EQ(column("SELECT hostName FROM archPipeLine"),
                  std::vector<std::string>{hostFollowed ? "gamma.lan" : "alpha.lan"});
        // The same question with one more condition. For the full push the host name is gamma.lan
        // and one message was sent, so the entry is expected to keep alpha.lan; for the client
        // that was not contacted it changes.
        EXPECT_EQ(column("SELECT nethostname FROM MMLibraryHostInfo"),
                  std::vector<std::string>{hostFollowed && c.pushes == 0 ? "gamma.lan" : "alpha.lan"})
            << "the library hosts follow a host name written without a push";
        // Holds for the first case alone: the others either fail, or succeed without a message.
        const bool pushedAll = c.status == 1 && c.pushes == 1;
        // Beta has no server host name of its own, so an empty text means that the link to alpha
        // had no effect.
        EXPECT_EQ(column("SELECT oqHostName FROM APP_Client WHERE id = 6"),
                  std::vector<std::string>{pushedAll ? "server2.lan" : ""})
            << "the server host name of the virtual machines follows a push";
        // Two keys are expected for the web-search client beta, one holding alpha's new host name
        // and one its new name; the number of rows is checked here and their values in the
        // outcome.
        EXPECT_EQ(column("SELECT value FROM KzEntityRegistryKeys WHERE entityId = 6 ORDER BY keyName").size(),
                  pushedAll ? 2u : 0u)
            << "the web-search clients of the renamed web server";
        // Alpha's names are the starting point of every case and are set back even after a
        // failure.
        sql("UPDATE APP_Client SET name = 'alpha', net_hostname = 'alpha.lan', oqHostName = 'server.lan' WHERE id = 5");
        // Beta was changed by the full push alone, but an unconditional reset keeps the rounds
        // independent.
        sql("UPDATE APP_Client SET oqHostName = '' WHERE id = 6");
        sql("UPDATE archPipeLine SET hostName = 'alpha.lan'");
        sql("UPDATE MMLibraryHostInfo SET nethostname = 'alpha.lan'");
        // Restricted to alpha on purpose: the property that makes beta a web-search client was
        // seeded once for all rounds and has to survive.
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
        // The job rows are removed with the records; a job left behind would block each later
        // rename.
        for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "EvAlertComments", "EvAlerts",
                                  "KzEntityRegistryKeys", "JMJobStats", "JMJobInfo"})
            sql(std::string("DELETE FROM ") + table);
    }
    // Holds the messages of all rounds, oldest first.
    const std::vector<PeerMessage> pushes = peer.received();
    // front() on an empty list is undefined, so the test stops here if nothing arrived.
    ASSERT_FALSE(pushes.empty());
    // The client id in big-endian form is followed by zero-terminated texts. The length 42 is
    // written out because the literal contains zeros and would otherwise end after gamma.lan: 10 +
    // 6 + 6 + 7 + 12 bytes for the five texts, and one more zero for an empty text at the end.
    EXPECT_EQ(pushes.front().payload,
              ClientPeer::be32(5) + std::string("gamma.lan\0alpha\0gamma\0server\0server2.lan\0\0", 42));
    // The settings file is known to the whole process, while the peer and the file end with this
    // test.
    KZPlatformInfo::setSettingsFile("");
}

// A web-search client whose keys cannot be saved after the push fails the
// rename as a record that cannot be written does: status 14 without text,
// the host name written for the push stays, the other names and the keys
// are not written.
TEST_F(ClientPropertyRequestTest, AWebSearchKeyNotSavedFailsThePushedRename) {
    // A client that takes its names, so the failure tested here can come from the database alone.
    ClientPeer peer;
    // Needed for the new host name too, under which the push is sent.
    reachAlphaThrough(peer);
    // The same link as in the test above: beta is a web-search client of alpha, which leads to the
    // two key writes that the faults aim at.
    sql("INSERT INTO APP_ClientProp (componentNameId, attrName, attrVal, modified) VALUES (6, 'WebSearchClient Web "
        "Server Client', '5', 0)");
    // Selects the message that announces new names.
    const uint32_t type = KZRemoteClientUpdate::kUpdateNames;
    // Registered once, ahead of the loop, for both rounds.
    peer.on(type, {ClientPeer::single(type + 1, ClientPeer::be32(0))});
    // The web server setting comes first and is stored before the push, so it is the one change
    // that each round may report.
    RequestItems request = forAlpha().text(itemId(Item::WebServerForWebclient), "web.lan");
    // Both pushed names are given because they end differently: the host name is written before
    // the keys are saved, the name after them.
    rename(rename(request, Item::PushedClientName, "gamma"), Item::PushedNetHostName, "gamma.lan");
    constexpr int kWrites = 2;  // the two keys of the one web-search client
    // First breaks the first of the two key writes, Last the second. The second round is the
    // telling one, since one key has been written by then and must disappear again.
    for (FaultAt at : {FaultAt::First, FaultAt::Last}) {
        // The fault needs the table and the number of writes expected there to find the write it
        // should hit; kWrites therefore has to keep step with the keys saved per web-search
        // client.
        const WriteFault fault = WriteFault::at(at, "KzEntityRegistryKeys", kWrites);
        SCOPED_TRACE(fault.name);
        // The request runs while the fault is in force, and the checks below run after it, so they
        // can read and restore the tables freely.
        const LegacyAnswer answer = underFault(fault, dbPath(), [&] { return send(request); });
        // Stops the test before the status is read if the answer is not the only one.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        // The same status as for a push that failed, although the client has accepted its names.
        EXPECT_EQ(answer.reply.status(), 14u);
        // No text comes with it, which sets this failure apart from the refusals by the client.
        EXPECT_EQ(answer.reply.statusText(), "");
        // The two columns disagree on purpose: the host name written for the push stays, while the
        // client's name was still to come when the keys failed.
        EXPECT_EQ(column("SELECT name || ' ' || net_hostname FROM APP_Client WHERE id = 5"),
                  std::vector<std::string>{"alpha gamma.lan"});
        // Empty in both rounds. When the last write is the one that fails, the first key is gone
        // as well, so the two keys are stored together or not at all.
        EXPECT_TRUE(column("SELECT value FROM KzEntityRegistryKeys").empty());
        // The host name that did stay is not commented; the alert holds just the setting from
        // before the push.
        EXPECT_EQ(recordedAlerts(), changeAlert({"  53000376 [] [web.lan]"}));
        // The host name has to be put back, or the second round would find gamma.lan as the
        // current one.
        sql("UPDATE APP_Client SET name = 'alpha', net_hostname = 'alpha.lan' WHERE id = 5");
        // Removes what was stored for alpha and keeps beta's link, which the second round needs.
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
        // recordedAlerts() reads the whole table, so the first round's alert must not be there in
        // the second.
        for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "EvAlertComments", "EvAlerts"})
            sql(std::string("DELETE FROM ") + table);
    }
    // The peer ends with this test, so its directory entries are withdrawn.
    KZPlatformInfo::setSettingsFile("");
}

// A setting that cannot be stored ends the request with the dispatcher's
// failure: the settings before it stay, commented and audited; neither it
// nor the ones after it are written or named.
TEST_F(ClientPropertyRequestTest, ASettingNotStoredFailsTheRequest) {
    // Opens the audit in the two cases where something was stored before the fault.
    const std::string header = "550000CA 0 0  ";
    // Three settings that each store one row in the same table. Moving the fault from the first to
    // the last write makes it possible to see where the request stops.
    const RequestItems request = forAlpha()
                                     .u32(itemId(Item::JobPriority), 7)
                                     .u32(itemId(Item::PruneByPercentage), 90)
                                     .u32(itemId(Item::PruneByDays), 30);
    // Tells the fault how many writes to expect, so that First, Middle and Last hit the job
    // priority, the percentage and the days.
    constexpr int kWrites = 3;  // one property row each
    // Once a setting has been kept, its property, alert, audit and the job priority's event are
    // all present, so the middle and the last fault change the same tables.
    const std::vector<std::string> records = {"APP_ClientProp", "EvAlertComments",  "EvAlerts",
                                              "EvEvents",       "EvGuiAuditParams", "EvGuiAudits"};
    // The table in which the faults strike.
    const std::string table = "APP_ClientProp";
    // The request is the same for every case, so a case consists of the fault and of what is left
    // after it.
    struct Case {
        // Also gives the case its name through fault.name.
        WriteFault fault;
        // Empty for the first write and for the held lock, where the request ends before anything
        // is stored.
        std::vector<std::string> changed, alerts, audit;
        // The log line names the setting that failed, which the answer's text does not do.
        const char* outcome;
    };
    // The fault on the middle write leaves the priority, the one on the last write the priority
    // and the percentage, each with comment and audit entry. These report code 19, the constraint
    // error. With the lock held the transaction cannot even start, and the code is 5, SQLite's
    // busy result. The property ids 1, then 2 and 3, show that deleted rows do not free their ids.
    const Case cases[] = {
        {WriteFault::at(FaultAt::First, table, kWrites), {}, {}, {}, R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Error [19] returned when setting [Client Job priority].
)"},
        {WriteFault::at(FaultAt::Middle, table, kWrites),
         records,
         changeAlert({"  530000C2 [0] [7]"}),
         {header, "55000221 0 7  "},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=Job Priority attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000221 value2=7 text=0x55000221
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C2 (0, 7)
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1 text=7
event severity=1 messageId=0x23000107 text=The job priority of client [alpha] was set to [7].
log:
error EvAppMgr::onMsgSetClientProperties: Error [19] returned when setting [Prune job results by Percentage].
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C2 (0, 7)]
)"},
        {WriteFault::at(FaultAt::Last, table, kWrites),
         records,
         changeAlert({"  530000C2 [0] [7]", "  530000C6 [90] [0]"}),
         {header, "55000221 0 7  ", "55000227 90 0  "},
         R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows:
+ APP_ClientProp id=2 componentNameId=5 attrName=Job Priority attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=DiskFullPercent attrType=7 attrVal=90 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000221 value2=7 text=0x55000221
  messageId=0x55000227 value1=90 text=0x55000227
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000C2 (0, 7)\n0x530000C6 (90, 0)
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000C2 argumentType=8 sequence=1 text=7
  eventMessageId=0x4A00003F commentMessageId=0x530000C6 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530000C6 argumentType=8 sequence=2 text=90
  eventMessageId=0x4A00003F commentMessageId=0x530000C6 argumentType=8 sequence=2
event severity=1 messageId=0x23000107 text=The job priority of client [alpha] was set to [7].
log:
error EvAppMgr::onMsgSetClientProperties: Error [19] returned when setting [Prune job results by days].
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000C2 (0, 7); 0x530000C6 (90, 0)]
)"},
        {WriteFault::heldLock(), {}, {}, {}, R"(answer: legacy, result 1
status code 0 request 0x29: The client properties could not be set.
rows: none
records: none
log:
error EntityStore: cannot start a transaction: database is locked
error EvAppMgr::onMsgSetClientProperties: Error [5] returned when setting [Client Job priority].
)"},
    };
    // The request object is shared by all rounds; nothing but the fault changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault.name);
        // Answer and row changes are taken together around the request while the fault is active.
        // The bindings are used after it has been lifted.
        const auto [answer, changes] = changesUnderFault(c.fault, dbPath(), [&] { return send(request); });
        // One answer, even though the handler stops in the middle of its items.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        // Plain failure status, also when earlier settings were stored.
        EXPECT_EQ(answer.reply.status(), 0u);
        // The text is the same for all faults; which setting failed can be told from the log
        // alone.
        EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::ClientPropertiesNotSet));
        // Shows that stopping early does not roll back the settings already stored.
        EXPECT_EQ(changes.tables(), c.changed) << changes.describe();
        // Fixes the log line with the name of the failed setting and its error code.
        EXPECT_EQ(outcome(answer, changes), c.outcome);
        // A setting that failed must not be commented: after the last fault the list ends with the
        // percentage.
        EXPECT_EQ(recordedAlerts(), c.alerts);
        // The audit has to name the same settings as the alert, no more and no fewer.
        EXPECT_EQ(auditEntries(), c.audit);
        // The days are the last setting of the request, so no fault lets them through.
        EXPECT_EQ(clientProperty("AgingDays"), "") << "never reached or never stored";
        // Events are cleared here too, so the job priority's event of one round does not remain
        // for the next.
        for (const char* table : {"EvGuiAuditParams", "EvGuiAudits", "EvAlertComments", "EvAlerts", "EvEvents"})
            sql(std::string("DELETE FROM ") + table);
        // With the priority 7 still stored, the next round would see no difference, skip that
        // write, and the fault would strike at another setting.
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
    }
}

// Follows three settings of different kinds, a number, a text and a switch, to the value that is
// read back for each, and sees that their comments keep the order of the request.
TEST_F(ClientPropertyRequestTest, StoresWhatItChanged) {
    // Sent without naming a user, so the fixture's default applies; changeAlert() below expects it
    // to be user 1.
    const LegacyAnswer answer = send(forAlpha()
                                         .u32(itemId(Item::JobPriority), 7)
                                         .text(itemId(Item::CenteraResourceFile), "res.txt")
                                         .u32(itemId(Item::ContentIndexingEnabled), 1));
    // The stored values are worth comparing just when the request was accepted, so this stands
    // first.
    EXPECT_TRUE(edited(answer));
    // Numbers are stored as decimal text, hence the comparison with "7".
    EXPECT_EQ(clientProperty("Job Priority"), "7");
    EXPECT_EQ(clientProperty("Centera Resource File"), "res.txt");
    // A switch is stored as "1", in the same text column as the numbers.
    EXPECT_EQ(clientProperty("Content Indexing Enabled"), "1");
    // Of the three settings just the job priority raises an event, so the list has exactly one
    // line.
    EXPECT_EQ(recordedEvents(),
              (std::vector<std::string>{"1 23000107 0 0 The job priority of client [alpha] was set to [7]."}))
        << "the job priority's event";
    // One alert for the whole request. Each comment shows its own form: old and new number, old
    // and new text, and for the switch the old state 0 alone.
    EXPECT_EQ(recordedAlerts(), changeAlert({"  530000C2 [0] [7]", "  530000C1 [] [res.txt]", "  530001EE [0]"}));
}

// A text that fills the walker's copy buffer has no terminator after it.
TEST_F(ClientPropertyRequestTest, ReadsATextThatFillsTheCopyBufferWithinItsItem) {
    // As long as the buffer itself, so a copy of it leaves no room for a closing zero. Reading on
    // until a zero is found would run past the item.
    const std::string partition(LegacyCall::kCopyBufferSize, 'p');
    // The length passed is that of the text alone, so the item holds no terminator either.
    EXPECT_TRUE(edited(send(forAlpha().add(itemId(Item::AltCachePartition), partition.data(), partition.size()))));
    const std::string stored = clientProperty("Alt Cache Partition");
    // Needed for the next comparison to mean anything: an empty text would equal the first zero
    // characters of the partition.
    EXPECT_FALSE(stored.empty());
    // Compares as many characters as were kept. A stray byte from behind the item would differ
    // from 'p' or would make the stored text longer than the partition, and both fail.
    EXPECT_EQ(stored, partition.substr(0, stored.size())) << "the store keeps its own length; nothing beyond the item";
}

using SettingsDocument = EVGui::GenericXMLClientProperty;
namespace Fields = EVGui::GenericXMLClientPropertyFields;

// Adds one additional setting to the document. The expected comment shows its path, name and
// value, "EvMgrS", "LogLevel" and "5", and the saved row its type as well.
void addRegistryKey(SettingsDocument& document) {
    namespace Key = EVGui::RegistryKeyInfoFields;
    // Filled as a local value and then appended to the list inside the document.
    EVGui::RegistryKeyInfo key;
    key.setstring(Key::keyName, "LogLevel");
    key.setstring(Key::type, "REG_DWORD");
    key.setstring(Key::value, "5");
    key.setstring(Key::path, "EvMgrS");
    // The list lies two levels down: the document's registry record holds the list of keys. Both
    // steps pass true because a fresh document contains neither of them yet.
    document.getObjectAccessor<EVGui::RegistryTaskResp>(true, Fields::registryKeys)
        ->getlistobject<EVGui::RegistryKeyInfo>(EVGui::RegistryTaskRespFields::registryKeys, true)
        ->push_back(key);
}

// Takes the cache size as a 64-bit number, so a case can send one that does not fit into a signed
// 32-bit value.
void setDeDuplication(SettingsDocument& document, int64_t enabled, int64_t bufferCacheSize) {
    namespace DeDup = EVGui::DeDuplicationPropertyFields;
    // Asking again for the same record of a document reaches the one already there; a case below
    // uses this to add a further field after calling this function.
    auto* dedup = document.getObjectAccessor<EVGui::DeDuplicationProperty>(true, Fields::deDupProperty);
    // Written also when it is 0, so the document always carries the field and the receiver has to
    // compare it with the stored state.
    dedup->setint64(DeDup::enableDeDuplication, enabled);
    // A size of 0 equals what is read when nothing has been stored, and so counts as unchanged.
    dedup->setint64(DeDup::bufferCacheSize, bufferCacheSize);
}

// Long enough that a random stored form cannot contain it by chance.
constexpr const char* kRmsPassword = "rms-decrypt-secret";

// Fills in a decryption flag, an address and a user with a password. The four are stored in the
// order flag, user name, password, address, and the failure cases stop that sequence at each of
// its steps.
void setRightsManagement(SettingsDocument& document) {
    namespace Rms = EVGui::RightManagementServiceFields;
    // Creates the rights management record inside the document.
    auto* rms = document.getObjectAccessor<EVGui::RightManagementService>(true, Fields::rmsProperties);
    rms->setint64(Rms::decryptDocumentsForCI, 1);
    rms->setstring(Rms::smtpAddress, "rms@lan");
    // The user is a record of its own within the rights management record, with name and password
    // side by side.
    auto* user = rms->getObjectAccessor<Common::UserPassword>(true, Rms::decryptUser);
    user->setstring(Common::UserPasswordFields::userName, "svc");
    // The password goes in through the setter for protected texts, not as a plain string like the
    // user name.
    user->setpstringobject(Common::UserPasswordFields::password, FkProtectedText{kRmsPassword, 1});
}

// The parameter goes into the enabling field alone. The limit and the threshold are set either
// way, so that a document with apply 0 shows whether the receiver honours the flag.
void setThrottling(SettingsDocument& document, int64_t apply) {
    namespace Throttle = EVGui::ThrottleJobOptionFields;
    auto* throttle = document.getObjectAccessor<EVGui::ThrottleJobOption>(true, Fields::throttleJobOption);
    // With 0 the case expects no limit to be stored although one is given two lines further on.
    throttle->setint64(Throttle::throttleEnabled, apply);
    // The limit is stored before the threshold. When the threshold is refused, the limit stays and
    // is commented.
    throttle->setint64(Throttle::limitRunningJobs, 1);
    // The value whose write is refused in the throttling case.
    throttle->setint64(Throttle::dataThreshold, 50);
}

// The client-settings document, split over two items: each record applied
// by its own rules, with its comments and audit entries.
TEST_F(ClientPropertyRequestTest, AppliesTheClientSettingsDocument) {
    // Can appear twice in one expected audit list, because registry keys are audited apart from
    // the rest of the document.
    const std::string header = "550000CA 0 0  ";
    // A case fills a settings document instead of listing items, as all these settings travel as
    // one XML text.
    struct Case {
        const char* name;
        // Holds either a lambda or one of the functions above by its name, such as
        // setRightsManagement.
        std::function<void(SettingsDocument&)> fill;
        // Runs before the first snapshot, so its effect is not counted as a change of the request.
        // Null when the seeded state will do.
        const char* setup;            // SQL run before the request
        // Aims at one step of a record's sequence; null lets every write through.
        const char* refusedProperty;  // a stored property whose writes fail
        // Compared in full. Each kind of record has its own failure text, so the text alone tells
        // which one could not be saved.
        std::string status;           // the failure text; empty: done
        // When a step fails, these hold the steps before it and nothing of the failed one.
        std::vector<std::string> alerts, audit;
        // Pairs of property name and expected value, where an empty value says that the property
        // must not be there.
        std::vector<std::pair<std::string, std::string>> stored;
        // The sealed password appears as a mark, because its stored bytes differ from run to run.
        const char* outcome;
    };
    // The rights management cases refuse the flag, the user name, the password and the address in
    // turn, and the comments kept grow from none to three. The last case stores a flag that is not
    // a number beforehand, so the request already fails at reading the old value and writes
    // nothing.
    const Case cases[] = {
        {"registry keys audited each on its own, then deduplication with a wide cache size",
         [](SettingsDocument& d) {
             // The key is saved and audited on its own, so the expected audit reads header, key,
             // header, deduplication. The alert still gathers both in one list.
             addRegistryKey(d);
             // 0x80000000 is 2147483648, one more than a signed 32-bit number can hold. It is
             // stored as -2147483648, and the comment prints the same value widened to 64 bits
             // without a sign: 2^64 - 2^31 = 18446744071562067968.
             setDeDuplication(d, 1, 0x80000000LL);
         },
         nullptr,
         nullptr,
         "",
         changeAlert({"  55000F01 [EvMgrS] [LogLevel] [5]", "  5500026D [alpha]",
                      "  55000271 [alpha] [0] [18446744071562067968]"}),
         {header, "55000F01 0 0  ", header, "5500026D 0 0  ", "55000271 0 0  "},
         {{"DeDup Enabled", "1"}, {"Buffer Cache Size", "-2147483648"}},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=DeDup Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=Buffer Cache Size attrType=7 attrVal=-2147483648 created=<time> modified=0 hjpId=0
+ KzEntityRegistryKeys id=1 entityType=3 entityId=5 keyPath=EvMgrS keyName=LogLevel valueType=REG_DWORD value=5 protectedValue= comment= modified=<time>
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000F01 text=Additional setting [LogLevel] of [EvMgrS] added with value [5]
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500026D text=0x5500026D (alpha)
  messageId=0x55000271 text=0x55000271 (alpha, 0, 18446744071562067968)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=Additional setting [LogLevel] of [EvMgrS] added with value [5]\n0x5500026D (alpha)\n0x55000271 (alpha, 0, 18446744071562067968)
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=1 text=EvMgrS
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=1 text=LogLevel
  eventMessageId=0x4A00003F commentMessageId=0x55000F01 argumentType=11 sequence=1 text=5
  eventMessageId=0x4A00003F commentMessageId=0x5500026D argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5500026D argumentType=11 sequence=2 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=11 sequence=3 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=8 sequence=3 text=18446744071562067968
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [Additional setting [LogLevel] of [EvMgrS] added with value [5]; 0x5500026D (alpha); 0x55000271 (alpha, 0, 18446744071562067968)]
)"},
        {"rights management on a Windows client, the password kept in its stored form",
         setRightsManagement,
         nullptr,
         nullptr,
         "",
         changeAlert({"  5500025F [1]", "  55000261 [] [svc]", "  55000262 [0]", "  550002A1 [] [rms@lan]"}),
         {header, "5500025F 0 1  ", "55000261 0 0  ", "55000262 0 0  ", "550002A1 0 0  rms@lan"},
         {{"RMS Document Decrypt User Name", "svc"}, {"RMS SMTP Address", "rms@lan"}},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=3 componentNameId=5 attrName=Decrypt RMS Document For CI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=4 componentNameId=5 attrName=RMS Document Decrypt User Name attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=5 componentNameId=5 attrName=RMS Document Decrypt User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_ClientProp id=6 componentNameId=5 attrName=RMS SMTP Address attrType=1 attrVal=rms@lan created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500025F value2=1 text=0x5500025F
  messageId=0x55000261 text=0x55000261 (, svc)
  messageId=0x55000262 text=0x55000262
  messageId=0x550002A1 text2=rms@lan text=0x550002A1
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x5500025F (1)\n0x55000261 (, svc)\n0x55000262 (0)\n0x550002A1 (, rms@lan)
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=11 sequence=2 text=svc
  eventMessageId=0x4A00003F commentMessageId=0x55000262 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000262 argumentType=5 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x550002A1 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x550002A1 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x550002A1 argumentType=11 sequence=4 text=rms@lan
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x5500025F (1); 0x55000261 (, svc); 0x55000262 (0); 0x550002A1 (, rms@lan)]
)"},
        {"no rights management nor registry keys on a client of system 3",
         [](SettingsDocument& d) {
             // The setup gives the client operating system 3. The very record that stores four
             // properties on the seeded system must be passed over here without an error.
             setRightsManagement(d);
             // The registry key is passed over too, and the request still counts as done.
             addRegistryKey(d);
         },
         "UPDATE APP_Client SET simOperatingSystemId = 3 WHERE id = 5",
         nullptr,
         "",
         {},
         {},
         {{"RMS SMTP Address", ""}},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"job throttling with an Oracle agent: a threshold that cannot be stored fails the request, uncommented",
         [](SettingsDocument& d) { setThrottling(d, 1); },
         nullptr,
         "Throttle Data Threshold",
         "The job throttling settings of client [alpha] could not be saved.",
         changeAlert({"  55000317 [alpha]"}),
         {header, "55000317 0 0  "},
         {{"Limit Running Jobs", "1"}, {"Throttle Data Threshold", ""}},
         R"(answer: legacy, result 1
status code 0 request 0x29: The job throttling settings of client [alpha] could not be saved.
rows:
+ APP_ClientProp id=7 componentNameId=5 attrName=Limit Running Jobs attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000317 text=0x55000317 (alpha)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x55000317 (alpha)
  eventMessageId=0x4A00003F commentMessageId=0x55000317 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000317 argumentType=11 sequence=1 text=alpha
log:
error EvAppMgr::setThrottleJobOptions: Error [19] returned from setThrottleDataThreshold.
error EvAppMgr::onMsgSetClientProperties: Set Throttle job options of Client properties failed.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x55000317 (alpha)]
)"},
        {"throttling without its apply flag and deduplication as stored change nothing",
         [](SettingsDocument& d) {
             // The apply flag is 0, so the limit of 1 that the record carries must not be stored.
             setThrottling(d, 0);
             // Zero for both fields is what a client without stored deduplication settings already
             // has; no row is written for them.
             setDeDuplication(d, 0, 0);
         },
         nullptr,
         nullptr,
         "",
         {},
         {},
         {{"Limit Running Jobs", ""}},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"deduplication whose last setting cannot be stored fails the request",
         [](SettingsDocument& d) {
             // Leaves deduplication off and sets a cache size of 64. The first equals the stored
             // state, so the size is the one change that is kept, commented as going from 0 to 64.
             setDeDuplication(d, 0, 64);
             // Adds the block alignment to the same record. It is stored after the cache size and
             // is the write that the trigger refuses.
             d.getObjectAccessor<EVGui::DeDuplicationProperty>(true, Fields::deDupProperty)
                 ->setint64(EVGui::DeDuplicationPropertyFields::intelligentBlockAlignment, 1);
         },
         nullptr,
         "Intelligent Block Alignment",
         "The deduplication settings of client [alpha] could not be saved.",
         changeAlert({"  55000271 [alpha] [0] [64]"}),
         {header, "55000271 0 0  "},
         {{"Buffer Cache Size", "64"}},
         R"(answer: legacy, result 1
status code 0 request 0x29: The deduplication settings of client [alpha] could not be saved.
rows:
+ APP_ClientProp id=8 componentNameId=5 attrName=Buffer Cache Size attrType=7 attrVal=64 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000271 text=0x55000271 (alpha, 0, 64)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x55000271 (alpha, 0, 64)
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=11 sequence=1 text=alpha
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x55000271 argumentType=8 sequence=1 text=64
log:
error EvAppMgr::setDeDuplicationProperties: Error [19] returned from setIntelligentBlockAlignment.
error EvAppMgr::onMsgSetClientProperties: Set DeDuplication of Client properties failed.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x55000271 (alpha, 0, 64)]
)"},
        {"rights management whose decryption flag cannot be stored fails the request",
         setRightsManagement,
         nullptr,
         "Decrypt RMS Document For CI",
         "The rights management settings of client [alpha] could not be saved.",
         {},
         {},
         {{"Decrypt RMS Document For CI", ""}},
         R"(answer: legacy, result 1
status code 0 request 0x29: The rights management settings of client [alpha] could not be saved.
rows: none
records: none
log:
error EvAppMgr::setRMSClientProperties: Error [19] returned from setDecryptRMSDocumentForCI.
error EvAppMgr::onMsgSetClientProperties: Set RMS of Client properties failed.
)"},
        {"rights management whose decrypting user's name cannot be stored fails the request",
         setRightsManagement,
         nullptr,
         "RMS Document Decrypt User Name",
         "The rights management settings of client [alpha] could not be saved.",
         changeAlert({"  5500025F [1]"}),
         {header, "5500025F 0 1  "},
         {{"RMS Document Decrypt User Name", ""}},
         R"(answer: legacy, result 1
status code 0 request 0x29: The rights management settings of client [alpha] could not be saved.
rows:
+ APP_ClientProp id=9 componentNameId=5 attrName=Decrypt RMS Document For CI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500025F value2=1 text=0x5500025F
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x5500025F (1)
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=5 sequence=1 text=1
log:
error EvAppMgr::setRMSClientProperties: Error [19] returned from setRMSDocumentDecryptUserName.
error EvAppMgr::onMsgSetClientProperties: Set RMS of Client properties failed.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x5500025F (1)]
)"},
        {"rights management whose decrypting user's password cannot be stored fails the request",
         setRightsManagement,
         nullptr,
         "RMS Document Decrypt User Password",
         "The rights management settings of client [alpha] could not be saved.",
         changeAlert({"  5500025F [1]", "  55000261 [] [svc]"}),
         {header, "5500025F 0 1  ", "55000261 0 0  "},
         {{"RMS Document Decrypt User Password", ""}},
         R"(answer: legacy, result 1
status code 0 request 0x29: The rights management settings of client [alpha] could not be saved.
rows:
+ APP_ClientProp id=10 componentNameId=5 attrName=Decrypt RMS Document For CI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=11 componentNameId=5 attrName=RMS Document Decrypt User Name attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500025F value2=1 text=0x5500025F
  messageId=0x55000261 text=0x55000261 (, svc)
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x5500025F (1)\n0x55000261 (, svc)
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=11 sequence=2 text=svc
log:
error EvAppMgr::setRMSClientProperties: Error [19] returned from setRMSDocumentDecryptUserPassword
error EvAppMgr::onMsgSetClientProperties: Set RMS of Client properties failed.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x5500025F (1); 0x55000261 (, svc)]
)"},
        {"rights management whose address cannot be stored fails the request",
         setRightsManagement,
         nullptr,
         "RMS SMTP Address",
         "The rights management settings of client [alpha] could not be saved.",
         changeAlert({"  5500025F [1]", "  55000261 [] [svc]", "  55000262 [0]"}),
         {header, "5500025F 0 1  ", "55000261 0 0  ", "55000262 0 0  "},
         {{"RMS SMTP Address", ""}},
         R"(answer: legacy, result 1
status code 0 request 0x29: The rights management settings of client [alpha] could not be saved.
rows:
+ APP_ClientProp id=12 componentNameId=5 attrName=Decrypt RMS Document For CI attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=13 componentNameId=5 attrName=RMS Document Decrypt User Name attrType=1 attrVal=svc created=<time> modified=0 hjpId=0
+ APP_ClientProp id=14 componentNameId=5 attrName=RMS Document Decrypt User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x5500025F value2=1 text=0x5500025F
  messageId=0x55000261 text=0x55000261 (, svc)
  messageId=0x55000262 text=0x55000262
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x5500025F (1)\n0x55000261 (, svc)\n0x55000262 (0)
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5500025F argumentType=5 sequence=1 text=1
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x55000261 argumentType=11 sequence=2 text=svc
  eventMessageId=0x4A00003F commentMessageId=0x55000262 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x55000262 argumentType=5 sequence=3
log:
error EvAppMgr::setRMSClientProperties: Error [19] returned from setRmsSmtpAddress.
error EvAppMgr::onMsgSetClientProperties: Set RMS of Client properties failed.
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x5500025F (1); 0x55000261 (, svc); 0x55000262 (0)]
)"},
        {"rights management whose stored decryption flag does not read fails the request",
         setRightsManagement,
         "INSERT INTO APP_ClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (5, 'Decrypt RMS "
         "Document For CI', 7, 'yes', 0)",
         nullptr,
         "The rights management settings of client [alpha] could not be saved.",
         {},
         {},
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The rights management settings of client [alpha] could not be saved.
rows: none
records: none
log:
error EvAppMgr::setRMSClientProperties: Error [524291] returned from isDecryptRMSDocumentForCI.
error EvAppMgr::onMsgSetClientProperties: Set RMS of Client properties failed.
)"},
    };
    // Runs every document through the same steps. The rows, the operating system and the records
    // are put back at the end, so that no case builds on another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the trigger is created and before the snapshot is taken.
        if (c.setup) sql(c.setup);
        // Same device as in the first test: the insert of the named property fails with error 19,
        // while the other writes of the record go through.
        if (c.refusedProperty)
            sql(std::string("CREATE TRIGGER refused BEFORE INSERT ON APP_ClientProp WHEN NEW.attrName = '") +
                c.refusedProperty + "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
        // A new document for every case, so fields of an earlier one cannot linger.
        SettingsDocument document;
        c.fill(document);
        std::string xml;
        // Zero means success. An ASSERT, because there would be nothing meaningful to send
        // otherwise.
        ASSERT_EQ(document.serialize(xml, true), 0);
        // The cut falls wherever the middle happens to be, possibly inside a tag or a value. With
        // an odd length the second part is one byte longer.
        const size_t half = xml.size() / 2;
        // Taken after setup and trigger, right before the request.
        const RowSnapshot before = RowSnapshot::take();
        // Neither half can be read as a document by itself. The request succeeds just if the
        // receiver joins the texts of both items in their order before it decodes them.
        const LegacyAnswer answer = send(
            forAlpha().text(itemId(Item::XmlText), xml.substr(0, half)).text(itemId(Item::XmlText), xml.substr(half)));
        // Covers the log as well, where a failed step names both the setter that returned the
        // error and the record it belongs to.
        EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), c.outcome);
        // An empty status marks the cases that should succeed, including those that change
        // nothing.
        if (c.status.empty()) {
            EXPECT_TRUE(edited(answer));
        } else {
            EXPECT_EQ(answer.reply.statusText(), c.status);
        }
        // A record that fails halfway still has its finished steps reported.
        EXPECT_EQ(recordedAlerts(), c.alerts);
        // Holds the separate audit of the registry key as well as the one of the request.
        EXPECT_EQ(auditEntries(), c.audit);
        // Reads the live values; the name is added to the message, since several properties are
        // checked in one loop.
        for (const auto& [name, value] : c.stored) EXPECT_EQ(clientProperty(name), value) << name;
        // Removed before the next case stores the same property, as the rights management record
        // is used again and again.
        sql("DROP TRIGGER IF EXISTS refused");
        // One case sets 3; left in place, rights management and registry keys would be ignored in
        // all the following cases.
        sql("UPDATE APP_Client SET simOperatingSystemId = 1 WHERE id = 5");
        // Clears the records of the round; the stored properties are not among them and are
        // deleted separately below.
        forgetRecords();
        // Also removes the unreadable flag that the last case put there by its setup.
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5");
    }
}

// The table above shows the sealed password as a mark, so this test looks at the stored text
// itself: it has the stored form, does not contain the clear text, and is recognised when the same
// settings arrive again.
TEST_F(ClientPropertyRequestTest, KeepsTheDecryptingUsersPasswordInItsStoredForm) {
    SettingsDocument document;
    // Brings the long password defined further up, whose length rules out a chance match in the
    // stored text.
    setRightsManagement(document);
    std::string xml;
    // The text is kept in a variable because the identical document is sent twice.
    ASSERT_EQ(document.serialize(xml, true), 0);
    // An ASSERT, as the checks below need the property to have been stored.
    ASSERT_TRUE(edited(send(forAlpha().text(itemId(Item::XmlText), xml))));
    // Reads the column as it is, without opening it.
    const std::string stored = clientProperty("RMS Document Decrypt User Password");
    // Would also fail on an empty text, that is, if the password had not been stored at all.
    EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
    // Excludes a stored form that merely wraps the clear text.
    EXPECT_EQ(stored.find(kRmsPassword), std::string::npos);
    // Clears the alert of the first request and leaves the properties, so an alert found below can
    // come from the second request alone.
    forgetRecords();
    // Goes out with the stored password in place. The password must be found equal although it is
    // kept in a form other than the one the document was given.
    EXPECT_TRUE(edited(send(forAlpha().text(itemId(Item::XmlText), xml))));
    // An empty list covers all four settings of the record, the password's comment 55000262
    // included.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "the same settings again change nothing";
}

// A text that breaks off inside its first tag has to fail as a whole: an answer with a text, one
// log line and no row touched.
TEST_F(ClientPropertyRequestTest, RefusesASettingsDocumentThatDoesNotDecode) {
    // Stands before the request so that even an audit or alert row would be noticed.
    const RowSnapshot before = RowSnapshot::take();
    // Has to exist before the request is sent, as it collects the log lines written from then on.
    const EvLogCapture capture;
    // Sent as one item; there is no second one that could complete the tag.
    const LegacyAnswer answer = send(forAlpha().text(itemId(Item::XmlText), "<GenericXMLClientProperty"));
    // The text is a general one about properties that could not be read; the log says that it was
    // the client properties that did not decode.
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(Msg::GUIMSG_SC_OPERATIONFAIL));
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    // Looks at all rows, so not even a refusal alert is allowed.
    EXPECT_TRUE(changes.empty());
    // Puts the outcome together from the changes already at hand.
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), changes), R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be read.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Unserialization of Client properties failed to DB
)");
    // The same line once more, this time from the capture of this test, which is expected to hold
    // no other error.
    EXPECT_EQ(errorLines(capture),
              R"(error EvAppMgr::onMsgSetClientProperties: Unserialization of Client properties failed to DB
)");
}

// The replication log location stays off the volumes of the client's
// replication sources; once stored, the client is told of it.
TEST_F(ClientPropertyRequestTest, MovesTheReplicationLogLocationAndTellsTheClient) {
    // Plays alpha's machine, which is told when the log location has changed.
    ClientPeer peer;
    // Makes the peer known as alpha.lan in the client directory. No other name is entered, and the
    // last case uses that for a client that cannot be found.
    peer.publish("alpha.lan", tempDir().file("platform.ini"));
    // A subclient of alpha with the id 90, to which the source path below is attached.
    seedSubclient(5, 84, 1, 1, "pair").id(90);
    // The path D:\data makes D: a volume in use by a replication source, so no log location may be
    // placed on it.
    sql("INSERT INTO APP_EntityContent (ownerKind, ownerId, contentKind, contentType, path) VALUES (?1, 90, 0, 0, "
        "'D:\\data')",
        {static_cast<int>(EntityKind::Subclient)});
    // Twenty bytes: the client id, eight zero bytes, then two more numbers, all numbers in
    // big-endian order. The location itself is not in the message, so it is the same for every
    // move.
    const std::string notification =
        ClientPeer::be32(kClient) + std::string(8, '\0') + ClientPeer::be32(0x10000) + ClientPeer::be32(0);
    // The reply carries the type after the notification's and the result 0.
    const PeerReply taken = ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(0));
    // A non-zero result. It is logged, but the request still succeeds and the new location stays
    // stored.
    const PeerReply refused = ClientPeer::single(KZFLRClientApi::kChangeNotification + 1, ClientPeer::be32(7));
    // The cases form a sequence: the location stored by one is the old value of the next, so they
    // cannot be reordered freely.
    struct Case {
        const char* name;
        const char* location;
        // Written as alpha's host name before the request, to steer whether the client can be
        // found.
        const char* host;
        // Given to the peer in every round, also in those where no message is expected.
        PeerReply answer;
        std::string status;  // the failure text; empty: done
        std::vector<std::string> alerts;
        // The live value after the request, which in the sequence is "", E:, E:, F: and G:.
        const char* stored;
        // Counted over all rounds: 0, 1, 1, 2, 2. It stays the same for the repeated location,
        // which changes nothing, and for the host name that is not in the directory.
        size_t notifications;  // received by the client so far
        const char* outcome;
    };
    // The first location, d:\logs, shares the volume of D:\data although the drive letter is
    // written small. When a location is replaced, the old row stays with a time in its modified
    // column and a new row is added, as the F: and G: cases show.
    const Case cases[] = {
        {"a location on a source's volume",
         "d:\\logs",
         "alpha.lan",
         taken,
         EvEvent().evPrintf(Msg::LogLocationOnReplicatedVolume),
         {},
         "",
         0,
         R"(answer: legacy, result 1
status code 0 request 0x29: The log location lies on a volume that a replication source path already uses.
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: Log Location [d:\\logs] Conflict found: same volume [D:\\data] already used by source path
)"},
        {"a free volume", "E:\\logs", "alpha.lan", taken, "", changeAlert({"  530000CA [] [E:\\logs]"}), "E:\\logs", 1,
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=FLR Log Filepath attrType=1 attrVal=E:\\logs created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000237 text2=E:\\logs text=0x55000237
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CA (, E:\\logs)
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=E:\\logs
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000CA (, E:\\logs)]
)"},
        {"the same location again", "E:\\logs", "alpha.lan", taken, "", {}, "E:\\logs", 1, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a client that refuses the notification", "F:\\logs", "alpha.lan", refused, "",
         changeAlert({"  530000CA [E:\\logs] [F:\\logs]"}), "F:\\logs", 2, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ClientProp id=1 componentNameId=5 attrName=FLR Log Filepath attrType=1 attrVal=E:\\logs created=<time> modified=0 hjpId=0
+ APP_ClientProp id=1 componentNameId=5 attrName=FLR Log Filepath attrType=1 attrVal=E:\\logs created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=FLR Log Filepath attrType=1 attrVal=F:\\logs created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000237 text1=E:\\logs text2=F:\\logs text=0x55000237
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CA (E:\\logs, F:\\logs)
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=E:\\logs
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=F:\\logs
log:
error EvAppMgr::onMsgSetClientProperties: Client [alpha.lan] refused the request
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000CA (E:\\logs, F:\\logs)]
)"},
        {"a client that no directory entry names", "G:\\logs", "nowhere.lan", taken, "",
         changeAlert({"  530000CA [F:\\logs] [G:\\logs]"}), "G:\\logs", 2, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ClientProp id=2 componentNameId=5 attrName=FLR Log Filepath attrType=1 attrVal=F:\\logs created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=5 attrName=FLR Log Filepath attrType=1 attrVal=F:\\logs created=<time> modified=<time> hjpId=0
+ APP_ClientProp id=3 componentNameId=5 attrName=FLR Log Filepath attrType=1 attrVal=G:\\logs created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x55000237 text1=F:\\logs text2=G:\\logs text=0x55000237
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x530000CA (F:\\logs, G:\\logs)
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=F:\\logs
  eventMessageId=0x4A00003F commentMessageId=0x530000CA argumentType=11 sequence=1 text=G:\\logs
log:
error EvAppMgr::onMsgSetClientProperties: Client [nowhere.lan] was not notified: client machine 'nowhere.lan' has no entry in the client directory
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x530000CA (F:\\logs, G:\\logs)]
)"},
    };
    // Stored properties are deliberately not deleted between the rounds; just the records are.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the snapshot, so the host name is not listed as a change of the request.
        sql("UPDATE APP_Client SET net_hostname = ?1 WHERE id = 5", {std::string(c.host)});
        // Sets the answer for a message that this round may or may not send.
        peer.on(KZFLRClientApi::kChangeNotification, {c.answer});
        const RowSnapshot before = RowSnapshot::take();
        // The text is the whole item; the client is told after the value has been stored.
        const LegacyAnswer answer = send(forAlpha().text(itemId(Item::CdrLogLocation), c.location));
        // For a client that refuses or cannot be found, the log line here is the one trace of the
        // failed notification.
        EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), c.outcome);
        // The answer depends on whether the location was stored, not on whether the client heard
        // of it.
        if (c.status.empty())
            EXPECT_TRUE(edited(answer));
        else
            EXPECT_EQ(answer.reply.statusText(), c.status);
        // The comment shows the old and the new location, and the old one stems from the round
        // before.
        EXPECT_EQ(recordedAlerts(), c.alerts);
        // After the conflict in the first round nothing may be stored, so the text is empty there.
        EXPECT_EQ(clientProperty("FLR Log Filepath"), c.stored);
        // One copy is used for both checks below, so the count and the contents refer to the same
        // list.
        const std::vector<PeerMessage> received = peer.received();
        // A wrong count stops the test, as all later counts would be off as well.
        ASSERT_EQ(received.size(), c.notifications);
        // Goes over the messages of all rounds so far; they must be equal byte for byte.
        for (const PeerMessage& message : received) EXPECT_EQ(message.payload, notification);
        // Removes alerts and audits so that the next round reads its own.
        forgetRecords();
    }
    // publish() entered the peer in a settings file of this test, so the process must let go of
    // it.
    KZPlatformInfo::setSettingsFile("");
}

// The password arrives sealed for the connection and is kept in its stored
// form; the same password again changes nothing.
TEST_F(ClientPropertyRequestTest, KeepsANewPasswordInItsStoredFormOnly) {
    // One connection for the whole test. The passwords are sealed for it, and the same object has
    // to be in the envelope, because a value sealed for one connection is meant to be opened on
    // that one.
    CBaseSecureSocket console;
    // Captures the connection by reference, so each call seals for the very object that later goes
    // into the envelope.
    const auto sealed = [&](const std::string& clear) { return sealedOn(console, clear); };
    // No success flag is needed, as all three requests are expected to be answered as done.
    struct Case {
        const char* name;
        // Either a sealed password or, in the last case, a text that was never sealed.
        std::string value;
        // Empty for the repeated password and for the value that does not open. The comment of a
        // new password shows an old state of 0 and not the password.
        std::vector<std::string> alerts, audit;
        // The stored value is shown as a mark; its form is checked at the end of the loop.
        const char* outcome;
    };
    // The order counts. The first case stores the password, the second finds it unchanged, and the
    // third must leave it as it is. All values are sealed while the table is built, before the
    // first request is sent.
    const Case cases[] = {
        {"a new password",
         sealed("s3cret"),
         changeAlert({"  53000351 [0]"}),
         {"550000CA 0 0  ", "53000351 0 0  "},
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ClientProp id=1 componentNameId=5 attrName=SharePoint Web Service User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000111 userId=1 entityType=3 entityId=5 text=Client properties changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x53000351 text=0x53000351
alert alertId=3020 condition=7 halvornId=2 clientId=5 whomId=1 comments=0x53000351 (0)
  eventMessageId=0x4A00003F commentMessageId=0x53000351 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000351 argumentType=5 sequence=1
log:
error EvAlertEx: Alert [3020] condition [7] client [5] agent [0] user [1] [0x53000351 (0)]
)"},
        {"the same password", sealed("s3cret"), {}, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a value that does not open", "not sealed", {}, {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetClientProperties: failed to decrypt password
)"},
    };
    // The property is not deleted between the rounds, as the later cases need the password of the
    // first one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh envelope for every case, since each request is written into one.
        Envelope env;
        // Hands over the connection next to the open session; the other tests use send(), which is
        // not given one.
        env.console(kAdmin, kOpenSession, &console);
        // Length and pointer come from the sealed string, which may contain zero bytes. The
        // finished list is then written into the message that the envelope carries.
        forAlpha()
            .add(itemId(Item::SharePointWebServicePassword), c.value.data(), static_cast<uint32_t>(c.value.size()))
            .writeTo(env.info());
        const RowSnapshot before = RowSnapshot::take();
        // Calls the dispatcher's entry for client requests directly with the prepared envelope.
        const LegacyAnswer answer = callLegacy("onMsgGUIDataClient", env);
        // Holds for the value that does not open too: it is logged and skipped, and the request
        // goes on.
        EXPECT_TRUE(edited(answer));
        // The third case is told apart from the second by its log line alone, as neither changes a
        // row.
        EXPECT_EQ(outcome(answer, before.changesTo(RowSnapshot::take())), c.outcome);
        // No alert may speak of a password that was not changed.
        EXPECT_EQ(recordedAlerts(), c.alerts);
        // The entry of a new password has two zero values and no texts, so nothing of the password
        // reaches the audit.
        EXPECT_EQ(auditEntries(), c.audit);
        const std::string stored = clientProperty("SharePoint Web Service User Password");
        // Checked after each round: after the third one this says that the unreadable value has
        // not replaced the stored password.
        EXPECT_TRUE(KZPassword::isStoredForm(stored.c_str())) << stored;
        // Clears the alert and the audit and keeps the property on which the following case
        // depends.
        forgetRecords();
    }
}

// With a closed session a well-formed request by the administrator must be answered once with a
// failure and leave the database alone.
TEST_F(ClientPropertyRequestTest, AClosedSessionIsAnsweredByTheDispatcher) {
    Envelope env;
    // The same user as in the cases that succeed, so the session is the one thing that can stop
    // this request.
    env.console(kAdmin, kClosedSession);
    // A setting that would otherwise store a row and raise an alert, an audit and an event.
    forAlpha().u32(itemId(Item::JobPriority), 7).writeTo(env.info());
    // Covers all rows, records included.
    const RowSnapshot before = RowSnapshot::take();
    // Bypasses send(), because the session state has to be set on the envelope.
    const LegacyAnswer answer = callLegacy("onMsgGUIDataClient", env);
    // Checked first, since status and text are read from that one answer.
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 0u);
    // The same message as for a client row that could not be written, so the text alone does not
    // reveal the closed session.
    EXPECT_EQ(answer.reply.statusText(), EvEvent().evPrintf(PropertyFailure::ClientProperties));
    // Neither the setting nor a refusal alert may have been written.
    EXPECT_TRUE(before.changesTo(RowSnapshot::take()).empty());
}

}  // namespace client_property_request_test
