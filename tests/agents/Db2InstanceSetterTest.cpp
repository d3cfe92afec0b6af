/*
 * Drives the setter of Db2 instance properties with whole requests and checks four things: the
 * reply, the stored rows, the audits and alerts, and the INSTSTATUS command that reaches the Db2
 * agent. The set-up registers types 62 and 103 on client 5; a test then builds items with db2,
 * adds end when the status command is wanted, and sends them while a peer from serverAgent is
 * alive. Operation 1 creates, 2 deletes and 3 modifies. Tests that compare a whole outcome take a
 * RowSnapshot on both sides of send, so row ids, log lines and item order are part of what they
 * fix. The last test repeats requests with database access refused step by step.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Subclient.h"
#include "platform/entity/classes/EntityClasses.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace db2_instance_setter_test {

// Db2 on alpha (62), the partitioned Db2 instance (103) on a pseudo client,
// and the server's own Db2 agent answering the status commands.
class Db2InstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // These are appTypeId values: they go into the request through db2 and come back in SQL
    // conditions and in rows such as appTypeId=62. A create or delete of type kPartitioned also
    // has to carry the item PseudoClientName, because without it the setter answers that item 9004
    // does not name the partitioned client.
    static constexpr uint32_t kDb2 = 62, kPartitioned = 103;

    // The base set-up runs first, so the rows below are added to the database and clients it has
    // prepared. Tests count on these rows being in place before the first request.
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        // The name column matters beyond the join: the audits print it, as in 0x550000CE (DB2 on
        // Unix) for type 62. Changing that text here breaks the audit expectations and the
        // outcomes that are compared whole.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (37, 'DB2', 'DB2'), (62, 'DB2 on Unix', 'DB2'), "
            "(103, 'DB2 MultiNode', 'DB2 DPF')");
        // Client 5 is the one the audits call alpha, and the ordinary Db2 instances are stored
        // under it, as the rows with clientId=5 and appTypeId=62 show.
        seedAgent(5, 62);
        // This agent row belongs to client 5, whereas a partitioned instance ends up on its pseudo
        // client. The create makes the agent row for that client itself: the expected rows of the
        // last test add an APP_JOVName row with appTypeId=103 for the new client 10.
        seedAgent(5, 103);
    }

    // The code is what the peer answers to a status command: 0 lets the request succeed and 5
    // turns the reply into status 4444. The caller owns the peer, and it goes away with the
    // returned pointer, so it has to be held until send has returned and its received messages
    // have been read.
    std::unique_ptr<ClientPeer> serverAgent(int32_t code) { return statusAgent(code, {"server.lan"}); }
    // Returns the items without the closing one, so a test can append its own items and then call
    // end. The setter takes the items in order and runs the status command at the end item; a
    // request sent without it, such as the deletes here, stores or removes but does not contact
    // the agent.
    static RequestItems db2(uint32_t operation, const std::string& name = "db2inst1", uint32_t appType = kDb2) {
        return request(appType, operation, 0, name);
    }
    // The arguments of every status command the agent ran.
    static std::vector<std::string> statusCommands(const ClientPeer& agent) {
        // Gathers one entry for each message in order of arrival, so callers can compare the list
        // as a whole and notice a command too many as well as one too few.
        std::vector<std::string> commands;
        for (const PeerMessage& message : agent.received()) {
            // A message that holds no INSTSTATUS becomes an empty string below instead of being
            // skipped. An unexpected kind of message therefore still lengthens the list and makes
            // an exact comparison fail.
            const size_t at = message.payload.find("INSTSTATUS");
            // The arguments stand in a quoted attribute, so the cut runs from INSTSTATUS up to the
            // next double quote: arguments="INSTSTATUS -in db2new -a 2:6 -version" gives
            // INSTSTATUS -in db2new -a 2:6 -version. Were there no closing quote, find would
            // return npos, the length would exceed what is left, and substr would take the rest of
            // the payload.
            commands.push_back(
                at == std::string::npos ? "" : message.payload.substr(at, message.payload.find('"', at) - at));
        }
        return commands;
    }
    // "db2inst1" on alpha, created against an agent answering 0; its id.
    uint64_t createdDb2() {
        // This peer serves the create alone and is destroyed on return. A test that expects a
        // status command from a later request has to make its own peer with serverAgent.
        auto agent = serverAgent(0);
        // The create carries no home and no policy, so the instance starts with neither stored.
        // Tests that need a stored home or policy insert the row themselves after this call.
        RequestItems items = db2(1);
        end(items);
        const LegacyAnswer answer = send(items);
        // EXPECT is used because the ASSERT macros of gtest return without a value and so do not
        // compile in a function that returns an id. After a failed create the test goes on, and
        // the lookup at the end then yields 0.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // The create asks the agent for the version, but the peer answers with a code alone and no
        // version row is stored, so one is written by hand. Later expectations are meant for an
        // instance that has a version: a modify that leaves the home alone then sends INSTSTATUS
        // without -version.
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'DB2 Version', "
            "'11.5', 1)",
            {static_cast<long long>(instanceNamed("db2inst1"))});
        // Clears what has been recorded so far, so that recordedAlerts and recordedAudits start
        // from an empty list for the test's own requests.
        forgetAuditsAndAlerts();
        // The id is looked up by name, as the reply is checked for its status alone. Callers use
        // it as componentNameId for instance properties and to find the subclients.
        return instanceNamed("db2inst1");
    }
    // Reads one subclient property by its stored name, such as SingleInstancingOption. The id is
    // narrowed to 32 bits because property takes that width, which the small ids of these tests
    // fit. A property that was not stored reads as an empty string, and the tests rely on that to
    // show that nothing was written.
    static std::string subclientFlag(uint64_t subclient, const std::string& name) {
        return property(static_cast<uint32_t>(subclient), name);
    }
};

// A create makes "default" and "(command line)" in the dummy backup set,
// marks the default subclient for the archive logs and asks for the version.
TEST_F(Db2InstanceSetterTest, CreatesTheInstanceAndChecksItWithTheVersion) {
    // The peer has to be there before send, because the setter runs the status command inside the
    // request and the reply waits on its code.
    auto agent = serverAgent(0);
    RequestItems items = db2(1);
    // The home goes in before the end item, so it is stored by the time the status command runs.
    // The check of DB2 Home further down reads it back.
    items.text(itemId(Item::Db2Home), "/home/db2inst1");
    end(items);
    const LegacyAnswer answer = send(items);

    // Status 1 with an empty text is success. Streaming the text into the message shows the
    // setter's reason when the status differs.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("db2inst1");
    // Stops here when the create left no instance, because the queries below build on this id and
    // with 0 they would fail for a reason that hides the real one.
    ASSERT_NE(instance, 0u);
    // Each row is folded into set:subclient so that one list checks both names. Ordering by a.id
    // also fixes the order of creation: the default subclient is made before the command-line one.
    EXPECT_EQ(column("SELECT b.name || ':' || a.subclientName FROM APP_Application a JOIN APP_BackupSetName b "
                     "ON b.id = a.backupSet WHERE a.instance = " +
                     std::to_string(instance) + " ORDER BY a.id"),
              (std::vector<std::string>{"defaultDummyBackupSet:default", "defaultDummyBackupSet:(command line)"}));
    // The status command addresses the instance through its default subclient, so that id is
    // needed to spell out the expected arguments.
    const uint64_t defaultSubclient = subclientNamed(instance, "default");
    // The -a argument is a pair: the 2 is the value that the setter's log lines call halvorn, and
    // the second part is the id of the default subclient. With subclient 6 the command reads
    // INSTSTATUS -in db2inst1 -a 2:6 -version. The one-element list also proves that the command
    // ran once.
    EXPECT_EQ(
        statusCommands(*agent),
        (std::vector<std::string>{"INSTSTATUS -in db2inst1 -a 2:" + std::to_string(defaultSubclient) + " -version"}));
    // The name of the executable lies outside the part that statusCommands cuts out, so it is
    // searched for in the raw payload.
    EXPECT_NE(agent->received().at(0).payload.find("SrvDb2Agent.exe"), std::string::npos);
    EXPECT_EQ(instanceProperty(instance, "DB2 Home"), "/home/db2inst1");
    // Both flags belong to the default subclient. The command-line subclient gets a different
    // mark, CommandLineSubclient, which is what the setter later uses to find it.
    EXPECT_EQ(subclientFlag(defaultSubclient, "BackupArchiveLog"), "1");
    EXPECT_EQ(subclientFlag(defaultSubclient, "ArchLogDelete"), "1");
    // The set is found through the default subclient's row instead of by name, so the check covers
    // the set the subclient really belongs to.
    BackupSet backupSet(static_cast<unsigned long>(
        number("SELECT backupSet FROM APP_Application WHERE id = ?1", {static_cast<long long>(defaultSubclient)})));
    // Starts as false so that a call which returned 0 without writing the flag could not pass the
    // check below.
    bool dummy = false;
    // An ASSERT, because isDummy is asked of the object that lookup has filled; after a failed
    // lookup its answer would mean nothing. Both calls return 0 on success.
    ASSERT_EQ(backupSet.lookup(), 0);
    EXPECT_EQ(backupSet.isDummy(dummy), 0);
    EXPECT_TRUE(dummy) << "the backup set is a dummy one";
}

// The user item is split and stored without a record; the home and the
// auto-detect flag record their changes; only a new home wants the version.
TEST_F(Db2InstanceSetterTest, ModifyStoresTheItemsAndChecksWithoutTheVersion) {
    // The instance is shared by the whole test: the cases and the later requests modify it one
    // after another, so each step starts from what the step before it stored.
    const uint64_t instance = createdDb2();
    // createdDb2 sends no home, so the starting value is inserted here. The first three cases send
    // this same home and thus count as no change; without the row the first of them would be a
    // change and would ask for the version.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'DB2 Home', "
        "'/home/db2', 1)",
        {static_cast<long long>(instance)});
    // Holds the user name as sent, the domain and name it should be split into, and the home that
    // goes along. versionWanted stands for a changed home, and it decides both whether -version is
    // expected and whether an alert is.
    struct Case {
        const char* user;
        const char* domain;
        const char* name;
        const char* home;
        bool versionWanted;
    };
    // The name is split at the first slash or backslash, whichever comes first: A\b/c gives domain
    // A and name b/c, and a name with neither gives an empty domain. The case with the new home
    // has to stay last, because it leaves /opt/db2 stored and a following /home/db2 would count as
    // a change.
    const Case cases[] = {
        {"DOM\\db2adm", "DOM", "db2adm", "/home/db2", false},
        {"DOM/db2adm", "DOM", "db2adm", "/home/db2", false},
        {"db2adm", "", "db2adm", "/home/db2", false},
        {"A\\b/c", "A", "b/c", "/opt/db2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // The alert list is compared whole, so what the previous case recorded has to go first.
        forgetAuditsAndAlerts();
        // A new peer for each case keeps its list of commands down to the one that this request
        // causes.
        auto agent = serverAgent(0);
        RequestItems items = db2(3);
        // The credential items have to arrive sealed. Plain text in them is passed over with a log
        // line that the user name could not be decrypted, as a later test shows, and the domain
        // and user would then keep their former values.
        sealedItem(items, Item::Db2UserCredential, c.user);
        items.text(itemId(Item::Db2Home), c.home);
        end(items);
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // Domain and user are kept as two properties. For a name without a separator the domain
        // reads as empty, which in the third case also shows that DOM from the earlier cases no
        // longer counts.
        EXPECT_EQ(instanceProperty(instance, "Domain Name"), c.domain);
        EXPECT_EQ(instanceProperty(instance, "User Id"), c.name);
        // Builds the command for this case. The version switch carries its own leading space, so
        // that without it the text ends right after the subclient's id.
        const std::string expected =
            "INSTSTATUS -in db2inst1 -a 2:" + std::to_string(subclientNamed(instance, "default")) +
            (c.versionWanted ? " -version" : "");
        // The braces make a list of one, so a second command would fail the comparison too.
        EXPECT_EQ(statusCommands(*agent), std::vector<std::string>{expected});
        // An alert is rendered as one head line followed by a line for each change, with the
        // message number and the old and new values in brackets. In the last case the home goes
        // from /home/db2 to /opt/db2; the user name changes as well but adds no line, which is why
        // the other cases expect an empty list.
        EXPECT_EQ(recordedAlerts(), c.versionWanted ? (std::vector<std::string>{"alert 3021 condition 7 user 1",
                                                                                "  5300059B [/home/db2] [/opt/db2]"})
                                                    : std::vector<std::string>{});
    }
    // Starts the second half of the test: three items that have not been stored yet, sent without
    // an end item.
    forgetAuditsAndAlerts();
    // The peer is there so that the empty list checked below means that nothing was sent, not that
    // no agent could be reached.
    auto agent = serverAgent(0);
    RequestItems items = db2(3);
    // Any value other than 0 should switch auto-detect on, and 7 tells that apart from storing the
    // number as given. The word width is kept as the number itself.
    items.u32(itemId(Item::Db2AutoDetect), 7).u32(itemId(Item::Db2WordWidth), 64);
    sealedItem(items, Item::Db2Password, "db2-secret");
    const LegacyAnswer answer = send(items);  // no end item: no status command
    EXPECT_EQ(answer.reply.status(), 1u);
    EXPECT_TRUE(agent->received().empty());
    EXPECT_EQ(instanceProperty(instance, "Auto Detect"), "1") << "7 counts as true";
    // One request makes one alert, with its lines in the order of the items: auto-detect, word
    // width, password. The word width had no stored value and so is reported as a change from 0 to
    // 64. The password line names neither value.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000239 [0]",
                                    "  5300023B [0] [64]",
                                    "  53000202 [0]",
                                }));
    // Searches the stored instance properties for the plain password anywhere in a value. A count
    // of 0 shows that the item was not written down in the clear.
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%db2-secret%'"), 0);

    // The same values again change nothing and record nothing; others record
    // the auto-detect flag's clearing and the old and new word widths.
    struct Repeat {
        // The entries build on the state left above, so their order matters. The first repeats
        // what is stored, with 1 for the auto-detect that arrived as 7, and must change nothing;
        // the second changes all three. A change does not overwrite a row: the current one gets a
        // modified time and a new row with modified=0 is added, so rows 10, 11 and 12 are closed
        // and 13, 14 and 15 take over.
        uint32_t autoDetect, wordWidth;
        const char* password;
        // The outcome text replaces what varies from run to run: times become <time>, and sealed
        // values are numbered. <sealed#1> in the old and the closed row means the same value, and
        // <sealed#2> a different one. The row ids are literal, so an extra property stored earlier
        // in this test would shift them.
        const char* outcome;
    } repeats[] = {
        {1, 64, "db2-secret", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {0, 32, "db2-other", R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=10 componentNameId=14 attrName=Auto Detect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=11 componentNameId=14 attrName=DB2 Word Width attrType=7 attrVal=64 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=12 componentNameId=14 attrName=Domain Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=10 componentNameId=14 attrName=Auto Detect attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=DB2 Word Width attrType=7 attrVal=64 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=12 componentNameId=14 attrName=Domain Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Auto Detect attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=DB2 Word Width attrType=7 attrVal=32 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Domain Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2 on Unix)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x5300023A text=Db2 auto-detect turned off
  messageId=0x5300023B text=Db2 word width changed from [64] to [32]
  messageId=0x53000202 text=Informix password changed
alert alertId=3021 condition=7 whomId=1 comments=Db2 auto-detect turned off\nDb2 word width changed from [64] to [32]\nInformix password changed
  eventMessageId=0x4A00003F commentMessageId=0x5300023A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300023A argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300023B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023B argumentType=11 sequence=2 text=64
  eventMessageId=0x4A00003F commentMessageId=0x5300023B argumentType=11 sequence=2 text=32
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=3
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Db2 auto-detect turned off; Db2 word width changed from [64] to [32]; Informix password changed]
)"},
    };
    for (const Repeat& r : repeats) {
        SCOPED_TRACE(r.password);
        // Done before the snapshot, so that the records in the outcome are those of this request.
        forgetAuditsAndAlerts();
        // There is no end item here either, which is why the expected log holds the line about the
        // alert but none about a status command.
        RequestItems next = db2(3);
        next.u32(itemId(Item::Db2AutoDetect), r.autoDetect).u32(itemId(Item::Db2WordWidth), r.wordWidth);
        sealedItem(next, Item::Db2Password, r.password);
        // Taken right before send, so rows that the test itself inserted or cleared do not show up
        // as changes.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer again = send(next);
        // The second snapshot is taken while this expression is evaluated, after send has
        // returned. The reply and the row differences are joined into one text, so a row or log
        // line that nobody expected makes the comparison fail as well.
        EXPECT_EQ(outcomeText(legacyAnswerText(again.result, again.reply), before.changesTo(RowSnapshot::take())),
                  r.outcome);
    }
}

// The status command's code decides; its transport failure is the setup's.
TEST_F(Db2InstanceSetterTest, StatusCommandCodesAndTransport) {
    // The three cases modify this one instance. None of them has to restore anything, because each
    // one sends a home of its own.
    const uint64_t instance = createdDb2();
    // The text is a std::string because textOf composes it, with the instance's name filled in for
    // code 5.
    struct Case {
        const char* name;
        int code;  // -1: no agent reachable
        uint32_t status;
        std::string text;
    };
    // Code 0 means success, code 5 means that the agent did answer but could not reach the
    // instance, and -1 means that no agent was there to ask. The last two must differ for the
    // caller: 4444 in one case, plain failure 0 in the other.
    const Case cases[] = {
        {"0 passes", 0, 1, ""},
        {"5 answers 4444", 5, 4444, textOf(Msg::Db2InstanceNotReached, {"db2inst1"})},
        {"no agent", -1, 0, textOf(Msg::Db2AgentStatusCommandNotRun)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the branch so that the peer lives until the end of the pass. Created
        // inside it, the peer would be gone before send.
        std::unique_ptr<ClientPeer> agent;
        // The other branch publishes an empty list in place of a peer, so the setter finds nobody
        // to run the command and has to report a transport failure.
        if (c.code >= 0)
            agent = serverAgent(c.code);
        else
            publish({});
        RequestItems items = db2(3);
        // The case's name becomes part of the path, for example /home/no agent. Each request thus
        // brings a home that was not stored before, and the check at the end of the pass cannot be
        // met by a value left over from another case.
        items.text(itemId(Item::Db2Home), std::string("/home/") + c.name);
        end(items);
        const LegacyAnswer answer = send(items);
        // A failed status command must not add a second reply to the one that the setter gives for
        // the request. It is an ASSERT because the next checks read the answer.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // Holds for all three cases: the modify stores its items before it runs the command, and a
        // failed command does not take them back.
        EXPECT_EQ(instanceProperty(instance, "DB2 Home"), std::string("/home/") + c.name) << "applied, kept";
    }
}

// A name that would change the agent's command line is refused before
// anything is stored; a delete removes the instance.
TEST_F(Db2InstanceSetterTest, UnsafeNamesAreRefusedAndDeleteRemoves) {
    // The peer exists although no command should reach it. With an agent in reach, the empty list
    // below proves that the setter stopped by itself.
    auto agent = serverAgent(0);
    // The status command places the name unquoted after -in, inside a quoted attribute. This name
    // holds a double quote, a semicolon and an ampersand, any of which would alter the command.
    RequestItems unsafe = db2(1, "\" ; &");
    // Included so that the request would run the status command if the name were accepted; without
    // it the check for an empty agent list would hold in any case.
    end(unsafe);
    const LegacyAnswer refused = send(unsafe);
    EXPECT_EQ(refused.reply.status(), 0u);
    // Counts all subclients of type 62, which works because this comes before createdDb2, when no
    // Db2 instance exists yet. Moving it below that call would break the count.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE appTypeId = 62"), 0);
    EXPECT_TRUE(agent->received().empty());

    // createdDb2 uses a peer of its own. The check that nothing was received has to be made before
    // this call, as it is.
    const uint64_t instance = createdDb2();
    ASSERT_NE(instance, 0u);
    // A delete needs the operation and the name and nothing more. No end item is added, since
    // there is no instance left to ask about.
    const LegacyAnswer removed = send(db2(2));
    EXPECT_EQ(removed.reply.status(), 1u) << removed.reply.statusText();
    // Bit 4 of subclientStatus marks a removed subclient whose row may still be present, so the
    // count takes the rows that do not have it. A plain count of the rows could be above 0 even
    // though the delete succeeded.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE appTypeId = 62 AND (subclientStatus & 4) = 0"), 0);

    // A modify does not create what it cannot find: the lookup by name fails and the reply has
    // status 0.
    const LegacyAnswer unknown = send(db2(3, "nosuch"));
    EXPECT_EQ(unknown.reply.status(), 0u) << "a modify of an unknown name changes nothing";
}

// A create whose subclient settings cannot be written (the command-line
// subclient's mark, then the default subclient's archive-log settings), as a
// plain and as a partitioned instance: the failure answered and nothing kept.
// Read whole.
TEST_F(Db2InstanceSetterTest, ACreateWhoseSubclientSettingsCannotBeWrittenLeavesNothing) {
    // One peer for all the cases, checked once at the end: a create that fails while its
    // subclients are being made must stop before the status command.
    auto agent = serverAgent(0);
    // The error in the expected log tells which step failed. Both steps answer the same text to
    // the caller, so without the log line the first two cases could not be told apart.
    struct Case {
        const char* name;
        uint32_t appType;
        // Counts the writes to APP_SubClientProp within the request. A create writes
        // CommandLineSubclient first, then BackupArchiveLog, then ArchLogDelete, so 1 hits the
        // mark of the command-line subclient and 2 hits the first setting of the default one.
        int nth;
        const char* outcome;
    } cases[] = {
        {"the command-line mark", kDb2, 1, R"(answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [-1]
)"},
        {"the default subclient's settings", kDb2, 2, R"(answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for instance, error [-1]
)"},
        {"the partitioned instance's command-line mark", kPartitioned, 1, R"(answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [-1]
)"},
    };
    // The cases can share the name db2x because each of them must leave nothing behind. If one did
    // keep its instance, the next create would meet an existing name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = db2(1, "db2x", c.appType);
        // Without the client's name a partitioned create is refused before it reaches the
        // subclients, and the write under test would not take place.
        if (c.appType == kPartitioned) items.text(itemId(Item::PseudoClientName), "dpfdb");
        end(items);
        // Covers everything that the create writes, so rows: none also proves that the instance,
        // the backup set and, for the partitioned case, the pseudo client are gone again.
        const RowSnapshot before = RowSnapshot::take();
        // Declared before the block because it is still needed after the block has ended.
        LegacyAnswer answer;
        {
            // The failure is in force as long as this object lives. The block ends it right after
            // send, so the second snapshot and the next case work on a database that accepts
            // writes again.
            const FailingWrite failing("APP_SubClientProp", c.nth);
            answer = send(items);
        }
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    // Covers the three requests together, since they were all sent while this peer was listening.
    EXPECT_TRUE(statusCommands(*agent).empty());
}

// The partitioned instance: its pseudo client with its owner (both models,
// an existing owner row updated), the partition list, pureScale and removal.
TEST_F(Db2InstanceSetterTest, PartitionedInstanceOnItsPseudoClient) {
    // The model is the value of the parameter Use New Security Model, kept as text because that is
    // how it is stored and bound. ownerRowBefore asks for an association row that is there before
    // the client is.
    struct Case {
        const char* model;
        bool ownerRowBefore;
    };
    // The row made beforehand is tried with the older model alone, the one that updates such a row
    // instead of adding its own. Each pass creates and removes the same instance on the same
    // pseudo client, so the next pass can reuse both names.
    const Case cases[] = {{"0", false}, {"0", true}, {"1", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + (c.ownerRowBefore ? " with an owner row" : ""));
        // Delete and insert together leave one row for the parameter, whatever the fixture or the
        // previous pass had put there.
        sql("DELETE FROM QZGlobalParam WHERE name = 'Use New Security Model'");
        sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('Use New Security Model', ?1, 0, 0)",
            {std::string(c.model)});
        // Works out the id that the next client will get. SQLite remembers the highest id given
        // out in sqlite_sequence, even after the row is deleted: if the first pass made client 10
        // and removed it, max(id) is back to 9 while the sequence says 10, so the next is 11. The
        // coalesce is needed because max with a NULL argument gives NULL, which is what a table
        // without a sequence row yet would cause.
        const uint32_t nextClient = static_cast<uint32_t>(
            number("SELECT max(coalesce((SELECT seq FROM sqlite_sequence WHERE name = 'APP_Client'), 0), "
                   "(SELECT max(id) FROM APP_Client)) + 1"));
        // Plants a row for the client that is about to be created, with capabilities 1 and owner
        // 7. The create should then raise the capabilities to 3 and leave the owner alone, which
        // gives 3:7 below, while a row of its own making gives 3:1.
        if (c.ownerRowBefore)
            sql("INSERT INTO UMUserandGroupEntityAssociation (userId, groupId, providerId, capabilities, entityType, "
                "objectId, ownerUserId) VALUES (0, 0, 0, 1, 2009, ?1, 7)",
                {nextClient});
        // A new peer for each pass, so that the count of commands below is 1 every time.
        auto agent = serverAgent(0);
        RequestItems items = db2(1, "dpf1", kPartitioned);
        // The pureScale item has two effects that are checked separately below: a property on the
        // instance and another on the pseudo client.
        items.text(itemId(Item::PseudoClientName), "dpfdb").u32(itemId(Item::Db2PureScale), 1);
        // Each pair is a client id followed by a partition number. The stored text turns them
        // round and leaves out the pair with client 0: {12, 0}, {0, 1} and {13, 2} become 0,12
        // 2,13, and the number of partition clients is 2, not 3.
        const uint32_t partitions[3][2] = {{12, 0}, {0, 1}, {13, 2}};
        // The reference keeps the array type, so sizeof gives the size of the pair of 32-bit
        // values. With a plain auto the array would decay to a pointer and sizeof would measure
        // that instead.
        for (const auto& partition : partitions) items.add(itemId(Item::Db2Partition), partition, sizeof partition);
        end(items);
        const LegacyAnswer answer = send(items);
        // The rest of the pass looks up rows that this create has to leave, so a refused create
        // ends the test here with the setter's reason.
        ASSERT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // max returns a row even when nothing matches, and the coalesce turns its NULL into 0, so
        // a client that was not created shows up as a plain mismatch.
        const uint32_t client =
            static_cast<uint32_t>(number("SELECT coalesce(max(id), 0) FROM APP_Client WHERE name = 'dpfdb'"));
        // Confirms the prediction. If the id were another one, the row planted above would belong
        // to a client that does not exist, and the owner check would be testing something else.
        ASSERT_EQ(client, nextClient);
        // Goes through the new client instead of by name alone, because the passes all call their
        // instance dpf1.
        const uint64_t instance = static_cast<uint64_t>(number(
            "SELECT coalesce(max(a.instance), 0) FROM APP_Application a JOIN APP_InstanceName n ON n.id = a.instance "
            "WHERE a.clientId = ?1 AND n.name = 'dpf1'",
            {client}));
        ASSERT_NE(instance, 0u);
        // The entries are number,client pairs separated by a space, in the order of the items.
        EXPECT_EQ(instanceProperty(instance, "Partition Clients"), "0,12 2,13");
        EXPECT_EQ(instanceProperty(instance, "Number Of Partition Clients"), "2");
        EXPECT_EQ(instanceProperty(instance, "pureScale Instance"), "1");
        // Property tables keep replaced values as rows with a modified time, so modified = 0 picks
        // the current one. The count of 1 also rules out a second current row.
        EXPECT_EQ(number("SELECT count(*) FROM APP_ClientProp WHERE componentNameId = ?1 AND attrName = 'DB2 "
                         "Purescale Client' AND attrVal = '1' AND modified = 0",
                         {client}),
                  1);
        EXPECT_NE(subclientNamed(instance, "(command line)"), 0u);
        // The command runs once for the instance, not once for each of its partitions.
        EXPECT_EQ(statusCommands(*agent).size(), 1u);
        // From here the two models differ in where the owner is kept. The older one writes the
        // user's name into the client property Owners and also keeps an association row.
        if (std::string(c.model) == "0") {
            EXPECT_EQ(column("SELECT attrVal FROM APP_ClientProp WHERE componentNameId = " + std::to_string(client) +
                             " AND attrName = 'Owners' AND modified = 0"),
                      std::vector<std::string>{"admin"});
            // Shows capabilities and owner as one text. The capabilities are 3 in both older
            // cases; the owner is 1, the user who sends the request, unless the planted row
            // already named 7.
            EXPECT_EQ(column("SELECT capabilities || ':' || ownerUserId FROM UMUserandGroupEntityAssociation "
                             "WHERE entityType = 2009 AND objectId = " +
                             std::to_string(client)),
                      std::vector<std::string>{c.ownerRowBefore ? "3:7" : "3:1"});
        } else {
            // The newer model gives the creating user a row of their own, for user 1 with
            // capabilities 6. A list of one proves that no second row is made for the client.
            EXPECT_EQ(column("SELECT userId || ':' || capabilities FROM UMUserandGroupEntityAssociation WHERE "
                             "entityType = 2009 AND objectId = " +
                             std::to_string(client)),
                      std::vector<std::string>{"1:6"});
        }
        // The create queues one work item with token 29 for the new client, the request to update
        // client groups that the last test shows in full.
        EXPECT_EQ(number("SELECT count(*) FROM APP_WorkQueue WHERE token = 29"), 1);
        // Emptied so that the next pass counts the item of its own create alone.
        sql("DELETE FROM APP_WorkQueue");

        // A partitioned instance is deleted through the name of its client as well as its own. The
        // client exists for the instance, so it has to go with it.
        RequestItems removal = db2(2, "dpf1", kPartitioned);
        removal.text(itemId(Item::PseudoClientName), "dpfdb");
        const LegacyAnswer removed = send(removal);
        EXPECT_EQ(removed.reply.status(), 1u) << removed.reply.statusText();
        EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'dpfdb'"), 0) << "the pseudo client is gone";
        // The rows are tied to this pass's client id, which will not be used again. Clearing them
        // keeps leftovers, the planted one included, out of the next pass.
        sql("DELETE FROM UMUserandGroupEntityAssociation");
    }
}

// A partitioned create whose owners cannot be written (in the older model
// the owners procedure answers a failure or no row; in the new one the
// user's owner row is refused): nothing is kept. Read whole.
TEST_F(Db2InstanceSetterTest, APartitionedClientWhoseOwnersCannotBeWrittenLeavesNothing) {
    // Setting the owners comes before the instance is made, so in all three cases the status
    // command must not be reached. The peer is there to prove it at the end.
    auto agent = serverAgent(0);
    // One way of failing for each entry. With the newer model a trigger refuses the owner row;
    // with the older one the owners procedure is replaced and answers either a row with code 4 and
    // a text, or no row at all, which the setter logs as code 100. The caller sees the same text
    // in all three, so the log lines tell them apart.
    struct Case {
        const char* name;
        const char* model;
        std::vector<DbRow> owners;  // the owners procedure's answer
        // Has to be an empty string where no trigger is wanted, not a null pointer, because the
        // loop looks at its first character.
        const char* refusal;        // a trigger's condition on the owner rows; empty: none
        const char* outcome;
    } cases[] = {
        {"the new model's owner row refused", "1", {}, "NEW.userId <> 0", R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error onMsgSetDb2InstanceProperties: Failed set owner permissions
)"},
        {"a failure code", "0", {{DbValue(4), DbValue("owners refused")}}, "", R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error onMsgSetDb2InstanceProperties: Error returned from Qr8UpdateWBAClientOwners, [4], [owners refused]
error onMsgSetDb2InstanceProperties: Could not set the user [admin] as the owner of the client
)"},
        {"no row", "0", {}, "", R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error onMsgSetDb2InstanceProperties: Error returned from Qr8UpdateWBAClientOwners, [100], []
error onMsgSetDb2InstanceProperties: Could not set the user [admin] as the owner of the client
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is set anew for each case, and the replacement and the trigger below have to
        // agree with it: each acts on the path of one model.
        sql("DELETE FROM QZGlobalParam WHERE name = 'Use New Security Model'");
        sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('Use New Security Model', ?1, 0, 0)",
            {std::string(c.model)});
        // Held outside the branch because the replacement has to last through send. It ends with
        // the pass, so the next case starts without it.
        std::unique_ptr<ReplacedProcedure> owners;
        if (std::string(c.model) == "0")
            owners = std::make_unique<ReplacedProcedure>("Qr8UpdateWBAClientOwners",
                                                         [&c](ProcedureCall& call, std::string*) {
                                                             // The rows of the case become the procedure's
                                                             // answer, and returning 0 says that the call itself
                                                             // went well. The setter therefore has to find the
                                                             // failure in the content of the answer, or in its
                                                             // being empty.
                                                             call.result = c.owners;
                                                             return 0;
                                                         });
        // The condition NEW.userId <> 0 lets rows without a user pass and refuses the one for the
        // creating user. RAISE(ABORT) makes the insert fail with an error, which the setter sees
        // as a write that did not go through.
        if (*c.refusal)
            sql(std::string("CREATE TRIGGER refuseOwner BEFORE INSERT ON UMUserandGroupEntityAssociation WHEN ") +
                c.refusal + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        RequestItems items = db2(1, "dpf1", kPartitioned);
        items.text(itemId(Item::PseudoClientName), "dpfdb");
        end(items);
        // By now the parameter row and the trigger are in place, so the outcome holds the
        // request's own changes and nothing of this preparation.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // IF EXISTS, because one of the cases creates the trigger and the others do not. It has to
        // be gone before the next case.
        sql("DROP TRIGGER IF EXISTS refuseOwner");
    }
    // One check for the three requests: no owner, no instance, and so no command.
    EXPECT_TRUE(statusCommands(*agent).empty());
}

// Partition entries only with client 0, a failing store skipping the
// status command, a name that is a client's already, the refusals of delete.
TEST_F(Db2InstanceSetterTest, PartitionEdgesAndRefusals) {
    // This peer stays for the whole test. The first create accounts for its one command, and the
    // later check compares against that same count.
    auto agent = serverAgent(0);
    RequestItems items = db2(1, "dpf1", kPartitioned);
    items.text(itemId(Item::PseudoClientName), "dpfdb");
    // A pair with client 0 and partition 4. It is the only partition entry of the request, so
    // skipping it leaves an empty list.
    const uint32_t noClient[2] = {0, 4};
    items.add(itemId(Item::Db2Partition), noClient, sizeof noClient);
    end(items);
    ASSERT_EQ(send(items).reply.status(), 1u);
    const uint64_t instance = instanceNamed("dpf1");
    // An empty text alone could also mean that the property is absent. The count of 0 on the next
    // line shows that the entry was handled and that its result was stored.
    EXPECT_EQ(instanceProperty(instance, "Partition Clients"), "");
    EXPECT_EQ(instanceProperty(instance, "Number Of Partition Clients"), "0");
    EXPECT_EQ(statusCommands(*agent).size(), 1u);

    // Refuses one property by name, so everything else that the request writes still goes through.
    // The failure is thus confined to storing the partition list.
    sql("CREATE TRIGGER refusePartitions BEFORE INSERT ON APP_InstanceProp WHEN NEW.attrName = 'Partition Clients' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const uint32_t partition[2] = {12, 0};
    // The request below addresses the client by id, so the id of the pseudo client made above is
    // fetched first.
    const uint32_t client = static_cast<uint32_t>(number("SELECT id FROM APP_Client WHERE name = 'dpfdb'"));
    // The header is written out by hand because this request reaches the pseudo client through its
    // id. The second value is that client and the third the application type; the instance itself
    // is found through the name item added below.
    const uint32_t header[5] = {2, client, kPartitioned, 0, 0};
    // Header, operation and name come before the partition entry, so the setter knows which
    // instance it is working on when it gets to the items that change it.
    RequestItems failing;
    failing.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
        .add(itemId(Item::InstanceHeader), header, sizeof header)
        .u32(itemId(Item::Operation), 3)
        .text(itemId(Item::SubclientInstanceName), "dpf1")
        .add(itemId(Item::Db2Partition), partition, sizeof partition);
    // The end item is there on purpose: it would normally start the status command, and the point
    // is that the failed store holds it back.
    end(failing);
    // The reply is a success although the list was not stored: the setter logs the failed store
    // and finishes the request. The last test shows the same reply for the same step, with the
    // error from setPartitionClients in its log.
    EXPECT_EQ(send(failing).reply.status(), 1u) << "the walk goes on";
    EXPECT_EQ(statusCommands(*agent).size(), 1u) << "no status command after the failed store";
    // The requests that follow are refused for other reasons, and the trigger must not be what
    // stops them.
    sql("DROP TRIGGER refusePartitions");

    // A create has to make the pseudo client itself. The name beta is taken by an ordinary client,
    // so the request is refused instead of placing the instance there.
    RequestItems taken = db2(1, "dpf2", kPartitioned);
    taken.text(itemId(Item::PseudoClientName), "beta");
    end(taken);
    EXPECT_EQ(send(taken).reply.status(), 0u);
    EXPECT_EQ(instanceNamed("dpf2"), 0u) << "nothing created";

    // The instance name is right and the client name is not. The delete must not fall back to
    // finding dpf1 by its name alone.
    RequestItems unknown = db2(2, "dpf1", kPartitioned);
    unknown.text(itemId(Item::PseudoClientName), "nosuch");
    EXPECT_EQ(send(unknown).reply.status(), 0u);

    // Instance and client are both named correctly here, so the sender's rights are the one thing
    // left to refuse the delete.
    RequestItems byAlice = db2(2, "dpf1", kPartitioned);
    byAlice.text(itemId(Item::PseudoClientName), "dpfdb");
    EXPECT_EQ(sendAs(byAlice, kAlice).reply.status(), 0u);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Client WHERE name = 'dpfdb'"), 1);
    // The two rows are the default and the command-line subclient. Neither has bit 4 set, which is
    // how a removed subclient would show.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE instance = ?1 AND (subclientStatus & 4) = 0",
                     {static_cast<long long>(instance)}),
              2)
        << "a user without rights on the pseudo client removes nothing";

    // Item 9004 missing from a create or a delete, or naming a client that is
    // not partitioned: a failure, nothing created or removed. Read whole.
    struct Refusal {
        // The log line is what separates the cases: item 9004 absent is reported as such, whereas
        // a client that is not partitioned is turned into client 0 and instance 0, with which the
        // delete then refuses to work.
        const char* name;
        uint32_t operation;
        const char* client;  // item 9004; null: none
        const char* outcome;
    } refusals[] = {
        {"a create without the client's name", 1, nullptr, R"(answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Item [9004] does not name the partitioned client.
)"},
        {"a delete without the client's name", 2, nullptr, R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Item [9004] does not name the partitioned client.
)"},
        {"a delete naming a client that is not partitioned", 2, "beta", R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Removing instance because unable to connect with these properties.
error EvAppMgr::onMsgSetDb2InstanceProperties: Wrong input parameters to delete instance [dpf1]. Received halvornId=2 clientId=0 appTypeId=103 instanceId=0 
)"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        // The create uses a name that is not taken, so it cannot be refused for a duplicate. The
        // deletes use dpf1, which does exist, so rows: none really means that something was left
        // in place.
        RequestItems request = db2(r.operation, r.operation == 1 ? "dpf3" : "dpf1", kPartitioned);
        // A null pointer leaves the item out altogether, which is a different request from one
        // that sends an empty name.
        if (r.client) request.text(itemId(Item::PseudoClientName), r.client);
        // A delete does not run the status command and is sent without the end item, as elsewhere
        // in these tests.
        if (r.operation == 1) end(request);
        // The snapshot is renewed for each refusal, and the expected rows are none in all three.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(request);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  r.outcome);
    }
}

// Item 4011: the stored policy changes nothing, not even a job check;
// another one while a backup of the instance runs is refused once with
// 0x23000211, and the request takes nothing of its items.
TEST_F(Db2InstanceSetterTest, DataPolicyIsRefusedWhileJobsRun) {
    // The instance is modified three times: twice while a job appears to run and once after the
    // job is gone.
    const uint64_t instance = createdDb2();
    // Policy 1 is stored as the instance's data policy, the one that the records call Default
    // Policy. The first case sends the same number, so it counts as no change.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'Default Data SP', "
        "'1', 1)",
        {static_cast<long long>(instance)});
    // A running backup takes two rows: one in JMJobInfo for the job and one in JMJobStats that
    // ties job 70 to a subclient. The default subclient is used here, so the job counts as one of
    // the instance.
    sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
    sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (70, 2, ?1)",
        {static_cast<long long>(subclientNamed(instance, "default"))});
    // The status decides what is expected of the home: the sent path when the request passes, and
    // an empty value when it is refused.
    struct Case {
        const char* name;
        uint32_t policy;
        uint32_t status;
        std::string text;
        const char* home;
    };
    // The job runs during both cases. That the first still passes shows that an unchanged policy
    // is let through without regard to running jobs.
    const Case cases[] = {
        {"stored policy", 1, 1, "", "/home/after"},
        {"another policy", 3, 0, textOf(Msg::InstanceStoragePolicyJobsRunning, {"db2inst1"}), "/home/after"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetAuditsAndAlerts();
        // Removes the home that the first case stored. Otherwise /home/after would still be there
        // in the second case, and it could not be seen whether the refused request had applied the
        // item.
        sql("DELETE FROM APP_InstanceProp WHERE attrName = 'DB2 Home'");
        RequestItems items = db2(3);
        // The policy comes before the home. A refusal at the policy has to end the request, so the
        // home behind it must stay unset. There is no end item, so no agent is needed.
        items.u32(itemId(Item::SubclientDataPolicy), c.policy).text(itemId(Item::Db2Home), "/home/after");
        const LegacyAnswer answer = send(items);
        // A refusal is one reply, not a refusal followed by a general failure of the request.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // In both cases the stored policy is still 1: once because the same value was sent and
        // once because the other one was refused.
        EXPECT_EQ(instanceProperty(instance, "Default Data SP"), "1");
        EXPECT_EQ(instanceProperty(instance, "DB2 Home"), c.status == 1 ? c.home : "") << "later items unapplied";
    }
    // Deleting the job's row in JMJobInfo is enough to end it; the JMJobStats row stays and no
    // longer counts as a running backup.
    sql("DELETE FROM JMJobInfo");
    RequestItems changed = db2(3);
    changed.u32(itemId(Item::SubclientDataPolicy), 3);
    // The same change from 1 to 3 that was refused above, now accepted. This shows that the job,
    // not the policy, was the reason.
    ASSERT_EQ(send(changed).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "Default Data SP"), "3");
    // The last clearing came before the refused request, so this list would also show anything
    // which that request had recorded. The change is reported with the policies' names, Default
    // Policy for 1 and Gold Policy for 3.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300024C [Default Policy] [Gold Policy]",
                                }));
    // The first three lines name the client, the agent type and the instance; the lines after them
    // are the changes. The name of the type comes from the row that the set-up inserts.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000113 user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (DB2 on Unix)",
                                    "  550000CF 0 0 0x550000CF (db2inst1)",
                                    "  5300024C 0 0 Storage policy changed from [Default Policy] to [Gold Policy]",
                                }))
        << "the audit names the instance and carries the change";
}

// The command-line subclients' items: policies, archive configuration,
// single instancing, fail-over, data paths; on every backup set's one.
TEST_F(Db2InstanceSetterTest, CommandLineSubclientItems) {
    const uint64_t instance = createdDb2();
    // The two ids tell apart which subclient an item has reached. Most checks below look at the
    // command-line one, and the default one serves as the counterpart that must stay unchanged.
    const uint64_t commandLine = subclientNamed(instance, "(command line)");
    const uint64_t defaultSubclient = subclientNamed(instance, "default");
    // Stores 3 as the instance's log policy, the same value that the first item sends. The item is
    // thus no change for the instance itself, which is the situation that the check of
    // logArchGrpID below is about.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'Default Index SP', "
        "'3', 1)",
        {static_cast<long long>(instance)});
    RequestItems items = db2(3);
    // The order of the chain matters. The compression item writes the archive configuration from
    // what the request has brought so far, so the value 4 that follows it does not get into that
    // row, and the row keeps 0.
    items.u32(itemId(Item::Db2ArchiveGroup), 3)
        .u32(itemId(Item::StoragePolicy), 3)
        .u32(itemId(Item::CompressionLocation), 2)
        .u32(itemId(Item::ArchConfigValue), 4)
        .u32(itemId(Item::SingleInstancing), 5);
    // The flags are sent as a 64-bit value. The value 2 selects the command-line subclients alone;
    // the 6 sent further down, which is 2 and 4 together, takes in the default subclient too.
    const uint64_t failOver = 2;
    items.add(itemId(Item::Db2FailOverFlags), &failOver, sizeof failOver);
    // The same structure serves for two entries. The row expected for path 41 shows that add has
    // taken the bytes by the time the fields are changed for path 42.
    AppToDataPathItem path;
    path.dataPathId = 41;
    path.kind = 2;
    items.add(itemId(Item::SubclientDataPath), &path, sizeof path);
    path.dataPathId = 42;
    path.kind = 3;
    items.add(itemId(Item::SubclientDataPath), &path, sizeof path);
    end(items);
    // Made after createdDb2, whose own peer is gone by now. The end item of this request needs an
    // agent that answers.
    auto agent = serverAgent(0);
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();

    EXPECT_EQ(number("SELECT logArchGrpID FROM APP_Application WHERE id = ?1", {static_cast<long long>(commandLine)}),
              3)
        << "4012 with the stored policy still associates the command-line subclient";
    // The data policy comes from the StoragePolicy item and the log policy checked above from the
    // archive group item. Both are 3 here, so the two columns have to be read separately.
    EXPECT_EQ(number("SELECT dataArchGrpID FROM APP_Application WHERE id = ?1", {static_cast<long long>(commandLine)}),
              3);
    // The -1 is how the unset 32-bit throttle 0xFFFFFFFF is stored. The alert below prints the
    // same value without a sign, as 4294967295.
    EXPECT_EQ(column("SELECT compressionLocation || ':' || value || ':' || networkThrottle FROM APP_ArchConfig "
                     "WHERE appId = " +
                     std::to_string(commandLine)),
              std::vector<std::string>{"2:0:-1"})
        << "4102 before 4165 and 15971: no network agents, no throttle";
    EXPECT_EQ(subclientFlag(commandLine, "FailOverToSPdataPaths:1"), "1");
    // Shows that the value 2 stops at the command-line subclients. The second request of this test
    // relies on the default one being unset up to there.
    EXPECT_NE(subclientFlag(defaultSubclient, "FailOverToSPdataPaths:1"), "1");
    // There is no condition on the subclient, so the list is the whole table: one row, and none
    // for the entry with kind 3.
    EXPECT_EQ(column("SELECT subclientId || ':' || dataPathId || ':' || kind FROM APP_SubclientDataPath"),
              std::vector<std::string>{std::to_string(commandLine) + ":41:1"})
        << "kind 2 reaches the command-line subclient as kind 1, kind 3 is dropped";
    // The lines follow the order of the items. The throttle appears although no item names it:
    // there was no archive configuration before, so it goes from 0 to the unset value when the
    // compression item writes the row. The log policy and the data paths add no line.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300024E [Default Policy] [Gold Policy]",
                                    "  530002F8 [Client] [Storage Policy]",
                                    "  530002FB [0] [4294967295]",
                                    "  53000302 [No single instancing] [0x00000001]",
                                    "  5300020C [0]",
                                }))
        << "15947 = 5 names message 1";

    // Clears the long list above, so that the second request can be checked for the one thing that
    // is new in it.
    forgetAuditsAndAlerts();
    RequestItems both = db2(3);
    // Bit 2 asks again for what the command-line subclient already has, and bit 4 adds the default
    // subclient. Only the second is a change.
    const uint64_t everyone = 6;
    both.add(itemId(Item::Db2FailOverFlags), &everyone, sizeof everyone);
    ASSERT_EQ(send(both).reply.status(), 1u);
    EXPECT_EQ(subclientFlag(defaultSubclient, "FailOverToSPdataPaths:1"), "1");
    // A different message number from the first request, 5300020E instead of 5300020C, because the
    // change is to the default subclient. The command-line one was set already and is not reported
    // again.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300020E [0]",
                                }));
}

// Item 4102 compares the stored configuration by its 32-bit values, the
// unset throttle (0xFFFFFFFF) included, and stops at the first command-line
// subclient, in backup-set order, that needs no change.
TEST_F(Db2InstanceSetterTest, ArchiveConfigurationStopsAtTheFirstUnchangedCommandLineSubclient) {
    // The create gives the instance one backup set with one command-line subclient. The test adds
    // a second of both, since stopping early can only be seen with two.
    const uint64_t instance = createdDb2();
    const long long first = static_cast<long long>(subclientNamed(instance, "(command line)"));
    // The id 990 is above the one that the create has given out, so in backup-set order this set
    // comes second and its subclient is the one that an early stop leaves alone.
    seedBackupSet(990, "second");
    seedSubclient(5, 62, static_cast<long long>(instance), 990, "(command line)").id(9901);
    // The name (command line) is not enough: the setter recognises the subclient by this property.
    // In the last test, refusing the read of that table makes it report that the command-line
    // subclient does not exist for the backup set. With modified 0 the row counts as the current
    // value.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, modified) VALUES (9901, "
        "'CommandLineSubclient', 1, '1', 0)");
    // Ends at the equals sign so that the id of either subclient can be appended. It folds the
    // three columns into one text such as 2:0:-1.
    const std::string stored =
        "SELECT compressionLocation || ':' || value || ':' || networkThrottle FROM "
        "APP_ArchConfig WHERE appId = ";
    // The three cases compare with what the request asks for, which is compression 2, no network
    // agents and an unset throttle. In the first, the first subclient matches and the second keeps
    // 4:3:7. In the second, the first is changed and the second matches. In the third, throttle
    // 100 makes both differ, so both are written and both leave records.
    struct Case {
        const char* name;
        // Written as a list of SQL values because it is pasted into the INSERT below. The expected
        // values use colons, as the query returns them.
        std::string firstStored, secondStored;  // compression, network agents, throttle
        // A vector used as an optional value: empty adds no item to the request, one element adds
        // one.
        std::vector<uint32_t> throttle;         // item 15971 before 4102, when given
        std::string firstAfter, secondAfter;
        // In the third case the first line after the head belongs to the first subclient, where
        // the throttle alone differs. The other three belong to the second, where compression,
        // network agents and throttle all change. An unset throttle is printed as 4294967295.
        std::vector<std::string> records;
    } cases[] = {
        {"the first already holds the request", "2, 0, -1", "4, 3, 7", {}, "2:0:-1", "4:3:7", {}},
        {"the first changes, the second holds the request",
         "0, 0, -1",
         "2, 0, -1",
         {},
         "2:0:-1",
         "2:0:-1",
         {
             "alert 3021 condition 7 user 1",
             "  530002F8 [Client] [Storage Policy]",
         }},
        {"a throttle changes both",
         "2, 0, -1",
         "4, 3, 7",
         {100},
         "2:0:100",
         "2:0:100",
         {
             "alert 3021 condition 7 user 1",
             "  530002FB [4294967295] [100]",
             "  530002F8 [OFF] [Storage Policy]",
             "  530002FC [3] [0]",
             "  530002FB [7] [100]",
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rows are put back for each case, since a case may have changed either of them.
        sql("DELETE FROM APP_ArchConfig");
        sql("INSERT INTO APP_ArchConfig (appId, compressionLocation, value, networkThrottle) VALUES (?1, " +
                c.firstStored + "), (9901, " + c.secondStored + ")",
            {first});
        forgetAuditsAndAlerts();
        RequestItems items = db2(3);
        // The throttle has to come before the compression item, because the latter writes the
        // configuration with what is known by then. In the last test the throttle 6 follows it,
        // and the row there still has -1.
        for (uint32_t throttle : c.throttle) items.u32(itemId(Item::NetworkThrottle), throttle);
        items.u32(itemId(Item::CompressionLocation), 2);
        ASSERT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(column(stored + std::to_string(first)), std::vector<std::string>{c.firstAfter});
        // The value of the second subclient shows where the walk ended. In the first case it must
        // be untouched although it differs from the request.
        EXPECT_EQ(column(stored + "9901"), std::vector<std::string>{c.secondAfter});
        EXPECT_EQ(recordedAlerts(), c.records);
    }
}

// Item 15947 records the change of a command-line subclient only once it
// is stored: a set that fails leaves no record naming it.
TEST_F(Db2InstanceSetterTest, SingleInstancingIsRecordedWhenStored) {
    // Both cases work on this instance, and the failing one goes first. It stores nothing, so the
    // second still starts from no single instancing, as its record says.
    const uint64_t instance = createdDb2();
    const uint64_t commandLine = subclientNamed(instance, "(command line)");
    // A null trigger means that the write is allowed. The expected value is empty where nothing
    // could be stored, because the property then reads as an empty string.
    struct Case {
        const char* name;
        const char* trigger;
        std::string stored;
        std::vector<std::string> records;
    } cases[] = {
        {"the set fails",
         "CREATE TRIGGER keep BEFORE INSERT ON APP_SubClientProp WHEN NEW.attrName = 'SingleInstancingOption' BEGIN "
         "SELECT RAISE(ABORT, 'kept'); END",
         "",
         {}},
        {"the set is stored",
         nullptr,
         "1",
         {"alert 3021 condition 7 user 1", "  53000302 [No single instancing] [Single instance by content]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forgetAuditsAndAlerts();
        // Created after the instance, so it cannot disturb the create, and limited to one property
        // name. The set of that property then fails while the rest of the request goes on.
        if (c.trigger) sql(c.trigger);
        RequestItems items = db2(3);
        items.u32(itemId(Item::SingleInstancing), 1);
        // The reply is a success in both cases. A failed set is not reported to the caller, so the
        // stored value and the records are what tell the two apart.
        ASSERT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(subclientFlag(commandLine, "SingleInstancingOption"), c.stored);
        // An empty list in the failing case: a line naming a change from one option to another
        // would be untrue while the old one is still in force.
        EXPECT_EQ(recordedAlerts(), c.records);
        if (c.trigger) sql("DROP TRIGGER keep");
    }
}

// The log policy and the encryption of the command-line subclients, each run
// read whole: on a create the log policy goes to the instance and its
// default subclient; on a modify a running backup refuses a new one, else it
// moves the command-line subclients too; the encryption reaches the
// instance's default and every command-line subclient.
TEST_F(Db2InstanceSetterTest, LogPolicyAndEncryptionReadWhole) {
    {
        // The block gives this agent and these items a scope of their own. The create runs first
        // in the test, so its rows get the first free ids: instance 14, backup set 32, and
        // subclients 6 and 7.
        auto agent = serverAgent(0);
        RequestItems items = db2(1, "db2new");
        // In a create the policy lands in two places: as Default Index SP on the instance and as
        // logArchGrpID=3 on the default subclient, row 6. The command-line subclient, row 7, stays
        // at 0.
        items.u32(itemId(Item::Db2ArchiveGroup), 3);
        end(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The log shows the status command with -version because this is a create. The three
        // APP_SubClientProp rows also show the order of the subclient settings that the test of
        // failing writes counts on.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultDummyBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=db2new refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Default Index SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2new -a 2:6 -version
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
)");
    }
    // This second instance comes after db2new and therefore has instance 15, backup set 33, and
    // subclients 8 and 9. The expected texts below use those ids, so moving this call above the
    // block would change them.
    const uint64_t instance = createdDb2();
    // The items are given as a function so that a case can add one item or several and the loop
    // can stay the same. running decides whether a job is set up before the request.
    struct Case {
        const char* name;
        bool running;
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    // The cases form a sequence. The log policy is refused, then accepted and stored; the
    // encryption goes to 2, is sent again without effect, and then goes to 3, which closes the
    // rows with 2 and adds new ones. The refused case has no status command in its log, since the
    // request ends before its end item is reached.
    const Case cases[] = {
        {"a log policy while a backup runs", true, [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); },
         R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy of the instance [db2inst1] cannot change while its jobs are running.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Unable to change Log Storage Policy for instance [db2inst1] because jobs are running.
)"},
        {"a log policy", false, [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=9 clientId=5 appTypeId=62 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=9 clientId=5 appTypeId=62 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=4 componentNameId=15 attrName=Default Index SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:8
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
)"},
        {"the encryption", false, [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 2); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=5 componentNameId=15 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=9 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:8
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
)"},
        {"the same encryption", false, [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 2); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:8
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
)"},
        {"credentials that cannot be opened are passed over, the walk going on", false,
         [](RequestItems& r) {
             // Two credentials in plain text come before the encryption. Both are logged as
             // failures to decrypt and stored nowhere, and the new encryption value behind them
             // shows that the items after them are still handled.
             r.text(itemId(Item::Db2UserCredential), "not sealed")
                 .text(itemId(Item::Db2Password), "not sealed")
                 .u32(itemId(Item::SubclientEncryption), 3);
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=5 componentNameId=15 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=15 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=15 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=7 componentNameId=9 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=9 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=8 componentNameId=9 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetDb2InstanceProperties: failed to decrypt er password
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:8
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Job rows are removed before each case, so the one made for the first case does not hold
        // up the log policy of the second.
        sql("DELETE FROM JMJobStats");
        sql("DELETE FROM JMJobInfo");
        if (c.running) {
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
            // Ties the job to the default subclient. That is enough for the instance to count as
            // busy, although the policy in question would also move the command-line one.
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (70, 2, ?1)",
                {static_cast<long long>(subclientNamed(instance, "default"))});
        }
        // The cases that pass end with a status command and so need an agent. It answers 0, which
        // the log shows as rcode: 0.
        auto agent = serverAgent(0);
        RequestItems items = db2(3);
        c.items(items);
        end(items);
        // The job rows are written before this point and therefore do not appear among the
        // changes.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A partitioned instance created with its pseudo client and partitions, and
// a modify of the command-line subclients' items, each with its reads
// denied in turn: the failure answered and nothing kept, or the read passed
// over where the setter goes on without it.
TEST_F(Db2InstanceSetterTest, EachReadDeniedInTurn) {
    {
        // The block keeps this half apart from the modify below: its peer, items and sweep end
        // with it.
        SCOPED_TRACE("a partitioned create");
        auto agent = serverAgent(0);
        // Built once and sent again for every run of the sweep, so the runs differ in nothing but
        // the access that is refused.
        RequestItems items = db2(1, "dpf1", kPartitioned);
        items.text(itemId(Item::PseudoClientName), "dpfdb").u32(itemId(Item::Db2PureScale), 1);
        // The same three pairs as in the test of the partitioned instance, so that the sweep also
        // passes through the handling of partition lists.
        const uint32_t partitions[3][2] = {{12, 0}, {0, 1}, {13, 2}};
        for (const auto& partition : partitions) items.add(itemId(Item::Db2Partition), partition, sizeof partition);
        end(items);
        // One object serves for reads and writes. It calls run once undisturbed and then again
        // with one access refused at a time. The ids in the expected texts are the same in run
        // after run, client 10 and instance 14, so each run starts from the same database.
        DeniedReadsSweep sweep;
        // The text combines the reply with what the agent got, so the sweep notices when a refused
        // access keeps the status command from being sent. Both sweeps below use this same
        // function.
        const auto run = [&] {
            // The peer keeps its messages over all the runs. The count before send marks where
            // this run's messages begin; without it a run would also show the commands of the
            // earlier ones.
            const size_t from = agent->received().size();
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*agent, from);
        };
        // The text begins with the undisturbed run and then has an entry for each read. An entry
        // is a full outcome, a reference to an equal one, or the differences from the whole run.
        // Refused reads appear as SQLite's code 23. The failures up to read 74 keep no rows. From
        // read 90 on the instance is complete, so a status command that cannot be run is answered
        // as a failure while the rows stay. At read 88 the partition list is not stored, the reply
        // is still 1, and no command is sent.
        EXPECT_EQ(sweep.everyRead(run),
                  R"(whole, 98 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
+ APP_Application id=6 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=10 appTypeId=103 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=defaultDummyBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_Client id=10 name=dpfdb simOperatingSystemId=84 net_hostname=dpfdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dpfdb
+ APP_ClientProp id=1 componentNameId=10 attrName=DPF Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=10 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=10 attrName=DB2 Purescale Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=dpf1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=15 name=defaultDummyInstanceForOracle refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=15 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=pureScale Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Partition Clients attrType=1 attrVal=0,12 2,13 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Number Of Partition Clients attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_JOVName id=7 clientId=10 appTypeId=103 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=10 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=8 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=29 clientId=10 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessSCGUpdate><header><user id="1" /></header></App_ProcessSCGUpdate> flags=0 queued=<time>
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=0
+ simClientApps id=1 clientId=10 simOperatingSystemId=84 release= kind=4 appTypeId=0 flags=0 simPackageID=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in dpf1 -a 2:6 -version
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetDb2InstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: as the whole run
read 5 APP_jOVType: as the whole run
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [-1] looking up data
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [-1] updating client data
read 8 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [23] updating client data
read 9 APP_ClientProp: as read 7 APP_Client
read 10 APP_Application: as the whole run
read 11 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Failed to create subclient: 23
read 12 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Failed to create subclient: -1
read 13 APP_Application: as read 12 APP_JOVName
read 14 APP_Application: as read 12 APP_JOVName
read 15 APP_Application: as read 12 APP_JOVName
read 16 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::createPseudoClient: Failed to create subclient: -1
read 17 APP_Application: as read 12 APP_JOVName
read 18 APP_InstanceName: as read 12 APP_JOVName
read 19 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createDefaultDummyInstance: Failed to create ApplicationId for instance, error [23]
error EvAppMgr::createPseudoClient: Unable to create instance named [defaultDummyInstanceForOracle]
read 20 APP_JOVName: as read 19 APP_Client
read 21 APP_Application: as read 19 APP_Client
read 22 APP_Application: as read 19 APP_Client
read 23 APP_Application: as read 19 APP_Client
read 24 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::createDefaultDummyInstance: Failed to create ApplicationId for instance, error [23]
error EvAppMgr::createPseudoClient: Unable to create instance named [defaultDummyInstanceForOracle]
read 25 APP_Application: as read 19 APP_Client
read 26 APP_InstanceName: as read 19 APP_Client
read 27 APP_Application: as the whole run
read 28 APP_SubClientProp: as the whole run
read 29 APP_BackupSetName: as the whole run
read 30 APP_BackupSetName: as the whole run
read 31 APP_Application: as the whole run
read 32 APP_BackupSetProp: as the whole run
read 33 APP_BackupSetProp: the whole run but
  - + APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_BackupSetProp id=3 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_BackupSetProp id=2 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
read 34 APP_InstanceName: as the whole run
read 35 APP_Application: as the whole run
read 36 APP_InstanceProp: as the whole run
read 37 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=2 componentNameId=15 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=pureScale Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Partition Clients attrType=1 attrVal=0,12 2,13 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Number Of Partition Clients attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=2 componentNameId=14 attrName=pureScale Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=Partition Clients attrType=1 attrVal=0,12 2,13 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Number Of Partition Clients attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
read 38 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: AppSetSpecialClientStates failed
read 39 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [access to APP_Client.id is prohibited].
read 40 APP_ClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [access to APP_ClientProp.attrType is prohibited].
read 41 APP_ClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: setIsDB2PurescaleClient failed with error [access to APP_ClientProp.attrType is prohibited].
read 42 QZGlobalParam: as the whole run
read 43 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error onMsgSetDb2InstanceProperties: Could not refresh the capabilities of the user
error onMsgSetDb2InstanceProperties: Could not set the user [admin] as the owner of the client
read 44 UMUsers: as read 43 UMUsers
read 45 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed lookup; instance=0
read 46 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed lookup; instance=14
read 47 APP_Application: as read 46 APP_InstanceName
read 48 APP_InstanceProp: as read 46 APP_InstanceName
read 49 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to get ApplicationId.
read 50 APP_InstanceName: as read 49 APP_Application
read 51 APP_BackupSetName: as read 49 APP_Application
read 52 APP_BackupSetName: as read 49 APP_Application
read 53 APP_Application: as read 49 APP_Application
read 54 APP_BackupSetProp: as read 49 APP_Application
read 55 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for instance, error [23]
read 56 APP_JOVName: as read 55 APP_Client
read 57 APP_InstanceName: as read 55 APP_Client
read 58 APP_BackupSetName: as read 55 APP_Client
read 59 APP_Application: as read 55 APP_Client
read 60 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for instance, error [23]
read 61 APP_Application: as read 55 APP_Client
read 62 APP_InstanceName: as read 55 APP_Client
read 63 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [-1]
read 64 APP_SubClientProp: as read 63 APP_Application
read 65 APP_SubClientProp: as read 63 APP_Application
read 66 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 67 APP_SubClientProp: as read 66 APP_Application
read 68 APP_SubClientProp: as read 66 APP_Application
read 69 APP_SubClientProp: as read 66 APP_Application
read 70 APP_BackupSetName: as read 66 APP_Application
read 71 APP_BackupSetName: as read 66 APP_Application
read 72 APP_Application: as read 66 APP_Application
read 73 APP_BackupSetProp: as read 66 APP_Application
read 74 APP_BackupSetProp: as read 66 APP_Application
read 75 APP_Application: as the whole run
read 76 APP_BackupSetName: as the whole run
read 77 APP_InstanceName: as the whole run
read 78 APP_Application: as the whole run
read 79 APP_InstanceProp: as the whole run
read 80 APP_Client: as the whole run
read 81 APP_ClientProp: as the whole run
read 82 APP_InstanceProp: as the whole run
read 83 APP_Client: as the whole run
read 84 APP_ClientProp: as the whole run
read 85 APP_InstanceProp: as the whole run
read 86 APP_Client: as the whole run
read 87 APP_ClientProp: as the whole run
read 88 APP_InstanceProp: the whole run but
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Partition Clients attrType=1 attrVal=0,12 2,13 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Number Of Partition Clients attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
  - error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in dpf1 -a 2:6 -version
  - error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Error [23] returned from setPartitionClients.
read 89 APP_InstanceProp: the whole run but
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Number Of Partition Clients attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
  - error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in dpf1 -a 2:6 -version
  - error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Error [23] returned from setNumberOfPartitionClients.
read 90 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The Db2 agent's status command could not be run.
  - error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
  - error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in dpf1 -a 2:6 -version
  - error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
  + error EvAppMgr::returnDefaults: Error getting default backupset [23].
  + error EvAppMgr::onMsgSetDb2InstanceProperties: failed to get default backupset and subclient for halvorn[2] client[10] apptype[103] instance[14]
read 91 APP_BackupSetName: as read 90 APP_Application
read 92 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The Db2 agent's status command could not be run.
  - error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
  - error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in dpf1 -a 2:6 -version
  - error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
  + error EvAppMgr::returnDefaults: Error getting default subclient [-1].
  + error EvAppMgr::onMsgSetDb2InstanceProperties: failed to get default backupset and subclient for halvorn[2] client[10] apptype[103] instance[14]
read 93 APP_Application: as the whole run
read 94 APP_InstanceName: as the whole run
read 95 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The instance properties could not be set.
  - error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
  - error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in dpf1 -a 2:6 -version
  - error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to get ApplicationId; halvorn=2 client=10 appType=103 instance=14 backupSet=32 subClient=6.
read 96 APP_InstanceName: as read 95 APP_Application
read 97 APP_Client: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The Db2 agent's status command could not be run.
  - error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Error [the server's own client server is not known: the client 0 does not exist] returned from executeRemoteCommand [SrvDb2Agent.exe]
read 98 APP_Client: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The Db2 agent's status command could not be run.
  - error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Error [the server's own client server is not known: access to APP_Client.id is prohibited] returned from executeRemoteCommand [SrvDb2Agent.exe]
)");
        // The same for writes, where runs with equal outcomes are grouped under one heading. A
        // refused write shows as SQLite's code 19. Up to write 29 the create fails as a whole and
        // keeps nothing. Writes 30 to 32 concern the instance's own properties at the end: the
        // create is kept and answered with 1, but the status command is left out. At write 32 the
        // list 0,12 2,13 is stored while the number of partition clients is not.
        EXPECT_EQ(sweep.everyWrite(run), R"(whole, 32 writes:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in dpf1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
+ APP_Application id=6 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=10 appTypeId=103 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=defaultDummyBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_Client id=10 name=dpfdb simOperatingSystemId=84 net_hostname=dpfdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dpfdb
+ APP_ClientProp id=1 componentNameId=10 attrName=DPF Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=10 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=10 attrName=DB2 Purescale Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=dpf1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=15 name=defaultDummyInstanceForOracle refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=15 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=pureScale Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Partition Clients attrType=1 attrVal=0,12 2,13 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Number Of Partition Clients attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_JOVName id=7 clientId=10 appTypeId=103 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=10 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=8 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=29 clientId=10 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessSCGUpdate><header><user id="1" /></header></App_ProcessSCGUpdate> flags=0 queued=<time>
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=0
+ simClientApps id=1 clientId=10 simOperatingSystemId=84 release= kind=4 appTypeId=0 flags=0 simPackageID=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in dpf1 -a 2:6 -version
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
writes 1 2 3 4:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Error [19] updating client data
writes 5:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error KZSimDb::updateSimClientApplication: write refused
writes 6 7 8 9:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: Failed to create subclient: 19
writes 10 11 12:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createDefaultDummyInstance: Failed to create ApplicationId for instance, error [19]
error EvAppMgr::createPseudoClient: Unable to create instance named [defaultDummyInstanceForOracle]
writes 13 14 15 16 17:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: setOmbrelBuild failed with error [write refused].
writes 18:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::createPseudoClient: setIsDB2PurescaleClient failed with error [write refused].
writes 19:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error onMsgSetDb2InstanceProperties: Failed set owner permissions
writes 20:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error CWorkQueueRequest: Work item [29] for client [10] not queued: write refused
error onMsgSetDb2InstanceProperties: Failed to push work token [WORK_TOKEN_SCG_UPDATE_CLIENT] to refresh smart client group for the client [10]
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to get ApplicationId.
writes 21 22:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to get ApplicationId.
writes 23:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for instance, error [19]
writes 24:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [-1]
writes 25 26 27 28 29:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to create ApplicationId for instance, error [-1]
writes 30:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=10 appTypeId=103 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=defaultDummyBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_Client id=10 name=dpfdb simOperatingSystemId=84 net_hostname=dpfdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dpfdb
+ APP_ClientProp id=1 componentNameId=10 attrName=DPF Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=10 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=10 attrName=DB2 Purescale Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=dpf1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=15 name=defaultDummyInstanceForOracle refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=15 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVName id=7 clientId=10 appTypeId=103 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=10 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=8 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=29 clientId=10 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessSCGUpdate><header><user id="1" /></header></App_ProcessSCGUpdate> flags=0 queued=<time>
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=0
+ simClientApps id=1 clientId=10 simOperatingSystemId=84 release= kind=4 appTypeId=0 flags=0 simPackageID=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Error [19] returned from setPartitionClients.
writes 31:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=10 appTypeId=103 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=defaultDummyBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_Client id=10 name=dpfdb simOperatingSystemId=84 net_hostname=dpfdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dpfdb
+ APP_ClientProp id=1 componentNameId=10 attrName=DPF Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=10 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=10 attrName=DB2 Purescale Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=dpf1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=15 name=defaultDummyInstanceForOracle refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=15 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=pureScale Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_JOVName id=7 clientId=10 appTypeId=103 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=10 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=8 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=29 clientId=10 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessSCGUpdate><header><user id="1" /></header></App_ProcessSCGUpdate> flags=0 queued=<time>
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=0
+ simClientApps id=1 clientId=10 simOperatingSystemId=84 release= kind=4 appTypeId=0 flags=0 simPackageID=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Error [19] returned from setPartitionClients.
writes 32:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=10 appTypeId=103 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=10 appTypeId=103 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=defaultDummyBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_BackupSetProp id=3 componentNameId=32 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_Client id=10 name=dpfdb simOperatingSystemId=84 net_hostname=dpfdb client_password= refTime=0 modified=0 offlineEntity=0 offlineTimeStamp=0 oqHostName= clientDescription= jobResultDir= clientSkewTime=0 kzdPort=0 evmgrcPort=0 status=0 releaseId=0 spaceCheckFlags=0 hjpId=0 hjpTime=0 origHJId=0 GUID= specialClientFlags=0 displayName=dpfdb
+ APP_ClientProp id=1 componentNameId=10 attrName=DPF Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=2 componentNameId=10 attrName=Ombrel Build attrType=1 attrVal=BUILD80 created=<time> modified=0 hjpId=0
+ APP_ClientProp id=3 componentNameId=10 attrName=DB2 Purescale Client attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=dpf1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=15 name=defaultDummyInstanceForOracle refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=15 attrName=Dummy attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=pureScale Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Partition Clients attrType=1 attrVal=0,12 2,13 created=<time> modified=0 hjpId=0
+ APP_JOVName id=7 clientId=10 appTypeId=103 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_Platform clientId=10 platformType=4 install_dir=N/A refTime=0
+ APP_SubClientProp id=1 componentNameId=8 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=29 clientId=10 secondId=0 details=<?xml version='1.0' encoding='UTF-8'?><App_ProcessSCGUpdate><header><user id="1" /></header></App_ProcessSCGUpdate> flags=0 queued=<time>
+ UMUserandGroupEntityAssociation userId=1 groupId=0 providerId=0 capabilities=6 entityType=2009 objectId=10 ownerUserId=0
+ simClientApps id=1 clientId=10 simOperatingSystemId=84 release= kind=4 appTypeId=0 flags=0 simPackageID=0
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Error [19] returned from setNumberOfPartitionClients.
)");
    }
    // The sweeps above leave neither rows nor used ids behind: this instance gets 14 again, with
    // backup set 32 and subclients 6 and 7, as the expected text of the modify shows.
    const uint64_t instance = createdDb2();
    // Makes the archive group item below match the stored log policy, as in the test of the
    // command-line items. The association of the command-line subclient is then still carried out,
    // and its reads are part of the sweep.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'Default Index SP', "
        "'3', 1)",
        {static_cast<long long>(instance)});
    // Applies to the rest of the test, so a difference below is reported as one of the modify and
    // not of the create.
    SCOPED_TRACE("a modify");
    auto agent = serverAgent(0);
    RequestItems items = db2(3);
    // The order of the chain shows in the result. The compression item comes before the value 4
    // and the throttle 6, so the configuration row holds 2, 0 and -1, and the 4 is kept as the
    // instance's default for network agents. No home was stored before, so /home/after is a change
    // and the command carries -version.
    items.u32(itemId(Item::Db2ArchiveGroup), 3)
        .u32(itemId(Item::StoragePolicy), 3)
        .u32(itemId(Item::CompressionLocation), 2)
        .u32(itemId(Item::ArchConfigValue), 4)
        .u32(itemId(Item::SingleInstancing), 5)
        .u32(itemId(Item::NetworkThrottle), 6)
        .u32(itemId(Item::SubclientEncryption), 2)
        .text(itemId(Item::Db2Home), "/home/after");
    // The value 2 limits the fail-over to the command-line subclient, so the expected rows have
    // the flag for subclient 7 and none for 6.
    const uint64_t failOver = 2;
    items.add(itemId(Item::Db2FailOverFlags), &failOver, sizeof failOver);
    // Brings the reads of the status command into the sweep. They are the last ones, from read 90
    // on.
    end(items);
    // A new sweep, since the earlier one ended with its block.
    DeniedReadsSweep sweep;
    // Three kinds of result recur. If a lookup of the command-line subclient fails, that item is
    // logged and skipped and the others are applied. If a check of the policy or of running jobs
    // cannot be read, the request is refused and the items already applied are taken back, as
    // rows: none shows. If the status command at the end cannot be run, the reply is a failure but
    // the rows stay, without an audit or alert.
    EXPECT_EQ(sweep.everyRead([&] {
        // Marks the start of this run's messages for the same reason as in the create: the one
        // peer listens through the whole sweep.
        const size_t from = agent->received().size();
        const LegacyAnswer answer = send(items);
        // In most entries the agent's line is part of what must not change: a skipped item does
        // not keep the status command from being sent, whereas a refused request never gets that
        // far.
        return legacyAnswerText(answer.result, answer.reply) + receivedSince(*agent, from);
    }),
              R"(whole, 98 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in db2inst1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2 on Unix)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x5300024E text=Command-line storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [4294967295]
  messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  messageId=0x5300059B text=Db2 home changed from [] to [/home/after]
  messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=3 text=4294967295
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5 text=/home/after
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:6 -version
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 1 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetInstanceProperties: Browser session id [7] has been closed.
read 2 UMUsers:
answer: legacy, result 1
status code 0 request 0x29: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
rows: none
records:
alert alertId=3020 condition=12 whomId=1 comment=The rights of user [1] could not be checked: access to UMUsers.login is prohibited
log:
error EvSecurityMgr: Rights check [canManageApplication] for user [1] failed while reading the user: [access to UMUsers.login is prohibited]
error EvAlertEx: Alert [3020] condition [12] client [0] agent [0] user [1] []
error EvAppMgr::onMsgSetInstanceProperties: The rights of user [1] could not be checked: access to UMUsers.login is prohibited
read 3 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetDb2InstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (DB2 on Unix)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed lookup; instance=0
read 7 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed lookup; instance=14
read 8 APP_Application: as read 7 APP_InstanceName
read 9 APP_InstanceProp: as read 7 APP_InstanceName
read 10 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvDb2Agent.exe" arguments="INSTSTATUS -in db2inst1 -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
+ APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (DB2 on Unix)
  messageId=0x550000CF text=0x550000CF (db2inst1)
  messageId=0x5300024E text=Command-line storage policy changed from [Default Policy] to [Gold Policy]
  messageId=0x5300059B text=Db2 home changed from [] to [/home/after]
alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nDb2 home changed from [] to [/home/after]
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=2 text=/home/after
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:6 -version
error EvAppMgr::onMsgSetDb2InstanceProperties: Got process rcode: 0.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Db2 home changed from [] to [/home/after]]
read 11 APP_BackupSetName: as read 10 APP_Application
read 12 APP_Application: the whole run but
  - + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetDb2InstanceProperties: logcommandline subclient doesn't exist for backup set 32
read 13 APP_Application: as the whole run
read 14 APP_InstanceName: as the whole run
read 15 APP_Application: the whole run but
  - + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetDb2InstanceProperties: logcommandline subclient doesn't exist for backup set 32
read 16 APP_InstanceName: as read 15 APP_Application
read 17 APP_Application: as read 15 APP_Application
read 18 APP_SubClientProp: as read 15 APP_Application
read 19 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[0], LogSP[3]
read 20 SMDataSetToSubClientMap: as the whole run
read 21 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 22 archGroup: as the whole run
read 23 archGroup: as the whole run
read 24 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The storage policy of the instance [db2inst1] cannot change while its jobs are running.
rows: none
records: none
log:
error KZManageDBForJM::areCommandLineBackupsRunningForInstance: Reading the running jobs failed: access to APP_Application.instance is prohibited
error EvAppMgr::onMsgSetDb2InstanceProperties: Unable to change Log Storage Policy for instance [db2inst1] because jobs are running.
read 25 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
read 26 APP_Application: the whole run but
  - + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
read 27 APP_Application: as the whole run
read 28 APP_InstanceName: as the whole run
read 29 APP_Application: the whole run but
  - + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + + APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
read 30 APP_InstanceName: as read 29 APP_Application
read 31 APP_Application: as read 29 APP_Application
read 32 APP_SubClientProp: as read 29 APP_Application
read 33 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[3], LogSP[0]
read 34 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The log storage policy that goes with the storage policy [Gold Policy] could not be read.
rows: none
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Error: Failed to get log storage policy for the subclient[7], old data storage policy[0], new data storage policy[3], old log storage policy[3]  
read 35 SMDataSetToSubClientMap: as the whole run
read 36 JMJobStats: as read 21 JMJobStats
read 37 APP_AdvanceSettings: as the whole run
read 38 archGroup: as the whole run
read 39 archGroup: as the whole run
read 40 archGroup: the whole run but
  -   messageId=0x5300024E text=Command-line storage policy changed from [Default Policy] to [Gold Policy]
  +   messageId=0x5300024E text=Command-line storage policy changed from [] to [Gold Policy]
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 41 archGroup: the whole run but
  -   messageId=0x5300024E text=Command-line storage policy changed from [Default Policy] to [Gold Policy]
  +   messageId=0x5300024E text=Command-line storage policy changed from [Default Policy] to []
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to []\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to []; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 42 APP_Application: the whole run but
  - + APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [4294967295]
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=3 text=4294967295
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5 text=/home/after
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=2 text=No single instancing
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=2 text=0x00000001
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=3 text=/home/after
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=4
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 43 APP_Application: as the whole run
read 44 APP_InstanceName: as the whole run
read 45 APP_Application: the whole run but
  - + APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [4294967295]
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=8 sequence=3 text=4294967295
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5 text=/home/after
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=2 text=No single instancing
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=2 text=0x00000001
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=3 text=/home/after
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=4
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 46 APP_InstanceName: as read 45 APP_Application
read 47 APP_Application: as read 45 APP_Application
read 48 APP_SubClientProp: as read 45 APP_Application
read 49 APP_ArchConfig: as the whole run
read 50 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
read 51 APP_Application: the whole run but
  - + APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5 text=/home/after
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4 text=/home/after
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 52 APP_Application: as the whole run
read 53 APP_InstanceName: as the whole run
read 54 APP_Application: the whole run but
  - + APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5 text=/home/after
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4 text=/home/after
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 55 APP_InstanceName: as read 54 APP_Application
read 56 APP_Application: as read 54 APP_Application
read 57 APP_SubClientProp: as read 54 APP_Application
read 58 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5 text=/home/after
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=4 text=/home/after
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Errorcode [-1] returned from setSingleInstancingOption.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
read 59 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
read 60 APP_Application: the whole run but
  - + APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
read 61 APP_Application: as the whole run
read 62 APP_InstanceName: as the whole run
read 63 APP_Application: the whole run but
  - + APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
read 64 APP_InstanceName: as read 63 APP_Application
read 65 APP_Application: as read 63 APP_Application
read 66 APP_SubClientProp: as read 63 APP_Application
read 67 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=5 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Unable to set Encryption flag for subclient [7]
read 68 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
  -   messageId=0x5300059B text=Db2 home changed from [] to [/home/after]
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nFail-over to the storage policy's data paths turned on
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300059B argumentType=11 sequence=5 text=/home/after
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Fail-over to the storage policy's data paths turned on]
read 69 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Error getting applications: [-1].
read 70 APP_Application: as the whole run
read 71 APP_InstanceName: as the whole run
read 72 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to get ApplicationId.
read 73 APP_InstanceName: as read 72 APP_Application
read 74 APP_Application: as read 72 APP_Application
read 75 APP_SubClientProp: as read 72 APP_Application
read 76 APP_Application: as the whole run
read 77 APP_InstanceName: as the whole run
read 78 APP_Application: as read 72 APP_Application
read 79 APP_InstanceName: as read 72 APP_Application
read 80 APP_Application: as read 72 APP_Application
read 81 APP_SubClientProp: as read 72 APP_Application
read 82 APP_Application: the whole run but
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]]
read 83 APP_Application: as the whole run
read 84 APP_InstanceName: as the whole run
read 85 APP_Application: the whole run but
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  + error EvAppMgr::onMsgSetDb2InstanceProperties: commandline subclient doesn't exist for backup set 32
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]]
read 86 APP_InstanceName: as read 85 APP_Application
read 87 APP_Application: as read 85 APP_Application
read 88 APP_SubClientProp: as read 85 APP_Application
read 89 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  - alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]\nFail-over to the storage policy's data paths turned on
  + alert alertId=3021 condition=7 whomId=1 comments=Command-line storage policy changed from [Default Policy] to [Gold Policy]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [4294967295]\nSingle instancing changed from [No single instancing] to [0x00000001]\nDb2 home changed from [] to [/home/after]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=6
  + error EvAppMgr::onMsgSetDb2InstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]; Fail-over to the storage policy's data paths turned on]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Command-line storage policy changed from [Default Policy] to [Gold Policy]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [4294967295]; Single instancing changed from [No single instancing] to [0x00000001]; Db2 home changed from [] to [/home/after]]
read 90 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The Db2 agent's status command could not be run.
rows:
- APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [23].
error EvAppMgr::onMsgSetDb2InstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[62] instance[14]
read 91 APP_BackupSetName: as read 90 APP_Application
read 92 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The Db2 agent's status command could not be run.
rows:
- APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgSetDb2InstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[62] instance[14]
read 93 APP_Application: as the whole run
read 94 APP_InstanceName: as the whole run
read 95 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
- APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=62 instance=14 backupSet=32 subClient=6.
read 96 APP_InstanceName: as read 95 APP_Application
read 97 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The Db2 agent's status command could not be run.
rows:
- APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:6 -version
error EvAppMgr::onMsgSetDb2InstanceProperties: Error [the server's own client server is not known: the client 0 does not exist] returned from executeRemoteCommand [SrvDb2Agent.exe]
read 98 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The Db2 agent's status command could not be run.
rows:
- APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=62 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=4 componentNameId=14 attrName=Default Command Line SP attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Default Command Line SC Network Agents attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Default Command Line SC Encryption Flag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=DB2 Home attrType=1 attrVal=/home/after created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetDb2InstanceProperties: remoteexename = SrvDb2Agent.exe
error EvAppMgr::onMsgSetDb2InstanceProperties: commandLineArgs = INSTSTATUS -in db2inst1 -a 2:6 -version
error EvAppMgr::onMsgSetDb2InstanceProperties: Error [the server's own client server is not known: access to APP_Client.id is prohibited] returned from executeRemoteCommand [SrvDb2Agent.exe]
)");
}

}  // namespace db2_instance_setter_test
