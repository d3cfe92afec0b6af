/*
 * Sends instance create and change requests through the legacy message path and checks what each
 * one leaves behind: the answer, the messages that reached the client's agent, the stored rows,
 * the alerts and audits, and the log. A test first sets up stored data and a stand-by agent that
 * accepts or refuses the account check, then builds the request item by item, sends it and
 * inspects the results. Some tests compare chosen values, others compare one outcome text holding
 * everything at once. Cases in one test share a database, so names, generated ids and agent-level
 * authentication carry over from case to case and their order matters.
 */
#include "catalogue/items/AgentPages.h"
#include "catalogue/items/AgentTypeProperties.h"
#include "catalogue/items/Browse.h"
#include "catalogue/items/DatabaseInstances.h"
#include "catalogue/items/InstancePages.h"
#include "catalogue/items/SqlServer.h"
#include "catalogue/items/SubclientEdit.h"
#include "catalogue/items/SubclientFamilies.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Entity.h"
#include "catalogue/messages/HalvornRegistration.h"
#include "catalogue/messages/Subclient.h"
#include "platform/event/EvEvent.h"
#include "platform/log/EvDebug.h"
#include "tests/agents/DeniedReadsSweep.h"
#include "tests/support/Outcome.h"
#include "tests/support/SqlServerFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace sql_server_instance_setter_test {

// Builds the expected status text from the message id instead of spelling it out, so a reworded
// message does not break the refusal cases. They still tell one message from another and check the
// instance name filled in as an argument.
std::string textOf(unsigned long messageId, const std::vector<std::string>& arguments = {}) {
    EvEvent event;
    // Arguments are positional: they go into the event in list order, before the formatting call
    // that uses them.
    for (const std::string& argument : arguments) event << argument.c_str();
    return event.evPrintf(messageId);
}

// Adds two readers to the shared fixture that condense the rows under an instance into short
// strings. A single comparison can then cover a backup set, its subclient and their policies.
class SqlServerInstanceSetterTest : public SqlServerFixture {
protected:
    // Returns one entry per subclient of the instance, in id order, each closed by a semicolon.
    // The fields are backup set name, its status bit 8, the number of current Hidden=1 properties,
    // subclient name, its status bit 8, data policy id and log policy id. For example
    // "defaultBackupSet:8:1:default:8:3:1;" is a hidden default set whose default subclient uses
    // policy 3 for data and 1 for logs. An instance without subclients gives an empty string.
    static std::string applications(uint64_t instance) {
        // The bit test yields 8 or 0, not 1 or 0, which is why the expected strings contain 8.
        // Hidden is counted rather than looked up, so a property stored twice would show as 2. The
        // inner join drops a subclient whose backup set row is absent, so such a subclient would
        // be seen as a missing entry.
        const std::vector<std::string> rows = column(
            "SELECT b.name || ':' || (b.status & 8) || ':' || (SELECT count(*) FROM APP_BackupSetProp h WHERE "
            "h.componentNameId = b.id AND h.attrName = 'Hidden' AND h.modified = 0 AND h.attrVal = '1') || ':' || "
            "a.subclientName || ':' || "
            "(a.subclientStatus & 8) || ':' || a.dataArchGrpID || ':' || a.logArchGrpID "
            "FROM APP_Application a JOIN APP_BackupSetName b ON b.id = a.backupSet WHERE a.instance = " +
            std::to_string(instance) + " ORDER BY a.id");
        std::string joined;
        for (const std::string& row : rows) joined += row + ";";
        return joined;
    }
    // Reads a property of the instance's subclient, going through APP_Application because the
    // property rows know only the subclient id. Rows with modified = 0 are the current ones; a
    // replaced value stays in the table with a time there. The query has no order, so the result
    // is definite only while one subclient of the instance holds the property.
    static std::string subclientProperty(uint64_t instance, const std::string& name) {
        // The name is pasted into the SQL text between quotes, so it has to be a plain literal
        // without a quote character.
        const std::vector<std::string> values = column(
            "SELECT p.attrVal FROM APP_SubClientProp p JOIN APP_Application a ON a.id = p.componentNameId WHERE "
            "a.instance = " +
            std::to_string(instance) + " AND p.attrName = '" + name + "' AND p.modified = 0");
        // An absent property and one stored as empty text both come back as "", so a test
        // expecting "" does not tell them apart.
        return values.empty() ? std::string() : values[0];
    }
};

// A create with its own account: the account is checked on the client
// before anything is written, then the instance comes with its hidden
// default backup set, its default subclient and their defaults, the
// account in its stored form, and one alert and audit.
TEST_F(SqlServerInstanceSetterTest, CreatesTheVerifiedInstanceWithItsDefaults) {
    // Four differs from the 2 streams that a create stores when this parameter is absent, so
    // finding 4 later proves that the parameter was read.
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('SQL Backup streams', '4')");
    // The agent has to be in place before the send, because the create contacts it for the account
    // check. Status 0 makes it accept. The returned object is kept for the whole test so that its
    // received messages can be read afterwards.
    auto agent = sqlAgent(0);
    // Creates pass 1 as the first argument and 0 as the instance id, since the id is not known
    // yet; the changes further down pass 3 and the id of a stored instance.
    RequestItems items = sqlRequest(1, 0, "SQLPROD");
    // Policy 3 is applied to the new subclient for both data and logs. The later archive group
    // item then replaces the log half with 1, which gives the 3:1 expected below.
    items.u32(itemId(Item::SubclientDataPolicy), 3).text(itemId(Item::SqlServerType), "DataBase Engine");
    ownAccount(items, "sa", "s3cret-sql");
    // The order of these two items matters to the records: the policy entry 530001FB is expected
    // before the timeout entry 530001F5 because the items were added in that order.
    items.u32(itemId(Item::Db2ArchiveGroup), 1).u32(itemId(Item::VdiTimeout), 300);
    // Capturing starts before the send so that the whole handling of the request is covered by the
    // password check on the log.
    EvLogCapture log;
    const LegacyAnswer answer = send(items);

    // The reply's status is read next, so a missing answer stops the test here. More than one
    // frame is a failure too, since the sender waits for a single answer.
    ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
    // Status 1 means done and 0 refused; the status text is printed on failure because it carries
    // the refusal's reason.
    EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
    const uint64_t instance = instanceNamed("SQLPROD");
    // The lookup gives 0 when no such instance exists. Stopping here keeps the property checks
    // below from running against id 0 and failing for a misleading reason.
    ASSERT_NE(instance, 0u);
    const std::vector<PeerMessage> checks = agent->received();
    // Exactly one message proves that the account was checked once and that nothing else went to
    // the client. It also guards the access to the first element.
    ASSERT_EQ(checks.size(), 1u);
    // The agent receives three texts in a fixed order: instance name, user name, password. The
    // password travels to it opened, although the request carried it sealed.
    EXPECT_EQ(checkTexts(checks[0]), (std::vector<std::string>{"SQLPROD", "sa", "s3cret-sql"}));

    // Reads as a hidden default backup set with one Hidden property, and a default subclient with
    // data policy 3 and log policy 1.
    EXPECT_EQ(applications(instance), "defaultBackupSet:8:1:default:8:3:1;");
    EXPECT_EQ(instanceProperty(instance, "Server Type"), "DataBase Engine");
    EXPECT_EQ(instanceProperty(instance, "User Name"), "sa");
    // The stored value is opened before comparing, because the column holds the sealed form and
    // not the text that was sent.
    EXPECT_EQ(clearOf(instanceProperty(instance, "User Password")), "s3cret-sql");
    EXPECT_EQ(instanceProperty(instance, "VDI Timeout"), "300");
    // One global parameter feeds both stream counts, so data and log are each expected to be 4.
    EXPECT_EQ(subclientProperty(instance, "Data Backup Streams"), "4");
    EXPECT_EQ(subclientProperty(instance, "Log Backup Streams"), "4");
    // Searches the raw column for a fragment of the password, across all instances and including
    // replaced rows. Together with the opened comparison above it shows that the value is stored,
    // but not in clear.
    EXPECT_EQ(number("SELECT count(*) FROM APP_InstanceProp WHERE attrVal LIKE '%s3cret%'"), 0);
    EXPECT_FALSE(log.contains("s3cret")) << "no clear password in the log";

    // The first line names the alert and the indented ones are its comments, each a message id
    // followed by its arguments in brackets. Where two arguments stand, they are the old and the
    // new value: the user name went from nothing to "sa" and the timeout from 0 to 300. The
    // password entry 530000BE has no argument, so the alert says that it changed without showing
    // it.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  530000BD [] [sa]",
                                    "  530000BE",
                                    "  530001F6 [0]",
                                    "  530001FB [Default Policy]",
                                    "  530001F5 [0] [300]",
                                }))
        << "the account, then the second walk in the request's order; 4012 sets the index (log) policy";
    // The audit opens with the client, the agent type and the instance name, then repeats the
    // alert's five comments in the same order. Both records come from the same list of changes, so
    // a new comment has to be added to both expectations.
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "54000113 user 1 entity 0:0",
                                    "  550000CA 0 0 0x550000CA (alpha)",
                                    "  550000CE 0 0 0x550000CE (SQL Server)",
                                    "  550000CF 0 0 0x550000CF (SQLPROD)",
                                    "  530000BD 0 0 0x530000BD (, sa)",
                                    "  530000BE 0 0 0x530000BE",
                                    "  530001F6 0 0 0x530001F6 (0)",
                                    "  530001FB 0 0 Log storage policy set to [Default Policy]",
                                    "  530001F5 0 0 0x530001F5 (0, 300)",
                                }));
}

// Every refusal comes before the first write: nothing is created, and the
// request is answered once with the original's text.
TEST_F(SqlServerInstanceSetterTest, RefusesBeforeWritingAndAnswersOnce) {
    // Provides the name that the first case collides with. The setup runs before the row count is
    // taken, so its own subclient is part of the baseline.
    createdInstance("SQLPROD");
    const int64_t rowsBefore = number("SELECT count(*) FROM APP_Application");
    // One refusal per row. The fields describe the agent, the authentication stored above the
    // instance and the items in the request, so each case can differ from a valid create in a
    // single point.
    struct Case {
        const char* name;
        int agentStatus;  // -1: no SQL Server agent on alpha
        bool inherited;   // the agent level gives a Windows authentication
        std::string instance;
        // Sent in each case, as 1 or 0. With 0 the create falls back on the agent level's
        // authentication, and without one there it is refused.
        bool override;
        uint32_t windows;  // 16003; 2: not sent
        // Whether a sealed "sa" and a sealed "pw" are added to the request. Own-account
        // authentication needs the user name, while Windows authentication is refused when one
        // comes with it.
        bool user, password;
        std::string text;
    };
    // Seven of the eight cases reuse the name SQLNEW, which works only because each of them is
    // refused; if one were created, the next would fail with the name-exists text instead. The
    // cases about missing or contradictory items run with an accepting agent, so their refusal has
    // to come from the request itself and not from the account check.
    const Case cases[] = {
        {"the instance exists", 0, false, "SQLPROD", true, 0, true, true, textOf(Msg::InstanceNameExists)},
        {"override, account, no user name", 0, false, "SQLNEW", true, 0, false, true,
         textOf(Msg::InstancePropertiesNotSet)},
        {"override, Windows, with a user name", 0, false, "SQLNEW", true, 1, true, false,
         textOf(Msg::InstancePropertiesNotSet)},
        {"override, no authentication type", 0, false, "SQLNEW", true, 2, true, true,
         textOf(Msg::InstancePropertiesNotSet)},
        {"nothing to inherit", 0, false, "SQLNEW", false, 2, false, false,
         textOf(Msg::NoSqlServerAuthentication, {"SQLNEW"})},
        {"the agent refuses the account", 18456, false, "SQLNEW", true, 0, true, true,
         textOf(Msg::SqlServerInstanceNotConfigured, {"SQLNEW"})},
        {"no SQL Server agent", -1, false, "SQLNEW", true, 0, true, true,
         textOf(Msg::SqlServerInstanceNotConfigured, {"SQLNEW"})},
        // the last: the agent level keeps its authentication
        {"the agent refuses the inherited account", 18456, true, "SQLNEW", false, 2, false, false,
         textOf(Msg::SqlServerInstanceNotConfigured, {"SQLNEW"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the branch so that the agent outlives it and is still there when the
        // request is sent. It goes away at the end of the iteration, and each case sets up its
        // own.
        std::unique_ptr<ClientPeer> agent;
        // A negative status means no agent at all. An empty list is published then, so that a case
        // does not depend on what the previous one had published.
        if (c.agentStatus >= 0)
            agent = sqlAgent(static_cast<uint32_t>(c.agentStatus));
        else
            publish({});
        // This stores authentication at the agent level, where later cases would find it too. Set
        // earlier, it would spoil "nothing to inherit", which expects none there.
        if (c.inherited) agentAuthentication(true);
        RequestItems items = sqlRequest(1, 0, c.instance);
        items.text(itemId(Item::SqlServerType), "DataBase Engine");
        items.u32(itemId(Item::SqlOverrideGlobalAuth), c.override ? 1 : 0);
        // The value 2 leaves the item out altogether, which is different from sending 0: with the
        // override on, 0 asks for an account, while a missing item is refused as incomplete.
        if (c.windows != 2) items.u32(itemId(Item::SqlUseWindowsAuth), c.windows);
        // User name and password have to be sealed here. Sent as plain text they would be refused
        // for not opening, and the case would no longer test what its name says.
        if (c.user) sealedItem(items, Item::SqlWindowsAccountCredential, "sa");
        if (c.password) sealedItem(items, Item::NtPassword, "pw");
        const LegacyAnswer answer = send(items);
        ASSERT_EQ(answer.reply.frames.size(), 1u) << "one answer";
        EXPECT_EQ(answer.reply.status(), 0u);
        // Comparing the text as well as the status tells the refusals apart, since all of them
        // answer with status 0.
        EXPECT_EQ(answer.reply.statusText(), c.text);
        // The baseline from before the loop stays valid for each case because none of them may add
        // a subclient. A wrongly created instance would be noticed here, as a create brings its
        // default subclient with it.
        EXPECT_EQ(number("SELECT count(*) FROM APP_Application"), rowsBefore) << "nothing created";
        EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    }
}

// An account inherited from the agent is the one checked; a user name or a
// password that cannot be opened refuses the create before anything is
// checked or written. Read whole.
TEST_F(SqlServerInstanceSetterTest, TheAccountInheritedOrUnopened) {
    // The account is given as a function that adds items, since the cases differ in the kind of
    // item, sealed or plain, and not just in its value.
    struct Case {
        const char* name;
        bool inherited;
        std::function<void(RequestItems&)> account;
        std::vector<std::string> checked;  // the check's instance, user and password
        // For a refused create this is the full outcome text: answer, changed rows, records and
        // log lines. The log line is what separates the two refusals, because their answers are
        // identical.
        const char* outcome;               // empty: the create succeeds
    };
    const Case cases[] = {
        {"an account inherited from the agent",
         true,
         [](RequestItems&) {},
         {"SQLINH", "corp\\sql", "inherited-pw"},
         ""},
        {"a user name that cannot be opened",
         false,
         [this](RequestItems& r) {
             // Override on with Windows authentication off makes the request depend on its own
             // account, so the user name and the password both have to be opened.
             r.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 0);
             // Plain text where a sealed value is expected cannot be opened. The password beside
             // it is properly sealed, so the failure is tied to the user name.
             r.text(itemId(Item::SqlWindowsAccountCredential), "not sealed");
             sealedItem(r, Item::NtPassword, "pw");
         },
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to decrypt er user name
)"},
        {"a password that cannot be opened",
         false,
         [this](RequestItems& r) {
             // The mirror of the case above: here the user name opens and the password does not,
             // which shows that the password is tested in its own right.
             r.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 0);
             sealedItem(r, Item::SqlWindowsAccountCredential, "sa");
             r.text(itemId(Item::NtPassword), "not sealed");
         },
         {},
         R"(answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to decrypt er password
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The agent would accept any account it is asked about, so a refusal in this loop comes
        // from opening the account and not from the check.
        auto agent = sqlAgent(0);
        // Stores an account rather than Windows authentication at the agent level. The request in
        // this case says nothing about authentication, which leaves the inherited account as the
        // one to check.
        if (c.inherited) agentAuthentication(false, "corp\\sql", "inherited-pw");
        // Both refused cases can share SQLBAD because neither leaves an instance behind.
        RequestItems items = sqlRequest(1, 0, c.inherited ? "SQLINH" : "SQLBAD");
        items.text(itemId(Item::SqlServerType), "DataBase Engine");
        c.account(items);
        // Taken after all the setup and right before the send, so the difference holds the
        // request's own changes and not the rows stored for the inherited account.
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        const std::string outcome =
            outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
        // Tests the first character: an empty text selects the branch for a successful create.
        if (*c.outcome) {
            EXPECT_EQ(outcome, c.outcome);
            // An accepting agent that received nothing shows that the create stopped before the
            // check, and did not go ahead with half an account.
            EXPECT_TRUE(agent->received().empty());
        } else {
            EXPECT_EQ(answer.reply.status(), 1u) << answer.reply.statusText();
            ASSERT_EQ(agent->received().size(), 1u);
            // The stored password arrives opened, just as one carried by the request would.
            EXPECT_EQ(checkTexts(agent->received()[0]), c.checked);
            EXPECT_NE(instanceNamed("SQLINH"), 0u);
        }
    }
}

// An inherited Windows authentication and a Windows account of the
// instance's own are checked with empty user name and password, also when
// the request carries a user name and a password beside the inherited one.
TEST_F(SqlServerInstanceSetterTest, ChecksWindowsAuthenticationWithEmptyTexts) {
    // The name also serves as the instance name, so it has to be unique among the cases: all of
    // them succeed and leave their instance in the database.
    struct Case {
        const char* name;
        bool inherited, account;
    };
    // SQLWIN1 inherits Windows authentication, SQLWIN2 brings its own through the override, and
    // SQLWIN3 inherits it while also sending an account. All three must end in the same check with
    // empty texts.
    const Case cases[] = {
        {"SQLWIN1", true, false},
        {"SQLWIN2", false, false},
        {"SQLWIN3", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto agent = sqlAgent(0);
        if (c.inherited) agentAuthentication(true);
        RequestItems items = sqlRequest(1, 0, c.name);
        // The server type selects the message used for the check. Analysis Services gets its own
        // verify message, as the expectation on the message type below shows, whereas "DataBase
        // Engine" leads to a different one.
        items.text(itemId(Item::SqlServerType), "Analysis Services");
        // The override is sent only for the instance's own authentication. When inheriting, both
        // items stay out, so the request does not say which kind is used.
        if (!c.inherited) items.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
        // These values are valid and sealed, yet must not reach the agent: without the override
        // the inherited authentication wins over them.
        if (c.account) {
            sealedItem(items, Item::SqlWindowsAccountCredential, "sa");
            sealedItem(items, Item::NtPassword, "pw");
        }
        EXPECT_EQ(send(items).reply.status(), 1u);
        ASSERT_EQ(agent->received().size(), 1u);
        EXPECT_EQ(agent->received()[0].messageType, CSQLAnalysisServerDll::kVerifyUser);
        // Empty texts are still sent as the second and third value. The message keeps its
        // three-part form, and Windows authentication is recognised by the empty user name and
        // password.
        EXPECT_EQ(checkTexts(agent->received()[0]), (std::vector<std::string>{c.name, "", ""}));
        EXPECT_NE(instanceNamed(c.name), 0u);
    }
}

// A create of the instance's own Windows account stores a server type only
// when one came and associates a policy only when item 4011 came; without a
// server type nothing is verified on the client.
TEST_F(SqlServerInstanceSetterTest, ACreateStoresOnlyTheTypeAndPolicyThatCame) {
    // The function adds what a case sends beyond the common Windows authentication items; the
    // first case adds nothing.
    struct Case {
        const char* name;
        const char* instance;
        std::function<void(RequestItems&)> items;
        const char* outcome;
    };
    // The expected ids continue from case to case: the first create gets subclient 6, instance 14
    // and backup set 32, the second gets 7, 15 and 33. Swapping or inserting cases therefore
    // changes the later texts. Rows are ordered as text, which is why property ids 10 to 14 stand
    // before 8 and 9. Both policy ids stay 0 as no policy came, and the stream counts are 2
    // because the global parameter is not set here. Only the typed case ends with a "sent" line.
    const Case cases[] = {
        {"neither", "SQLBARE", [](RequestItems&) {}, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=6 clientId=5 appTypeId=81 instance=14 backupSet=32 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=0 value=0 networkThrottle=-1
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=SQLBARE refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Override Global Auth attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=Use Windows Auth attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=SQLSubclientType attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BkpCOnversion attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=Tunable_BufferCount attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=Tunable_MaxTransferSize attrType=7 attrVal=2097152 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ReadBufferSizeInKiloBytes attrType=7 attrVal=2048 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SQL Server)
  messageId=0x550000CF text=0x550000CF (SQLBARE)
  messageId=0x530001F6 text=0x530001F6 (0)
  messageId=0x53000329 text=0x53000329 (0)
alert alertId=3021 condition=7 whomId=1 comments=0x530001F6 (0)\n0x53000329 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001F6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000329 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000329 argumentType=8 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530001F6 (0); 0x53000329 (0)]
)"},
        {"a server type without a policy", "SQLTYPED",
         [](RequestItems& r) { r.text(itemId(Item::SqlServerType), "Analysis Services"); }, R"(answer: legacy, result 0
status code 1 request 0x29: 
rows:
+ APP_Application id=7 clientId=5 appTypeId=81 instance=15 backupSet=33 appNumber=0 dataArchGrpID=0 logArchGrpID=0 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=7 compressionLocation=0 value=0 networkThrottle=-1
+ APP_BackupSetName id=33 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=3 componentNameId=33 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=15 name=SQLTYPED refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=4 componentNameId=15 attrName=Server Type attrType=1 attrVal=Analysis Services created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=15 attrName=Override Global Auth attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=15 attrName=Use Windows Auth attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=10 componentNameId=7 attrName=SQLSubclientType attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=11 componentNameId=7 attrName=BkpCOnversion attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=12 componentNameId=7 attrName=Tunable_BufferCount attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=13 componentNameId=7 attrName=Tunable_MaxTransferSize attrType=7 attrVal=2097152 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=14 componentNameId=7 attrName=ReadBufferSizeInKiloBytes attrType=7 attrVal=2048 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=7 attrName=Log Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=9 componentNameId=7 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SQL Server)
  messageId=0x550000CF text=0x550000CF (SQLTYPED)
  messageId=0x530001F6 text=0x530001F6 (0)
  messageId=0x53000329 text=0x53000329 (0)
alert alertId=3021 condition=7 whomId=1 comments=0x530001F6 (0)\n0x53000329 (0)
  eventMessageId=0x4A00003F commentMessageId=0x530001F6 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530001F6 argumentType=8 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000329 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000329 argumentType=8 sequence=2
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530001F6 (0); 0x53000329 (0)]
sent 151052291: SQLTYPED\x00\x00\x00
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto agent = sqlAgent(0);
        RequestItems items = sqlRequest(1, 0, c.instance);
        // Common to both cases, this gives the two authentication properties in the rows and the
        // two comments, 530001F6 and 53000329, in the records.
        items.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
        c.items(items);
        const RowSnapshot before = RowSnapshot::take();
        const LegacyAnswer answer = send(items);
        // The agent is new in each case, so counting its messages from 0 covers just this request.
        // The messages are appended after the log section; when none arrived nothing is added,
        // which is how the first case proves that no check took place.
        EXPECT_EQ(outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take())) +
                      receivedSince(*agent, 0),
                  c.outcome);
    }
}

// Type 602 has no account: no check, no streams, no policy; its default
// backup set is still hidden and its subclient the default one.
TEST_F(SqlServerInstanceSetterTest, TypeWithoutAccountSkipsTheAccountSteps) {
    // No agent is available, so the create can succeed only if it does not try to verify an
    // account.
    publish({});
    // The fourth argument replaces the request's usual agent type, and this type is what makes the
    // create skip the account steps.
    RequestItems items = sqlRequest(1, 0, "SRMSQL", kSqlServerSrm);
    // A policy is sent on purpose. The 0:0 at the end of the expected entry then shows that it was
    // ignored, not merely absent.
    items.u32(itemId(Item::SubclientDataPolicy), 3);
    EXPECT_EQ(send(items).reply.status(), 1u);
    const uint64_t instance = instanceNamed("SRMSQL");
    ASSERT_NE(instance, 0u);
    EXPECT_EQ(applications(instance), "defaultBackupSet:8:1:default:8:0:0;");
    // Empty means that no stream count was stored, in contrast to the 2 or 4 that the other
    // creates get.
    EXPECT_EQ(subclientProperty(instance, "Data Backup Streams"), "");
}

// A change verifies a user name sent alone with the stored password and
// stores no account; settings are written and recorded only when they
// differ, and a change without differences sends neither alert nor audit.
TEST_F(SqlServerInstanceSetterTest, ChangesRecordOnlyWhatDiffers) {
    // The stored instance has the account "sa" with the password "first-secret"; both show up in
    // the expectations below.
    const uint32_t instance = createdInstance("SQLPROD");
    // Set up after the instance, so its list of received messages starts with the change and the
    // count of one below is exact.
    auto agent = sqlAgent(0);
    // A change names its instance by id and leaves the name empty. The check still carries
    // "SQLPROD", which has to be read from the stored instance.
    RequestItems user = sqlRequest(3, instance, "");
    user.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 0);
    // The password item is left out deliberately, so the check has to combine the new user name
    // with the stored password.
    sealedItem(user, Item::SqlWindowsAccountCredential, "dbo");
    EvLogCapture log;
    EXPECT_EQ(send(user).reply.status(), 1u);
    ASSERT_EQ(agent->received().size(), 1u);
    // The mixed pair proves both sources: "dbo" comes from the request and "first-secret" was
    // opened from the stored property.
    EXPECT_EQ(checkTexts(agent->received()[0]), (std::vector<std::string>{"SQLPROD", "dbo", "first-secret"}));
    // Here the secret comes from the database and not from the request, a second way by which it
    // could have ended up in the log.
    EXPECT_FALSE(log.contains("first-secret"));
    EXPECT_EQ(instanceProperty(instance, "User Name"), "sa") << "no password came: no account stored";

    RequestItems changes = sqlRequest(3, instance, "");
    // The override repeats the stored value while Windows authentication turns from off to on, so
    // only the second of the two items may be recorded.
    changes.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
    changes.u32(itemId(Item::VdiTimeout), 600).u32(itemId(Item::SqlInstanceFlags), 5);
    // The version item is binary: four zero bytes, then the text. They are built by length,
    // because a string made from a literal would end at the first zero byte.
    std::string version(4, '\0');
    version += "15.0";
    // Adds one to the size to include the terminating zero, which gives 4 + 4 + 1 = 9 bytes.
    // Without it the text in the item would have no end mark.
    changes.add(itemId(Item::ClientVersion), version.data(), static_cast<uint32_t>(version.size() + 1));
    // Drops what the setup and the first change may have recorded, so the list compared next
    // belongs to this request alone.
    forgetAuditsAndAlerts();
    EXPECT_EQ(send(changes).reply.status(), 1u);
    // Four of the five settings sent differ and are listed in the request's order. The user name
    // entry 530000BD is missing as well, since this request carries no account.
    EXPECT_EQ(recordedAlerts(), (std::vector<std::string>{
                                    "alert 3021 condition 7 user 1",
                                    "  53000329 [0]",
                                    "  530001F5 [0] [600]",
                                    "  530001F9 [0]",
                                    "  530001F8 [] [15.0]",
                                }))
        << "the override was on already";
    // The four leading bytes are not part of the stored version.
    EXPECT_EQ(instanceProperty(instance, "MSSQL Version"), "15.0");

    // Sends the very same request again. All its values are now stored, so this run covers the
    // comparison of each setting with what is there, and the records have to be cleared first for
    // an empty list to mean anything.
    forgetAuditsAndAlerts();
    EXPECT_EQ(send(changes).reply.status(), 1u);
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{}) << "nothing differs";
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// An instance of another client is not changed.
TEST_F(SqlServerInstanceSetterTest, RefusesAnInstanceOfAnotherClient) {
    const uint32_t instance = createdInstance("SQLPROD");
    // This agent would accept the check, so the refusal cannot be blamed on it.
    auto agent = sqlAgent(0);
    // Moves the instance's subclient to client 9, while the request is still made for the client
    // it was created under. The owner of an instance is found through its APP_Application row, so
    // changing that row is enough.
    sql("UPDATE APP_Application SET clientId = 9 WHERE instance = ?1", {instance});
    // Apart from the owner this is a valid change, with the same kind of items that the previous
    // test sends successfully. The refusal is thereby tied to the client.
    RequestItems changes = sqlRequest(3, instance, "");
    changes.u32(itemId(Item::SqlOverrideGlobalAuth), 1).u32(itemId(Item::SqlUseWindowsAuth), 1);
    changes.u32(itemId(Item::VdiTimeout), 600);
    const LegacyAnswer answer = send(changes);
    EXPECT_EQ(answer.reply.status(), 0u);
    // The owner is compared before the agent is contacted, so a request for somebody else's
    // instance does not even cause an account check.
    EXPECT_TRUE(agent->received().empty());
    // The refused timeout must not be stored; the property was not set by the setup, so it still
    // reads as empty.
    EXPECT_EQ(instanceProperty(instance, "VDI Timeout"), "");
}

// A create with its account, policies and settings, and a change of the
// stored instance's account and settings, each with its reads denied in
// turn: the failure answered and nothing kept, or the read passed over
// where the setter goes on without it.
TEST_F(SqlServerInstanceSetterTest, EachReadDeniedInTurn) {
    // Also makes a denied read of this parameter visible: the create then goes on with 2 streams
    // instead of 4, and the difference appears in the expected text under read 30.
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('SQL Backup streams', '4')");
    struct Case {
        const char* name;
        bool created;  // SQLPROD stored first
        // Builds the request once the instance id is known. The create ignores the argument, as
        // its instance does not exist yet.
        std::function<RequestItems(uint32_t)> items;
        const char* outcome;
        // Stays null for the create, which skips the sweep over writes.
        const char* writes = nullptr;  // with each write refused in turn, where kept
    };
    // Each text starts with an undisturbed run and its number of reads, followed by one entry per
    // denied read with the table it touched. An entry gives a full outcome, refers to an equal
    // earlier one, or lists lines removed and added against the whole run. The numbers follow the
    // order of the queries, so adding or moving one in the setter shifts all later entries. In the
    // create, the denial of read 6 stops the request before the check; from read 7 on the "sent"
    // line is present, and a refusal still has to show "rows: none".
    const Case cases[] = {
        {"a create", false,
         [this](uint32_t) {
             RequestItems items = sqlRequest(1, 0, "SQLPROD");
             // Reads 38 and 39 show this policy being tried for data and logs together: the log
             // line names DataSP[3] and LogSP[3]. The refusal that follows also undoes the
             // instance and the subclient created just before.
             items.u32(itemId(Item::SubclientDataPolicy), 3).text(itemId(Item::SqlServerType), "DataBase Engine");
             ownAccount(items, "sa", "s3cret-sql");
             // The timeout comes last, so the denial of read 56 fails the request when everything
             // else is already written. "rows: none" in that entry shows that the earlier writes
             // do not survive.
             return items.u32(itemId(Item::Db2ArchiveGroup), 1).u32(itemId(Item::VdiTimeout), 300);
         },
         R"(whole, 56 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows:
+ APP_Application id=6 clientId=5 appTypeId=81 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_ArchConfig appId=6 compressionLocation=0 value=0 networkThrottle=-1
+ APP_BackupSetName id=32 name=defaultBackupSet refTime=0 modified=<time> status=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_BackupSetProp id=2 componentNameId=32 attrName=Hidden attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceName id=14 name=SQLPROD refTime=0 modified=<time> status=0 hjpId=0 hjpTime=0 origHJId=0 GUID=
+ APP_InstanceProp id=2 componentNameId=14 attrName=Server Type attrType=1 attrVal=DataBase Engine created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=User Name attrType=1 attrVal=sa created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=5 componentNameId=14 attrName=Override Global Auth attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=VDI Timeout attrType=7 attrVal=300 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=6 attrName=SQLSubclientType attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=6 attrName=BkpCOnversion attrType=7 attrVal=3 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=6 attrName=Tunable_BufferCount attrType=7 attrVal=20 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=6 attrName=Tunable_MaxTransferSize attrType=7 attrVal=2097152 created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=6 attrName=ReadBufferSizeInKiloBytes attrType=7 attrVal=2048 created=<time> modified=0 hjpId=0
+ APP_WorkQueue id=1 token=5 clientId=5 secondId=0 details= flags=0 queued=<time>
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SQL Server)
  messageId=0x550000CF text=0x550000CF (SQLPROD)
  messageId=0x530000BD text=0x530000BD (, sa)
  messageId=0x530000BE text=0x530000BE
  messageId=0x530001F6 text=0x530001F6 (0)
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
  messageId=0x530001F5 text=0x530001F5 (0, 300)
alert alertId=3021 condition=7 whomId=1 comments=0x530000BD (, sa)\n0x530000BE\n0x530001F6 (0)\nLog storage policy set to [Default Policy]\n0x530001F5 (0, 300)
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=11 sequence=1 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x530000BE argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001F6 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001F6 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Default Policy
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=5 text=300
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530000BD (, sa); 0x530000BE; 0x530001F6 (0); Log storage policy set to [Default Policy]; 0x530001F5 (0, 300)]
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
error EvAppMgr::onMsgSetSQL61InstanceProperties: Browser session id [7] has been closed.
read 4 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 5 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (SQL Server)
  +   messageId=0x550000CE text=0x550000CE ()
read 6 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: SQLPROD
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Error : [Client [5] has no host name]
read 7 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 8 APP_JOVName: as read 7 APP_Client
read 9 APP_Application: as read 7 APP_Client
read 10 APP_Application: as read 7 APP_Client
read 11 APP_Application: as read 7 APP_Client
read 12 QZGlobalParam:
answer: legacy, result 1
status code 0 request 0x29: The instance could not be created.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error KZGlobalParam: Failed to read parameter [MaximumSubclients]: access to QZGlobalParam.value is prohibited
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed to create ApplicationId for instance, error [-1]
read 13 APP_Application: as read 7 APP_Client
read 14 APP_InstanceName: as read 7 APP_Client
read 15 APP_BackupSetName: as read 7 APP_Client
read 16 APP_BackupSetName: as read 7 APP_Client
read 17 APP_Application: as read 7 APP_Client
read 18 APP_BackupSetProp: as read 7 APP_Client
read 19 APP_InstanceName: the whole run but
  + error EvAppMgr::onMsgSetSQL61InstanceProperties: Unable to getMSSQLOverrideGlobalAuth, error [524289]
  + error EvAppMgr::onMsgSetSQL61InstanceProperties: Unable to getMSSQLUseWindowsAuth, error [524289]
  + error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to getVDITimeout, error [524289]
read 20 APP_Application: as read 19 APP_InstanceName
read 21 APP_InstanceProp: as read 19 APP_InstanceName
read 22 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
read 23 APP_BackupSetName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed to hide the default backup set of instance [SQLPROD].
read 24 APP_BackupSetName: as read 23 APP_BackupSetName
read 25 APP_Application: as read 23 APP_BackupSetName
read 26 APP_BackupSetProp: as read 23 APP_BackupSetName
read 27 APP_BackupSetProp: as read 23 APP_BackupSetName
read 28 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed to mark the default subclient of instance [SQLPROD].
read 29 APP_SubClientProp: as read 28 APP_Application
read 30 QZGlobalParam: the whole run but
  - + APP_SubClientProp id=1 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  - + APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=4 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=1 componentNameId=6 attrName=Log Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + + APP_SubClientProp id=2 componentNameId=6 attrName=Data Backup Streams attrType=7 attrVal=2 created=<time> modified=0 hjpId=0
  + error KZGlobalParam: Failed to read parameter [SQL Backup streams]: access to QZGlobalParam.value is prohibited
read 31 APP_SubClientProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed to set the defaults of the default subclient of instance [SQLPROD].
read 32 APP_SubClientProp: as read 31 APP_SubClientProp
read 33 APP_SubClientProp: as read 31 APP_SubClientProp
read 34 APP_SubClientProp: as read 31 APP_SubClientProp
read 35 APP_SubClientProp: as read 31 APP_SubClientProp
read 36 APP_SubClientProp: as read 31 APP_SubClientProp
read 37 APP_SubClientProp: as read 31 APP_SubClientProp
read 38 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 2 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
read 39 archGroup:
answer: legacy, result 1
status code 0 request 0x29: The storage policy does not exist; subclients cannot be associated with it.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error StoragePolicyMoves: Reading storage-policy rows failed: access to archGroup.AuxCopyAlertGB is prohibited
error EvSubClient::addStoragePoliciesForSubclient: Error: 1 checkIsStoragePolicyEntityAssociationAllowed failed with return code [587205744] for subclientid[6], DataSP[3], LogSP[3]
read 40 SMDataSetToSubClientMap: as the whole run
read 41 JMJobStats: the whole run but
  + error KZManageDBForJM::areBackupsRunningForSubClient: Reading the running jobs failed: access to JMJobStats.appId is prohibited
read 42 archGroup: as the whole run
read 43 archGroup: as the whole run
read 44 APP_AdvanceSettings: as the whole run
read 45 archGroup: as the whole run
read 46 archGroup: as the whole run
read 47 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: 
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
read 48 APP_InstanceProp: as read 47 APP_InstanceProp
read 49 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Unable to setMSSQLOverrideGlobalAuth, error [23]
read 50 APP_Application: the whole run but
  - + APP_Application id=6 clientId=5 appTypeId=81 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=1 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
  + + APP_Application id=6 clientId=5 appTypeId=81 instance=14 backupSet=32 appNumber=0 dataArchGrpID=3 logArchGrpID=3 refTime=0 modified=<time> subclientName=default subclientStatus=8 hjpId=0 hjpTime=0 origHJId=0 GUID=
read 51 APP_Application: as the whole run
read 52 APP_InstanceName: as the whole run
read 53 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 54 APP_InstanceName: as read 53 APP_Application
read 55 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Default Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  - alert alertId=3021 condition=7 whomId=1 comments=0x530000BD (, sa)\n0x530000BE\n0x530001F6 (0)\nLog storage policy set to [Default Policy]\n0x530001F5 (0, 300)
  + alert alertId=3021 condition=7 whomId=1 comments=0x530000BD (, sa)\n0x530000BE\n0x530001F6 (0)\nLog storage policy set to []\n0x530001F5 (0, 300)
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=4
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530000BD (, sa); 0x530000BE; 0x530001F6 (0); Log storage policy set to [Default Policy]; 0x530001F5 (0, 300)]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530000BD (, sa); 0x530000BE; 0x530001F6 (0); Log storage policy set to []; 0x530001F5 (0, 300)]
read 56 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00sa\x00s3cret-sql\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to setVDITimeout, error [23]
)"},
        {"a change", true,
         [this](uint32_t instance) {
             // Only the id identifies the instance. Its name is looked up, which explains read 3:
             // when that is denied, the check and the audit carry an empty name and the change
             // still goes through.
             RequestItems items = sqlRequest(3, instance, "");
             // User name and password come together, so the account is stored. The old property
             // rows 3 and 4 are kept and get a modified time, and rows 6 and 7 hold the new
             // values.
             ownAccount(items, "dbo", "second-secret");
             // These two become new property rows, 8 for the timeout and 9 for "Use Snapshot
             // Writer", as neither was stored before.
             items.u32(itemId(Item::VdiTimeout), 600).u32(itemId(Item::SqlInstanceFlags), 5);
             // The policies come after the settings here, so their entry 530001FB closes the
             // records. In the create it stands before the timeout.
             return items.u32(itemId(Item::SubclientDataPolicy), 3).u32(itemId(Item::Db2ArchiveGroup), 1);
         },
         R"(whole, 21 reads:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows:
- APP_InstanceProp id=3 componentNameId=14 attrName=User Name attrType=1 attrVal=sa created=<time> modified=0 hjpId=0
- APP_InstanceProp id=4 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=User Name attrType=1 attrVal=sa created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=User Name attrType=1 attrVal=dbo created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=VDI Timeout attrType=7 attrVal=600 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=Use Snapshot Writer attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SQL Server)
  messageId=0x550000CF text=0x550000CF (SQLPROD)
  messageId=0x530000BD text=0x530000BD (sa, dbo)
  messageId=0x530000BE text=0x530000BE
  messageId=0x530001F5 text=0x530001F5 (0, 600)
  messageId=0x530001F9 text=0x530001F9 (0)
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
alert alertId=3021 condition=7 whomId=1 comments=0x530000BD (sa, dbo)\n0x530000BE\n0x530001F5 (0, 600)\n0x530001F9 (0)\nLog storage policy set to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=11 sequence=1 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=11 sequence=1 text=dbo
  eventMessageId=0x4A00003F commentMessageId=0x530000BE argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=3 text=600
  eventMessageId=0x4A00003F commentMessageId=0x530001F9 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001F9 argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530000BD (sa, dbo); 0x530000BE; 0x530001F5 (0, 600); 0x530001F9 (0); Log storage policy set to [Default Policy]]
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
  - sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
  + sent 151052289: \x00dbo\x00second-secret\x00
  -   messageId=0x550000CF text=0x550000CF (SQLPROD)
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
error EvAppMgr::onMsgSetSQL61InstanceProperties: Browser session id [7] has been closed.
read 7 APP_Client: the whole run but
  -   messageId=0x550000CA text=0x550000CA (alpha)
  +   messageId=0x550000CA text=0x550000CA ()
read 8 APP_jOVType: the whole run but
  -   messageId=0x550000CE text=0x550000CE (SQL Server)
  +   messageId=0x550000CE text=0x550000CE ()
read 9 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Error [-1] reading the instance: access to APP_Application.clientId is prohibited
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed lookup; instance=14
read 10 APP_InstanceName:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed lookup; instance=14
read 11 APP_Application: as read 10 APP_InstanceName
read 12 APP_InstanceProp: as read 10 APP_InstanceName
read 13 APP_Client:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance could not be configured: SQLPROD
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Error : [Client [5] has no host name]
read 14 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to setVDITimeout, error [-1]
read 15 APP_InstanceProp:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to setUseVSS, error [23]
read 16 APP_Application: as the whole run
read 17 APP_Application: as the whole run
read 18 APP_InstanceName: as the whole run
read 19 APP_Application:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: Failed to set archive group. Failed to get ApplicationId.
read 20 APP_InstanceName: as read 19 APP_Application
read 21 archGroup: the whole run but
  -   messageId=0x530001FB text=Log storage policy set to [Default Policy]
  - alert alertId=3021 condition=7 whomId=1 comments=0x530000BD (sa, dbo)\n0x530000BE\n0x530001F5 (0, 600)\n0x530001F9 (0)\nLog storage policy set to [Default Policy]
  +   messageId=0x530001FB text=Log storage policy set to []
  + alert alertId=3021 condition=7 whomId=1 comments=0x530000BD (sa, dbo)\n0x530000BE\n0x530001F5 (0, 600)\n0x530001F9 (0)\nLog storage policy set to []
  -   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
  +   eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5
  - error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530000BD (sa, dbo); 0x530000BE; 0x530001F5 (0, 600); 0x530001F9 (0); Log storage policy set to [Default Policy]]
  + error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530000BD (sa, dbo); 0x530000BE; 0x530001F5 (0, 600); 0x530001F9 (0); Log storage policy set to []]
)",
         R"(whole, 6 writes:
answer: legacy, result 0
status code 1 request 0x29: 
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows:
- APP_InstanceProp id=3 componentNameId=14 attrName=User Name attrType=1 attrVal=sa created=<time> modified=0 hjpId=0
- APP_InstanceProp id=4 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=3 componentNameId=14 attrName=User Name attrType=1 attrVal=sa created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=4 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#1> created=<time> modified=<time> hjpId=0
+ APP_InstanceProp id=6 componentNameId=14 attrName=User Name attrType=1 attrVal=dbo created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=7 componentNameId=14 attrName=User Password attrType=1 attrVal=<sealed#2> created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=8 componentNameId=14 attrName=VDI Timeout attrType=7 attrVal=600 created=<time> modified=0 hjpId=0
+ APP_InstanceProp id=9 componentNameId=14 attrName=Use Snapshot Writer attrType=7 attrVal=1 created=<time> modified=0 hjpId=0
records:
audit operation=0x54000113 userId=1 text=Change a database instance
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (SQL Server)
  messageId=0x550000CF text=0x550000CF (SQLPROD)
  messageId=0x530000BD text=0x530000BD (sa, dbo)
  messageId=0x530000BE text=0x530000BE
  messageId=0x530001F5 text=0x530001F5 (0, 600)
  messageId=0x530001F9 text=0x530001F9 (0)
  messageId=0x530001FB text=Log storage policy set to [Default Policy]
alert alertId=3021 condition=7 whomId=1 comments=0x530000BD (sa, dbo)\n0x530000BE\n0x530001F5 (0, 600)\n0x530001F9 (0)\nLog storage policy set to [Default Policy]
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=11 sequence=1 text=sa
  eventMessageId=0x4A00003F commentMessageId=0x530000BD argumentType=11 sequence=1 text=dbo
  eventMessageId=0x4A00003F commentMessageId=0x530000BE argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x530001F5 argumentType=8 sequence=3 text=600
  eventMessageId=0x4A00003F commentMessageId=0x530001F9 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001F9 argumentType=8 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=14 sequence=5
  eventMessageId=0x4A00003F commentMessageId=0x530001FB argumentType=11 sequence=5 text=Default Policy
log:
error EvAlertEx: Alert [3021] condition [7] client [0] agent [0] user [1] [0x530000BD (sa, dbo); 0x530000BE; 0x530001F5 (0, 600); 0x530001F9 (0); Log storage policy set to [Default Policy]]
writes 1 2 3 4:
answer: legacy, result 1
status code 0 request 0x29: The SQL Server instance properties could not be set: 
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows: none
records: none
writes 5:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to setVDITimeout, error [19]
writes 6:
answer: legacy, result 1
status code 0 request 0x29: The instance properties could not be set.
sent 151052289: SQLPROD\x00dbo\x00second-secret\x00
rows: none
records: none
log:
error EvAppMgr::onMsgSetSQL61InstanceProperties: failed to setUseVSS, error [19]
)"},
    };
    // Both cases use the name SQLPROD, and the create repeats its request for each denied read.
    // The expected texts hold only if each run starts from the same rows; otherwise a second
    // create would be refused because the name exists.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Done before the sweep begins, so that the reads and writes of the setup are neither
        // counted nor denied.
        const uint32_t instance = c.created ? createdInstance("SQLPROD") : 0;
        auto agent = sqlAgent(0);
        // The request is built once and sent unchanged in each run, which leaves the denied
        // statement as the only difference between runs.
        const RequestItems items = c.items(instance);
        DeniedReadsSweep sweep;
        // Returns the answer and the messages sent to the agent. The rows, records and log
        // sections of the expected text are not produced here but added around it by the sweep.
        const auto run = [&] {
            // One agent serves all runs of a case and its list keeps growing. Remembering the
            // length before the send limits the text to this run's messages; otherwise each entry
            // would repeat those of the runs before it.
            const size_t from = agent->received().size();
            const LegacyAnswer answer = send(items);
            return legacyAnswerText(answer.result, answer.reply) + receivedSince(*agent, from);
        };
        // A single comparison covers the whole sweep, so a change in how one read failure is
        // handled shows up as a difference in that read's entry.
        EXPECT_EQ(sweep.everyRead(run), c.outcome);
        // The pointer is tested first because a null one means that no text is kept for this case.
        if (c.writes) {
            // The same run is repeated with writes refused. The change has six: two that close the
            // old account rows, two that add the new ones, then the timeout and the snapshot
            // writer. Refusing any of the first four gives one common answer, so they share an
            // entry, while the fifth and the sixth each name the setting that failed. None of them
            // leaves a row changed.
            EXPECT_EQ(sweep.everyWrite(run), c.writes);
        }
    }
}

}  // namespace sql_server_instance_setter_test
