/*
 * Sends requests that create or change a MySQL instance and checks the answer, what the browse
 * agent received, the rows stored, and the audits, alerts and log. The usual path is createdMy1 to
 * store an instance, agentReplying to publish an agent, a request built from items, then send and
 * the comparisons. createdMy1 publishes an agent that dies with the call, so a test that needs one
 * publishes its own afterwards. The later tests compare a whole outcome as one text, ids and log
 * order included; the sweep repeats a request with one read or write refused.
 */
#include "catalogue/PropertyChange.h"
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/Deletion.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/InstanceProperties.h"
#include "catalogue/items/SnapshotItems.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/messages/Agents.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "platform/entity/EntityConstants.h"
#include "platform/entity/classes/ApplicationId.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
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

namespace my_sql_instance_setter_test {

// Message types of the talk with the browse agent. kInit marks the record that the peer made by
// agentReplying answers; the other two are types its answer can carry. kCompleted lets the setter
// go on to store the request, kFailed makes it answer status 4444 with the agent's text. A type
// that is neither, such as the 0x57000009 used further down, ends in status 0 and a message naming
// the agent program.
constexpr uint32_t kInit = 0x57000001, kCompleted = 0x57000003, kFailed = 0x57000004;

// MySQL (104) on alpha (5, release 16) and beta (6, release 15), checked
// by the browse agent on the client.
class MySqlInstanceSetterTest : public DatabaseInstanceFixture {
protected:
    // The type number has to match the APP_jOVType row that SetUp inserts, since the requests
    // carry it and the loops delete their subclients by it. kBeta is passed where release 15
    // matters: a create there makes one subclient, default, while a create on kClient makes
    // default and the command-line one.
    static constexpr uint32_t kMySql = 104, kBeta = 6;

    // Rows are added after the base fixture is set up. The type row goes in before the agents that
    // refer to it by number, and both its names are MySQL, the text that audits show for message
    // 550000CE. Both clients get an agent of this type, so a test picks the release by the client
    // id alone.
    void SetUp() override {
        DatabaseInstanceFixture::SetUp();
        sql("INSERT INTO APP_jOVType (type, name, displayName) VALUES (104, 'MySQL', 'MySQL')");
        seedAgent(5, 104);
        seedAgent(6, 104);
    }

    // A browse agent on alpha and beta answering every init record with `reply`.
    std::unique_ptr<ClientPeer> agentReplying(const PeerReply& reply) {
        // The peer answers a record of type kInit with the given reply and keeps what it was sent,
        // so a test can read the talk afterwards through received().
        auto agent = browseAgent(kInit, reply);
        // One peer stands under both host names, so its received() list counts messages whichever
        // client a request names. publish gets plain pointers while the caller owns the peer, so
        // the returned unique_ptr has to be held until the last send that may reach the agent. A
        // test that ignored the return value would destroy the agent before its first request.
        publish({{"alpha.lan", agent.get()}, {"beta.lan", agent.get()}});
        return agent;
    }
    // The record has three texts. After a completed check the second is the data directory and the
    // third the version; in a kFailed record the second is the message for the user instead. The
    // default version 8.0.36 differs from the 5.7 that createMy1 sends, so the stored value tells
    // which of the two was taken.
    static PeerReply completed(const std::string& dataDir = "/var/lib/mysql", const std::string& version = "8.0.36") {
        return agentRecord(kCompleted, {"", dataDir, version});
    }
    // Operation 1 creates and goes with instance 0; operation 3 modifies and needs the id of a
    // stored instance. The name can stay empty for a modify, which finds its instance by id. For a
    // create the name given here becomes the old text of the instance name in the alert. Being
    // static, the function can also be called from a lambda that captures nothing.
    static RequestItems mysql(uint32_t operation, uint32_t instance, const std::string& name = "",
                              uint32_t client = kClient) {
        return request(kMySql, operation, instance, name, client);
    }
    // Adds the instance name item in its binary layout. In a create this is the name the instance
    // is stored under; in a modify it reaches the agent and the records while the stored name
    // stays.
    static RequestItems& named(RequestItems& items, const std::string& name) {
        // Four zero bytes, then the text and its terminator: my1 gives 4 + 3 + 1 = 8 bytes. The
        // proxy server item built in ModifyItemsReadWhole has the same shape, with an id in the
        // first four bytes.
        std::string value(4, '\0');
        value += name;
        value.push_back('\0');
        // The value begins with zero bytes, so its length is passed along with the pointer; taken
        // as a C string it would end at once. The reference that comes back is the caller's own
        // list, which allows further items to be chained on.
        return items.add(itemId(Item::InstanceEntry), value.data(), static_cast<uint32_t>(value.size()));
    }
    // A create of "my1" with the console's values for a new instance.
    RequestItems createMy1(uint32_t client = kClient) {
        // The request is named my1 and so is its instance item, which is why the alert of a plain
        // create reads from [my1] to [my1]. ACreateTakesTheNameOfItsInstanceItem sends two
        // different names to tell them apart.
        RequestItems items = mysql(1, 0, "my1", client);
        named(items, "my1");
        // User and password go out sealed. A value that cannot be opened is treated differently
        // for different items: for the user the stored one is kept and the request goes on, for
        // the NT password the request ends. The password text has a distinctive start, which the
        // first test looks for in the property table and in the log.
        sealedItem(items, Item::MySqlSaUserCredential, "root");
        sealedItem(items, Item::MySqlSaPassword, "s3cret-sa");
        // The socket file goes to the agent and into the store as sent. The version is different:
        // 5.7 appears in the alert as the new value, but the property takes what the agent
        // reports.
        items.text(itemId(Item::MySqlSocketFile), "/tmp/mysql.sock").text(itemId(Item::MySqlVersion), "5.7");
        return items;
    }
    // Runs a whole create request instead of inserting rows, so my1 has just the subclients and
    // properties that the setter makes. On the default client the expected texts show it as
    // instance 14 with subclients 6 and 7. The checks are EXPECT because the ASSERT macros of
    // GoogleTest return without a value and do not compile in a function that returns an id. After
    // a failed create the result is what instanceNamed finds, 0 if there is no such name.
    uint64_t createdMy1(uint32_t client = kClient) {
        auto agent = agentReplying(completed());
        const LegacyAnswer answer = send(createMy1(client));
        // The status text is added to the failure message, so a set-up that goes wrong shows the
        // setter's own reason in whichever test called this.
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        const uint64_t instance = instanceNamed("my1");
        EXPECT_NE(instance, 0u);
        // Drops the audit and alert of the create, so that a caller's comparison starts with the
        // records of the request it sends next.
        forgetAuditsAndAlerts();
        return instance;
    }
    // The init record as the agent received it: twelve texts, the
    // XtraBackup switch (as text) and the XtraBackup path.
    static std::vector<std::string> initRecord(const std::string& payload) {
        // Takes the wire form apart and returns the fields as strings that tests can index: 0 is
        // the instance name, 2 the user, 3 the sealed password, 8 the socket file, 10 the sealed
        // NT password and 12 the switch. A record that breaks off early gives a shorter vector and
        // no failure here, hence the callers' ASSERT on a size of 14 before they use an index.
        std::vector<std::string> fields;
        // Reads four bytes, most significant first, so 00 00 00 03 gives 3. The cast to unsigned
        // char keeps a byte of 0x80 or more from being sign-extended where char is signed, and
        // widening before the shift keeps a high first byte out of the sign bit of an int. There
        // is no bounds check in here; the loop condition below makes sure that four bytes are
        // left.
        auto be = [&](size_t at) {
            const auto* p = reinterpret_cast<const unsigned char*>(payload.data() + at);
            return static_cast<size_t>(p[0]) << 24 | static_cast<size_t>(p[1]) << 16 | static_cast<size_t>(p[2]) << 8 |
                   p[3];
        };
        // The fields begin after the first eight bytes, which are passed over without a look.
        size_t at = 8;
        // Ends after fourteen fields or as soon as fewer than four bytes are left. The second
        // condition is what keeps the read of a length or of the switch inside the payload.
        for (int field = 0; field < 14 && at + 4 <= payload.size(); ++field) {
            // The switch is a bare four-byte number, with no length in front and no padding
            // behind. Read as a text, its value would be taken for a length: a 1 would swallow the
            // first four bytes of the path's own length, and the path would come out wrong.
            if (field == 12) {
                fields.push_back(std::to_string(be(at)));
                at += 4;
                continue;
            }
            const size_t length = be(at);
            // The loop condition puts at + 4 at or before the end of the payload, so substr cannot
            // throw; a length that reaches past the end is cut down to what is there.
            fields.push_back(payload.substr(at + 4, length));
            // Texts are padded to a multiple of four, as in XDR. The name my1 has length 3 and
            // takes 4 + (3 + 3) / 4 * 4 = 8 bytes; an empty text takes 4, its length alone; the 15
            // characters of /tmp/mysql.sock take 4 + 16 = 20. Without the rounding, the first text
            // whose length is not divisible by four would shift the fields after it.
            at += 4 + (length + 3) / 4 * 4;
        }
        return fields;
    }
    // A command-line subclient of my1 in the file-system backup set.
    static void addFileSystemCommandLine(uint64_t instance, uint32_t client) {
        // Goes to ApplicationId directly, because the creates in these tests put their subclients
        // in the dummy backup set. Together with createdMy1 this sets up the choices for item
        // 14250: on alpha both backup sets then hold a command-line subclient, on beta this one
        // alone.
        ApplicationId fileSystem;
        AppIdInfo identity;
        identity.halvornId = 2;
        identity.clientId = client;
        identity.appTypeId = kMySql;
        // Ties the subclient to an instance that is already stored, so createdMy1 has to run first
        // and its id and client have to be the ones passed in.
        identity.instanceId = instance;
        identity.instanceName = "my1";
        // The backup set is what sets this subclient apart from the one a create makes, since both
        // have the same name. The setter prefers the one in the dummy backup set and takes this
        // one when the other does not exist.
        identity.backupSetName = DefaultFSBackupSetName;
        identity.subclientName = "(command line)";
        fileSystem.setAppIdInfo(identity);
        // Zero means that the subclient was created. ASSERT_EQ can be used as the function returns
        // void, but it leaves just this helper: the calling test carries on with the failure
        // recorded.
        ASSERT_EQ(fileSystem.createApplicationId(), 0);
    }
    // Gives one string per subclient in id order: backup set, subclient name, status bit 8, data
    // policy, log policy. So defaultDummyBackupSet:default:0:3:1 is the subclient named default,
    // without the bit, with data policy 3 and log policy 1. The brackets around subclientStatus &
    // 8 are needed, as || would otherwise join the text before it to subclientStatus first.
    static std::vector<std::string> subclientsOf(uint64_t instance) {
        // This is an inner join, so a subclient whose backup set has no row would be missing from
        // the list instead of showing an empty set name. The filter is the instance id alone; the
        // agent type plays no part.
        return column(
            "SELECT b.name || ':' || a.subclientName || ':' || (a.subclientStatus & 8) || ':' || "
            "a.dataArchGrpID || ':' || a.logArchGrpID FROM APP_Application a JOIN APP_BackupSetName b "
            "ON b.id = a.backupSet WHERE a.instance = " +
            std::to_string(instance) + " ORDER BY a.id");
    }
};

// A create: the agent checks the record, then the instance comes with its
// subclients (the command-line one above release 15), the policies and the
// settings, the data directory and version as the agent reported them.
TEST_F(MySqlInstanceSetterTest, CreatesTheInstanceAfterTheCheckByRelease) {
    // One entry per release. The expectations that vary are the list of subclients and the client
    // named in the audit; the checks in the loop body that do not use c hold for both releases.
    struct Case {
        const char* name;
        uint32_t client;
        std::vector<std::string> subclients;
        const char* clientAudited;  // the client's name parameter of the audit
    };
    const std::string dummy = DefaultDummyBackupSetName;
    // The request sends data policy 3 and log policy 1. The default subclient gets 3 and 1, while
    // the command-line one takes the log policy for its data as well and so gets 1 and 1. On
    // release 15 the second subclient is not made, and the log policy is left with the default
    // one.
    const Case cases[] = {
        {"release 16",
         kClient,
         {dummy + ":default:0:3:1", dummy + ":(command line):0:1:1"},
         "  550000CA 0 0 0x550000CA (alpha)"},
        {"release 15", kBeta, {dummy + ":default:0:3:1"}, "  550000CA 0 0 0x550000CA (beta)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both rounds use the name my1, so what the first one stored has to go before the second
        // create; otherwise a lookup by name could find the earlier instance. Subclients are
        // deleted by type number, the instance by its name.
        sql("DELETE FROM APP_Application WHERE appTypeId = 104");
        sql("DELETE FROM APP_InstanceName WHERE name = 'my1'");
        auto agent = agentReplying(completed());
        RequestItems items = createMy1(c.client);
        // The values are picked up again in the checks below. 3 and 1 become the policies of the
        // subclients. The XtraBackup switch is sent as 2, neither 0 nor 1, which shows where the
        // value is kept as it came and where it is reduced: the store holds 2, while the agent and
        // the alert get 0.
        items.u32(itemId(Item::SubclientDataPolicy), 3)
            .u32(itemId(Item::Db2ArchiveGroup), 1)
            .u32(itemId(Item::MySqlXtraBackupEnabled), 2);
        // Made before the send so that it takes in what the request logs. It is read near the end
        // of the round, when the log is searched for the clear password.
        EvLogCapture log;
        const LegacyAnswer answer = send(items);

        // This is an ASSERT because the checks that follow speak about the one answer frame. The
        // exact count also catches a setter that answers a second time, for instance once after
        // the check and once after storing.
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
        const uint64_t instance = instanceNamed("my1");
        // The id goes into the queries below. With 0 they would find nothing, and a single failed
        // create would show up as a long list of failed comparisons.
        ASSERT_NE(instance, 0u);
        EXPECT_EQ(subclientsOf(instance), c.subclients) << "the default subclient is not marked default";

        // One session brings the agent two messages: the start message with its arguments, then
        // the init record. The count of two therefore also says that the setter opened one session
        // for the create and not more.
        const std::vector<PeerMessage> received = agent->received();
        ASSERT_EQ(received.size(), 2u);
        // The argument tells the agent what kind of request it is to check: -new here, -modify in
        // the test of modifies.
        EXPECT_NE(received[0].payload.find("-new"), std::string::npos);
        const std::vector<std::string> init = initRecord(received[1].payload);
        // Stops before the indexes below, since a shorter vector would make them read past its
        // end.
        ASSERT_EQ(init.size(), 14u);
        EXPECT_EQ(init[0], "my1");
        EXPECT_EQ(init[2], "root");
        // The password is opened before it is compared, so the check does not depend on what the
        // sealed text looks like.
        EXPECT_EQ(clearPassword(init[3]), "s3cret-sa") << "the stored form goes to the agent";
        EXPECT_EQ(init[8], "/tmp/mysql.sock");
        // A password that was not sent is sealed all the same, as an empty one, so the field has
        // to be opened before the comparison. Field 11 after it is compared as it stands.
        EXPECT_EQ(clearPassword(init[10]), "") << "no NT password: the stored form of an empty one";
        EXPECT_EQ(init[11], "");
        EXPECT_EQ(init[12], "0") << "14251 = 2 is not 1";

        // From here on the store is checked. The data directory and the version come from the
        // agent's reply, the remaining properties from the request, which is why the setter cannot
        // write the full set before the agent has answered.
        EXPECT_EQ(instanceProperty(instance, "MySQL Data Dir"), "/var/lib/mysql");
        EXPECT_EQ(instanceProperty(instance, "MySQL Version"), "8.0.36") << "the agent's version, not item 14208";
        EXPECT_EQ(instanceProperty(instance, "MySQL Socket File"), "/tmp/mysql.sock");
        EXPECT_EQ(instanceProperty(instance, "SA User"), "root");
        EXPECT_EQ(clearPassword(instanceProperty(instance, "SA Password")), "s3cret-sa");
        EXPECT_EQ(clearPassword(instanceProperty(instance, "MySQL NT Password")), "");
        EXPECT_EQ(instanceProperty(instance, "MySQL XtraBackup Enabled"), "2") << "stored as it came";
        // Searches the whole property table and not just this instance, by a pattern on the
        // distinctive start of the password, so that a clear copy under an unexpected attribute
        // name is found as well.
        EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%s3cret%'"), 0);
        EXPECT_FALSE(log.contains("s3cret")) << "no clear password in the log";

        // First the alert itself, then an entry per setting item with its old and new value. The
        // password has a single 0 and no text. The version stands before the socket file although
        // createMy1 adds them the other way round, so the order is not that of the calls. The two
        // policies leave no entry, and the switch sent as 2 shows as 0.
        EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                        "alert 3021 condition 7 user 1",
                                        "  530001B9 [my1] [my1]",
                                        "  5300023C [] [root]",
                                        "  5300023D [0]",
                                        "  53000246 [] [5.7]",
                                        "  5300024B [] [/tmp/mysql.sock]",
                                        "  53000635 [0] [0]",
                                    }))
            << "every setting item that came; the name's old text is the name buffer's";
        // An audit opens with its operation, 5400011A for a create, then names the client, the
        // agent type and the instance, then lists the changes in the order of the alert. Some
        // messages have a text, such as the one for the SA user; others show as their number with
        // the arguments in brackets, such as (, 5.7) for an empty old version.
        EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                        "5400011A user 1 entity 0:0",
                                        c.clientAudited,
                                        "  550000CE 0 0 0x550000CE (MySQL)",
                                        "  550000CF 0 0 0x550000CF (my1)",
                                        "  530001B9 0 0 Instance name changed from [my1] to [my1]",
                                        "  5300023C 0 0 SA user changed from [] to [root]",
                                        "  5300023D 0 0 Password changed",
                                        "  53000246 0 0 0x53000246 (, 5.7)",
                                        "  5300024B 0 0 0x5300024B (, /tmp/mysql.sock)",
                                        "  53000635 0 0 0x53000635 (0, 0)",
                                    }));
        // The next round compares full lists again, so the records of this one must be gone by
        // then.
        forgetAuditsAndAlerts();
    }
}

// A create takes the name of its instance item, not the request's own: the
// instance and its subclients are made under it.
TEST_F(MySqlInstanceSetterTest, ACreateTakesTheNameOfItsInstanceItem) {
    auto agent = agentReplying(completed());
    // The request itself is named console and its instance item my2, so the checks can tell which
    // name was taken. Socket file and version are left out; the create goes through without them,
    // and the alert has no entries for them.
    RequestItems items = mysql(1, 0, "console");
    named(items, "my2");
    sealedItem(items, Item::MySqlSaUserCredential, "root");
    sealedItem(items, Item::MySqlSaPassword, "s3cret-sa");
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    // Looking up both names matters: finding my2 alone would not rule out a second instance made
    // under the request's own name.
    EXPECT_EQ(instanceNamed("console"), 0u);
    const uint64_t instance = instanceNamed("my2");
    ASSERT_NE(instance, 0u);
    // Without policy items both subclients have 0 as data and as log policy. The command-line one
    // is there because the default client has release 16.
    EXPECT_EQ(subclientsOf(instance), (std::vector<std::string>{"defaultDummyBackupSet:default:0:0:0",
                                                                "defaultDummyBackupSet:(command line):0:0:0"}));
    // The old text in the name entry is console, the request's own name. The setter starts from
    // that name and the item then replaces it, so the entry looks like a renaming although nothing
    // was stored before.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  530001B9 [console] [my2]",
                                    "  5300023C [] [root]",
                                    "  5300023D [0]",
                                }));
}

// A modify starts from the stored values and records every setting item
// that came; item 2011 goes to the agent, not to the store; a modify of
// switches alone opens no session.
TEST_F(MySqlInstanceSetterTest, ModifyRecordsEverySettingAndRenamesOnlyForTheAgent) {
    const uint64_t instance = createdMy1();
    // This reply gives another directory and another version than the one createdMy1 used, so
    // finding /data/mysql and 8.0.40 in the store proves that the modify took them from this
    // agent.
    auto agent = agentReplying(completed("/data/mysql", "8.0.40"));

    // The user is sent with the value already stored, the name with a new one. Socket file and
    // password are left out, so the init record has to take them from the store.
    RequestItems same = mysql(3, static_cast<uint32_t>(instance));
    sealedItem(same, Item::MySqlSaUserCredential, "root");
    named(same, "my-renamed");
    const LegacyAnswer answer = send(same);
    ASSERT_EQ(answer.reply.frames.size(), 1u);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    // The old values come from the store here, my1 and root, where a create has an empty old user.
    // The name is again listed before the user, although it was added after it.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  530001B9 [my1] [my-renamed]",
                                    "  5300023C [root] [root]",
                                }))
        << "an unchanged user is still recorded";
    // Both lookups are needed: the new name must find nothing, and the old name must still lead to
    // the same id, not to a new instance.
    EXPECT_EQ(instanceNamed("my-renamed"), 0u) << "the stored instance keeps its name";
    EXPECT_EQ(instanceNamed("my1"), instance);
    const std::vector<PeerMessage> received = agent->received();
    // Protects the indexes below. The same count of two is the starting point for the later check
    // that a switch alone adds no message.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_NE(received[0].payload.find("-modify"), std::string::npos);
    const std::vector<std::string> init = initRecord(received[1].payload);
    ASSERT_EQ(init.size(), 14u);
    // The init record is put together from two sources: the name from this request, the socket
    // file and password from the store. A modify that names one setting therefore still sends the
    // agent a full record to check.
    EXPECT_EQ(init[0], "my-renamed");
    EXPECT_EQ(init[8], "/tmp/mysql.sock") << "the stored socket file";
    EXPECT_EQ(clearPassword(init[3]), "s3cret-sa") << "the stored password";
    // Neither value was in the request. After a completed check a modify writes back what the
    // agent reported, just as a create does.
    EXPECT_EQ(instanceProperty(instance, "MySQL Data Dir"), "/data/mysql");
    EXPECT_EQ(instanceProperty(instance, "MySQL Version"), "8.0.40");

    // The second half sends nothing but a switch. The records of the first half are cleared here,
    // while the agent's list of messages is kept and still holds two.
    forgetAuditsAndAlerts();
    // Built once and sent twice: the first send changes the stored switch, the second finds it
    // already at 1.
    RequestItems proxy = mysql(3, static_cast<uint32_t>(instance));
    proxy.u32(itemId(Item::MySqlProxyBackup), 1);
    EXPECT_EQ(send(proxy).reply.status(), 1u);
    // received() goes on growing for as long as the agent lives, so an unchanged count of two
    // means that the agent was not contacted again.
    EXPECT_EQ(agent->received().size(), 2u) << "no setting item: no session";
    EXPECT_EQ(instanceProperty(instance, "Enable Proxy Backup"), "1");
    // The entry for this switch has a single 0 in place of an old and a new value. It would read
    // the same whichever way the switch was turned, so the stored property is checked separately
    // above.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000454 [0]",
                                }));
    // 54000113 is the operation of a modify, where a create has 5400011A. Client, agent type and
    // instance head the list here too, and the switch follows without arguments.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000113 user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (MySQL)",
                                    "  550000CF 0 0 0x550000CF (my1)",
                                    "  53000454 0 0 0x53000454",
                                }));
    forgetAuditsAndAlerts();
    // A switch is recorded when its stored value changes, unlike the setting items above, which
    // are recorded because they came. Here 1 meets 1, so there is no alert, yet the request still
    // succeeds.
    EXPECT_EQ(send(proxy).reply.status(), 1u);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "the same switch: no change";
}

// What the agent or the request says decides the one answer; nothing is
// created or stored unless the agent completed.
TEST_F(MySqlInstanceSetterTest, AnswersEachOutcomeOnceAndStoresNothingOnFailure) {
    // Stands through the whole loop. The modify cases are aimed at it, and its properties are
    // among those that must not move.
    const uint64_t existing = createdMy1();
    // A case says who answers (agent, reply), what is asked (create, item, value) and what has to
    // come out (status, text, checked). The last three members have defaults that suit a case
    // decided by the agent's reply; the cases that end before that spell them out.
    struct Case {
        const char* name;
        // False leaves both clients without an agent; the case's reply is then not used.
        bool agent;
        PeerReply reply;
        // True sends operation 1 for a new instance my2, false sends operation 3 to the stored
        // my1.
        bool create;
        // 4444 when the agent refused, with the agent's own words as the text. 0 when the setter
        // gave up by itself, with one of its own messages as the text.
        uint32_t status;
        std::string text;
        ItemId item = Item::MySqlSocketFile;  // the setting item, its value as sent
        // 16 counts the 15 characters and the terminating zero of the literal. Built from the
        // literal without a length, the string would leave the zero out.
        std::string value = std::string("/run/other.sock", 16);
        // False where the init record is not reached: there is no agent, or a value is turned down
        // before a session is opened.
        bool checked = true;  // the agent got the init record
    };
    // The cases fail at three points: in the request's own values, on reaching the agent, and in
    // the agent's reply. The password that is not sealed ends the request, whereas the user name
    // that is not sealed in ModifyItemsReadWhole is passed over. The long path has 1100 characters
    // and a zero. A reply of a type that is neither kCompleted nor kFailed counts as a failure, so
    // it cannot pass for a success.
    const Case cases[] = {
        {"the agent refuses a create", true, agentRecord(kFailed, {"", "access denied for root", ""}), true, 4444,
         "access denied for root"},
        {"the agent refuses a modify", true, agentRecord(kFailed, {"", "no such socket", ""}), false, 4444,
         "no such socket"},
        {"a reply of another type", true, agentRecord(0x57000009, {"", "", ""}), false, 0,
         textOf(Msg::AgentProgramAnsweredOtherKind, {"MySqlBrowseAgent"})},
        {"no agent on the client", false, PeerReply(), true, 0,
         textOf(Msg::AgentProgramNotReached, {"alpha.lan", "MySqlBrowseAgent.exe"}), Item::MySqlSocketFile,
         std::string("/run/other.sock", 16), false},
        {"a password that cannot be deciphered", true, completed(), false, 0, textOf(Msg::InstancePropertiesNotSet),
         Item::MySqlNtPassword, "not sealed", false},
        {"a path longer than its field", true, completed(), true, 0, textOf(Msg::InstancePropertiesNotSet),
         Item::MySqlSocketFile, std::string(1100, 'p') + '\0', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the branches so that the agent lives until the end of the round, past
        // the send. It stays null in the case without an agent.
        std::unique_ptr<ClientPeer> agent;
        // The else branch publishes an empty set. Without it the addresses of the previous round
        // would still be published, although the agent behind them was destroyed at the end of
        // that round.
        if (c.agent)
            agent = agentReplying(c.reply);
        else
            publish({});
        // A create goes out with instance 0 and the name my2, so looking up my2 afterwards shows
        // whether something was created. A modify goes out with the stored id and an empty name.
        RequestItems items =
            mysql(c.create ? 1 : 3, c.create ? 0 : static_cast<uint32_t>(existing), c.create ? "my2" : "");
        // The proxy switch needs no agent and is stored without one in the test of modifies. Sent
        // along with an item that fails, it shows that the failure holds back the whole request
        // and not just the setting that was refused.
        items.add(itemId(c.item), c.value.data(), static_cast<uint32_t>(c.value.size()))
            .u32(itemId(Item::MySqlProxyBackup), 1);
        // modified = 0 picks the values in force: when a value changes, its old row stays with a
        // time in modified and a new row is added. Sorting by the joined text makes the two lists
        // comparable whatever order the rows are read in.
        const std::vector<std::string> before =
            column("SELECT attrName || attrVal FROM APP_InstanceProp WHERE modified = 0 ORDER BY 1");
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), c.status);
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // There is nothing to count without an agent. Otherwise it got two messages, the start
        // message and the init record, or none at all when the value was turned down before the
        // session began.
        if (agent) {
            EXPECT_EQ(agent->received().size(), c.checked ? 2u : 0u);
        }
        // It is the create cases that this check is about; a modify names no my2, so for those it
        // holds of itself.
        EXPECT_EQ(instanceNamed("my2"), 0u) << "nothing created";
        EXPECT_EQ(column("SELECT attrName || attrVal FROM APP_InstanceProp WHERE modified = 0 ORDER BY 1"), before)
            << "nothing stored";
        // A refused request can leave an audit and an alert as well, as
        // ARefusedCheckSendsTheRecordsOfTheRequest shows, so they are cleared between rounds.
        forgetAuditsAndAlerts();
    }
}

// Item 14250 goes to the dummy backup set's command-line subclient, else
// to the file-system backup set's; item 10045 takes the first non-zero
// count as the old one.
TEST_F(MySqlInstanceSetterTest, CommandLinePolicyFallsBackAndStreamsKeepTheirOldCount) {
    // On release 15 the create makes no command-line subclient in the dummy backup set. The one
    // added next, in the file-system backup set, is then the single one of that name, and the
    // policy has to fall back to it.
    const uint64_t instance = createdMy1(kBeta);
    addFileSystemCommandLine(instance, kBeta);
    // Gives the command-line subclient a count of 4 in force and leaves the default subclient
    // without one. A setter that took the old count from the default subclient alone would report
    // 0. The row is written with SQL so that no earlier request puts a count on both subclients.
    sql("INSERT INTO APP_SubClientProp (componentNameId, attrName, attrVal, attrType, modified) SELECT id, "
        "'LogBackupStreams', '4', 2, 0 FROM APP_Application WHERE instance = ?1 AND subclientName = '(command line)'",
        {instance});
    auto agent = agentReplying(completed());
    RequestItems items = mysql(3, static_cast<uint32_t>(instance), "", kBeta);
    // These are the two items that the comment on the test gives by number, 14250 and then 10045.
    // The policy 3 goes to one subclient, the count 6 to both.
    items.u32(itemId(Item::MySqlDataPolicy), 3).u32(itemId(Item::LogBackupStreams), 6);
    const LegacyAnswer answer = send(items);
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    // The 3 lands in the data policy of the file-system command-line subclient. Its log policy
    // stays 0, and so do both policies of the default subclient.
    EXPECT_EQ(subclientsOf(instance),
              (std::vector<std::string>{std::string(DefaultDummyBackupSetName) + ":default:0:0:0",
                                        std::string(DefaultFSBackupSetName) + ":(command line):0:3:0"}));
    // Two rows are in force with 6, one per subclient: the new count is also written for the
    // default subclient, which had none before. The condition modified = 0 keeps rows that were
    // replaced out of the count.
    EXPECT_EQ(number("SELECT count(*) FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId "
                     "WHERE a.instance = " +
                     std::to_string(instance) +
                     " AND p.attrName = 'LogBackupStreams' AND p.attrVal = '6' AND "
                     "p.modified = 0"),
              2);
    // One entry stands for the streams although two subclients were written. Its old value is the
    // 4 of the command-line subclient and not the missing count of the default one. The policy
    // leaves no entry, just as in a create.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  5300020B [4] [6]",
                                }))
        << "the old count is the 4";
}

// Item 14250 goes to one command-line subclient only: the dummy backup
// set's when both backup sets hold one; with neither the request goes on.
TEST_F(MySqlInstanceSetterTest, CommandLinePolicyGoesToOneSubclientOnly) {
    // Two members decide which command-line subclients exist. On kClient the create makes one in
    // the dummy backup set, on kBeta it does not; fileSystemToo adds one in the other backup set.
    // kClient with true gives both, kBeta with false gives neither.
    struct Case {
        const char* name;
        uint32_t client;
        bool fileSystemToo;  // a command-line subclient in the file-system backup set as well
        // 3 is a policy that exists and 77 one that does not. The latter ends the request with
        // status 0 before the instance properties are set, as its log, which lacks that entry,
        // shows.
        uint32_t policy;
        // In these texts a - row is the state before the request and a + row the state after it,
        // and <time> replaces values that differ from run to run. A session shows in the log as
        // attaching, sending and receiving. A request with nothing but a policy has none of these,
        // yet the entry received SQL_BROWSE_COMPLETED is there all the same.
        const char* outcome;
    };
    // Subclient ids run on from round to round even though the rows are deleted: the first round
    // uses 6, 7 and 8, the second 9, the third 10 and 11, which is the subclientid[11] in the last
    // log. Adding or moving a case therefore changes the texts. Blanks count too: the status entry
    // without a message and the first policy entry end in a space, which an editor may strip.
    const Case cases[] = {
        {"both backup sets hold one", kClient, true, 3, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties:  Got Command Line Policy 
error EvAppMgr::onMsgSetMySqlInstanceProperties:  Got Command Line Policy [3]
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
)"},
        {"neither holds one", kBeta, false, 3, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties:  Got Command Line Policy 
error EvAppMgr::onMsgSetMySqlInstanceProperties:  Got Command Line Policy [3]
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [0] returned from EVSubclient::addStoragePoliciesForSubclient
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
)"},
        {"a policy that does not exist ends the request", kClient, false, 77, R"(answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties:  Got Command Line Policy 
error EvAppMgr::onMsgSetMySqlInstanceProperties:  Got Command Line Policy [77]
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[11], DataSP[77], LogSP[0]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears away the instance of the round before, so that createdMy1 can make my1 anew, this
        // time perhaps on another client.
        sql("DELETE FROM APP_Application WHERE appTypeId = 104");
        sql("DELETE FROM APP_InstanceName WHERE name = 'my1'");
        const uint64_t instance = createdMy1(c.client);
        // Comes after createdMy1, whose id it needs, and before the snapshot, so that the added
        // row does not show up as a change made by the request.
        if (c.fileSystemToo) addFileSystemCommandLine(instance, c.client);
        auto agent = agentReplying(completed());
        RequestItems items = mysql(3, static_cast<uint32_t>(instance), "", c.client);
        items.u32(itemId(Item::MySqlDataPolicy), c.policy);
        // Taken right before the send. The rows of the set-up are part of it and drop out of the
        // comparison, which leaves what the request itself did.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The second snapshot is taken here, after the answer. The comparison covers the answer,
        // the changed rows, the records and the log in one text, so an extra row or a log entry
        // out of place fails the test too, not just a wrong policy.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// Modifies of my1 read whole, in order: the proxy server (its name looked at
// only when its id changes), XtraBackup, the log backup streams and the log
// storage policy of every subclient.
TEST_F(MySqlInstanceSetterTest, ModifyItemsReadWhole) {
    // One instance serves the whole list, so what a case stores is the starting point of the next
    // one.
    const uint64_t instance = createdMy1();
    auto agent = agentReplying(completed());
    // Makes a function that adds the proxy server item to a request: the id in four bytes, then
    // the name and a zero. For proxy1 that is 4 + 6 + 1 = 11 bytes.
    auto proxyServer = [](uint32_t id, const std::string& name) {
        // id and name are captured by value because the inner function runs in the loop below,
        // when the parameters of the outer one are long gone.
        return [id, name](RequestItems& r) {
            // Copies the id as it lies in memory, in the byte order of the host, and not most
            // significant byte first as in the agent's init record. The length has to be given: 21
            // contains zero bytes, at which a C string would end.
            std::string value(reinterpret_cast<const char*>(&id), sizeof id);
            value += name;
            value.push_back('\0');
            r.add(itemId(Item::MySqlProxyServer), value.data(), static_cast<uint32_t>(value.size()));
        };
    };
    struct Case {
        const char* name;
        // Adds the items of the case to a modify of my1 that the loop has already begun.
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    // The order of the cases matters. The second sends proxy id 21 again and so changes nothing,
    // although the name is now proxy2. The third stores an XtraBackup path, and from the next case
    // on the Errorcode entry of getMySqlXtraBackupBinPath is gone from the log. The fourth stores
    // 3 log streams, which the last case reports as the old count.
    const Case cases[] = {
        {"a proxy server", proxyServer(21, "proxy1"), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=14 componentNameId=14 attrName=MySQL Proxy Server Instance attrType=7 attrVal=21 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=15 componentNameId=14 attrName=MySQL Proxy Server Name attrType=1 attrVal=proxy1 created=<time> modified=0 hjpId=0
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlUnixUser.
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
)"},
        {"the same proxy id under another name", proxyServer(21, "proxy2"), R"(answer: legacy, result 1
status code 1 request 0x29: 
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
)"},
        {"XtraBackup as it came, with its path",
         [](RequestItems& r) {
             // Both count as setting items, so a session is opened, unlike for the proxy server,
             // the streams and the log policy in the other cases. The switch is stored as 2 while
             // its record says (0, 0); the path is recorded with an empty old value.
             r.u32(itemId(Item::MySqlXtraBackupEnabled), 2).text(itemId(Item::MySqlXtraBackupBinPath), "/opt/xb");
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_InstanceProp id=16 componentNameId=14 attrName=MySQL XtraBackup Bin Path attrType=1 attrVal=/opt/xb created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=17 componentNameId=14 attrName=MySQL XtraBackup Enabled attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x53000634 text=0x53000634 (, /opt/xb)
  messageId=0x53000635 text=0x53000635 (0, 0)
alert alertId=3021 condition=7 whomId=1 comments=0x53000634 (, /opt/xb)\n0x53000635 (0, 0)
  eventMessageId=0x4A00003F commentMessageId=0x53000634 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000634 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000634 argumentType=11 sequence=1 text=/opt/xb
  eventMessageId=0x4A00003F commentMessageId=0x53000635 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000635 argumentType=8 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000635 argumentType=8 sequence=2
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x53000634 (, /opt/xb); 0x53000635 (0, 0)]
)"},
        {"log backup streams", [](RequestItems& r) { r.u32(itemId(Item::LogBackupStreams), 3); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x5300020B text=Log backup streams changed from [0] to [3]
alert alertId=3021 condition=7 whomId=1 comments=Log backup streams changed from [0] to [3]
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=1 text=3
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Log backup streams changed from [0] to [3]]
)"},
        {"the log storage policy", [](RequestItems& r) { r.u32(itemId(Item::Db2ArchiveGroup), 3); },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=3 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
)"},
        {"a user name that cannot be opened keeps the stored one, the walk going on",
         [](RequestItems& r) {
             // The user name goes out unsealed and cannot be opened. The setter logs this, keeps
             // root, records it as a change from root to root and goes on to the streams. Those go
             // from 3 to 4: rows 2 and 3 get a time in modified, and rows 4 and 5 come in as the
             // ones in force, one for each subclient.
             r.text(itemId(Item::MySqlSaUserCredential), "not sealed").u32(itemId(Item::LogBackupStreams), 4);
         },
         R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=3 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=3 created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x5300023C text=SA user changed from [root] to [root]
  messageId=0x5300020B text=Log backup streams changed from [3] to [4]
alert alertId=3021 condition=7 whomId=1 comments=SA user changed from [root] to [root]\nLog backup streams changed from [3] to [4]
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=11 sequence=1 text=root
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=11 sequence=1 text=root
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=2 text=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=2 text=4
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: failed to decrypt user name
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [SA user changed from [root] to [root]; Log backup streams changed from [3] to [4]]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RequestItems items = mysql(3, static_cast<uint32_t>(instance));
        // The case adds its items here, after the operation and the instance id are in place, so
        // that it has to state just what sets it apart.
        c.items(items);
        // Taken anew in each round. What earlier cases stored stays in the database but is part of
        // this snapshot, so the text shows the changes of the current request alone.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The records are not cleared between rounds, yet each expected text holds just those of
        // its own request: the XtraBackup records, for example, do not turn up again in the case
        // about the streams.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
                  c.outcome);
    }
}

// An agent that refuses the check: nothing is stored, the refusal is
// answered and the changes the request asked for are still sent as its alert
// and audit; read whole.
TEST_F(MySqlInstanceSetterTest, ARefusedCheckSendsTheRecordsOfTheRequest) {
    const uint64_t instance = createdMy1();
    // A refusal with its message in the second text, which the setter passes on word for word in
    // an answer of status 4444.
    auto agent = agentReplying(agentRecord(kFailed, {"", "no such socket", ""}));
    RequestItems items = mysql(3, static_cast<uint32_t>(instance));
    // One setting item is enough to open the session that the agent then refuses. The stored value
    // is still the /tmp/mysql.sock of createMy1, and it is the old value in the records.
    items.text(itemId(Item::MySqlSocketFile), "/run/other.sock");
    const RowSnapshot before = RowSnapshot::take();
    const LegacyAnswer answer = send(items);
    // No changed rows and a full set of records belong together here: audit and alert tell what
    // was asked for, not what was stored. The log goes from SQL_BROWSE_FAILED straight to the
    // alert, without the entry setting instance props that a completed check brings. Sending the
    // records after a successful store alone would break this test.
    EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())),
              R"(answer: legacy, result 1
status code 4444 request 0x29: no such socket
rows: none
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x5300024B text=0x5300024B (/tmp/mysql.sock, /run/other.sock)
alert alertId=3021 condition=7 whomId=1 comments=0x5300024B (/tmp/mysql.sock, /run/other.sock)
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=1 text=/tmp/mysql.sock
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=1 text=/run/other.sock
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_FAILED
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x5300024B (/tmp/mysql.sock, /run/other.sock)]
)");
}

// A create with its account, socket, version and policies, and a modify of
// its settings, each with its reads denied in turn: the failure answered
// and nothing kept, or the read passed over where the setter goes on
// without it.
TEST_F(MySqlInstanceSetterTest, EachReadDeniedInTurn) {
    // created chooses the starting point, items builds the request, outcome is the text of the
    // sweep over the reads, and writes that of the sweep over the writes.
    struct Case {
        const char* name;
        bool created;  // my1 stored first
        // Gets the id of my1, or 0 when nothing was stored first. The create has no use for it and
        // leaves the parameter unnamed.
        std::function<RequestItems(uint32_t)> items;
        // The text begins with the unhindered run and the number of its reads. Then comes an entry
        // per refused read, with its number and table: as the whole run where nothing changed, the
        // whole run but with the entries that differ, or as read 10 APP_JOVName where the result
        // equals an earlier one. Adding or dropping a query in the setter renumbers what comes
        // after it.
        const char* outcome;
        // Null by default, which leaves the writes of that case out of the sweep.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // Refused reads end in different ways. Some change nothing. Reads 4 and 5 of the create cost
    // the audit a name. Others end the request with status 0 and no rows, even where much was
    // already done: at read 97 the instance and both subclients had been made, and still rows:
    // none is expected. The request is therefore kept or dropped as a whole.
    const Case cases[] = {
        {"a create", false,
         [this](uint32_t) {
             // The lambda captures this because createMy1 is not static. Going by the texts, the
             // create first reads the browser session and the user, then what it needs to reach
             // the agent, and after the agent's reply what it needs for the instance, its
             // policies, the second subclient and the properties. Read 38 stands out: when it is
             // refused, the create succeeds without a command-line subclient, as on release 15.
             RequestItems items = createMy1();
             // The chain yields a reference to the local items. The return type of the lambda is
             // deduced as a value, so the list is copied out before the local goes away. The
             // policies 3 and 1 and the 2 streams bring the policy checks and the stream count of
             // both subclients into the sweep.
             return items.u32(itemId(Item::SubclientDataPolicy), 3)
                 .u32(itemId(Item::Db2ArchiveGroup), 1)
                 .u32(itemId(Item::LogBackupStreams), 2);
         },
         R"(whole, 97 reads:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultDummyBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=my1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=10 componentNameId=14 attrName=MySQL Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=MySQL Version attrType=1 attrVal=8.0.36 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=SA User attrType=1 attrVal=root created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=MySQL Archive Log Index File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=MySQL Binary File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=MySQL Config File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=MySQL Data Dir attrType=1 attrVal=/var/lib/mysql created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=MySQL Data File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=MySQL NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=MySQL NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/tmp/mysql.sock created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x530001B9 text=Instance name changed from [my1] to [my1]
  messageId=0x5300023C text=SA user changed from [] to [root]
  messageId=0x5300023D text=Password changed
  messageId=0x53000246 text=0x53000246 (, 5.7)
  messageId=0x5300024B text=0x5300024B (, /tmp/mysql.sock)
  messageId=0x5300020B text=Log backup streams changed from [0] to [2]
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [my1] to [my1]\nSA user changed from [] to [root]\nPassword changed\n0x53000246 (, 5.7)\n0x5300024B (, /tmp/mysql.sock)\nLog backup streams changed from [0] to [2]
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=my1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=my1
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=11 sequence=2 text=root
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=4 text=5.7
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=5 text=/tmp/mysql.sock
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=6
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=6 text=2
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [Instance name changed from [my1] to [my1]; SA user changed from [] to [root]; Password changed; 0x53000246 (, 5.7); 0x5300024B (, /tmp/mysql.sock); Log backup streams changed from [0] to [2]]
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
error EvAppMgr::onMsgSetMySqlInstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (MySQL)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client: as the whole run
read 7 APP_Client: as the whole run
read 8 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The agent program [MySqlBrowseAgent.exe] could not be reached on client [alpha.lan].
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: KZSession::attach() to [alpha.lan] returned error access to APP_Client.id is prohibited
read 9 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to create ApplicationId for instance, error [23]
read 10 APP_JOVName:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 11 APP_Application: as read 10 APP_JOVName
read 12 APP_Application: as read 10 APP_JOVName
read 13 APP_Application: as read 10 APP_JOVName
read 14 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to create ApplicationId for instance, error [-1]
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
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed lookup; instance=0
read 22 APP_Application: as read 21 APP_InstanceName
read 23 APP_InstanceProp: as read 21 APP_InstanceName
read 24 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed lookup; instance=14
read 25 APP_Application: as read 24 APP_InstanceName
read 26 APP_InstanceProp: as read 24 APP_InstanceName
read 27 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
read 28 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
read 29 SMDataSetToSubClientMap: as the whole run
read 30 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 31 archGroup: as the whole run
read 32 archGroup: as the whole run
read 33 APP_Application: as the whole run
read 34 APP_SubClientProp: as the whole run
read 35 APP_AdvanceSettings: as the whole run
read 36 archGroup: as the whole run
read 37 archGroup: as the whole run
read 38 APP_Client: the whole run but
  - + APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=1 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
read 39 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 40 APP_JOVName: as read 39 APP_Client
read 41 APP_InstanceName: as read 39 APP_Client
read 42 APP_BackupSetName: as read 39 APP_Client
read 43 APP_Application: as read 39 APP_Client
read 44 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [23]
read 45 APP_Application: as read 39 APP_Client
read 46 APP_InstanceName: as read 39 APP_Client
read 47 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to create ApplicationId for commandLineSubclient, error [0]
read 48 APP_SubClientProp: as read 47 APP_Application
read 49 APP_SubClientProp: as read 47 APP_Application
read 50 APP_Application: the whole run but
  - + APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=1 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + + APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
read 51 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[1], LogSP[1]
read 52 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[1], LogSP[1]
read 53 SMDataSetToSubClientMap: as the whole run
read 54 JMJobStats: as read 30 JMJobStats
read 55 archGroup: as the whole run
read 56 archGroup: as the whole run
read 57 APP_Application: as the whole run
read 58 APP_SubClientProp: as the whole run
read 59 APP_AdvanceSettings: as the whole run
read 60 archGroup: as the whole run
read 61 archGroup: as the whole run
read 62 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Error getting applications: [-1].
read 63 APP_Application: as the whole run
read 64 APP_InstanceName: as the whole run
read 65 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 66 APP_InstanceName: as read 65 APP_Application
read 67 APP_Application: as the whole run
read 68 APP_InstanceName: as the whole run
read 69 APP_Application: as read 65 APP_Application
read 70 APP_InstanceName: as read 65 APP_Application
read 71 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Error getting applications: [23].
read 72 APP_Application: as the whole run
read 73 APP_InstanceName: as the whole run
read 74 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to get ApplicationId.
read 75 APP_InstanceName: as read 74 APP_Application
read 76 APP_Application: as read 74 APP_Application
read 77 APP_SubClientProp: as read 74 APP_Application
read 78 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [23] returned from setLogBackupStreams.
read 79 APP_Application: as the whole run
read 80 APP_InstanceName: as the whole run
read 81 APP_Application: as read 74 APP_Application
read 82 APP_InstanceName: as read 74 APP_Application
read 83 APP_Application: as read 74 APP_Application
read 84 APP_SubClientProp: as read 74 APP_Application
read 85 APP_SubClientProp: as read 78 APP_SubClientProp
read 86 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [-1] returned from update.
read 87 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: creating new instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [23] returned from update.
read 88 APP_InstanceProp: as read 87 APP_InstanceProp
read 89 APP_InstanceProp: as read 87 APP_InstanceProp
read 90 APP_InstanceProp: as read 87 APP_InstanceProp
read 91 APP_InstanceProp: as read 87 APP_InstanceProp
read 92 APP_InstanceProp: as read 87 APP_InstanceProp
read 93 APP_InstanceProp: as read 87 APP_InstanceProp
read 94 APP_InstanceProp: as read 87 APP_InstanceProp
read 95 APP_InstanceProp: as read 87 APP_InstanceProp
read 96 APP_InstanceProp: as read 87 APP_InstanceProp
read 97 APP_InstanceProp: as read 87 APP_InstanceProp
)"},
        {"a modify", true,
         [](uint32_t instance) {
             // Starts from my1 as createdMy1 stored it: instance 14 with subclients 6 and 7,
             // socket file /tmp/mysql.sock and version 8.0.36. These are the old values in the
             // rows and records below.
             RequestItems items = mysql(3, instance, "");
             // Not everything sent is stored. Data policy 3 leaves dataArchGrpID at 0 in this
             // modify, while log policy 1 goes to both subclients. Version 8.0 is recorded as a
             // change from 8.0.36, but the agent reports 8.0.36 again, so that property keeps its
             // row. The socket file is the one instance property that gets a new row.
             return items.text(itemId(Item::MySqlSocketFile), "/run/mysql.sock")
                 .text(itemId(Item::MySqlVersion), "8.0")
                 .u32(itemId(Item::SubclientDataPolicy), 3)
                 .u32(itemId(Item::Db2ArchiveGroup), 1)
                 .u32(itemId(Item::LogBackupStreams), 2);
         },
         R"(whole, 66 reads:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=9 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/tmp/mysql.sock created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/run/mysql.sock created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/tmp/mysql.sock created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x53000246 text=0x53000246 (8.0.36, 8.0)
  messageId=0x5300024B text=0x5300024B (/tmp/mysql.sock, /run/mysql.sock)
  messageId=0x5300020B text=Log backup streams changed from [0] to [2]
alert alertId=3021 condition=7 whomId=1 comments=0x53000246 (8.0.36, 8.0)\n0x5300024B (/tmp/mysql.sock, /run/mysql.sock)\nLog backup streams changed from [0] to [2]
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=1 text=8.0.36
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=1 text=8.0
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=2 text=/tmp/mysql.sock
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=2 text=/run/mysql.sock
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=3 text=2
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x53000246 (8.0.36, 8.0); 0x5300024B (/tmp/mysql.sock, /run/mysql.sock); Log backup streams changed from [0] to [2]]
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
  -   messageId=0x550000CF text=0x550000CF (my1)
  +   messageId=0x550000CF text=0x550000CF ()
read 4 APP_Application: as read 3 APP_InstanceName
read 5 APP_InstanceProp: as read 3 APP_InstanceName
read 6 UMBrowserSessions:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvBrowserSession: Cannot read browser session [7]: [access to UMBrowserSessions.id is prohibited]
error EvAppMgr::onMsgSetMySqlInstanceProperties: Browser session id [7] has been closed.
read 7 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 8 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (MySQL)
  +   messageId=0x550000CE text=0x550000CE ()
read 9 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed lookup; instance=14
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed lookup; instance=14
read 10 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed lookup; instance=14
read 11 APP_Application: as read 10 APP_InstanceName
read 12 APP_InstanceProp: as read 10 APP_InstanceName
read 13 APP_Client: as the whole run
read 14 APP_Client: as the whole run
read 15 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The agent program [MySqlBrowseAgent.exe] could not be reached on client [alpha.lan].
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: KZSession::attach() to [alpha.lan] returned error access to APP_Client.id is prohibited
read 16 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Error getting applications: [-1].
read 17 APP_Application: as the whole run
read 18 APP_InstanceName: as the whole run
read 19 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 20 APP_InstanceName: as read 19 APP_Application
read 21 APP_Application: the whole run but
  - - APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [23] returned from isDeleted.
read 22 APP_Application: as the whole run
read 23 APP_SubClientProp: as the whole run
read 24 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[0], LogSP[1]
read 25 SMDataSetToSubClientMap: as the whole run
read 26 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 27 archGroup: as the whole run
read 28 archGroup: as the whole run
read 29 APP_Application: as the whole run
read 30 APP_InstanceName: as the whole run
read 31 APP_Application: as read 19 APP_Application
read 32 APP_InstanceName: as read 19 APP_Application
read 33 APP_Application: the whole run but
  - - APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
  - + APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
  + error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [23] returned from isDeleted.
read 34 APP_Application: as the whole run
read 35 APP_SubClientProp: as the whole run
read 36 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[7], DataSP[0], LogSP[1]
read 37 SMDataSetToSubClientMap: as the whole run
read 38 JMJobStats: as read 26 JMJobStats
read 39 archGroup: as the whole run
read 40 archGroup: as the whole run
read 41 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Error getting applications: [23].
read 42 APP_Application: as the whole run
read 43 APP_InstanceName: as the whole run
read 44 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Failed to get ApplicationId.
read 45 APP_InstanceName: as read 44 APP_Application
read 46 APP_Application: as read 44 APP_Application
read 47 APP_SubClientProp: as read 44 APP_Application
read 48 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [-1] returned from setLogBackupStreams.
read 49 APP_Application: as the whole run
read 50 APP_InstanceName: as the whole run
read 51 APP_Application: as read 44 APP_Application
read 52 APP_InstanceName: as read 44 APP_Application
read 53 APP_Application: as read 44 APP_Application
read 54 APP_SubClientProp: as read 44 APP_Application
read 55 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [23] returned from setLogBackupStreams.
read 56 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [-1] returned from update.
read 57 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [23] returned from update.
read 58 APP_InstanceProp: as read 57 APP_InstanceProp
read 59 APP_InstanceProp: as read 57 APP_InstanceProp
read 60 APP_InstanceProp: as read 57 APP_InstanceProp
read 61 APP_InstanceProp: as read 57 APP_InstanceProp
read 62 APP_InstanceProp: as read 57 APP_InstanceProp
read 63 APP_InstanceProp: as read 57 APP_InstanceProp
read 64 APP_InstanceProp: as read 57 APP_InstanceProp
read 65 APP_InstanceProp: as read 57 APP_InstanceProp
read 66 APP_InstanceProp: as read 57 APP_InstanceProp
)",
         R"(whole, 8 writes:
answer: legacy, result 1
status code 1 request 0x29: 
rows:
- APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=1 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
- APP_InstanceProp id=9 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/tmp/mysql.sock created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=14 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/run/mysql.sock created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/tmp/mysql.sock created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=LogBackupStreams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
+ APP_WorkQueue id=2 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x53000246 text=0x53000246 (8.0.36, 8.0)
  messageId=0x5300024B text=0x5300024B (/tmp/mysql.sock, /run/mysql.sock)
  messageId=0x5300020B text=Log backup streams changed from [0] to [2]
alert alertId=3021 condition=7 whomId=1 comments=0x53000246 (8.0.36, 8.0)\n0x5300024B (/tmp/mysql.sock, /run/mysql.sock)\nLog backup streams changed from [0] to [2]
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=1 text=8.0.36
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=1 text=8.0
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=2 text=/tmp/mysql.sock
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=2 text=/run/mysql.sock
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300020B argumentType=8 sequence=3 text=2
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: returning success to gui
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x53000246 (8.0.36, 8.0); 0x5300024B (/tmp/mysql.sock, /run/mysql.sock); Log backup streams changed from [0] to [2]]
writes 1 3:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 2:
answer: legacy, result 1
status code 0 request 0x29: write refused
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvSubClient::addStoragePoliciesForSubclient: Failed to set index archive group for ApplicationId, error [19]
writes 4:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error CWorkQueueRequest: Work item [5] for client [5] not queued: write refused
error EvSubClient::addStoragePoliciesForSubclient: Unable to push firewall config to client[5]
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 5 6:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [19] returned from setLogBackupStreams.
writes 7 8:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetMySqlInstanceProperties: lookup existing instance
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [524289] returned from getMySqlXtraBackupBinPath.
error EvAppMgr::onMsgSetMySqlInstanceProperties: attaching to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: sending init msg to [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: waiting to recv msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: recved msg from [alpha.lan*alpha*0*0]
error EvAppMgr::onMsgSetMySqlInstanceProperties: received SQL_BROWSE_COMPLETED
error EvAppMgr::onMsgSetMySqlInstanceProperties: setting instance props
error EvAppMgr::onMsgSetMySqlInstanceProperties: Errorcode [19] returned from update.
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // createdMy1 has to come before agentReplying: it publishes an agent of its own that is
        // gone when it returns, and the later publish puts the lasting one in its place.
        const uint32_t instance = c.created ? static_cast<uint32_t>(createdMy1()) : 0;
        // A single agent answers the sessions of all the runs in this round with the same
        // completed reply, so the agent adds no difference between them.
        auto agent = agentReplying(completed());
        // Built once and sent unchanged in each run, so that a difference between two runs comes
        // from the refusal and not from the request.
        const RequestItems items = c.items(instance);
        // The set-up is finished by now, so its reads and writes are not among those refused. The
        // runs leave nothing behind: in the second case my1 gets id 14 and subclients 6 and 7, the
        // very ids that the runs of the create show.
        DeniedReadsSweep sweep;
        // Called by the sweep for the unhindered run and again for the refusals, which is why the
        // lambda does nothing but send and turn the answer into text. It holds the request by
        // reference, and items outlives the sweep.
        const auto run = [&] {
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply);
        };
        // run returns the answer alone; the rows, records and log in the expected text are added
        // by the sweep.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // The modify makes eight writes. Numbers 1 to 4 are a policy update and a queued work item
        // for each of the two subclients, 5 and 6 the stream counts, 7 and 8 the rows of the
        // socket file. Whichever is refused, the answer has status 0 and no row is kept, so a
        // refusal of the eighth also takes back the seven before it.
        if (c.writes) {
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

// With the console's setting to warn on a policy change, the policy of a new
// instance's default subclient clears its reference times and stores the
// reason, unless the request's reset flag is 0.
TEST_F(MySqlInstanceSetterTest, ANewInstancesPolicyResetsReferenceTimesByTheFlag) {
    // Has to be in place before the first run. Without this setting a create with a data policy
    // stores no ReasonForClearBackupTime, as the create in EachReadDeniedInTurn shows, and the
    // flag would make no visible difference.
    sql("INSERT INTO APP_AdvanceSettings (keyName, relativePath, type, value, enabled, deleted, entityType, entityId) "
        "VALUES ('bEnablePopUpMessageDuringStoragePolicyChange', 'OstrandDB.Console', 'BOOLEAN', 'true', 1, 0, 3, 2)");
    auto agent = agentReplying(completed());
    // Lets each run start from the same state: my1 is created three times without a clash, and the
    // ids in the compared texts line up. The agent is published once beforehand and serves the
    // three runs.
    WorldCopies world;
    // -1 leaves the flag out, 0 and 1 send it as it is, which covers a request without the flag
    // and both of its settings. The result is a function and not an answer, so that world.run can
    // call it inside its own run.
    const auto create = [this](int reset) {
        // reset is captured by value, because create has returned by the time the inner function
        // is called.
        return [this, reset] {
            RequestItems items = createMy1();
            // The data policy is sent without a log policy. The default subclient then takes 3 for
            // both, and the command-line one stays at 0 and 0.
            items.u32(itemId(Item::SubclientDataPolicy), 3);
            // The sign is tested before the cast: -1 turned into uint32_t would go out as
            // 4294967295 and no longer mean that the flag is left out.
            if (reset >= 0) items.u32(itemId(Item::ArchivingModeFlag), static_cast<uint32_t>(reset));
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply);
        };
    };
    // The run without the flag is the measure for the other two, so its full text is checked once
    // and the others are compared by their differences.
    const std::string whole = world.run(0, create(-1)).outcome;
    // The row that matters is ReasonForClearBackupTime with value 1 on subclient 6, the default
    // one; subclient 7 got no policy and has no such row. It takes id 1 in its table and pushes
    // CommandLineSubclient to id 2. refTime is 0 in the rows shown, as the instance is new. The
    // text ends with the records and has no log section.
    EXPECT_EQ(whole, R"(answer: legacy, result 1
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_Application id=7 clientId=5 appTypeId=104 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=(command line) subclientStatus=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetName id=32 name=defaultDummyBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceName id=14 name=my1 refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=10 componentNameId=14 attrName=MySQL Unix User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=11 componentNameId=14 attrName=MySQL Version attrType=1 attrVal=8.0.36 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=12 componentNameId=14 attrName=SA Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=13 componentNameId=14 attrName=SA User attrType=1 attrVal=root created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=2 componentNameId=14 attrName=MySQL Archive Log Index File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=MySQL Binary File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=MySQL Config File attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=MySQL Data Dir attrType=1 attrVal=/var/lib/mysql created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=MySQL Data File Path attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=MySQL NT Password attrType=1 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=MySQL NT User attrType=1 attrVal= created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=MySQL Socket File attrType=1 attrVal=/tmp/mysql.sock created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x5400011A userId=1 text=Create a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (MySQL)
  messageId=0x550000CF text=0x550000CF (my1)
  messageId=0x530001B9 text=Instance name changed from [my1] to [my1]
  messageId=0x5300023C text=SA user changed from [] to [root]
  messageId=0x5300023D text=Password changed
  messageId=0x53000246 text=0x53000246 (, 5.7)
  messageId=0x5300024B text=0x5300024B (, /tmp/mysql.sock)
alert alertId=3021 condition=7 whomId=1 comments=Instance name changed from [my1] to [my1]\nSA user changed from [] to [root]\nPassword changed\n0x53000246 (, 5.7)\n0x5300024B (, /tmp/mysql.sock)
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=my1
  eventMessageId=0x4A00003F commentMessageId=0x530001B9 argumentType=11 sequence=1 text=my1
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x5300023C argumentType=11 sequence=2 text=root
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x5300023D argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000246 argumentType=11 sequence=4 text=5.7
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x5300024B argumentType=11 sequence=5 text=/tmp/mysql.sock
)");
    // An empty difference: a flag of 1 gives the same result as no flag, so resetting is what a
    // request gets unless it says otherwise.
    EXPECT_EQ(linesChanged(whole, world.run(0, create(1)).outcome), "");
    // With 0 the reason row is gone. The two - entries are that row and, folded into (1 more),
    // CommandLineSubclient with id 2; the + entry is the same property with id 1, which it now
    // gets because no reason row was written before it. Policies, records and answer stay as they
    // were.
    EXPECT_EQ(
        linesChanged(whole, world.run(0, create(0)).outcome),
        R"(- + APP_SubClientProp id=1 componentNameId=6 attrName=ReasonForClearBackupTime attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
- (1 more)
+ + APP_SubClientProp id=1 componentNameId=7 attrName=CommandLineSubclient attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
)");
}

}  // namespace my_sql_instance_setter_test
