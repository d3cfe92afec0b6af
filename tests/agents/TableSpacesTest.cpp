/*
 * Sends requests to the server's handlers for table spaces, data files and pluggable databases,
 * and checks the items they answer with and the browse commands they send. A test seeds catalogue
 * rows, publishes scripted peers in place of the client machines, then asks a handler and turns
 * its reply into short strings to compare. When a handler starts a browse, the peer receives the
 * command, its callback inserts rows, and the handler then lists those rows. Rows and peers must
 * therefore be in place before the request, and a peer must outlive both the request and the
 * checks on what it received. The last test repeats the main requests with one database read
 * denied at a time and compares full transcripts.
 */
#include "catalogue/DbBrowse.h"
#include "catalogue/DbStatus.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseBrowse.h"
#include "catalogue/items/DatabaseLookups.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "platform/base/FXPath.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace table_spaces_test {

// Oracle "ora1" (62, backup set 72: subclients default 602 and users 612) on
// alpha (release 16), Oracle "ora2" (63, 73: 603) on beta (release 15),
// Informix "ifx1" (61, 71: 601), Db2 "db2inst" (66, type 62, 76: 606) and
// the RAC instance "rac1" (65, 75: 605) with nodes on beta, then alpha.
class TableSpacesTest : public DatabaseInstanceFixture {
protected:
    // Agent types, one client and one user, as the catalogue numbers them. The values must agree
    // with the numbers written out in SetUp and in its SQL text, for example 22 in seedAgent(5,
    // 22) and 80 in the subclient of rac1. kNobody is the user whose requests the tests expect to
    // be refused.
    static constexpr uint32_t kOracle = 22, kDb2 = 62, kRac = 80, kBeta = 6, kNobody = 11;

    // The base fixture goes first because the rows below refer to clients 5 and 6, which this
    // method does not create. Expected replies and commands spell out the ids chosen here, so a
    // changed id has to be changed in the tests as well.
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle'), (62, 'DB2', 'DB2')");
        seedAgent(5, 3);
        seedAgent(5, 22);
        seedAgent(6, 22);
        seedAgent(5, 62);
        seedInstance(61, "ifx1");
        seedInstance(62, "ora1");
        seedInstance(63, "ora2");
        seedInstance(65, "rac1");
        seedInstance(66, "db2inst");
        // Status 8 goes on the backup sets and on the subclients named "default", but not on 612.
        // The expected browse commands name only subclients that carry it, such as 602 for ora1.
        // Set 76 has it too although it is called "SAMPLE", and the Db2 browse is still expected
        // to find 606.
        seedBackupSet(71, "defaultBackupSet").status(8);
        seedBackupSet(72, "defaultBackupSet").status(8);
        seedBackupSet(73, "defaultBackupSet").status(8);
        seedBackupSet(75, "defaultBackupSet").status(8);
        seedBackupSet(76, "SAMPLE").status(8);
        seedSubclient(5, 3, 61, 71, "default").id(601).status(8);
        seedSubclient(5, 22, 62, 72, "default").id(602).status(8);
        seedSubclient(5, 22, 62, 72, "users").id(612);
        seedSubclient(6, 22, 63, 73, "default").id(603).status(8);
        seedSubclient(5, 80, 65, 75, "default").id(605).status(8);
        seedSubclient(5, 62, 66, 76, "default").id(606).status(8);
        // The node order matters: client 6 is inserted before client 5, and RacBrowsesNodeByNode
        // relies on beta being tried before alpha.
        sql("INSERT INTO APP_OracleRacInstance (instaceId, clientId, name, status) VALUES (65, 6, 'rac1a', 0), "
            "(65, 5, 'rac1b', 0)");
    }

    // The variable parts of one request. Tests fill it by position, so the member order is part of
    // its use: in {kClient, kOracle, 62, 72, 1, 4000, "USERS"} the 1 is flags and 4000 the point
    // in time. Members left out give a plain request from the administrator with empty text. New
    // members belong at the end, or the existing initialisers would shift.
    struct Ask {
        uint32_t client, appType, instance, backupSet, flags = 0, pointInTime = 0;
        std::string text{};
        uint32_t user = kAdmin, halvorn = 0;
    };
    // A request and the items its answer holds.
    struct AskedItems {
        // Used for SCOPED_TRACE, so a failure inside a loop names its case.
        const char* what;
        Ask ask;
        std::vector<std::string> items;
    };
    // The item that ends a group.
    static constexpr const char* kEnd = "2052=0";
    // Builds the message body by hand: nine 32-bit fields, then the text with its terminating
    // zero. With the text "PDB1" that is 36 + 5 = 41 bytes, and with no text it is still 37, as
    // the zero is counted. The text is copied straight behind the record, so the array must keep
    // the handler's field order and must not grow unless the handlers' layout does.
    static LegacyAnswer ask(const std::string& handler, const Ask& a) {
        const uint32_t record[9] = {0,          0,           a.halvorn, a.client,     a.appType,
                                    a.instance, a.backupSet, a.flags,   a.pointInTime};
        Envelope env;
        env.record(record);
        env.console(a.user, kOpenSession);
        std::memcpy(env->body + sizeof record, a.text.c_str(), a.text.size() + 1);
        env->bodyLength = static_cast<uint32_t>(sizeof record + a.text.size() + 1);
        return callLegacy(handler, env);
    }
    // The request most tests start from: ora1 on alpha with backup set 72. It is returned by
    // value, so a test can change flags, text or user without touching other cases.
    static Ask oracle() { return {kClient, kOracle, 62, 72}; }

    // The reply's items: "id=number" for the 4-byte ones, "2013:id name"
    // for a subclient, "id:text" otherwise.
    static std::vector<std::string> itemsOf(const Reply& reply) {
        std::vector<std::string> out;
        for (const ReplyItem& item : reply.items()) {
            const std::string id = std::to_string(item.id);
            // The subclient item is a 4-byte number in the machine's byte order followed directly
            // by the name, with no separator. The bytes 64 02 00 00 and then "users" give 0x264 =
            // 612, hence "2013:612 users". The item must hold at least four bytes for both the
            // copy and the substr.
            if (item.id == itemId(Item::SubclientEntry)) {
                uint32_t number = 0;
                std::memcpy(&number, item.data.data(), sizeof number);
                out.push_back(id + ":" + std::to_string(number) + " " + item.data.substr(4));
            } else if (item.id == itemId(Item::End) || item.id == itemId(Item::OracleCdbInstance) ||
                       item.id == itemId(Item::TableSpaceOpType) || item.id == itemId(Item::TableSpaceHighWaterMark) ||
                       item.id == itemId(Item::InformixMaxBarStreams)) {
                // The condition above has to list each numeric item a test compares. An id left
                // out of it would fall to the branch below and show its four raw bytes as text
                // instead of a number.
                out.push_back(id + "=" + std::to_string(item.u32()));
            } else {
                out.push_back(id + ":" + item.data);
            }
        }
        return out;
    }
    // Takes the expected text from the same message catalogue by id, so the tests follow a change
    // of wording there.
    static std::string failureText(unsigned long messageId) { return EvEvent().evPrintf(messageId); }

    // A table space the browse stored at `time`, held by `holders`.
    static void space(uint32_t instance, long long time, const std::string& pdb, const std::string& name,
                      const std::string& second = "", int opType = 0, int highWaterMark = 0) {
        // Empty strings are stored as they are, not as NULL. The tests use an empty pdbName for a
        // space outside any PDB and an empty secondName for a row without a second name.
        sql("INSERT INTO APP_OraBrowseTableSpace (instanceId, browseTime, pdbName, tableSpaceName, secondName, "
            "opType, highWaterMark) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            {instance, time, pdb, name, second, opType, highWaterMark});
    }
    // Records that a subclient backs up a table space. An empty name with a PDB covers that whole
    // PDB: holds(602, "PDB1", "") makes 602 a holder of PDB1 itself and of each of its spaces in
    // the PDB test.
    static void holds(uint32_t subclient, const std::string& pdb, const std::string& name) {
        sql("INSERT INTO APP_OraSubclientContent (subclientId, pdbName, tableSpaceName) VALUES (?1, ?2, ?3)",
            {subclient, pdb, name});
    }
    // Whole seconds since the epoch, the unit that browseTime and the requests' pointInTime share
    // in these tests.
    static long long now() { return static_cast<long long>(time(nullptr)); }

    // The browse program under each of `hosts`: it runs `stores` (what it
    // refills) and ends with `code`, after `delayMs`.
    std::unique_ptr<ClientPeer> browseProgram(int32_t code, const std::vector<std::string>& hosts,
                                              std::function<void()> stores = {}, int delayMs = 0) {
        // The caller owns the peer, while publish receives only raw pointers to it. Keep the
        // returned pointer in a variable for as long as requests are sent; dropping it would leave
        // the published hosts pointing at a destroyed object.
        auto peer = std::make_unique<ClientPeer>();
        // The exit code travels as a 32-bit big-endian number. The same reply is scripted whatever
        // the command says, so a test proves which program was called by looking at the received
        // payload and not at the answer.
        PeerReply reply = ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType),
                                             ClientPeer::be32(static_cast<uint32_t>(code)));
        reply.delayMs = delayMs;
        peer->on(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType), {reply});
        // An empty function is skipped, which gives a program that ends with its code but stores
        // nothing. When it is given, the callback inserts its rows on receipt of the command, so
        // they are there when the handler reads the tables again.
        if (stores) peer->whenReceived(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType), std::move(stores));
        std::vector<std::pair<std::string, const ClientPeer*>> machines;
        // One peer stands behind all the names. Its received() therefore counts commands across
        // hosts, which is how the RAC test sees two runs on one peer.
        for (const std::string& host : hosts) machines.emplace_back(host, peer.get());
        publish(machines);
        return peer;
    }
    // Cuts the arguments out of the payload, from the word BROWSE up to the next double quote. A
    // payload without the word gives an empty string, so a comparison fails with a readable
    // difference instead of an exception from substr.
    static std::string commandOf(const PeerMessage& message) {
        const size_t at = message.payload.find("BROWSE");
        return at == std::string::npos ? std::string() : message.payload.substr(at, message.payload.find('"', at) - at);
    }
    // Looks at the first message only and returns false when nothing was received. It is a
    // substring search, so a path in front of the program name does no harm.
    static bool ran(const ClientPeer& peer, const std::string& program) {
        return !peer.received().empty() && peer.received().front().payload.find(program) != std::string::npos;
    }
    // The local settings with the browse time limits of "~Morvane" added.
    void timeLimits(const ClientPeer& peer, const std::string& lines) {
        // Puts the peer under both names, so the same setup serves agents that run on the client
        // and those that run on the server.
        publish({{"alpha.lan", &peer}, {"server.lan", &peer}});
        // Opened for appending so that the settings already in the file stay. The stream closes
        // when the method returns, which writes the lines out before the test sends its request.
        std::ofstream out(KZPlatformInfo::settingsFile(), std::ios::app);
        out << "[Morvane]\n" << lines;
    }
};

// Rows of one table space make one group, its holders after its name; a
// row of another space, or (Oracle) any row with a second name, opens the
// next; the Db2 agents send the second name and both numbers, Informix its
// BAR streams, Oracle whether it is a container database.
TEST_F(TableSpacesTest, TableSpacesComeInGroups) {
    // All rows share one browse time, so they count as the result of a single browse. Calling
    // now() separately for each row could split them over two seconds.
    const long long at = now() - 60;
    space(62, at, "", "SYSTEM");
    space(62, at, "", "USERS");
    holds(602, "", "USERS");
    holds(612, "", "USERS");
    space(61, at, "", "rootdbs");
    space(66, at, "", "TS1", "db2a", 3, 900);
    space(66, at, "", "TS2", "db2b", 4, 901);
    seedSubclient(5, 62, 66, 76, "logs").id(616);
    holds(606, "", "TS1");
    holds(616, "", "TS1");
    // Only ifx1 gets this property; its value 4 comes back as "12006=4" after the last group.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType, modified) VALUES "
        "(61, 'Max Bar Streams', '4', 2, 0)");
    const AskedItems cases[] = {
        {"Oracle: two holders in one group",
         oracle(),
         {"10612=0", "10004:SYSTEM", kEnd, "10004:USERS", "2013:602 default", "2013:612 users", kEnd}},
        {"Informix: the BAR streams after the groups",
         {kClient, kInformix, 61, 71},
         {"10004:rootdbs", kEnd, "12006=4"}},
        {"Db2: the second name and numbers, two holders in one group",
         {kClient, kDb2, 66, 76},
         {"10004:TS1", "13157:db2a", "13159=3", "13164=900", "2013:606 default", "2013:616 logs", kEnd, "10004:TS2",
          "13157:db2b", "13159=4", "13164=901", kEnd}},
    };
    for (const AskedItems& c : cases) {
        SCOPED_TRACE(c.what);
        // Published under both hosts so that an unwanted browse would reach this peer wherever it
        // was sent. That gives the later check for an empty received() its force.
        auto program = browseProgram(0, {"alpha.lan", "server.lan"});
        const LegacyAnswer answer = ask("onMsgGetTableSpace", c.ask);
        EXPECT_EQ(itemsOf(answer.reply), c.items);
        EXPECT_TRUE(answer.reply.ended());
        EXPECT_FALSE(answer.reply.hasStatus());
        EXPECT_TRUE(program->received().empty()) << "something is stored: no browse";
    }

    // USERS still has the holders 602 and 612, so the single stored space yields two joined rows.
    // With "u1" as second name each row opens a group, and the name appears twice with one holder
    // each; without it both holders stood in one group above.
    sql("DELETE FROM APP_OraBrowseTableSpace WHERE instanceId = 62");
    space(62, at, "", "USERS", "u1");
    EXPECT_EQ(itemsOf(ask("onMsgGetTableSpace", oracle()).reply),
              (std::vector<std::string>{"10612=0", "10004:USERS", "2013:602 default", kEnd, "10004:USERS",
                                        "2013:612 users", kEnd}))
        << "an Oracle row with a second name opens a group of its own";

    sql("DELETE FROM APP_OraBrowseTableSpace WHERE instanceId = 62");
    // Turns ora1 into a container database, so the leading item changes from 0 to 1. The two USERS
    // rows differ only in their PDB and still make two groups. Neither lists a holder, because the
    // holds() rows above have an empty PDB name and match neither PDB1 nor PDB2.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType, modified) VALUES "
        "(62, 'CDB Instance', '1', 2, 0)");
    space(62, at, "PDB1", "USERS");
    space(62, at, "PDB2", "USERS");
    EXPECT_EQ(
        itemsOf(ask("onMsgGetTableSpace", oracle()).reply),
        (std::vector<std::string>{"10612=1", "10613:PDB1", "10004:USERS", kEnd, "10613:PDB2", "10004:USERS", kEnd}));
}

// Nothing stored, or a forced refresh: the browse program refills the
// tables and the reply lists what it stored; a restore view (also with
// both flags) never browses and reads at its point in time.
TEST_F(TableSpacesTest, RefreshWhenAskedOrWhenNothingIsStored) {
    // Stored at time 1000, between the points 500 and 2000 asked for below: a view at 2000 finds
    // it, a view at 500 finds nothing.
    space(62, 1000, "", "OLD");
    // Adds a row and leaves OLD in place. The forced refresh is nevertheless expected to list
    // FRESH alone, so an ordinary request shows only the newest browse.
    auto refill = [] { space(62, now(), "", "FRESH"); };
    // In flags, 1 asks for a restore view, 2 for a refresh, and 3 sets both.
    struct Case {
        const char* what;
        uint32_t flags, pointInTime;
        bool browses;
        std::vector<std::string> spaces;
    } cases[] = {
        {"a restore view at its point in time", 1, 2000, false, {"10004:OLD"}},
        {"both flags: a restore view", 3, 2000, false, {"10004:OLD"}},
        {"a restore view before any browse", 1, 500, false, {}},
        {"a forced refresh", 2, 0, true, {"10004:FRESH"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto program = browseProgram(0, {"alpha.lan"}, refill);
        Ask a = oracle();
        a.flags = c.flags;
        a.pointInTime = c.pointInTime;
        std::vector<std::string> spaces;
        // Keeps only the table space names. The container item and the group ends are dropped, so
        // a view that finds no space compares equal to an empty list.
        for (const std::string& item : itemsOf(ask("onMsgGetTableSpace", a).reply))
            if (item.rfind("10004:", 0) == 0) spaces.push_back(item);
        EXPECT_EQ(spaces, c.spaces);
        EXPECT_EQ(program->received().size(), c.browses ? 1u : 0u);
        if (c.browses) {
            // The 2 before the colon is not copied from the request's flags: the unforced refresh
            // of ora2 in EachReadDeniedInTurn sends flags 0 and still runs "BROWSE -a 2:603". A
            // direct callBrowseToRepopulateTables with Halvorn 0 sends 0 there.
            EXPECT_EQ(commandOf(program->received().front()), "BROWSE -a 2:602");
        }
        // Removes what the refill stored, so the cases stay independent and can be reordered or
        // extended; a leftover row would be the newest browse for the next one.
        sql("DELETE FROM APP_OraBrowseTableSpace WHERE tableSpaceName = 'FRESH'");
    }

    // No flag is set here; the empty table for ora2 alone starts the browse. ora2 belongs to beta
    // with release 15, so the program runs on the server and the peer is published there.
    auto program = browseProgram(0, {"server.lan"}, [] { space(63, now(), "", "FRESH"); });
    EXPECT_EQ(itemsOf(ask("onMsgGetTableSpace", {kBeta, kOracle, 63, 73}).reply),
              (std::vector<std::string>{"10612=0", "10004:FRESH", "2052=0"}))
        << "nothing stored: one browse, then the rows it stored";
    EXPECT_EQ(program->received().size(), 1u);
}

// A failed refresh is the request's one answer: the run's own text when it
// did not run, the family's text for a code; no list follows. A caller
// without the browse right is refused before any run.
TEST_F(TableSpacesTest, FailedRefreshIsTheOneAnswer) {
    // No table space or PDB is stored in this test, so each list request has to browse and runs
    // into the scripted failure. Instance 99 is not seeded, which leaves the lookup of a default
    // subclient without a result. In the last case the peer is published under a name the request
    // does not use, so the command cannot be delivered.
    struct Case {
        const char* what;
        std::string handler;
        Ask ask;
        int32_t code;
        std::vector<std::string> hosts;
        std::string text;  // empty: the run's own error text
    } cases[] = {
        {"Oracle ends with a code",
         "onMsgGetTableSpace",
         oracle(),
         5,
         {"alpha.lan"},
         failureText(DbBrowse::OracleProgramFailed)},
        {"Db2 ends with a code",
         "onMsgGetTableSpace",
         {kClient, kDb2, 66, 76},
         5,
         {"server.lan"},
         failureText(DbBrowse::ProgramFailed)},
        {"PDBs: Informix ends with a code",
         "onMsgGetPDBs",
         {kClient, kInformix, 61, 71},
         1,
         {"server.lan"},
         failureText(DbBrowse::ProgramFailed)},
        {"no default subclient",
         "onMsgGetTableSpace",
         {kClient, kOracle, 99, 0},
         0,
         {"alpha.lan"},
         failureText(DbStatus::Failure)},
        {"the program does not run", "onMsgGetPDBs", oracle(), 0, {"elsewhere.lan"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto program = browseProgram(c.code, c.hosts);
        const LegacyAnswer answer = ask(c.handler, c.ask);
        // One frame means the status is the whole answer: an end message or a list after it would
        // add a frame. It is an assertion because the checks below read that status.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        // The text of an undelivered command depends on the connection error, so the test only
        // requires that it is not the text used for a program that ran and returned a code.
        if (c.text.empty())
            EXPECT_NE(answer.reply.statusText(), failureText(DbBrowse::OracleProgramFailed));
        else
            EXPECT_EQ(answer.reply.statusText(), c.text);
        EXPECT_EQ(answer.result, 0);
    }

    // The program is reachable and would succeed, and flags 2 asks the list handlers for a
    // refresh. An empty received() therefore shows that the refusal came before the run, not that
    // there was nothing to run.
    auto program = browseProgram(0, {"alpha.lan"});
    for (const char* handler : {"onMsgGetTableSpace", "onMsgGetPDBs", "callBrowseToRepopulateTables"}) {
        SCOPED_TRACE(handler);
        Ask a = oracle();
        a.user = kNobody;
        a.flags = 2;
        const LegacyAnswer answer = ask(handler, a);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 0u);
        EXPECT_TRUE(program->received().empty());
    }
}

// The browse program and where it runs follow the agent and the client's
// release; the host's call keeps Halvorn 0 and answers success; an agent
// without a browse runs nothing.
TEST_F(TableSpacesTest, BrowseRunsWhereTheAgentAndReleasePutIt) {
    struct Case {
        const char* what;
        Ask ask;
        const char* host;
        const char* program;
        const char* arguments;
    } cases[] = {
        {"Informix: the server's agent",
         {kClient, kInformix, 61, 71},
         "server.lan",
         "SrvIfxAgent.exe",
         "BROWSE -a 0:601"},
        {"Db2: the server's agent with the backup set's default",
         {kClient, kDb2, 66, 76},
         "server.lan",
         "SrvDb2Agent.exe",
         "BROWSE -a 0:606"},
        {"Oracle from release 16: the client's agent", oracle(), "alpha.lan", "ClOraAgent", "BROWSE -a 0:602"},
        {"Oracle below release 16: the server's agent",
         {kBeta, kOracle, 63, 73},
         "server.lan",
         "SrvOraAgent.exe",
         "BROWSE -a 0:603"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The peer is published under the expected host only. A browse sent to the other machine
        // would not arrive, and both the status and the count of received commands would fail.
        auto program = browseProgram(0, {c.host});
        const LegacyAnswer answer = ask("callBrowseToRepopulateTables", c.ask);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        ASSERT_EQ(program->received().size(), 1u);
        EXPECT_TRUE(ran(*program, c.program));
        EXPECT_EQ(commandOf(program->received().front()), c.arguments);
    }
    // A file system client has no table spaces to browse. Both hosts are published, so a command
    // to either would be noticed, and the answer is still success.
    auto program = browseProgram(0, {"alpha.lan", "server.lan"});
    const LegacyAnswer answer = ask("callBrowseToRepopulateTables", {kClient, kFileSystem, 0, 0});
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_TRUE(program->received().empty());
}

// A RAC instance browses on its nodes in list order until one succeeds;
// when none does, one failure answers.
TEST_F(TableSpacesTest, RacBrowsesNodeByNode) {
    // The request names client 5, which is alpha, but beta is expected to be asked first: the
    // order comes from the instance's node list and not from the request.
    const Ask rac{kClient, kRac, 65, 75};
    {
        // Beta's program runs and returns 3, which counts as a failed node, so the browse moves on
        // to alpha, whose 0 ends the search with success. Each peer must have received exactly one
        // command.
        auto beta = browseProgram(3, {"beta.lan"});
        auto alpha = std::make_unique<ClientPeer>();
        alpha->on(
            static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType),
            {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType), ClientPeer::be32(0))});
        // The two nodes need different codes and therefore separate peers. This call names both
        // hosts together, since browseProgram published beta alone.
        publish({{"alpha.lan", alpha.get()}, {"beta.lan", beta.get()}});
        const LegacyAnswer answer = ask("callBrowseToRepopulateTables", rac);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        EXPECT_EQ(beta->received().size(), 1u);
        ASSERT_EQ(alpha->received().size(), 1u);
        EXPECT_TRUE(ran(*alpha, "ClOraAgent"));
    }
    // Both nodes now return 3 through one peer, so its count of 2 is one try per node. The single
    // frame shows that the first node's failure was not answered on its own.
    auto failing = browseProgram(3, {"alpha.lan", "beta.lan"});
    const LegacyAnswer answer = ask("callBrowseToRepopulateTables", rac);
    EXPECT_EQ(failing->received().size(), 2u);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.statusText(), failureText(DbBrowse::OracleProgramFailed));
}

// The general limit, then the agent's own when it is found and above 0; a
// run that outlasts the limit fails with its own text.
TEST_F(TableSpacesTest, BrowseTimeLimitsFromTheSettings) {
    struct Case {
        const char* what;
        Ask ask;
        std::string settings;
        bool inTime;
    } cases[] = {
        {"general 1, Oracle 0: 1 s", oracle(), "nDatabaseBrowseTimeout = 1\nnDatabaseBrowseTimeout_ORA = 0\n", false},
        {"general 1, Oracle 5: 5 s", oracle(), "nDatabaseBrowseTimeout = 1\nnDatabaseBrowseTimeout_ORA = 5\n", true},
        {"no general, Db2 1: 1 s", {kClient, kDb2, 66, 76}, "nDatabaseBrowseTimeout_DB2 = 1\n", false},
        {"general 1, Informix -5: 1 s",
         {kClient, kInformix, 61, 71},
         "nDatabaseBrowseTimeout = 1\nnDatabaseBrowseTimeout_IFX = -5\n",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply comes after 1.5 s, between the limits used here: a 1 s limit expires and a 5 s
        // limit does not. Keep the delay between the two when changing either. The host list is
        // empty because timeLimits publishes the peer.
        auto program = browseProgram(0, {}, {}, 1500);
        timeLimits(*program, c.settings);
        const LegacyAnswer answer = ask("callBrowseToRepopulateTables", c.ask);
        ASSERT_TRUE(answer.reply.hasStatus());
        EXPECT_EQ(answer.reply.status(), c.inTime ? 1u : 0u) << answer.reply.statusText();
    }
}

// The data files of a table space with the subclient backing each one up;
// the Db2 agents append the four numbers; a restore view lists the files of
// its point in time.
TEST_F(TableSpacesTest, DataFilesOfOneTableSpace) {
    // Three files belong to USERS and one to TS1. users02.dbf has subclient 0, so its group has no
    // holder, and it has no row in OracleDataFileInfo yet is still listed. gone.dbf is marked
    // deleted and has the life span 100 to 5000.
    sql("INSERT INTO OracleTableSpaces (id, name, pdbId, deleteFlag) VALUES (1, 'USERS', 0, 0), (2, 'TS1', 0, 0)");
    sql("INSERT INTO OracleDataFiles (id, instId, name, deleteFlag) VALUES (11, 62, 'users01.dbf', 0), "
        "(12, 62, 'users02.dbf', 0), (13, 62, 'gone.dbf', 1), (21, 66, '/db2/ts1.c0', 0)");
    sql("INSERT INTO OracleObjects (objId, parentId, instId, subClientId, type) VALUES (11, 1, 62, 612, 1), "
        "(12, 1, 62, 0, 1), (13, 1, 62, 602, 1), (21, 2, 66, 606, 1)");
    sql("INSERT INTO OracleDataFileInfo (id, number1, number2, number3, number4, addedTime, deletedTime) VALUES "
        "(11, 9, 9, 9, 9, 100, 0), (13, 0, 0, 0, 0, 100, 5000), (21, 1, 2, 3, 4, 0, 0)");
    // A string and not a char, so that d + "1" joins text. Each of the four numbers gets the
    // delimiter in front, including the first one after the file name.
    const std::string d(1, KZ_ALTERNATE_PATH_DELIMITER);
    // At time 4000 gone.dbf was still there, since 100 <= 4000 < 5000, so the restore view lists
    // it with its holder 602; the plain request leaves it out. It comes before users01.dbf
    // although its id is higher, so the expected order is that of the names. The nines stored for
    // users01.dbf must not show up in the Oracle reply.
    const AskedItems cases[] = {
        {"Oracle: the names",
         {kClient, kOracle, 62, 72, 0, 0, "USERS"},
         {"10005:users01.dbf", "2013:612 users", kEnd, "10005:users02.dbf", kEnd}},
        {"a restore view before the deletion",
         {kClient, kOracle, 62, 72, 1, 4000, "USERS"},
         {"10005:gone.dbf", "2013:602 default", kEnd, "10005:users01.dbf", "2013:612 users", kEnd, "10005:users02.dbf",
          kEnd}},
        {"Db2: the numbers after the name",
         {kClient, kDb2, 66, 76, 0, 0, "TS1"},
         {"10005:/db2/ts1.c0" + d + "1" + d + "2" + d + "3" + d + "4", "2013:606 default", kEnd}},
        {"a table space with no files", {kClient, kOracle, 62, 72, 0, 0, "NONE"}, {}},
    };
    for (const AskedItems& c : cases) {
        SCOPED_TRACE(c.what);
        const LegacyAnswer answer = ask("onMsgGetDataFile", c.ask);
        // For "NONE" the list is empty, but the reply must still be ended, so the console does not
        // wait for more.
        EXPECT_EQ(itemsOf(answer.reply), c.items);
        EXPECT_TRUE(answer.reply.ended());
    }
}

// The PDBs of a container database in groups with their holders, and the
// table spaces of one PDB with the end item after each space's first row.
TEST_F(TableSpacesTest, PluggableDatabasesAndTheirTableSpaces) {
    const long long at = now() - 60;
    // Both rows use the same bound time, so the two PDBs belong to one browse.
    sql("INSERT INTO APP_OraBrowsePDB (instanceId, browseTime, pdbId, pdbName) VALUES (62, ?1, 1, 'PDB1'), "
        "(62, ?1, 2, 'PDB2')",
        {at});
    space(62, at, "PDB1", "SYSTEM");
    space(62, at, "PDB1", "USERS");
    // 602 holds the whole PDB and 612 only USERS inside it. Only 602 is therefore listed for PDB1
    // in the list of PDBs, while both appear for its table space USERS.
    holds(602, "PDB1", "");
    holds(612, "PDB1", "USERS");
    auto program = browseProgram(0, {"alpha.lan"});
    EXPECT_EQ(itemsOf(ask("onMsgGetPDBs", oracle()).reply),
              (std::vector<std::string>{"10613:PDB1", "2013:602 default", kEnd, "10613:PDB2", kEnd}));
    // USERS yields two rows, for 602 and for 612. The first writes the name, its holder and the
    // end item; the second adds only its holder, which is why "2013:612 users" stands after the
    // last end item. PDB2 is stored but has no table space, so its list is empty.
    struct Case {
        const char* what;
        std::string pdb;
        std::vector<std::string> items;
    } cases[] = {
        {"two holders of USERS",
         "PDB1",
         {"10004:SYSTEM", "2013:602 default", kEnd, "10004:USERS", "2013:602 default", kEnd, "2013:612 users"}},
        {"an empty PDB", "PDB2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ask a = oracle();
        a.text = c.pdb;
        const LegacyAnswer answer = ask("onMsgGetPDBsTableSpaces", a);
        EXPECT_EQ(itemsOf(answer.reply), c.items);
        EXPECT_TRUE(answer.reply.ended());
    }
    // Neither handler may browse in this test, because the PDBs are already stored.
    EXPECT_TRUE(program->received().empty());
}

// The table spaces of an instance (stored ones, and a refresh that runs the
// browse), the pluggable databases and their table spaces, and a RAC
// refresh node by node, each with its reads denied in turn: what each
// answers when a read fails, and what it stored.
TEST_F(TableSpacesTest, EachReadDeniedInTurn) {
    const long long at = now() - 60;
    sql("INSERT INTO APP_OraBrowsePDB (instanceId, browseTime, pdbId, pdbName) VALUES (62, ?1, 1, 'PDB1'), "
        "(62, ?1, 2, 'PDB2')",
        {at});
    space(62, at, "", "SYSTEM");
    space(62, at, "", "USERS");
    space(62, at, "PDB1", "USERS");
    holds(602, "", "USERS");
    holds(612, "PDB1", "USERS");
    // The server's program stores what it browsed of ora2.
    auto program = browseProgram(0, {"alpha.lan", "beta.lan"});
    // This callback stores a row for ora2 whatever command arrives. That explains why read 9 of
    // the RAC case adds a FRESH row for instance 63: with the client's release unreadable, the run
    // goes to the server's program and so to this peer.
    auto server = browseProgram(0, {"server.lan"}, [] { space(63, now(), "", "FRESH"); });
    // Each browseProgram call publishes only its own hosts, so all three names are published
    // together here, with one peer serving both clients.
    publish({{"alpha.lan", program.get()}, {"beta.lan", program.get()}, {"server.lan", server.get()}});
    Ask pdb = oracle();
    pdb.text = "PDB1";
    const Ask refresh{kBeta, kOracle, 63, 73};
    // The outcome is a full transcript: the undisturbed run, then one entry for each read it made.
    // "as read 4" repeats an earlier entry, and "the whole run but" lists only the lines added
    // with + or dropped with -. A new, removed or reordered read in a handler shifts the numbers,
    // so the text has to be updated with it.
    struct Case {
        const char* what;
        const char* handler;
        Ask ask;
        const char* outcome;
    };
    // Some entries are easy to misread. A four-byte value is also shown as a number, so "PDB1",
    // bytes 50 44 42 31, appears as 0x31424450 = 826426448. Denying the first read of stored table
    // spaces ends an empty list without a browse, because a failed read is not taken for an empty
    // table. In the RAC case, losing beta's client row only moves the browse on to client 5.
    const Case cases[] = {
        {"the stored table spaces", "onMsgGetTableSpace", oracle(), R"(whole, 6 reads:
answer: legacy, result 3
items type 10002 request 0x29
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10004 TableSpaceName: SYSTEM
  2052 End: \x00\x00\x00\x00 (0)
  10004 TableSpaceName: USERS
  2013 SubclientEntry: Z\x02\x00\x00default
  2052 End: \x00\x00\x00\x00 (0)
  10613 PdbName: PDB1 (826426448)
  10004 TableSpaceName: USERS
  2013 SubclientEntry: d\x02\x00\x00users
  2052 End: \x00\x00\x00\x00 (0)
end type 10002 request 0x29
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetTableSpace: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_OraBrowseTableSpace:
answer: legacy, result 0
end type 10002 request 0x29
rows: none
records: none
log:
error EvAppMgr::onMsgGetTableSpace: Unable to get tablespaces DB Error Code = [-1] error = [access to APP_OraBrowseTableSpace.browseTime is prohibited]
read 4 APP_InstanceName: the whole run but
  + log:
  + error EvAppMgr::onMsgGetTableSpace: Unable to lookup instance id [62]
read 5 APP_Application: as read 4 APP_InstanceName
read 6 APP_InstanceProp: as read 4 APP_InstanceName
)"},
        {"table spaces not stored yet", "onMsgGetTableSpace", refresh, R"(whole, 17 reads:
answer: legacy, result 1
items type 10002 request 0x29
  10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  10004 TableSpaceName: FRESH
  2052 End: \x00\x00\x00\x00 (0)
end type 10002 request 0x29
rows:
+ APP_OraBrowseTableSpace instanceId=63 browseTime=<time> pdbName= tableSpaceName=FRESH secondName= status=0 opType=0 highWaterMark=0
records: none
log:
error EvAppMgr::onMsgGetTableSpace: No tablespaces found; must repopulate.
error EvAppMgr::callBrowseToRepopulateTables: remoteexename = SrvOraAgent.exe
error EvAppMgr::callBrowseToRepopulateTables: commandLineArgs = BROWSE -a 2:603
error EvAppMgr::callBrowseToRepopulateTables: Got process rcode [0] (0=success)
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetTableSpace: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_OraBrowseTableSpace:
answer: legacy, result 0
end type 10002 request 0x29
rows: none
records: none
log:
error EvAppMgr::onMsgGetTableSpace: Unable to get tablespaces DB Error Code = [-1] error = [access to APP_OraBrowseTableSpace.browseTime is prohibited]
read 4 APP_Application:
answer: legacy, result 0
status code 0 request 0x29: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetTableSpace: No tablespaces found; must repopulate.
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::callBrowseToRepopulateTables: No default subclient for instance [63].
read 5 APP_BackupSetName: as read 4 APP_Application
read 6 APP_Application:
answer: legacy, result 0
status code 0 request 0x29: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetTableSpace: No tablespaces found; must repopulate.
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::callBrowseToRepopulateTables: No default subclient for instance [63].
read 7 APP_Application: as the whole run
read 8 APP_InstanceName: as the whole run
read 9 APP_Application:
answer: legacy, result 0
status code 0 request 0x29: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::onMsgGetTableSpace: No tablespaces found; must repopulate.
error EvAppMgr::callBrowseToRepopulateTables: Failed to get ApplicationId; halvorn=2 client=6 appType=22 instance=63 backupSet=73 subClient=603.
read 10 APP_InstanceName: as read 9 APP_Application
read 11 APP_Client: the whole run but
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [6]
read 12 APP_Client:
answer: legacy, result 0
status code 0 request 0x29: 0x80000404 the server's own client server is not known: the client 0 does not exist [runOn at <src>/agents/DatabaseBrowse.cpp]
rows: none
records: none
log:
error EvAppMgr::onMsgGetTableSpace: No tablespaces found; must repopulate.
error EvAppMgr::callBrowseToRepopulateTables: remoteexename = SrvOraAgent.exe
error EvAppMgr::callBrowseToRepopulateTables: commandLineArgs = BROWSE -a 2:603
error EvAppMgr::callBrowseToRepopulateTables: Error [0x80000404 the server's own client server is not known: the client 0 does not exist [runOn at <src>/agents/DatabaseBrowse.cpp]] returned from executeRemoteCommand [SrvOraAgent.exe]
read 13 APP_Client:
answer: legacy, result 0
status code 0 request 0x29: 0x80000404 the server's own client server is not known: access to APP_Client.id is prohibited [runOn at <src>/agents/DatabaseBrowse.cpp]
rows: none
records: none
log:
error EvAppMgr::onMsgGetTableSpace: No tablespaces found; must repopulate.
error EvAppMgr::callBrowseToRepopulateTables: remoteexename = SrvOraAgent.exe
error EvAppMgr::callBrowseToRepopulateTables: commandLineArgs = BROWSE -a 2:603
error EvAppMgr::callBrowseToRepopulateTables: Error [0x80000404 the server's own client server is not known: access to APP_Client.id is prohibited [runOn at <src>/agents/DatabaseBrowse.cpp]] returned from executeRemoteCommand [SrvOraAgent.exe]
read 14 APP_OraBrowseTableSpace: the whole run but
  - answer: legacy, result 1
  - items type 10002 request 0x29
  -   10612 OracleCdbInstance: \x00\x00\x00\x00 (0)
  -   10004 TableSpaceName: FRESH
  -   2052 End: \x00\x00\x00\x00 (0)
  + answer: legacy, result 0
  + error EvAppMgr::onMsgGetTableSpace: Unable to get tablespaces DB Error Code = [23] error = [access to APP_OraBrowseTableSpace.browseTime is prohibited]
read 15 APP_InstanceName: the whole run but
  + error EvAppMgr::onMsgGetTableSpace: Unable to lookup instance id [63]
read 16 APP_Application: as read 15 APP_InstanceName
read 17 APP_InstanceProp: as read 15 APP_InstanceName
)"},
        {"the pluggable databases", "onMsgGetPDBs", oracle(), R"(whole, 3 reads:
answer: legacy, result 2
items type 10614 request 0x29
  10613 PdbName: PDB1 (826426448)
  2052 End: \x00\x00\x00\x00 (0)
  10613 PdbName: PDB2 (843203664)
  2052 End: \x00\x00\x00\x00 (0)
end type 10614 request 0x29
rows: none
records: none
read 1 UMBrowserSessions:
answer: legacy, result 0
no reply
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgGetPDBs: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 0
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 3 APP_OraBrowsePDB:
answer: legacy, result 0
end type 10614 request 0x29
rows: none
records: none
log:
error EvAppMgr::onMsgGetPDBs: Unable to get PDBs  DB Error Code = [-1] error = [access to APP_OraBrowsePDB.browseTime is prohibited]
)"},
        {"the table spaces of one", "onMsgGetPDBsTableSpaces", pdb, R"(whole, 1 reads:
answer: legacy, result 1
items type 10615 request 0x29
  10004 TableSpaceName: USERS
  2013 SubclientEntry: d\x02\x00\x00users
  2052 End: \x00\x00\x00\x00 (0)
end type 10615 request 0x29
rows: none
records: none
read 1 APP_OraBrowsePDB:
answer: legacy, result 0
end type 10615 request 0x29
rows: none
records: none
log:
error EvAppMgr::onMsgGetPDBsTableSpaces: Unable to get tablespace 
)"},
        {"a RAC refresh", "callBrowseToRepopulateTables", {kClient, kRac, 65, 75}, R"(whole, 11 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::callBrowseToRepopulateTables: remoteexename = ClOraAgent
error EvAppMgr::callBrowseToRepopulateTables: commandLineArgs = BROWSE -a 0:605
error EvAppMgr::callBrowseToRepopulateTables: RAC instance status success on 6 client
read 1 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records: none
log:
error EvSecurityMgr: Rights check [canBrowse] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
read 2 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::callBrowseToRepopulateTables: No default subclient for instance [65].
read 3 APP_BackupSetName: as read 2 APP_Application
read 4 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::callBrowseToRepopulateTables: No default subclient for instance [65].
read 5 APP_Application: as the whole run
read 6 APP_InstanceName: as the whole run
read 7 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows: none
records: none
log:
error EvAppMgr::callBrowseToRepopulateTables: Failed to get ApplicationId; halvorn=0 client=5 appType=80 instance=65 backupSet=75 subClient=605.
read 8 APP_InstanceName: as read 7 APP_Application
read 9 APP_Client:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_OraBrowseTableSpace instanceId=63 browseTime=<time> pdbName= tableSpaceName=FRESH secondName= status=0 opType=0 highWaterMark=0
records: none
log:
error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
error EvAppMgr::callBrowseToRepopulateTables: remoteexename = SrvOraAgent.exe
error EvAppMgr::callBrowseToRepopulateTables: commandLineArgs = BROWSE -a 0:605
error EvAppMgr::callBrowseToRepopulateTables: Got process rcode [0] (0=success)
read 10 APP_OracleRacInstance: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The Oracle agent's browse program failed; the table spaces were not refreshed.
  - error EvAppMgr::callBrowseToRepopulateTables: RAC instance status success on 6 client
read 11 APP_Client: the whole run but
  - error EvAppMgr::callBrowseToRepopulateTables: RAC instance status success on 6 client
  + error EvAppMgr::callBrowseToRepopulateTables: Error [0x80000404 access to APP_Client.id is prohibited [runOn at <src>/agents/DatabaseBrowse.cpp]] returned from executeRemoteCommand [ClOraAgent] on RAC client 6
  + error EvAppMgr::callBrowseToRepopulateTables: continuing to check other clients if any..
  + error EvAppMgr::callBrowseToRepopulateTables: RAC instance status success on 5 client
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new sweep for each case, so the numbering of reads starts again at 1.
        DeniedReadsSweep sweep;
        // The function sends the complete request each time, because the sweep repeats it with
        // another read denied. The runs must start from the same rows: the refresh case expects
        // "No tablespaces found" again in its later entries, although the undisturbed run stored a
        // FRESH row.
        EXPECT_EQ(sweep.everyRead([&] {
            const LegacyAnswer answer = ask(c.handler, c.ask);
            return legacyAnswerText(answer.result, answer.reply);
        }),
                  c.outcome);
    }
}

}  // namespace table_spaces_test
