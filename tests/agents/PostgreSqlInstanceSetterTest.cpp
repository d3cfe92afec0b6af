/*
 * Drives the request that creates or modifies a PostgreSQL instance, using GoogleTest and a fake
 * browse agent published as alpha.lan. A test builds a console request out of numbered items,
 * sends it, and then checks the answer, the messages the agent got, the stored rows, the audits,
 * the alerts and the log. The agent's reply decides how far a request gets, and the failing
 * requests are expected to leave the stored rows as they were. Later tests compare one whole text
 * made from snapshots taken before and after the send, so an unplanned row shows as well. A test
 * must publish its agent and keep it alive while it sends, and tables of cases that share a store
 * depend on their order.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/DatabaseInstanceFixture.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace postgre_sql_instance_setter_test {

// Message types exchanged with the browse agent. kInit is the record the fake agent waits for; the
// other three are types it can answer with. Both completed types let the request go on to the
// store, while kFailed turns the second field of the reply into the text of the answer. A type
// outside this set, such as the 0x5e000009 used in one case below, is answered as a reply of
// another kind and stores nothing.
constexpr uint32_t kInit = 0x5e000001, kCompleted = 0x5e000003, kCompletedWithVersion = 0x5e00000b,
                   kFailed = 0x5e000004;

// The helpers build on one another: agentReplying publishes an agent, createPg1 only builds a
// request, and createdPg1 uses both to leave a stored pg1 behind. A test that starts from
// createdPg1 still has to publish an agent of its own, because the one used there lives no longer
// than that call.
class PostgreSqlInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // A browse agent on alpha that answers every init record with `reply`.
    std::unique_ptr<ClientPeer> agentReplying(const PeerReply& reply) {
        // The two-argument form leaves the answer to the attach at its default, with which the
        // session starts. Tests that need the program not to start call browseAgent themselves
        // with 2 as a third argument.
        auto agent = browseAgent(kInit, reply);
        // The table of published names gets a raw pointer and so takes no ownership. The agent has
        // to outlive each send that may reach it, and a test that drops its agent must publish
        // another one, or an empty table, before it sends again.
        publish({{"alpha.lan", agent.get()}});
        // Ownership passes to the caller, which has to hold the result in a variable. If the
        // returned pointer were ignored, the agent would be destroyed at once while its address
        // was still published.
        return agent;
    }
    // A create of "pg1" with the values the console sends for a new instance.
    RequestItems createPg1() {
        // The arguments after the agent type are the operation, the instance id and the name.
        // Operation 1 creates, so the id is 0 and the name says what to make; the modifies below
        // pass 3 with a stored id and an empty name. Operation 2 is a delete, which this setter
        // refuses.
        RequestItems items = request(kPostgreSql, 1, 0, "pg1");
        // The port travels as text and is stored as text, so later comparisons are between strings
        // such as "5432" and "5433". The same two values come back in the agent's init record, at
        // index 9 for the port and index 7 for the data directory.
        items.text(itemId(Item::PostgreSqlPort), "5432").text(itemId(Item::PostgreSqlDataDirectory), "/var/pg");
        // The user name is sent sealed like a password but is stored and passed to the agent in
        // the clear: the Unix User row and the second init field both read postgres. A value that
        // is not sealed cannot be opened, which a later test relies on.
        sealedItem(items, Item::SybaseIqUnixUserCredential, "postgres");
        // The password keeps its sealed form in the store and on the way to the agent. Its clear
        // text begins with s3cret so that the create test can search the store and the log for
        // that piece.
        sealedItem(items, Item::SaPassword, "s3cret-sa");
        // Nothing has been sent yet. Callers add further items to the returned request, such as
        // policies and standby options, or send it unchanged to repeat the same create.
        return items;
    }
    // Leaves a stored pg1 and returns its id, with the traces of the create removed. The checks
    // are EXPECT and not ASSERT because GoogleTest's ASSERT macros return without a value and so
    // cannot be used in a function that returns one. A failed create therefore does not stop the
    // calling test: it goes on with id 0, and its later failures follow from that.
    uint64_t createdPg1() {
        // The third reply field, the version, is empty, so pg1 is stored without a PostgreSQL
        // Version row. Later outcomes depend on this: their logs report the version as not found,
        // and the first version stored appears as a new row with no old one. The variable also
        // keeps the agent alive through the send below.
        auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
        // Runs the whole create, agent check included, so pg1 gets the rows a console request
        // would give it and not rows written by hand.
        const LegacyAnswer answer = send(createPg1());
        // Status 1 is success and 0 the general failure. The status text is printed with a
        // mismatch because it carries the reason for the refusal.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        // The answer is not used to learn the id; it is looked up by name in the store. This also
        // shows that the create stored the instance under the name given in the request.
        const uint64_t instance = instanceNamed("pg1");
        // An id of 0 means that no instance has the name. The tests below use the same convention
        // to show that a create or a rename left nothing under a name.
        EXPECT_NE(instance, 0u);
        // Drops the audit and alert of the create, so that a test which lists or counts them
        // afterwards sees only what its own requests recorded. Without this, the check that an
        // unchanged modify records nothing would find the entries of the create.
        forgetAuditsAndAlerts();
        // In a freshly seeded store this is 14, the id that the expected texts below contain.
        // Instance 13 also exists there and belongs to another client.
        return instance;
    }
};

// A create: the agent checks the record, then the instance comes with its
// dump and file-system backup sets, their default subclients, the policies
// and settings, answered once with status 1.
TEST_F(PostgreSqlInstanceSetterTest, CreatesTheInstanceWithBothBackupSetsAfterTheCheck) {
    // The version comes in the third field and the request itself asks for none, so a stored 15.4
    // can only have come from the agent. The second field is a message, which the setter writes to
    // its log.
    auto agent = agentReplying(agentRecord(kCompletedWithVersion, {"", "ready", "15.4"}));
    // Starts from the plain create and adds the optional parts, so that one request covers
    // policies, streams and standby options together.
    RequestItems items = createPg1();
    // Data policy 3 should reach both default subclients, log policy 1 only the one in the
    // file-system backup set, and the 4 log streams both. The standby options are split over two
    // items of the same id. Neither half can be read as XML alone, so finding both attributes
    // stored later shows that the pieces were joined in the order sent.
    items.u32(itemId(Item::SubclientDataPolicy), 3)
        .u32(itemId(Item::Db2ArchiveGroup), 1)
        .u32(itemId(Item::LogBackupStreams), 4)
        .text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions isStandbyBackupEnabled=\"1\" ")
        .text(itemId(Item::PostgreSqlStandbyOptions), "useMasterForDataBackup=\"1\" />");
    // Created before the send so that it covers the whole run, the agent session included. A
    // capture started later could miss a password written early on.
    EvLogCapture log;
    // The answer holds the frames sent back to the console. The stored rows are read separately
    // below, since a good status alone does not show what was kept.
    const LegacyAnswer answer = send(items);

    // This has to stop the test on failure, because status and text are read from the answer next.
    // More than one frame would mean that the console was answered twice for one request.
    ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
    // With 1 the create went through as a whole. The failing create further down gets 0 and leaves
    // no instance, so the status and the store are expected to agree.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    // The id is needed by almost every query that follows, as the rows of subclients and
    // properties refer to the instance by number.
    const uint64_t instance = instanceNamed("pg1");
    // Ends the test when the instance is missing. Otherwise the queries below would run with id 0
    // and report a row of misleading differences in place of the one real cause.
    ASSERT_NE(instance, 0u);

    // One session consists of two messages: first the start of the agent program with its
    // arguments, then the init record with the values to check. The indexes 0 and 1 below follow
    // that order.
    const std::vector<PeerMessage> received = agent->received();
    // Must hold before received[0] and received[1] are read, as indexing past the end of a vector
    // is undefined. It also shows that a create opens a single session.
    ASSERT_EQ(received.size(), 2u);
    // The argument tells the agent that the instance is new. A modify passes -modify in the same
    // place, which the next test checks.
    EXPECT_NE(received[0].payload.find("-new"), std::string::npos);
    // The program name with its .exe ending is part of the start command. The same full name
    // appears in the answers given when the agent cannot be reached.
    EXPECT_NE(received[0].payload.find("PostgreSQLBrowseAgent.exe"), std::string::npos) << "a Windows client";
    // Splits the init record into its text fields. The order is fixed, so the checks below address
    // fields by position: 1 is the user, 3 the password, 7 the data directory, 9 the port and 10
    // the NT password.
    const std::vector<std::string> init = recordTexts(received[1].payload);
    // Thirteen fields are expected whether or not the request filled them. The exact count is
    // checked first because the positions below mean nothing if a field was added or left out, and
    // because index 10 has to exist.
    ASSERT_EQ(init.size(), 13u);
    // A modify that carries item 2011 fills this field with the new name, as the next test shows
    // with pg-renamed. The name of a new instance is not passed this way.
    EXPECT_EQ(init[0], "") << "no item 2011: the agent gets no name, the instance is named by item 4006";
    // The user name was sealed in the request and arrives opened, so it is compared directly,
    // unlike the passwords.
    EXPECT_EQ(init[1], "postgres");
    // The field is opened before it is compared. Comparing it directly would fail, because the
    // agent gets the sealed form and not s3cret-sa itself.
    EXPECT_EQ(clearPassword(init[3]), "s3cret-sa") << "the stored form goes to the agent";
    // The data directory is passed on exactly as it was sent, with its forward slashes, though the
    // client here is a Windows one.
    EXPECT_EQ(init[7], "/var/pg");
    // The agent is given the port of the request, so that it checks the values about to be stored.
    // In a modify this is the new port, not the stored one.
    EXPECT_EQ(init[9], "5432");
    // The sealed form of an empty password is not an empty text, as the non-empty NT Password row
    // in the create snapshot further down also shows. The field is therefore opened first and only
    // the result is compared with the empty string.
    EXPECT_EQ(clearPassword(init[10]), "") << "no NT password: the stored form of an empty one";

    // Builds one line per subclient as backup set, subclient, status bit, data policy and log
    // policy. Masking with 8 leaves out the other status bits, so the field reads 8 when the bit
    // is set and 0 when it is not. Ordering by id makes the order of creation part of the test:
    // the dump set comes first. Its line ends in 3:0 and the file-system line in 3:1, so log
    // policy 1 went to the file-system subclient alone.
    EXPECT_EQ(column("SELECT b.name || ':' || a.subclientName || ':' || (a.subclientStatus & 8) || ':' || "
                     "a.dataArchGrpID || ':' || a.logArchGrpID FROM APP_Application a JOIN APP_BackupSetName b "
                     "ON b.id = a.backupSet WHERE a.instance = " +
                     std::to_string(instance) + " ORDER BY a.id"),
              (std::vector<std::string>{std::string(DefaultDumpBackupSetName) + ":default:8:3:0",
                                        std::string(DefaultFSBackupSetName) + ":default:8:3:1"}));
    // Each default subclient gets one content entry, the root path. The literal with two
    // backslashes is a single backslash in the stored value. No ordering is needed, because the
    // two expected rows are equal.
    EXPECT_EQ(column("SELECT c.path FROM APP_EntityContent c JOIN APP_Application a ON a.id = c.ownerId WHERE "
                     "a.instance = " +
                     std::to_string(instance)),
              (std::vector<std::string>{"\\", "\\"}));
    // The stream count is kept with the subclients, not with the instance, so one item in the
    // request becomes two rows. A count of 1 would mean that one of the two backup sets was passed
    // over.
    EXPECT_EQ(number("SELECT count(*) FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId "
                     "WHERE a.instance = " +
                     std::to_string(instance) + " AND p.attrName = 'LogBackupStreams' AND p.attrVal = '4'"),
              2);
    // The value is the text from the request. No earlier row exists for a new instance, which is
    // why the audit below shows an empty old value for it.
    EXPECT_EQ(instanceProperty(instance, "Port"), "5432");
    // createPg1 sends no version item, so there is no value in the request that could be mistaken
    // for this one. What happens when both sides name a version is covered by a separate test.
    EXPECT_EQ(instanceProperty(instance, "PostgreSQL Version"), "15.4") << "the agent's version";
    // Opening the stored value and getting the original back shows that the password was neither
    // stored twice sealed nor replaced by an empty one.
    EXPECT_EQ(clearPassword(instanceProperty(instance, "SA Password")), "s3cret-sa");
    // This attribute was in the first of the two pieces of standby text, the next one in the
    // second. Both must be found for the joining to have worked.
    EXPECT_EQ(instanceProperty(instance, "Standby Backup Enabled"), "1");
    // Comes from the second piece, which begins in the middle of the XML element. If the later
    // item had replaced the earlier one, the text could not have been read at all.
    EXPECT_EQ(instanceProperty(instance, "Use Master For Data Backup"), "1");
    // The request does not name a role; it follows from the standby options. An instance that
    // takes backups from a standby gets role 1, and the standby itself gets 2, as the pg2 case
    // further down shows. A create without standby options stores no such row.
    EXPECT_EQ(instanceProperty(instance, "DB Role"), "1");

    // Looks at the property rows of all instances and includes superseded ones, since neither the
    // instance nor the modified column is restricted. A clear password would be found even if a
    // later row had replaced it.
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%s3cret%'"), 0);
    // Searches for the common beginning of the password, so a log line that cut the value short
    // after those letters would be caught too.
    EXPECT_FALSE(log.contains("s3cret")) << "no clear password in the log";
    // The first line is the operation, the next three name client, agent type and instance, and
    // the rest are the changes in the order they were recorded. Old values are empty or 0 because
    // the instance is new. The password line carries no value, the version supplied by the agent
    // has no line, and of the two policies only the log policy is listed. Comparing the whole list
    // also fails on an extra or reordered entry.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "5400011A user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (PostgreSQL)",
                                    "  550000CF 0 0 0x550000CF (pg1)",
                                    "  53000331 0 0 Port changed from [] to [5432]",
                                    "  53000334 0 0 Data directory changed from [] to [/var/pg]",
                                    "  5300024F 0 0 User name changed from [] to [postgres]",
                                    "  5300023D 0 0 Password changed",
                                    "  5300060E 0 0 Standby backup enabled",
                                    "  53000611 0 0 The master is used for data backups",
                                    "  530001FB 0 0 Log storage policy set to [Default Policy]",
                                    "  5300020B 0 0 Log backup streams changed from [0] to [4]",
                                }));
}

// A modify starts from the stored values: only what differs is recorded,
// and the name of item 2011 goes to the agent and the audit, not the store.
TEST_F(PostgreSqlInstanceSetterTest, ModifyRecordsRealChangesAndRenamesOnlyForTheAgent) {
    // pg1 now has port 5432, no version, and no audit or alert left over. The differences expected
    // below are measured against these stored values.
    const uint64_t instance = createdPg1();
    // One agent serves all requests of this test and collects their messages in one growing list.
    // That is why later checks count from the end of the list or compare its size.
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));

    // A modify addresses the instance by its id and leaves the name empty. The cast is needed
    // because ids are handled as 64-bit numbers while the request carries 32 bits.
    RequestItems unchanged = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    // The same port that createdPg1 stored. The item is present but makes no difference, which is
    // the point of this request.
    unchanged.text(itemId(Item::PostgreSqlPort), "5432");
    // Sending a value that is already stored is a success and not an error, so the console may
    // send back a full form with nothing edited.
    EXPECT_EQ(send(unchanged).reply.status(), 1u);
    // Alerts are tied to real differences and not to the presence of an item. The list is known to
    // be empty beforehand, because createdPg1 forgot what the create had recorded.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "no change: no alert";
    // Audits follow the same rule as alerts. If this list were not empty, the comparison further
    // down would also contain entries of this first request.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{}) << "no change: no audit";

    // A new request object is used, since items are added to a request and the port of the first
    // one would otherwise be sent along again.
    RequestItems changes = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    // Puts a change that is stored and one that is not into the same request. Port 5433 replaces
    // 5432 in the store, while the name in item 2011 must reach the agent, the alert and the audit
    // only.
    changes.text(itemId(Item::PostgreSqlPort), "5433").text(itemId(Item::InstanceEntry), "pg-renamed");
    // The answer is kept this time, so that a refusal can print its text with the failed check.
    const LegacyAnswer answer = send(changes);
    // Success covers both items, although the new name is not stored. The difference shows only in
    // the store, which is looked at next.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    // The stored port has moved on from 5432. This value counts as the old one for a later change.
    EXPECT_EQ(instanceProperty(instance, "Port"), "5433");
    // Looks for the new name and expects id 0. The last request of this test confirms it from the
    // other side, as its alert again gives pg1 as the old name.
    EXPECT_EQ(instanceNamed("pg-renamed"), 0u) << "the stored instance keeps its name";
    // The last message of the latest session is its init record, and field 0 holds the name from
    // item 2011. In a create, which has no such item, the same field is empty.
    EXPECT_EQ(recordTexts(agent->received().back().payload).at(0), "pg-renamed");
    // The message before the last one is the start command of the same session. Counting from the
    // end keeps this independent of whatever the first request sent.
    EXPECT_NE(agent->received().at(agent->received().size() - 2).payload.find("-modify"), std::string::npos);
    // The first line names the alert, the user and the entity; each further line is a message id
    // followed by its arguments. The port line ends with the old and the new value, 5432 and 5433.
    // The name line reads pg1 to pg-renamed although the store keeps pg1, so the alert reports
    // what was asked for.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1 halvorn 2 client 5 agent 125 instance 14",
                                    "  53000331 [1392509744] [5432] [5433]",
                                    "  530001B9 [pg1] [pg-renamed]",
                                }));

    // Standby options alone need no check.
    const size_t sessions = agent->received().size();
    // The request has no item that the agent would have to verify, such as a port or a password.
    // The size of the message list was noted just before as the point of comparison.
    RequestItems standby = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    // Switches a different option from the one used in the create test, so that this modify really
    // changes something.
    standby.text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions useMasterForLogBackup=\"1\" />");
    // The request succeeds without the agent having been asked, so success does not depend on a
    // session here.
    EXPECT_EQ(send(standby).reply.status(), 1u);
    // An unchanged count means that neither a start command nor an init record was sent. If the
    // setter began to check standby options with the agent, the list would grow by the two
    // messages of a session.
    EXPECT_EQ(agent->received().size(), sessions);
    // Shows that the skipped check did not also skip the store. Without this line the test would
    // pass for a setter that ignored the item.
    EXPECT_EQ(instanceProperty(instance, "Use Master For Log Backup"), "1");

    // A change recorded after a rename names the instance by its new name.
    forgetAuditsAndAlerts();
    // The traces of the earlier requests have just been dropped, so the alert list below holds
    // this request only.
    RequestItems renamedThenFlagged = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    // The order of the two items is what is tested. The name comes first, so the message about the
    // archive flag, which quotes the instance name, is made after the rename has been taken in.
    renamedThenFlagged.text(itemId(Item::InstanceEntry), "pg-other").u32(itemId(Item::PostgreSqlArchiveDelete), 1);
    // The status says nothing about the wording of the messages, so the alert is compared as a
    // whole next.
    EXPECT_EQ(send(renamedThenFlagged).reply.status(), 1u);
    // The rename line gives pg1 as the old name, which is still the stored one despite the earlier
    // rename to pg-renamed. The flag line already says pg-other. The two together show that
    // messages use the name as it stands at that point in the request.
    EXPECT_EQ(recordedAlerts(),
              (std::vector<std::string>{"alert 3021 condition 7 user 1 halvorn 2 client 5 agent 125 instance 14",
                                        "  530001B9 [pg1] [pg-other]", "  530003D2 [1392509744] [pg-other]"}));
}

// What the agent or the request says decides the one answer, and nothing
// is stored unless the agent completed.
TEST_F(PostgreSqlInstanceSetterTest, AnswersEachOutcomeOnceAndStoresNothingOnFailure) {
    // A stored instance is needed for two purposes: the modifies have something to change, and the
    // repeated create has a name to collide with.
    const uint64_t existing = createdPg1();
    // One row pairs a situation with the answer it must get. Both the agent and the request can be
    // the cause of a failure, so a row holds a reply as well as the items to send.
    struct Case {
        // More than a label: the loop compares this text to pick the one case whose agent program
        // must refuse to start. Rewording that name would silently turn the case into an ordinary
        // session.
        const char* name;
        bool agent;  // a browse agent on alpha
        // What the agent answers to the init record. It is not used when no agent is published,
        // and a default-made reply stands for an agent that sends nothing usable back.
        PeerReply reply;
        // A copy of a request built beforehand, so several cases can share the same modify without
        // influencing each other.
        RequestItems items;
        // The refusal of the agent has a status of its own, 4444. The other failures in this table
        // have 0 and are told apart by their text.
        uint32_t status;
        // A std::string and not a character pointer, because most of the texts are put together at
        // run time by textOf and a pointer into such a result would not outlive the row.
        std::string text;
        // True for the agent's refusal alone. In the other cases no audit is expected.
        bool records;  // an alert and an audit of the refused values
    };
    // Exactly the request that created pg1 before, so the name is taken when it is sent again.
    RequestItems retry = createPg1();
    // Shared by five cases that differ only in how the agent behaves. With the request held
    // constant, the differences in the answers can be put down to the agent.
    RequestItems modify = request(kPostgreSql, 3, static_cast<uint32_t>(existing), "");
    // Port 6000 differs from the stored 5432. If a failure were overlooked, the property row would
    // change and the comparison with the earlier rows would fail; with an unchanged port the test
    // could not tell.
    modify.text(itemId(Item::PostgreSqlPort), "6000");
    // Put together by hand because the request helper puts in an operation: the logs in this file
    // show its requests beginning with elements 8529, 6999 and 4001, the last being the operation.
    // Here that element has to be absent.
    RequestItems noOperation;
    // Five 32-bit values, 20 bytes in all. The second and third name the client and the agent
    // type, so the request is addressed properly and the absent operation is the remaining cause
    // of the refusal.
    const uint32_t header[5] = {2, kClient, kPostgreSql, 0, 0};
    // The header is added as raw bytes, so its size is passed in bytes and not in elements. The
    // name pg2 is not in use, which rules out a refusal for an existing name.
    noOperation.u32(itemId(Item::PropertyRequest), PropertyChange::InstanceProperties)
        .add(itemId(Item::InstanceHeader), header, sizeof header)
        .text(itemId(Item::SubclientInstanceName), "pg2");
    // Instance 13 belongs to another client than the one the request is addressed to. The id is a
    // real one, so this covers the mismatch between instance and client and not merely an unknown
    // id.
    RequestItems foreign = request(kPostgreSql, 3, 13, "");
    // Gives the foreign request a real change to carry. The rows compared in the loop are not
    // limited to one instance, so a changed port on instance 13 would be noticed too.
    foreign.text(itemId(Item::PostgreSqlPort), "6000");
    // Three groups. The refusal of the agent passes its own text and status 4444 on to the
    // console. A wrong, absent or unanswered agent gives a text of the setter, and the three ways
    // of not reaching it share one text, so only the log can tell them apart. In the last four the
    // agent would complete, but the request itself is refused: a taken name, an instance of
    // another client, no operation, and operation 2, whose number is quoted in the answer.
    const Case cases[] = {
        {"the agent refuses", true, agentRecord(kFailed, {"", "cannot connect to 5433", ""}), modify, 4444,
         "cannot connect to 5433", true},
        {"a reply of another type", true, agentRecord(0x5e000009, {"", "", ""}), modify, 0,
         textOf(Msg::AgentProgramAnsweredOtherKind, {"PostgreSQLBrowseAgent"}), false},
        {"no agent on the client", false, PeerReply(), modify, 0,
         textOf(Msg::AgentProgramNotReached, {"alpha.lan", "PostgreSQLBrowseAgent.exe"}), false},
        {"the agent program does not start", true, PeerReply(), modify, 0,
         textOf(Msg::AgentProgramNotReached, {"alpha.lan", "PostgreSQLBrowseAgent.exe"}), false},
        {"the agent closes the session unanswered", true, PeerReply(), modify, 0,
         textOf(Msg::AgentProgramNotReached, {"alpha.lan", "PostgreSQLBrowseAgent.exe"}), false},
        {"the instance exists already", true, agentRecord(kCompleted, {"", "", ""}), retry, 0,
         textOf(Msg::InstanceNameExists), false},
        {"an instance of another client", true, agentRecord(kCompleted, {"", "", ""}), foreign, 0,
         textOf(Msg::InstancePropertiesNotSet), false},
        {"no operation item", true, agentRecord(kCompleted, {"", "", ""}), noOperation, 0,
         textOf(Msg::InstancePropertiesNotSet), false},
        {"delete is not the newer style's", true, agentRecord(kCompleted, {"", "", ""}),
         request(kPostgreSql, 2, static_cast<uint32_t>(existing), ""), 0,
         "The PostgreSQL instance setter does not carry out operation [2].", false},
    };
    // The cases run against one store. Because each is expected to leave the rows unchanged, pg1
    // still has port 5432 for the next case and the order does not matter here.
    for (const Case& c : cases) {
        // Adds the name of the case to the failures reported within this pass; without it the
        // shared checks below would not show which row of the table they belong to.
        SCOPED_TRACE(c.name);
        // Declared ahead of the branches so that it lives until the end of the pass. Were it local
        // to a branch, the published pointer would dangle by the time the request is sent.
        std::unique_ptr<ClientPeer> agent;
        // Three ways to set up the client: no agent at all, an agent whose program does not start,
        // and one that starts and gives the reply of the case.
        if (!c.agent) {
            // Publishing an empty table matters because the agent of the pass before has been
            // destroyed while its address was still listed. It also makes alpha.lan unreachable,
            // as the case requires.
            publish({});
        } else if (std::string(c.name) == "the agent program does not start") {
            // The third argument is the answer to the attach, and 2 means that there is no such
            // program. The init record is then not sent, so the reply given here plays no part.
            agent = browseAgent(kInit, c.reply, 2);
            // Done by hand, since agentReplying has no parameter for a refused attach.
            publish({{"alpha.lan", agent.get()}});
        } else {
            // The usual path, also taken by the case in which the agent closes the session
            // unanswered: that one starts normally and differs in its reply alone.
            agent = agentReplying(c.reply);
        }
        // Rows with modified 0 are the current values; a change stamps the old row and adds a new
        // one with 0. Joining instance, name and value into one text catches a changed value, an
        // added property and a removed one alike. Ordering by the text keeps the two lists
        // comparable.
        const std::vector<std::string> before =
            column("SELECT componentNameId || attrName || attrVal FROM APP_InstanceProp WHERE modified = 0 ORDER BY 1");
        // Counts the subclients of the whole store. A create that went too far would add two, one
        // for each backup set, even if it had stored no property yet.
        const int64_t applications = number("SELECT count(*) FROM APP_Application");
        // The single call under test; everything before it prepares the world of the case and
        // everything after it compares.
        const LegacyAnswer answer = send(c.items);
        // Needed before the status is read. Since ASSERT leaves the test function, a failure here
        // also skips the remaining cases.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        // Separates a refusal by the agent from a failure on the way to it or in the request.
        EXPECT_EQ(answer.reply.status(), c.status);
        // Compares the full text, with the names filled in, so a message that named the wrong
        // client or program would fail.
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // Must be the same query as the one that filled the earlier list, otherwise the comparison
        // would show differences that no request made.
        EXPECT_EQ(column("SELECT componentNameId || attrName || attrVal FROM APP_InstanceProp WHERE modified = "
                         "0 ORDER BY 1"),
                  before);
        // An unchanged count also covers the repeated create: it must not leave a second set of
        // subclients beside those of pg1.
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application"), applications);
        // One audit is expected for the refusal of the agent and none in the other cases. The
        // refused values are thus on record although nothing was stored. Counting works because
        // the table is emptied before the loop and after each pass.
        EXPECT_EQ(number("SELECT count(*) FROM EvGuiAudits"), c.records ? 1 : 0);
        // Brings the count back to 0 for the next case. If this were left out, the cases after the
        // first would find its audit and fail.
        forgetAuditsAndAlerts();
    }
}

// A session with the agent that fails answers the agent's unreached program
// and stores nothing; the log names the step that failed and why.
TEST_F(PostgreSqlInstanceSetterTest, ASessionThatFailsReadsWhole) {
    // The requests below modify this instance, so the log begins with the lookup of stored values
    // before the agent is approached.
    const uint64_t existing = createdPg1();
    // Only the answer to the attach differs between the cases; request and reply are the same in
    // both.
    struct Case {
        const char* name;
        uint32_t started;  // the attach's answer: 0 started
        // The whole result as one text: answer, changed rows, audits and alerts, then the log. The
        // log has to be part of it, because the answers of the two cases are identical.
        const char* outcome;
    };
    // In the first case the log ends with the refused attach; in the second it goes on to sending
    // and waiting and ends with a reply that is not a readable message. The lines with code 524289
    // come from reading pg1 and are not the failure: pg1 has no version, UNC user or UNC password
    // row, and each missing one is logged. Once a version is stored, as in a later test, its line
    // is gone.
    const Case cases[] = {
        {"the agent program does not start", 2, R"(answer: legacy, result 1
status code 0 request 0x29: The agent program [PostgreSQLBrowseAgent.exe] could not be reached on client [alpha.lan].
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: CKzNetwork::Attach_RemoteCommand() to [alpha.lan*alpha*0*0] returned error 0x80070002 the machine 'alpha.lan*alpha*0*0' refused the attach: no such program [Attach_RemoteCommand at CKzNetwork:110]
)"},
        {"the agent answers with no record", 0, R"(answer: legacy, result 1
status code 0 request 0x29: The agent program [PostgreSQLBrowseAgent.exe] could not be reached on client [alpha.lan].
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: ReceiveMessage from PostgreSqlBrowseAgent Failed.SessionError[0x8007000D the agent's message is not an XDR message [ReceiveXDRMessage at CKzNetwork:110]]
)"},
    };
    // Both cases are expected to change nothing, so the second finds pg1 as the first did and gets
    // the same opening log lines.
    for (const Case& c : cases) {
        // Names the case in a failure. The compared texts are long and share most of their lines,
        // so the difference alone would be hard to place.
        SCOPED_TRACE(c.name);
        // The fixture helper is not used because the answer to the attach has to vary. The empty
        // reply matters only in the second case, where the session starts and the answer turns out
        // to hold no record.
        auto agent = browseAgent(kInit, PeerReply(), c.started);
        // Replaces the agent of the pass before, which no longer exists, under the same name.
        publish({{"alpha.lan", agent.get()}});
        // Built anew in each pass, so no items pile up from one case to the next.
        RequestItems items = request(kPostgreSql, 3, static_cast<uint32_t>(existing), "");
        // A changed port is something the agent has to check. Standby options alone would be
        // stored without a session, and the failure under test would not happen.
        items.text(itemId(Item::PostgreSqlPort), "6000");
        // Taken after all preparation and directly before the send, so that the difference holds
        // the effects of the request and nothing else.
        const RowSnapshot before = RowSnapshot::take();
        // Kept in a variable so that the send is finished before the second snapshot is taken in
        // the comparison below.
        const LegacyAnswer answer = send(items);
        // Joins the answer with the difference between the two snapshots. The expected texts say
        // none for both rows and records, which is a stronger statement than checking the port
        // alone.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A create that fails after its instance was made leaves nothing behind,
// so the console's retry can create it.
TEST_F(PostgreSqlInstanceSetterTest, ACreateFailingHalfWayLeavesNothing) {
    // The agent agrees to the values, so the failure has to come from the storing that follows and
    // not from the check.
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
    // An ordinary create, the same as the one sent as a retry at the end. Only the item added next
    // makes it fail.
    RequestItems items = createPg1();
    // Policies are applied after the instance, its backup sets and its subclients have been made.
    // A bad log policy therefore fails at a point where there is already something to take back,
    // which a bad name or password would not do.
    items.u32(itemId(Item::Db2ArchiveGroup), 77);  // a log policy that does not exist
    // Named for what is expected of it. The same agent stays published for the retry.
    const LegacyAnswer refused = send(items);
    // A failure halfway through must still give one answer, neither none nor one for the step and
    // another for the whole.
    ASSERT_EQ(refused.reply.frames.size(), 1u);
    // The general failure status. The text is not compared here; what counts in this test is the
    // state of the store afterwards.
    EXPECT_EQ(refused.reply.status(), 0u);
    // The name must be free again, since an existing name is itself a reason to refuse a create.
    EXPECT_EQ(instanceNamed("pg1"), 0u);
    // 125 is the agent type that the alerts in this file show for PostgreSQL. No pg1 was stored
    // before, so the count must go back to 0; a leftover subclient would have no instance to
    // belong to.
    EXPECT_EQ(number("SELECT count(*) FROM APP_Application WHERE appTypeId = 125"), 0);
    // Reads property rows of all instances and all ages. Superseded rows would show too, so the
    // create must have been undone as a whole and not marked as deleted. The excluded Hidden
    // property was there before the test began.
    EXPECT_EQ(column("SELECT attrName FROM APP_InstanceProp WHERE attrName <> 'Hidden'"), std::vector<std::string>{})
        << "the seeded world's own property aside";

    // The practical proof that nothing is left: had the name or part of the instance stayed
    // behind, this create would be refused as already existing.
    EXPECT_EQ(send(createPg1()).reply.status(), 1u) << "the retry creates it";
}

// A closed session changes nothing and gets no answer of the setter.
TEST_F(PostgreSqlInstanceSetterTest, ClosedSessionChangesNothing) {
    // A willing agent is published on purpose. If it were absent, the create would fail for that
    // reason and the test would say nothing about the session.
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
    // The second argument sends the request under a session that has been closed. The result is
    // not looked at; the checks concern the store and the agent.
    send(createPg1(), kClosedSession);
    // The request is a complete and valid create, so the closed session is what keeps it from
    // being stored.
    EXPECT_EQ(instanceNamed("pg1"), 0u);
    // Not even a start command went out. This places the session check ahead of the contact with
    // the agent, so no program is started on a client for a request that will not be carried out.
    EXPECT_TRUE(agent->received().empty());
}

// Modifies of pg1 read whole, in order: the archive-delete flag on and off,
// the UNC account, pg2 made its standby and released again, and standby
// options that cannot be read.
TEST_F(PostgreSqlInstanceSetterTest, ModifiesReadWhole) {
    // The first instance, with id 14 in the expected rows. All cases of the table are requests to
    // modify it.
    const uint64_t instance = createdPg1();
    // Declared outside the block because the id is needed later, for the standby text and through
    // it for the case table.
    uint64_t second = 0;
    {
        // Lives for the inner block only. A new agent is published right after the block, before
        // the next request is sent.
        auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
        // A second instance on the same client, which can then serve as the standby of pg1. It
        // gets id 15.
        RequestItems items = request(kPostgreSql, 1, 0, "pg2");
        // A port of its own is enough for pg2; the cases touch only its role and standby
        // properties.
        items.text(itemId(Item::PostgreSqlPort), "5433");
        // Stops the test if pg2 is missing, since the standby cases would otherwise refer to
        // instance 0.
        ASSERT_EQ(send(items).reply.status(), 1u);
        // The id goes into the standby options as text and appears again in the expected rows as
        // componentNameId=15.
        second = instanceNamed("pg2");
        // Removes what the second create recorded. The cases compare snapshots anyway, so this
        // leaves the starting state plain and not merely equal on both sides.
        forgetAuditsAndAlerts();
    }
    // Serves the whole table. It reports completion with an empty version, so none of the modifies
    // stores a version row that would clutter the outcomes.
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
    // The standby is named by instance id in a nested element, while the flag is an attribute of
    // the outer one. With id 15 the inner part reads instanceId="15".
    const std::string standbyOnPg2 =
        "<App_DBStandbyOptions isStandbyBackupEnabled=\"1\"><standbyInstance instanceId=\"" + std::to_string(second) +
        "\" /></App_DBStandbyOptions>";
    // A case holds what to add to a modify of pg1 and the complete text that must result.
    struct Case {
        const char* name;
        // A function and not a finished request, so that it runs when its turn comes. One case
        // needs this: it alters a stored row first, and that must not happen while the table is
        // being built.
        std::function<void(RequestItems&)> items;
        // Times and sealed passwords are written as fixed marks, which keeps the text the same
        // from run to run. Backslashes and line breaks are written as escapes, so a path with one
        // backslash shows two inside the raw string.
        const char* outcome;
    };
    // The cases run in this order on one store and build on each other: the row with id 26 added
    // by the first is superseded in the second, and the standby made in the fourth is released in
    // the fifth. A change never overwrites a value. The old row disappears with modified=0 and
    // returns with a time, and a new row holds the current value. Adding, removing or moving a
    // case therefore shifts the row ids in the later texts.
    const Case cases[] = {
        {"archive delete on", [](RequestItems& r) { r.u32(itemId(Item::PostgreSqlArchiveDelete), 1); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=26 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530003D2 text=Archived logs of [pg1] are deleted after backup
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Archived logs of [pg1] are deleted after backup
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=11 sequence=1 text=pg1
)"},
        {"archive delete 2 is off", [](RequestItems& r) { r.u32(itemId(Item::PostgreSqlArchiveDelete), 2); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=26 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=26 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=27 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530003D3 text=Archived logs of [pg1] are kept after backup
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Archived logs of [pg1] are kept after backup
  eventMessageId=0x4A00003F commentMessageId=0x530003D3 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003D3 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003D3 argumentType=11 sequence=1 text=pg1
)"},
        {"the UNC account",
         [this](RequestItems& r) {
             // The C++ literal holds one backslash. The user name is sealed for the way but stored
             // readable, and the audit quotes it as the new value with an empty old one.
             sealedItem(r, Item::PostgreSqlUncUserCredential, "corp\\unc");
             // Stored in sealed form under UNC Password. The audit and the alert say that a
             // password changed and give no value, neither old nor new, which is the same rule as
             // for the SA password.
             sealedItem(r, Item::UncPassword, "unc-secret");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=28 componentNameId=14 attrName=UNC Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=29 componentNameId=14 attrName=UNC User attrType=1 attrVal=corp\\unc created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530005DD text=UNC user changed from [] to [corp\\unc]
  messageId=0x5300023D text=Password changed
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=UNC user changed from [] to [corp\\unc]\nPassword changed
  eventMessageId=0x4A00003F commentMessageId=0x530005DD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DD argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530005DD argumentType=11 sequence=1 text=corp\\unc
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=8 sequence=2
)"},
        {"pg2 as standby", [&](RequestItems& r) { r.text(itemId(Item::PostgreSqlStandbyOptions), standbyOnPg2); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=30 componentNameId=14 attrName=DB Role attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=31 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=32 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=33 componentNameId=15 attrName=DB Role attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=34 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=35 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=15 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x5300060E text=Standby backup enabled
  messageId=0x5300060F text=Standby instance changed from [0] to [15]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Standby backup enabled\nStandby instance changed from [0] to [15]
  eventMessageId=0x4A00003F commentMessageId=0x5300060E argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060E argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=15
)"},
        {"the standby released",
         [](RequestItems& r) {
             // Turning the option off without naming an instance releases the standby on both
             // sides. On pg2 the standby flag and the primary id go to 0, and on pg1 the enabled
             // flag and the standby id do, the latter from 15. The role rows of both instances are
             // not among the changes and keep their values.
             r.text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions isStandbyBackupEnabled=\"0\" />");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=31 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=32 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=14 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=34 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=35 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=15 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=31 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=32 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=14 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=34 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=1 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=35 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=15 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=36 componentNameId=15 attrName=Standby Instance attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=37 componentNameId=15 attrName=Primary Instance Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=38 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=39 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x5300060D text=Standby backup disabled
  messageId=0x5300060F text=Standby instance changed from [15] to [0]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Standby backup disabled\nStandby instance changed from [15] to [0]
  eventMessageId=0x4A00003F commentMessageId=0x5300060D argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060D argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2 text=15
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=2
)"},
        {"standby options that cannot be read",
         [](RequestItems& r) { r.text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions"); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
)"},
        {"a standby no longer stored is let go",
         [&](RequestItems& r) {
             // Makes pg1 point to an instance 99 that does not exist. The restriction to modified
             // = 0 touches the current row only, not its history. Since this runs before the
             // snapshot is taken, the alteration itself is not counted as a change; the old row
             // simply reads 99 in the outcome.
             sql("UPDATE APP_InstanceProp SET attrVal = '99' WHERE componentNameId = ?1 AND attrName = 'Standby "
                 "Instance Id' AND modified = 0",
                 {instance});
             // The same release as in the case before last. With no instance 99 to update, only
             // the row of pg1 changes, from 99 to 0, and the request still succeeds. The enabled
             // flag is already 0 and so causes neither a row nor a message.
             r.text(itemId(Item::PostgreSqlStandbyOptions), "<App_DBStandbyOptions isStandbyBackupEnabled=\"0\" />");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=39 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=99 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=39 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=99 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=40 componentNameId=14 attrName=Standby Instance Id attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x5300060F text=Standby instance changed from [99] to [0]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Standby instance changed from [99] to [0]
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=1 text=99
  eventMessageId=0x4A00003F commentMessageId=0x5300060F argumentType=8 sequence=1
)"},
        {"a user name that cannot be opened keeps the stored one, the walk going on",
         [](RequestItems& r) {
             // The text was not sealed, so it cannot be opened. For a user name this is passed
             // over: the stored name stays, no message is recorded for it, and the port that
             // follows is still changed from 5432 to 5440 with status 1.
             r.text(itemId(Item::SybaseIqUnixUserCredential), "not sealed").text(itemId(Item::PostgreSqlPort), "5440");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=8 componentNameId=14 attrName=Port attrType=1 attrVal=5432 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=41 componentNameId=14 attrName=Port attrType=1 attrVal=5440 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=Port attrType=1 attrVal=5432 created=<time> modified=<time> hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x53000331 text=Port changed from [5432] to [5440]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Port changed from [5432] to [5440]
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1 text=5432
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1 text=5440
)"},
        {"a password that cannot be opened fails the change",
         [](RequestItems& r) {
             // The opposite rule for passwords: one that cannot be opened fails the whole request.
             // The port stands before it and is valid, yet 5441 is not stored, so changes are not
             // kept item by item as the request is read.
             r.text(itemId(Item::PostgreSqlPort), "5441").text(itemId(Item::SaPassword), "not sealed");
         },
         R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
)"},
    };
    // No world is restored between the passes. Each case meets the rows the ones before it left,
    // as the running row ids in the expected texts show.
    for (const Case& c : cases) {
        // Points to the case at fault. When an early case goes wrong, the later ones often fail
        // too because of shifted ids, so the first name reported is the one to look at.
        SCOPED_TRACE(c.name);
        // A fresh request to modify pg1, holding the address and the operation but no change yet.
        RequestItems items = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
        // Lets the case add its items. This must come before the snapshot, because a case may
        // prepare stored rows here as well.
        c.items(items);
        // Earlier audits and alerts are part of this snapshot, so they cancel out in the
        // difference and need not be forgotten between the cases.
        const RowSnapshot before = RowSnapshot::take();
        // One request per case; its effects are what lies between the two snapshots.
        const LegacyAnswer answer = send(items);
        // Uses the form without the log, as the expected texts have no log section. Changes in the
        // wording of log lines therefore do not touch this test, while rows, audits and alerts are
        // compared in full.
        EXPECT_EQ(
            outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            c.outcome);
    }
}

// A completed check that reports a version: the agent's version is stored
// when it names one, else the request's stays (an empty one changes nothing).
TEST_F(PostgreSqlInstanceSetterTest, TheAgentsVersionIsStoredOnlyWhenItNamesOne) {
    // pg1 starts without a version, since its agent reported an empty one. That is why the first
    // case adds a row without superseding another.
    const uint64_t instance = createdPg1();
    // A case sets a version in the request against one in the reply; the outcome shows which of
    // them was stored.
    struct Case {
        const char* name;
        const char* requested;  // item 14008
        const char* reported;   // the reply's third field
        // Includes the log, where the line with the response of the agent shows the version it
        // reported, empty in the first case and 16.2 in the second.
        const char* outcome;
    };
    // With 16.0 requested and nothing reported, 16.0 is stored. In the second case the request
    // says 17.0 and the agent 16.2: the new row holds 16.2, while audit and alert give the change
    // as 16.0 to 17.0, because they are worded from the request. The second case needs the first,
    // whose 16.0 is its old value. Its log also lacks the line about a version not found, as one
    // is stored by then.
    const Case cases[] = {
        {"an empty version keeps the request's", "16.0", "", R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=14 attrName=PostgreSQL Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530003C0 text=Version changed from [] to [16.0]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Version changed from [] to [16.0]
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=11 sequence=1 text=16.0
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] []
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Version changed from [] to [16.0]]
)"},
        {"a version of its own replaces the request's", "17.0", "16.2", R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_InstanceProp id=14 componentNameId=14 attrName=PostgreSQL Version attrType=1 attrVal=16.0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=PostgreSQL Version attrType=1 attrVal=16.0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=PostgreSQL Version attrType=1 attrVal=16.2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x530003C0 text=Version changed from [16.0] to [17.0]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Version changed from [16.0] to [17.0]
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=11 sequence=1 text=16.0
  eventMessageId=0x4A00003F commentMessageId=0x530003C0 argumentType=11 sequence=1 text=17.0
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [16.2]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Version changed from [16.0] to [17.0]]
)"},
    };
    // The order is fixed by the table, since the stored version is carried from the first pass
    // into the second.
    for (const Case& c : cases) {
        // Tells the two cases apart in a failure report; their expected texts agree in most lines.
        SCOPED_TRACE(c.name);
        // A new agent is needed in each pass because the reply is set when the agent is made. The
        // type stays the one that carries a version even where the version is empty, so an empty
        // field and not another message type is what is tested.
        auto agent = agentReplying(agentRecord(kCompletedWithVersion, {"", "ready", c.reported}));
        // The version is the only thing requested, so the rows in the outcome can be traced to it
        // alone.
        RequestItems items = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
        // The version item bears the name of another database type but is the one this setter
        // reads: the value is stored as PostgreSQL Version.
        items.text(itemId(Item::SybaseVersion), c.requested);
        // Follows the publishing of the agent and the building of the request, so the difference
        // begins with the send.
        const RowSnapshot before = RowSnapshot::take();
        // The version is checked with the agent before it is stored; the log shows the session
        // ahead of the line about setting the properties.
        const LegacyAnswer answer = send(items);
        // Compares everything at once, which also shows that the rejected number 17.0 does not
        // turn up in any stored row.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// A create with its policies, streams and standby options, and a modify of
// the stored instance's policies and settings, each with its reads denied
// in turn: each read's failure answered, or passed over where the setter
// goes on without it, and what the run kept.
TEST_F(PostgreSqlInstanceSetterTest, EachReadDeniedInTurn) {
    // A case is run many times over: once undisturbed, then once for each database read it makes,
    // with that read denied.
    struct Case {
        // Used for failure reports only. It has no influence on how the case is run.
        const char* name;
        bool created;  // pg1 stored first
        // Builds the request. For the create it calls a member of the fixture, so that lambda
        // captures this; the one for the modify needs nothing from outside.
        std::function<RequestItems()> items;
        // Begins with the undisturbed run and the number of its reads, then has an entry per
        // denied read with the table concerned. An entry is written in full, or as equal to the
        // whole run or to an earlier entry, or as a difference from the whole run. In such a
        // difference the outer sign compares the two runs and an inner one belongs to the row
        // line, so minus followed by plus means that a row normally added was not. One more read
        // in the setter renumbers the entries after it.
        const char* outcome;
        // Null, the default, skips the second sweep. Where it is given, the text has the same
        // form, with equal outcomes grouped under one heading. The modify makes 9 writes: a
        // refused first write answers with the refusal itself, and the second, third and fourth
        // end in an error from setting the streams. The last five end in one from updating the
        // properties. In none of them does a row remain.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // The create has to come first, since it needs the name pg1 to be free, and the modify stores
    // pg1 for itself afterwards. In both texts some denied reads fail the request and others do
    // not. A client name that cannot be read only leaves a blank in the audit, while a failed read
    // during the creation of the instance answers that it could not be created and keeps no row.
    // Lines about an unprocessed element do not mean that an item had no effect; element 4012 is
    // listed there and still sets the log policy.
    const Case cases[] = {
        {"a create", false,
         [this] {
             // Built inside the lambda, which runs in the loop, so each case gets a request made
             // for it at that time.
             RequestItems items = createPg1();
             // The same values as in the first create test, but with the standby options in a
             // single item. Policy 3 is first given to the file-system subclient for logs as well,
             // and only then does log policy 1 replace it. The entry for read 73 makes this
             // visible: with the lookup of the backup set denied, the create still succeeds and
             // the row keeps logArchGrpID=3.
             items.u32(itemId(Item::SubclientDataPolicy), 3)
                 .u32(itemId(Item::Db2ArchiveGroup), 1)
                 .u32(itemId(Item::LogBackupStreams), 4)
                 .text(itemId(Item::PostgreSqlStandbyOptions),
                       "<App_DBStandbyOptions isStandbyBackupEnabled=\"1\" useMasterForDataBackup=\"1\" />");
             // Returned by value, so the loop owns the request and can send it again for every
             // denied read.
             return items;
         },
         R"(whole, 107 reads:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=125 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=DumpBasedBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=33 name=FSBasedBackupSet refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=33 attrName=Default FS BackupSet attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_EntityContent id=1 ownerKind=4 ownerId=6 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_EntityContent id=2 ownerKind=4 ownerId=7 contentKind=0 contentType=1 path=\\ modified=<time>
+ APP_InstanceName id=14 name=pg1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=10 componentNameId=14 attrName=PostgreSQL Version attrType=1 attrVal=15.4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=14 attrName=SA User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=Socket File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=Standby Backup Enabled attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Unix User attrType=1 attrVal=postgres created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=Use Master For Data Backup attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=Write Ahead Archive Log Dir attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=DB Role attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=Binary Directory attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Config File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=Data Directory Path attrType=1 attrVal=/var/pg created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=Port attrType=1 attrVal=5432 created=<time> modified=0 hjpId=0
+ APP_JOVName id=5 clientId=5 appTypeId=125 status=0 refTime=0 modified=0 hjpId=0 hjpTime=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=FSSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x53000331 text=Port changed from [] to [5432]
  messageId=0x53000334 text=Data directory changed from [] to [/var/pg]
  messageId=0x5300024F text=User name changed from [] to [postgres]
  messageId=0x5300023D text=Password changed
  messageId=0x5300060E text=Standby backup enabled
  messageId=0x53000611 text=The master is used for data backups
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
  messageId=0x5300020B text=Log backup streams changed from [0] to [4]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 whomId=1 comments=Port changed from [] to [5432]\nData directory changed from [] to [/var/pg]\nUser name changed from [] to [postgres]\nPassword changed\nStandby backup enabled\nThe master is used for data backups\nLog storage policy set to [Default Policy]\nLog backup streams changed from [0] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1 text=5432
  eventMessageId=0x4A00003F commentMessageId=0x53000334 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000334 argumentType=8 sequence=2 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x53000334 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000334 argumentType=11 sequence=2 text=/var/pg
  eventMessageId=0x4A00003F commentMessageId=0x5300024F argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300024F argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300024F argumentType=11 sequence=3 text=postgres
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300060E argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300060E argumentType=8 sequence=5 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x53000611 argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x53000611 argumentType=8 sequence=6 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=7
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=7 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=8
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=8 text=4
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [] to [5432]; Data directory changed from [] to [/var/pg]; User name changed from [] to [postgres]; Password changed; Standby backup enabled; The master is used for data backups; Log storage policy set to [Default Policy]; Log backup streams changed from [0] to [4]]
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
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (PostgreSQL)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client: as the whole run
read 7 APP_Client: as the whole run
read 8 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The agent program [PostgreSQLBrowseAgent.exe] could not be reached on client [alpha.lan].
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: CKzNetwork::Attach_RemoteCommand() to [alpha.lan] returned error access to APP_Client.id is prohibited
read 9 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to create ApplicationId for instance, error [23]
read 10 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 11 APP_Application: as read 10 APP_JOVName
read 12 APP_Application: as read 10 APP_JOVName
read 13 APP_Application: as read 10 APP_JOVName
read 14 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 15 APP_Application: as read 10 APP_JOVName
read 16 APP_InstanceName: as read 10 APP_JOVName
read 17 APP_BackupSetName: as read 10 APP_JOVName
read 18 APP_BackupSetName: as read 10 APP_JOVName
read 19 APP_Application: as read 10 APP_JOVName
read 20 APP_BackupSetProp: as read 10 APP_JOVName
read 21 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed lookup; instance=14
read 22 APP_Application: as read 21 APP_InstanceName
read 23 APP_InstanceProp: as read 21 APP_InstanceName
read 24 APP_Application: as read 21 APP_InstanceName
read 25 APP_SubClientProp: as read 21 APP_InstanceName
read 26 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to create ApplicationId for instance, error [23]
read 27 APP_JOVName: as read 26 APP_Client
read 28 APP_InstanceName: as read 26 APP_Client
read 29 APP_Application: as read 26 APP_Client
read 30 APP_Application: as read 26 APP_Client
read 31 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to create ApplicationId for instance, error [23]
read 32 APP_Application: as read 26 APP_Client
read 33 APP_InstanceName: as read 26 APP_Client
read 34 APP_BackupSetName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed lookup; instance=14
read 35 APP_BackupSetName: as read 34 APP_BackupSetName
read 36 APP_Application: as read 34 APP_BackupSetName
read 37 APP_BackupSetProp: as read 34 APP_BackupSetName
read 38 APP_BackupSetProp: as read 34 APP_BackupSetName
read 39 APP_Application: as read 34 APP_BackupSetName
read 40 APP_SubClientProp: as read 34 APP_BackupSetName
read 41 APP_SubClientProp: as read 34 APP_BackupSetName
read 42 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[0]
read 43 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The log storage policy that goes with the storage policy [Gold Policy] could not be read.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvSubClient::addStoragePoliciesForSubclient: Error: Failed to get log storage policy for the subclient[6], old data storage policy[0], new data storage policy[3], old log storage policy[0]  
read 44 SMDataSetToSubClientMap: as the whole run
read 45 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 46 APP_AdvanceSettings: as the whole run
read 47 archGroup: as the whole run
read 48 archGroup: as the whole run
read 49 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[3], LogSP[3]
read 50 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[3], LogSP[3]
read 51 SMDataSetToSubClientMap: as the whole run
read 52 JMJobStats: as read 45 JMJobStats
read 53 archGroup: as the whole run
read 54 archGroup: as the whole run
read 55 APP_AdvanceSettings: as the whole run
read 56 archGroup: as the whole run
read 57 archGroup: as the whole run
read 58 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Error returned from setDBRole, Error Code [-1]
read 59 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Error getting applications: [-1].
read 60 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
read 61 APP_Application: as the whole run
read 62 APP_InstanceName: as the whole run
read 63 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 64 APP_InstanceName: as read 63 APP_Application
read 65 APP_BackupSetName: as the whole run
read 66 APP_BackupSetName: as the whole run
read 67 APP_Application: as the whole run
read 68 APP_BackupSetProp: as the whole run
read 69 APP_Application: as the whole run
read 70 APP_InstanceName: as the whole run
read 71 APP_Application: as read 63 APP_Application
read 72 APP_InstanceName: as read 63 APP_Application
read 73 APP_BackupSetName: the whole run but
  - + APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + + APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
read 74 APP_BackupSetName: as read 73 APP_BackupSetName
read 75 APP_Application: as read 73 APP_BackupSetName
read 76 APP_BackupSetProp: as read 73 APP_BackupSetName
read 77 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Default Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 whomId=1 comments=Port changed from [] to [5432]\nData directory changed from [] to [/var/pg]\nUser name changed from [] to [postgres]\nPassword changed\nStandby backup enabled\nThe master is used for data backups\nLog storage policy set to [Default Policy]\nLog backup streams changed from [0] to [4]
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 whomId=1 comments=Port changed from [] to [5432]\nData directory changed from [] to [/var/pg]\nUser name changed from [] to [postgres]\nPassword changed\nStandby backup enabled\nThe master is used for data backups\nLog storage policy set to []\nLog backup streams changed from [0] to [4]
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=7 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=7
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [] to [5432]; Data directory changed from [] to [/var/pg]; User name changed from [] to [postgres]; Password changed; Standby backup enabled; The master is used for data backups; Log storage policy set to [Default Policy]; Log backup streams changed from [0] to [4]]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [] to [5432]; Data directory changed from [] to [/var/pg]; User name changed from [] to [postgres]; Password changed; Standby backup enabled; The master is used for data backups; Log storage policy set to []; Log backup streams changed from [0] to [4]]
read 78 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Error getting applications: [23].
read 79 APP_Application: as the whole run
read 80 APP_InstanceName: as the whole run
read 81 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to get ApplicationId.
read 82 APP_InstanceName: as read 81 APP_Application
read 83 APP_Application: as read 81 APP_Application
read 84 APP_SubClientProp: as read 81 APP_Application
read 85 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [23] returned from setLogBackupStreams.
read 86 APP_Application: as the whole run
read 87 APP_InstanceName: as the whole run
read 88 APP_Application: as read 81 APP_Application
read 89 APP_InstanceName: as read 81 APP_Application
read 90 APP_Application: as read 81 APP_Application
read 91 APP_SubClientProp: as read 81 APP_Application
read 92 APP_SubClientProp: as read 85 APP_SubClientProp
read 93 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4006-SUB_CLIENT_INSTANCE_NAME_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: creating new instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [23] returned from update.
read 94 APP_InstanceProp: as read 93 APP_InstanceProp
read 95 APP_InstanceProp: as read 93 APP_InstanceProp
read 96 APP_InstanceProp: as read 93 APP_InstanceProp
read 97 APP_InstanceProp: as read 93 APP_InstanceProp
read 98 APP_InstanceProp: as read 93 APP_InstanceProp
read 99 APP_InstanceProp: as read 93 APP_InstanceProp
read 100 APP_InstanceProp: as read 93 APP_InstanceProp
read 101 APP_InstanceProp: as read 93 APP_InstanceProp
read 102 APP_InstanceProp: as read 93 APP_InstanceProp
read 103 APP_InstanceProp: as read 93 APP_InstanceProp
read 104 APP_InstanceProp: as read 93 APP_InstanceProp
read 105 APP_InstanceProp: as read 93 APP_InstanceProp
read 106 APP_InstanceProp: as read 93 APP_InstanceProp
read 107 APP_InstanceProp: as read 93 APP_InstanceProp
)"},
        {"a modify", true,
         [] {
             // The id is written out because the table is built before pg1 exists. The loop checks
             // that the create really gives 14, so a changed id is reported there and not through
             // a puzzling outcome.
             RequestItems items = request(kPostgreSql, 3, 14, "");
             // Four of these items change something: the port goes from 5432 to 5433, the log
             // policy from 0 to 1, the streams from 0 to 2 on both subclients, and the archive
             // flag from 0 to 1. Data policy 3 is sent too, but the stored subclients keep
             // dataArchGrpID=0, so a modify does not apply it. The version 15.4 in the new rows
             // comes from the agent and has no message of its own.
             items.text(itemId(Item::PostgreSqlPort), "5433")
                 .u32(itemId(Item::SubclientDataPolicy), 3)
                 .u32(itemId(Item::Db2ArchiveGroup), 1)
                 .u32(itemId(Item::LogBackupStreams), 2)
                 .u32(itemId(Item::PostgreSqlArchiveDelete), 1);
             // The items stand in the request in the order added. The recorded changes list port
             // and archive flag first, then log policy and streams.
             return items;
         },
         R"(whole, 71 reads:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=8 componentNameId=14 attrName=Port attrType=1 attrVal=5432 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Port attrType=1 attrVal=5433 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=PostgreSQL Version attrType=1 attrVal=15.4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=Port attrType=1 attrVal=5432 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x53000331 text=Port changed from [5432] to [5433]
  messageId=0x530003D2 text=Archived logs of [pg1] are deleted after backup
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
  messageId=0x5300020B text=Log backup streams changed from [0] to [2]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Port changed from [5432] to [5433]\nArchived logs of [pg1] are deleted after backup\nLog storage policy set to [Default Policy]\nLog backup streams changed from [0] to [2]
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1 text=5432
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1 text=5433
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=8 sequence=2 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=11 sequence=2 text=pg1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=3 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=4 text=2
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [5432] to [5433]; Archived logs of [pg1] are deleted after backup; Log storage policy set to [Default Policy]; Log backup streams changed from [0] to [2]]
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
read 3 APP_InstanceName: the whole run but
  -   messageId=0x550000CF text=0x550000CF (pg1)
  +   messageId=0x550000CF text=0x550000CF ()
  -   messageId=0x530003D2 text=Archived logs of [pg1] are deleted after backup
  +   messageId=0x530003D2 text=Archived logs of [] are deleted after backup
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Port changed from [5432] to [5433]\nArchived logs of [pg1] are deleted after backup\nLog storage policy set to [Default Policy]\nLog backup streams changed from [0] to [2]
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Port changed from [5432] to [5433]\nArchived logs of [] are deleted after backup\nLog storage policy set to [Default Policy]\nLog backup streams changed from [0] to [2]
  -   eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=11 sequence=2 text=pg1
  +   eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=11 sequence=2
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [5432] to [5433]; Archived logs of [pg1] are deleted after backup; Log storage policy set to [Default Policy]; Log backup streams changed from [0] to [2]]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [5432] to [5433]; Archived logs of [] are deleted after backup; Log storage policy set to [Default Policy]; Log backup streams changed from [0] to [2]]
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Browser session id [7] has been closed.
read 7 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 8 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (PostgreSQL)
  +   messageId=0x550000CE text=0x550000CE ()
read 9 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed lookup; instance=14
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed lookup; instance=14
read 10 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed lookup; instance=14
read 11 APP_Application: as read 10 APP_InstanceName
read 12 APP_InstanceProp: as read 10 APP_InstanceName
read 13 APP_Client: as the whole run
read 14 APP_Client: as the whole run
read 15 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The agent program [PostgreSQLBrowseAgent.exe] could not be reached on client [alpha.lan].
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: CKzNetwork::Attach_RemoteCommand() to [alpha.lan] returned error access to APP_Client.id is prohibited
read 16 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Error getting applications: [-1].
read 17 APP_Application: as the whole run
read 18 APP_InstanceName: as the whole run
read 19 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 20 APP_InstanceName: as read 19 APP_Application
read 21 APP_BackupSetName: as the whole run
read 22 APP_BackupSetName: as the whole run
read 23 APP_Application: as the whole run
read 24 APP_BackupSetProp: as the whole run
read 25 APP_Application: as the whole run
read 26 APP_InstanceName: as the whole run
read 27 APP_Application: as read 19 APP_Application
read 28 APP_InstanceName: as read 19 APP_Application
read 29 APP_BackupSetName: the whole run but
  - - APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
read 30 APP_BackupSetName: as read 29 APP_BackupSetName
read 31 APP_Application: as read 29 APP_BackupSetName
read 32 APP_BackupSetProp: as read 29 APP_BackupSetName
read 33 APP_Application: the whole run but
  - - APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [23] returned from isDeleted.
read 34 APP_Application: as the whole run
read 35 APP_SubClientProp: as the whole run
read 36 APP_BackupSetName: as the whole run
read 37 APP_BackupSetName: as the whole run
read 38 APP_Application: as the whole run
read 39 APP_BackupSetProp: as the whole run
read 40 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[0], LogSP[1]
read 41 SMDataSetToSubClientMap: as the whole run
read 42 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 43 archGroup: as the whole run
read 44 archGroup: as the whole run
read 45 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Default Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  - alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Port changed from [5432] to [5433]\nArchived logs of [pg1] are deleted after backup\nLog storage policy set to [Default Policy]\nLog backup streams changed from [0] to [2]
  + alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Port changed from [5432] to [5433]\nArchived logs of [pg1] are deleted after backup\nLog storage policy set to []\nLog backup streams changed from [0] to [2]
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=3 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=3
  - error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [5432] to [5433]; Archived logs of [pg1] are deleted after backup; Log storage policy set to [Default Policy]; Log backup streams changed from [0] to [2]]
  + error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [5432] to [5433]; Archived logs of [pg1] are deleted after backup; Log storage policy set to []; Log backup streams changed from [0] to [2]]
read 46 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Error getting applications: [23].
read 47 APP_Application: as the whole run
read 48 APP_InstanceName: as the whole run
read 49 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Failed to get ApplicationId.
read 50 APP_InstanceName: as read 49 APP_Application
read 51 APP_Application: as read 49 APP_Application
read 52 APP_SubClientProp: as read 49 APP_Application
read 53 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [-1] returned from setLogBackupStreams.
read 54 APP_Application: as the whole run
read 55 APP_InstanceName: as the whole run
read 56 APP_Application: as read 49 APP_Application
read 57 APP_InstanceName: as read 49 APP_Application
read 58 APP_Application: as read 49 APP_Application
read 59 APP_SubClientProp: as read 49 APP_Application
read 60 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [23] returned from setLogBackupStreams.
read 61 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [-1] returned from update.
read 62 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [23] returned from update.
read 63 APP_InstanceProp: as read 62 APP_InstanceProp
read 64 APP_InstanceProp: as read 62 APP_InstanceProp
read 65 APP_InstanceProp: as read 62 APP_InstanceProp
read 66 APP_InstanceProp: as read 62 APP_InstanceProp
read 67 APP_InstanceProp: as read 62 APP_InstanceProp
read 68 APP_InstanceProp: as read 62 APP_InstanceProp
read 69 APP_InstanceProp: as read 62 APP_InstanceProp
read 70 APP_InstanceProp: as read 62 APP_InstanceProp
read 71 APP_InstanceProp: as read 62 APP_InstanceProp
)",
         R"(whole, 9 writes:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=125 instance=14 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=0 hjpId=0
- APP_InstanceProp id=8 componentNameId=14 attrName=Port attrType=1 attrVal=5432 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=Port attrType=1 attrVal=5433 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=16 componentNameId=14 attrName=PostgreSQL Version attrType=1 attrVal=15.4 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=Archive Delete attrType=7 attrVal=0 created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=Port attrType=1 attrVal=5432 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (PostgreSQL)
  messageId=0x550000CF text=0x550000CF (pg1)
  messageId=0x53000331 text=Port changed from [5432] to [5433]
  messageId=0x530003D2 text=Archived logs of [pg1] are deleted after backup
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
  messageId=0x5300020B text=Log backup streams changed from [0] to [2]
alert alertId=3021 condition=7 halvornId=2 clientId=5 appTypeId=125 instanceId=14 whomId=1 comments=Port changed from [5432] to [5433]\nArchived logs of [pg1] are deleted after backup\nLog storage policy set to [Default Policy]\nLog backup streams changed from [0] to [2]
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=8 sequence=1 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1 text=5432
  eventMessageId=0x4A00003F commentMessageId=0x53000331 argumentType=11 sequence=1 text=5433
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=8 sequence=2 text=1392509744
  eventMessageId=0x4A00003F commentMessageId=0x530003D2 argumentType=11 sequence=2 text=pg1
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=3 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=4 text=2
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [5] agent [125] user [1] [Port changed from [5432] to [5433]; Archived logs of [pg1] are deleted after backup; Log storage policy set to [Default Policy]; Log backup streams changed from [0] to [2]]
writes 1:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 2:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 3 4:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 5 6 7 8 9:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getPostgreSQLVersion.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCUser.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [524289] returned from getUNCPassword.
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [8529-PropertyRequest]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [6999-InstanceHeader]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4001-SUB_CLIENT_OPERATION_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4011-SUB_CLIENT_DATA_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [4012-SUB_CLIENT_INDEX_ARCHIVE_GROUP_SET_ITEM]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Has received an unprocessed element type [10045-LogBackupStreams]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: PostGreSql response [ready] [15.4]
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: received POSTGRESQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: setting instance props
error EvAppMgr::onMsgSetPostgreSQLInstanceProperties: Errorcode [19] returned from update.
)"},
    };
    // Both cases use the one store, so the result of the first matters for the second: the create
    // sweep must have put everything back for pg1 to be created again.
    for (const Case& c : cases) {
        // Says whether the create or the modify failed. The texts run to hundreds of lines, so
        // this is the quickest pointer.
        SCOPED_TRACE(c.name);
        // Only the modify needs a stored instance. For the create, a stored pg1 would turn every
        // run into a refusal because of the existing name.
        if (c.created) {
            // Ties the id written into the request to the store. That it is 14 here also shows
            // that the sweep of the create left no instance behind, although its undisturbed run
            // had stored one with the same number. The u suffix keeps both sides of the comparison
            // unsigned.
            EXPECT_EQ(createdPg1(), 14u);
        }
        // Set up after createdPg1, whose own agent ended with that call. It answers the same way
        // in all the runs of the sweep, so differences between runs come from the denied access
        // and not from the agent.
        auto agent = agentReplying(agentRecord(kCompletedWithVersion, {"", "ready", "15.4"}));
        // Called after the instance is there and kept constant. The same request is sent in every
        // run, which is what makes the runs comparable.
        const RequestItems items = c.items();
        // One sweep object per case, used for the reads and, where asked for, for the writes as
        // well.
        DeniedReadsSweep sweep;
        // The sweep decides how often this is called. It returns just the answer as text; the
        // rows, records and log in the expected text are added to it outside this function. It
        // captures by reference, which is fine because the sweep is over before the request goes
        // out of scope.
        const auto run = [&] {
            // No check is made on the status in here, since most of the runs are meant to fail and
            // the failure is part of the text.
            const LegacyAnswer answer = send(items);
            // Turns result code and reply into the opening lines of an outcome, the same form as
            // in the other tests that compare whole texts.
            return legacyAnswerText(answer.result, answer.reply);
        };
        // One comparison covers the undisturbed run and every denied read. The counts of 107 reads
        // for the create and 71 for the modify are part of the text, so an added or dropped query
        // shows even if it changes no result.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // A null pointer means that no text is kept for the case, which holds for the create. The
        // test in C++ relies on the default given in the struct.
        if (c.writes) {
            // Runs the same request again from the start. The undisturbed part of this text has to
            // equal that of the read sweep, row ids included, so the first sweep must have left
            // the store as it found it.
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

// pg2 made pg1's standby with each of its instance writes refused in turn:
// the request fails whole, nothing of it stored or recorded.
TEST_F(PostgreSqlInstanceSetterTest, AStandbyWhoseWriteIsRefusedStoresNothing) {
    // The primary of the pair. The modify sent below is addressed to it, though it writes to both
    // instances.
    const uint64_t instance = createdPg1();
    // Filled inside the block and used after it, when the options are put together.
    uint64_t second = 0;
    {
        // Needed for the create of pg2 only, and replaced by a new agent after the block.
        auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
        // pg2 is made through the setter as well, so it has the same kinds of rows that pg1 has.
        RequestItems items = request(kPostgreSql, 1, 0, "pg2");
        // The port is the only value pg2 needs here. Without standby options it gets no role row,
        // so making it a standby later has to write one.
        items.text(itemId(Item::PostgreSqlPort), "5433");
        // Leaves the test at once if pg2 could not be created, as there would then be no standby
        // to write.
        ASSERT_EQ(send(items).reply.status(), 1u);
        // Asks the store for the id, so the options below follow whatever number pg2 was given.
        second = instanceNamed("pg2");
        // Starts the part under test without records of the two creates.
        forgetAuditsAndAlerts();
    }
    // Present for the whole rest of the test. It is set to complete, so it cannot be the cause of
    // a refusal below.
    auto agent = agentReplying(agentRecord(kCompleted, {"", "", ""}));
    // Built once and sent again for each refused write, so the turns differ only in which write
    // fails.
    RequestItems items = request(kPostgreSql, 3, static_cast<uint32_t>(instance), "");
    // Enables the standby backup and names pg2 in the same item. This one change touches both
    // instances: the role, flag and standby id on pg1, and the role, flag and primary id on pg2.
    // That makes it a good probe for a request that could be stored by halves.
    items.text(itemId(Item::PostgreSqlStandbyOptions),
               "<App_DBStandbyOptions isStandbyBackupEnabled=\"1\"><standbyInstance instanceId=\"" +
                   std::to_string(second) + "\" /></App_DBStandbyOptions>");
    // Set up while both instances exist and neither knows of the other. The counting run that
    // follows stores the standby for real, so the later turns need this earlier state to come back
    // to.
    WorldCopies world;
    // Declared outside the block, because the object that counts is gone once the block ends.
    int writes = 0;
    {
        // Asks for the 1000th write to this table to fail. The request makes far fewer, so none is
        // refused and the object merely counts. Its block sets how long it is in force.
        const FailingWrite counted("APP_InstanceProp", 1000);
        // Confirms that the request works when nothing is refused. The failures in the loop can
        // then be put down to the refused writes.
        EXPECT_EQ(send(items).reply.status(), 1u);
        // Has to be read before the block ends, while the counter still exists and right after the
        // one request it should count.
        writes = counted.writes();
    }
    // Six new property rows make up the change, as the pg2 case of the modifies above lists them:
    // three for pg1 and three for pg2. The lower bound also guards the loop, which would pass
    // without testing anything if the count were 0.
    EXPECT_GE(writes, 6);
    // The counting run succeeded and so recorded an audit and an alert. They are dropped before
    // the turns begin.
    forgetAuditsAndAlerts();
    // Counts from 1 and includes the last write, so with six writes the turns are 1 to 6. Late
    // turns matter most: by then rows of both instances have been written in the same request and
    // must be taken back.
    for (int nth = 1; nth <= writes; ++nth) {
        // Puts the number of the refused write into the report, which tells at which property the
        // undoing went wrong.
        SCOPED_TRACE(nth);
        // Goes back to the state without a standby. If the relation were still stored from the
        // counting run, the request would have nothing to change, as an unchanged modify records
        // nothing, and there would be no write left to refuse.
        world.fresh();
        // Taken after the state was restored. In the other order the restoring itself would appear
        // as a change made by the request.
        const RowSnapshot before = RowSnapshot::take();
        // Declared here and assigned in the block, so that the answer is still there after the
        // refusal has been lifted.
        LegacyAnswer answer;
        {
            // In force for the send alone. The block ends before the second snapshot is taken and
            // before the records are dropped, so neither can meet the refused write.
            const FailingWrite failing("APP_InstanceProp", nth);
            // An assignment and not a declaration, for the reason that the comparison stands
            // outside the block.
            answer = send(items);
        }
        // The expected text is the same for every turn: status 0, no changed row on either
        // instance, and no audit or alert. A standby known to one side only, such as a primary id
        // on pg2 without a standby id on pg1, would show here as a row. The log is left out, so
        // the place of the failure need not be told apart.
        EXPECT_EQ(
            outcomeWithoutLogText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
            R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
)");
        // Gives the next turn an empty record of audits and alerts, whatever this one may have
        // left.
        forgetAuditsAndAlerts();
    }
}

}  // namespace postgre_sql_instance_setter_test
