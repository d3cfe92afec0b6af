/*
 * Checks how the stored-procedure wrapper turns a procedure's answer into XML text, a written flag
 * or an error text. Two test bodies registered at namespace scope answer for the mailbox and token
 * procedures, so the values set on the cursor choose between success, no row and failure. A test
 * sets the values, runs the call, then compares the caller's string with the error text the
 * wrapper keeps, which outlives a later success. Captured log lines show which calls trace.
 */
#include "db/wrappers/SprocWrapper.h"

#include "Db/Cursor/sec_UMDSAllExternalGroupsReq.h"
#include "Db/Proc/APPGetActivityControl.h"
#include "Db/Proc/AppSCPContentChangeToken.h"
#include "Db/Proc/GetMailboxAppIdsForAddin.h"
#include "Db/Proc/HJMGetAllHalvornSIDBXML.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "platform/db/DBtran.h"
#include "platform/log/EvDebug.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/ServerDb.h"

#include <string>

namespace sproc_wrapper_test {

constexpr char kTag[] = "SprocWrapperTest";
constexpr char kXml10[] = "<?xml version='1.0' encoding='utf-8' ?>";
constexpr char kXml11[] = "<?xml version='1.1' encoding='utf-8' ?>";

// Test bodies of the server database: the mailbox procedure answers the
// text it is given (a second argument of -1 answers no row, -2 fails); the
// token procedure answers one row of its two columns.
ServerProcedureRegistration mailboxBody("GetMailboxAppIdsForAddin", [](ProcedureCall& call, std::string* error) {
    // The second argument is a switch: 7 and 1 give a plain row, while -1 and -2 select the two
    // odd answers.
    long long mode = call.args().at(1).asInt64();
    if (mode == -2) {
        *error = "mailbox lookup failed";
        // The 5 does not reach the caller. getXMLFromCursor answers -1 for it and passes on only
        // the error text.
        return 5;
    }
    // With -1 the body still reports success over an empty result, so the failure the wrapper then
    // answers comes from the fetch and not from the procedure.
    if (mode != -1) call.result.push_back({DbValue(call.args().at(0).asText())});
    return 0;
});
ServerProcedureRegistration tokenBody("AppSCPContentChangeToken", [](ProcedureCall& call, std::string*) {
    long long policy = call.args().at(0).asInt64();
    // The columns are errorCode and errorString in that order. Policy 12 gives 0 and an empty
    // text, policy 0 gives 3 and "no such policy".
    call.result.push_back({DbValue(policy > 0 ? 0 : 3), DbValue(policy > 0 ? "" : "no such policy")});
    return 0;
});

using Mailbox = SprocWrapper<GetMailboxAppIdsForAddin, GetMailboxAppIdsForAddin_t>;

class SprocWrapperTest : public ServerDbTest {};

TEST_F(SprocWrapperTest, DeclarationsByFlags) {
    // The percent sign would be damaged if the answer were used as a format string on its way out.
    const std::string text = "<Resp a='1'>50% done</Resp>";
    struct Case {
        bool xml11, addDeclaration;
        std::string expected;
    };
    Mailbox mailbox(kTag, nullptr);
    // The xml11 flag matters only together with addDeclaration; without the latter both of its
    // values leave the bare text.
    for (const Case& c : {Case{false, true, kXml10 + text}, Case{true, true, kXml11 + text}, Case{true, false, text},
                          Case{false, false, text}}) {
        mailbox.getCursor()->setValues(text.c_str(), 7);
        // Starting from a non-empty string shows that the answer replaces the caller's text and is
        // not appended to it.
        std::string xml = "request";
        EXPECT_EQ(mailbox.getXMLFromCursor(xml, nullptr, c.xml11, c.addDeclaration), 0);
        EXPECT_EQ(xml, c.expected);
    }
    EXPECT_EQ(std::string(kXml10).size(), 39u);
    EXPECT_EQ(std::string(kXml11).size(), 39u);
    EXPECT_EQ(mailbox.getErrorString(), "");
}

TEST_F(SprocWrapperTest, TextIsTakenAsItComes) {
    Mailbox mailbox(kTag, nullptr);
    // The first text brings its own declaration and ends up with two. The wrapper does not parse,
    // repair or trim what the row holds.
    for (std::string text :
         {std::string(kXml10) + "<own/>", std::string("<unclosed attr='"), std::string(" \n<a/> ")}) {
        mailbox.getCursor()->setValues(text.c_str(), 1);
        std::string xml;
        EXPECT_EQ(mailbox.getXMLFromCursor(xml, nullptr, false, true), 0);
        EXPECT_EQ(xml, kXml10 + text);
    }
}

TEST_F(SprocWrapperTest, EmptyResultLeavesTheCallersText) {
    Mailbox mailbox(kTag, nullptr);
    // A row with an empty text counts as success, unlike no row at all, but it must not overwrite
    // the request.
    mailbox.getCursor()->setValues("", 1);
    std::string xml = "<Req/>";
    EXPECT_EQ(mailbox.getXMLFromCursor(xml, nullptr, false, true), 0);
    EXPECT_EQ(xml, "<Req/>");
}

// A body that writes its list as the encoding of a message says of which class;
// a text answered as a row says nothing, whatever it holds.
TEST_F(SprocWrapperTest, AWrittenListIsKnownByItsClass) {
    sql("INSERT INTO UMUsers (id, name, login, enabled) VALUES (1, 'Administrator', 'admin', 1)");
    sql("INSERT INTO APP_ActivityControl (clientGroupId, clientId, appTypeId, instanceId, backupSetId, subClientId,"
        " activityType, enabled) VALUES (0, 5, 0, 0, 0, 0, 1, 1)");
    const std::string list = std::string(kXml10) +
                             "<App_ActivityControlAdvancedListResp><entities><entity halvornId=\"2\" clientId=\"5\" "
                             "/><options activityType=\"1\" enabled=\"1\" /></entities>"
                             "</App_ActivityControlAdvancedListResp>";
    struct Case {
        const FkMessageBase& asked;
        bool written;
    };
    for (const Case& c : {Case{App::ActivityControlAdvancedListResp(), true}, Case{KZGui::GenericResp(), false}}) {
        SprocWrapper<APPGetActivityControl, APPGetActivityControl_t> activity(kTag, nullptr);
        activity.getCursor()->setValues(1, "<App_ActivityControlAdvancedReq/>");
        std::string xml;
        // The flag starts as the opposite of what is expected, so a call that never sets it fails
        // the check.
        bool written = !c.written;
        EXPECT_EQ(activity.getWrittenXmlFromCursor(c.asked, &written, xml, nullptr, false, true), 0);
        EXPECT_EQ(written, c.written);
        // Both asked classes receive the same text; the flag alone tells whether the list was
        // written as that class.
        EXPECT_EQ(xml, list);
    }
    Mailbox mailbox(kTag, nullptr);
    // The root element carries the name of the asked class, which must not be enough to set the
    // flag.
    const std::string text = "<App_ActivityControlAdvancedListResp entities=\"\" />";
    mailbox.getCursor()->setValues(text.c_str(), 1);
    std::string xml;
    bool written = true;
    EXPECT_EQ(
        mailbox.getWrittenXmlFromCursor(App::ActivityControlAdvancedListResp(), &written, xml, nullptr, false, true),
        0);
    EXPECT_FALSE(written);
    EXPECT_EQ(xml, kXml10 + text);
}

TEST_F(SprocWrapperTest, FailuresKeepTheTextAndTheCallersString) {
    EvLogCapture log;
    DBtran tran;
    ASSERT_EQ(tran.startTran(), 0);
    Mailbox mailbox(kTag, &tran);

    mailbox.getCursor()->setValues("x", -2);
    std::string xml = "kept", errorText;
    EXPECT_EQ(mailbox.getXMLFromCursor(xml, &errorText, false, true), -1);
    EXPECT_EQ(xml, "kept");
    EXPECT_EQ(errorText, "mailbox lookup failed");
    EXPECT_EQ(mailbox.getErrorString(), "mailbox lookup failed");

    // No row: the fetch's status, whatever its value, is a failure.
    mailbox.getCursor()->setValues("x", -1);
    EXPECT_EQ(mailbox.getXMLFromCursor(xml, nullptr, false, true), -1);
    EXPECT_EQ(xml, "kept");
    EXPECT_EQ(mailbox.getErrorString(), "no more rows");
    EXPECT_EQ(errorText, "mailbox lookup failed") << "no error string given this time";

    // A success afterwards keeps the earlier text.
    mailbox.getCursor()->setValues("<ok/>", 1);
    EXPECT_EQ(mailbox.getXMLFromCursor(xml, nullptr, false, true), 0);
    EXPECT_EQ(xml, kXml10 + std::string("<ok/>"));
    EXPECT_EQ(mailbox.getErrorString(), "no more rows");
    EXPECT_TRUE(log.lines().empty()) << "the XML read logs nothing";
}

TEST_F(SprocWrapperTest, ProcedureWithoutABody) {
    // No body is registered here for this procedure, so the call fails before there is a row, and
    // the caller's string stays empty.
    SprocWrapper<Sec_UMDSAllExternalGroupsReq, Sec_UMDSAllExternalGroupsReq_t> groups(kTag, nullptr);
    std::string xml, errorText;
    EXPECT_EQ(groups.getXMLFromCursor(xml, &errorText, false, true), -1);
    EXPECT_EQ(errorText, "procedure sec_UMDSAllExternalGroupsReq is not defined in this database");
    EXPECT_EQ(xml, "");
}

TEST_F(SprocWrapperTest, OneRowReadThroughTheObject) {
    EvLogCapture log;
    SprocWrapper<AppSCPContentChangeToken, AppSCPContentChangeToken_t> token(kTag, nullptr);
    token.getCursor()->setValues(12);
    // The row is read through the cursor object itself. An errorCode of 3 is therefore data in a
    // column and leaves the wrapper's error text empty.
    ASSERT_EQ(getOneRow(token.getCursor(), false, -1, 0), 0);
    EXPECT_EQ(token.getDataPtr()->errorCode, 0);
    token.getCursor()->setValues(0);
    ASSERT_EQ(getOneRow(token.getCursor(), false, -1, 0), 0);
    EXPECT_EQ(token.getDataPtr()->errorCode, 3);
    EXPECT_STREQ(token.getDataPtr()->errorString, "no such policy");
    EXPECT_EQ(token.getErrorString(), "") << "the wrapper did not fail";
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SprocWrapperTest, ConstructedAndDestroyedWithoutARun) {
    EvLogCapture log;
    {
        // The inner block ends the wrapper's life before the log is counted, so a line written by
        // its destructor would be noticed too.
        SprocWrapper<HJMGetAllHalvornSIDBXML, HJMGetAllHalvornSIDBXML_t> sidb(kTag, nullptr);
        EXPECT_NE(sidb.getCursor(), nullptr);
        EXPECT_EQ(sidb.getCursor()->getTableName(), "HJMGetAllHalvornSIDBXML");
        EXPECT_EQ(sidb.getErrorString(), "");
        // setWhere on a procedure wrapper traces with its own label.
        sidb.setWhere("a=%d", 1);
    }
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "STORED PROC -> HJMGetAllHalvornSIDBXML {a=1}");
}

}  // namespace sproc_wrapper_test
