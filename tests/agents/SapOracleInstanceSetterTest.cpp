/*
 * Tests how the server creates, modifies and deletes SAP for Oracle instances through legacy
 * requests. A fixture seeds three clients, builds requests and puts up agents that answer a status
 * command with a chosen code; the tests send requests through it and read back the answer, the
 * stored rows, the audits and alerts, and the commands the agent got. An agent has to be up before
 * a checked create is sent, and the modify and delete tests start from an instance stored by
 * createdSap1. The last test repeats one create and one modify with database access refused at
 * successive points and compares the outcome as text.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sap_oracle_instance_setter_test {

// Clients: alpha (5, release 16) runs its own Oracle agent; beta (6,
// release 15) is checked by the server's agent; gamma (7) runs a system
// whose clients are not checked (64).
class SapOracleInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // These ids have to match the seeded rows: 61 is the type SetUp inserts into APP_jOVType and
    // gives to three clients, 7 is the client SetUp adds as gamma, and 6 is a client that must
    // already exist when SetUp moves it to system 2. Alpha has no constant here because kClient,
    // the default client of sap(), names it; the rows expected in the last test show it as
    // clientId=5.
    static constexpr uint32_t kSap = 61, kBeta = 6, kGamma = 7;

    // GoogleTest runs this before each test on a new fixture object. It adds what an SAP create
    // looks up beyond the base fixture's data: the type's name, a third client, the operating
    // systems and an agent of type 61 on the three clients. The expected texts of the last test
    // hold row ids such as instance 14 and subclients 6, 7 and 8, so a seed added here that takes
    // ids in those tables changes those texts.
    void SetUp() override {
        // The base has to run first. The statements below insert into tables and update clients 5
        // and 6, and this function creates neither the tables nor those two clients.
        DatabaseInstanceFixture::SetUp();
        // The audits print this name next to the agent type, as in "0x550000CE (SAP for Oracle)".
        // Both name columns hold the same text, so the expected records do not tell which of them
        // is printed. When the table cannot be read the request still succeeds and the audit shows
        // empty brackets, which is entry "read 5" in both outcome texts of the last test.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (61, 'SAP for Oracle', 'SAP for Oracle')");
        // Gamma is the client whose system keeps it from being checked. Its host, gamma.lan, is
        // not among the hosts that agent() serves, so the create for it in WhoIsChecked has to
        // succeed without help from a peer.
        seedClient(7, "gamma").host("gamma.lan").os(64);
        // The setter reads the client's system id from APP_Client and then looks it up here; those
        // are reads 48 and 49 of the create in the last test. Both ids in use by the clients, 64
        // and 2, get a row so that the lookup finds something. A denied lookup logs an error from
        // lookupSystemOS, and the status command is still sent.
        sql("INSERT INTO SimOperatingSystem (id, name) VALUES (64, 'Linux x64'), (2, 'Solaris')");
        // An UPDATE touches existing rows only, so this depends on the base having made clients 5
        // and 6. It puts alpha and beta on system 2, whose clients are checked, and leaves gamma
        // on 64. Without that difference WhoIsChecked could not show that the system decides
        // whether a command runs.
        sql("UPDATE APP_Client SET simOperatingSystemId = 2 WHERE id IN (5, 6)");
        // The first argument is the client and the second the agent type. Alpha's agent belongs to
        // the default target of sap(), and the instances stored for it in the last test carry the
        // same pair, clientId=5 and appTypeId=61.
        seedAgent(5, 61);
        // Beta gets the same type as alpha, so the two differ for the setter by their release, and
        // a create on beta shows the choice of the server's agent rather than a missing agent.
        seedAgent(6, 61);
        // Gamma has the agent type too. Its create can therefore be stored in full, and the
        // absence of a command comes from its system and not from an earlier failure.
        seedAgent(7, 61);
    }

    // One peer serves both alpha's host and the server's host, so having received something does
    // not say which of the two was asked. The tests tell them apart by the executable in the
    // command: ClOraAgent for the client's own agent, SrvOraAgent.exe for the server's. The caller
    // owns the peer and has to hold it in a variable while it sends; a discarded result would be
    // destroyed at the end of the statement, before the request goes out.
    std::unique_ptr<ClientPeer> agent(int32_t code) { return statusAgent(code, {"alpha.lan", "server.lan"}); }
    // The operations used in these tests are 1 for create, 2 for delete and 3 for modify. A modify
    // or delete finds its instance by the name given here, so the default "sap1" must stay the
    // same as the name createdSap1 looks up.
    static RequestItems sap(uint32_t operation, const std::string& name = "sap1", uint32_t client = kClient) {
        // kSap is fixed here, so a request built through this helper goes to the SAP setter. Items
        // are not part of it: a caller adds them to the returned object before it calls end.
        return request(kSap, operation, 0, name, client);
    }
    // The instance "sap1" on alpha, created against an agent answering 92.
    uint64_t createdSap1() {
        // Code 92 is one that passes, so the create below answers 1. This peer lives only until
        // the function returns. A test that wants to look at commands puts up its own agent and
        // does not see the command this create caused.
        auto peer = agent(92);
        // No items are added, so the stored instance has no folders or other instance properties
        // from a request. Tests that expect an old value of [] or [0] in a record, such as "[]
        // [/tns-new]", rely on that.
        RequestItems items = sap(1);
        end(items);
        // The whole create path runs here, so instance, backup set and three subclients come from
        // the setter itself and not from hand-written rows. A fault in creating therefore shows up
        // in the modify and delete tests as well.
        const LegacyAnswer answer = send(items);
        // This is an EXPECT because the function returns a value: the ASSERT macros of GoogleTest
        // leave with a plain return and do not compile here. After a failed create the function
        // therefore goes on, and the caller gets whatever instanceNamed finds.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // A create leaves an audit with the names of client, agent type and instance. Dropping it
        // lets callers compare the recorded lists with exactly what their own request causes;
        // DeleteRemovesTheLastFirst, which expects both lists empty, would fail without this line.
        forgetAuditsAndAlerts();
        // The id is read back from the database by name. It is what the property and subclient
        // helpers take, so callers keep it for their later checks.
        return instanceNamed("sap1");
    }
    // Writes a subclient property straight into the table, past the setter, so no audit or alert
    // arises from it. SapItems uses it to give a property an old value that a later modify has to
    // change. It inserts without looking for an existing row, so calling it twice with one name
    // would add a second row unless the table refuses it.
    static void setSubclientProperty(uint64_t subclient, const std::string& name, const std::string& value) {
        // The values are bound as ?1 to ?3 and not pasted into the text, so names such as
        // "FailOverToSPdataPaths:1" need no quoting. The id is passed as long long, which fits
        // SQLite, whose integers are signed 64-bit values. Both time columns are 0.
        sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
            "(?1, ?2, 1, ?3, 0, 0)",
            {static_cast<long long>(subclient), name, value});
    }
    // The status commands the agent ran.
    static std::vector<std::string> statusCommands(const ClientPeer& peer) {
        // The list is built anew from what the peer has received up to this call, so the moment of
        // the call matters: a test that wants to show that no command ran has to look after its
        // send.
        std::vector<std::string> commands;
        // Empty entries of oracleStatusCommands are dropped. What remains can be compared with an
        // exact list of commands, or tested with empty() to show that none ran, without counting
        // other entries the peer may have produced.
        for (const std::string& command : oracleStatusCommands(peer))
            if (!command.empty()) commands.push_back(command);
        // Commands keep the order in which oracleStatusCommands lists them. The result is an empty
        // vector, not an error, when the agent was not asked.
        return commands;
    }
    // A static const pointer that is neither constexpr nor inline cannot get its value inside the
    // class, so both names are declared here and defined after it. They are pointers to text and
    // are passed on as subclient names.
    static const char* const kCommandLine;
    // The second command-line subclient is a separate one with its own mark, so tests look up both
    // names and check both. Several items of a modify act on the pair, and a check of one of them
    // would miss half of the effect.
    static const char* const kLogCommandLine;
};

// The text has to equal the name the setter stores, brackets included, because subclientNamed
// finds the row by it. The lists in CreatesTheInstanceWithItsThreeSubclients and
// CreateFailureAndDelete spell the name out again, so a change here has to be made there too.
const char* const SapOracleInstanceSetterTest::kCommandLine = "(command line)";
// There is no space between "Log" and "command", and the stored rows have the same spelling. The
// trigger in CreateFailureAndDelete compares with this exact text; with another spelling it would
// not fire and the create would go through.
const char* const SapOracleInstanceSetterTest::kLogCommandLine = "(Logcommand line)";

// A create makes three subclients in "default", the default one on backup
// device 1 and the two command-line ones marked; the client's own agent is
// asked with the version (and the preview); 92 passes without an answer.
TEST_F(SapOracleInstanceSetterTest, CreatesTheInstanceWithItsThreeSubclients) {
    // The agent must be up before the create is sent, as the setter asks it during the request.
    // With no agent to reach, the create fails with the answer that StatusCodesKeepTheInstance
    // expects for "unreachable".
    auto peer = agent(92);
    RequestItems items = sap(1);
    // The calls chain because each adder returns the request. The preview item shapes the status
    // command, while the two folders become instance properties. The folders are recorded in the
    // order given here, first the executable folder and then the data home, so swapping them would
    // also swap the lines of the alert expected below.
    items.u32(itemId(Item::OracleStatusPreview), 1)
        .text(itemId(Item::SapExeFolder), "/usr/sap/exe")
        .text(itemId(Item::SapDataHome), "/oracle/SID");
    // The request is closed after its last item and before it is sent; an item added later would
    // come after the end.
    end(items);
    // The send returns once the request has been answered, so rows, records and commands can be
    // read right after it without waiting.
    const LegacyAnswer answer = send(items);

    // One frame is the whole answer: the status code 92 adds no message of its own. This is an
    // ASSERT because the checks below make no sense when the reply is missing or has a different
    // shape.
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    // The status text is printed if the check fails, so the log then names the step that refused
    // instead of showing just 0 or 4444.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("sap1");
    // Here 0 stands for an instance that was not found. The test stops in that case, since the
    // lookups that follow all start from this id.
    ASSERT_NE(instance, 0u);
    // The entries read backup set, colon, subclient, so the test also shows that the three share
    // the set "default". Their order is that of creation: the default subclient comes first and
    // the log one last. The last test shows this in ids, 6, 7 and 8, and in how a failure half-way
    // leaves only the earlier ones.
    EXPECT_EQ(subclientsOf(instance),
              (std::vector<std::string>{"default:default", "default:(command line)", "default:(Logcommand line)"}));
    // The id is kept because it is needed twice, for the property below and for the argument of
    // the status command.
    const uint64_t defaultSubclient = subclientNamed(instance, "default");
    // The property is stored with the default subclient in the first step of the create. In the
    // last test a failure at the next subclient already leaves this BackupDevice row behind,
    // together with the default subclient.
    EXPECT_EQ(subclientProperty(defaultSubclient, "BackupDevice"), "1");
    // The mark has its own property name for each of the two command-line subclients, so the value
    // "1" under the right name shows that they were not swapped. Subclient and mark are separate
    // steps: if a read between them fails, the subclient remains without its mark, as entry "read
    // 32" of the create in the last test shows.
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kCommandLine), "CommandLineSubclient"), "1");
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kLogCommandLine), "LogCommandLineSubclient"), "1");
    // The command names the default subclient and neither of the two command-line ones. With the
    // ids of the last test, where the default subclient is 6, it reads "DBSTATUS -a 2:6 -version
    // -preview". Comparing with a list of one element also shows that the agent was asked once.
    // The id is looked up and joined in, so this test does not depend on how many subclients were
    // seeded before.
    EXPECT_EQ(statusCommands(*peer), std::vector<std::string>{"ClOraAgent DBSTATUS -a 2:" +
                                                              std::to_string(defaultSubclient) + " -version -preview"});
    // The folders are stored under property names that contain spaces. They are written before the
    // agent is asked: in the last test both rows remain even when the check that follows cannot be
    // made.
    EXPECT_EQ(instanceProperty(instance, "SAP Exe Folder"), "/usr/sap/exe");
    // Each folder is stored on its own. In the last test a denied read for one of them leaves that
    // one out, logs its item number, 10057 or 10500, and still stores the other.
    EXPECT_EQ(instanceProperty(instance, "SAP Data Home"), "/oracle/SID");
    // A request leads to one alert with a line for each recorded change, giving the message, the
    // old value and the new one. The old values are empty because the instance is new. Neither the
    // creation of the three subclients nor the preview item adds a line, so a create without
    // folders would have no change to list here.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000216 [] [/usr/sap/exe]",
                                    "  5300020A [] [/oracle/SID]",
                                }));
}

// The agent's code: 91 to 95 pass; 90 and 96 answer 4444 once, keeping
// the instance; an unreachable agent fails unanswered with 0x2300098C.
TEST_F(SapOracleInstanceSetterTest, StatusCodesKeepTheInstance) {
    // One row describes a create: the instance name, the code the agent answers, the status
    // expected in the reply and the text expected with it.
    struct Case {
        // The name serves three ends: it is the instance to create, the label in a failure message
        // and the argument of the expected text. It has to differ from row to row, because the
        // three creates go to the same client in one database.
        const char* name;
        int32_t code;
        // 1 is success. With 4444 the setter reports that the database was not reached, but the
        // instance is stored all the same, so this number alone does not tell a caller that
        // nothing was kept.
        uint32_t status;
        // An empty text means that the reply's text is not compared. It is used for the passing
        // code, where the status already says what matters.
        std::string text;
    };
    // The codes sit at the edges of the passing range 91 to 95: 90 is just below it, 95 is its
    // last member and 96 is just above. A range that is off by one at the upper end would fail
    // with 95 or 96, and one that reached down to 90 would fail with the first row. Codes 92 and
    // 93 from inside the range are used by other tests.
    const Case cases[] = {
        {"sap90", 90, 4444, textOf(Msg::OracleDatabaseNotReached, {"sap90"})},
        {"sap95", 95, 1, ""},
        {"sap96", 96, 4444, textOf(Msg::OracleDatabaseNotReached, {"sap96"})},
    };
    for (const Case& c : cases) {
        // The same checks run three times, so a failure message would not say which create it came
        // from. The trace adds the instance name, and with it the code.
        SCOPED_TRACE(c.name);
        // Each round puts up an agent with the code of its row. The variable is not read again,
        // but it owns the peer and keeps it there until the end of the round, past the send.
        auto peer = agent(c.code);
        RequestItems items = sap(1, c.name);
        // The folder is there to leave a trace: it gives the create a property and a recorded
        // change, so the test can see that items were stored even where the agent's code is then
        // refused.
        items.text(itemId(Item::TnsAdmin), "/tns");
        end(items);
        const LegacyAnswer answer = send(items);
        // One frame means that 4444 takes the place of the success answer and is not followed by
        // it. A failure here leaves the whole test, so the remaining rows and the unreachable case
        // would then not run.
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        // For 96 the expected value is 4444 and for 95 it is 1, although in both cases the same
        // rows are written before the agent answers.
        EXPECT_EQ(answer.reply.status(), c.status);
        // The text is built by textOf from the message and the instance name, so a change of the
        // message's wording does not break the test, while a wrong name in it does.
        if (!c.text.empty()) {
            EXPECT_EQ(answer.reply.statusText(), c.text);
        }
        // The lookup is outside any condition on the code: a refused create is expected to leave
        // an instance that can be found by name just like an accepted one.
        const uint64_t instance = instanceNamed(c.name);
        // Three subclients show that the create was complete before the check. A refusal that came
        // earlier would leave fewer, as in CreateFailureAndDelete, where two remain.
        EXPECT_EQ(subclientsOf(instance).size(), 3u);
        // The property is compared in the refused cases too. The code of the agent does not undo
        // what the items have written.
        EXPECT_EQ(instanceProperty(instance, "TNS Admin"), "/tns");
    }
    // The list covers the three creates together because nothing is cleared between the rounds.
    // Each one adds five lines: the operation, the client, the agent type, the instance and the
    // changed folder. The blocks for sap90 and sap96 are the same as for sap95 except for the
    // name, so a create answered with 4444 is audited like one that succeeds.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SAP for Oracle)",
                                    "  550000CF 0 0 0x550000CF (sap90)",
                                    "  5300021F 0 0 TNS admin folder changed from [] to [/tns]",
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SAP for Oracle)",
                                    "  550000CF 0 0 0x550000CF (sap95)",
                                    "  5300021F 0 0 TNS admin folder changed from [] to [/tns]",
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SAP for Oracle)",
                                    "  550000CF 0 0 0x550000CF (sap96)",
                                    "  5300021F 0 0 TNS admin folder changed from [] to [/tns]",
                                }))
        << "each create audits its three names and its change";

    // Publishing an empty list leaves the setter no agent to reach, so the next create gets no
    // code at all. It comes last because the creates above need their agents.
    publish({});
    // A new name is needed again, since the three instances created above are still stored. No
    // item is added, as only the answer matters in this part.
    RequestItems items = sap(1, "unreachable");
    end(items);
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    // A missing code is treated differently from a refused one: the status is 0 here and 4444 for
    // 90 and 96. A caller can thus tell an agent that answered from one that did not.
    EXPECT_EQ(answer.reply.status(), 0u);
    // The text takes no instance name, unlike the one for 4444. The same answer comes up in the
    // last test when the command cannot be sent, entry "read 58" of the create; there the rows of
    // the instance remain but no audit or alert is recorded.
    EXPECT_EQ(answer.reply.statusText(), textOf(Msg::ServerAgentNotCheckInstance));
}

// Which creates and modifies run the status command: a client of system 64
// none; a modify none, whatever it changes; an older client the server's
// agent with number 1.
TEST_F(SapOracleInstanceSetterTest, WhoIsChecked) {
    // The agent would answer with a passing code if it were asked. The create for gamma therefore
    // succeeds either way, and only the list of commands can show whether the check took place.
    auto peer = agent(92);
    // Gamma is chosen for its system, 64. The instance has its own name so that it does not mix
    // with "sap1", which is created on alpha further down.
    RequestItems unchecked = sap(1, "sap64", kGamma);
    end(unchecked);
    EXPECT_EQ(send(unchecked).reply.status(), 1u);
    // The instance is looked up to show that leaving out the check does not mean leaving out the
    // create.
    EXPECT_NE(instanceNamed("sap64"), 0u);
    // This is read before createdSap1 runs, because that create goes to alpha and does cause a
    // command. At this point a command on the peer could come only from the request for gamma.
    EXPECT_TRUE(statusCommands(*peer).empty());

    // From here on the test needs a stored instance to modify. The helper also clears the audits
    // and alerts, those of the create for gamma included, so that the alert list below starts
    // empty.
    const uint64_t instance = createdSap1();
    // The code is picked so that a check would be noticed: 96 turns a create into 4444. The modify
    // answers 1, so even without looking at the commands it is clear that this code had no effect.
    auto modifyPeer = agent(96);
    RequestItems modify = sap(3);
    // The folder is a real change of a stored instance, which makes the point of this part:
    // changing a property does not lead to a new check of the database.
    modify.text(itemId(Item::TnsAdmin), "/tns-new");
    end(modify);
    const LegacyAnswer modified = send(modify);
    EXPECT_EQ(modified.reply.status(), 1u) << modified.reply.statusText();
    // The modify still looks up the client and its system. The last test shows both reads at the
    // end of its modify, but no command follows them.
    EXPECT_TRUE(statusCommands(*modifyPeer).empty());
    // The value is read from the instance id that createdSap1 returned, so it also shows that the
    // modify by name hit that instance and did not make another.
    EXPECT_EQ(instanceProperty(instance, "TNS Admin"), "/tns-new");
    // The old value is empty since createdSap1 sends no items. There is one alert with one line,
    // so neither the create on gamma nor the create of "sap1" has left anything in the list.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300021F [] [/tns-new]",
                                }));

    // 93 is another code from the passing range, so the create for the older client has to answer
    // 1 as well. The new agent also starts with nothing received, which the count below depends
    // on.
    auto serverPeer = agent(93);
    // Beta has release 15 and alpha 16, and that decides who is asked. The last test shows the
    // same turn when the release cannot be read: with the read of alpha's release denied, entry
    // "read 57", the command goes to SrvOraAgent.exe with option 1 instead of ClOraAgent with
    // option 0.
    RequestItems older = sap(1, "sap-old", kBeta);
    // The preview is requested here too, so the arguments can be compared with those sent for
    // alpha: they have the same form, and the executable is what differs.
    older.u32(itemId(Item::OracleStatusPreview), 1);
    end(older);
    EXPECT_EQ(send(older).reply.status(), 1u);
    // The instance id is needed to find its default subclient, whose id is part of the expected
    // command.
    const uint64_t oldInstance = instanceNamed("sap-old");
    // Counting the received messages, and not just the commands, shows that the older client
    // causes one message in all. It is an ASSERT so that the comparison below starts from a peer
    // that did receive something.
    ASSERT_EQ(serverPeer->received().size(), 1u);
    // The executable carries ".exe" here and has none in the command for alpha. The argument still
    // names the default subclient of the instance on beta, although the server's agent is the one
    // that runs it.
    EXPECT_EQ(statusCommands(*serverPeer),
              std::vector<std::string>{"SrvOraAgent.exe DBSTATUS -a 2:" +
                                       std::to_string(subclientNamed(oldInstance, "default")) + " -version -preview"});
}

// A create whose "(Logcommand line)" cannot be made leaves the rest and
// fails with 0x230000F1; a delete removes the three subclients, last first,
// without an alert or an audit.
TEST_F(SapOracleInstanceSetterTest, CreateFailureAndDelete) {
    // The trigger makes one insert fail: the one of the third subclient. RAISE(ABORT) in SQLite
    // undoes the statement that fired it and reports an error, while rows written earlier stay.
    // Because of the WHEN clause the default subclient and "(command line)" are inserted as usual,
    // so the create breaks at a known point.
    sql("CREATE TRIGGER refuse_log BEFORE INSERT ON APP_Application WHEN NEW.subclientName = '(Logcommand line)' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The agent is up and would pass the instance. The failure expected below can therefore come
    // only from the refused insert and not from the check.
    auto peer = agent(92);
    RequestItems items = sap(1);
    end(items);
    // The setter meets the error in the middle of its work and still has to answer the request in
    // the usual form.
    const LegacyAnswer failed = send(items);
    ASSERT_EQ(failed.reply.frames.size(), 1u);
    // The status is 0, as for an unreachable agent, but the text differs. It is the text that
    // tells a failed create from a failed check.
    EXPECT_EQ(failed.reply.status(), 0u);
    EXPECT_EQ(failed.reply.statusText(), textOf(Msg::InstanceNotCreated));
    // The instance is found although the request failed. A second create of the same name would
    // thus not start from an empty state.
    const uint64_t instance = instanceNamed("sap1");
    // What was finished before the failure is kept: each subclient is stored as a step of its own,
    // and the steps are not undone together. The last test shows the same for denied reads; from
    // its entry "read 24" on, a failed create leaves the default subclient behind, and later
    // entries leave more.
    EXPECT_EQ(subclientsOf(instance), (std::vector<std::string>{"default:default", "default:(command line)"}));
    // The agent is asked after the three subclients exist, so a create that breaks at the third
    // does not reach that step. The check is on received() and not on the commands, so it covers
    // messages of other kinds too.
    EXPECT_TRUE(peer->received().empty());
}

// A delete removes the three subclients, the last listed first, without an
// alert or an audit.
TEST_F(SapOracleInstanceSetterTest, DeleteRemovesTheLastFirst) {
    // The helper leaves an instance with three subclients and clears the records of the create.
    // Both matter below: the three ids are compared one by one, and the two record lists have to
    // be empty.
    const uint64_t instance = createdSap1();
    // The table collects the ids in the order of removal. The column is a plain INTEGER and not
    // the primary key, so SQLite keeps a separate rowid that grows with each insert; that rowid is
    // what gives the order later.
    sql("CREATE TABLE removed (id INTEGER)");
    // The trigger fires for each deleted row and notes its id while the old values can still be
    // read through OLD. It does not depend on whether the rows are deleted by one statement or by
    // three.
    sql("CREATE TRIGGER removal_order BEFORE DELETE ON APP_Application BEGIN INSERT INTO removed VALUES (OLD.id); "
        "END");
    // The expected order is taken from the table before the delete, since the rows are gone
    // afterwards. Ids grow with creation, so descending ids mean that the log subclient comes
    // first and the default one last; with ids 6, 7 and 8 the list is 8, 7, 6.
    const std::vector<std::string> lastFirst =
        column("SELECT id FROM APP_Application WHERE instance = " + std::to_string(instance) + " ORDER BY id DESC");
    // Without this check an empty list would match an empty table of removals, and the test would
    // pass without having deleted anything.
    ASSERT_EQ(lastFirst.size(), 3u);
    // The delete is given by operation and name alone and carries no items. No agent is put up for
    // it after createdSap1 has let its own go, and the answer is still 1.
    const LegacyAnswer removed = send(sap(2));
    ASSERT_EQ(removed.reply.frames.size(), 1u);
    EXPECT_EQ(removed.reply.status(), 1u) << removed.reply.statusText();
    // Both lists come from column and hold the ids as text, so they compare directly. Sorting by
    // rowid gives the order in which the trigger ran. Equality also shows that no other subclient
    // was removed along the way.
    EXPECT_EQ(column("SELECT id FROM removed ORDER BY rowid"), lastFirst);
    // The list can be empty only because createdSap1 has cleared what came before. A delete that
    // began to raise an alert would show up here at once.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    // Unlike a create and a modify, which audit the names of client, type and instance, a delete
    // leaves no audit from this path.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// The SAP items: the Oracle user split without a record, the option bits
// of SAP, the snapshot settings, the log policy recorded after every commit
// and the archive configuration of both command-line subclients.
TEST_F(SapOracleInstanceSetterTest, SapItems) {
    // All steps below work on this one instance. It has no properties from items yet, so the first
    // change of a value is recorded against [0] or a default text.
    const uint64_t instance = createdSap1();
    // The three ids are looked up once and used by the checks inside the steps, which capture them
    // by reference. The default subclient needs its own id because the option bits treat it
    // differently from the other two.
    const uint64_t defaultSubclient = subclientNamed(instance, "default");
    // This is one half of the pair that the items for compression, fail-over and data paths act
    // on. Its id is taken by name after the create, so the test does not rely on a fixed number.
    const uint64_t commandLine = subclientNamed(instance, kCommandLine);
    const uint64_t logCommandLine = subclientNamed(instance, kLogCommandLine);
    // The property is set to 1 beforehand so that switching it off is a change that can be seen.
    // The modify of the last test sends the same option value without these two rows: there
    // nothing is written for the command-line subclients and no 5300020D is recorded.
    setSubclientProperty(commandLine, "FailOverToSPdataPaths:1", "1");
    setSubclientProperty(logCommandLine, "FailOverToSPdataPaths:1", "1");
    // This seeds an instance property with 1 directly in its table. The step "10046 = 5" then
    // records message 53000343. The last test sends the same value 5 to an instance without this
    // row, and that message is missing from its records, so the record depends on the old value
    // seeded here.
    sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, "
        "'UseMultipleStreamsWithinDriveForSnapBkup', '1', 1)",
        {static_cast<long long>(instance)});
    // Each step has a name, a function that adds items to a fresh modify, the alert lines expected
    // and a check of the database; an empty list means that no alert is expected. The steps build
    // on one another and cannot be reordered: "22010 unchanged" needs the 4 stored by the step
    // before it, and "4012 unchanged" repeats the 3 of its predecessor. In contrast to the stream
    // count, the log policy is recorded again although it has not changed.
    expectModifies([] { return sap(3); },
                   {
                       {"10012 splits the domain",
                        [&](RequestItems& r) { sealedItem(r, Item::OracleUserCredential, "dom\\orasid"); },
                        {},
                        [&] {
                            // The C++ text "dom\\orasid" is dom, one backslash and orasid. The
                            // part before the backslash becomes the domain and the part after it
                            // the user, each in a property of its own.
                            EXPECT_EQ(instanceProperty(instance, "Domain Name"), "dom");
                            // The step expects no alert although two properties change. In the
                            // last test the two are also stored independently: if the domain's
                            // read is denied, the user is still written, and no error line appears
                            // for either.
                            EXPECT_EQ(instanceProperty(instance, "Oracle User"), "orasid");
                        }},
                       {"10046 = 5",
                        [](RequestItems& r) { r.u32(itemId(Item::OracleOptionFlags), 5); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  53000217 [0]",
                            "  53000343 [0]",
                            "  5300020E [0]",
                            "  5300020D [0]",
                            "  5300020D [0]",
                        },
                        [&] {
                            // The value 5 has two bits set, 4 and 1. After it the catalog property
                            // is on and the default subclient's fail-over is on, while settings
                            // that were seeded as on are recorded as changed. One item can thus
                            // switch some settings on and others off, and leads to five lines in a
                            // single alert.
                            EXPECT_EQ(instanceProperty(instance, "Use Catalog Connect"), "1");
                            // No row was seeded for the default subclient, so the 1 read here was
                            // written by the modify. It goes with the one 5300020E line of the
                            // alert.
                            EXPECT_EQ(subclientProperty(defaultSubclient, "FailOverToSPdataPaths:1"), "1");
                            // The value is overwritten with "0" and the row is not removed, so a
                            // reader of the table finds an explicit off. Each of the two
                            // command-line subclients adds its own 5300020D line, which is why
                            // that message appears twice.
                            EXPECT_EQ(subclientProperty(commandLine, "FailOverToSPdataPaths:1"), "0");
                            // The second subclient is checked as well, because two equal alert
                            // lines alone would not show that they belong to different subclients.
                            EXPECT_EQ(subclientProperty(logCommandLine, "FailOverToSPdataPaths:1"), "0");
                        }},
                       {"15907 unchanged is recorded",
                        [](RequestItems& r) { r.u32(itemId(Item::SnapBackupsEnabled), 0); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  5300022F [0]",
                        },
                        [] {}},
                       {"16011 and 22010",
                        [](RequestItems& r) {
                            r.u32(itemId(Item::UseRmanForTapeMovement), 1).u32(itemId(Item::MaxSnapStreams), 4);
                        },
                        {
                            "alert 3021 condition 7 user 1",
                            "  53000344 [0] [4]",
                        },
                        [&] {
                            // This check is the only sign of item 16011 in the step, since the
                            // alert does not mention it. Without it a setter that ignored the item
                            // would still pass.
                            EXPECT_EQ(instanceProperty(instance, "UseRMANForTapeMovement"), "1");
                            // The 4 stored here is the old value for the next step, which sends 4
                            // again. That step expects no alert at all, so for this item a record
                            // is made when the number differs and not whenever the item is
                            // present.
                            EXPECT_EQ(instanceProperty(instance, "MaxNumberOfStreamsForSnapBkup"), "4");
                        }},
                       {"22010 unchanged records nothing",
                        [](RequestItems& r) { r.u32(itemId(Item::MaxSnapStreams), 4); },
                        {},
                        [&] { EXPECT_EQ(instanceProperty(instance, "MaxNumberOfStreamsForSnapBkup"), "4"); }},
                       {"4012 changed",
                        [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  530001FB [Gold Policy]",
                        },
                        [] {}},
                       {"4012 unchanged is recorded",
                        [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  530001FB [Gold Policy]",
                        },
                        [] {}},
                       {"4102 alone writes 0 and -1",
                        [](RequestItems& r) { r.u32(itemId(Item::CompressionLocation), 2); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  530002F8 [Client] [Storage Policy]",
                            "  530002FB [0] [-1]",
                            "  530002F8 [Client] [Storage Policy]",
                            "  530002FB [0] [-1]",
                        },
                        [&] {
                            // The request holds only the compression location, 2. The other two
                            // columns are filled in by the setter, 0 for the value and -1 for the
                            // throttle, so each row reads "2,0,-1" once joined with commas. Both
                            // subclients get a row, and the alert carries the same pair of lines
                            // twice, once for each: the location from Client to Storage Policy and
                            // the throttle from 0 to -1.
                            for (uint64_t subclient : {commandLine, logCommandLine})
                                EXPECT_EQ(
                                    column("SELECT compressionLocation || ',' || value || ',' || networkThrottle FROM "
                                           "APP_ArchConfig WHERE appId = " +
                                           std::to_string(subclient)),
                                    std::vector<std::string>{"2,0,-1"});
                        }},
                       {"15947 = 7 names message 1",
                        [](RequestItems& r) { r.u32(itemId(Item::SingleInstancing), 7); },
                        {
                            "alert 3021 condition 7 user 1",
                            "  53000302 [No single instancing] [0x00000001]",
                        },
                        [] {}},
                   });
}

// Item 9299 whose instance setter fails sets neither command-line subclient
// and records nothing; the walk goes on.
TEST_F(SapOracleInstanceSetterTest, SnapEngineWithAFailingInstanceSetter) {
    // The instance has to exist before the trigger is made, so that the trigger can affect only
    // the modify below.
    const uint64_t instance = createdSap1();
    // The trigger refuses one property name in one table, APP_InstanceProp. Other instance
    // properties can still be written, and so can the properties of subclients, which live in
    // APP_SubClientProp. If the engine is missing on the subclients afterwards, it is because the
    // setter did not go on to them and not because the trigger stopped it.
    sql("CREATE TRIGGER refuse_engine BEFORE INSERT ON APP_InstanceProp WHEN NEW.attrName = 'SnapEngine' BEGIN "
        "SELECT RAISE(ABORT, 'refused'); END");
    RequestItems items = sap(3);
    // The order of the two items matters. The engine fails first and the folder comes after it, so
    // a stored folder proves that the walk over the items continued past the failure.
    items.u32(itemId(Item::SnapEngine), 3).text(itemId(Item::TnsAdmin), "/after");
    end(items);
    // A failed item does not fail the request. A caller that needs to know whether the engine was
    // set cannot learn it from this answer.
    EXPECT_EQ(send(items).reply.status(), 1u);
    // The subclients are set after the instance and only if that worked; otherwise instance and
    // subclients could end up with different engines.
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kCommandLine), "SnapEngine"), "");
    EXPECT_EQ(subclientProperty(subclientNamed(instance, kLogCommandLine), "SnapEngine"), "");
    // The folder's line is the only one. The engine was not stored, so no change is reported for
    // it, and the alert matches what is in the database.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300021F [] [/after]",
                                }));
}

// Data paths of kind 2 go to both command-line subclients as kind 1.
TEST_F(SapOracleInstanceSetterTest, CommandLineDataPathsOnBoth) {
    // Both command-line subclients exist after this, which the item needs, since its data path is
    // stored once for each of them.
    const uint64_t instance = createdSap1();
    // The item is a plain structure that is sent as its bytes, unlike the numbers and texts of the
    // other tests.
    AppToDataPathItem path;
    // The number just has to be recognisable: the query below picks the rows of this request by
    // it.
    path.dataPathId = 77;
    // The kind in the request says where the path should go and is not what gets stored. A request
    // with 2 leads to rows with 1, so looking in the table for the kind that was sent would find
    // nothing.
    path.kind = 2;
    RequestItems items = sap(3);
    // The size is taken from the variable, so the length follows the structure if fields are added
    // to it.
    items.add(itemId(Item::SubclientDataPath), &path, sizeof path);
    end(items);
    EXPECT_EQ(send(items).reply.status(), 1u);
    // Id and kind are joined with a colon, and the rows are sorted by subclient. The command-line
    // subclient is created before the log one and has the lower id, which is why it is expected
    // first; with ids 7 and 8 the result is "7:1" and "8:1". No row for the default subclient is
    // expected.
    EXPECT_EQ(column("SELECT subclientId || ':' || kind FROM APP_SubclientDataPath WHERE dataPathId = 77 "
                     "ORDER BY subclientId"),
              (std::vector<std::string>{std::to_string(subclientNamed(instance, kCommandLine)) + ":1",
                                        std::to_string(subclientNamed(instance, kLogCommandLine)) + ":1"}));
}

// A create with its folders and status preview, and a modify of the SAP
// items and both command-line subclients' items, each with its reads denied
// in turn: the failure answered and nothing kept, or the read passed over
// where the setter goes on without it.
TEST_F(SapOracleInstanceSetterTest, EachReadDeniedInTurn) {
    // The structure is declared ahead of the table because the function that builds the modify
    // captures it by reference and runs later, inside the loop. It has to live until then.
    AppToDataPathItem path;
    path.dataPathId = 77;
    // Kind 2 sends the path to both command-line subclients, which gives the modify two further
    // writes to refuse. They are the last two of its eighteen.
    path.kind = 2;
    // One row is a request together with all that is expected of it. The expected texts are raw
    // literals: a closing bracket directly followed by a double quote would end them early, and
    // sequences such as \x00 and \n in them are ordinary characters, a backslash and what follows,
    // not the characters they usually stand for.
    struct Case {
        // Only used to label failures. The two outcomes are long, so the label is the quickest way
        // to tell which request a mismatch belongs to.
        const char* name;
        bool created;  // sap1 stored first
        // The request is built by a function and not stored ready-made, so building waits until
        // the loop has created the instance the modify refers to.
        std::function<RequestItems()> items;
        // The text opens with an undisturbed run and the number of reads it makes, then has an
        // entry for each read that is denied. "The whole run but" lists only differences, with -
        // for a line that is gone and + for a new one; "as read 6" means the outcome of that
        // earlier entry; "as the whole run" means no difference. Reads are numbered by position,
        // so a read added to the setter shifts the numbers of all those after it.
        const char* outcome;
        // The default of nullptr lets a row leave this out, and the loop then skips the sweep over
        // writes. In this text a refusal lasts from the given write to the end: the entry for
        // write 5 also lists the failures of the settings that follow it. Denied reads differ in
        // that respect, since there the next read works again.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // The create is the first row and starts without a stored instance; the modify stores one
    // first. Expected ids agree with that order: both rows speak of instance 14 and subclients 6,
    // 7 and 8, which works because the sweep over the create leaves none of its rows behind.
    const Case cases[] = {
        {"a create", false,
         [] {
             // The create makes 58 reads. Reads 1 to 3 cover the session and the user's rights, 4
             // and 5 fetch names for the audit, and from 6 to 23 a denied read means that nothing
             // is kept. From 24 on the default subclient remains, from 30 the second one and from
             // 41 the third. Reads 46 and 47 belong to the folders, and the rest prepare and send
             // the status command.
             RequestItems items = sap(1);
             // With the preview and both folders the request takes the path through the items as
             // well as the one to the agent. The two folders behave alike when their read is
             // denied: the property and its record are missing, an error with the item number is
             // logged, and the answer is still 1.
             items.u32(itemId(Item::OracleStatusPreview), 1)
                 .text(itemId(Item::SapExeFolder), "/usr/sap/exe")
                 .text(itemId(Item::SapDataHome), "/oracle/SID");
             // The status command is where a late failure has the widest effect: from read 50 on,
             // a lookup that fails leaves all rows of the new instance in place but answers 0 and
             // records neither audit nor alert. The reads of the client's system just before it,
             // 48 and 49, are passed over with a log line. The call to end gives back the request,
             // so closing and returning it take one statement.
             return end(items);
         },
         R"(whole, 58 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -version -preview" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=SAP Exe Folder attrType=1 attrVal=/usr/sap/exe created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/oracle/SID created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=LogCommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  messageId=0x550000CF text=0x550000CF (sap1)
  messageId=0x53000216 text=SAP executable folder changed from [] to [/usr/sap/exe]
  messageId=0x5300020A text=SAP data home changed from [] to [/oracle/SID]
alert alertId=3021 condition=7 whomId=1 comments=SAP executable folder changed from [] to [/usr/sap/exe]\nSAP data home changed from [] to [/oracle/SID]
  eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=11 sequence=1 text=/usr/sap/exe
  eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2 text=/oracle/SID
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAppMgr::onMsgSetSAPInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetSAPInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -version -preview
error EvAppMgr::onMsgSetSAPInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SAP executable folder changed from [] to [/usr/sap/exe]; SAP data home changed from [] to [/oracle/SID]]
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
error EvAppMgr::onMsgSetSAPInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 7 APP_JOVName: as read 6 APP_Client
read 8 APP_Application: as read 6 APP_Client
read 9 APP_Application: as read 6 APP_Client
read 10 APP_Application: as read 6 APP_Client
read 11 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 12 APP_Application: as read 6 APP_Client
read 13 APP_InstanceName: as read 6 APP_Client
read 14 APP_BackupSetName: as read 6 APP_Client
read 15 APP_BackupSetName: as read 6 APP_Client
read 16 APP_Application: as read 6 APP_Client
read 17 APP_BackupSetProp: as read 6 APP_Client
read 18 APP_Application: as read 6 APP_Client
read 19 APP_SubClientProp: as read 6 APP_Client
read 20 APP_SubClientProp: as read 6 APP_Client
read 21 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed lookup; instance=14
read 22 APP_Application: as read 21 APP_InstanceName
read 23 APP_InstanceProp: as read 21 APP_InstanceName
read 24 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 25 APP_JOVName: as read 24 APP_Client
read 26 APP_InstanceName: as read 24 APP_Client
read 27 APP_BackupSetName: as read 24 APP_Client
read 28 APP_Application: as read 24 APP_Client
read 29 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 30 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 31 APP_InstanceName: as read 30 APP_Application
read 32 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
read 33 APP_SubClientProp: as read 32 APP_Application
read 34 APP_SubClientProp: as read 32 APP_Application
read 35 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 36 APP_JOVName: as read 35 APP_Client
read 37 APP_InstanceName: as read 35 APP_Client
read 38 APP_BackupSetName: as read 35 APP_Client
read 39 APP_Application: as read 35 APP_Client
read 40 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 41 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 42 APP_InstanceName: as read 41 APP_Application
read 43 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
read 44 APP_SubClientProp: as read 43 APP_Application
read 45 APP_SubClientProp: as read 43 APP_Application
read 46 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=2 componentNameId=14 attrName=SAP Exe Folder attrType=1 attrVal=/usr/sap/exe created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/oracle/SID created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=2 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/oracle/SID created=<time> modified=0 hjpId=0
  -   messageId=0x53000216 text=SAP executable folder changed from [] to [/usr/sap/exe]
  - alert alertId=3021 condition=7 whomId=1 comments=SAP executable folder changed from [] to [/usr/sap/exe]\nSAP data home changed from [] to [/oracle/SID]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=14 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=11 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=11 sequence=1 text=/usr/sap/exe
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2 text=/oracle/SID
  + alert alertId=3021 condition=7 whomId=1 comments=SAP data home changed from [] to [/oracle/SID]
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=14 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=1 text=/oracle/SID
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [-1] storing item [10057].
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SAP executable folder changed from [] to [/usr/sap/exe]; SAP data home changed from [] to [/oracle/SID]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SAP data home changed from [] to [/oracle/SID]]
read 47 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=3 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/oracle/SID created=<time> modified=0 hjpId=0
  -   messageId=0x5300020A text=SAP data home changed from [] to [/oracle/SID]
  - alert alertId=3021 condition=7 whomId=1 comments=SAP executable folder changed from [] to [/usr/sap/exe]\nSAP data home changed from [] to [/oracle/SID]
  + alert alertId=3021 condition=7 whomId=1 comments=SAP executable folder changed from [] to [/usr/sap/exe]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2 text=/oracle/SID
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] storing item [10500].
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SAP executable folder changed from [] to [/usr/sap/exe]; SAP data home changed from [] to [/oracle/SID]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SAP executable folder changed from [] to [/usr/sap/exe]]
read 48 APP_Client: the whole run but
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] reading the client.
read 49 SimOperatingSystem: the whole run but
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [-1] returned from lookupSystemOS.
read 50 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=SAP Exe Folder attrType=1 attrVal=/usr/sap/exe created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/oracle/SID created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=LogCommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgSetSAPInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[61] instance[14]
read 51 APP_BackupSetName: as read 50 APP_Application
read 52 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=SAP Exe Folder attrType=1 attrVal=/usr/sap/exe created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/oracle/SID created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=LogCommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgSetSAPInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[61] instance[14]
read 53 APP_Application: as the whole run
read 54 APP_InstanceName: as the whole run
read 55 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=sap1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=SAP Exe Folder attrType=1 attrVal=/usr/sap/exe created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=SAP Data Home attrType=1 attrVal=/oracle/SID created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=BackupDevice attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=LogCommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=61 instance=14 backupSet=32 subClient=6.
read 56 APP_InstanceName: as read 55 APP_Application
read 57 APP_Client: the whole run but
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -version -preview" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvOraAgent.exe" arguments="DBSTATUS -a 2:6 -version -preview" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  - error EvAppMgr::onMsgSetSAPInstanceProperties: remoteexename = ClOraAgent
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
  + error EvAppMgr::onMsgSetSAPInstanceProperties: remoteexename = SrvOraAgent.exe
read 58 APP_Client: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -version -preview" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 0 request 0x29: The database agent on the server could not check the instance.
  - records:
  - audit operation=0x5400011A userId=1 text=Create a database instance
  -   messageId=0x550000CA text=0x550000CA (alpha)
  -   messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  -   messageId=0x550000CF text=0x550000CF (sap1)
  -   messageId=0x53000216 text=SAP executable folder changed from [] to [/usr/sap/exe]
  -   messageId=0x5300020A text=SAP data home changed from [] to [/oracle/SID]
  - alert alertId=3021 condition=7 whomId=1 comments=SAP executable folder changed from [] to [/usr/sap/exe]\nSAP data home changed from [] to [/oracle/SID]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=14 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=11 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000216 argumentType=11 sequence=1 text=/usr/sap/exe
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020A argumentType=11 sequence=2 text=/oracle/SID
  + records: none
  - error EvAppMgr::onMsgSetSAPInstanceProperties: Got process rcode: 92.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SAP executable folder changed from [] to [/usr/sap/exe]; SAP data home changed from [] to [/oracle/SID]]
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Error [access to APP_Client.id is prohibited] returned from ExecRemoteCmdAndWait [ClOraAgent]
)"},
        {"a modify", true,
         [&] {
             // The modify makes 128 reads and 18 writes. Unlike the create, it keeps nothing when
             // it fails: the entries that answer 0 list no changed rows. The items are handled in
             // the order they are added here, which is also the order of the lines in the audit
             // and of the writes. Most single settings are passed over when their read fails; the
             // stream count is not, and neither is a failed lookup of the subclients.
             RequestItems items = sap(3);
             // This item accounts for the first two writes, the domain and the user. Neither
             // leaves a record, and neither logs an error when its read is denied. That is also
             // why writes 1, 2 and 3 share one entry: the first line that can be logged is the one
             // for the folder, the third write.
             sealedItem(items, Item::OracleUserCredential, "dom\\orasid");
             // The items after the folder cover the option bits, single instancing, compression,
             // the log policy, tape movement and snapshot streams. Single instancing is stored as
             // 7 for the command-line subclient alone, while its record names 0x00000001. The log
             // policy goes to all three subclients and queues a work item for each; if the
             // policy's rows cannot be read, the answer says that it does not exist. If just its
             // name cannot be read, the record shows empty brackets and the change stands.
             items.text(itemId(Item::TnsAdmin), "/tns")
                 .u32(itemId(Item::OracleOptionFlags), 5)
                 .u32(itemId(Item::SingleInstancing), 7)
                 .u32(itemId(Item::CompressionLocation), 2)
                 .u32(itemId(Item::Db2ArchiveGroup), 3)
                 .u32(itemId(Item::UseRmanForTapeMovement), 1)
                 .u32(itemId(Item::MaxSnapStreams), 4)
                 .add(itemId(Item::SubclientDataPath), &path, sizeof path);
             // The data path comes last, after the items whose failure undoes the modify. Refusing
             // write 17 leaves out both data path rows and refusing write 18 only the second; the
             // answer is still 1 and the other changes are kept. Refusing one of the first 16
             // writes leads to status 0 and no changed rows, even where the setting itself is one
             // that is passed over, because a later write that matters is refused too.
             return end(items);
         },
         R"(whole, 128 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_ArchConfig appId=8 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=2 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=7 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  messageId=0x550000CF text=0x550000CF (sap1)
  messageId=0x5300021F text=TNS admin folder changed from [] to [/tns]
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x53000344 text=Streams of snapshot backups changed from [0] to [4]
alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1 text=/tns
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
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
error EvAppMgr::onMsgSetSAPInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed lookup; instance=0
read 7 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed lookup; instance=14
read 8 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed lookup; instance=14
read 9 APP_Application: as read 8 APP_InstanceName
read 10 APP_InstanceProp: as read 8 APP_InstanceName
read 11 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=2 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=2 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
read 12 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
read 13 APP_InstanceProp:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_ArchConfig appId=8 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=2 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=7 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  messageId=0x550000CF text=0x550000CF (sap1)
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x53000344 text=Streams of snapshot backups changed from [0] to [4]
alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=3 text=No single instancing
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=3 text=0x00000001
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=8 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=9
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9 text=4
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] storing item [10013].
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 14 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  -   messageId=0x53000217 text=The recovery catalog is used
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=3 text=No single instancing
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=3 text=0x00000001
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=8 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9 text=4
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] returned from setUseCatalogConnect
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 15 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Error getting applications: [-1].
read 16 APP_Application: as the whole run
read 17 APP_InstanceName: as the whole run
read 18 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to get ApplicationId.
read 19 APP_InstanceName: as read 18 APP_Application
read 20 APP_Application: as read 18 APP_Application
read 21 APP_SubClientProp: as read 18 APP_Application
read 22 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=4 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=4 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  -   messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=3 text=No single instancing
  +   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=3 text=0x00000001
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=8 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9 text=4
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 23 APP_Application: as the whole run
read 24 APP_InstanceName: as the whole run
read 25 APP_Application: as read 18 APP_Application
read 26 APP_InstanceName: as read 18 APP_Application
read 27 APP_Application: as read 18 APP_Application
read 28 APP_SubClientProp: as read 18 APP_Application
read 29 APP_Application: as the whole run
read 30 APP_InstanceName: as the whole run
read 31 APP_Application: as read 18 APP_Application
read 32 APP_InstanceName: as read 18 APP_Application
read 33 APP_Application: as read 18 APP_Application
read 34 APP_SubClientProp: as read 18 APP_Application
read 35 APP_Application: the whole run but
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
read 36 APP_Application: as the whole run
read 37 APP_InstanceName: as the whole run
read 38 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
read 39 APP_InstanceName: as read 38 APP_Application
read 40 APP_Application: as read 38 APP_Application
read 41 APP_SubClientProp: as read 38 APP_Application
read 42 APP_Application: as read 35 APP_Application
read 43 APP_Application: as the whole run
read 44 APP_InstanceName: as the whole run
read 45 APP_Application: as read 38 APP_Application
read 46 APP_InstanceName: as read 38 APP_Application
read 47 APP_Application: as read 38 APP_Application
read 48 APP_SubClientProp: as read 38 APP_Application
read 49 APP_Application: the whole run but
  - + APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  -   messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=8 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9 text=4
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 50 APP_Application: as the whole run
read 51 APP_InstanceName: as the whole run
read 52 APP_Application: the whole run but
  - + APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  -   messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=8 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9 text=4
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 53 APP_InstanceName: as read 52 APP_Application
read 54 APP_Application: as read 52 APP_Application
read 55 APP_SubClientProp: as read 52 APP_Application
read 56 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
  -   messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  -   eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=4 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=6
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=6 text=Storage Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=7 text=-1
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=8 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=9 text=4
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] returned from setSingleInstancingOption.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 57 APP_Application: the whole run but
  - + APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=7 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8 text=4
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 58 APP_Application: as the whole run
read 59 APP_InstanceName: as the whole run
read 60 APP_Application: the whole run but
  - + APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=7 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8 text=4
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 61 APP_InstanceName: as read 60 APP_Application
read 62 APP_Application: as read 60 APP_Application
read 63 APP_SubClientProp: as read 60 APP_Application
read 64 APP_ArchConfig: as the whole run
read 65 APP_Application: the whole run but
  - + APP_ArchConfig appId=8 compressionLocation=2 value=0 networkThrottle=-1
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=7 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8 text=4
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 66 APP_Application: as the whole run
read 67 APP_InstanceName: as the whole run
read 68 APP_Application: the whole run but
  - + APP_ArchConfig appId=8 compressionLocation=2 value=0 networkThrottle=-1
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  -   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=7
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=7 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8
  +   eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=8 text=4
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
read 69 APP_InstanceName: as read 68 APP_Application
read 70 APP_Application: as read 68 APP_Application
read 71 APP_SubClientProp: as read 68 APP_Application
read 72 APP_ArchConfig: as the whole run
read 73 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Error getting applications: [23].
read 74 APP_Application: as the whole run
read 75 APP_InstanceName: as the whole run
read 76 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 77 APP_InstanceName: as read 76 APP_Application
read 78 APP_Application: the whole run but
  - - APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] returned from isDeleted.
read 79 APP_Application: as the whole run
read 80 APP_SubClientProp: as the whole run
read 81 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[0], LogSP[3]
read 82 SMDataSetToSubClientMap: as the whole run
read 83 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 84 archGroup: as the whole run
read 85 archGroup: as the whole run
read 86 APP_Application: as the whole run
read 87 APP_InstanceName: as the whole run
read 88 APP_Application: as read 76 APP_Application
read 89 APP_InstanceName: as read 76 APP_Application
read 90 APP_Application: the whole run but
  - - APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] returned from isDeleted.
read 91 APP_Application: as the whole run
read 92 APP_SubClientProp: as the whole run
read 93 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[0], LogSP[3]
read 94 SMDataSetToSubClientMap: as the whole run
read 95 JMJobStats: as read 83 JMJobStats
read 96 archGroup: as the whole run
read 97 archGroup: as the whole run
read 98 APP_Application: as the whole run
read 99 APP_InstanceName: as the whole run
read 100 APP_Application: as read 76 APP_Application
read 101 APP_InstanceName: as read 76 APP_Application
read 102 APP_Application: the whole run but
  - - APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] returned from isDeleted.
read 103 APP_Application: as the whole run
read 104 APP_SubClientProp: as the whole run
read 105 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[8], DataSP[0], LogSP[3]
read 106 SMDataSetToSubClientMap: as the whole run
read 107 JMJobStats: as read 83 JMJobStats
read 108 archGroup: as the whole run
read 109 archGroup: as the whole run
read 110 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  - alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  + alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to []\nStreams of snapshot backups changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to []; Streams of snapshot backups changed from [0] to [4]]
read 111 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=7 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] returned from setUseRMANForTapeMovement
read 112 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [23] returned from setMaxNumberOfStreamsForSnapBkup
read 113 APP_Application: the whole run but
  - + APP_SubclientDataPath id=1 subclientId=7 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
  - + APP_SubclientDataPath id=2 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
  + + APP_SubclientDataPath id=1 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
read 114 APP_Application: as the whole run
read 115 APP_InstanceName: as the whole run
read 116 APP_Application: the whole run but
  - + APP_SubclientDataPath id=1 subclientId=7 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
  - + APP_SubclientDataPath id=2 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
  + + APP_SubclientDataPath id=1 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
read 117 APP_InstanceName: as read 116 APP_Application
read 118 APP_Application: as read 116 APP_Application
read 119 APP_SubClientProp: as read 116 APP_Application
read 120 APP_Application: the whole run but
  - + APP_SubclientDataPath id=2 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
read 121 APP_Application: as the whole run
read 122 APP_InstanceName: as the whole run
read 123 APP_Application: the whole run but
  - + APP_SubclientDataPath id=2 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
read 124 APP_InstanceName: as read 123 APP_Application
read 125 APP_Application: as read 123 APP_Application
read 126 APP_SubClientProp: as read 123 APP_Application
read 127 APP_Client: the whole run but
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [-1] reading the client.
read 128 SimOperatingSystem: the whole run but
  + error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [-1] returned from lookupSystemOS.
)",
         R"(whole, 18 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_ArchConfig appId=8 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=2 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=7 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=8 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  messageId=0x550000CF text=0x550000CF (sap1)
  messageId=0x5300021F text=TNS admin folder changed from [] to [/tns]
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x53000344 text=Streams of snapshot backups changed from [0] to [4]
alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1 text=/tns
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
writes 1 2 3:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] storing item [10013].
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setUseCatalogConnect
error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setSingleInstancingOption.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 4:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setUseCatalogConnect
error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setSingleInstancingOption.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 5:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setSingleInstancingOption.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 6:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setSingleInstancingOption.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 7:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 8:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error ArchiveManagerOQ: write refused
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from createArchConfig.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 9 11 13:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 10 12:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 14:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setUseRMANForTapeMovement
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setMaxNumberOfStreamsForSnapBkup
writes 15:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setUseRMANForTapeMovement
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setMaxNumberOfStreamsForSnapBkup
writes 16:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Errorcode [19] returned from setMaxNumberOfStreamsForSnapBkup
writes 17:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_ArchConfig appId=8 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=2 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  messageId=0x550000CF text=0x550000CF (sap1)
  messageId=0x5300021F text=TNS admin folder changed from [] to [/tns]
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x53000344 text=Streams of snapshot backups changed from [0] to [4]
alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1 text=/tns
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to updateSCdataPaths for cmdline subclient 7
error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to updateSCdataPaths for cmdline subclient 8
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
writes 18:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=61 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(Logcommand line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=2 value=0 networkThrottle=-1
+ APP_ArchConfig appId=8 compressionLocation=2 value=0 networkThrottle=-1
+ APP_InstanceProp id=2 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Oracle User attrType=1 attrVal=orasid created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=TNS Admin attrType=1 attrVal=/tns created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=UseRMANForTapeMovement attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=MaxNumberOfStreamsForSnapBkup attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=7 dataPathId=77 kind=1 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SAP for Oracle)
  messageId=0x550000CF text=0x550000CF (sap1)
  messageId=0x5300021F text=TNS admin folder changed from [] to [/tns]
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x53000302 text=Single instancing changed from [No single instancing] to [0x00000001]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530002F8 text=Compression location changed from [Client] to [Storage Policy]
  messageId=0x530002FB text=Network throttle changed from [0] to [-1]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  messageId=0x53000344 text=Streams of snapshot backups changed from [0] to [4]
alert alertId=3021 condition=7 whomId=1 comments=TNS admin folder changed from [] to [/tns]\nThe recovery catalog is used\nFail-over to the storage policy's data paths turned on for the subclients\nSingle instancing changed from [No single instancing] to [0x00000001]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nCompression location changed from [Client] to [Storage Policy]\nNetwork throttle changed from [0] to [-1]\nLog storage policy set to [Gold Policy]\nStreams of snapshot backups changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300021F argumentType=11 sequence=1 text=/tns
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=No single instancing
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=4 text=0x00000001
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=5 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=6 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=7 text=Storage Policy
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=8 text=-1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=9
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=9 text=Gold Policy
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=14 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10
  eventMessageId=0x4A00003F commentMessageId=0x53000344 argumentType=8 sequence=10 text=4
log:
error EvAppMgr::onMsgSetSAPInstanceProperties: SAP Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetSAPInstanceProperties: Unable to updateSCdataPaths for cmdline subclient 8
error EvAppMgr::onMsgSetSAPInstanceProperties: 32bit client connectivity verification for SAP
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [TNS admin folder changed from [] to [/tns]; The recovery catalog is used; Fail-over to the storage policy's data paths turned on for the subclients; Single instancing changed from [No single instancing] to [0x00000001]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Compression location changed from [Client] to [Storage Policy]; Network throttle changed from [0] to [-1]; Log storage policy set to [Gold Policy]; Streams of snapshot backups changed from [0] to [4]]
)"},
    };
    // Both rows run in one test and so in one database. The second depends on the first leaving no
    // "sap1" behind, since it creates an instance of that name itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The instance is stored before the sweep begins, so its own reads and writes are not
        // among the numbered ones. Its records are cleared as well, so the entries show what the
        // modify records and nothing of the create.
        if (c.created) createdSap1();
        // The code passes, so an undisturbed create answers 1. The modify does not ask the agent,
        // and its text has no "sent" line; the peer is there in both cases so that the runs can be
        // described in the same way.
        auto peer = agent(92);
        // The request is built once and sent unchanged in each run. Differences between the
        // entries then come from the denied access alone and not from the request.
        const RequestItems items = c.items();
        // A new sweep for each row keeps the two requests apart: each has its own undisturbed run
        // as the base of its comparisons.
        DeniedReadsSweep sweep;
        // The sweep decides how often this is called and which access is refused meanwhile. The
        // function has to do the same work each time, since reads and writes are told apart only
        // by their position in the run.
        const auto run = [&] {
            // The peer keeps what it has received over all the runs. The count is taken before the
            // send so that the text below covers this run only; taken afterwards, it would hide
            // the command the run has just caused.
            const size_t from = peer->received().size();
            const LegacyAnswer answer = send(items);
            // This gives the opening lines of an entry, the answer and what was sent to the agent;
            // rows, records and log lines are added by the sweep. In the answer, result 0 goes
            // with status code 1 and result 1 with status code 0, so the two numbers must not be
            // read as the same scale.
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*peer, from);
        };
        // The comparison takes in the whole text: the number of reads, their order and tables, the
        // rows, the records and the log lines. A change in the setter that only adds a lookup or
        // rewords a log line therefore shows up here too. As an EXPECT it lets the sweep over the
        // writes still run after a mismatch.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // Of the two rows only the modify has a text for writes; for the create the pointer is
        // null and its writes are not refused.
        if (c.writes) {
            // This runs on the same stored instance as the sweep over the reads. Its undisturbed
            // run shows the same new row ids, such as 2 to 7 for the instance properties, so the
            // runs before it have left nothing in the tables. Where several writes have the same
            // outcome they share an entry, as "writes 9 11 13" does for the log policy of the
            // three subclients.
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace sap_oracle_instance_setter_test
