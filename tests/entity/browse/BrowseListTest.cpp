// The browse lists of a seeded Halvorn, from the Halvorn down to its backup
// sets, and the visibility of a user with rights on one client only.

#include "entity/browse/EntityBrowseHandlers.h"
#include "tests/entity/browse/PageOutcome.h"
#include "tests/support/BrowseFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include "entity/browse/ClientOsTests.h"

#include "platform/log/EvDebug.h"
#include "platform/settings/KZGlobalParam.h"
#include "platform/settings/KZPlatformInfo.h"

#include <fstream>
#include <map>

namespace browse_list_test {

using Ids = std::vector<uint32_t>;

// The tests build on rows the fixture has seeded: Halvorn 2 is the local one, client 5 is alpha
// and client 6 is beta. Ids 7 and up are used for clients a test adds itself.
class BrowseList : public BrowseFixture {
protected:
    // The full client list of Halvorn 2, run alone in a reply of its own.
    Reply fullClientList(unsigned long operation) {
        // The lookup is called directly, past the routing of onMsgGetClients, which would send
        // operation 3 to the short list. The last braces carry what the lookup itself takes,
        // beginning with Halvorn 2 and the operation.
        return request("lookupClientsBySP", {0, 0, 0, 0, 0, 0, 0, 0}, kAdmin, kOpenSession, kEntriesOnly, {},
                       {2, operation, 0});
    }
};

// The last frame's type counts as the reply's code. No frames give 0, so a missing reply fails the
// comparison instead of calling back() on an empty vector.
uint32_t replyCode(const Reply& reply) { return reply.frames.empty() ? 0 : reply.frames.back().messageType; }

TEST_F(BrowseList, HalvornListSendsTheLocalHalvornAndItsFacts) {
    // Activity 2 clears its bit in the list's mask below. Activity 30 has no bit there, as its bit
    // 13 belongs to the Halvorn page, so switching it off must leave the list's word alone.
    sql("INSERT INTO APP_ActivityControl (activityType, enabled) VALUES (2, 0), (30, 0)");
    ASSERT_EQ(KZGlobalParam().set("bEnableSecurityOnRoles", "TRUE"), 0);
    Reply reply = request("onMsgGetHalvorns", {0, 0, 0});
    EXPECT_EQ(lastResult, 3);  // rows 1, 2 and 5 were read
    EXPECT_EQ(replyCode(reply), 1012u);
    ASSERT_TRUE(reply.ended());
    // The items are read by position further down, so an item added to the entry moves the indexes
    // as well as this list.
    EXPECT_EQ(ids(reply), (Ids{2018, 7460, 7440, 7440, 7440, 7985, 9551, 9755, 2052}));
    auto items = reply.items();
    EXPECT_EQ(record(items[0]), std::make_pair(2u, std::string("Halvorn One")));
    // Activity n sits at bit n - 1 for the twelve activities of the list: activity 2 off clears
    // bit 1, and 0xFFF becomes 0xFFD.
    EXPECT_EQ(items[1].u32(), 0xFFFu & ~2u);  // every list activity but restore
    EXPECT_EQ(items[2].u32(), 33u);
    EXPECT_EQ(items[4].u32(), 81u);
    EXPECT_EQ(items[5].data, "8c4e11d2-guid");
    // No FTP setting is stored here and the item still reads 1: absent means on, as the first case
    // of HalvornListGlobalSwitches also shows.
    EXPECT_EQ(items[6].u32(), 1u);
    // The role switch stored above as "TRUE" is what turns this item on.
    EXPECT_EQ(items[7].u32(), 1u);
    EXPECT_EQ(items[8].data, "8c4e");
}

// The two settings are read by different rules. The FTP one is a number, and a non-zero number
// turns the item off; absent, "0" and "abc" leave it 1. The roles one is a word, "true" in any of
// the letter cases tried; "yes" does not count.
TEST_F(BrowseList, HalvornListGlobalSwitches) {
    struct Case {
        const char* ftp;
        uint32_t item9551;
        const char* roles;
        uint32_t item9755;
    } cases[] = {
        {nullptr, 1, nullptr, 0}, {"0", 1, "yes", 0}, {"1", 0, "true", 1}, {"7", 0, "True", 1}, {"abc", 1, "false", 0}};
    for (const Case& c : cases) {
        // Clears what the turn before stored, so that a value left null in a case is really
        // absent.
        sql("DELETE FROM QZGlobalParam");
        if (c.ftp) {
            ASSERT_EQ(KZGlobalParam().set("ShowFtpDetails", c.ftp), 0);
        }
        if (c.roles) {
            ASSERT_EQ(KZGlobalParam().set("bEnableSecurityOnRoles", c.roles), 0);
        }
        Reply reply = request("onMsgGetHalvorns", {0, 0, 0});
        EXPECT_EQ(reply.item(9551).u32(), c.item9551) << (c.ftp ? c.ftp : "absent");
        EXPECT_EQ(reply.item(9755).u32(), c.item9755) << (c.roles ? c.roles : "absent");
    }
}

TEST_F(BrowseList, HalvornListWithoutTheLocalRowOrAnyRow) {
    // Other Halvorn rows remain, so the read succeeds and merely finds nothing to send: an ended
    // reply without a status. The second half empties the table, and that is answered as an error
    // with a text. The result is 0 both times, so callers have to look at the status.
    sql("DELETE FROM APP_Halvorn WHERE id = 2");
    Reply reply = request("onMsgGetHalvorns", {0, 0, 0});
    EXPECT_EQ(lastResult, 0);
    EXPECT_FALSE(reply.hasStatus());
    EXPECT_TRUE(reply.items().empty());
    EXPECT_TRUE(reply.ended());

    sql("DELETE FROM APP_Halvorn");
    reply = request("onMsgGetHalvorns", {0, 0, 0});
    EXPECT_EQ(lastResult, 0);
    ASSERT_TRUE(reply.hasStatus());
    // The status code is 0 even though this is an error answer; the text is what carries the
    // failure.
    EXPECT_EQ(reply.status(), 0u);
    EXPECT_EQ(reply.statusText(), "The Halvorn information could not be read.");
    EXPECT_TRUE(reply.items().empty());
}

TEST_F(BrowseList, HalvornListWithAnOperationNeedsItsCapability) {
    // Operation 3 needs capability bit 0, which alice holds on client alpha only.
    Reply reply = request("onMsgGetHalvorns", {0, 3, 0}, kAlice);
    // A right on one client does not reach up to the Halvorn, so alice gets no entry at all, not
    // an entry with an empty capability.
    EXPECT_TRUE(reply.items().empty());
    reply = request("onMsgGetHalvorns", {0, 3, 0}, kAdmin);
    EXPECT_EQ(ids(reply)[1], 2422u);
    // The capability is eight bytes wide. record() reads its first four as a number, and there bit
    // 0, the right asked for, gives 1.
    EXPECT_EQ(reply.item(2422).data.size(), 8u);
    EXPECT_EQ(record(reply.item(2422)).first, 1u);
}

TEST_F(BrowseList, HalvornPageReportsEveryActivityAndTheSnmpLevel) {
    sql("INSERT INTO APP_ActivityControl (activityType, enabled) VALUES (3, 0)");
    ASSERT_EQ(KZGlobalParam().setSNMPSupportLevel(1), 0);
    Reply reply = request("onMsgGetHalvornProperties", {0});
    EXPECT_EQ(ids(reply), (Ids{7460, 7151}));
    // The page's mask has the twelve low bits of the list and bit 13 besides; bit 12 is not part
    // of it. Activity 3 is off, so bit 2 goes: 0x2FFF becomes 0x2FFB.
    EXPECT_EQ(reply.item(7460).u32(), 0x2FFFu & ~4u);  // bit 13 (activity 30) only on the page
    EXPECT_EQ(reply.item(7151).u32(), 1u);
}

// An installed SNMP agent (its path in the platform settings) reports level 2 whatever is stored.
TEST_F(BrowseList, AnInstalledSnmpAgentReportsLevelTwo) {
    // A stored level of 1 makes the check tell: a 2 can then come from the settings file alone.
    ASSERT_EQ(KZGlobalParam().setSNMPSupportLevel(1), 0);
    const std::string file = tempDir().file("platform.ini");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the handler reads it.
    std::ofstream(file) << "[KzXSnmp/CurrentVersion]\nPathname = /opt/snmp\n";
    KZPlatformInfo::setSettingsFile(file);
    Reply reply = request("onMsgGetHalvornProperties", {0});
    // The settings file is set through a static call and would outlive this test, so it is put
    // back straight after the request, ahead of the checks.
    KZPlatformInfo::setSettingsFile("");
    EXPECT_EQ(ids(reply), (Ids{7460, 7151}));
    EXPECT_EQ(reply.item(7151).u32(), 2u);
}

TEST_F(BrowseList, ClientListShowsWhatTheUserMaySee) {
    clientProperty(5, "Version Info", "9.0.0(BUILD84)");
    // The property holds the proxy's id as text. It adds item 9396 to alpha's entry with beta's
    // name looked up, and the closing 2052 of that entry carries the 6 too.
    clientProperty(5, "Proxy FS Client Id", "6");
    Reply admin = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(lastResult, 2);
    EXPECT_EQ(replyCode(admin), 1007u);
    EXPECT_EQ(entryNames(admin, 2009), (std::vector<std::string>{"alpha", "beta"}));
    Ids alpha = ids(admin);
    // Cuts the ids after the first 2052, which closes alpha's entry. Beta's entry follows it and
    // is not compared here.
    alpha.resize(std::find(alpha.begin(), alpha.end(), 2052u) - alpha.begin() + 1);
    EXPECT_EQ(alpha, (Ids{2009,  2016,  7922,  7460, 7501, 7658,  16026, 16027, 16028, 16029, 16031,
                          16033, 10236, 10237, 2010, 8510, 15959, 8501,  8502,  9062,  8503,  7171,
                          8578,  15922, 15907, 9349, 9396, 16007, 16054, 16068, 16069, 16070, 2052}));
    EXPECT_EQ(admin.item(2016).data, "first client");
    EXPECT_EQ(admin.item(7922).data.size(), 4u);
    // 0x203 is bits 0, 1 and 9. This is the client's own word, with fewer bits than the 767
    // (0x2FF) the agent lists show.
    EXPECT_EQ(admin.item(7460).u32(), 0x203u);
    EXPECT_EQ(record(admin.item(8510)), std::make_pair(5u, std::string("9.0 R2")));
    EXPECT_EQ(record(admin.item(8503)).second, "Client Priority");
    EXPECT_EQ(record(admin.item(9396)), std::make_pair(6u, std::string("beta")));
    EXPECT_EQ(admin.item(2052).u32(), 6u);  // the proxy client id

    // Rights filter the list without an error: alice, with rights on alpha, sees one entry, and
    // user 11 gets an empty reply.
    Reply alice = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0}, kAlice);
    EXPECT_EQ(entryNames(alice, 2009), (std::vector<std::string>{"alpha"}));
    Reply nobody = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0}, 11);
    EXPECT_TRUE(nobody.items().empty());
}

TEST_F(BrowseList, ClientListRoutes) {
    // Operation 3 goes to the short list, with the rights the procedure gives.
    Reply fast = request("onMsgGetClients", {0, 9999, 3, 0, 0, 0, 0, 0}, kAlice);
    // A short entry has four items: the client, its capability, its state and the end. The request
    // names Halvorn 9999, which the client list takes as the local one.
    EXPECT_EQ(ids(fast), (Ids{2009, 2422, 7501, 2052}));
    EXPECT_EQ(record(fast.item(2422)).first, 1u);
    EXPECT_EQ(lastResult, 1);

    // An alert type wins over the fast list: the clients its node types watch.
    sql("INSERT INTO NTalertNodeTypeMap (NTalertTypeID, nodeType) VALUES (4, 3)");
    Reply alert = request("onMsgGetClients", {0, 0, 3, 0, 4, 0, 0, 0});
    // Both clients are back even though operation 3 is still in the record, and this is how the
    // test sees that the alert type was looked at first.
    EXPECT_EQ(lastResult, 2);
    EXPECT_EQ(entryNames(alert, 2009), (std::vector<std::string>{"alpha", "beta"}));

    sql("DROP TABLE NTalertNodeTypeMap");
    EvLogCapture capture;
    Reply failed = request("onMsgGetClients", {0, 0, 3, 0, 4, 0, 0, 0});
    // This route reports a failed read as -1, while the full list in FullClientListLogsAFailedRead
    // gives 0 under the same log text. The table has to be dropped last, as the case above reads
    // it.
    EXPECT_EQ(lastResult, -1);
    EXPECT_TRUE(failed.items().empty());
    EXPECT_TRUE(capture.contains("Error fetching client list for halvorn [2]"));
}

// The short client list, whole, for each operation that asks for it: each
// client's entry, its rights and whether it is deleted, a deleted one
// included.
TEST_F(BrowseList, TheShortClientListWhole) {
    // A deleted client stays in the short list. It is marked by state 1 in item 7501, and the
    // closing item repeats the 1.
    clientProperty(6, "Deleted", "1");
    const struct {
        uint32_t operation;
        const char* outcome;
    } cases[] = {{1, R"(answer: legacy, result 2
items type 1007 request 0x29
  2009 ClientEntry: \x05\x00\x00\x00alpha
  2422 Capability: \x04\x08\x00\x00\x00\x00\x00\x00
  7501 EntityState: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2009 ClientEntry: \x06\x00\x00\x00beta
  2422 Capability: \x04\x08\x00\x00\x00\x00\x00\x00
  7501 EntityState: \x01\x00\x00\x00 (1)
  2052 End: \x01\x00\x00\x00 (1)
end type 1007 request 0x29
rows: none
records: none
)"},
                 {6, R"(answer: legacy, result 2
items type 1007 request 0x29
  2009 ClientEntry: \x05\x00\x00\x00alpha
  2422 Capability: \x00\x00\x00\x00\x00\x00\x00\x00
  7501 EntityState: \x00\x00\x00\x00 (0)
  2052 End: \x00\x00\x00\x00 (0)
  2009 ClientEntry: \x06\x00\x00\x00beta
  2422 Capability: \x00\x00\x00\x00\x00\x00\x00\x00
  7501 EntityState: \x01\x00\x00\x00 (1)
  2052 End: \x01\x00\x00\x00 (1)
end type 1007 request 0x29
rows: none
records: none
)"}};
    // Operations 1 and 6 take the same route and differ in the capability sent: bytes \x04\x08 are
    // 0x804 for operation 1, and operation 6 gives 0. Both list two clients, so the result is 2.
    for (const auto& c : cases) {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("onMsgGetClients", {0, 0, c.operation, 0, 0, 0, 0, 0});
        EXPECT_EQ(outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())), c.outcome)
            << c.operation;
    }
}

// A client's status bits read as its kind (the first rule that holds, so
// each case pairs a bit with the one after it) and its status word, beta
// (status 0x80) changed alone; the rest of the list as it is.
TEST_F(BrowseList, TheFullListReadsAClientsStatusBits) {
    // The row snapshot is taken inside the run, after a case has stored its status. The stored
    // change therefore does not show under "rows", and what does would be a write by the list
    // itself.
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0});
        return outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take()));
    };
    // The pairs prove the order of the rules. 0x40 with 0x200 reads 2, and 0x200 with 0x400 reads
    // 4, so 0x40 won the first time although 0x200 also has a reading. The last kind, 0x4000000,
    // has none after it and stands alone. The final three cases touch the status word instead of
    // the kind.
    const struct {
        uint32_t status;
        const char* changed;
    } cases[] = {
        {0x40 | 0x200, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \x02\x00\x00\x00 (2)
)"},
        {0x200 | 0x400, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \x04\x00\x00\x00 (4)
)"},
        {0x400 | 0x200000, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \x06\x00\x00\x00 (6)
)"},
        {0x200000 | 0x100000, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \x07\x00\x00\x00 (7)
)"},
        {0x100000 | 0x1000000, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \x08\x00\x00\x00 (8)
)"},
        {0x1000000 | 0x400000, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \t\x00\x00\x00 (9)
)"},
        {0x400000 | 0x4000000, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \x00\x00@\x00 (4194304)
)"},
        {0x4000000, R"(-   7501 EntityState: \x00\x00\x00\x00 (0)
+   7501 EntityState: \x00\x00\x00\x04 (67108864)
)"},
        {0x100, R"(+   7936 ClientStatusBit8: \x01\x00\x00\x00 (1)
-   7658 ClientStatusWord: \x00\x00\x00\x00 (0)
+   7658 ClientStatusWord: \x04\x00\x00\x00 (4)
)"},
        {0x4000 | 0x1000, R"(-   7658 ClientStatusWord: \x00\x00\x00\x00 (0)
+   7658 ClientStatusWord:  \x04\x00\x00 (1056)
)"},
        {0x10000 | 0x20000 | 0x40000, R"(-   7658 ClientStatusWord: \x00\x00\x00\x00 (0)
+   7658 ClientStatusWord: \x00\x00\x07\x00 (458752)
)"},
    };
    for (const auto& c : cases) {
        const auto store = [&] {
            // Beta's own bit 0x80 is kept in the word, so a difference comes from the case's bits
            // and not from the loss of that one.
            sql("UPDATE APP_Client SET status = ?1 WHERE id = 6", {static_cast<long long>(0x80 | c.status)});
        };
        EXPECT_EQ(changedBy(store, outcome), c.changed) << std::hex << c.status;
        // 128 is the 0x80 beta started with. The next turn takes its base run anew, and the
        // expected lines assume the seeded status there.
        sql("UPDATE APP_Client SET status = 128 WHERE id = 6");
    }
}

// The full list's records are cut to its scratch buffer of 4096 bytes, so
// that a proxy client's name of 2048 bytes goes out whole beside the
// proxy's own entry (its name column holds 510 bytes).
TEST_F(BrowseList, TheFullListKeepsALongProxyNameWhole) {
    clientProperty(5, "Proxy FS Client Id", "6");
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0});
        return outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take()));
    };
    // The name is far longer than the 510 bytes that the client's own entry keeps, and still fits
    // the scratch buffer with its four id bytes: 2048 + 4 is below 4096.
    const std::string name(2048, 'b');
    const auto store = [&] { sql("UPDATE APP_Client SET name = ?1 WHERE id = 6", {name}); };
    // These are the characters of the printed text, hence the doubled backslashes: client id 6 as
    // four bytes, low byte first.
    const std::string entry = "\\x06\\x00\\x00\\x00";
    // One stored name changes two entries. Alpha's proxy item comes first and has all 2048 bytes;
    // beta's own entry follows and is cut to 510.
    EXPECT_EQ(changedBy(store, outcome), "-   9396 ProxyFsClient: " + entry + "beta\n+   9396 ProxyFsClient: " + entry +
                                             name + "\n-   2009 ClientEntry: " + entry +
                                             "beta\n+   2009 ClientEntry: " + entry + name.substr(0, 510) + "\n");
}

// A NAS client without an NDMP host record takes its capabilities from its
// operating system: 16 all four, 19 and 29 browsing alone, another NAS none.
TEST_F(BrowseList, TheCapabilitiesOfANasClientWithoutItsNdmpHost) {
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0});
        return outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take()));
    };
    // 142606539 is 0x088000CB, the full set for system 16; systems 19 and 29 keep bit 0x8 of it.
    // System 18 still sends the item, with 0, whereas system 2, the base of the comparison, sends
    // none: the item marks a NAS client and its value says what the client can do.
    const struct {
        long long os;
        const char* changed;
    } cases[] = {{16, R"(-   8501 OperatingSystem: \x02\x00\x00\x00 (2)
+   9064 NasCapabilities: \xCB\x00\x80\x08 (142606539)
+   8501 OperatingSystem: \x10\x00\x00\x00 (16)
)"},
                 {19, R"(-   8501 OperatingSystem: \x02\x00\x00\x00 (2)
+   9064 NasCapabilities: \x08\x00\x00\x00 (8)
+   8501 OperatingSystem: \x13\x00\x00\x00 (19)
)"},
                 {29, R"(-   8501 OperatingSystem: \x02\x00\x00\x00 (2)
+   9064 NasCapabilities: \x08\x00\x00\x00 (8)
+   8501 OperatingSystem: \x1D\x00\x00\x00 (29)
)"},
                 {18, R"(-   8501 OperatingSystem: \x02\x00\x00\x00 (2)
+   9064 NasCapabilities: \x00\x00\x00\x00 (0)
+   8501 OperatingSystem: \x12\x00\x00\x00 (18)
)"}};
    for (const auto& c : cases) {
        const auto store = [&] { sql("UPDATE APP_Client SET simOperatingSystemId = ?1 WHERE id = 6", {c.os}); };
        EXPECT_EQ(changedBy(store, outcome), c.changed) << c.os;
        // Puts back system 2, which the removed lines of the next case start from.
        sql("UPDATE APP_Client SET simOperatingSystemId = 2 WHERE id = 6");
    }
}

// The alert-type list: the clients an alert type watches (clients or a kind
// below them), those in the user's view, a deleted one left out of operation 2
// with the second operation 3.
TEST_F(BrowseList, AlertTypeClientList) {
    // The second column is the kind of node watched. By the cases below, 3 stands for clients, 7
    // for subclients and 1 for the Halvorn, and a watch on the Halvorn alone gives no clients.
    sql("INSERT INTO NTalertNodeTypeMap (NTalertTypeID, nodeType) VALUES (4, 3), (5, 7), (6, 1)");
    clientProperty(6, "Deleted", "1");
    // The two operations work together. Beta is marked deleted and stays in the list with 0/0 and
    // with 2/1; the pair 2/3 is what drops it.
    struct Case {
        const char* what;
        uint32_t user, alertType, first, second;
        std::vector<std::string> names;
    } const cases[] = {
        {"clients watched", kAdmin, 4, 0, 0, {"alpha", "beta"}},
        {"subclients watched", kAdmin, 5, 0, 0, {"alpha", "beta"}},
        {"only the Halvorn watched", kAdmin, 6, 0, 0, {}},
        {"the user's view", kAlice, 4, 0, 0, {"alpha"}},
        {"deleted left out", kAdmin, 4, 2, 3, {"alpha"}},
        {"deleted kept for another operation", kAdmin, 4, 2, 1, {"alpha", "beta"}},
    };
    for (const Case& c : cases) {
        EvLogCapture capture;
        Reply reply = request("onMsgGetClients", {0, 0, c.first, c.second, c.alertType, 0, 0, 0}, c.user);
        EXPECT_EQ(entryNames(reply, 2009), c.names) << c.what;
        // An empty list is logged, though the reply carries no error. The check is skipped for the
        // other cases because they have clients to send.
        if (c.names.empty()) {
            EXPECT_TRUE(capture.contains("no row found for halvorn [2]")) << c.what;
        }
    }
}

TEST_F(BrowseList, FullClientListLogsAFailedRead) {
    // Losing the property table ends the full list before its first entry. The caller sees result
    // 0 and no items, the same as for a Halvorn without clients, so the log line is where the
    // failure shows.
    sql("DROP TABLE APP_ClientProp");
    EvLogCapture capture;
    Reply reply = fullClientList(0);
    EXPECT_EQ(lastResult, 0);
    EXPECT_TRUE(reply.items().empty());
    EXPECT_TRUE(capture.contains("Error fetching client list for halvorn [2]"));
}

TEST_F(BrowseList, ListsWhoseRightsCannotBeReadFailWithTheDatabaseText) {
    // The table is needed to work out alice's rights. A list that cannot tell what she may see has
    // to fail outright: sending nothing would look like a client without entries, and sending
    // everything would ignore her rights.
    sql("DROP TABLE UMUserGroupMembers");
    // Some handlers appear twice with other words, since an operation or an alert type takes
    // another path to the rights check.
    struct Case {
        const char* handler;
        std::initializer_list<uint32_t> words;
    } cases[] = {{"onMsgGetHalvorns", {0, 3, 0}},
                 {"onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0}},
                 {"onMsgGetClients", {0, 0, 0, 0, 4, 0, 0, 0}},
                 {"onMsgGetAppTypes", {0, 0, 5, 0, 0}},
                 {"onMsgGetAppTypes", {0, 0, 5, 2, 1}},
                 {"onMsgGetInstances", {0, 0, 5, 80, 0, 0, 0}},
                 {"onMsgGetBackupSets", {0, 0, 5, 80, 11, 0, 0}},
                 {"onMsgGetBackupSets", {0, 0, 5, 80, 11, 2, 1}},
                 {"onMsgGetClientProperties", {0, 5}},
                 {"onMsgGetSubClients", {0, 0, 5, 80, 11, 21, 0, 0, 0, 0}}};
    for (const Case& c : cases) {
        EvLogCapture capture;
        Reply reply = request(c.handler, c.words, kAlice);
        // The index comes from the address of the array element, which works because the loop
        // variable is a reference. With a copy the subtraction would be meaningless.
        const std::string label = std::string(c.handler) + " case " + std::to_string(&c - cases);
        EXPECT_EQ(lastResult, 0) << label;
        ASSERT_TRUE(reply.hasStatus()) << label;
        EXPECT_EQ(reply.status(), 0u) << label;
        EXPECT_NE(reply.statusText().find("UMUserGroupMembers"), std::string::npos) << label << reply.statusText();
        // The status takes the place of the end marker, so a reader must not wait for an end after
        // it.
        EXPECT_FALSE(reply.ended()) << label;
        EXPECT_TRUE(capture.contains("The rights of user [10] could not be read")) << label;
    }
}

TEST_F(BrowseList, DeletedClientsAndShortEntries) {
    clientProperty(6, "Deleted", "1");
    Reply all = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0});
    // Without an operation the deleted client stays, told apart by its kind of 1. With operation 2
    // and second operation 3 it is gone, as in the alert-type list.
    ASSERT_EQ(entryNames(all, 2009).size(), 2u);
    std::vector<uint32_t> kinds;
    for (const ReplyItem& item : all.items())
        if (item.id == 7501) kinds.push_back(item.u32());
    EXPECT_EQ(kinds, (std::vector<uint32_t>{0, 1}));
    Reply deleting = request("onMsgGetClients", {0, 0, 2, 3, 0, 0, 0, 0});
    EXPECT_EQ(entryNames(deleting, 2009), (std::vector<std::string>{"alpha"}));
}

// The pseudo instance's flag read fails while the instance has no row, and
// reads as not hidden once it has one without the flag.
TEST_F(BrowseList, PseudoInstanceWithoutItsRow) {
    // The order matters: the first turn needs the instance row to be absent, and the second adds
    // it and keeps it. The instance is listed in both turns, so a failed flag read counts as not
    // hidden, and the log alone tells the turns apart.
    for (const bool withRow : {false, true}) {
        if (withRow) seedInstance(1, "<default>");
        EvLogCapture capture;
        Reply reply = request("onMsgGetInstances", instancesOf(5, 33));
        EXPECT_EQ(entryNames(reply, 2011), (std::vector<std::string>{"<default>"})) << withRow;
        EXPECT_EQ(capture.contains("returned from isHidden."), !withRow) << withRow;
    }
}

TEST_F(BrowseList, AgentTreeOfAClient) {
    Reply reply = request("onMsgGetAppTypes", agentsOf(5), kAdmin, kOpenSession, kChildren);
    EXPECT_EQ(replyCode(reply), 1008u);
    // The result counts the three agents. The instances and backup sets expanded below them do not
    // add to it.
    EXPECT_EQ(lastResult, 3);
    EXPECT_EQ(entryNames(reply, 2230), (std::vector<std::string>{"File System", "Oracle RAC Database", "Unix"}));
    EXPECT_EQ(entryNames(reply, 2011), (std::vector<std::string>{"<default>", "rac-one"}));
    EXPECT_EQ(entryNames(reply, 2012), (std::vector<std::string>{"defaultBackupSet", "archive"}));
    // The children flag nests the levels in one flat list, and a 2052 closes an entry after its
    // children. The agent summary comes before the agent's own 2052, and the client's summary ends
    // the list. The hidden backup set "archive" is cut to its entry, 15972 and the end, without
    // flags or subclients.
    EXPECT_EQ(ids(reply), (Ids{2230, 7460,  9406,  7501,  9484,                     // File System
                               9310, 9311,                                          //   agent summary
                               2011, 7501,  2052,                                   //   <default>
                               2052,                                                //
                               2230, 7460,  9406,  7501,  9484,                     // Oracle RAC
                               2011, 7501,                                          //   rac-one
                               2012, 15972, 8499,  7501,  8519,                     //     defaultBackupSet
                               9310, 9311,  15978, 15101,                           //       its subclients:
                               2013, 16045, 16046, 16071, 8519, 7501, 2407, 15923,  //       default, names
                               7460, 7990,  2052,                                   //
                               2052,                                                //
                               2012, 15972, 2052,                                   //     archive (hidden)
                               2052,                                                //
                               9310, 9311,                                          //   agent summary
                               2052,                                                //
                               2230, 7460,  9406,  7501,  9484,                     // Unix, no instance
                               9310, 9311,  2052,                                   //   agent summary
                               9310, 9311}));                                       // client summary
    auto items = reply.items();
    // The positions count through the list above: 7 is the first 2011, 14 the state of the Oracle
    // RAC agent, 18 the first backup set and 40 the second one's 15972. An item added anywhere
    // before them moves them.
    EXPECT_EQ(record(items[7]).first, 1u);
    EXPECT_EQ(items[14].u32(), 2u);  // Oracle RAC's state
    EXPECT_EQ(items[20].u32(), 0u);  // 8499: no backup-set flag
    EXPECT_EQ(items[22].u32(), 1u);  // 8519: the default backup set
    // Here the default flag is four bare bytes; the backup set's property page sends the same item
    // with the text "Default Flag" behind the number.
    EXPECT_EQ(items[22].data.size(), 4u);
    EXPECT_EQ(items[40].u32(), 1u);  // 15972: hidden
}

TEST_F(BrowseList, AgentsOfAClientWithPlainNamesAndHiddenFromAlice) {
    Reply admin = request("onMsgGetAppTypes", agentsOf(6));
    EXPECT_EQ(entryNames(admin, 2230), (std::vector<std::string>{"Windows File System"}));
    Reply alice = request("onMsgGetAppTypes", agentsOf(6), kAlice);
    // The right is checked per client after the row was read, so the result still counts the agent
    // while the reply is empty. A caller cannot take the result for the number of entries.
    EXPECT_TRUE(alice.items().empty());
    EXPECT_EQ(lastResult, 1);  // the row was read
    Reply aliceOwn = request("onMsgGetAppTypes", agentsOf(5), kAlice);
    EXPECT_EQ(entryNames(aliceOwn, 2230).size(), 3u);
}

// The outcome of the agent list of a client whose one agent is a NAS agent, with its vendor item's
// bytes (none when empty).
std::string nasOnly(uint32_t client, const std::string& vendor) {
    // The id appears three times in the text: as the summary's client id, in the client's name,
    // and in the vendor case by way of the caller. The name has to stay "nas" plus the id, which
    // is how the test below seeds its clients.
    const std::string id = std::to_string(client);
    return R"(answer: legacy, result 1
items type 1008 request 0x29
  2230 AgentEntry: \r\x00\x00\x00NDMP
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
)" + (vendor.empty() ? "" : "  11064 NasVendorType: " + vendor + "\n") +
           R"(  7501 EntityState: \x00\x00\x00\x00 (0)
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: \r\x00\x00\x00 (13)
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id=")" +
           id + R"(" name="nas)" + id +
           R"(" displayName="" hostName="" operatingSystem="" release="" description="" subclients="0"><Agent appTypeId="13" name="NAS"/></Client></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)";
}

// The items some agents add to their entry: a NAS agent's vendor (the client's NAS type, else one its
// operating system gives, none for another system), a Notes agent's deleted instances, an object
// server's interval and a Centera agent's resource file and client name.
TEST_F(BrowseList, AgentsWithItemsOfTheirKind) {
    // The name and the display name of the NAS type differ on purpose. The agent's entry shows the
    // display name, NDMP, and the summary page the name, NAS.
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (13, 'NAS', 'NDMP'), (6, 'Notes Database', "
        "'Notes Database'), (53, 'Exchange DAG', 'Exchange DAG'), (124, 'Object Server', 'Object Server'), "
        "(88, 'Centera', 'Centera')");
    struct Case {
        uint32_t client, os;
        std::string expected;
    };
    // Client 20 carries all the kinds; the others isolate the vendor. Systems 16, 29, 45 and 17
    // give 2, 9, 11 and 1, and system 1 gives no item. Client 25 also has system 1 but a stored
    // type of 9, and client 26 has system 16 but sends its NDMP host's 33 instead of 2.
    const Case cases[] = {
        {20, 16, R"(answer: legacy, result 5
items type 1008 request 0x29
  2230 AgentEntry: \x06\x00\x00\x00Notes Database
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
  2142 DeletedInstance: =\x00\x00\x00 (61)
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: \x06\x00\x00\x00 (6)
  2230 AgentEntry: \r\x00\x00\x00NDMP
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  11064 NasVendorType: \x02\x00\x00\x00 (2)
  7501 EntityState: \x00\x00\x00\x00 (0)
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: \r\x00\x00\x00 (13)
  2230 AgentEntry: 5\x00\x00\x00Exchange DAG
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
  9018 UsesSnapshotWriter: \x00\x00\x00\x00 (0)
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: 5\x00\x00\x00 (53)
  2230 AgentEntry: X\x00\x00\x00Centera
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
  9031 CenteraResourceFile: /etc/centera.pea
  9032 CenteraClientName: pool-a
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: X\x00\x00\x00 (88)
  2230 AgentEntry: |\x00\x00\x00Object Server
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
  16032 ObjectServerInterval: \x1E\x00\x00\x00 (30)
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: |\x00\x00\x00 (124)
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id="20" name="nas20" displayName="" hostName="" operatingSystem="" release="" description="" subclients="2"><Agent appTypeId="6" name="Notes Database"/><Agent appTypeId="13" name="NAS"/><Agent appTypeId="53" name="Exchange DAG"/><Agent appTypeId="88" name="Centera"/><Agent appTypeId="124" name="Object Server"/></Client></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
        {21, 29, nasOnly(21, R"(\t\x00\x00\x00 (9))")},
        {22, 45, nasOnly(22, R"(\x0B\x00\x00\x00 (11))")},
        {23, 17, nasOnly(23, R"(\x01\x00\x00\x00 (1))")},
        {24, 1, nasOnly(24, "")},
        {25, 1, nasOnly(25, R"(\t\x00\x00\x00 (9))")},
        {26, 16, nasOnly(26, R"(!\x00\x00\x00 (33))")},
    };
    for (const Case& c : cases) {
        seedClient(c.client, "nas" + std::to_string(c.client)).os(c.os);
        seedAgent(c.client, 13);
    }
    // Client 24 has the same operating system and no stored type, so the 9 in the expected text
    // can come from here alone.
    ClientProperties(25).setNasOSType(9);
    // The NDMP host's type comes before the operating system's.
    sql("INSERT INTO MMNDMPHostInfo (ClientId, Login, OSType) VALUES (26, 'ndmp', 33)");
    // The agents are seeded as 6, 53, 124 and 88 after 13, and the list is expected as 6, 13, 53,
    // 88 and 124: the order is that of the type numbers, not of the rows.
    seedAgent(20, 6);
    seedAgent(20, 53);
    seedAgent(20, 124);
    seedAgent(20, 88);
    seedInstance(61, "notes-old");
    seedInstance(62, "notes-new");
    seedBackupSet(63, "notesSet").status(8);
    seedSubclient(20, 6, 61, 63, "default");
    seedSubclient(20, 6, 62, 63, "other");
    // One of the two Notes instances is deleted. Item 2142 then names 61, printed as "=", and must
    // not appear for 62.
    Instance old(61);
    ASSERT_EQ(old.setDeleted(), 0);
    ASSERT_EQ(old.update(), 0);
    ASSERT_EQ(ApplicationTypeObjectServer(20, 124).setIntervalTime(30), 0);
    ApplicationTypeCenteraFS centera(20, 88);
    ASSERT_EQ(centera.setCenteraResourceFileName("/etc/centera.pea"), 0);
    ASSERT_EQ(centera.setCenteraClientName("pool-a"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("onMsgGetAppTypes", agentsOf(c.client));
        // The log is left out of this text because client 24, without a vendor, logs an error;
        // AnAgentListWithItsSummaryWithEachReadDenied keeps that line and pins it.
        EXPECT_EQ(outcomeWithoutLogText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())),
                  c.expected);
    }
}

TEST_F(BrowseList, AgentsOfAClientWhoseTypesCannotBeReadFail) {
    sql("DROP TABLE APP_jOVType");
    EvLogCapture capture;
    Reply reply = request("onMsgGetAppTypes", agentsOf(5));
    // Two log lines belong to one failure: the reader of the types logs its return code, and the
    // list logs that it got no types.
    EXPECT_EQ(lastResult, 0);
    EXPECT_TRUE(reply.items().empty());
    EXPECT_TRUE(capture.contains("Return of agent info failed with retCode:["));
    EXPECT_TRUE(capture.contains("getAppTypesAndDisplayNames failed to retrieve apptypes and displaynames"));
}

TEST_F(BrowseList, AgentsOfAClientThatDoesNotExist) {
    EvLogCapture capture;
    Reply reply = request("onMsgGetAppTypes", agentsOf(77));
    EXPECT_EQ(lastResult, 0);
    EXPECT_TRUE(reply.items().empty());
    // An unknown client is no error to the caller: the reply ends normally with nothing in it, not
    // even the summary items, and the log names the client.
    EXPECT_TRUE(reply.ended());
    EXPECT_TRUE(capture.contains("Could not determine if client[77] is a HJP client or not"));
}

TEST_F(BrowseList, InstanceAndBackupSetLists) {
    Reply instances = request("onMsgGetInstances", {0, 0, 5, 80, 0, 0, 7});
    EXPECT_EQ(replyCode(instances), 1009u);
    EXPECT_EQ(lastResult, 2);  // the hidden instance is counted
    // Two instances were read and one entry goes out, followed by the agent's summary pair. The
    // last word, 7, is out of range for the flag and is taken as 0, which RequestRecordDefaults
    // checks on the record itself.
    EXPECT_EQ(ids(instances), (Ids{2011, 7501, 2052, 9310, 9311}));

    Reply none = request("onMsgGetInstances", instancesOf(5, 81));
    EXPECT_EQ(ids(none), (Ids{9310, 9311}));  // the agent's summary only
    EXPECT_EQ(lastResult, 0);

    Reply sets = request("onMsgGetBackupSets", backupSetsOf(5, 80, 11));
    EXPECT_EQ(replyCode(sets), 1010u);
    EXPECT_EQ(lastResult, 2);
    EXPECT_EQ(entryNames(sets, 2012), (std::vector<std::string>{"defaultBackupSet", "archive"}));

    // With operation 2 a hidden backup set of an ordinary agent stays, with no capability.
    Reply operation = request("onMsgGetBackupSets", {0, 0, 5, 80, 11, 2, 1});
    // The operation adds 2422, the capability, to the visible set right after its entry. The
    // hidden set keeps its short form, which is how one sees that it got none.
    EXPECT_EQ(ids(operation), (Ids{2012, 2422, 15972, 8499, 7501, 8519, 2052, 2012, 15972, 2052}));
}

// The handlers write their defaults back into the request's own body. The test reads them there,
// since a reply would not show which value was used.
TEST_F(BrowseList, RequestRecordDefaults) {
    struct Case {
        // changedAt is a byte offset into the body. The words begin at byte 8, so word 1, the
        // Halvorn, is at 8 + 4 = 12, and word 6, the flag, at 8 + 24 = 32.
        const char* handler;
        std::vector<uint32_t> words;
        size_t changedAt;
        uint32_t changedTo;
    } cases[] = {
        {"onMsgGetInstances", {0, 0, 5, 80, 0, 0, 7}, 12, 2},  // Halvorn 0 is the local one
        {"onMsgGetInstances", {0, 0, 5, 80, 0, 0, 7}, 32, 0},  // racFlag above 2 is 0
        {"onMsgGetInstances", {0, 0, 5, 80, 0, 0, 3}, 32, 0},
        {"onMsgGetInstances", {0, 0, 5, 80, 0, 0, 2}, 32, 2},     // racFlag 2 is kept
        {"onMsgGetClients", {0, 9999, 0, 0, 0, 0, 0, 0}, 12, 2},  // only the client list maps 9999
        {"onMsgGetAppTypes", {0, 9999, 5, 0, 0}, 12, 9999},
    };
    for (const Case& c : cases) {
        // The envelope is filled by hand because the test has to look at the body after the call.
        Envelope env;
        env->browserSessionId = kOpenSession;
        std::memcpy(env->body + 8, c.words.data(), 4 * c.words.size());
        // The length must cover the eight leading bytes and all the words: seven words give 36. A
        // smaller length would have the record refused as incomplete, and no default would be
        // written.
        env->bodyLength = static_cast<uint32_t>(8 + 4 * c.words.size());
        callLegacy(c.handler, env);
        uint32_t value = 0;
        std::memcpy(&value, env->body + c.changedAt, 4);
        EXPECT_EQ(value, c.changedTo) << c.changedAt;
    }
}

TEST_F(BrowseList, ClosedSessionGetsAnEmptyReplyUnderItsCode) {
    struct Case {
        const char* handler;
        std::initializer_list<uint32_t> words;
        uint32_t code;
    } cases[] = {{"onMsgGetHalvorns", {0, 0, 0}, 1012},
                 {"onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0}, 1007},
                 {"onMsgGetAppTypes", {0, 0, 5, 0, 0}, 1008},
                 {"onMsgGetInstances", {0, 0, 5, 80, 0, 0, 0}, 1009},
                 {"onMsgGetBackupSets", {0, 0, 5, 80, 11, 0, 0}, 1010},
                 {"onMsgGetClientProperties", {0, 5}, 1007}};
    for (const Case& c : cases) {
        EvLogCapture capture;
        // Children and properties are asked for too, so the test also shows that a closed session
        // is turned away before an entry is expanded.
        Reply reply = request(c.handler, c.words, kAdmin, kClosedSession, kChildrenAndProperties);
        EXPECT_EQ(lastResult, 0);
        EXPECT_TRUE(reply.ended());
        // The empty answer still carries the code of the list asked for, so the console can match
        // it to its request.
        EXPECT_EQ(replyCode(reply), c.code);
        EXPECT_TRUE(reply.items().empty());
        EXPECT_TRUE(capture.contains("Browser session id [8] has been closed."));
    }
}

// The records hold 1, 6, 4, 6, 3 and 1 words, against the 3, 8, 5, 7, 7 and 2 the other tests
// send. A short record gets a status with a text and not an empty list, so it cannot pass for a
// valid answer.
TEST_F(BrowseList, ShortRecordsAreRefused) {
    struct Case {
        const char* handler;
        std::initializer_list<uint32_t> words;
    } cases[] = {{"onMsgGetHalvorns", {0}},          {"onMsgGetClients", {0, 0, 0, 0, 0, 0}},
                 {"onMsgGetAppTypes", {0, 0, 5, 0}}, {"onMsgGetInstances", {0, 0, 5, 80, 0, 0}},
                 {"onMsgGetBackupSets", {0, 0, 5}},  {"onMsgGetClientProperties", {0}}};
    for (const Case& c : cases) {
        EvLogCapture capture;
        Reply reply = request(c.handler, c.words);
        ASSERT_TRUE(reply.hasStatus());
        EXPECT_EQ(reply.statusText(), "The request is not complete");
        EXPECT_TRUE(reply.items().empty());
        EXPECT_TRUE(capture.contains("is refused: its record needs"));
    }
}

TEST_F(BrowseList, AgentStatesAndOperationExclusions) {
    // Operating system 17 gives the NAS agent its vendor 1 until a stored type replaces it.
    seedClient(7, "gamma").os(17);
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (13, 'NDMP', 'NAS'), (85, 'A85', 'A85'), "
        "(103, 'A103', 'A103'), (1016, 'A1016', 'A1016')");
    seedAgent(7, 13);
    seedAgent(7, 85);
    seedAgent(7, 103);
    seedAgent(7, 1016);
    // Agent 103 reads state 4 in any case, so the mark shows up only in the last request, where
    // the operation pair 2/3 drops the agent.
    KZApplicationType marked(7, 103);
    ASSERT_EQ(marked.setDeleted(), 0);
    ASSERT_EQ(marked.update(), 0);

    Reply reply = request("onMsgGetAppTypes", agentsOf(7));
    EXPECT_EQ(lastResult, 4);  // 1016 is counted, not sent
    EXPECT_EQ(entryNames(reply, 2230), (std::vector<std::string>{"NAS", "A85", "A103"}));
    std::vector<uint32_t> states, vendors;
    for (const ReplyItem& item : reply.items()) {
        if (item.id == 7501) states.push_back(item.u32());
        if (item.id == 11064) vendors.push_back(item.u32());
    }
    EXPECT_EQ(states, (std::vector<uint32_t>{0, 0, 4}));  // 103 is 4, marked or not
    EXPECT_EQ(vendors, (std::vector<uint32_t>{1}));       // from operating system 17

    // The client's stored type wins over the operating system: with system 17 unchanged the vendor
    // goes from 1 to 9.
    clientProperty(7, "NAS OS Type", "9");
    reply = request("onMsgGetAppTypes", agentsOf(7));
    EXPECT_EQ(reply.item(11064).u32(), 9u);

    // Operation 2 never lists agent 85; with 2/3 a marked agent is left out too.
    reply = request("onMsgGetAppTypes", {0, 0, 7, 2, 0});
    EXPECT_EQ(entryNames(reply, 2230), (std::vector<std::string>{"NAS", "A103"}));
    reply = request("onMsgGetAppTypes", {0, 0, 7, 2, 3});
    EXPECT_EQ(entryNames(reply, 2230), (std::vector<std::string>{"NAS"}));
}

TEST_F(BrowseList, BackupSetsOfParticularAgents) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (84, 'A84'), (106, 'Virtual Server'), (125, 'PostgreSQL')");
    // The three agents get an instance and a backup set each, all on beta, so that one agent's
    // rule cannot hide behind another's rows.
    seedInstance(31, "vs");
    seedInstance(32, "pg");
    seedInstance(33, "a84");
    seedBackupSet(41, "vs-set");
    seedBackupSet(42, "pg-set");
    seedBackupSet(43, "a84-hidden");
    sql("INSERT INTO APP_Application (clientId, appTypeId, instance, backupSet) VALUES "
        "(6, 106, 31, 41), (6, 125, 32, 42), (6, 84, 33, 43)");
    // Type 401 alone does not hide the set: it is the combination with the client's release 15
    // that does, and raising the release to 16 below brings the set back.
    Instance virtualServer(31);
    ASSERT_EQ(virtualServer.setProperty(ApplProperty("Virtual Server Instance Type", ApplProperty::kNumber, "401", 0)),
              0);
    BackupSet postgres(42);
    ASSERT_EQ(postgres.setProperty(ApplProperty("Default FS BackupSet", ApplProperty::kNumber, "1", 0)), 0);
    BackupSet hidden(43);
    ASSERT_EQ(hidden.setHidden(), 0);
    ASSERT_EQ(hidden.update(), 0);

    // Beta runs release 15: its virtual-server backup set under instance type 401 is not listed.
    Reply reply = request("onMsgGetBackupSets", backupSetsOf(6, 106, 31));
    EXPECT_TRUE(reply.items().empty());
    // The set left out was read all the same, so the result is 1 beside an empty reply.
    EXPECT_EQ(lastResult, 1);
    sql("UPDATE APP_Client SET releaseId = 16 WHERE id = 6");
    reply = request("onMsgGetBackupSets", backupSetsOf(6, 106, 31));
    EXPECT_EQ(entryNames(reply, 2012), (std::vector<std::string>{"vs-set"}));

    reply = request("onMsgGetBackupSets", backupSetsOf(6, 125, 32));
    // A PostgreSQL set adds 14241 and 16013 to an ordinary entry. 16013 is sent as 0 while the
    // setting has not been stored and follows it afterwards.
    EXPECT_EQ(ids(reply), (Ids{2012, 15972, 14241, 16013, 8499, 7501, 8519, 2052}));
    EXPECT_EQ(reply.item(16013).u32(), 0u);
    // The setting the backup-set request writes.
    ASSERT_EQ(PostgreSQLBackupSet(42).setDbAutoDiscovery(1), 0);
    reply = request("onMsgGetBackupSets", backupSetsOf(6, 125, 32));
    EXPECT_EQ(reply.item(16013).u32(), 1u);

    reply = request("onMsgGetBackupSets", backupSetsOf(6, 84, 33));
    EXPECT_EQ(ids(reply), (Ids{2012, 15972, 2052}));
    // With operation 2 a hidden set of agent 84 is dropped, while InstanceAndBackupSetLists keeps
    // the hidden set of agent 80 under the same operation. The rule depends on the agent type.
    reply = request("onMsgGetBackupSets", {0, 0, 6, 84, 33, 2, 0});
    EXPECT_TRUE(reply.items().empty());
}

TEST_F(BrowseList, ClientWalkExpandsIntoAgentsAndPages) {
    seedClient(9, "server").host("server.lan");
    // The walk goes by platform rows of type 4. Client 9 has a row of type 1 only, so it is
    // missing from the list and is used for the two platform tests below.
    sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 4), (6, 4), (6, 2), (9, 1)");
    clientProperty(5, "DAG Client", "1");
    clientProperty(5, "Dummy Client For Firewall Set", "1");
    // The number in the property's name is the platform type it marks. Beta also keeps a row of
    // type 2, but the mark is on type 4, the one the walk lists it by.
    clientProperty(6, "Deleted Platform:4", "1");
    Reply reply = request("lookupClients", {}, kAdmin, kOpenSession, kChildrenAndProperties, {}, {2});
    EXPECT_EQ(lastResult, 2);
    EXPECT_EQ(entryNames(reply, 2009), (std::vector<std::string>{"alpha", "beta"}));
    EXPECT_TRUE(EntityBrowseHandlers::of(WholeApp().app()).isRarazizer(2, 9));
    EXPECT_FALSE(EntityBrowseHandlers::of(WholeApp().app()).isHalvornClient(2, 9));
    Ids sent = ids(reply);
    EXPECT_EQ(Ids(sent.begin(), sent.begin() + 5), (Ids{2009, 2010, 7460, 7501, 2230}));
    // The kinds of the two clients, after the agents and pages expanded into each.
    std::vector<uint32_t> kinds;
    // Agents and instances send 7501 as well. The flag is raised by a client entry and dropped at
    // the first 7501 after it, so just the client's own kind is kept.
    bool inClient = false;
    for (const ReplyItem& item : reply.items()) {
        if (item.id == 2009) inClient = true;
        if (item.id == 7501 && inClient) kinds.push_back(item.u32());
        if (item.id == 7501) inClient = false;
    }
    // The last kind test that holds; beta's client platform is marked deleted.
    EXPECT_EQ(kinds, (std::vector<uint32_t>{8, 1}));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 9002u), 2);  // both client pages
    EXPECT_EQ(record(reply.items()[1]), std::make_pair(5u, std::string("alpha.lan")));
}

TEST_F(BrowseList, ClientOperatingSystemAndAgentTests) {
    seedClient(7, "filer").os(17);
    seedClient(8, "mixed").os(1);
    sql("INSERT INTO APP_jOVType (type, name) VALUES (41, 'A41'), (13, 'NDMP'), (88, 'Centera')");
    seedAgent(8, 41);
    // Client 8 has two agents, and the file-system test has to pass over 41 and report 33 through
    // its second argument.
    seedAgent(8, 33);
    seedAgent(7, 13);
    seedAgent(7, 88);
    EXPECT_TRUE(isClientNAS(2, 7));
    EXPECT_FALSE(isClientNAS(2, 8));
    unsigned long type = 0;
    EXPECT_TRUE(isClientFS(8, type));
    EXPECT_EQ(type, 33u);
    // The 5 is a marker: a test that fails must leave the caller's variable as it was.
    type = 5;
    EXPECT_FALSE(isClientFS(7, type));
    EXPECT_EQ(type, 5u);
    EXPECT_FALSE(isClientFS(0, type));
}

TEST_F(BrowseList, ClientListEntriesOfParticularClients) {
    sql("UPDATE APP_Client SET simOperatingSystemId = 16 WHERE id = 6");
    clientProperty(6, "OS Name", "OnTap");
    // Alpha stores a priority and beta does not, which lets one list show both the stored 7 and
    // the default 50.
    clientProperty(5, "Client Priority", "7");
    Reply reply = request("onMsgGetClients", {0, 0, 0, 0, 0, 0, 0, 0});
    std::vector<std::pair<uint32_t, std::string>> priorities;
    for (const ReplyItem& item : reply.items())
        if (item.id == 8503) priorities.push_back(record(item));
    // The count is asserted and not just expected, because the two elements are indexed next.
    ASSERT_EQ(priorities.size(), 2u);
    EXPECT_EQ(priorities[0].first, 7u);
    EXPECT_EQ(priorities[1].first, 50u);            // not set: the default priority
    // The same value as 142606539 in the test of the NAS capabilities: system 16 without an NDMP
    // host.
    EXPECT_EQ(reply.item(9064).u32(), 0x88000CBu);  // only the NAS client, without an NDMP host
    EXPECT_EQ(record(reply.item(8501)).second, "");
    std::vector<std::string> systems;
    for (const ReplyItem& item : reply.items())
        if (item.id == 8501) systems.push_back(record(item).second);
    EXPECT_EQ(systems, (std::vector<std::string>{"", "OnTap"}));

    // Operation 3 on the full list gives entries that end after the version.
    Reply shortList = fullClientList(3);
    EXPECT_EQ(lastResult, 2);
    Ids sent = ids(shortList);
    Ids first(sent.begin(), std::find(sent.begin(), sent.end(), 2052u) + 1);
    // The full entry of alpha in ClientListShowsWhatTheUserMaySee has 33 items. Under operation 3
    // the entry stops after 8510 and closes, 18 items in all, so 8510 has to be the last but one.
    EXPECT_EQ(first.size(), 18u);
    EXPECT_EQ(first[first.size() - 2], 8510u);
}

// Each read of a client's agent list failing in turn: the list stops where a
// read it needs fails (the agents sent before it stay), sends an item whose
// read is not checked as read, and never changes a row.
TEST_F(BrowseList, AgentListEachReadFailingInTurn) {
    seedClient(20, "mixed").os(1);
    seedAgent(20, 53);
    seedAgent(20, 124);
    seedAgent(20, 6);
    seedInstance(61, "notes");
    seedBackupSet(63, "notesSet").status(8);
    seedSubclient(20, 6, 61, 63, "default");
    // The test adds no type rows for agents 6, 53 and 124. The whole run therefore has no agent
    // entries and result 0, and its summary page names the three agents with empty names.
    ASSERT_EQ(ApplicationTypeObjectServer(20, 124).setIntervalTime(30), 0);
    // The helper wants a socket to print sealed items with; the agent list has none, so one
    // without further setup will do.
    const CBaseSecureSocket secure;
    struct Case {
        const char* what;
        uint32_t client;
        // By the read denied (byRead): the run whole under 0, then the lines that
        // differ from it.
        std::map<int, std::string> expected;
    } cases[] = {
        {"a client of three agents", 20,
         byRead({{{0}, R"(answer: legacy, result 0
items type 1008 request 0x29
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id="20" name="mixed" displayName="" hostName="" operatingSystem="" release="" description="" subclients="1"><Agent appTypeId="6" name=""/><Agent appTypeId="53" name=""/><Agent appTypeId="124" name=""/></Client></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)"},
                 {{1, 2, 3, 4, 5, 7, 8, 9}, R"(- items type 1008 request 0x29
- (2 more)
)"},
                 {{6}, R"(- items type 1008 request 0x29
- (3 more)
+ status code 0 request 0x29: access to UMUsers.login is prohibited
)"}})},
    };
    // Denying read 6, the user's login, removes one line more than the others do: the answer
    // becomes a status, and the end line goes with the items.
    for (const Case& c : cases)
        EXPECT_EQ(
            readsDeniedInTurn([&] { return request("onMsgGetAppTypes", agentsOf(c.client)); }, lastResult, secure),
            c.expected)
            << c.what;
}

// The agent list of a client whose one agent is a NAS agent, with each read
// denied in turn, its error lines kept: a summary page that cannot be read
// is left out of the list and logged.
TEST_F(BrowseList, AnAgentListWithItsSummaryWithEachReadDenied) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (13, 'NAS', 'NDMP')");
    seedClient(24, "nas24").os(1);
    seedAgent(24, 13);
    // The request is made in a statement of its own, so that lastResult belongs to this reply when
    // the text is built.
    const AnswerText answer = [&] {
        const Reply reply = request("onMsgGetAppTypes", agentsOf(24));
        return legacyAnswerText(lastResult, reply);
    };
    // Denying read 0 denies nothing: this run gives the full text and, in reads, how many reads
    // there are to go through.
    const DeniedRun whole = runWithReadDenied(0, answer, outcomeText);
    std::map<int, std::string> outcomes{{0, whole.outcome}};
    // The reads are counted from 1 and the last one is included. The count comes from the whole
    // run, so an added read is tried without a change here and then fails as a missing group in
    // the expected map.
    for (int nth = 1; nth <= whole.reads; ++nth)
        outcomes[nth] = linesChanged(whole.outcome, runWithReadDenied(nth, answer, outcomeText).outcome);
    // Reads 10 to 18 fetch the activities one by one, and a failed read counts as switched off:
    // activity 1 takes 767 to 766, and activity 19 clears 512 and leaves 255. Reads 26 to 28
    // belong to the summary and cost just its two items. Reads 1 to 5 and 9 leave no entry at all.
    EXPECT_EQ(
        outcomes,
        byRead(
            {{{0}, R"(answer: legacy, result 1
items type 1008 request 0x29
  2230 AgentEntry: \r\x00\x00\x00NDMP
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: \r\x00\x00\x00 (13)
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id="24" name="nas24" displayName="" hostName="" operatingSystem="" release="" description="" subclients="0"><Agent appTypeId="13" name="NAS"/></Client></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupAppTypes: Could not determine NAS vendor for clientId[24] appTypeId[13]
)"},
             {{1}, R"(- answer: legacy, result 1
- (9 more)
+ answer: legacy, result 0
- error lookupAppTypes: Could not determine NAS vendor for clientId[24] appTypeId[13]
+ error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
+ error lookupAppTypes: Browser session id [7] has been closed.
)"},
             {{2, 3, 4}, R"(- answer: legacy, result 1
- (9 more)
+ answer: legacy, result 0
- error lookupAppTypes: Could not determine NAS vendor for clientId[24] appTypeId[13]
+ error lookupAppTypes: Could not determine if client[24] is a HJP client or not
)"},
             {{5}, R"(- answer: legacy, result 1
- (9 more)
+ answer: legacy, result 0
- error lookupAppTypes: Could not determine NAS vendor for clientId[24] appTypeId[13]
+ error getAppTypesAndDisplayNames: Return of agent info failed with retCode:[23]
+ error lookupAppTypes: getAppTypesAndDisplayNames failed to retrieve apptypes and displaynames
)"},
             {{6, 7, 8, 22, 23, 24, 25}, R"()"},
             {{9}, R"(- answer: legacy, result 1
- (10 more)
+ answer: legacy, result 0
+ status code 0 request 0x29: access to UMUsers.login is prohibited
- error lookupAppTypes: Could not determine NAS vendor for clientId[24] appTypeId[13]
+ error onMsgGetAppTypes: The rights of user [1] could not be read: access to UMUsers.login is prohibited
)"},
             {{10}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFE\x02\x00\x00 (766)
+ error JMActivityCtrl: Reading the activity control of activity [1] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{11}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFD\x02\x00\x00 (765)
+ error JMActivityCtrl: Reading the activity control of activity [2] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{12}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFB\x02\x00\x00 (763)
+ error JMActivityCtrl: Reading the activity control of activity [3] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{13}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xF7\x02\x00\x00 (759)
+ error JMActivityCtrl: Reading the activity control of activity [4] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{14}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xEF\x02\x00\x00 (751)
+ error JMActivityCtrl: Reading the activity control of activity [5] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{15}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xDF\x02\x00\x00 (735)
+ error JMActivityCtrl: Reading the activity control of activity [6] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{16}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xBF\x02\x00\x00 (703)
+ error JMActivityCtrl: Reading the activity control of activity [7] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{17}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \x7F\x02\x00\x00 (639)
+ error JMActivityCtrl: Reading the activity control of activity [8] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{18}, R"(-   7460 ActivityFlags: \xFF\x02\x00\x00 (767)
+   7460 ActivityFlags: \xFF\x00\x00\x00 (255)
+ error JMActivityCtrl: Reading the activity control of activity [19] failed: [access to APP_ActivityControl.activityType is prohibited]
)"},
             {{19, 20, 21},
              R"(+ error lookupAppTypes: Problem calling [isSRMdataCollectionEnabled] for clientId[24], appTypeId[13]
)"},
             {{26},
              R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id="24" name="nas24" displayName="" hostName="" operatingSystem="" release="" description="" subclients="0"><Agent appTypeId="13" name="NAS"/></Client></SummaryPage>
- (1 more)
+ error EvAppMgr::GetSummaryPages: Failed to get DB data: access to APP_Client.id is prohibited
)"},
             {{27},
              R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id="24" name="nas24" displayName="" hostName="" operatingSystem="" release="" description="" subclients="0"><Agent appTypeId="13" name="NAS"/></Client></SummaryPage>
- (1 more)
+ error EvAppMgr::GetSummaryPages: Failed to get DB data: access to APP_Application.clientId is prohibited
)"},
             {{28},
              R"(-   9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id="24" name="nas24" displayName="" hostName="" operatingSystem="" release="" description="" subclients="0"><Agent appTypeId="13" name="NAS"/></Client></SummaryPage>
- (1 more)
+ error EvAppMgr::GetSummaryPages: Failed to get DB data: access to APP_JOVName.appTypeId is prohibited
)"}}));
}

// The agents' stored flags as stored: SRM data collection and EDC discovery
// of a file-system agent, the snapshot writer of the Exchange DAG agent,
// and a Centera agent's client name without its resource file.
TEST_F(BrowseList, AgentFlagsAsStored) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (53, 'Exchange DAG', 'Exchange DAG'), "
        "(88, 'Centera', 'Centera')");
    seedClient(30, "flags").os(1);
    seedAgent(30, 33);
    seedAgent(30, 53);
    seedAgent(30, 88);
    // The assertion returns from the lambda, not from the test, so a property that could not be
    // stored also shows up later as a 0 in the text.
    const auto stored = [](unsigned long type, const char* name) {
        ASSERT_EQ(KZApplicationType(30, type).setProperty(ApplProperty(name, ApplProperty::kText, "1", 0)), 0) << name;
    };
    stored(33, "SRM Data Collection Enabled");
    stored(33, "EDC Discovered App Type");
    stored(53, "Use Snapshot Writer");
    // The resource file is left unset. Its item 9031 must then be missing from the Centera entry,
    // while 9032 is still sent: the two do not depend on each other.
    ASSERT_EQ(ApplicationTypeCenteraFS(30, 88).setCenteraClientName("pool-b"), 0);
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = request("onMsgGetAppTypes", agentsOf(30));
    // The entries begin with the type number as four bytes, so 33 prints as "!", 53 as "5" and 88
    // as "X". A stored flag shows on its own agent and stays 0 on the others.
    EXPECT_EQ(outcomeWithoutLogText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 3
items type 1008 request 0x29
  2230 AgentEntry: !\x00\x00\x00File System
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x01\x00\x00\x00 (1)
  7501 EntityState: \x00\x00\x00\x00 (0)
  9484 EdcDiscovered: \x01\x00\x00\x00 (1)
  2052 End: !\x00\x00\x00 (33)
  2230 AgentEntry: 5\x00\x00\x00Exchange DAG
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
  9018 UsesSnapshotWriter: \x01\x00\x00\x00 (1)
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: 5\x00\x00\x00 (53)
  2230 AgentEntry: X\x00\x00\x00Centera
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
  9032 CenteraClientName: pool-b
  9484 EdcDiscovered: \x00\x00\x00\x00 (0)
  2052 End: X\x00\x00\x00 (88)
  9310 SummaryXml: <?xml version='1.0' encoding='utf-8' ?><SummaryPage page="Client"><Client id="30" name="flags" displayName="" hostName="" operatingSystem="" release="" description="" subclients="0"><Agent appTypeId="33" name="Windows File System"/><Agent appTypeId="53" name="Exchange DAG"/><Agent appTypeId="88" name="Centera"/></Client></SummaryPage>
  9311 SummaryStatus: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
)");
}

// A kind mark of the walk whose text is no flag is logged under its test and
// counts as not holding; the rest of the walk as it is.
TEST_F(BrowseList, TheWalkLogsAKindMarkThatIsNoFlag) {
    sql("INSERT INTO APP_Platform (clientId, platformType) VALUES (5, 4), (6, 4)");
    // The DAG mark gives alpha state 7 in the base run. That makes the second case visible: once
    // the mark is unreadable, the state falls back to 0.
    clientProperty(5, "DAG Client", "1");
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("lookupClients", {}, kAdmin, kOpenSession, kEntriesOnly, {}, {2});
        return outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take()));
    };
    const struct {
        const char* mark;
        const char* changed;
    } cases[] = {{"Deleted Platform:4", R"(+ log:
+ error lookupClients: Error [524291] returned from isDeletedPlatform.
)"},
                 {"DAG Client", R"(-   7501 EntityState: \x07\x00\x00\x00 (7)
+   7501 EntityState: \x00\x00\x00\x00 (0)
+ log:
+ error lookupClients: Error [524291] returned from isDAGClient.
)"}};
    for (const auto& c : cases) {
        // "maybe" is stored where a flag is expected. For the platform mark the walk logs the
        // error and still lists alpha, so an unreadable mark counts as not deleted.
        const auto store = [&] { clientProperty(5, c.mark, "maybe"); };
        EXPECT_EQ(changedBy(store, outcome), c.changed) << c.mark;
        sql("DELETE FROM APP_ClientProp WHERE componentNameId = 5 AND attrName = ?1", {std::string(c.mark)});
        // The case may have been the DAG mark itself, just deleted above; it is set again so that
        // the next base run starts from state 7.
        clientProperty(5, "DAG Client", "1");
    }
}

// A Notes agent lists its deleted instances; a deleted mark that is no flag
// is logged and its instance left out, the rest of the list as it is.
TEST_F(BrowseList, ANotesDeletedMarkThatIsNoFlag) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (6, 'Notes Database', 'Notes Database')");
    seedClient(20, "notes").os(1);
    seedAgent(20, 6);
    seedInstance(61, "notes-old");
    seedInstance(62, "notes-new");
    seedBackupSet(63, "notesSet").status(8);
    seedSubclient(20, 6, 61, 63, "default");
    seedSubclient(20, 6, 62, 63, "other");
    // Instance 62 is properly deleted and stays listed as such in both runs. It shows that the
    // unreadable mark of 61 does not stop the search for the others.
    Instance gone(62);
    ASSERT_EQ(gone.setDeleted(), 0);
    ASSERT_EQ(gone.update(), 0);
    const auto outcome = [this] {
        const RowSnapshot before = RowSnapshot::take();
        const Reply reply = request("onMsgGetAppTypes", agentsOf(20));
        return outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take()));
    };
    const auto store = [] {
        // The property is written straight onto the instance, since setDeleted() could not store a
        // value that is no flag.
        ASSERT_EQ(Instance(61).setProperty(ApplProperty("Deleted", ApplProperty::kText, "maybe", 0)), 0);
    };
    // The difference is the log alone: no 2142 for 61 is added, and none of the lines for 62 is
    // lost.
    EXPECT_EQ(changedBy(store, outcome), R"(+ log:
+ error lookupAppTypes: Error [524291] returned from isDeleted.
)");
}

// A snapshot-writer flag that does not read is logged and ends the agent
// list there, answered as a failure.
TEST_F(BrowseList, AnUnreadableSnapshotWriterFlagEndsTheAgentList) {
    sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (53, 'Exchange DAG', 'Exchange DAG')");
    seedClient(31, "dag").os(1);
    seedAgent(31, 53);
    // "x" is stored where a flag is expected. Unlike a Notes deleted mark, which is logged and
    // passed over, this one stops the list.
    ASSERT_EQ(KZApplicationType(31, 53).setProperty(ApplProperty("Use Snapshot Writer", ApplProperty::kText, "x", 0)),
              0);
    const RowSnapshot before = RowSnapshot::take();
    const Reply reply = request("onMsgGetAppTypes", agentsOf(31));
    // The four items before the flag stay, but the agent's closing 2052 and the client's summary
    // are missing and the result is 0. A reader of the list must therefore cope with an entry that
    // is never closed.
    EXPECT_EQ(outcomeText(legacyAnswerText(lastResult, reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 0
items type 1008 request 0x29
  2230 AgentEntry: 5\x00\x00\x00Exchange DAG
  7460 ActivityFlags: \xFF\x02\x00\x00 (767)
  9406 SrmDataCollection: \x00\x00\x00\x00 (0)
  7501 EntityState: \x00\x00\x00\x00 (0)
end type 1008 request 0x29
rows: none
records: none
log:
error lookupAppTypes: Error [524291] returned from isUseSnapshotWriter.
)");
}

}  // namespace browse_list_test
