/*
 * Sends create, modify and delete requests for Oracle instances through the legacy console handler
 * and checks what is stored, which agent is asked and what is answered. A request is a list of
 * items closed by an end item; the setter applies the items and at the end item may start an agent
 * with a DBSTATUS command, whose exit code decides the reply. The tests script that agent, publish
 * it under the host names, then read the reply, the properties, the commands and the alerts.
 * Several tests compare rows, records and log as one text, so ids and order count there.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/OracleInstances.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientLookup.h"
#include "catalogue/messages/Agents.h"
#include "platform/event/EvEvent.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace oracle_instance_setter_test {

// Clients: alpha (5, release 16) runs its own Oracle agent; beta (6,
// release 15) is checked by the server's agent.
class OracleInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // kOracle has to match the type row inserted in SetUp, and kBeta the client of the second
    // agent. kCommandLineRequester is set against 0, the requester type used here for the console:
    // the two get different messages and differ in what becomes of a new instance whose check
    // fails.
    static constexpr uint32_t kOracle = 22, kBeta = 6, kCommandLineRequester = 13;

    // The base fixture goes first, since the rows below go into its tables. Only the agent type
    // and an agent on each client are added. No Oracle instance is stored, so each test makes its
    // own through the handler and starts from the same ids.
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        // The audit takes the type's name from this row: when the row cannot be read, the audit
        // shows empty brackets where (Oracle) would stand, and the request goes on.
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (22, 'Oracle', 'Oracle')");
        // These rows give both clients an agent of type 22. Which program checks an instance is a
        // separate question, settled by the client's release.
        seedAgent(5, 22);
        seedAgent(6, 22);
    }

    // An Oracle agent ending every status command with `code`, on alpha and on the server.
    std::unique_ptr<ClientPeer> agent(int32_t code) { return statusAgent(code, {"alpha.lan", "server.lan"}); }
    // Opens a request without closing it. The operation is 1 for a create, 2 for a delete and 3
    // for a modify, as the tests use it. The instance is given by name with 0 beside it, so the
    // setter has to look it up; when that lookup fails, its log says instance=0. The caller adds
    // the items and then the end item; the delete further down is sent without one.
    static RequestItems ora(uint32_t operation, const std::string& name = "ora1", uint32_t client = kClient) {
        return request(kOracle, operation, 0, name, client);
    }
    // Lets a test choose the requester type, where the fixture's send goes out as the console. The
    // items are only read, so one request can be sent more than once.
    LegacyAnswer sendFrom(const RequestItems& items, uint32_t requesterType) {
        Envelope env;
        // Session and user are both checked before an item is looked at. In the denied reads
        // below, a session that cannot be read counts as closed and a user who cannot be read has
        // no rights; either way nothing is stored.
        env.console(kAdmin, kOpenSession, &m_console);
        // 0 is treated as the console. With 13 a failed check removes a newly created instance,
        // and a failed modify is answered with a different message.
        env->requesterType = requesterType;
        // The alerts list the changes in the order in which the items were added, so the order
        // inside a request is part of what the tests compare.
        items.writeTo(env.info());
        // The log prefixes in the sweep show the path from here: onMsgSetInstanceProperties checks
        // the session and the rights, then onMsgSetOracleInstanceProperties checks the session a
        // second time and does the work.
        return callLegacy("onMsgGUIDataClient", env);
    }
    // The instance "ora1" on alpha, created against an agent answering 92.
    uint64_t createdOra1() {
        // This peer lives only until the function returns. A test that calls it has to publish
        // again, with agent() or publish({}), before it sends a request of its own.
        auto peer = agent(92);
        // No settings, just the create and its end item. The instance starts with its three
        // subclients and, until the row below is added, without a property, so the old value of
        // whatever a test then changes is empty or 0.
        RequestItems items = ora(1);
        end(items);
        const LegacyAnswer answer = send(items);
        // EXPECT, because the ASSERT macros of Google Test can be used only in functions that
        // return void. The status text is printed with it, since it carries the setter's reason.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // The scripted agent only ends with a code and reports no version, so the row is written
        // by hand. Without it a modify finds the version blank and adds -version to its command,
        // and the tests that expect a bare DBSTATUS would fail. The row takes property id 2, which
        // is why the first property a modify stores has id 3 in the whole texts.
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'Oracle "
            "Version', '19c', 1)",
            {static_cast<long long>(instanceNamed("ora1"))});
        // Drops what the create recorded, so that recordedAlerts() in a test holds only what the
        // test itself caused.
        forgetAuditsAndAlerts();
        // In a fresh database this is 14, with the subclients 6 (default), 7 ((command line)) and
        // 8 (ArchiveLog). The whole texts further down use these numbers.
        return instanceNamed("ora1");
    }
    static std::vector<std::string> statusCommands(const ClientPeer& peer) { return oracleStatusCommands(peer); }
    // Builds the command that the client's own agent should get. The number after 2: is the id of
    // the "default" subclient: with id 6 and the suffix " -version" the result is ClOraAgent
    // DBSTATUS -a 2:6 -version. The instance has to exist already when this is called, and the
    // suffix brings its own leading blank. A command for the server's agent has another program
    // name and is written out where it is needed.
    std::string statusOf(uint64_t instance, const std::string& suffix = "") {
        return "ClOraAgent DBSTATUS -a 2:" + std::to_string(subclientNamed(instance, "default")) + suffix;
    }
};

// A create on a release-16 client makes "default", "(command line)" and
// "ArchiveLog" in one backup set, applies the items, and asks the client's
// own agent with the version.
TEST_F(OracleInstanceSetterTest, CreatesTheInstanceWithItsThreeSubclients) {
    // Held in a variable because only its pointer is published; the peer must outlive the send. 92
    // lies in the passing range of 91 to 95, so the create can end with status 1.
    auto peer = agent(92);
    RequestItems items = ora(1);
    // The order of these four items shows again in the alert at the end: home, block size, connect
    // string, password.
    items.text(itemId(Item::OracleHome), "/u01/ora").u32(itemId(Item::BlockSize), 8192);
    // Accounts and passwords travel sealed. The same items sent as plain text are logged as
    // "failed to decrypt" and passed over, as a later test shows.
    sealedItem(items, Item::SqlConnectCredential, "sys@orcl");
    // The password is an item and a property of its own, apart from the connect string. In the
    // sweep each of the two can fail while the other is stored.
    sealedItem(items, Item::OracleSqlConnectPassword, "connect-secret");
    // The end item has to be last: there the setter decides whether an agent is asked, and it
    // decides on the items that came before.
    end(items);
    const LegacyAnswer answer = send(items);

    // Status 1 is success. A failure comes back as 0 with a reason, or as 4444 when the agent's
    // check did not pass or could not be made.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("ora1");
    // Ends the test when there is no instance, since the lines below look things up by this id.
    ASSERT_NE(instance, 0u);
    // Each entry is the name of the backup set and of the subclient, in the order in which the
    // subclients are made. The prefix is the same in all three, which is the one backup set the
    // create makes.
    EXPECT_EQ(subclientsOf(instance),
              (std::vector<std::string>{"default:default", "default:(command line)", "default:ArchiveLog"}));
    // The five properties checked below are written while the subclient is made, before the
    // request's own items are applied. If one of them cannot be read back during the create, the
    // sweep shows that the whole instance is given up.
    const uint64_t archive = subclientNamed(instance, "ArchiveLog");
    // In the whole text of a create these five are the subclient properties 2 to 6, all on
    // subclient 8. Property 1 is CommandLineSubclient on subclient 7.
    EXPECT_EQ(subclientProperty(archive, "LogOnlySubclient"), "1");
    EXPECT_EQ(subclientProperty(archive, "BackupArchiveLog"), "1");
    EXPECT_EQ(subclientProperty(archive, "ArchLogDelete"), "1");
    EXPECT_EQ(subclientProperty(archive, "DisableSwitch"), "1");
    EXPECT_EQ(subclientProperty(archive, "BackupMode"), "1");
    // Exactly one command, with -version because a new instance has none yet. The peer answers for
    // alpha and for the server alike, so comparing the whole list also proves that the server's
    // agent was not asked as well.
    EXPECT_EQ(statusCommands(*peer), std::vector<std::string>{statusOf(instance, " -version")});
    EXPECT_EQ(instanceProperty(instance, "Oracle Home"), "/u01/ora");
    // Numbers are stored as text, so the block size comes back as a string.
    EXPECT_EQ(instanceProperty(instance, "Block Size"), "8192");
    EXPECT_EQ(instanceProperty(instance, "SQL Connect"), "sys@orcl");
    // Only its presence is tested, as the stored form is sealed and not the text that was sent.
    EXPECT_FALSE(instanceProperty(instance, "SQL Connect Password").empty());
    // Looks through the values of all instance properties, whatever their name, so a plain copy
    // under another attribute would be found too.
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%connect-secret%'"), 0);
    // One alert covers the whole request, with one message for each changed item. The first three
    // messages give the old and the new value, [] or [0] being the old value of an instance that
    // had none. The password's message gives neither, only [0].
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000215 [] [/u01/ora]",
                                    "  53000227 [0] [8192]",
                                    "  5300021C [] [sys@orcl]",
                                    "  5300021D [0]",
                                }));
}

// No "ArchiveLog" below release 16, nor when the parameter says 0; below
// release 16 the server's agent checks the instance.
TEST_F(OracleInstanceSetterTest, CreateWithoutTheArchiveLogSubclient) {
    // Both cases lose the third subclient, for different reasons, and differ in the agent too:
    // beta's release is below 16, so the server's agent checks it, while alpha keeps its own agent
    // and only the parameter stops ArchiveLog.
    struct Case {
        const char* name;
        uint32_t client;
        const char* parameter;  // null: not stored
        // Only the program; the rest of the command needs the id of a subclient that does not
        // exist until the case has run.
        std::string program;
    };
    // The order matters. The parameter row of the second case stays in the table, so the release
    // case has to come first to prove that the release alone is enough.
    const Case cases[] = {
        {"release 15", kBeta, nullptr, "SrvOraAgent.exe"},
        {"parameter at 0", kClient, "0", "ClOraAgent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Null writes no row. That is also the state of the first test, which gets its ArchiveLog
        // subclient, so an absent parameter allows it.
        if (c.parameter)
            sql("INSERT INTO QZGlobalParam (name, value, created, modified) VALUES ('Enable Log Only Subclient "
                "Creation', ?1, 0, 0)",
                {std::string(c.parameter)});
        // A fresh peer keeps the commands of the two cases apart. It answers for alpha and for the
        // server, so it hears from whichever program is started.
        auto peer = agent(92);
        // The case's name makes the instance name unique, for example ora-release 15, because both
        // instances stay in the same database.
        RequestItems items = ora(1, std::string("ora-") + c.name, c.client);
        end(items);
        // The check passes in both cases, so the shorter list of subclients below is not the
        // result of something undone.
        EXPECT_EQ(send(items).reply.status(), 1u);
        const uint64_t instance = instanceNamed(std::string("ora-") + c.name);
        EXPECT_EQ(subclientsOf(instance), (std::vector<std::string>{"default:default", "default:(command line)"}));
        // Both programs are asked for the version: who does the check does not change what is
        // asked about a new instance.
        EXPECT_EQ(statusCommands(*peer),
                  std::vector<std::string>{c.program + " DBSTATUS -a 2:" +
                                           std::to_string(subclientNamed(instance, "default")) + " -version"});
    }
}

// What runs the check at the end item: a change, the Oracle home asking for
// the version, the preview; never a modify without change, the value 10 or
// an on-demand instance.
TEST_F(OracleInstanceSetterTest, TheEndItemDecidesWhetherTheAgentChecks) {
    // One instance for all the cases; what one case stores is what the next one starts from.
    const uint64_t instance = createdOra1();
    struct Case {
        const char* name;
        // Gets the open request and may add more than one item, as the preview and the on-demand
        // case do.
        std::function<void(RequestItems&)> items;
        // Goes into the end item. It is 0 in all cases but one: with 10 no agent is asked,
        // although the request does carry a change.
        uint32_t endValue;
        // What the agent must have received, an empty list meaning that it was not asked. The
        // preview case sends a new Oracle home as well, and its command carries -version followed
        // by -preview.
        std::vector<std::string> commands;
    };
    // The order counts. An empty TNS Admin is no change only while none is stored, so that case is
    // first; the on-demand flag stays stored, so that case is last. Each changing case sends a
    // text not used before, because the same text again would change nothing and ask no agent. The
    // statusOf calls run while the table is built, so the instance has to exist by then.
    const std::vector<Case> cases = {
        {"nothing changes", [](RequestItems& r) { r.text(itemId(Item::TnsAdmin), ""); }, 0, {}},
        {"a change", [](RequestItems& r) { r.text(itemId(Item::TnsAdmin), "/tns"); }, 0, {statusOf(instance)}},
        {"the Oracle home",
         [](RequestItems& r) { r.text(itemId(Item::OracleHome), "/u02"); },
         0,
         {statusOf(instance, " -version")}},
        {"a preview",
         [](RequestItems& r) { r.u32(itemId(Item::OracleStatusPreview), 1).text(itemId(Item::OracleHome), "/u03"); },
         0,
         {statusOf(instance, " -version -preview")}},
        {"value 10", [](RequestItems& r) { r.text(itemId(Item::TnsAdmin), "/tns10"); }, 10, {}},
        {"on demand",
         [](RequestItems& r) { r.u32(itemId(Item::OnDemandInstance), 1).text(itemId(Item::TnsAdmin), "/tns-od"); },
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 92 in every case, so the status is 1 whether the agent is asked or not. Only the list of
        // commands tells the cases apart.
        auto peer = agent(92);
        RequestItems items = ora(3);
        // The case's items have to be in the request before it is closed, or they would come after
        // the decision about the check.
        c.items(items);
        end(items, c.endValue);
        const LegacyAnswer answer = send(items);
        // A single frame: the request gets one final answer, whether or not an agent was asked on
        // the way.
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        EXPECT_EQ(statusCommands(*peer), c.commands);
    }
    // Leaving out the check does not leave out the change: the flag and the TNS Admin of the last
    // case are both stored, though no agent confirmed them.
    EXPECT_EQ(instanceProperty(instance, "OnDemand"), "1");
    EXPECT_EQ(instanceProperty(instance, "TNS Admin"), "/tns-od");
}

// The agent's code as one table: 91 to 95 pass; a console request keeps
// the change and answers 4444; a command-line modify keeps it too, a
// command-line create is removed.
TEST_F(OracleInstanceSetterTest, StatusCodesAndWhoKeepsTheInstance) {
    // The loop below only modifies this instance. The creates that may be removed again use names
    // of their own.
    const uint64_t instance = createdOra1();
    struct Case {
        // Signed, because an agent can also end with a negative code, as the last case does.
        int32_t code;
        // The same for the console and the command line. The two requesters differ in the text
        // that goes with 4444 and in the fate of a new instance, not in the status.
        uint32_t status;
        std::string reason;  // "": none
    };
    // Two codes lead to this text: 1017, the number of the Oracle error itself, and 100, a short
    // code for it.
    const std::string oraLogon = "ORA-01017: invalid username/password; logon denied";
    // 91 and 95 are the ends of the passing range, 90 and 96 their neighbours outside. Those two
    // bring no reason, so the message without one is expected. The last two codes are looked up as
    // unsigned 32-bit message ids, for which -5 becomes 0xFFFFFFFB.
    const Case cases[] = {
        {90, 4444, ""},
        {91, 1, ""},
        {95, 1, ""},
        {96, 4444, ""},
        {1017, 4444, oraLogon},
        {100, 4444, oraLogon},  // a short code of release 16
        {0x12000001, 4444, textOf(0x12000001)},
        {-5, 4444, textOf(static_cast<uint32_t>(-5))},
    };
    // Gives each request a TNS Admin of its own, /tns1 to /tns16 for eight codes and two
    // requesters. A repeated value would be no change, and no agent would be asked.
    int change = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The console first, then the command line, on the same instance. That works because a
        // modify leaves the instance in place whatever the code is.
        for (uint32_t requester : {0u, kCommandLineRequester}) {
            auto peer = agent(c.code);
            RequestItems items = ora(3);
            const std::string tns = "/tns" + std::to_string(++change);
            items.text(itemId(Item::TnsAdmin), tns);
            end(items);
            // Not the fixture's send, because here the requester type is part of the case.
            const LegacyAnswer answer = sendFrom(items, requester);
            ASSERT_EQ(answer.reply.frames.size(), 1u);
            EXPECT_EQ(answer.reply.status(), c.status);
            // For a passing code there is no text to compare; its status and the stored change are
            // all that is checked.
            if (c.status == 4444) {
                const bool console = requester == 0;
                // Two questions choose the message: is there a reason, and who asked. Code 96 from
                // the command line gives OracleInstanceChangedUnreachable with ora1 alone. Code
                // 1017 from the console gives OracleDatabaseNotReachedWithReason with ora1 and the
                // ORA-01017 text.
                const unsigned long message =
                    c.reason.empty() ? (console ? Msg::OracleDatabaseNotReached : Msg::OracleInstanceChangedUnreachable)
                                     : (console ? Msg::OracleDatabaseNotReachedWithReason
                                                : Msg::OracleInstanceChangedUnreachableWithReason);
                // The arguments have to fit the chosen message: the instance name first, and the
                // reason second only for the two texts that end in WithReason.
                std::vector<std::string> arguments{"ora1"};
                if (!c.reason.empty()) arguments.push_back(c.reason);
                // The expected text is built from the message id, so the test pins which message
                // is chosen and with which arguments, and leaves the wording to the message.
                EXPECT_EQ(answer.reply.statusText(), textOf(message, arguments));
            }
            // Checked for the failing codes too: the new value is already stored when the agent's
            // code comes back, and it is not taken back.
            EXPECT_EQ(instanceProperty(instance, "TNS Admin"), tns) << "a modify keeps its change";
        }
    }

    // A command-line create whose check fails is removed, last subclient first.
    auto peer = agent(96);
    // A new name, so this is a create and not a second look at ora1. The agent published above
    // ends with 96 and stays in place for the rest of the test.
    RequestItems create = ora(1, "ora2");
    end(create);
    // Going out as the command line is what gets the instance removed. The same code on a console
    // create keeps it, as the request after this one shows.
    const LegacyAnswer answer = sendFrom(create, kCommandLineRequester);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 4444u);
    // A message of its own for an instance that was not kept, in place of the two that speak of a
    // changed one. Code 96 brings no reason, so the name is the only argument.
    EXPECT_EQ(answer.reply.statusText(), textOf(Msg::OracleInstanceNotCreated, {"ora2"}));
    // Counts subclients by way of the instance's name, so the result is 0 once the subclients are
    // gone, whether or not the name still has a row.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application a JOIN APP_InstanceName i ON i.id = a.instance WHERE "
                     "i.name = 'ora2'"),
              0);

    // A console create whose check fails keeps its three subclients; a delete removes them.
    RequestItems kept = ora(1, "ora3");
    end(kept);
    // send() goes out as the console, so the answer is 4444 again but the instance stays.
    EXPECT_EQ(send(kept).reply.status(), 4444u);
    // The same number as after a create that passed: a failed check takes none of the three away
    // from a console create.
    EXPECT_EQ(subclientsOf(instanceNamed("ora3")).size(), 3u);
    // The published agent would still end with 96, and the delete is answered 1 all the same. It
    // has no end item.
    EXPECT_EQ(send(ora(2, "ora3")).reply.status(), 1u);
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE instance = " + std::to_string(instanceNamed("ora3"))),
              0);
}

// An unreachable agent is answered 4444 with the transport's reason.
TEST_F(OracleInstanceSetterTest, AnUnreachableAgentIsAnsweredWithItsReason) {
    // The create needs an agent that passes it, so the hosts are emptied only afterwards.
    const uint64_t instance = createdOra1();
    // An empty table leaves no host to reach, neither alpha's nor the server's.
    publish({});
    RequestItems items = ora(3);
    // A real change is needed, as a modify that changes nothing would not try to reach an agent at
    // all.
    items.text(itemId(Item::TnsAdmin), "/unreachable");
    end(items);
    const LegacyAnswer answer = send(items);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    // The same status as for a failing code; only the text tells an agent that could not be
    // reached from one that reported a failure.
    EXPECT_EQ(answer.reply.status(), 4444u);
    // Searches for the fixed part of the text only, because the words before it come from the
    // transport. The program name in it shows that alpha's own agent was tried.
    EXPECT_NE(answer.reply.statusText().find("returned from executeRemoteCommand [ClOraAgent]"), std::string::npos)
        << answer.reply.statusText();
    // As with a failing code, the console's change stays stored although no agent could check it.
    EXPECT_EQ(instanceProperty(instance, "TNS Admin"), "/unreachable");
}

// The Oracle user splits at the first backslash, else at the first slash;
// item 10046 sets the options of its bits.
TEST_F(OracleInstanceSetterTest, OracleUserAndOptionBits) {
    const uint64_t instance = createdOra1();
    // user is the one text that the request sends; domain and name are the two properties it is
    // split into.
    struct Case {
        const char* user;
        const char* domain;
        const char* name;
    };
    // The third value holds both signs and splits at the backslash, into the domain a/b and the
    // user c, although its slash comes first. The second value has neither sign, so all of it is
    // the user, and its empty domain has to replace the dom that the first case stored.
    const Case cases[] = {{"dom\\oracle", "dom", "oracle"}, {"oracle", "", "oracle"}, {"a/b\\c", "a/b", "c"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // Each of the three accounts is a change, so the agent is asked and has to pass for status
        // 1.
        auto peer = agent(92);
        RequestItems items = ora(3);
        sealedItem(items, Item::OracleUserCredential, c.user);
        end(items);
        EXPECT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(instanceProperty(instance, "Domain Name"), c.domain);
        // Read after each case on the same instance, so a value left over from the case before
        // would show: the user has to go from oracle to c in the third.
        EXPECT_EQ(instanceProperty(instance, "Oracle User"), c.name);
    }
    // The stored account again is no change and asks no agent; another
    // domain or user alone is a change, checked.
    const std::pair<const char*, size_t> again[] = {{"a/b\\c", 0}, {"a/x\\c", 1}, {"a/x\\d", 1}};
    // Starts from a/b\c, which the last case above stored, and each entry is measured against the
    // one before. The first repeats the account, the second changes only the domain from a/b to
    // a/x, the third only the user from c to d. The entries therefore cannot change places.
    for (const auto& [user, checks] : again) {
        SCOPED_TRACE(user);
        // New for each entry, so the number of commands below is that of this one request.
        auto peer = agent(92);
        RequestItems items = ora(3);
        sealedItem(items, Item::OracleUserCredential, user);
        end(items);
        // Status 1 comes back whether or not an agent was asked, so it cannot replace the count
        // that follows.
        EXPECT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(statusCommands(*peer).size(), checks);
    }

    // Drops whatever the account requests recorded, so the alert compared below is that of the
    // option bits alone.
    forgetAuditsAndAlerts();
    auto peer = agent(92);
    RequestItems on = ora(3);
    // Six bits, 0x3F together, in one item. They lead to five messages in the alert below: three
    // for properties of the instance and two for the fail-over of its subclients.
    on.u32(itemId(Item::OracleOptionFlags), 0x1 | 0x2 | 0x4 | 0x8 | 0x20 | 0x10);
    end(on);
    EXPECT_EQ(send(on).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "Use Catalog Connect"), "1");
    EXPECT_EQ(instanceProperty(instance, "Disable RMAN Cross Check"), "1");
    EXPECT_EQ(instanceProperty(instance, "Wallet Authentication"), "1");
    // The fail-over is stored on the subclients, not on the instance. Two messages cover the three
    // rows: 5300020E goes with default and ArchiveLog, 5300020C with the command-line subclient,
    // which the setter looks up and writes in a separate step. The sweep shows this: when that
    // step fails, only the second message is lost.
    EXPECT_EQ(subclientProperty(subclientNamed(instance, "default"), "FailOverToSPdataPaths:1"), "1");
    EXPECT_EQ(subclientProperty(subclientNamed(instance, "ArchiveLog"), "FailOverToSPdataPaths:1"), "1");
    EXPECT_EQ(subclientProperty(subclientNamed(instance, "(command line)"), "FailOverToSPdataPaths:1"), "1");
    // The [0] behind each id is not the new setting, as the properties just read are all 1. The
    // messages of the instance come before those of its subclients.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000217 [0]",
                                    "  53000237 [0]",
                                    "  530005BA [0]",
                                    "  5300020E [0]",
                                    "  5300020C [0]",
                                }));

    RequestItems off = ora(3);
    // An unset bit turns its setting off and does not leave it as it was, as the two checks below
    // show for one property of the instance and one of a subclient.
    off.u32(itemId(Item::OracleOptionFlags), 0);
    end(off);
    EXPECT_EQ(send(off).reply.status(), 1u);
    // Turned off is stored as 0. A property that was never stored reads as an empty text instead,
    // which the snapshot test below relies on.
    EXPECT_EQ(instanceProperty(instance, "Wallet Authentication"), "0");
    // The command-line subclient goes back to 0 as well, so its separate step works in both
    // directions.
    EXPECT_EQ(subclientProperty(subclientNamed(instance, "(command line)"), "FailOverToSPdataPaths:1"), "0");
}

// Item 15907 runs in a transaction of its own: without a log command-line
// subclient it ends without a commit, so the instance's change is undone;
// with one it clears the subclients' reference times.
TEST_F(OracleInstanceSetterTest, SnapshotBackupsAreWholeOrNothing) {
    const uint64_t instance = createdOra1();
    const uint64_t defaultSubclient = subclientNamed(instance, "default");
    // Gives the default subclient a reference time to lose. Without this row, a cleared time could
    // not be told from one that was never there.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'BackupTime:1', 1, '1700000000', 0, 0)",
        {static_cast<long long>(defaultSubclient)});
    // Kept for both requests below.
    auto peer = agent(92);
    RequestItems items = ora(3);
    // The only item in the request, so nothing else can account for the difference between the two
    // sends.
    items.u32(itemId(Item::SnapBackupsEnabled), 1);
    end(items);
    // The reply is 1 although nothing is kept, so only the stored properties can tell whether the
    // request took effect.
    EXPECT_EQ(send(items).reply.status(), 1u);
    // The property had no row before, and an empty text means that it has none now either.
    EXPECT_EQ(instanceProperty(instance, "EnableSnapBackups"), "") << "rolled back";
    // Setting the property and clearing the times belong together: where the property is not kept,
    // the time has to be intact too.
    EXPECT_EQ(subclientProperty(defaultSubclient, "BackupTime:1"), "1700000000");

    // Makes ArchiveLog the log command-line subclient that the item needs. The row is written by
    // hand, since a create marks that subclient with LogOnlySubclient but not with this property.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'LogCommandLineSubclient', 1, '1', 0, 0)",
        {static_cast<long long>(subclientNamed(instance, "ArchiveLog"))});
    // The very same request again, so the row just added is the only thing that can change the
    // outcome.
    EXPECT_EQ(send(items).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "EnableSnapBackups"), "1");
    // The property goes to the command-line subclient as well as to the instance.
    EXPECT_EQ(subclientProperty(subclientNamed(instance, "(command line)"), "EnableSnapBackups"), "1");
    // Empty now: the run that keeps the property also clears the time of the default subclient.
    EXPECT_EQ(subclientProperty(defaultSubclient, "BackupTime:1"), "");
    // Both requests were answered 1, yet there is a single alert: the one that was undone leaves
    // none behind.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300022E [0]",
                                }));
}

// Modifies of ora1 read whole, in order: the number items (a signed proxy
// copy, the on-off ones), the log backup streams and the snapshot items of
// the instance and of both command-line subclients.
TEST_F(OracleInstanceSetterTest, NumberAndSnapshotItemsReadWhole) {
    // In the rows below componentNameId tells whose property it is: 14 is this instance, 6 its
    // default subclient, 7 the command-line one and 8 ArchiveLog.
    const uint64_t instance = createdOra1();
    // With this row ArchiveLog counts as a command-line subclient too, so the snapshot engine is
    // stored on 7 and on 8 but not on 6. The row takes subclient property id 7, after the six that
    // the create writes, so the first one stored by a case below has id 8.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'LogCommandLineSubclient', 1, '1', 0, 0)",
        {static_cast<long long>(subclientNamed(instance, "ArchiveLog"))});
    // One peer for all the cases. What it received is not read here; the program and its arguments
    // show in the log of each outcome.
    auto peer = agent(92);
    // Each case is one modify of the instance as the case before left it. The outcomes name row
    // ids, so adding, dropping or moving a case changes the texts of those that follow.
    struct Case {
        const char* name;
        // The numbers show how a value is stored: 0xFFFFFFFF is kept as the signed -1, while an
        // on-off item comes down to 1, as the 5 for delete expired and the 2 for the source switch
        // do.
        std::function<void(RequestItems&)> items;
        // In the rows + is a row as it is afterwards and - a row as it was before. A changed
        // property takes three lines: the old row as it was, the same row with its modified time
        // set, and a new row with the new value. An old value is thus closed and kept, not
        // overwritten.
        const char* outcome;
    };
    // Rules these texts pin down: log backup streams go to the three subclients and not to the
    // instance; a proxy is stored as a client id but announced by the client's name, 6 as beta and
    // 0 as an empty name; the same engine sent a second time stores nothing, records nothing and
    // asks no agent.
    const Case cases[] = {
        {"a proxy copy of -1", [](RequestItems& r) { r.u32(itemId(Item::ProxyCopy), 0xFFFFFFFF); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=3 componentNameId=14 attrName=Proxy Copy attrType=7 attrVal=-1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000221 text=Proxy copy changed from [0] to [-1]
alert alertId=3021 condition=7 whomId=1 comments=Proxy copy changed from [0] to [-1]
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000221 argumentType=11 sequence=1 text=-1
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Proxy copy changed from [0] to [-1]]
)"},
        {"delete expired on, autobackup of the control file on",
         [](RequestItems& r) { r.u32(itemId(Item::DeleteExpired), 5).u32(itemId(Item::AutobackupControlFile), 1); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=4 componentNameId=14 attrName=Delete Expired attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Autobackup Control File attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000222 text=Expired backups are deleted
  messageId=0x53000224 text=Control-file autobackup turned on
alert alertId=3021 condition=7 whomId=1 comments=Expired backups are deleted\nControl-file autobackup turned on
  eventMessageId=0x4A00003F commentMessageId=0x53000222 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000222 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000224 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000224 argumentType=8 sequence=2
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Expired backups are deleted; Control-file autobackup turned on]
)"},
        {"both off again",
         [](RequestItems& r) { r.u32(itemId(Item::DeleteExpired), 0).u32(itemId(Item::AutobackupControlFile), 0); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=4 componentNameId=14 attrName=Delete Expired attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=5 componentNameId=14 attrName=Autobackup Control File attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Delete Expired attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Autobackup Control File attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Delete Expired attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Autobackup Control File attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000223 text=Expired backups are kept
  messageId=0x53000225 text=Control-file autobackup turned off
alert alertId=3021 condition=7 whomId=1 comments=Expired backups are kept\nControl-file autobackup turned off
  eventMessageId=0x4A00003F commentMessageId=0x53000223 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000223 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000225 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000225 argumentType=8 sequence=2
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Expired backups are kept; Control-file autobackup turned off]
)"},
        {"log backup streams", [](RequestItems& r) { r.u32(itemId(Item::LogBackupStreams), 4); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=10 componentNameId=8 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x5300020B text=Log backup streams changed from [0] to [4]
alert alertId=3021 condition=7 whomId=1 comments=Log backup streams changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1 text=4
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Log backup streams changed from [0] to [4]]
)"},
        {"the source copies to tape, through beta",
         [](RequestItems& r) { r.u32(itemId(Item::SnapCopyUseSource), 2).u32(itemId(Item::SnapCopyProxy), 6); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=8 componentNameId=14 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x5300022A text=Snapshot copies to tape use the source
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [] to [beta]
alert alertId=3021 condition=7 whomId=1 comments=Snapshot copies to tape use the source\nSnapshot copy to tape proxy changed from [] to [beta]
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022A argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=2 text=beta
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Snapshot copies to tape use the source; Snapshot copy to tape proxy changed from [] to [beta]]
)"},
        {"not the source, no proxy",
         [](RequestItems& r) { r.u32(itemId(Item::SnapCopyUseSource), 0).u32(itemId(Item::SnapCopyProxy), 0); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=8 componentNameId=14 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=9 componentNameId=14 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=10 componentNameId=14 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=SnapCopyToTapeUseSource attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=SnapCopyToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x5300022B text=Snapshot copies to tape do not use the source
  messageId=0x5300022C text=Snapshot copy to tape proxy changed from [beta] to []
alert alertId=3021 condition=7 whomId=1 comments=Snapshot copies to tape do not use the source\nSnapshot copy to tape proxy changed from [beta] to []
  eventMessageId=0x4A00003F commentMessageId=0x5300022B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022B argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=2 text=beta
  eventMessageId=0x4A00003F commentMessageId=0x5300022C argumentType=11 sequence=2
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Snapshot copies to tape do not use the source; Snapshot copy to tape proxy changed from [beta] to []]
)"},
        {"the NetApp proxy and its switch",
         [](RequestItems& r) {
             // Both values are stored, as properties 12 and 13, and the agent is asked, but there
             // is no message for either. Records stay at none, so neither an audit nor an alert
             // tells of this change.
             r.u32(itemId(Item::NetAppSnapToTapeProxy), 6).u32(itemId(Item::NetAppSnapToTapeProxyEnabled), 1);
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=12 componentNameId=14 attrName=NetAppSnapToTapeProxyToUse attrType=7 attrVal=6 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=NetAppSnapToTapeProxyEnabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
)"},
        {"a snap engine", [](RequestItems& r) { r.u32(itemId(Item::SnapEngine), 3); }, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=14 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=7 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=8 attrName=SnapEngine attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x5300022D text=Snapshot engine changed
alert alertId=3021 condition=7 whomId=1 comments=Snapshot engine changed
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300022D argumentType=8 sequence=1
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Snapshot engine changed]
)"},
        {"the same snap engine", [](RequestItems& r) { r.u32(itemId(Item::SnapEngine), 3); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"credentials that cannot be opened are passed over, the walk going on",
         [](RequestItems& r) {
             // Plain text where sealed text is expected: each of the three is logged as not
             // decrypted and passed over. The streams item comes after them, and its change from 4
             // to 5 shows that the walk went on. Only that change is recorded, and the request is
             // answered 1.
             r.text(itemId(Item::SqlConnectCredential), "not sealed")
                 .text(itemId(Item::OracleSqlConnectPassword), "not sealed")
                 .text(itemId(Item::OracleUserCredential), "not sealed")
                 .u32(itemId(Item::LogBackupStreams), 5);
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=10 componentNameId=8 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=8 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=9 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=8 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=13 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=15 componentNameId=8 attrName=Log Backup Streams attrType=7 attrVal=5 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x5300020B text=Log backup streams changed from [4] to [5]
alert alertId=3021 condition=7 whomId=1 comments=Log backup streams changed from [4] to [5]
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1 text=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1 text=5
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetOracleInstanceProperties: failed to decrypt er password
error EvAppMgr::onMsgSetOracleInstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Log backup streams changed from [4] to [5]]
)"},
    };
    // How the records read: the first three messages of an audit name the client, the agent type
    // and the instance, and the changes follow. The alert repeats the changes, each with a
    // sequence number, and its log line joins them with semicolons.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The commands in the logs are DBSTATUS -a 2:6 without -version throughout, because the
        // instance has a stored version and no case touches its Oracle home.
        RequestItems items = ora(3);
        c.items(items);
        // Closed with the default end value, so each case that changes something also asks the
        // agent, seen as "Got process rcode: 92." in its log.
        end(items);
        // Taken between building and sending, so the comparison covers the send alone.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // Times are printed as <time>, so the texts do not depend on the clock. Ids and the order
        // of lines do count.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A create with a data policy gives it to the new subclients, "ArchiveLog"
// too; a modify of an instance whose version is still blank asks the agent
// for the version again. Each run read whole.
TEST_F(OracleInstanceSetterTest, ADataPolicyOnCreateAndABlankVersion) {
    // Kept for both requests; the last check reads the two commands that it collected.
    auto peer = agent(92);
    // Not made with createdOra1(), which would store a version. Here the version has to stay blank
    // for the modify that follows.
    RequestItems create = ora(1);
    // The 3 becomes the dataArchGrpID of default and ArchiveLog, while the command-line subclient
    // keeps 0. The two APP_WorkQueue rows go with the two subclients that got a policy; a create
    // without one queues nothing.
    create.u32(itemId(Item::SubclientDataPolicy), 3);
    end(create);
    // There is no Oracle instance yet, so the create shows as new rows only: three subclients, a
    // backup set, an instance name, six subclient properties and two work items.
    const RowSnapshot beforeCreate = RowSnapshot::take();
    const LegacyAnswer created = send(create);
    // With a policy as its only item the create leaves no records. The create of the sweep below,
    // which sets properties, leaves an audit and an alert.
    EXPECT_EQ(outcomeText(legacyAnswerText(created.result, created.reply), beforeCreate.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ora1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=8 attrName=DisableSwitch attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=8 attrName=LogOnlySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -version
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
)");
    // Needed for the commands at the end, which are built from the id of this instance's default
    // subclient.
    const uint64_t instance = instanceNamed("ora1");
    RequestItems modify = ora(3);
    // A new Oracle home asks for the version by itself, so the command alone would not show that
    // the version was blank. The log line "Oracle Version still blank" in the expected text does.
    modify.text(itemId(Item::OracleHome), "/u02/ora");
    end(modify);
    // A second snapshot, so that the rows of the create do not count as changes of the modify.
    const RowSnapshot beforeModify = RowSnapshot::take();
    const LegacyAnswer modified = send(modify);
    // The home gets property id 2 here, one less than a first property after createdOra1(),
    // because no version row was written by hand.
    EXPECT_EQ(
        outcomeText(legacyAnswerText(modified.result, modified.reply), beforeModify.changesTo(RowSnapshot::take())),
        R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=14 attrName=Oracle Home attrType=1 attrVal=/u02/ora created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000215 text=Oracle home changed from [] to [/u02/ora]
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u02/ora]
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u02/ora
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Oracle Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -version
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u02/ora]]
)");
    // Both runs ask for the version: the first because the instance is new, the second because the
    // agent returned only a code and the version is still blank.
    EXPECT_EQ(statusCommands(*peer),
              (std::vector<std::string>{statusOf(instance, " -version"), statusOf(instance, " -version")}));
}

// A create with its home, block size and connect account, and a modify of
// the option bits and the Oracle user, each with its reads denied in turn:
// the failure answered and nothing kept, or the read passed over where the
// setter goes on without it.
TEST_F(OracleInstanceSetterTest, EachReadDeniedInTurn) {
    // A case is one request that is run again and again, each time with another read or write
    // refused. What the texts pin is how far the setter gets without it.
    struct Case {
        const char* name;
        // The create has to start without ora1, and the modify needs it to be there.
        bool created;  // ora1 stored first
        // Called once per case, after ora1 is stored where the case needs it. All runs of the case
        // then send the same request, its sealed texts included.
        std::function<RequestItems()> items;
        // Begins with the undisturbed run and its number of reads, 63 for the create and 91 for
        // the modify. A read added to the setter, dropped from it or moved renumbers the entries
        // after it, so the text has to be gone through from that read on.
        const char* outcome;
        // Null leaves out the writes; only the modify gives a text here. The member is last and
        // has a default, so the create case can end before it.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // In an entry that says "the whole run but", a leading - is a line of the whole run that is
    // gone and a leading + one that is new. A row keeps its own sign behind that, so "- +" is a
    // row that was not added this time. "as read 8" points to an equal outcome, and "as the whole
    // run" means that the denial changed nothing.
    const Case cases[] = {
        {"a create", false,
         [this] {
             // The first three reads are the session, the user, and the session again in the
             // Oracle setter. With one of them denied the request is turned away with status 0, no
             // row is stored and no command is sent. Only the failed rights check leaves a record,
             // an alert of its own.
             RequestItems items = ora(1);
             // Reads 4 to 6 serve names and the release: denied, they cost a name in the audit or
             // add a log line. Reads 7 to 50 make the instance and its subclients, and each but
             // one, when denied, ends the create with "The instance could not be created." and no
             // rows, so no half-made instance is left. The exception is read 35, the parameter for
             // the archive log subclient: it is logged, and the subclient is made all the same.
             items.text(itemId(Item::OracleHome), "/u01/ora").u32(itemId(Item::BlockSize), 8192);
             // Reads 51 to 54 belong to the four items, one each and in their order. A denied one
             // costs only its own item: the error is logged, the other three are stored, and the
             // ids and sequence numbers close up. Without read 53, for example, the connect string
             // is left out and the password takes property id 4 instead of 5 and sequence 3
             // instead of 4.
             sealedItem(items, Item::SqlConnectCredential, "sys@orcl");
             // Shown as <sealed#1> in the rows, so the text does not depend on the sealed form.
             // The plain text appears in none of the expected lines.
             sealedItem(items, Item::OracleSqlConnectPassword, "connect-secret");
             // Once the check begins, the instance stays. Reads 55 to 57, 60 and 61 look up what
             // the command needs: denied, they give status 0, yet the rows remain, without audit
             // or alert. Read 62 is the release; unknown, it sends the check to SrvOraAgent.exe.
             // With read 63 denied no command goes out and the answer is 4444, but the instance
             // and its records are kept. Reads 58 and 59 change nothing.
             return end(items);
         },
         R"(whole, 63 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ora1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Oracle Home attrType=1 attrVal=/u01/ora created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Block Size attrType=7 attrVal=8192 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=8 attrName=DisableSwitch attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=8 attrName=LogOnlySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000215 text=Oracle home changed from [] to [/u01/ora]
  messageId=0x53000227 text=Block size changed from [0] to [8192]
  messageId=0x5300021C text=Database connect string changed from [] to [sys@orcl]
  messageId=0x5300021D text=Database connect password changed
alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nBlock size changed from [0] to [8192]\nDatabase connect string changed from [] to [sys@orcl]\nDatabase connect password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/ora
  eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=2 text=8192
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3 text=sys@orcl
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=4
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6 -version
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Block size changed from [0] to [8192]; Database connect string changed from [] to [sys@orcl]; Database connect password changed]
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
error EvAppMgr::onMsgSetOracleInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Oracle)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client: the whole run but
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to get releaseID for client [5]
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for instance, error [23]
read 8 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 9 APP_Application: as read 8 APP_JOVName
read 10 APP_Application: as read 8 APP_JOVName
read 11 APP_Application: as read 8 APP_JOVName
read 12 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 13 APP_Application: as read 8 APP_JOVName
read 14 APP_InstanceName: as read 8 APP_JOVName
read 15 APP_BackupSetName: as read 8 APP_JOVName
read 16 APP_BackupSetName: as read 8 APP_JOVName
read 17 APP_Application: as read 8 APP_JOVName
read 18 APP_BackupSetProp: as read 8 APP_JOVName
read 19 APP_Application: as read 8 APP_JOVName
read 20 APP_SubClientProp: as read 8 APP_JOVName
read 21 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed lookup; instance=14
read 22 APP_Application: as read 21 APP_InstanceName
read 23 APP_InstanceProp: as read 21 APP_InstanceName
read 24 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 25 APP_JOVName: as read 24 APP_Client
read 26 APP_InstanceName: as read 24 APP_Client
read 27 APP_BackupSetName: as read 24 APP_Client
read 28 APP_Application: as read 24 APP_Client
read 29 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 30 APP_Application: as read 24 APP_Client
read 31 APP_InstanceName: as read 24 APP_Client
read 32 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
read 33 APP_SubClientProp: as read 32 APP_Application
read 34 APP_SubClientProp: as read 32 APP_Application
read 35 QZGlobalParam: the whole run but
  + error KZGlobalParam: Failed to read parameter [Enable Log Only Subclient Creation]: access to QZGlobalParam.value is prohibited
read 36 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error onMsgSetOracleInstanceProperties: Failed to create ApplicationId for archive log subclient, error [23]
read 37 APP_JOVName: as read 36 APP_Client
read 38 APP_InstanceName: as read 36 APP_Client
read 39 APP_BackupSetName: as read 36 APP_Client
read 40 APP_Application: as read 36 APP_Client
read 41 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error onMsgSetOracleInstanceProperties: Failed to create ApplicationId for archive log subclient, error [23]
read 42 APP_Application: as read 36 APP_Client
read 43 APP_InstanceName: as read 36 APP_Client
read 44 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error onMsgSetOracleInstanceProperties: Failed to get backpack for creating archive log subclient
read 45 APP_SubClientProp: as read 44 APP_Application
read 46 APP_SubClientProp: as read 44 APP_Application
read 47 APP_SubClientProp: as read 44 APP_Application
read 48 APP_SubClientProp: as read 44 APP_Application
read 49 APP_SubClientProp: as read 44 APP_Application
read 50 APP_SubClientProp: as read 44 APP_Application
read 51 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=2 componentNameId=14 attrName=Oracle Home attrType=1 attrVal=/u01/ora created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Block Size attrType=7 attrVal=8192 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=2 componentNameId=14 attrName=Block Size attrType=7 attrVal=8192 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  -   messageId=0x53000215 text=Oracle home changed from [] to [/u01/ora]
  - alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nBlock size changed from [0] to [8192]\nDatabase connect string changed from [] to [sys@orcl]\nDatabase connect password changed
  -   eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=14 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000215 argumentType=11 sequence=1 text=/u01/ora
  -   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=2 text=8192
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3 text=sys@orcl
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=4
  + alert alertId=3021 condition=7 whomId=1 comments=Block size changed from [0] to [8192]\nDatabase connect string changed from [] to [sys@orcl]\nDatabase connect password changed
  +   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=14 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=1 text=8192
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=2 text=sys@orcl
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [-1] storing item [10011].
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Block size changed from [0] to [8192]; Database connect string changed from [] to [sys@orcl]; Database connect password changed]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Block size changed from [0] to [8192]; Database connect string changed from [] to [sys@orcl]; Database connect password changed]
read 52 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Block Size attrType=7 attrVal=8192 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  -   messageId=0x53000227 text=Block size changed from [0] to [8192]
  - alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nBlock size changed from [0] to [8192]\nDatabase connect string changed from [] to [sys@orcl]\nDatabase connect password changed
  + alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nDatabase connect string changed from [] to [sys@orcl]\nDatabase connect password changed
  -   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000227 argumentType=8 sequence=2 text=8192
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3 text=sys@orcl
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=2 text=sys@orcl
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] returned from setBlockSize
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Block size changed from [0] to [8192]; Database connect string changed from [] to [sys@orcl]; Database connect password changed]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Database connect string changed from [] to [sys@orcl]; Database connect password changed]
read 53 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  -   messageId=0x5300021C text=Database connect string changed from [] to [sys@orcl]
  - alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nBlock size changed from [0] to [8192]\nDatabase connect string changed from [] to [sys@orcl]\nDatabase connect password changed
  + alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nBlock size changed from [0] to [8192]\nDatabase connect password changed
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021C argumentType=11 sequence=3 text=sys@orcl
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=3
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] storing item [10040].
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Block size changed from [0] to [8192]; Database connect string changed from [] to [sys@orcl]; Database connect password changed]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Block size changed from [0] to [8192]; Database connect password changed]
read 54 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
  -   messageId=0x5300021D text=Database connect password changed
  - alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nBlock size changed from [0] to [8192]\nDatabase connect string changed from [] to [sys@orcl]\nDatabase connect password changed
  + alert alertId=3021 condition=7 whomId=1 comments=Oracle home changed from [] to [/u01/ora]\nBlock size changed from [0] to [8192]\nDatabase connect string changed from [] to [sys@orcl]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300021D argumentType=8 sequence=4
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] storing item [10041].
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Block size changed from [0] to [8192]; Database connect string changed from [] to [sys@orcl]; Database connect password changed]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Oracle home changed from [] to [/u01/ora]; Block size changed from [0] to [8192]; Database connect string changed from [] to [sys@orcl]]
read 55 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ora1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Oracle Home attrType=1 attrVal=/u01/ora created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Block Size attrType=7 attrVal=8192 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=8 attrName=DisableSwitch attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=8 attrName=LogOnlySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgSetOracleInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[22] instance[14]
read 56 APP_BackupSetName: as read 55 APP_Application
read 57 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ora1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Oracle Home attrType=1 attrVal=/u01/ora created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Block Size attrType=7 attrVal=8192 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=8 attrName=DisableSwitch attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=8 attrName=LogOnlySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgSetOracleInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[22] instance[14]
read 58 APP_Application: as the whole run
read 59 APP_InstanceName: as the whole run
read 60 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ora1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Oracle Home attrType=1 attrVal=/u01/ora created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Block Size attrType=7 attrVal=8192 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=SQL Connect attrType=1 attrVal=sys@orcl created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=SQL Connect Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=8 attrName=BackupMode attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=8 attrName=BackupArchiveLog attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=8 attrName=ArchLogDelete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=8 attrName=DisableSwitch attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=8 attrName=LogOnlySubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=22 instance=14 backupSet=32 subClient=6.
read 61 APP_InstanceName: as read 60 APP_Application
read 62 APP_Client: the whole run but
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvOraAgent.exe" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  - error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
  + error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = SrvOraAgent.exe
read 63 APP_Client: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 4444 request 0x29: The Oracle database [ora1] could not be reached with these properties: Error [access to APP_Client.id is prohibited] returned from executeRemoteCommand [ClOraAgent]
  - error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Error [access to APP_Client.id is prohibited] returned from executeRemoteCommand [ClOraAgent]
)"},
        {"a modify", true,
         [this] {
             // Reads 1 to 5 have the same outcomes as in the create. Reads 6 to 10 find ora1 by
             // its name and load it: a modify that cannot read its instance stores nothing and
             // answers 0.
             RequestItems items = ora(3);
             // Reads 11 to 13 belong to the three options kept on the instance, and a denied one
             // costs only that option and its message. The fail-over is stricter in parts: if the
             // subclients cannot be listed (read 14) or one of them cannot be loaded (reads 17 to
             // 20, for example), the whole request is undone. If only storing it on one subclient
             // fails (read 21 or 34), that is logged and the others still get it.
             items.u32(itemId(Item::OracleOptionFlags), 0x1 | 0x2 | 0x4 | 0x8 | 0x20 | 0x10);
             // Domain and user are read separately, by reads 43 and 44. With one denied the other
             // is still stored, and unlike with the options nothing is logged. There is no message
             // for either, so even the whole run stores them without mention in the audit.
             sealedItem(items, Item::OracleUserCredential, "dom\\oracle");
             // On this modify the data policy leaves dataArchGrpID at 0, while the second item
             // sets logArchGrpID to 1 on the three subclients and queues a work item for each.
             // They are taken one by one, reads 46 to 57 for the first. If isDeleted fails, that
             // subclient is skipped (read 50). If the policy's row cannot be read, the whole
             // request is undone (read 53). A failed look at running jobs is only logged (read
             // 55).
             items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 1);
             // Read 82 gets the policy's name for the message: denied, the text says [] and the
             // policy is stored all the same. From read 83 on the change is stored and the reads
             // serve the check, with outcomes as at the end of the create: status 0 with the rows
             // kept, the server's agent when the release is unknown (read 90), and 4444 when the
             // last read of the client is denied (read 91).
             return end(items);
         },
         R"(whole, 91 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x53000237 text=The RMAN cross-check is turned off
  messageId=0x530005BA text=Wallet authentication turned on
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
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
error EvAppMgr::onMsgSetOracleInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Oracle)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed lookup; instance=0
read 7 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed lookup; instance=14
read 8 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed lookup; instance=14
read 9 APP_Application: as read 8 APP_InstanceName
read 10 APP_InstanceProp: as read 8 APP_InstanceName
read 11 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  -   messageId=0x53000217 text=The recovery catalog is used
  - alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
  + alert alertId=3021 condition=7 whomId=1 comments=The RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  +   eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=14 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=8 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [-1] returned from setUseCatalogConnect
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
read 12 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=4 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  -   messageId=0x53000237 text=The RMAN cross-check is turned off
  - alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=8 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] returned from setUseCatalogConnect
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
read 13 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=5 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  -   messageId=0x530005BA text=Wallet authentication turned on
  - alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] returned from setWalletAuthentication
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
read 14 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Error getting applications: [-1].
read 15 APP_Application: as the whole run
read 16 APP_InstanceName: as the whole run
read 17 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to get ApplicationId.
read 18 APP_InstanceName: as read 17 APP_Application
read 19 APP_Application: as read 17 APP_Application
read 20 APP_SubClientProp: as read 17 APP_Application
read 21 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=7 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=7 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
read 22 APP_Application: as the whole run
read 23 APP_InstanceName: as the whole run
read 24 APP_Application: as read 17 APP_Application
read 25 APP_InstanceName: as read 17 APP_Application
read 26 APP_Application: as read 17 APP_Application
read 27 APP_SubClientProp: as read 17 APP_Application
read 28 APP_Application: as the whole run
read 29 APP_InstanceName: as the whole run
read 30 APP_Application: as read 17 APP_Application
read 31 APP_InstanceName: as read 17 APP_Application
read 32 APP_Application: as read 17 APP_Application
read 33 APP_SubClientProp: as read 17 APP_Application
read 34 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=8 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [8]
read 35 APP_Application: the whole run but
  - + APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  - alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Default Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Default Policy]]
read 36 APP_Application: as the whole run
read 37 APP_InstanceName: as the whole run
read 38 APP_Application: the whole run but
  - + APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  - alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Default Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to get appid for command line subclient.
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Default Policy]]
read 39 APP_InstanceName: as read 38 APP_Application
read 40 APP_Application: as read 38 APP_Application
read 41 APP_SubClientProp: as read 38 APP_Application
read 42 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  -   messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  - alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nLog storage policy set to [Default Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Log storage policy set to [Default Policy]]
read 43 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=6 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
read 44 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
read 45 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Error getting applications: [23].
read 46 APP_Application: as the whole run
read 47 APP_InstanceName: as the whole run
read 48 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 49 APP_InstanceName: as read 48 APP_Application
read 50 APP_Application: the whole run but
  - - APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] returned from isDeleted.
read 51 APP_Application: as the whole run
read 52 APP_SubClientProp: as the whole run
read 53 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[0], LogSP[1]
read 54 SMDataSetToSubClientMap: as the whole run
read 55 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 56 archGroup: as the whole run
read 57 archGroup: as the whole run
read 58 APP_Application: as the whole run
read 59 APP_InstanceName: as the whole run
read 60 APP_Application: as read 48 APP_Application
read 61 APP_InstanceName: as read 48 APP_Application
read 62 APP_Application: the whole run but
  - - APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] returned from isDeleted.
read 63 APP_Application: as the whole run
read 64 APP_SubClientProp: as the whole run
read 65 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[0], LogSP[1]
read 66 SMDataSetToSubClientMap: as the whole run
read 67 JMJobStats: as read 55 JMJobStats
read 68 archGroup: as the whole run
read 69 archGroup: as the whole run
read 70 APP_Application: as the whole run
read 71 APP_InstanceName: as the whole run
read 72 APP_Application: as read 48 APP_Application
read 73 APP_InstanceName: as read 48 APP_Application
read 74 APP_Application: the whole run but
  - - APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [23] returned from isDeleted.
read 75 APP_Application: as the whole run
read 76 APP_SubClientProp: as the whole run
read 77 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[8], DataSP[0], LogSP[1]
read 78 SMDataSetToSubClientMap: as the whole run
read 79 JMJobStats: as read 55 JMJobStats
read 80 archGroup: as the whole run
read 81 archGroup: as the whole run
read 82 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Default Policy]
  - alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  + alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to []
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to []]
read 83 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgSetOracleInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[22] instance[14]
read 84 APP_BackupSetName: as read 83 APP_Application
read 85 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgSetOracleInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[22] instance[14]
read 86 APP_Application: as the whole run
read 87 APP_InstanceName: as the whole run
read 88 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=22 instance=14 backupSet=32 subClient=6.
read 89 APP_InstanceName: as read 88 APP_Application
read 90 APP_Client: the whole run but
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvOraAgent.exe" arguments="DBSTATUS -a 2:6" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  - error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
  + error isClientAtOrAboveRelease: Unable to determine releaseId of client [5]
  + error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = SrvOraAgent.exe
read 91 APP_Client: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  - sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6" /></FkSession_kzsRemoteExecuteAsUserRequestType>
  + answer: legacy, result 1
  + status code 4444 request 0x29: The Oracle database [ora1] could not be reached with these properties: Error [access to APP_Client.id is prohibited] returned from executeRemoteCommand [ClOraAgent]
  - error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
  + error EvAppMgr::onMsgSetOracleInstanceProperties: Error [access to APP_Client.id is prohibited] returned from executeRemoteCommand [ClOraAgent]
)",
         R"(whole, 14 writes:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=3 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x53000237 text=The RMAN cross-check is turned off
  messageId=0x530005BA text=Wallet authentication turned on
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [19] returned from setUseCatalogConnect
error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [19] returned from setUseCatalogConnect
error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [19] returned from setWalletAuthentication
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [8]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 2:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [19] returned from setUseCatalogConnect
error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [19] returned from setWalletAuthentication
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [8]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 3:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Errorcode [19] returned from setWalletAuthentication
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [8]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 4:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [6]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [8]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 5:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [8]
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 6:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetOracleInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 7 8 9 11 13:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 10 12:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 14:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="0" executable="ClOraAgent" arguments="DBSTATUS -a 2:6" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=8 clientId=5 appTypeId=22 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=ArchiveLog subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=3 componentNameId=14 attrName=Use Catalog Connect attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Disable RMAN Cross Check attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Wallet Authentication attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Domain Name attrType=1 attrVal=dom created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=Oracle User attrType=1 attrVal=oracle created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=8 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Oracle)
  messageId=0x550000CF text=0x550000CF (ora1)
  messageId=0x53000217 text=The recovery catalog is used
  messageId=0x53000237 text=The RMAN cross-check is turned off
  messageId=0x530005BA text=Wallet authentication turned on
  messageId=0x5300020E text=Fail-over to the storage policy's data paths turned on for the subclients
  messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
alert alertId=3021 condition=7 whomId=1 comments=The recovery catalog is used\nThe RMAN cross-check is turned off\nWallet authentication turned on\nFail-over to the storage policy's data paths turned on for the subclients\nFail-over to the storage policy's data paths turned on\nLog storage policy set to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000217 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000237 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530005BA argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020E argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Default Policy
log:
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAppMgr::onMsgSetOracleInstanceProperties: remoteexename = ClOraAgent
error EvAppMgr::onMsgSetOracleInstanceProperties: commandLineArgs = DBSTATUS -a 2:6
error EvAppMgr::onMsgSetOracleInstanceProperties: Got process rcode: 92.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [The recovery catalog is used; The RMAN cross-check is turned off; Wallet authentication turned on; Fail-over to the storage policy's data paths turned on for the subclients; Fail-over to the storage policy's data paths turned on; Log storage policy set to [Default Policy]]
)"},
    };
    // Both cases use the name ora1 in the same database. That works because the sweep of the
    // create leaves no such instance behind: the modify case makes it anew and again gets instance
    // 14 and subclients 6 to 8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the agent below, since createdOra1() publishes a peer that is gone
        // when it returns.
        if (c.created) createdOra1();
        // Passes each check, so an answer other than 1 comes from the refused read or write and
        // not from the agent.
        auto peer = agent(92);
        const RequestItems items = c.items();
        // Serves both sweeps of a case. Each run starts from the same rows: the ids repeat from
        // run to run, which they would not if the rows of one run were there for the next.
        DeniedReadsSweep sweep;
        // Describes one send from the outside: the answer, then the commands that the agent got.
        // The sweep adds rows, records and log. It is called once for the whole run and again for
        // the refusals, so it keeps nothing from one call to the next.
        const auto run = [&] {
            // The peer collects messages over all the runs; counting from here leaves out those of
            // earlier ones.
            const size_t from = peer->received().size();
            // Goes out as the console, which is why the create keeps its instance when the check
            // cannot be made (read 63). From the command line a new instance would be removed.
            const LegacyAnswer answer = send(items);
            // Adds a "sent" line only when a command went out, so the entries that stop before the
            // check have none.
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*peer, from);
        };
        // In the modify the command-line subclient's fail-over is a step of its own. With read 35
        // or one of 38 to 42 denied, its row and the message 5300020C are left out, the reason is
        // logged, and everything else is stored and announced. Reads 36 and 37 make no difference.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // A refused write weighs more than a denied read. Without read 11 the modify succeeds with
        // one option less; with write 1, the storing of that option, refused, the whole request is
        // undone.
        if (c.writes) {
            // Fourteen writes: three options, three fail-over rows, domain and user, then a policy
            // and a work item for each of three subclients (3 + 3 + 2 + 6). A refusal at one of
            // the first thirteen ends in "write refused", with no rows and no agent asked, and the
            // log of write 1 shows the later stores failing as well. At the fourteenth, the last
            // work item, the request still succeeds, with two items queued instead of three.
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace oracle_instance_setter_test
