/*
 * Sends add, modify, delete and list requests to the quick-run tool handlers as a chosen console
 * user and checks what comes back and what the database keeps. Small builders make entities, a
 * tool record and its request; operate() sends the request between two row snapshots and leaves
 * the combined text in the shared lastOutcome, which a test must read before its next operate()
 * call. Most tests compare that text whole, so a change of wording, row order or audit format
 * shows up as a failure. Other tests deny single reads, refuse single writes or interrupt the
 * request, and expect either a complete operation or no trace of one. A derived fixture adds a
 * directory, for grants that name users and groups not yet stored.
 */
#include "msg/App.h"
#include "msg/Common.h"
#include "msg/KzEntities.h"
#include "platform/log/EvDebug.h"
#include "platform/password/KZPassword.h"
#include "platform/settings/KZGlobalParam.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/DirectoryPeer.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RequestFaults.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quick_run_tool_store_test {

namespace Tool = App::ToolInfoFields;
namespace Entity = KzEntities::GenericEntityFields;

// The whole outcome of the last operation: its answer, changed rows and records.
std::string lastOutcome;

// These are the operation numbers as they travel in the request.
// AnUndefinedOperationChangesNothing sends 9 as a number outside this set, so a new operation must
// not take 9 without changing that test.
constexpr int64_t kAdd = 1, kDelete = 2, kModify = 3;
// User ids as RightsFixture stores them. Some statements and expected texts repeat them as plain
// numbers, for example "id IN (1, 13)" for the administrator and Dave, so a changed id has to be
// followed there too.
constexpr uint32_t kAdmin = 1, kAlice = 10, kCarol = 12, kDave = 13;

// The outcome of an operation whose write the database refused: the write's
// own code, nothing kept, and the lines it logged.
std::string writeRefused(const std::string& logged) {
    // The literal stops right after "log:" and its line break, and the closing error line is
    // joined on directly. The logged argument must therefore end with its own line break, or the
    // two log lines would run together and no comparison would match.
    return R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
)" + logged +
           "error EvAppMgr::onMsgCommandOperationReq: DB error: please refer to logs for more details.\n";
}

// RightsFixture's users and groups, and the master group 7 (groupFlags 8)
// and user group 3 that every public tool is granted to. Carol manages the
// Halvorn through group 5; Alice and Dave do not.
class QuickRunToolStore : public RightsFixture {
protected:
    // The base fixture goes first, because the groups inserted at the end join the rows it has
    // already made. Groups 5 and 6, which the tests grant to, are not inserted here and come from
    // there.
    void SetUp() override {
        RightsFixture::SetUp();
        // The key directory is placed under the test's temporary directory, so keys of one test do
        // not reach another. The last argument 1 makes setenv replace a value the environment
        // already has.
        setenv("KZ_KEY_DIR", tempDir().file("keys").c_str(), 1);
        App::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        Common::RegisterSubsystem();
        // The master group is recognised by groupFlags 8 and not by its name: the expected texts
        // show group 6 named "master" as well, yet clearing the flag of group 7 is enough to make
        // the lookup fail in AFailedGrantRollsTheWholeRequestBack.
        sql("INSERT INTO UMGroups (id, name, groupFlags) VALUES (3, 'tool users', 0), (7, 'master', 8)");
    }
    // The environment belongs to the whole process and outlives the fixture, so the variable is
    // removed here; otherwise a later test would inherit a path into this test's directory.
    void TearDown() override {
        unsetenv("KZ_KEY_DIR");
        RightsFixture::TearDown();
    }

    // An id of 0 and an empty name are left unset rather than sent as values. This gives both
    // forms the tests need: userGroup(5) names a stored group by its id, while userGroup(0,
    // "CORP\\legal") has a name alone and has to be looked up in the directory.
    static KzEntities::GenericEntity userGroup(int64_t id, const std::string& name = "") {
        KzEntities::GenericEntity e;
        e.setint64(Entity::entityType, 15);
        if (id) e.setint64(Entity::userGroupId, id);
        if (!name.empty()) e.setstring(Entity::userGroupName, name);
        return e;
    }
    // Carries the id without a name. The stored record shows the name all the same, which lets
    // TheStoredRecordNamesItsEntities prove that the handler filled it in.
    static KzEntities::GenericEntity user(int64_t id) {
        KzEntities::GenericEntity e;
        e.setint64(Entity::entityType, 13);
        e.setint64(Entity::userId, id);
        return e;
    }
    // Builds a record that is complete enough to be accepted. In the audit texts kind 1 reads
    // [Halvorn], 3 reads [Client] and 11 reads [Brankel]; a kind without a name, such as 7,
    // appears as [7].
    static App::ToolInfo tool(const std::string& name, bool isPublic, std::vector<int64_t> kinds = {3},
                              std::vector<KzEntities::GenericEntity> grants = {}) {
        App::ToolInfo t;
        t.setstring(Tool::name, name);
        t.setstring(Tool::command, "/bin/echo");
        t.setint64(Tool::isPublic, isPublic ? 1 : 0);
        *t.getlistint64(Tool::entityKinds, true) = kinds;
        // Without grants the associations stay unset, which is different from asking for no
        // grants: a public tool modified this way keeps the grants it has. With grants, all
        // entities go into a single association.
        if (!grants.empty()) {
            App::ToolSecurityAssociation association;
            association.setlistobject(App::ToolSecurityAssociationFields::entities, grants);
            App::ToolSecurityAssociations associations;
            associations.setlistobject(App::ToolSecurityAssociationsFields::associations,
                                       std::vector<App::ToolSecurityAssociation>{association});
            t.setObjectAccessor(Tool::securityAssociations, associations);
        }
        return t;
    }
    // A toolId of 0 is left out of the request. The handler then has only the name to go by: a
    // modify changes the caller's stored tool of that name, or adds the tool when there is none.
    static App::ToolOperationReq toolRequest(int64_t operation, const App::ToolInfo& info, int64_t toolId) {
        App::ToolInfoEx ex;
        if (toolId) ex.setint64(App::ToolInfoExFields::toolId, toolId);
        ex.setObjectAccessor(App::ToolInfoExFields::tool, info);
        App::ToolOperationReq request;
        request.setint64(App::ToolOperationReqFields::operation, operation);
        request.setObjectAccessor(App::ToolOperationReqFields::tool, ex);
        return request;
    }
    // Sends one operation and records its whole effect in lastOutcome. It is static and keeps its
    // result in a namespace variable, so lambdas that capture no fixture can call it too, as
    // APublicAddIsWholeOrNothing does.
    static XmlAnswer operate(uint32_t caller, int64_t operation, const App::ToolInfo& info, int64_t toolId = 0) {
        const App::ToolOperationReq request = toolRequest(operation, info, toolId);
        Envelope envelope;
        envelope.console(caller);
        // Taken after the request is built and right before it is sent, so the difference holds
        // just what the handler changed. Rows inserted by the test itself beforehand do not appear
        // in the outcome.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer = callXml("onMsgToolOperationReq", request, envelope);
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        // Holds for refusals as well: a failure travels as a KZGui_GenericResp in the answer's XML
        // while the result stays 0. A test for success therefore has to look at the answer's
        // content and not at this number.
        EXPECT_EQ(answer.result, 0);
        return answer;
    }
    // The id of the tool an operation answered.
    static int64_t idOf(const XmlAnswer& answer) {
        // An add answers the new id, whereas a modify or delete answers an empty response that
        // reads as 0 here. Tests that need the id of an added tool check that it is above 0 before
        // they go on.
        return answer.decode<App::ToolOperationResp>().getint64(App::ToolOperationRespFields::toolId);
    }
    // Gives one "group:user" text per grant, with 0 on the side that does not apply: "0:10" is a
    // grant to user 10 and "3:0" one to group 3. Sorting by group puts user grants first, so
    // expected lists start with the "0:" entries.
    static std::vector<std::string> grants(int64_t toolId) {
        return column(
            "SELECT userGroupId || ':' || userId FROM APP_QuickRunToolAssoc WHERE toolId = ?1 "
            "ORDER BY userGroupId, userId",
            {toolId});
    }
    // Asks for the tool list as the given user. With includePublic false the flag is sent as 0
    // rather than left out, and the answer then holds the caller's own private tools.
    static App::GetAllToolsResp list(uint32_t caller, bool includePublic) {
        App::GetAllToolsReq request;
        request.setint64(App::GetAllToolsReqFields::includePublic, includePublic ? 1 : 0);
        Envelope envelope;
        envelope.console(caller);
        XmlAnswer answer = callXml("onMsgGetAllToolsReq", request, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.decode<App::GetAllToolsResp>();
    }
    // Picks the names in the order answered, so comparing the result also checks the order of the
    // list. The false passed to the getters lets a response without any tool give an empty vector.
    static std::vector<std::string> names(App::GetAllToolsResp response) {
        std::vector<std::string> found;
        if (auto* tools = response.getlistobject<App::ToolInfoEx>(App::GetAllToolsRespFields::tools, false))
            for (App::ToolInfoEx& ex : *tools)
                found.push_back(
                    ex.getObjectAccessor<App::ToolInfo>(false, App::ToolInfoExFields::tool)->getstring(Tool::name));
        return found;
    }
    static long long tools() { return number("SELECT COUNT(*) FROM APP_QuickRunTools"); }
    // The answer to a tool that is not the caller's to change, an id no row has, or a missing
    // master group. The cause stays in the log. A write the database refused has the same text
    // with code 19, which is why the code is compared as well.
    const GenericFailure kDbError{100, "DB error: please refer to logs for more details."};
};

// Takes one private tool of Alice through its whole life. The audits differ in their operation
// number (0x5400015A, 0x5400015B, 0x5400015C) and in the records they hold: an add has just the
// new record as text2, a delete just the old one as text1, and a modify has both.
TEST_F(QuickRunToolStore, AToolIsAddedModifiedDeletedAndAudited) {
    const XmlAnswer added = operate(kAlice, kAdd, tool("uptime", false, {1, 3, 11}));
    // The database is fresh, so the first tool gets id 1 and the text can name it. The row keeps
    // name and isPublic twice, inside the serialized commandInfo and as the columns aliasName and
    // isPublic, and both copies have to agree.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp toolId="1" />
rows:
+ APP_QuickRunTools id=1 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><entityKinds>11</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
records:
audit operation=0x5400015A userId=10 text=Quick-run tool added
  messageId=0x5500035C text=Offered for: [Halvorn],[Client],[Brankel]
  text2=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><entityKinds>11</entityKinds></tool></App_ToolInfoEx> text=0x00000000
)");
    const int64_t id = idOf(added);
    // A failed add would make the modify and delete below address no tool, so the test stops here
    // instead of reporting their errors.
    ASSERT_GT(id, 0);
    EXPECT_EQ(column("SELECT userId || ' ' || aliasName || ' ' || isPublic FROM APP_QuickRunTools"),
              std::vector<std::string>{"10 uptime 0"});
    EXPECT_EQ(names(list(kAlice, false)), std::vector<std::string>{"uptime"});

    // The request carries the complete record, not a difference. The expected new row holds
    // exactly this content: the kinds shrink from 1, 3 and 11 to 3, and the arguments appear.
    App::ToolInfo changed = tool("uptime", false, {3});
    changed.setstring(Tool::arguments, "-p");
    EXPECT_EQ(idOf(operate(kAlice, kModify, changed, id)), 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunTools id=1 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><entityKinds>11</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
+ APP_QuickRunTools id=1 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" arguments="-p" isPublic="0"><entityKinds>3</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
records:
audit operation=0x5400015B userId=10 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: [Halvorn],[Client],[Brankel] changed to [Client]
  text1=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><entityKinds>11</entityKinds></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" arguments="-p" isPublic="0"><entityKinds>3</entityKinds></tool></App_ToolInfoEx> text=0x00000000
)");
    App::ToolInfo stored;
    // Reads commandInfo back with the message class, which shows that the column holds a full
    // record that can be decoded and not merely a text that looks right. The assertion guards the
    // getter below against a half-read record.
    ASSERT_EQ(stored.unserialize(column("SELECT commandInfo FROM APP_QuickRunTools").at(0)), 0);
    EXPECT_EQ(stored.getstring(Tool::arguments), "-p");

    // A delete needs the id alone. The empty tool sent along has no influence on the audit, whose
    // name, command and kinds come from the stored record.
    EXPECT_EQ(idOf(operate(kAlice, kDelete, App::ToolInfo(), id)), 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunTools id=1 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" arguments="-p" isPublic="0"><entityKinds>3</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
records:
audit operation=0x5400015C userId=10 text=Quick-run tool deleted
  messageId=0x5500035C text=Offered for: [Client]
  text1=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" arguments="-p" isPublic="0"><entityKinds>3</entityKinds></tool></App_ToolInfoEx> text=0x00000000
)");
    EXPECT_EQ(tools(), 0);
    // Reads the audits of all three operations together, in the order they were made. The last
    // line of each holds the records as "[old|new]", so the add has nothing before the bar and the
    // delete nothing after it.
    EXPECT_EQ(recordedAudits(),
              (std::vector<std::string>{
                  "5400015A user 10 entity 0:0",
                  "  5500035C 0 0 Offered for: [Halvorn],[Client],[Brankel]",
                  "  0 0 0 [|<App_ToolInfoEx><tool name=\"uptime\" command=\"/bin/echo\" "
                  "isPublic=\"0\"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><entityKinds>11</"
                  "entityKinds></tool></App_ToolInfoEx>] 0x00000000",
                  "5400015B user 10 entity 0:0",
                  "  5500035C 0 0 Offered for: [Halvorn],[Client],[Brankel] changed to [Client]",
                  "  0 0 0 [<App_ToolInfoEx><tool name=\"uptime\" command=\"/bin/echo\" "
                  "isPublic=\"0\"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><entityKinds>11</"
                  "entityKinds></tool></App_ToolInfoEx>|<App_ToolInfoEx><tool name=\"uptime\" command=\"/bin/echo\" "
                  "arguments=\"-p\" isPublic=\"0\"><entityKinds>3</entityKinds></tool></App_ToolInfoEx>] 0x00000000",
                  "5400015C user 10 entity 0:0",
                  "  5500035C 0 0 Offered for: [Client]",
                  "  0 0 0 [<App_ToolInfoEx><tool name=\"uptime\" command=\"/bin/echo\" arguments=\"-p\" "
                  "isPublic=\"0\"><entityKinds>3</entityKinds></tool></App_ToolInfoEx>|] 0x00000000",
              }));
}

// The kinds parameter of a modify: "Not Set" without a kinds list in the
// request, "No Change" for the stored ones, a kind without a name by its
// number; a stored record that does not decode is read as an empty tool
// (its error logged), for a modify and a delete alike.
TEST_F(QuickRunToolStore, TheKindsOfAModifyAndARecordThatDoesNotDecode) {
    // tool() always fills the kinds list, so a request without one has to be put together by hand.
    // Apart from the missing list it equals the stored record, which leaves the kinds as the one
    // difference.
    App::ToolInfo noKinds;
    noKinds.setstring(Tool::name, "uptime");
    noKinds.setstring(Tool::command, "/bin/echo");
    noKinds.setint64(Tool::isPublic, 0);
    // One stored record and the operation sent against it. The record is given as raw text and
    // inserted by SQL, since a text that does not decode could not be stored through an add.
    struct Case {
        const char* name;
        const char* stored;  // the stored record
        int64_t operation;
        App::ToolInfo info;
        const char* outcome;
    };
    // Written exactly as the message class would serialize tool("uptime", false, {1, 3}),
    // including the order of the attributes. The second case depends on that: any difference in
    // the text would turn its expected "rows: none" into a changed row.
    const char* kinds13 =
        "<App_ToolInfo name=\"uptime\" command=\"/bin/echo\" isPublic=\"0\"><entityKinds>1</entityKinds>"
        "<entityKinds>3</entityKinds></App_ToolInfo>";
    // A missing list clears the stored kinds instead of keeping them, and the audit says "Not
    // Set". Sending the stored content again writes neither a row nor an audit. A record that does
    // not decode has an empty old side, which leaves the two spaces in "Offered for:  changed to
    // [Client]"; it can still be replaced or deleted, because the row is found by its columns.
    const Case cases[] = {
        {"no kinds in the request", kinds13, kModify, noKinds, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunTools id=4 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
+ APP_QuickRunTools id=4 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" isPublic="0" /> aliasName=uptime isPublic=0
records:
audit operation=0x5400015B userId=10 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: Not Set
  text1=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" isPublic="0" /></App_ToolInfoEx> text=0x00000000
)"},
        {"the stored kinds", kinds13, kModify, tool("uptime", false, {1, 3}), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows: none
records: none
)"},
        {"a kind without a name", kinds13, kModify, tool("uptime", false, {3, 7}), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunTools id=4 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
+ APP_QuickRunTools id=4 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds><entityKinds>7</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
records:
audit operation=0x5400015B userId=10 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: [Halvorn],[Client] changed to [Client],[7]
  text1=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" isPublic="0"><entityKinds>1</entityKinds><entityKinds>3</entityKinds></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds><entityKinds>7</entityKinds></tool></App_ToolInfoEx> text=0x00000000
)"},
        {"a modify of a record that does not decode", "<App_ToolInfo", kModify, tool("uptime", false, {3}),
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunTools id=4 userId=10 commandInfo=<App_ToolInfo aliasName=uptime isPublic=0
+ APP_QuickRunTools id=4 userId=10 commandInfo=<App_ToolInfo name="uptime" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds></App_ToolInfo> aliasName=uptime isPublic=0
records:
audit operation=0x5400015B userId=10 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for:  changed to [Client]
  text1=<App_ToolInfoEx><tool /></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="uptime" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds></tool></App_ToolInfoEx> text=0x00000000
log:
error EvAppMgr::onMsgCommandOperationReq: The stored record of tool [4] does not decode
)"},
        {"a delete of a record that does not decode", "<App_ToolInfo", kDelete, App::ToolInfo(),
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunTools id=4 userId=10 commandInfo=<App_ToolInfo aliasName=uptime isPublic=0
records:
audit operation=0x5400015C userId=10 text=Quick-run tool deleted
  messageId=0x5500035C text=Offered for: 
  text1=<App_ToolInfoEx><tool /></App_ToolInfoEx> text=0x00000000
log:
error EvAppMgr::onMsgCommandOperationReq: The stored record of tool [4] does not decode
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its own version of the row, or no row at all after a delete, so
        // each case starts from an emptied table.
        sql("DELETE FROM APP_QuickRunTools");
        // The fixed id 4 and owner 10 are part of the expected texts: the id stands in the rows
        // and in the logged "tool [4]", and Alice, as the owner, is allowed to change the tool.
        sql("INSERT INTO APP_QuickRunTools (id, userId, commandInfo, aliasName, isPublic) VALUES (4, 10, ?1, "
            "'uptime', 0)",
            {std::string(c.stored)});
        forgetRecords();
        operate(kAlice, c.operation, c.info, 4);
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

// A public tool with its grants, modified by name, granted afresh and
// deleted, each with each of its reads denied in turn, from the same stored
// tool each time.
TEST_F(QuickRunToolStore, EachDeniedReadAnswersItsOutcomeWhole) {
    // The request names group 3 and Alice, and the master group 7 is granted on top, so three
    // grant rows are stored. The delete case below lists them as users and groups "0, 10", "3, 0"
    // and "7, 0".
    const int64_t id = idOf(operate(kAdmin, kAdd, tool("shared", true, {1, 3}, {userGroup(3), user(kAlice)})));
    ASSERT_GT(id, 0);
    // Remembers both tables as they are now, so it must come after the add. Several denied reads
    // still let the operation succeed, and without restoring the tables the next run would meet a
    // tool already changed or deleted.
    const each_read_denied::KeptTables kept({"APP_QuickRunTools", "APP_QuickRunToolAssoc"});
    // The long texts are stored once and referred to by index. With each = {0, 1, 2}, denying the
    // first read gives outcomes[0], the second outcomes[1] and the third outcomes[2]; the length
    // of each is also the number of reads the operation makes.
    struct Case {
        const char* name;
        int64_t operation;
        App::ToolInfo info;
        int64_t toolId;
        std::vector<const char*> outcomes;  // each once
        std::vector<int> each;              // the nth read's outcome
    };
    // A denied read ends in one of three ways: the operation still succeeds, it succeeds with less
    // detail, or it fails with nothing written. In "granted afresh" the first two reads fetch the
    // entity names, and losing either stores the grants by id without names. When a tool is
    // modified by name, losing the fourth read looks as if the tool did not exist. Adding or
    // reordering a read in the handler shifts these index lists.
    const Case cases[] = {
        {"modified by name",
         kModify,
         tool("shared", true, {3}),
         0,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunTools id=1 userId=1 commandInfo=<App_ToolInfo name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></App_ToolInfo> aliasName=shared isPublic=1
+ APP_QuickRunTools id=1 userId=1 commandInfo=<App_ToolInfo name="shared" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></App_ToolInfo> aliasName=shared isPublic=1
records:
audit operation=0x5400015B userId=1 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: [Halvorn],[Client] changed to [Client]
  text1=<App_ToolInfoEx><tool name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="shared" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Command is not present in the DB." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)"},
         {0, 1, 1, 2, 3, 3, 4, 4, 4, 3}},
        {"granted afresh",
         kModify,
         tool("shared", true, {3}, {userGroup(7), user(kCarol)}),
         id,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=10
+ APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=12
- APP_QuickRunTools id=1 userId=1 commandInfo=<App_ToolInfo name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></App_ToolInfo> aliasName=shared isPublic=1
+ APP_QuickRunTools id=1 userId=1 commandInfo=<App_ToolInfo name="shared" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="7" /><entities entityType="13" userId="12" /></associations></securityAssociations></App_ToolInfo> aliasName=shared isPublic=1
records:
audit operation=0x5400015B userId=1 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: [Halvorn],[Client] changed to [Client]
  text1=<App_ToolInfoEx><tool name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="shared" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="7" /><entities entityType="13" userId="12" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=10
+ APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=12
- APP_QuickRunTools id=1 userId=1 commandInfo=<App_ToolInfo name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></App_ToolInfo> aliasName=shared isPublic=1
+ APP_QuickRunTools id=1 userId=1 commandInfo=<App_ToolInfo name="shared" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="7" userGroupName="master" /><entities entityType="13" userId="12" userName="Carol" /></associations></securityAssociations></App_ToolInfo> aliasName=shared isPublic=1
records:
audit operation=0x5400015B userId=1 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: [Halvorn],[Client] changed to [Client]
  text1=<App_ToolInfoEx><tool name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="shared" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="7" userGroupName="master" /><entities entityType="13" userId="12" userName="Carol" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)"},
         {0, 0, 1, 2, 3, 3, 4, 4, 3}},
        {"deleted",
         kDelete,
         App::ToolInfo(),
         id,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=10
- APP_QuickRunToolAssoc toolId=1 userGroupId=3 userId=0
- APP_QuickRunToolAssoc toolId=1 userGroupId=7 userId=0
- APP_QuickRunTools id=1 userId=1 commandInfo=<App_ToolInfo name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></App_ToolInfo> aliasName=shared isPublic=1
records:
audit operation=0x5400015C userId=1 text=Quick-run tool deleted
  messageId=0x5500035C text=Offered for: [Halvorn],[Client]
  text1=<App_ToolInfoEx><tool name="shared" command="/bin/echo" isPublic="1"><entityKinds>1</entityKinds><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="13" userId="10" userName="Alice" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="23" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
)"},
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes two callbacks: the first sends the request and gives the answer's text, the second
        // puts the tables back. operate() is not used, since the first callback has to return just
        // the answer; the expected texts add the rows and records to it.
        each_read_denied::expectOutcomes(
            each_read_denied::eachReadDenied(
                [&] {
                    // The request is built anew in every run, so nothing the handler does to a
                    // request can carry over into the next one.
                    const App::ToolOperationReq request = toolRequest(c.operation, c.info, c.toolId);
                    Envelope envelope;
                    envelope.console(kAdmin);
                    const XmlAnswer answer = callXml("onMsgToolOperationReq", request, envelope);
                    return xmlAnswerText(answer.result, answer.xml);
                },
                [&] { kept.restore(); }),
            c.outcomes, c.each);
    }
}

// The audit is the one of an add (5400015A), not of a modify, so the operation that is recorded
// follows what happened and not what was asked. A name that is already stored takes the other
// path, shown by "modified by name" above.
TEST_F(QuickRunToolStore, ModifyWithoutAnIdOfAnUnknownNameAddsTheTool) {
    const XmlAnswer answer = operate(kAlice, kModify, tool("new one", false));
    EXPECT_GT(idOf(answer), 0);
    EXPECT_EQ(tools(), 1);
    EXPECT_EQ(recordedAudits(), (std::vector<std::string>{
                                    "5400015A user 10 entity 0:0",
                                    "  5500035C 0 0 Offered for: [Client]",
                                    "  0 0 0 [|<App_ToolInfoEx><tool name=\"new one\" command=\"/bin/echo\" "
                                    "isPublic=\"0\"><entityKinds>3</entityKinds></tool></App_ToolInfoEx>] 0x00000000",
                                }));
}

// Requests that fail: each answers its code and text, and nothing is written.
TEST_F(QuickRunToolStore, RefusedRequestsWriteNothing) {
    // Two tools that Alice may not change, for different reasons: one is another user's private
    // tool, the other is public and she lacks the right to manage it. Carol has that right, so her
    // add succeeds.
    const int64_t davesTool = idOf(operate(kDave, kAdd, tool("private", false)));
    const int64_t publicTool = idOf(operate(kCarol, kAdd, tool("shared", true)));
    // Drops the audits of the two adds above, so that the empty list expected at the end speaks
    // about the refused requests alone.
    forgetRecords();
    // A toolId of 0 sends no id and -1 sends no tool element at all. The second form is a mark for
    // the loop below and never reaches the handler as a number.
    struct Case {
        const char* what;
        uint32_t caller;
        int64_t operation;
        App::ToolInfo info;
        int64_t toolId;
        GenericFailure expected;
    };
    // The security manager's refusal, whose wording is its own.
    const std::string refusal;
    // A foreign private tool and an id without a row get the same answer, so the caller cannot
    // tell them apart. The right to manage public tools is needed if either side is public: the
    // delete sends an empty tool and is refused because of the stored one, and turning a public
    // tool private is refused in the same way. The name of 513 characters is the shortest that
    // exceeds the limit of 512.
    const Case cases[] = {
        {"another user's private tool, modified", kAlice, kModify, tool("private", false), davesTool, kDbError},
        {"another user's private tool, deleted", kAlice, kDelete, App::ToolInfo(), davesTool, kDbError},
        {"an id no row has", kAlice, kDelete, App::ToolInfo(), 999, kDbError},
        {"a public add without the right", kAlice, kAdd, tool("mine", true), 0, {1, refusal}},
        {"a stored public tool deleted without the right", kAlice, kDelete, App::ToolInfo(), publicTool, {1, refusal}},
        {"a stored public tool made private without the right",
         kAlice,
         kModify,
         tool("shared", false),
         publicTool,
         {1, refusal}},
        {"a second public tool of a name",
         kAdmin,
         kAdd,
         tool("shared", true),
         0,
         {1, "Command Already Present in the DB"}},
        {"a name over 512 characters",
         kAlice,
         kAdd,
         tool(std::string(513, 'n'), false),
         0,
         {1, "The tool name is longer than 512 characters."}},
        {"no tool info", kAlice, kAdd, App::ToolInfo(), -1, {1, "Tool info is not set."}},
        {"no user", 0, kAdd, tool("x", false), 0, {1, "User Id is not set."}},
    };
    for (const Case& c : cases) {
        XmlAnswer answer;
        // toolRequest() always attaches a tool element, so the case without one builds its request
        // here. This branch does not go through operate() and leaves lastOutcome as it was.
        if (c.toolId < 0) {
            App::ToolOperationReq request;
            request.setint64(App::ToolOperationReqFields::operation, c.operation);
            Envelope envelope;
            envelope.console(c.caller);
            answer = callXml("onMsgToolOperationReq", request, envelope);
        } else {
            answer = operate(c.caller, c.operation, c.info, c.toolId);
        }
        const GenericFailure failure = answer.failure();
        EXPECT_EQ(failure.first, c.expected.first) << c.what;
        // An empty expected text means that the wording is not fixed by this test: the answer must
        // then carry some text, and the code alone is compared exactly.
        if (c.expected.second.empty())
            EXPECT_NE(failure.second, "") << c.what;
        else
            EXPECT_EQ(failure.second, c.expected.second) << c.what;
    }
    // Checked once after all cases. The two tools from the start must be the only rows, which
    // covers refused adds as well as refused deletes, and the name and public flag show that no
    // modify came through.
    EXPECT_EQ(column("SELECT aliasName || ':' || isPublic FROM APP_QuickRunTools ORDER BY id"),
              (std::vector<std::string>{"private:0", "shared:1"}));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A disabled caller, the administrator too, changes nothing and is answered
// as the tool store refuses, code 1: a private tool with the account's own
// refusal, a public one by the right to manage the Halvorn, which refuses a
// disabled caller, with the public tool's line. Nothing is audited.
TEST_F(QuickRunToolStore, ADisabledCallerChangesNoToolOfItsOwn) {
    // The tools have to be added while both accounts are still enabled, since an add by a disabled
    // caller is one of the refusals tested below.
    const int64_t adminsTool = idOf(operate(kAdmin, kAdd, tool("admins", false)));
    const int64_t davesTool = idOf(operate(kDave, kAdd, tool("daves", false)));
    const int64_t publicTool = idOf(operate(kAdmin, kAdd, tool("shared", true)));
    sql("UPDATE UMUsers SET enabled = 0 WHERE id IN (1, 13)");
    forgetRecords();
    // Taken after the accounts are disabled, so that this update does not count as a change made
    // by the requests.
    const RowSnapshot before = RowSnapshot::take();
    // The answer and the log are expected separately because they can differ: for a public tool
    // the caller reads that the account is disabled, while the log line speaks of the missing
    // right to public tools.
    struct Case {
        uint32_t caller;
        int64_t operation;
        App::ToolInfo info;
        int64_t toolId;
        GenericFailure expected;
        const char* line;  // the refusal's error line
    };
    const GenericFailure admin{1, "User [admin] is disabled"}, dave{1, "User [dave] is disabled"};
    const char* const publicLine = "User can not add, delete or modify public tool";
    // Covers add, modify and delete of private tools for both users, and of a public tool for the
    // administrator. The modifies ask for kind 1 in place of the stored 3, so a request that
    // slipped through would leave a changed row and could not pass as a modify without effect.
    const Case cases[] = {
        {kAdmin, kAdd, tool("private", false), 0, admin, "User [admin] is disabled"},
        {kAdmin, kModify, tool("admins", false, {1}), adminsTool, admin, "User [admin] is disabled"},
        {kAdmin, kDelete, App::ToolInfo(), adminsTool, admin, "User [admin] is disabled"},
        {kAdmin, kAdd, tool("public", true), 0, admin, publicLine},
        {kAdmin, kModify, tool("shared", true, {1}), publicTool, admin, publicLine},
        {kAdmin, kDelete, tool("shared", true), publicTool, admin, publicLine},
        {kDave, kAdd, tool("private", false), 0, dave, "User [dave] is disabled"},
        {kDave, kModify, tool("daves", false, {1}), davesTool, dave, "User [dave] is disabled"},
        {kDave, kDelete, App::ToolInfo(), davesTool, dave, "User [dave] is disabled"},
    };
    for (const Case& c : cases) {
        // Created inside the loop and before the request, so it holds the lines of this one case.
        EvLogCapture log;
        const XmlAnswer answer = operate(c.caller, c.operation, c.info, c.toolId);
        EXPECT_EQ(answer.failure(), c.expected) << "user " << c.caller << ", operation " << c.operation;
        // Keeps the error lines of the tool handler and compares the first one. With no such line
        // the comparison gets an empty text and fails with the user and operation in the message,
        // instead of reading the front of an empty vector.
        std::vector<std::string> errors;
        for (const EvLogLine& line : log.lines())
            if (line.tag == "EvAppMgr::onMsgCommandOperationReq" && line.level == 1) errors.push_back(line.text);
        EXPECT_EQ(errors.empty() ? "" : errors.front(), c.line) << "user " << c.caller << ", operation " << c.operation;
    }
    // One comparison over all nine requests, across the rows of the snapshot and not just the tool
    // tables. describe() lists what changed, so a failure names the rows.
    const RowChanges changes = before.changesTo(RowSnapshot::take());
    EXPECT_TRUE(changes.empty()) << changes.describe();
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
}

// Private names are unique per owner and public names across all owners. The same name "df" is
// therefore stored three times here, and just Alice's second private one is refused. The other
// half of the rule, a second public tool of a name by a different user, is a case of
// RefusedRequestsWriteNothing.
TEST_F(QuickRunToolStore, NamesAreUniquePerScope) {
    EXPECT_GT(idOf(operate(kAlice, kAdd, tool("df", false))), 0);
    EXPECT_GT(idOf(operate(kDave, kAdd, tool("df", false))), 0);  // another owner
    EXPECT_GT(idOf(operate(kCarol, kAdd, tool("df", true))), 0);  // public beside private ones
    EXPECT_EQ(operate(kAlice, kAdd, tool("df", false)).failure(),
              (GenericFailure{1, "Command Already Present in the DB"}));
    EXPECT_EQ(tools(), 3);
}

// A public tool is granted to what its associations name, the master group
// and group 3, each once; the grants follow the tool into and out of public.
TEST_F(QuickRunToolStore, PublicToolsCarryTheirGrants) {
    // Groups 3 and 7 are sent although they would be granted anyway. The four entities must give
    // four rows, not six, which shows that the automatic grants are not added a second time.
    const int64_t id =
        idOf(operate(kCarol, kAdd, tool("ps", true, {3}, {userGroup(5), user(10), userGroup(3), userGroup(7)})));
    // The record lists the entities in the order sent (5, 10, 3, 7) with their names filled in,
    // while the grant rows are sorted. Grants live in both places, and the access table has to
    // match the record after each operation.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp toolId="1" />
rows:
+ APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=10
+ APP_QuickRunToolAssoc toolId=1 userGroupId=3 userId=0
+ APP_QuickRunToolAssoc toolId=1 userGroupId=5 userId=0
+ APP_QuickRunToolAssoc toolId=1 userGroupId=7 userId=0
+ APP_QuickRunTools id=1 userId=12 commandInfo=<App_ToolInfo name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="5" userGroupName="operators" /><entities entityType="13" userId="10" userName="Alice" /><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="15" userGroupId="7" userGroupName="master" /></associations></securityAssociations></App_ToolInfo> aliasName=ps isPublic=1
records:
audit operation=0x5400015A userId=12 text=Quick-run tool added
  messageId=0x5500035C text=Offered for: [Client]
  text2=<App_ToolInfoEx><tool name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="5" userGroupName="operators" /><entities entityType="13" userId="10" userName="Alice" /><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="15" userGroupId="7" userGroupName="master" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)");
    EXPECT_EQ(grants(id), (std::vector<std::string>{"0:10", "3:0", "5:0", "7:0"}));

    // Public to public without associations keeps them.
    EXPECT_EQ(idOf(operate(kCarol, kModify, tool("ps", true), id)), 0);
    // The request has no associations while the stored record has four entities. That nothing is
    // written shows that the stored ones are taken over before the comparison; otherwise the
    // record would lose them here.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows: none
records: none
)");
    EXPECT_EQ(grants(id), (std::vector<std::string>{"0:10", "3:0", "5:0", "7:0"}));

    // Making the tool private removes all its grants and drops the associations from the record.
    // The kinds stay the same, so the audit says "No Change" about them, yet it is written because
    // the record itself changed.
    EXPECT_EQ(idOf(operate(kCarol, kModify, tool("ps", false), id)), 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=10
- APP_QuickRunToolAssoc toolId=1 userGroupId=3 userId=0
- APP_QuickRunToolAssoc toolId=1 userGroupId=5 userId=0
- APP_QuickRunToolAssoc toolId=1 userGroupId=7 userId=0
- APP_QuickRunTools id=1 userId=12 commandInfo=<App_ToolInfo name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="5" userGroupName="operators" /><entities entityType="13" userId="10" userName="Alice" /><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="15" userGroupId="7" userGroupName="master" /></associations></securityAssociations></App_ToolInfo> aliasName=ps isPublic=1
+ APP_QuickRunTools id=1 userId=12 commandInfo=<App_ToolInfo name="ps" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds></App_ToolInfo> aliasName=ps isPublic=0
records:
audit operation=0x5400015B userId=12 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: No Change
  text1=<App_ToolInfoEx><tool name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="5" userGroupName="operators" /><entities entityType="13" userId="10" userName="Alice" /><entities entityType="15" userGroupId="3" userGroupName="tool users" /><entities entityType="15" userGroupId="7" userGroupName="master" /></associations></securityAssociations></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="ps" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds></tool></App_ToolInfoEx> text=0x00000000
)");
    EXPECT_TRUE(grants(id).empty());
    // Becoming public again starts from the entities of this request: 6 is granted together with
    // the automatic 3 and 7, and the earlier 5 and user 10 do not come back. The record lists just
    // group 6, so the automatic grants are visible in the grant table alone.
    EXPECT_EQ(idOf(operate(kCarol, kModify, tool("ps", true, {3}, {userGroup(6)}), id)), 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
+ APP_QuickRunToolAssoc toolId=1 userGroupId=3 userId=0
+ APP_QuickRunToolAssoc toolId=1 userGroupId=6 userId=0
+ APP_QuickRunToolAssoc toolId=1 userGroupId=7 userId=0
- APP_QuickRunTools id=1 userId=12 commandInfo=<App_ToolInfo name="ps" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds></App_ToolInfo> aliasName=ps isPublic=0
+ APP_QuickRunTools id=1 userId=12 commandInfo=<App_ToolInfo name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="6" userGroupName="master" /></associations></securityAssociations></App_ToolInfo> aliasName=ps isPublic=1
records:
audit operation=0x5400015B userId=12 text=Quick-run tool modified
  messageId=0x5500035C text=Offered for: No Change
  text1=<App_ToolInfoEx><tool name="ps" command="/bin/echo" isPublic="0"><entityKinds>3</entityKinds></tool></App_ToolInfoEx> text2=<App_ToolInfoEx><tool name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="6" userGroupName="master" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)");
    EXPECT_EQ(grants(id), (std::vector<std::string>{"3:0", "6:0", "7:0"}));
    // The delete takes the grant rows along with the tool, the automatic ones included.
    EXPECT_EQ(idOf(operate(kCarol, kDelete, App::ToolInfo(), id)), 0);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp />
rows:
- APP_QuickRunToolAssoc toolId=1 userGroupId=3 userId=0
- APP_QuickRunToolAssoc toolId=1 userGroupId=6 userId=0
- APP_QuickRunToolAssoc toolId=1 userGroupId=7 userId=0
- APP_QuickRunTools id=1 userId=12 commandInfo=<App_ToolInfo name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="6" userGroupName="master" /></associations></securityAssociations></App_ToolInfo> aliasName=ps isPublic=1
records:
audit operation=0x5400015C userId=12 text=Quick-run tool deleted
  messageId=0x5500035C text=Offered for: [Client]
  text1=<App_ToolInfoEx><tool name="ps" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="15" userGroupId="6" userGroupName="master" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)");
    // Counts the whole table and not just this tool's id, so a grant left behind under any id
    // would be noticed.
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_QuickRunToolAssoc"), 0);
}

// Ids sent without names get their stored names before the record is kept.
TEST_F(QuickRunToolStore, TheStoredRecordNamesItsEntities) {
    const int64_t id = idOf(operate(kCarol, kAdd, tool("named", true, {3}, {userGroup(5), user(10)})));
    App::ToolInfo stored;
    // The column is decoded and serialized again rather than searched directly, so the test finds
    // the names as attributes of a record that can be read back.
    ASSERT_EQ(stored.unserialize(column("SELECT commandInfo FROM APP_QuickRunTools WHERE id = ?1", {id}).at(0)), 0);
    const std::string xml = stored.getSerializedXMLString(true);
    EXPECT_NE(xml.find("userGroupName=\"operators\""), std::string::npos) << xml;
    EXPECT_NE(xml.find("userName=\"Alice\""), std::string::npos) << xml;
}

TEST_F(QuickRunToolStore, AFailedGrantRollsTheWholeRequestBack) {
    // Without a group that has flag 8 the automatic grant to the master group cannot be made,
    // although the tool itself and its grant to group 5 are in order. That gives a failure in the
    // middle of an otherwise good request.
    sql("UPDATE UMGroups SET groupFlags = 0 WHERE id = 7");  // no master group
    EXPECT_EQ(operate(kCarol, kAdd, tool("ps", true, {3}, {userGroup(5)})).failure().first, 100);
    // The tool's row must be gone as well as its grants. A public tool without its grants would
    // still occupy its name and refuse the next add of it.
    EXPECT_EQ(tools(), 0);
    EXPECT_EQ(number("SELECT COUNT(*) FROM APP_QuickRunToolAssoc"), 0);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});

    // A modify of a public tool keeps its old record and grants when a new grant cannot be made.
    sql("UPDATE UMGroups SET groupFlags = 8 WHERE id = 7");
    // The flag has to be back for this add, which needs the master group too, and is cleared again
    // afterwards so that just the modify fails.
    const int64_t id = idOf(operate(kCarol, kAdd, tool("ps", true, {3}, {userGroup(5)})));
    sql("UPDATE UMGroups SET groupFlags = 0 WHERE id = 7");
    forgetRecords();
    // The request would change the kinds from 3 to 1, so a record that was written and not taken
    // back would show as a changed row in the outcome below.
    EXPECT_EQ(operate(kCarol, kModify, tool("ps", true, {1}, {userGroup(5)}), id).failure(), kDbError);
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="100" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvAppMgr::onMsgCommandOperationReq: error getting master group ID
error EvAppMgr::onMsgCommandOperationReq: DB error: please refer to logs for more details.
)");
}

// An audit that cannot be written fails the operation it records, and
// nothing of the operation stays.
TEST_F(QuickRunToolStore, AnAuditThatCannotBeWrittenKeepsNothing) {
    const int64_t id = idOf(operate(kCarol, kAdd, tool("ps", false)));
    // The add uses a new name, while modify and delete share the tool "ps". They can do so because
    // each case has to leave the tool untouched, and a case that did not would disturb the one
    // after it.
    const struct {
        const char* name;
        int64_t operation;
        App::ToolInfo info;
        int64_t toolId;
    } cases[] = {
        {"an add", kAdd, tool("top", false), 0},
        {"a modify", kModify, tool("ps", false, {1}), id},
        {"a delete", kDelete, App::ToolInfo(), id},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forgetRecords();
        {
            // Refuses the first write to the audit table. The inner braces limit the fault to this
            // one operation, so the next case starts with working writes.
            FailingWrite fault("EvGuiAudits", 1);
            operate(kCarol, c.operation, c.info, c.toolId);
        }
        // The code is the failed write's own.
        EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="19" errorMessage="DB error: please refer to logs for more details." />
rows: none
records: none
log:
error EvRecordStore: Failed to store the audit entry: error [19] [write refused]
error EvAppMgr::onMsgCommandOperationReq: The audit could not be written []
error EvAppMgr::onMsgCommandOperationReq: DB error: please refer to logs for more details.
)");
    }
}

// A delete whose grants or row cannot be removed fails with the write's own
// code and keeps the tool, its grants and no audit.
TEST_F(QuickRunToolStore, ADeleteThatCannotRemoveItsRowsKeepsTheTool) {
    // Four grant rows result: group 5, user 10 and the automatic groups 3 and 7. The write numbers
    // of the cases below count on these four.
    const int64_t id = idOf(operate(kCarol, kAdd, tool("ps", true, {3}, {userGroup(5), user(10)})));
    // The nth write to the table is the one refused. With 3 on the grants, two of the four are
    // already removed when the failure comes and must return; with 1 on the tools, the failure
    // hits the tool's own row.
    const struct {
        const char* table;
        int nth;
    } cases[] = {{"APP_QuickRunToolAssoc", 1}, {"APP_QuickRunToolAssoc", 3}, {"APP_QuickRunTools", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.nth));
        forgetRecords();
        {
            FailingWrite fault(c.table, c.nth);
            operate(kCarol, kDelete, App::ToolInfo(), id);
        }
        // The same text is right for all cases: a refused grant row and a refused tool row are
        // logged with the same line and answered with the same code.
        EXPECT_EQ(
            lastOutcome,
            writeRefused("error EvAppMgr::onMsgCommandOperationReq: Error while deleting in DB [write refused]\n"));
        // Read from the table itself after the fault has ended, as a check that does not depend on
        // the snapshots: the four grants must all be there, also those whose removal had
        // succeeded.
        EXPECT_EQ(grants(id), (std::vector<std::string>{"0:10", "3:0", "5:0", "7:0"}));
    }
}

// A modify of a public tool whose row, old grants or new grants cannot be
// written fails with the write's own code and keeps the tool as it was.
TEST_F(QuickRunToolStore, AModifyThatCannotWriteItsRowsKeepsTheTool) {
    const int64_t id = idOf(operate(kCarol, kAdd, tool("ps", true, {3}, {userGroup(5), user(10)})));
    // Keeps the record as stored, with the entity names the handler added, since the record that
    // was sent would not compare equal to it.
    const std::string stored = column("SELECT commandInfo FROM APP_QuickRunTools WHERE id = ?1", {id}).at(0);
    // The old grants are removed before the new ones are inserted, which explains the numbers for
    // the grant table: writes 1 to 4 remove the four old grants, so write 2 fails on an old one
    // and write 5 is the first insert. Another grant in the add above would move the 5 to 6. The
    // logged texts end with a line break, as writeRefused() needs.
    const struct {
        const char* what;
        const char* table;
        int nth;
        std::string logged;
    } cases[] = {
        {"the row", "APP_QuickRunTools", 1,
         "error EvAppMgr::onMsgCommandOperationReq: Error while modifying in DB [write refused]\n"},
        {"an old grant", "APP_QuickRunToolAssoc", 2,
         "error EvAppMgr::onMsgCommandOperationReq: Error while deleting in DB [write refused]\n"},
        // The refused grant ends the operation: no later grant is tried.
        {"a new grant", "APP_QuickRunToolAssoc", 5,
         "error EvAppMgr::onMsgCommandOperationReq: error while inserting in DB [write refused]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetRecords();
        {
            FailingWrite fault(c.table, c.nth);
            // Asks for other kinds and leaves out user 10, so a part that was not taken back would
            // show either in the record or in the missing grant "0:10".
            operate(kCarol, kModify, tool("ps", true, {1}, {userGroup(5)}), id);
        }
        EXPECT_EQ(lastOutcome, writeRefused(c.logged));
        EXPECT_EQ(grants(id), (std::vector<std::string>{"0:10", "3:0", "5:0", "7:0"}));
        EXPECT_EQ(column("SELECT commandInfo FROM APP_QuickRunTools WHERE id = ?1", {id}).at(0), stored);
    }
}

// A public tool and its grants are stored whole or not at all, under every
// write fault and every kill.
TEST_F(QuickRunToolStore, APublicAddIsWholeOrNothing) {
    // The callback reports whether the request succeeded. A failure is recognised by its element
    // KZGui_GenericResp, because the result number is 0 in both cases.
    RequestFaults faults([] {
        return operate(kCarol, kAdd, tool("ps", true, {3}, {userGroup(5), user(10)})).xml.find("GenericResp") !=
               std::string::npos;
    });
    // Gives back the run in which everything was stored. Its counts are checked so that the test
    // cannot pass on a request that stores nothing: one tool and four grants, for group 5, user 10
    // and the automatic groups 3 and 7.
    const RequestRun whole = expectWholeOrNothing(faults);
    EXPECT_EQ(whole.changes.addedTo("APP_QuickRunTools").size(), 1u);
    EXPECT_EQ(whole.changes.addedTo("APP_QuickRunToolAssoc").size(), 4u);
}

// With the setting at "0" the grants come from the record's userGroups list instead of its
// associations. Group 5 is then the single grant: the master group and group 3 are not added under
// this model.
TEST_F(QuickRunToolStore, TheOlderModelGrantsTheRecordsUserGroups) {
    ASSERT_EQ(KZGlobalParam().set("Use New Security Model", "0"), 0);
    App::ToolInfo info = tool("old", true);
    KzEntities::UserGroupEntity group;
    group.setint64(KzEntities::UserGroupEntityFields::userGroupId, 5);
    App::ToolUserGroups groups;
    groups.setlistobject(App::ToolUserGroupsFields::userGroups, std::vector<KzEntities::UserGroupEntity>{group});
    info.setObjectAccessor(Tool::userGroups, groups);
    const int64_t id = idOf(operate(kCarol, kAdd, info));
    EXPECT_EQ(grants(id), std::vector<std::string>{"5:0"});
}

TEST_F(QuickRunToolStore, AnUndefinedOperationChangesNothing) {
    // The answer is an ordinary response without an id and not a failure. isSet() is used because
    // reading the field would give 0 both for a missing id and for one sent as 0.
    const XmlAnswer answer = operate(kAlice, 9, tool("x", false));
    EXPECT_FALSE(answer.decode<App::ToolOperationResp>().isSet(App::ToolOperationRespFields::toolId));
    EXPECT_EQ(tools(), 0);
}

// The failure ends the operation: also for a name already stored, whose
// later refusal must not take its place.
TEST_F(QuickRunToolStore, ADirectoryGroupOfAnUnknownDomainFails) {
    // A directory group without an id, which forces a lookup. This fixture configures no
    // directory, so the domain CORP cannot be served.
    KzEntities::GenericEntity group;
    group.setint64(Entity::entityType, 62);
    group.setstring(Entity::groupName, "admins");
    group.setstring(Entity::domainName, "CORP");
    EXPECT_EQ(operate(kCarol, kAdd, tool("ad", true, {3}, {group})).failure(),
              (GenericFailure{0x80001, "No directory of domain [CORP] is configured for [CORP\\admins]"}));
    EXPECT_EQ(tools(), 0);
    // Stores a tool of the same name. The request after it now has two reasons to fail, and the
    // directory's text must still be the answer, which shows that the entities are looked up
    // before the name is checked for duplicates.
    idOf(operate(kCarol, kAdd, tool("ad", true, {3})));
    EXPECT_EQ(operate(kCarol, kAdd, tool("ad", true, {3}, {group})).failure(),
              (GenericFailure{0x80001, "No directory of domain [CORP] is configured for [CORP\\admins]"}));
    EXPECT_EQ(tools(), 1);
}

// An entity whose id is set (1 the lowest), or a user group whose name names
// no domain, is the Halvorn's already: no directory is asked, even for a
// domain none serves, and the add goes on.
TEST_F(QuickRunToolStore, AnEntityWithItsIdNeedsNoDirectory) {
    // Gives the third case a stored group whose name carries a domain. Its id 1 is the one the
    // helper below sends by default.
    sql("INSERT INTO UMGroups (id, name, groupFlags) VALUES (1, 'CORP\\admins', 0)");
    // User, user group and directory group each have their own id and name fields, so the fields
    // are passed in. The domain CORP is set on all of them and no directory serves it, so a lookup
    // would fail the add.
    const auto entity = [](int64_t type, const FkField& idField, const FkField& nameField, const std::string& name,
                           int64_t id = 1) {
        KzEntities::GenericEntity e;
        e.setint64(Entity::entityType, type);
        e.setint64(idField, id);
        e.setstring(nameField, name);
        e.setstring(Entity::domainName, "CORP");
        return e;
    };
    // The first three cases are settled by their id, even with a domain in the name or beside it.
    // The last sends id 0, which counts as no id, and is settled because "tool users" itself names
    // no domain; the separate domain field does not change that.
    const struct {
        const char* what;
        KzEntities::GenericEntity entity;
    } cases[] = {
        {"a user", entity(13, Entity::userId, Entity::userName, "CORP\\admin")},
        {"a directory group", entity(62, Entity::groupId, Entity::groupName, "admins")},
        {"a user group of a domain", entity(15, Entity::userGroupId, Entity::userGroupName, "CORP\\admins")},
        {"a user group by its name alone", entity(15, Entity::userGroupId, Entity::userGroupName, "tool users", 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Public tools share one set of names, so each case puts its own description into the
        // name; a fixed name would be refused as a duplicate from the second case on.
        const XmlAnswer answer = operate(kCarol, kAdd, tool(std::string("known ") + c.what, true, {3}, {c.entity}));
        EXPECT_EQ(answer.result, 0);
        EXPECT_GT(idOf(answer), 0) << answer.xml;
    }
    EXPECT_EQ(tools(), 4);
}

// A directory CORP (provider 7) holding user ann and group legal.
class QuickRunToolDirectory : public QuickRunToolStore {
protected:
    // The directory needs two halves that agree: the peer published under a host name, and a
    // provider row with that same host and the domain CORP. If one of them changes alone, the
    // lookups no longer reach the content set here.
    void SetUp() override {
        QuickRunToolStore::SetUp();
        DirectoryContent content;
        content.netBiosName = "CORP";
        content.users = {{"ann", "Ann Archer", "", "{A-1}", "ann@corp.example", "CN=ann"}};
        content.groups = {{"legal", "Legal", "legal@corp.example", "{G-1}", {"ann"}}};
        directory.set(content);
        directory.publish({"dc1.corp.example"}, tempDir().file("platform.ini"));
        // The password column takes the sealed form, so the text goes through sealPassword()
        // before it is stored.
        sql("INSERT INTO UMDSProviders (id, domainName, hostName, login, password, serviceType, enabled, GUID, port) "
            "VALUES (7, 'CORP', 'dc1.corp.example', 'admin', ?1, 2, 1, 'P-7', 0)",
            {sealPassword("secret")});
    }
    // No id is set, which is what makes the handler ask the directory; with an id the group would
    // count as known.
    static KzEntities::GenericEntity directoryGroup(const std::string& name) {
        KzEntities::GenericEntity e;
        e.setint64(Entity::entityType, 62);
        e.setstring(Entity::groupName, name);
        e.setstring(Entity::domainName, "CORP");
        return e;
    }
    // Neither an id nor a domain is set. The lookup still finds "ann" in CORP, and an unknown name
    // is reported as a user that was not found.
    static KzEntities::GenericEntity directoryUser(const std::string& name) {
        KzEntities::GenericEntity e;
        e.setint64(Entity::entityType, 13);
        e.setstring(Entity::userName, name);
        return e;
    }
    DirectoryPeer directory;
};

// Directory users and groups the Halvorn does not know are added, then
// granted by their new ids; a name the directory does not hold adds nothing.
TEST_F(QuickRunToolDirectory, UnknownDirectoryEntitiesAreAddedAndGranted) {
    // Both entities are unknown to the database, so this single request has to create a group and
    // a user, learn their ids and grant the tool to them.
    const int64_t id =
        idOf(operate(kCarol, kAdd, tool("ad", true, {3}, {directoryGroup("legal"), directoryUser("ann")})));
    ASSERT_GT(id, 0);
    // The two kinds are stored differently: the user's name gets the domain in front, "CORP\ann",
    // while the group keeps its plain name. Both point to provider 7.
    const long long ann = number("SELECT id FROM UMUsers WHERE name = 'CORP\\ann' AND umDSproviderId = 7");
    const long long legal = number("SELECT id FROM UMGroups WHERE name = 'legal' AND umdsProviderId = 7");
    ASSERT_GT(ann, 0);
    ASSERT_GT(legal, 0);
    // A directory group has a second row in UMDSgroups under the same id, and the two have to be
    // created together.
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMDSgroups WHERE id = ?1", {legal}), 1);
    // The new group stands last because grants() sorts by group id and a new group gets an id
    // above the 7 inserted by the fixture.
    EXPECT_EQ(grants(id),
              (std::vector<std::string>{"0:" + std::to_string(ann), "3:0", "7:0", std::to_string(legal) + ":0"}));

    // The failure quotes the name as it was sent. The count afterwards looks for the login, since
    // the stored name would have the domain in front.
    const GenericFailure unknown = operate(kCarol, kAdd, tool("ad2", true, {3}, {directoryUser("zed")})).failure();
    EXPECT_EQ(unknown.first, 0x80001);
    EXPECT_NE(unknown.second.find("User [zed] was not found"), std::string::npos) << unknown.second;
    EXPECT_EQ(number("SELECT COUNT(*) FROM UMUsers WHERE login = 'zed'"), 0);
}

// A user group named with its domain and no id is a directory group: it is
// discovered, added and granted by its new id.
TEST_F(QuickRunToolDirectory, AUserGroupNamedWithItsDomainIsDiscovered) {
    // The entity has the type of a user group, and just the domain in front of its name marks it
    // as one from the directory. The grant must be for "legal", the name without the domain.
    const int64_t id = idOf(operate(kCarol, kAdd, tool("ad", true, {3}, {userGroup(0, "CORP\\legal")})));
    ASSERT_GT(id, 0);
    const long long legal = number("SELECT id FROM UMGroups WHERE name = 'legal' AND umdsProviderId = 7");
    ASSERT_GT(legal, 0);
    EXPECT_EQ(grants(id), (std::vector<std::string>{"3:0", "7:0", std::to_string(legal) + ":0"}));
}

// The add of a public tool naming an unknown directory group and user, with
// each of its reads denied in turn: the rights, the directory's provider and
// entries, the names made ids after the discovery (code 1, no text), the
// duplicate check (a failed read is a name already present), the new id and
// the grants; the security model's setting read as the newer one's. Nothing
// is kept of a failed run: the discovery's rows go with the rollback.
TEST_F(QuickRunToolDirectory, EachDeniedReadAroundTheDiscovery) {
    // Holds the state as it is now, with the directory set up and no tool stored. The runs below
    // start from it, so the new rows get the ids 18, 8 and 1 each time and one expected text
    // serves them all.
    WorldCopies world;
    const App::ToolOperationReq request =
        toolRequest(kAdd, tool("ad", true, {3}, {directoryGroup("legal"), directoryUser("ann")}), 0);
    const AnswerText send = [&] {
        Envelope envelope;
        envelope.console(kCarol);
        const XmlAnswer answer = callXml("onMsgToolOperationReq", request, envelope);
        return xmlAnswerText(answer.result, answer.xml);
    };
    // The ids follow from the fixtures' rows: 8 is the next group after 7. The two backslashes in
    // the user's name belong to the text, as this is a raw literal: the row printer doubles the
    // single one that is stored. The text ends before the log part, so it can be used with and
    // without log lines.
    const std::string added = R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<App_ToolOperationResp toolId="1" />
rows:
+ APP_QuickRunToolAssoc toolId=1 userGroupId=0 userId=18
+ APP_QuickRunToolAssoc toolId=1 userGroupId=3 userId=0
+ APP_QuickRunToolAssoc toolId=1 userGroupId=7 userId=0
+ APP_QuickRunToolAssoc toolId=1 userGroupId=8 userId=0
+ APP_QuickRunTools id=1 userId=12 commandInfo=<App_ToolInfo name="ad" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="62" groupId="8" groupName="legal" domainName="CORP" /><entities entityType="13" userId="18" userName="ann" /></associations></securityAssociations></App_ToolInfo> aliasName=ad isPublic=1
+ UMDSgroups id=8 umdsProviderId=7 enabled=1 name=legal description= email=legal@corp.example lastCredSetTime=0 oldId=0
+ UMGroups id=8 groupFlags=0 allCapabilities=0 allAssociations=0 selfAssociation=0 name=legal description= origHJId=0 GUID= umdsProviderId=7 email=legal@corp.example lastCredSetTime=0
+ UMUsers id=18 name=CORP\\ann description=NULL login=ann password= email=ann@corp.example datePasswordSet=0 dateExpires=0 policy=0 enabled=1 flags=0 modified=0 pVer=0 Pager= lastLogInTime=0 credSetTime=0 umDSproviderId=7 userGuid= origUserGuid= origHJId=0 salt= companyId=0
records:
audit operation=0x5400015A userId=12 text=Quick-run tool added
  messageId=0x5500035C text=Offered for: [Client]
  text2=<App_ToolInfoEx><tool name="ad" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="62" groupId="8" groupName="legal" domainName="CORP" /><entities entityType="13" userId="18" userName="ann" /></associations></securityAssociations></tool></App_ToolInfoEx> text=0x00000000
)";
    // Read number 0 denies nothing, which gives the complete run and the number of reads it makes.
    // Passing outcomeText puts the log lines into the outcome; the runs in the loop below leave it
    // out and are compared without them.
    const DeniedRun whole = world.run(0, send, outcomeText);
    // Even a successful discovery logs the completed request on the error level. The line shows
    // the ids 8 and 18 already filled in, while the request sent had names alone.
    EXPECT_EQ(whole.outcome, added + R"(log:
error EvAppMgr::onMsgCommandOperationReq: populateEntityInformation returned XML [<App_ToolOperationReq operation="1"><tool><tool name="ad" command="/bin/echo" isPublic="1"><entityKinds>3</entityKinds><securityAssociations><associations><entities entityType="62" groupId="8" groupName="legal" domainName="CORP" /><entities entityType="13" userId="18" userName="ann" /></associations></securityAssociations></tool></tool></App_ToolOperationReq>]
)");
    // A failed run differs just in code and text. Rows and records are fixed to none, so each use
    // of this helper also claims that the user and group created by the discovery were taken back.
    const auto failed = [](const std::string& code, const std::string& text) {
        return "answer: xml, result 0\n<?xml version='1.0' encoding='UTF-8'?>\n<KZGui_GenericResp errorCode=\"" + code +
               "\" errorMessage=\"" + text + "\" />\nrows: none\nrecords: none\n";
    };
    const std::string rights = "The rights of user [12] could not be checked: ";
    // Several reads can share one outcome, and byRead() spreads the lists out to one entry per
    // read number. The numbers 1 to 17 occur once each. Read 4 is the one whose loss does no harm,
    // so the tool is added as usual.
    const std::map<int, std::string> expected = byRead({
        {{1}, failed("1", rights + "access to UMUsers.login is prohibited")},
        {{2}, failed("1", rights + "access to UMGroups.allCapabilities is prohibited")},
        {{3}, failed("1", rights + "access to UMRoles.capabilitiesBitMask is prohibited")},
        {{4}, added},
        {{5, 7}, failed("-1", "access to UMDSProviders.id is prohibited")},
        {{6}, failed("-1", "access to UMUsers.login is prohibited")},
        {{8}, failed("-1", "access to UMGroups.name is prohibited")},
        {{9, 10}, failed("1", "")},
        {{11}, failed("1", "Command Already Present in the DB")},
        {{12, 13, 17}, failed("-1", "DB error: please refer to logs for more details.")},
        {{14, 15, 16}, failed("1", "DB error: please refer to logs for more details.")},
    });
    // Stops the test if the handler makes more or fewer reads than are listed. Going on would
    // compare shifted outcomes, or throw from at() for a number the map does not have.
    ASSERT_EQ(whole.reads, static_cast<int>(expected.size()));
    for (int nth = 1; nth <= whole.reads; ++nth) {
        SCOPED_TRACE("read " + std::to_string(nth) + " denied");
        EXPECT_EQ(world.run(nth, send).outcome, expected.at(nth));
    }
    // Names not made ids end the operation: no step after them runs or logs,
    // also where a tool of that name is stored and the add would refuse it.
    sql("INSERT INTO APP_QuickRunTools (userId, commandInfo, aliasName, isPublic) VALUES (12, '<App_ToolInfo/>', "
        "'ad', 1)");
    // A second copy, taken after the insert, has a public tool "ad" stored, while world still has
    // none. The same denied read can so be tried with and without a name that the add would
    // refuse.
    WorldCopies stored;
    for (WorldCopies* copies : {&world, &stored})
        for (const auto& [nth, table] : {std::pair<int, const char*>{9, "UMGroups"}, {10, "UMUsers"}}) {
            SCOPED_TRACE(std::string(table) + (copies == &stored ? ", the name stored" : ""));
            // Read 9 makes group names into ids and read 10 user names. The outcome is taken with
            // its log here, because the answer's text is empty and the cause stands in the log
            // alone. With the name already stored the result must be the same, and not "Command
            // Already Present in the DB".
            EXPECT_EQ(copies->run(nth, send, outcomeText).outcome,
                      failed("1", "") +
                          "log:\nerror populateEntityInformation: Entity names could not be read: access to " + table +
                          ".id is prohibited\nerror EvAppMgr::onMsgCommandOperationReq: Failed to convert entity " +
                          "names to id\n");
        }
}

// The list: the caller's own tools and, when asked, the public tools granted
// to the caller or the caller's groups; never a password.
TEST_F(QuickRunToolStore, TheListShowsWhatTheUserMaySee) {
    // A private tool that runs under an account of its own, with a user name that may be shown and
    // a password that may not.
    App::ToolInfo withAccount = tool("mine", false);
    Common::UserPassword account;
    account.setstring(Common::UserPasswordFields::userName, "svc");
    account.setpstringobject(Common::UserPasswordFields::password, FkProtectedText{"hunter2", 1});
    withAccount.setObjectAccessor(Tool::credentials, account);
    EXPECT_GT(idOf(operate(kAlice, kAdd, withAccount)), 0);
    // One tool for each way to see or miss a public tool: the first is granted to group 5, the
    // second to Alice herself. Dave's private tool must appear in nobody else's list.
    operate(kCarol, kAdd, tool("for operators", true, {3}, {userGroup(5)}));
    operate(kCarol, kAdd, tool("for alice", true, {3}, {user(10)}));
    operate(kDave, kAdd, tool("daves", false));

    EXPECT_EQ(names(list(kAlice, false)), std::vector<std::string>{"mine"});
    // Alice sees her own tool first and then the public one granted to her. "for operators" is
    // missing, although it is also granted to group 3 and the master group, so she is in none of
    // its groups.
    EXPECT_EQ(names(list(kAlice, true)), (std::vector<std::string>{"mine", "for alice"}));
    EXPECT_EQ(names(list(kCarol, true)), (std::vector<std::string>{"for operators", "for alice"}));
    // The search is for the field's name and not its value, so even an empty or sealed password
    // would be noticed. The account's user name has to stay, which shows that the credentials are
    // not dropped as a whole.
    const std::string xml = list(kAlice, true).getSerializedXMLString(true);
    EXPECT_EQ(xml.find("password"), std::string::npos) << xml;
    EXPECT_NE(xml.find("svc"), std::string::npos) << xml;
    // The stored record must not hold the password as plain text either. This is a separate check,
    // because the list could hide a password that the table still shows.
    EXPECT_EQ(column("SELECT commandInfo FROM APP_QuickRunTools WHERE aliasName = 'mine'").at(0).find("hunter2"),
              std::string::npos);

    // Nothing is set in this request; the missing user is noticed first and answered with the same
    // code and text as for an operation without a user.
    App::GetAllToolsReq request;
    Envelope envelope;
    envelope.console(0);
    EXPECT_EQ(callXml("onMsgGetAllToolsReq", request, envelope).failure(), (GenericFailure{1, "User Id is not set."}));
}

}  // namespace quick_run_tool_store_test
