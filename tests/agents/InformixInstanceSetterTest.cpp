/*
 * Sends create, modify and delete requests for an Informix instance to the server code and checks
 * the answer, the rows stored, the audits and alerts recorded and the command that reaches a fake
 * agent. A test builds its items, closes a create or modify with end, publishes an agent under the
 * server's host name and then sends. The earlier tests compare single values. Later ones compare a
 * whole transcript of answer, row changes, records and log, so the ids in the expected text depend
 * on the order in which rows are made. The last test repeats three requests while denying their
 * database reads one after another.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Common.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientDataPaths.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "catalogue/messages/Subclient.h"
#include "platform/entity/classes/SubclientDataPaths.h"
#include "platform/event/EvEvent.h"
#include "platform/settings/KZGlobalParam.h"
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

namespace informix_instance_setter_test {

// Adds the Informix pieces to the shared database fixture: an agent with a chosen return code, a
// request builder, a ready instance and a reader for the commands that the agent was given. The
// helpers build on one another. createdIfx1 uses serverAgent and ifx, and the tests combine the id
// it returns with defaultSubclient to predict the command text.
class InformixInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // The server's own Informix agent, ending every status command with `code`.
    std::unique_ptr<ClientPeer> serverAgent(uint32_t code) {
        // The caller owns the peer, while publish below gets just the bare pointer. The returned
        // pointer therefore has to stay alive for as long as a request may run a status command,
        // which is why the tests hold it in a local declared before they send.
        auto agent = std::make_unique<ClientPeer>();
        // One canned reply is registered for the remote-execute request, with the code as its
        // payload. It serves repeated commands too, so a test can send several requests to one
        // agent. The code decides the answer of the request: 0 and 100 lead to status 1, while 101
        // leads to status 8.
        agent->on(
            static_cast<uint32_t>(CKzNetwork::kRemoteExecuteType),
            {ClientPeer::single(static_cast<uint32_t>(CKzNetwork::kRemoteExecuteReplyType), ClientPeer::be32(code))});
        // The agent is reached through the host name in this map. A later publish takes the place
        // of an earlier one, which is how a test switches from one case's agent to the next, and
        // publish({}) leaves no agent to be reached.
        publish({{"server.lan", agent.get()}});
        return agent;
    }
    // The operation number selects what is done with the named instance: 1 creates it, 2 deletes
    // it and 3 modifies it. The result is still open, so tests append their items and then call
    // end on it. The deletes are sent just as this returns them. The default name is the one that
    // createdIfx1 stores, so ifx(3) addresses the instance made there.
    static RequestItems ifx(uint32_t operation, const std::string& name = "ifx1") {
        return request(kInformix, operation, 0, name);
    }
    // Stores ifx1 by sending a real create instead of inserting rows, so the tests start from what
    // the server itself makes: an instance, a backup set and two subclients. No Informix item is
    // sent, so the version stays blank. That is why later modifies ask the agent for it with
    // -version unless a test stores one first.
    uint64_t createdIfx1() {
        // This agent lives only until the function returns. A test whose next request runs a
        // status command therefore publishes an agent of its own before it sends.
        auto agent = serverAgent(0);
        RequestItems items = ifx(1);
        end(items);
        const LegacyAnswer answer = send(items);
        // EXPECT is used because the function returns a value, and the ASSERT macros of GoogleTest
        // contain a plain return that compiles only in a void function. After a failed create the
        // function still goes on and returns whatever the lookup finds.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // The create records its own audit. Dropping it here lets a test compare recordedAudits
        // with an exact list, even an empty one, and see only what its own requests recorded.
        forgetAuditsAndAlerts();
        return instanceNamed("ifx1");
    }
    // Picks the subclient by its name and not by its status, so it does not depend on the mark
    // that one of the tests clears. Instance and name together give one row, because a create
    // makes one subclient named "default" beside "(command line)". The id it returns is the number
    // that follows "2:" in the status command.
    static uint64_t defaultSubclient(uint64_t instance) {
        return static_cast<uint64_t>(number("SELECT id FROM APP_Application WHERE instance = " +
                                            std::to_string(instance) + " AND subclientName = 'default'"));
    }
    // The arguments of every status command the agent ran.
    static std::vector<std::string> statusCommands(const ClientPeer& agent) {
        // One entry is added for each message received, so the size of the result is also the
        // number of messages. Comparing it with a vector of one string checks both the text and
        // that the agent was asked once.
        std::vector<std::string> commands;
        for (const PeerMessage& message : agent.received()) {
            // The command is an XML-like element whose arguments attribute ends at the next double
            // quote. From arguments="DBSTATUS -a 2:6 -version" the cut starts at the D and stops
            // before the closing quote, which gives DBSTATUS -a 2:6 -version.
            const size_t at = message.payload.find("DBSTATUS");
            // A message without DBSTATUS becomes an empty string and is not skipped, so an
            // unexpected message makes the comparison fail. The length passed to substr is the
            // position of the closing quote minus the start. If there were no quote, the length
            // would be huge and substr would cut at the end of the payload.
            commands.push_back(
                at == std::string::npos ? "" : message.payload.substr(at, message.payload.find('"', at) - at));
        }
        return commands;
    }
};

// A create makes backup set "default" with "default" and "(command line)",
// applies the items and asks the server's agent for the version too.
TEST_F(InformixInstanceSetterTest, CreatesTheInstanceAndChecksItWithTheVersion) {
    // Code 0 lets the check pass, so the expectations below describe a create that ran to its end.
    // The agent is published before the send because the status command goes out while the request
    // is being handled.
    auto agent = serverAgent(0);
    RequestItems items = ifx(1);
    // The directory and the policy number end up as instance properties under names of their own,
    // "Informix Dir" and "Cmd Policy". The number is sent as a 32-bit item and is read back below
    // as the text "7".
    items.text(itemId(Item::InformixDir), "/opt/ifx").u32(itemId(Item::InformixCommandLinePolicy), 7);
    // User and password go through sealedItem, because the server decrypts both before it uses
    // them. A later test sends them as plain text and shows that they are then passed over with a
    // log line. In the C++ literal, the doubled backslash is a single one in the user name.
    sealedItem(items, Item::InformixUserCredential, "corp\\informix");
    sealedItem(items, Item::InformixPassword, "ifx-secret");
    // end closes the request after the last item. The items before it are applied in the order in
    // which they were added, and the alert checked below lists its comments in that order.
    end(items);
    const LegacyAnswer answer = send(items);

    EXPECT_EQ(answer.reply.status(), 1u) << "the dispatcher's success";
    const uint64_t instance = instanceNamed("ifx1");
    // The id is built into the queries that follow, so the test stops here if the create stored
    // nothing. Otherwise a missing instance would show up as a row of confusing mismatches for
    // instance 0.
    ASSERT_NE(instance, 0u);
    // Sorting by id turns the order of creation into part of the check: the default subclient is
    // made before the command-line one. The backup set's name stands before the colon, so the two
    // strings also show that both subclients lie in the same named set.
    EXPECT_EQ(column("SELECT b.name || ':' || a.subclientName FROM APP_Application a JOIN APP_BackupSetName b "
                     "ON b.id = a.backupSet WHERE a.instance = " +
                     std::to_string(instance) + " ORDER BY a.id"),
              (std::vector<std::string>{"default:default", "default:(command line)"}));
    // No version is stored or sent here, so the command must ask for one with -version. The number
    // after "2:" is the id of the default subclient and not of the instance or of the command-line
    // subclient. The comparison with a vector of one string also proves that the agent was asked
    // once.
    EXPECT_EQ(statusCommands(*agent),
              (std::vector<std::string>{"DBSTATUS -a 2:" + std::to_string(defaultSubclient(instance)) + " -version"}));
    // The program name stands in another attribute of the same message, which statusCommands cuts
    // away, so it is looked for in the raw payload. The at call throws when nothing was received,
    // and GoogleTest reports that as a failure.
    EXPECT_NE(agent->received().at(0).payload.find("SrvIfxAgent.exe"), std::string::npos);
    EXPECT_EQ(instanceProperty(instance, "Informix Dir"), "/opt/ifx");
    // The one user item was split at its backslash: "corp" is stored as the domain and "informix"
    // as the user id. The alert below still shows the two joined.
    EXPECT_EQ(instanceProperty(instance, "Domain Name"), "corp");
    EXPECT_EQ(instanceProperty(instance, "Informix User Id"), "informix");
    EXPECT_EQ(instanceProperty(instance, "Cmd Policy"), "7");
    // The search covers the values of all instance properties and not just the password's own.
    // Storing the clear text under another attribute would make the test fail as well.
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%ifx-secret%'"), 0);
    // The comments follow the order of the items: directory, user, password. The directory line
    // carries the old and the new value, where the old one is empty on a create. The password line
    // holds 0 and no text of the password. The command-line policy was sent too but adds no line.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000207 [] [/opt/ifx]",
                                    "  53000203 [corp\\informix]",
                                    "  53000202 [0]",
                                }));
}

// The agent's return code decides: up to 100 passes, above it answers 8.
TEST_F(InformixInstanceSetterTest, StatusCommandCodesAndTransport) {
    // One instance serves all three cases. What a case changes therefore has to be put back before
    // the next, which storeVersion does for the version.
    const uint64_t instance = createdIfx1();
    struct Case {
        const char* name;
        // A value below zero cannot be a return code that the test passes on, because the loop
        // converts only the others to an unsigned number.
        int code;  // -1: no agent reachable
        uint32_t status;
        // The text is compared even when the request succeeds, where it has to be empty.
        std::string text;
    };
    // 100 and 101 lie on the two sides of the limit. The text for 101 is nested: the message for
    // the code itself becomes the second argument of the "not checked" message, after the instance
    // name. With no agent at all, the answer is status 0 with a different message, so a command
    // that ran and failed can be told from one that could not be run.
    const Case cases[] = {
        {"100 passes", 100, 1, ""},
        {"101 answers 8", 101, 8, textOf(Msg::InstanceNotChecked, {"ifx1", textOf(101)})},
        {"no agent", -1, 0, textOf(Msg::ServerAgentNotCheckInstance)},
    };
    // Puts the instance back to version 9. The rows are deleted first because a change does not
    // overwrite a property: the whole-row outcomes further down show the old row kept with a
    // modified time and a new row added beside it. Without the delete, earlier rows of the same
    // attribute would pile up from case to case.
    const auto storeVersion = [&] {
        sql("DELETE FROM APP_InstanceProp WHERE attrName = 'Informix Version'");
        // The value is written as text with attrType 1, the type that the text properties carry in
        // the row listings below, while the numeric ones carry 7. The id is bound as a parameter
        // and cast to the signed type that the helper takes.
        sql("INSERT INTO APP_InstanceProp (componentNameId, attrName, attrVal, attrType) VALUES (?1, 'Informix "
            "Version', '9', 1)",
            {static_cast<long long>(instance)});
    };
    storeVersion();  // a known version: no version wanted from the agent
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared inside the loop, the pointer is empty in the case without an agent, and each
        // published peer lives to the end of its own pass. The send and the check of the received
        // commands both fall within that time.
        std::unique_ptr<ClientPeer> agent;
        // Publishing an empty map in the other branch is needed, and leaving the publish out would
        // not do: the map would still name the agent of the case before, which no longer exists.
        if (c.code >= 0)
            agent = serverAgent(static_cast<uint32_t>(c.code));
        else
            publish({});
        RequestItems items = ifx(3);
        // The version itself is what this modify changes, from 9 to 14.10. It is known before and
        // after, so the command goes out without -version, unlike in the tests where the version
        // is blank.
        items.text(itemId(Item::InformixVersion), "14.10");
        end(items);
        const LegacyAnswer answer = send(items);
        // The failure of the check must take the place of the success answer and not follow it.
        // Counting the frames catches a second answer, which reading the status alone would not
        // show. ASSERT stops the test before it reads an answer that is not there.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // The properties are stored before the agent is asked, and a failed check does not take
        // them back. All three cases therefore expect the new version, even though two of them are
        // answered with a failure.
        EXPECT_EQ(instanceProperty(instance, "Informix Version"), "14.10") << "applied before the check, kept";
        // In the case with no agent there is no peer that could be asked for its commands, so the
        // pointer has to be tested before it is used.
        if (agent) {
            // The command ends right after the subclient's id. This is the counterpart of the
            // create test, where the same text goes on with " -version" because no version was
            // stored.
            EXPECT_EQ(statusCommands(*agent),
                      (std::vector<std::string>{"DBSTATUS -a 2:" + std::to_string(defaultSubclient(instance))}));
        }
        // This case has just stored 14.10. Going back to 9 makes the next one see a real change
        // again, so that its check for 14.10 cannot pass on a leftover value.
        storeVersion();
    }
}

// The user item splits at the first backslash, else at the first slash.
TEST_F(InformixInstanceSetterTest, ModifySplitsTheUserAndFindsTheInstanceByName) {
    const uint64_t instance = createdIfx1();
    struct Case {
        const char* user;
        const char* domain;
        const char* name;
    };
    // "dom\ifx" and "x/y" have one separator each, and "ifx" has none and gets an empty domain.
    // "a/b\c" shows which one wins: the slash comes first in the text, yet the split is at the
    // backslash, giving "a/b" and "c". Since all cases change the same instance, the empty domain
    // of "ifx" also has to replace the "dom" stored just before.
    const Case cases[] = {{"dom\\ifx", "dom", "ifx"}, {"ifx", "", "ifx"}, {"a/b\\c", "a/b", "c"}, {"x/y", "x", "y"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // Every pass ends with a status command, so each one publishes an agent that lets the
        // modify succeed.
        auto agent = serverAgent(0);
        // The words are sent as raw memory, so their order is the record's layout: 2, the client,
        // the agent type and then the instance id. No instance has the id 12345. The modify still
        // has to reach ifx1, which proves that the name item decides.
        const uint32_t header[5] = {2, kClient, kInformix, 12345, 0};  // an id the setter ignores
        RequestItems items;
        // The request is put together by hand instead of with ifx, because the header needs an id
        // of its own. The items are the request type, the header, operation 3 and the name. They
        // come before the credential, which is then applied to the instance found by that name.
        items.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
            .add(itemId(Item::InstanceHeader), header, sizeof header)
            .u32(itemId(Item::Operation), 3)
            .text(itemId(Item::SubclientInstanceName), "ifx1");
        sealedItem(items, Item::InformixUserCredential, c.user);
        end(items);
        // The answer is checked first, and then the two halves are read from the instance id
        // returned by the create. If the modify had gone to any other instance, these values would
        // not have changed.
        EXPECT_EQ(send(items).reply.status(), 1u);
        EXPECT_EQ(instanceProperty(instance, "Domain Name"), c.domain);
        EXPECT_EQ(instanceProperty(instance, "Informix User Id"), c.name);
    }

    // The modifies in the loop changed the user and recorded that. The records are cleared so that
    // the empty list expected below speaks for the policy request alone.
    forgetAuditsAndAlerts();
    auto agent = serverAgent(0);
    RequestItems policy = ifx(3);
    // This item just stores the instance property "Log Policy". It is not the item that moves the
    // subclients to another policy, which is Db2ArchiveGroup in the next test.
    policy.u32(itemId(Item::InformixLogPolicy), 3);
    end(policy);
    EXPECT_EQ(send(policy).reply.status(), 1u);
    EXPECT_EQ(instanceProperty(instance, "Log Policy"), "3");
    // An empty list is expected after a successful change, so this pins the silence itself: the
    // policy value is stored, but neither it nor the status command leaves an audit.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{}) << "a policy item records nothing";

    // The directory is sent to the same agent as the policy before, so this agent has received two
    // commands by now.
    RequestItems directory = ifx(3);
    directory.text(itemId(Item::InformixDir), "/opt/ifx2");
    end(directory);
    EXPECT_EQ(send(directory).reply.status(), 1u);
    // back picks the command of the latest request. It asks for the version, because nothing in
    // this test has stored one for the instance.
    EXPECT_EQ(statusCommands(*agent).back(),
              "DBSTATUS -a 2:" + std::to_string(defaultSubclient(instance)) + " -version");
}

// Item 4012 moves the log policy of every subclient in one transaction; a
// backup running on one of them refuses the move, and none moves.
TEST_F(InformixInstanceSetterTest, LogPolicyIsRefusedWhileABackupRuns) {
    const uint64_t instance = createdIfx1();
    // Sorted by id, the result holds the log policy of the default subclient first and of the
    // command-line subclient second. The expected lists in the cases follow that order. The query
    // is built once, since the instance stays the same for both cases.
    const std::string logPolicies =
        "SELECT logArchGrpID FROM APP_Application WHERE instance = " + std::to_string(instance) + " ORDER BY id";
    struct Case {
        const char* name;
        bool running;
        uint32_t status;
        std::string text;
        std::vector<std::string> policies;
    };
    // The refused case has to come first. The subclients start with policy 0, so {"0", "0"} proves
    // that nothing moved. After the other case both hold 3, and a refusal could no longer be told
    // from a move to the same policy.
    const Case cases[] = {
        {"a backup runs", true, 0, textOf(Msg::StoragePolicyBackupsRunning), {"0", "0"}},
        {"no backup runs", false, 1, "", {"3", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both job tables are emptied for each case. Without this the second case would still find
        // the job inserted by the first one and be refused as well.
        sql("DELETE FROM JMJobStats");
        sql("DELETE FROM JMJobInfo");
        if (c.running) {
            // The job is given by a pair of rows that share jobId 70 and halvornId 2. The second
            // row ties it to a subclient through appId.
            sql("INSERT INTO JMJobInfo (jobId, halvornId) VALUES (70, 2)");
            // The job runs on the default subclient only. The command-line subclient has none, yet
            // it is expected to keep policy 0 too, which is what shows that the move is done for
            // both or for neither.
            sql("INSERT INTO JMJobStats (jobId, halvornId, appId) VALUES (70, 2, ?1)",
                {static_cast<long long>(defaultSubclient(instance))});
        }
        auto agent = serverAgent(0);
        RequestItems items = ifx(3);
        // Policy 3 is the target for both subclients of the instance. The item is sent once and
        // names no subclient.
        items.u32(itemId(Item::Db2ArchiveGroup), 3);
        end(items);
        const LegacyAnswer answer = send(items);
        // A refusal found in the middle of the move must still give a single answer. The checks
        // below read that one frame, so the test stops if the number is different.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // Reads the rows again after the answer. In the refused case this looks past the status:
        // an error answer with one subclient already on policy 3 would fail here.
        EXPECT_EQ(column(logPolicies), c.policies);
    }
}

// A delete removes every subclient, so the name is free again; an unknown
// name is answered by the dispatcher.
TEST_F(InformixInstanceSetterTest, DeleteRemovesTheInstanceAndACreateReusesTheName) {
    const uint64_t instance = createdIfx1();
    // The delete is sent without an agent of its own, because removing an instance runs no status
    // command. The delete in the last test confirms it: its transcript has no line for a message
    // sent.
    const LegacyAnswer removed = send(ifx(2));
    EXPECT_EQ(removed.reply.status(), 1u);
    // The count is taken by the old instance id over both subclients, the default and the
    // command-line one, so one left behind would be seen.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE instance = " + std::to_string(instance)), 0);

    // A name that no instance has gives status 0 and the general text that the properties could
    // not be set. The answer does not say that the name was the reason.
    const LegacyAnswer unknown = send(ifx(2, "nothing"));
    EXPECT_EQ(unknown.reply.status(), 0u);
    EXPECT_EQ(unknown.reply.statusText(), textOf(Msg::InstancePropertiesNotSet));

    // The create ends with a status command, so an agent is needed again here, although the two
    // deletes above did without one.
    auto agent = serverAgent(0);
    RequestItems again = ifx(1);
    end(again);
    EXPECT_EQ(send(again).reply.status(), 1u);
    EXPECT_NE(instanceNamed("ifx1"), 0u);
    // The subclients are counted through the instance name and not through the old id, since the
    // create may work with a different id. Two is a full set, "default" and "(command line)". A
    // higher number would mean that subclients of the deleted instance were still found under that
    // name.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application a JOIN APP_InstanceName i ON i.id = a.instance WHERE "
                     "i.name = 'ifx1'"),
              2);
}

// A removal the database refuses stops the delete: it is answered as a
// failure, the subclients removed before it stay removed, and the refused
// subclient keeps its rows.
TEST_F(InformixInstanceSetterTest, DeleteStopsAtARefusedRemovalAndKeepsTheRefusedSubclient) {
    const uint64_t instance = createdIfx1();
    // The subclient whose removal will be refused. Its id goes into the trigger and into the
    // counts of its properties before and after the delete.
    const uint64_t kept = defaultSubclient(instance);
    // Gives the default subclient a property of its own, since a plain create puts one just on the
    // command-line subclient. Without this row the count below would be 0 before and after and
    // could not show whether the properties survived.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrType, attrVal, created, modified) VALUES "
        "(?1, 'Kept', 1, 'yes', 0, 0)",
        {static_cast<long long>(kept)});
    // The count is taken before the delete, so the test compares with what was really there and
    // does not depend on how many properties a create happens to store.
    const long long keptProperties =
        number("SELECT count(*) FROM APP_SubClientProp WHERE componentNameId = ?1", {static_cast<long long>(kept)});
    // The trigger fires for one id and leaves the other subclient removable. In SQLite,
    // RAISE(ABORT) undoes the statement that fired it and returns an error to the caller. The id
    // is joined into the text because a trigger body cannot hold bound parameters.
    sql("CREATE TRIGGER refuseRemoval BEFORE DELETE ON APP_Application WHEN old.id = " + std::to_string(kept) +
        " BEGIN SELECT RAISE(ABORT, 'refused'); END");

    const LegacyAnswer removed = send(ifx(2));
    // A removal that failed halfway is still answered once. Stopping here keeps the status checks
    // below from reading a missing frame.
    ASSERT_EQ(removed.reply.frames.size(), 1u);
    EXPECT_EQ(removed.reply.status(), 0u);
    EXPECT_EQ(removed.reply.statusText(), textOf(Msg::InstancePropertiesNotSet));
    // Just "default" is left. The subclients are removed from the end of the list, so "(command
    // line)", made second, was already gone when the refusal came, and it is not brought back.
    // With the opposite order the refusal would have come first and both names would remain.
    EXPECT_EQ(column("SELECT subclientName FROM APP_Application WHERE instance = " + std::to_string(instance)),
              std::vector<std::string>{"default"})
        << "the last listed subclient went first";
    // The properties of the refused subclient must be as many as before. If they had been deleted
    // ahead of the subclient's own row and not restored, the count would be lower here.
    EXPECT_EQ(
        number("SELECT count(*) FROM APP_SubClientProp WHERE componentNameId = ?1", {static_cast<long long>(kept)}),
        keptProperties);
    // The create's own audit was cleared in createdIfx1, so an empty list means that the failed
    // delete recorded nothing.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// The stored maximum of subclients refuses the instance's default subclient
// or its command-line subclient; either way the create leaves nothing.
TEST_F(InformixInstanceSetterTest, CreateBeyondTheSubclientMaximumLeavesNothing) {
    struct Case {
        const char* name;
        long long room;  // subclients the maximum leaves
    };
    // A create needs room for two subclients. With no room the first is already refused. With room
    // for one, the default subclient is made and the command-line one is refused, so the default
    // has to be taken back again. That second case is the one that tests the undoing.
    const Case cases[] = {{"no room for the default subclient", 0}, {"no room for the command line", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts the subclients whose status does not have bit 4 set, the same number against
        // which the maximum is laid out below. In SQLite the & binds more tightly than the =, so
        // this reads as (subclientStatus & 4) = 0 without parentheses.
        const char* const count = "SELECT count(*) FROM APP_Application WHERE subclientStatus & 4 = 0";
        // Counted anew in each case, so the limit fits the rows that exist at that moment.
        const long long subclients = number(count);
        // The maximum is set relative to the current count. With 5 subclients counted, the first
        // case sets 5 and the create is already full, while the second sets 6 and the default
        // subclient takes the last place. A return of 0 means that the value was stored. The test
        // stops otherwise, as the create would meet a different limit.
        ASSERT_EQ(KZGlobalParam().setMaximumSubclients(static_cast<unsigned long long>(subclients + c.room)), 0);
        auto agent = serverAgent(0);
        RequestItems items = ifx(1);
        // The directory is sent so that a property could be left behind. The last query of this
        // test looks for exactly this value.
        items.text(itemId(Item::InformixDir), "/opt/ifx");
        end(items);
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u);
        EXPECT_EQ(answer.reply.status(), 0u);
        // Both cases expect the same text, so the caller is told about the maximum and not about
        // which of the two subclients ran into it.
        EXPECT_EQ(answer.reply.statusText(), textOf(Msg::GUIMSG_REACHED_MAX_SUBCLIENTS_EVAPPMGR));
        // The instance name, the number of subclients and the property are checked separately,
        // because each lies in a table of its own and could be left over without the others.
        EXPECT_EQ(instanceNamed("ifx1"), 0u);
        // In the second case this would be one higher if the default subclient stayed behind when
        // the command-line one was refused.
        EXPECT_EQ(number(count), subclients);
        EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal = '/opt/ifx'"), 0);
        // The status command needs a stored instance, so a create that was refused must not get as
        // far as asking the agent, although one is published and could answer.
        EXPECT_TRUE(agent->received().empty());
    }
}

// The items the instance shares with the other older setters, and the
// fail-over word, on the command-line subclient: each modify read whole, in
// order, so that a case meets what the one before it stored.
TEST_F(InformixInstanceSetterTest, SharedItemsOfAModifyReadWhole) {
    // In the transcripts below this instance has the id 14, its default subclient 6 and its
    // command-line subclient 7. The shared items are stored on subclient 7, which is why
    // componentNameId=7 and appId=7 come back in so many lines.
    const uint64_t instance = createdIfx1();
    // One agent serves all cases. Every modify here finds the version blank and logs that it will
    // ask again, so that line stands in each expected log. The agent's code 0 lets those commands
    // pass.
    auto agent = serverAgent(0);
    // This path is stored once for each subclient of the instance, 6 and 7. The record is kept
    // outside the table because two cases use it: one sends it whole and the other sends it one
    // byte short.
    AppToDataPathItem instancePath;
    instancePath.dataPathId = 41;
    instancePath.kind = 4;
    // The same kind of record with kind 8. It is sent along with the first one and leaves no row
    // and no error, so the request still succeeds and shows two rows for path 41 and none for path
    // 42.
    AppToDataPathItem otherKind;
    otherKind.dataPathId = 42;
    otherKind.kind = 8;
    // A case is a modify of ifx1 given by the items it adds and by the full text expected for it.
    // The order of the table is part of the test: property ids run on from case to case, and the
    // "changed from" texts name the value that an earlier case stored. Inserting, removing or
    // moving a case changes the expected text of those after it.
    struct Case {
        const char* name;
        // A function and not a ready request, because each request starts with ifx(3) and must be
        // closed with end after the items. The lambda adds just its own part in between. Those for
        // the data paths capture the records above, and those for the password need the fixture
        // for sealedItem.
        std::function<void(RequestItems&)> items;
        // The text has the answer, the rows removed (-) and added (+), the audits and alerts, and
        // the log. Times are written as <time> and the sealed password as <sealed#1>, so the text
        // stays the same from run to run. A property that changes shows three rows: the old one as
        // it was, the same one with a modified time, and the new one.
        const char* outcome;
    };
    // The first three cases follow one bit of the option word. 0x2 turns fail-over on. 0x3 has the
    // same bit set, so nothing is stored or recorded although the word differs. 0x1 has it clear,
    // which closes the row with value 1 and adds one with value 0. Sending an equal value again is
    // silent for the password as well. The data path that is one byte short, 47 of 48, is the one
    // case here that is answered with a failure.
    const Case cases[] = {
        {"the fail-over bit set", [](RequestItems& r) { r.u64(itemId(Item::InformixOptionFlags), 0x2); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=1
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on]
)"},
        {"the fail-over bit set again", [](RequestItems& r) { r.u64(itemId(Item::InformixOptionFlags), 0x3); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
)"},
        {"the fail-over bit cleared", [](RequestItems& r) { r.u64(itemId(Item::InformixOptionFlags), 0x1); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x5300020D text=Fail-over to the storage policy's data paths turned off
alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned off
  eventMessageId=0x4A00003F commentMessageId=0x5300020D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020D argumentType=8 sequence=1
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned off]
)"},
        {"encryption", [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 3); }, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=4 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002FD text=Encryption changed from [None] to [Network only]
alert alertId=3021 condition=7 whomId=1 comments=Encryption changed from [None] to [Network only]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Network only
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Encryption changed from [None] to [Network only]]
)"},
        {"encryption out of the names", [](RequestItems& r) { r.u32(itemId(Item::SubclientEncryption), 7); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=4 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002FD text=Encryption changed from [Network only] to [0x00000000]
alert alertId=3021 condition=7 whomId=1 comments=Encryption changed from [Network only] to [0x00000000]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Network only
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=0x00000000
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Encryption changed from [Network only] to [0x00000000]]
)"},
        {"single instancing", [](RequestItems& r) { r.u32(itemId(Item::SingleInstancing), 2); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=6 componentNameId=7 attrName=SingleInstancingOption attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x53000302 text=Single instancing changed from [No single instancing] to [Single instance by content and name]
alert alertId=3021 condition=7 whomId=1 comments=Single instancing changed from [No single instancing] to [Single instance by content and name]
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=1 text=No single instancing
  eventMessageId=0x4A00003F commentMessageId=0x53000302 argumentType=11 sequence=1 text=Single instance by content and name
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Single instancing changed from [No single instancing] to [Single instance by content and name]]
)"},
        {"the archive values before the mode",
         [](RequestItems& r) {
             // The mode comes last, and the two values sent ahead of it are still stored with it
             // in a single row: 4, 6 and mode 4. The audit names the mode first all the same. The
             // next case sends the mode alone. The values not sent then count as 0 and -1 and
             // replace the 4 and 6 stored here, and because the mode stays at 4, just those two
             // changes are recorded.
             r.u32(itemId(Item::ArchConfigValue), 4)
                 .u32(itemId(Item::NetworkThrottle), 6)
                 .u32(itemId(Item::CompressionLocation), 4);
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002F8 text=Compression location changed from [Client] to [OFF]
  messageId=0x530002FC text=Archive configuration value changed from [0] to [4]
  messageId=0x530002FB text=Network throttle changed from [0] to [6]
alert alertId=3021 condition=7 whomId=1 comments=Compression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=1 text=OFF
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=2 text=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=3 text=6
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]]
)"},
        {"the mode alone compares the values unsent",
         [](RequestItems& r) { r.u32(itemId(Item::CompressionLocation), 4); }, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_ArchConfig appId=7 compressionLocation=4 value=0 networkThrottle=-1
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002FC text=Archive configuration value changed from [4] to [0]
  messageId=0x530002FB text=Network throttle changed from [6] to [-1]
alert alertId=3021 condition=7 whomId=1 comments=Archive configuration value changed from [4] to [0]\nNetwork throttle changed from [6] to [-1]
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=1 text=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=2 text=-1
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Archive configuration value changed from [4] to [0]; Network throttle changed from [6] to [-1]]
)"},
        {"an instance data path and one of another kind",
         [&](RequestItems& r) {
             // Both paths travel in one request as two items with the same id, so the server has
             // to read the repeated item more than once. The kind decides for each of them whether
             // it is stored. Neither leaves an audit, as "records: none" in the outcome shows.
             r.add(itemId(Item::SubclientDataPath), &instancePath, sizeof instancePath)
                 .add(itemId(Item::SubclientDataPath), &otherKind, sizeof otherKind);
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
)"},
        {"a data path shorter than its record",
         [&](RequestItems& r) { r.add(itemId(Item::SubclientDataPath), &instancePath, sizeof instancePath - 1); },
         R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: A data path of 47 bytes is refused: its record needs 48.
)"},
        {"a password", [this](RequestItems& r) { sealedItem(r, Item::InformixPassword, "ifx-secret2"); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x53000202 text=Informix password changed
alert alertId=3021 condition=7 whomId=1 comments=Informix password changed
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000202 argumentType=8 sequence=1
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Informix password changed]
)"},
        {"the same password again", [this](RequestItems& r) { sealedItem(r, Item::InformixPassword, "ifx-secret2"); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
)"},
        {"credentials that cannot be opened are passed over, the walk going on",
         [](RequestItems& r) {
             // User and password are sent as plain text here, so opening them fails, and each
             // failure leaves a log line and no property. The encryption item behind them is still
             // applied, and the request is answered with success. That item goes from 7, stored
             // several cases earlier, to 2, so it is a change that shows in the rows.
             r.text(itemId(Item::InformixUserCredential), "not sealed")
                 .text(itemId(Item::InformixPassword), "not sealed")
                 .u32(itemId(Item::SubclientEncryption), 2);
         },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=7 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=7 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=7 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002FD text=Encryption changed from [0x00000000] to [Network and media]
alert alertId=3021 condition=7 whomId=1 comments=Encryption changed from [0x00000000] to [Network and media]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=0x00000000
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Network and media
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetInformixInstanceProperties: failed to decrypt er password
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Encryption changed from [0x00000000] to [Network and media]]
)"},
        {"the command-line subclient's policy", [](RequestItems& r) { r.u32(itemId(Item::StoragePolicy), 3); },
         R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x5300024E text=Command-line storage policy changed from [] to [Gold Policy]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=3 subclientId=7 whomId=1 comments=Command-line storage policy changed from [] to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024E argumentType=11 sequence=1 text=Gold Policy
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [5] agent [3] user [1] [Command-line storage policy changed from [] to [Gold Policy]]
)"},
    };
    // The cases run in the order of the table on the same instance, and nothing is reset in
    // between. When one of them fails, the failures after it may just be its consequences, so the
    // first one reported is the one to look at.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = ifx(3);
        // The case adds its items after the header and the name and before end closes the request.
        c.items(items);
        end(items);
        // Taken right before the send, so that the difference holds this request's changes alone
        // and not those of the cases before.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The second snapshot is taken inside this expression, after send has returned, and so
        // sees the rows as the finished request left them. Comparing the whole text means that an
        // extra row, record or log line fails the test just as a missing one does.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
    // The requests address the instance by name, so the id is used for nothing else here. The
    // check makes sure that the create at the top really stored ifx1.
    EXPECT_NE(instance, 0u);
}

// A create with item 4012 checks the association first: a policy whose
// copies fell behind is taken with its warning event, one that does not
// exist refuses the create; each read whole.
TEST_F(InformixInstanceSetterTest, ALogPolicyOnCreateIsCheckedFirst) {
    // Policy 3 gets a limit of 10, and the next statement gives it 25 waiting to be copied. Since
    // 25 is over 10, a create that uses the policy must raise the event about data pending copy.
    // Both are measured in the same unit, as the column names end in GB.
    sql("UPDATE archGroup SET AuxCopyAlertGB = 10 WHERE id = 3");
    sql("INSERT INTO archGroupPendingCopy (archGroupId, pendingGB) VALUES (3, 25)");
    // The policy number is used twice: as the value of the item and as the end of the instance
    // name.
    struct Case {
        const char* name;
        uint32_t policy;
        const char* outcome;
    };
    // Policy 3 is accepted in spite of its backlog. Both subclients are stored with
    // logArchGrpID=3, and the event stands between the alert and the log. Policy 77 does not
    // exist, so the create is answered with the reason and leaves no rows, no records and not even
    // a log line. As the refused case comes second, its "rows: none" also shows that the instance
    // made before it is untouched.
    const Case cases[] = {
        {"copies behind", 3, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ifx-3 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_JOVName id=5 clientId=5 appTypeId=3 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx-3)
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
alert alertId=3021 condition=7 whomId=1 comments=Log storage policy set to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=1 text=Gold Policy
event severity=3 messageId=0x500000CA text=The storage policy [Gold Policy] has a significant amount of data pending copy.
log:
error EvEvent: Major event [0x500000CA] [The storage policy [Gold Policy] has a significant amount of data pending copy.]
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Log storage policy set to [Gold Policy]]
)"},
        {"no such policy", 77, R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto agent = serverAgent(0);
        // The names become "ifx-3" and "ifx-77". With the same name for both, the second create
        // would meet the instance stored by the first and could fail for that reason instead of
        // for its policy.
        RequestItems items = ifx(1, std::string("ifx-") + std::to_string(c.policy));
        // The policy is sent with the create itself, so it is set on subclients that this same
        // request makes.
        items.u32(itemId(Item::Db2ArchiveGroup), c.policy);
        end(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The new subclients are listed once, already with the log policy in them. The snapshots
        // lie before and after the whole request, so steps in between, such as a row stored first
        // without the policy, do not appear.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A name that another agent of the client holds is refused, and nothing is made.
TEST_F(InformixInstanceSetterTest, ANameOfAnotherAgentIsRefused) {
    // Three rows make up the other agent's instance: its name, a backup set and a subclient. The
    // subclient is the one that ties the name to the client and to the PostgreSQL agent, so the
    // name clash exists only once all three are stored.
    seedInstance(61, "pgname");
    seedBackupSet(62, "default");
    seedSubclient(kClient, kPostgreSql, 61, 62, "default");
    auto agent = serverAgent(0);
    // The same name is requested for the Informix agent of the same client. The type is the one
    // thing that differs between the stored subclient and this request.
    RequestItems items = ifx(1, "pgname");
    end(items);
    // Taken after the seeding, so the rows of the PostgreSQL instance do not show up in the
    // difference.
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = send(items);
    // The caller gets a text that explains the conflict, while the error number 327686 and the
    // instance's name appear in the log alone. "rows: none" covers every part of a create, from
    // the instance name to the subclients.
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 0 request 0x29: The instance could not be created: an instance of that name exists under another agent of this client.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to create instance [pgname] because it already exists on another jOV for this client; error [327686]
)");
    // The refusal comes before the step that runs the status command, so the published agent stays
    // idle.
    EXPECT_TRUE(agent->received().empty());
}

// The status command needs the instance's default subclient: without its
// mark (the backup set still found) the modify is answered with the
// failure and asks no agent.
TEST_F(InformixInstanceSetterTest, AnInstanceWithoutItsDefaultSubclientIsNotChecked) {
    const uint64_t instance = createdIfx1();
    // A default subclient carries status 8, as the rows in the outcomes of this file show. Setting
    // it to 0 removes that mark but keeps the subclient and its name. The backup set has a mark of
    // its own, which is not touched.
    sql("UPDATE APP_Application SET subclientStatus = 0 WHERE id = ?1",
        {static_cast<long long>(defaultSubclient(instance))});
    auto agent = serverAgent(0);
    RequestItems items = ifx(3);
    // A directory is sent so that there is something to store before the check fails.
    items.text(itemId(Item::InformixDir), "/opt/ifx3");
    end(items);
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = send(items);
    // The new directory stays in the table although the answer is a failure, because properties
    // are stored before the default subclient is looked up for the command. The records are empty,
    // however: a request that ends this way leaves no audit or alert for the change it kept.
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx3 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
)");
    // The id of the default subclient is part of the command text. Without it there is no command
    // to send, so the failure is decided on the server, and the agent, which would have answered
    // with 0, is not asked.
    EXPECT_TRUE(agent->received().empty());
}

// The status command runs on the server's own client: when it is not known,
// or has no network host name, the modify is answered as not checked and
// asks no agent; read whole.
TEST_F(InformixInstanceSetterTest, TheServersClientMustBeReachable) {
    // The id is not needed, since the requests use the name and the outcomes are compared as text.
    createdIfx1();
    struct Case {
        const char* name;
        // One SQL statement that breaks the server's own client just before the request is sent.
        // It is not undone afterwards, so the second case builds on the state left by the first.
        const char* arrange;
        const char* outcome;
    };
    // Client 9 is the server's own. It first loses its network host name and then its whole row.
    // The other order would not work, because after the delete the update would find no row to
    // change. Both cases give the caller the same text, and just the log tells the two reasons
    // apart.
    const Case cases[] = {
        {"no network host name", "UPDATE APP_Client SET net_hostname = '' WHERE id = 9", R"(answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/no network host name created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error [the server's own client has no network host name] returned from executeRemoteCommand [SrvIfxAgent.exe]
)"},
        {"not known", "DELETE FROM APP_Client WHERE id = 9", R"(answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
- APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/no network host name created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/no network host name created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/not known created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error [the server's own client server is not known: the client 0 does not exist] returned from executeRemoteCommand [SrvIfxAgent.exe]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The agent is published and would answer with 0. That no message reaches it is therefore
        // due to the missing client data and not to a missing peer.
        auto agent = serverAgent(0);
        // Runs before the snapshot below, so the change to the client's row is not counted among
        // the changes of the request.
        sql(c.arrange);
        RequestItems items = ifx(3);
        // The case name becomes part of the path, which gives each case a directory of its own.
        // The second modify is thus a real change: it closes the row "/opt/no network host name"
        // from the first case with a modified time and adds one for "/opt/not known".
        items.text(itemId(Item::InformixDir), std::string("/opt/") + c.name);
        end(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // The server looks up its own client first and gives up before it contacts anyone.
        EXPECT_TRUE(agent->received().empty());
    }
}

// A create with its directory and policies, a modify of the items the
// instance shares with the other older setters, and a delete, each with its
// reads denied in turn: the failure answered and nothing kept, or the read
// passed over where the setter goes on without it.
TEST_F(InformixInstanceSetterTest, EachReadDeniedInTurn) {
    // One data path of kind 4, the kind that the test of the shared items shows being stored for
    // both subclients. It is declared here because the modify request below is built from its
    // bytes.
    AppToDataPathItem instancePath;
    instancePath.dataPathId = 41;
    instancePath.kind = 4;
    // The three requests are built once and sent many times, unchanged, as the sweep repeats each
    // of them for every read it denies. That is possible because they name the instance and carry
    // no id from an earlier run.
    RequestItems create = ifx(1);
    // The order of the items is the order of the reads in the transcript. Reads 34, 35 and 36
    // belong to the directory and the two policy properties. Denying one of them loses that
    // property alone, and the create goes on to succeed. The reads from 37 on belong to
    // Db2ArchiveGroup, where most denials fail the create and leave nothing behind.
    create.text(itemId(Item::InformixDir), "/opt/ifx")
        .u32(itemId(Item::InformixCommandLinePolicy), 3)
        .u32(itemId(Item::InformixLogPolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 3);
    end(create);
    // Covers the items shared with other setters in one request, so a single sweep shows for each
    // of them whether a failed read stops the modify or is passed over.
    RequestItems modify = ifx(3);
    // In the transcript, reads 10 to 17 belong to the fail-over bit, 18 to 25 to encryption, 26 to
    // 33 to the archive values, 34 to 59 to the log policy and 60 to 68 to the data path. A denied
    // read costs the first three and the data path at most their own change. In the log policy
    // part several denials fail the whole request and take the items before it back too.
    modify.u64(itemId(Item::InformixOptionFlags), 0x2)
        .u32(itemId(Item::SubclientEncryption), 3)
        .u32(itemId(Item::ArchConfigValue), 4)
        .u32(itemId(Item::NetworkThrottle), 6)
        .u32(itemId(Item::CompressionLocation), 4)
        .u32(itemId(Item::Db2ArchiveGroup), 3)
        .add(itemId(Item::SubclientDataPath), &instancePath, sizeof instancePath);
    end(modify);
    // Sent without end, like the deletes in the tests above.
    const RequestItems removal = ifx(2);
    // A case is one request together with the transcript of all its sweeps. The cases share the
    // database, so their order counts: the create needs a free name, the modify stores ifx1
    // itself, and the delete uses the instance that is then there.
    struct Case {
        const char* name;
        // True just for the modify. The create must not find the name taken, and the delete works
        // on the instance stored for the modify, so storing it once more would be a create of an
        // existing name.
        bool created;  // ifx1 stored first
        // A reference, so the requests are not copied into the table. They are locals of this
        // test, declared ahead of the table, and so outlive it.
        const RequestItems& items;
        // The transcript starts with the undisturbed run and its number of reads, followed by one
        // entry per denied read with the table it was on. "as read 6" means the same text as that
        // entry. "the whole run but" lists differences from the undisturbed run, so a line can
        // have two signs: "- + APP_ArchConfig" is a row that the whole run added and this one did
        // not.
        const char* outcome;
        // Filled in for the delete alone. A null pointer, the default for the other two, skips the
        // write sweep for that case.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // Late failures differ from early ones. In the create, reads 6 to 19 and 23 to 33 concern the
    // making of the two subclients, and those that matter leave no rows. From read 48 on the work
    // is already stored and just the status command is missing, so the rows stay while the answer
    // is a failure and no audit is recorded. Reads 4, 5 and 47 fetch names for the audit, so their
    // denial leaves an empty name in the text and nothing more.
    const Case cases[] = {
        {"a create", false, create, R"(whole, 56 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvIfxAgent.exe" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ifx1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=3 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x53000207 text=INFORMIXDIR changed from [] to [/opt/ifx]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
alert alertId=3021 condition=7 whomId=1 comments=INFORMIXDIR changed from [] to [/opt/ifx]\nLog storage policy set to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x53000207 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000207 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000207 argumentType=11 sequence=1 text=/opt/ifx
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=2 text=Gold Policy
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [INFORMIXDIR changed from [] to [/opt/ifx]; Log storage policy set to [Gold Policy]]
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
error EvAppMgr::onMsgSetInformixInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Informix)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to create ApplicationId for instance, error [-1]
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
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 12 APP_Application: as read 6 APP_Client
read 13 APP_InstanceName: as read 6 APP_Client
read 14 APP_BackupSetName: as read 6 APP_Client
read 15 APP_BackupSetName: as read 6 APP_Client
read 16 APP_Application: as read 6 APP_Client
read 17 APP_BackupSetProp: as read 6 APP_Client
read 18 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 19 APP_SubClientProp: as read 18 APP_Application
read 20 APP_InstanceName: as the whole run
read 21 APP_Application: as the whole run
read 22 APP_InstanceProp: as the whole run
read 23 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 24 APP_JOVName: as read 23 APP_Client
read 25 APP_InstanceName: as read 23 APP_Client
read 26 APP_BackupSetName: as read 23 APP_Client
read 27 APP_Application: as read 23 APP_Client
read 28 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 29 APP_Application: as read 23 APP_Client
read 30 APP_InstanceName: as read 23 APP_Client
read 31 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
read 32 APP_SubClientProp: as read 31 APP_Application
read 33 APP_SubClientProp: as read 31 APP_Application
read 34 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=2 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  -   messageId=0x53000207 text=INFORMIXDIR changed from [] to [/opt/ifx]
  - alert alertId=3021 condition=7 whomId=1 comments=INFORMIXDIR changed from [] to [/opt/ifx]\nLog storage policy set to [Gold Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x53000207 argumentType=14 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000207 argumentType=11 sequence=1
  -   eventMessageId=0x4A00003F commentMessageId=0x53000207 argumentType=11 sequence=1 text=/opt/ifx
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=2 text=Gold Policy
  + alert alertId=3021 condition=7 whomId=1 comments=Log storage policy set to [Gold Policy]
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=1
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=1 text=Gold Policy
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [INFORMIXDIR changed from [] to [/opt/ifx]; Log storage policy set to [Gold Policy]]
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Errorcode [-1] storing item [12005].
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Log storage policy set to [Gold Policy]]
read 35 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  + + APP_InstanceProp id=3 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
read 36 APP_InstanceProp: the whole run but
  - + APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
read 37 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Error getting applications: [-1].
read 38 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
read 39 APP_Application: as the whole run
read 40 APP_InstanceName: as the whole run
read 41 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 42 APP_InstanceName: as read 41 APP_Application
read 43 APP_Application: as the whole run
read 44 APP_InstanceName: as the whole run
read 45 APP_Application: as read 41 APP_Application
read 46 APP_InstanceName: as read 41 APP_Application
read 47 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  - alert alertId=3021 condition=7 whomId=1 comments=INFORMIXDIR changed from [] to [/opt/ifx]\nLog storage policy set to [Gold Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  + alert alertId=3021 condition=7 whomId=1 comments=INFORMIXDIR changed from [] to [/opt/ifx]\nLog storage policy set to []
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=2 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=2
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [INFORMIXDIR changed from [] to [/opt/ifx]; Log storage policy set to [Gold Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [INFORMIXDIR changed from [] to [/opt/ifx]; Log storage policy set to []]
read 48 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ifx1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=3 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgSetInformixInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[3] instance[14]
read 49 APP_BackupSetName: as read 48 APP_Application
read 50 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ifx1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=3 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgSetInformixInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[3] instance[14]
read 51 APP_Application: as the whole run
read 52 APP_InstanceName: as the whole run
read 53 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ifx1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=3 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=3 instance=14 backupSet=32 subClient=6.
read 54 APP_InstanceName: as read 53 APP_Application
read 55 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ifx1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=3 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Error [the server's own client server is not known: the client 0 does not exist] returned from executeRemoteCommand [SrvIfxAgent.exe]
read 56 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=default refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=ifx1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Informix Dir attrType=1 attrVal=/opt/ifx created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Cmd Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Log Policy attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=3 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Error [the server's own client server is not known: access to APP_Client.id is prohibited] returned from executeRemoteCommand [SrvIfxAgent.exe]
)"},
        {"a modify", true, modify, R"(whole, 77 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvIfxAgent.exe" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x5300020C text=Fail-over to the storage policy's data paths turned on
  messageId=0x530002FD text=Encryption changed from [None] to [Network only]
  messageId=0x530002F8 text=Compression location changed from [Client] to [OFF]
  messageId=0x530002FC text=Archive configuration value changed from [0] to [4]
  messageId=0x530002FB text=Network throttle changed from [0] to [6]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020C argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=2 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=2 text=Network only
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=OFF
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4 text=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Gold Policy
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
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
error EvAppMgr::onMsgSetInformixInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (Informix)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed lookup; instance=0
read 7 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed lookup; instance=14
read 8 APP_Application: as read 7 APP_InstanceName
read 9 APP_InstanceProp: as read 7 APP_InstanceName
read 10 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvIfxAgent.exe" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002FD text=Encryption changed from [None] to [Network only]
  messageId=0x530002F8 text=Compression location changed from [Client] to [OFF]
  messageId=0x530002FC text=Archive configuration value changed from [0] to [4]
  messageId=0x530002FB text=Network throttle changed from [0] to [6]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
alert alertId=3021 condition=7 whomId=1 comments=Encryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Network only
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=OFF
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3 text=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Gold Policy
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
error EvAppMgr::onMsgSetInformixInstanceProperties: commandline subclient doesn't exist for instance 14
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
read 11 APP_Application: as the whole run
read 12 APP_InstanceName: as the whole run
read 13 APP_Application:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvIfxAgent.exe" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002FD text=Encryption changed from [None] to [Network only]
  messageId=0x530002F8 text=Compression location changed from [Client] to [OFF]
  messageId=0x530002FC text=Archive configuration value changed from [0] to [4]
  messageId=0x530002FB text=Network throttle changed from [0] to [6]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
alert alertId=3021 condition=7 whomId=1 comments=Encryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Network only
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=OFF
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3 text=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Gold Policy
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: commandline subclient doesn't exist for instance 14
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
read 14 APP_InstanceName: as read 13 APP_Application
read 15 APP_Application: the whole run but
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Unable to setFailOverToSPdataPaths for subclient 7
read 16 APP_SubClientProp: as read 15 APP_Application
read 17 APP_SubClientProp:
answer: legacy, result 0
status code 1 request 0x29: 
sent 150994981: vm\x00<FkSession_kzsRemoteExecuteAsUserRequestType><command option="1" executable="SrvIfxAgent.exe" arguments="DBSTATUS -a 2:6 -version" /></FkSession_kzsRemoteExecuteAsUserRequestType>
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Informix)
  messageId=0x550000CF text=0x550000CF (ifx1)
  messageId=0x530002FD text=Encryption changed from [None] to [Network only]
  messageId=0x530002F8 text=Compression location changed from [Client] to [OFF]
  messageId=0x530002FC text=Archive configuration value changed from [0] to [4]
  messageId=0x530002FB text=Network throttle changed from [0] to [6]
  messageId=0x530001FB text=Log storage policy set to [Gold Policy]
alert alertId=3021 condition=7 whomId=1 comments=Encryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=None
  eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=1 text=Network only
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=OFF
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3 text=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4 text=6
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Gold Policy
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Unable to setFailOverToSPdataPaths for subclient [7]
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
read 18 APP_Application: the whole run but
  - + APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  -   messageId=0x530002FD text=Encryption changed from [None] to [Network only]
  - alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=2 text=None
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=2 text=Network only
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=OFF
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4 text=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=OFF
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4 text=6
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Gold Policy
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Unable to get appid for command line subclient.
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
read 19 APP_Application: as the whole run
read 20 APP_InstanceName: as the whole run
read 21 APP_Application: the whole run but
  - + APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
  -   messageId=0x530002FD text=Encryption changed from [None] to [Network only]
  - alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=14 sequence=2
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=2 text=None
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FD argumentType=11 sequence=2 text=Network only
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=OFF
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4 text=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=2
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=Client
  +   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=2 text=OFF
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=3 text=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4
  +   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=4 text=6
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Gold Policy
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Unable to get appid for command line subclient.
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
read 22 APP_InstanceName: as read 21 APP_Application
read 23 APP_Application: as read 21 APP_Application
read 24 APP_SubClientProp: as read 21 APP_Application
read 25 APP_SubClientProp: the whole run but
  - + APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
read 26 APP_Application: the whole run but
  - + APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [OFF]
  -   messageId=0x530002FC text=Archive configuration value changed from [0] to [4]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [6]
  - alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nLog storage policy set to [Gold Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=OFF
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4 text=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=3 text=Gold Policy
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
  + error CommandLineSubclient::getCommandLineAppId: access to APP_Application.id is prohibited
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Unable to get appid for command line subclient.
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Log storage policy set to [Gold Policy]]
read 27 APP_Application: as the whole run
read 28 APP_InstanceName: as the whole run
read 29 APP_Application: the whole run but
  - + APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
  -   messageId=0x530002F8 text=Compression location changed from [Client] to [OFF]
  -   messageId=0x530002FC text=Archive configuration value changed from [0] to [4]
  -   messageId=0x530002FB text=Network throttle changed from [0] to [6]
  - alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  + alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nLog storage policy set to [Gold Policy]
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=14 sequence=3
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=Client
  -   eventMessageId=0x4A00003F commentMessageId=0x530002F8 argumentType=11 sequence=3 text=OFF
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=14 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FC argumentType=11 sequence=4 text=4
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=14 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5
  -   eventMessageId=0x4A00003F commentMessageId=0x530002FB argumentType=11 sequence=5 text=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=6
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=3
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=3 text=Gold Policy
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Unable to get appid for command line subclient.
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Log storage policy set to [Gold Policy]]
read 30 APP_InstanceName: as read 29 APP_Application
read 31 APP_Application: as read 29 APP_Application
read 32 APP_SubClientProp: as read 29 APP_Application
read 33 APP_ArchConfig: as the whole run
read 34 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error getting applications: [-1].
read 35 APP_Application: as the whole run
read 36 APP_InstanceName: as the whole run
read 37 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 38 APP_InstanceName: as read 37 APP_Application
read 39 APP_Application: the whole run but
  - - APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Errorcode [23] returned from isDeleted.
read 40 APP_Application: as the whole run
read 41 APP_SubClientProp: as the whole run
read 42 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[0], LogSP[3]
read 43 SMDataSetToSubClientMap: as the whole run
read 44 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 45 archGroup: as the whole run
read 46 archGroup: as the whole run
read 47 APP_Application: as the whole run
read 48 APP_InstanceName: as the whole run
read 49 APP_Application: as read 37 APP_Application
read 50 APP_InstanceName: as read 37 APP_Application
read 51 APP_Application: the whole run but
  - - APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Errorcode [23] returned from isDeleted.
read 52 APP_Application: as the whole run
read 53 APP_SubClientProp: as the whole run
read 54 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[0], LogSP[3]
read 55 SMDataSetToSubClientMap: as the whole run
read 56 JMJobStats: as read 44 JMJobStats
read 57 archGroup: as the whole run
read 58 archGroup: as the whole run
read 59 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Gold Policy]
  - alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to [Gold Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  + alert alertId=3021 condition=7 whomId=1 comments=Fail-over to the storage policy's data paths turned on\nEncryption changed from [None] to [Network only]\nCompression location changed from [Client] to [OFF]\nArchive configuration value changed from [0] to [4]\nNetwork throttle changed from [0] to [6]\nLog storage policy set to []
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6 text=Gold Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=6
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to [Gold Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Fail-over to the storage policy's data paths turned on; Encryption changed from [None] to [Network only]; Compression location changed from [Client] to [OFF]; Archive configuration value changed from [0] to [4]; Network throttle changed from [0] to [6]; Log storage policy set to []]
read 60 APP_Application: the whole run but
  - + APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
  - + APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Error getting applications: [23].
read 61 APP_Application: as the whole run
read 62 APP_InstanceName: as the whole run
read 63 APP_Application: the whole run but
  - + APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
  - + APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
  + + APP_SubclientDataPath id=1 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to get ApplicationId.
read 64 APP_InstanceName: as read 63 APP_Application
read 65 APP_Application: as the whole run
read 66 APP_InstanceName: as the whole run
read 67 APP_Application: the whole run but
  - + APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to get ApplicationId.
read 68 APP_InstanceName: as read 67 APP_Application
read 69 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::returnDefaults: Error getting default backupset [-1].
error EvAppMgr::onMsgSetInformixInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[3] instance[14]
read 70 APP_BackupSetName: as read 69 APP_Application
read 71 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::returnDefaults: Error getting default subclient [-1].
error EvAppMgr::onMsgSetInformixInstanceProperties: failed to get default backupset and subclient for halvorn[2] client[5] apptype[3] instance[14]
read 72 APP_Application: as the whole run
read 73 APP_InstanceName: as the whole run
read 74 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to get ApplicationId; halvorn=2 client=5 appType=3 instance=14 backupSet=32 subClient=6.
read 75 APP_InstanceName: as read 74 APP_Application
read 76 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error [the server's own client server is not known: the client 0 does not exist] returned from executeRemoteCommand [SrvIfxAgent.exe]
read 77 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The database agent on the server could not check the instance.
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=4 value=4 networkThrottle=6
+ APP_SubClientProp id=2 componentNameId=7 attrName=FailOverToSPdataPaths:1 attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=EncryptionFlag attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubclientDataPath id=1 subclientId=6 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_SubclientDataPath id=2 subclientId=7 dataPathId=41 kind=4 copyId=0 archGroupId=0 flags=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Informix Version still blank; will request again with DBSTATUS.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error [the server's own client server is not known: access to APP_Client.id is prohibited] returned from executeRemoteCommand [SrvIfxAgent.exe]
)"},
        // ifx1 as the modify before left it.
        {"a delete", false, removal, R"(whole, 18 reads:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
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
error EvAppMgr::onMsgSetInformixInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: as the whole run
read 5 APP_jOVType: as the whole run
read 6 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
error EvAppMgr::onMsgSetInformixInstanceProperties: Wrong input parameters to delete instance [ifx1]. Received halvornId=2 clientId=5 appTypeId=3 instanceId=0 
read 7 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed lookup; instance=14
read 8 APP_Application: as read 7 APP_InstanceName
read 9 APP_InstanceProp: as read 7 APP_InstanceName
read 10 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error getting applications: [-1].
read 11 APP_Application: as the whole run
read 12 APP_InstanceName: as the whole run
read 13 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to get ApplicationId.
read 14 APP_InstanceName: as read 13 APP_Application
read 15 APP_Application: as the whole run
read 16 APP_InstanceName: as the whole run
read 17 APP_Application: the whole run but
  - answer: legacy, result 0
  - status code 1 request 0x29: 
  + answer: legacy, result 1
  + status code 0 request 0x29: The instance properties could not be set.
  - - APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + error EvAppMgr::onMsgSetInformixInstanceProperties: Failed to get ApplicationId.
read 18 APP_InstanceName: as read 17 APP_Application
)",
         R"(whole, 3 writes:
answer: legacy, result 0
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
writes 1 2:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error(1) removing applicationId [19].
writes 3:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows:
- APP_Application id=7 clientId=5 appTypeId=3 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetInformixInstanceProperties: Removing instance because unable to connect with these properties.
error EvAppMgr::onMsgSetInformixInstanceProperties: Error(1) removing applicationId [19].
)"},
    };
    // The cases run in table order. The sweeps leave the rows as they found them: ids start at 6
    // in each run, and the delete still finds logArchGrpID=0 although the modify before it sets 3.
    // A run that kept its changes would shift the ids in every later entry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the sweep starts, so the reads of this create are not among the 77 that are
        // counted for the modify.
        if (c.created) createdIfx1();
        // Published after createdIfx1, which publishes an agent of its own that is gone by now.
        // This one stays for all runs of the case and answers with 0, so a failure in the
        // transcript comes from a denied read or a refused write and not from the agent.
        auto agent = serverAgent(0);
        // A new sweep for each case, so the count of reads and writes starts over with the request
        // it belongs to.
        DeniedReadsSweep sweep;
        // One run of the request, returned as text. The sweep calls it again and again, first
        // undisturbed and then with a read or write refused, and adds rows, records and log to the
        // text that comes back. The captures are references, and both sweeps finish inside this
        // pass of the loop, while the case and the agent still exist.
        const auto run = [&] {
            // The agent keeps the messages of all runs. Remembering how many there were before the
            // send lets receivedSince report just the new ones. Without this, each entry would
            // repeat the commands of the runs before it, and no two entries would be equal.
            const size_t from = agent->received().size();
            const LegacyAnswer answer = send(c.items);
            // What the agent received stands right after the answer, in the line that begins with
            // "sent". A run that fails before the status command has no such line, and this is how
            // the transcript shows whether the agent was asked.
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*agent, from);
        };
        // The expected text also fixes the number and order of the reads. A change to the server
        // code that adds or drops a query therefore changes this transcript, even when the answer
        // and the stored rows stay the same.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // The delete is the request whose writes are swept too, because it works in steps that are
        // kept one by one and can stop between them.
        if (c.writes) {
            // The delete makes three writes. Refusing the first or the second leaves all rows in
            // place, so the command-line subclient and its property go together or not at all.
            // Refusing the third comes after that removal is final: the command-line subclient is
            // gone, the default one stays and the answer is a failure. The test with the trigger
            // shows the same result.
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace informix_instance_setter_test
