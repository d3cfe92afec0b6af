/*
 * Tests the requests that get, set and transfer the dynamic content of a virtual server subclient:
 * its content rules, filter rules and disk filters, which are kept as XML text in property rows.
 * The fixture seeds three subclients and offers builders for lists and requests, while store() and
 * stored() reach the property rows without a request. ask() sends a request through the message
 * handler and leaves the answer, changed rows, records and error log lines in the shared string
 * lastOutcome, which the next ask() overwrites, so a test compares it first. A derived fixture
 * adds a builder for transfers and also serves the tests that call the handler methods directly,
 * with faults put into the message layer.
 */
#include "msg/VirtualServer.h"
#include "platform/log/EvDebug.h"
#include "tests/support/Outcome.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/VirtualServerFixture.h"
#include "tests/virtualization/EachReadDenied.h"
#include "tests/virtualization/FrameFailures.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace vm_dynamic_content_test {

// The whole outcome of the last request: its answer, changed rows and records.
std::string lastOutcome;

using Entity = VirtualServer::VMSubClientEntity;
namespace E = VirtualServer::VMSubClientEntityFields;
namespace S = EVGui::SetVMDynamicContentReqFields;
namespace T = EVGui::TransferVMDynamicContentReqFields;

// Subclients 7 "default" and 9 "web" of backup set 41 (instance 31), and
// 13 "Do Not Backup".
class VmDynamicContentTest : public VirtualServerFixture {
protected:
    // Prepares the tree that each test starts from: client 5, agent 106, instance 31, backup set
    // 41 and three subclients with fixed ids below it. No list is stored yet, so a test that needs
    // an old list calls store() itself. The ids and names stand literally in the expected rows,
    // audits and alerts; changing one here means changing those texts too.
    void SetUp() override {
        // The override takes the place of the base class's SetUp, so the base one runs only
        // because it is called here. It comes first because the statements below already work on
        // the database.
        VirtualServerFixture::SetUp();
        // Done before any test body runs, since the tests address the handler by its name,
        // onMsgVirtualServer, through callXml().
        VirtualServer::RegisterSubsystem();
        // Clears the subclients that are there already, so that the three seeded below are the
        // whole table. The refusal test counts on this: it asks for subclient 99 and expects that
        // there is none.
        sql("DELETE FROM APP_Application");
        // The four numbers come back in the expected alerts as client 5, agent 106, instance 31
        // and backup set 41, and the name as the last part of the audits, "(default)". The id is
        // fixed by hand because the rows are compared as text, for example componentNameId=7.
        seedSubclient(5, 106, 31, 41, "default").id(7);
        // Used where a second ordinary subclient is needed: it receives the absent and undecodable
        // lists in the set tests and is the usual source of a transfer to subclient 7.
        seedSubclient(5, 106, 31, 41, "web").id(9);
        // Set requests for this one are audited under another operation, 540000E4 in place of
        // 5400005D, and its alert carries no subclient. The transfer tests also use it as the
        // holder of a list that cannot be decoded.
        seedSubclient(5, 106, 31, 41, "Do Not Backup").id(13);
    }

    // Builds one rule of a content or filter list. rule(10, "web*") is stored as a children
    // element with type="10", displayName="web*" and equalsOrNotEquals="1". The calls here leave
    // the last argument at its default, so the expected XML carries a 1 for each rule.
    static Entity rule(int type, const std::string& value, bool equal = true) {
        Entity r;
        // The type decides what the rule is matched against, as the audits show: type 10 is
        // reported as "VirtualMachine Name" and type 11 as "VirtualMachine GuestOS".
        r.setint64(E::type, type);
        // A trailing star belongs to the value and changes how the rule is reported: "linux*"
        // becomes "STARTS WITH linux", whereas a plain "a" becomes "EQUAL TO a". Only a name
        // without a star counts as an exact VM name.
        r.setstring(E::displayName, value);
        // The field is a number in the message, so the flag is turned into 1 or 0 by hand; the
        // stored XML shows it as equalsOrNotEquals="1".
        r.setint64(E::equalsOrNotEquals, equal ? 1 : 0);
        return r;
    }
    // Wraps the rules in an outer entity of the same class as the rules themselves; the outer one
    // carries nothing but its children. An empty list is written in the tests as a
    // default-constructed Entity, which serializes to a single element without children.
    static Entity rules(const std::vector<Entity>& entries) {
        Entity list;
        // The order of the vector is the order of the children in the XML. That matters because
        // lists are compared as text: the same two rules in the other order are a different stored
        // value.
        list.setlistobject(E::children, entries);
        return list;
    }
    // Builds the disk filter list from pairs of kind and text. The expected audits tell the kinds
    // apart: 2 is reported as a pattern filter, 3 as a device node filter, 4 as a data store
    // filter and 5 as a label filter.
    static EVGui::VMSubclientDiskFilterList diskFilters(const std::vector<std::pair<int, std::string>>& filters) {
        std::vector<EVGui::VMSubclientDiskFilter> list;
        // The pairs are bound by reference, so the texts are not copied a second time before they
        // are put into the filter.
        for (const auto& [kind, text] : filters) {
            // emplace_back returns the new element, which is filled in place. The reference holds
            // only until the vector grows again, and it is not used beyond this turn of the loop.
            EVGui::VMSubclientDiskFilter& filter = list.emplace_back();
            filter.setint64(EVGui::VMSubclientDiskFilterFields::kind, kind);
            // The text may be empty. A pattern of "" is still an entry of its own and shows up in
            // an audit as nothing before the comma, as in [,*.swp,*.tmp].
            filter.setstring(EVGui::VMSubclientDiskFilterFields::text, text);
        }
        EVGui::VMSubclientDiskFilterList result;
        // The vector is handed over once it is complete, so the filters keep the order of the
        // pairs. Kinds may be mixed freely; the audit picks out the entries of one kind in this
        // order.
        result.setlistobject(EVGui::VMSubclientDiskFilterListFields::filters, list);
        return result;
    }
    // Gives the text under which a message is stored. The tests use it both to write a list and to
    // say what a list should be afterwards, so stored values are compared character by character,
    // element order included.
    static std::string xmlOf(const FkMessageBase& message) {
        std::string text;
        // An EXPECT is used because the ASSERT macros return without a value and so cannot stand
        // in a function that returns a string. If serializing fails, the test is marked as failed
        // and whatever text there is goes back to the caller.
        EXPECT_EQ(message.serialize(text, false), 0);
        return text;
    }
    // Reads the value a subclient currently has for a list, straight from the table, so that a
    // test does not depend on the get request to judge what a set or transfer wrote.
    static std::string stored(unsigned long subclient, const char* list) {
        // Replacing a property keeps the old row and puts a time into its modified column, so
        // modified = 0 selects the row that counts now. Without that condition a replaced list
        // could be returned. The row texts spell the table APP_SubClientProp; SQLite does not
        // distinguish case in table names.
        const std::vector<std::string> values =
            column("SELECT attrVal FROM APP_SubclientProp WHERE componentNameId = " + std::to_string(subclient) +
                   " AND modified = 0 AND attrName = '" + list + "'");
        // No current row gives an empty string. Tests compare with "" to show that a list was not
        // written at all, which differs from an empty list: that one is stored as an XML element
        // without children.
        return values.empty() ? "" : values[0];
    }
    // Puts a list in place as the old state of a test, by setting the property directly instead of
    // sending a request, so no request of the test is spent on it. Each call that writes takes the
    // next row id, and the expected texts name ids, so an added or removed store() shifts the ids
    // in the outcomes that follow.
    static void store(unsigned long subclient, const char* list, const FkMessageBase& message) {
        // The object stands for an existing subclient by its id; the id must be one that was
        // seeded.
        Subclient entity(subclient);
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with the failure recorded. Setting a property that already has a current value closes
        // the old row and adds a new one, as the ids of the later outcomes show.
        ASSERT_EQ(entity.setProperty(ApplProperty(list, ApplProperty::kText, xmlOf(message), 0)), 0);
    }
    // Sends one request the way a client would and records everything it did. It takes a snapshot
    // of the rows, calls the handler, takes another snapshot and joins the answer with the
    // difference. The answer is returned as well, for tests that look at single fields. The user
    // defaults to the administrator; the refusal tests pass kAlice.
    static XmlAnswer ask(const FkMessageBase& request, uint32_t user = kAdmin) {
        // A new envelope is made for each request, so the caller set for one request does not
        // carry over to the next.
        Envelope env;
        caller(env, user);
        // Taken after the caller is set up and right before the call, so that rows written by the
        // fixture, by store() or by caller() do not count as changes of the request.
        const RowSnapshot before = RowSnapshot::take();
        // Get, set and transfer requests all go to this one name, so it is the type of the request
        // message that tells the handler which work to do.
        XmlAnswer answer = callXml("onMsgVirtualServer", request, env);
        // A changed row appears as a pair with the same id, "-" for its old state and "+" for its
        // new one; an added row has just a "+". Times are written as <time>, which keeps the text
        // the same from run to run.
        lastOutcome = outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take()));
        return answer;
    }
    // Builds a set request. The lists are pointers so that a caller can leave one out: a null
    // pointer leaves the field unset, while a pointer to an empty list sets it to an empty one.
    // The tests need both forms to show that they end in the same stored value.
    static EVGui::SetVMDynamicContentReq setRequest(unsigned long subclient, const Entity* content,
                                                    const Entity* filters,
                                                    const EVGui::VMSubclientDiskFilterList* disks) {
        EVGui::SetVMDynamicContentReq r;
        // The ids are unsigned in the tests and the field is signed, hence the cast. An id of 0 is
        // set like any other, and the handler answers it as an invalid subclient.
        r.setint64(S::subclientId, static_cast<int64_t>(subclient));
        // The check keeps a null pointer from being dereferenced and also makes the difference in
        // the message: without the call, the request has no content element.
        if (content) r.setObjectAccessor(S::content, *content);
        if (filters) r.setObjectAccessor(S::filters, *filters);
        // Disk filters are a message type of their own, not a rule entity, which is why this list
        // is built by diskFilters() and not by rules().
        if (disks) r.setObjectAccessor(S::diskFilters, *disks);
        return r;
    }
    // Reads the code of an answer to a set or a transfer, where success is 0 too and comes in the
    // same message type as a failure. A failed get answers with another type, KZGui_GenericResp,
    // and is read through failure() instead.
    static long answerCode(const XmlAnswer& answer) {
        // The answer is decoded from its XML again, so the value checked is the one a client would
        // see and not something kept by the handler.
        EVGui::GenericResp response = answer.decode<EVGui::GenericResp>();
        return response.getint64(EVGui::GenericRespFields::errorCode);
    }
    // The message that goes with a code other than 0. A successful answer has no errorMessage
    // attribute, as the expected texts with errorCode="0" show.
    static std::string answerText(const XmlAnswer& answer) {
        return answer.decode<EVGui::GenericResp>().getstring(EVGui::GenericRespFields::errorMessage);
    }
};

// Follows the get request through three states of the same subclient row: a list that can be read,
// a request without a subclient id, and a stored text that is no XML. They show three kinds of
// answer: a full response, an empty response with a log line, and a failure message.
TEST_F(VmDynamicContentTest, GetAnswersTheStoredListsThatAreSet) {
    // The same object is stored here and compared with the decoded answer below, so the test
    // covers the whole way from message to text, to table and back.
    const Entity content = rules({rule(10, "web*")});
    // Just the content is stored. The filters and disk filters have no row, and the answer is
    // expected to leave their elements out rather than send empty ones.
    store(7, "VMDynamicContent", content);
    // The lambda is called on the spot, so the request can be built inside the argument. The
    // temporary lives until ask() has returned, which is as long as it is needed.
    XmlAnswer answer = ask([] {
        EVGui::GetVMDynamicContentReq r;
        r.setint64(EVGui::GetVMDynamicContentReqFields::subclientId, 7);
        return r;
    }());
    // The answer holds the content element alone. That rows and records are "none" shows that a
    // get neither writes a property nor leaves an audit.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetVMDynamicContentRsp>
  <content>
    <children type="10" displayName="web*" equalsOrNotEquals="1" />
  </content>
</EVGui_GetVMDynamicContentRsp>
rows: none
records: none
)");
    // Decoding the answer checks more than its text: the response must be readable by the message
    // class, with unset fields coming back as null.
    auto response = answer.decode<EVGui::GetVMDynamicContentRsp>();
    namespace R = EVGui::GetVMDynamicContentRspFields;
    // An ASSERT, because the next statement dereferences the same pointer; with an EXPECT a
    // missing content would end in a crash instead of a failed test.
    ASSERT_NE(response.getObjectAccessor(false, R::content), nullptr);
    // Compares whole entities, so type, name and the equals flag of the child rule must all have
    // survived storing, reading and encoding.
    EXPECT_EQ(*response.getObjectAccessor<Entity>(false, R::content), content);
    // A null pointer here means that the field was not in the answer. A client can therefore tell
    // a list that was not set from one that was set to nothing.
    EXPECT_EQ(response.getObjectAccessor(false, R::filters), nullptr);
    EXPECT_EQ(response.getObjectAccessor(false, R::diskFilters), nullptr);

    // Capturing starts here, before the request whose line is looked for below; a line logged
    // earlier would not be found in it.
    EvLogCapture log;
    // A request built without setting the id. The handler does not turn this into a failure: it
    // logs an error and answers the ordinary response type with nothing in it.
    XmlAnswer missing = ask(EVGui::GetVMDynamicContentReq());
    // The root element has no children and the result is 0, so the missing id can be seen in the
    // log alone. The log section is part of the outcome whenever a request logs an error.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GetVMDynamicContentRsp />
rows: none
records: none
log:
error getVMDynamicContent: Error request is missing subclient Id.
)");
    EXPECT_EQ(missing.result, 0);
    // The same line is looked up through the capture, by its text alone and without the tag that
    // precedes it in the outcome.
    EXPECT_TRUE(log.contains("Error request is missing subclient Id."));
    // The empty answer still decodes as a get response, with no content. Subclient 7 has content
    // stored at this point, so this also shows that a missing id does not fall back to another
    // subclient's list.
    EXPECT_EQ(missing.decode<EVGui::GetVMDynamicContentRsp>().getObjectAccessor(false, R::content), nullptr);

    // The text is written with SQL because store() can write nothing but well-formed messages.
    // "<broken" opens a tag and does not close it, so it cannot be decoded. The row itself stays
    // current, and the get finds it as before.
    sql("UPDATE APP_SubclientProp SET attrVal = '<broken' WHERE attrName = 'VMDynamicContent'");
    // The same request as the first one. What differs is the stored text, so the changed answer is
    // due to that alone.
    XmlAnswer broken = ask([] {
        EVGui::GetVMDynamicContentReq r;
        r.setint64(EVGui::GetVMDynamicContentReqFields::subclientId, 7);
        return r;
    }());
    // This time the answer is KZGui_GenericResp with code 1 in place of the get response. The
    // result stays 0: through the message path the failure travels inside the XML. The log names
    // the step, decoding the stored content, and the decoder's code 32514.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVMDynamicContent: Error [32514] returned from unserialize vm dynamic content XML
)");
    // failure() gives the code first; it must agree with errorCode="1" in the XML above.
    EXPECT_EQ(broken.failure().first, 1);
}

// The request is the desired state: each list is compared as text, written
// when it differs, and audited when its meaning changed.
TEST_F(VmDynamicContentTest, SetWritesWhatDiffersAndAuditsWhatChangedItsMeaning) {
    // Two lists with the same rules in opposite order. Their XML differs, so one replaces the
    // other in the table, yet they mean the same, so no audit is expected. The second case below
    // rests on this pair.
    const Entity ab = rules({rule(10, "a"), rule(10, "b")}), ba = rules({rule(10, "b"), rule(10, "a")});
    // A rule on the guest system with a trailing star, which the audits report as "STARTS WITH
    // linux".
    const Entity filter = rules({rule(11, "linux*")});
    // Two patterns and one device node. The device node stays the same in every case below, so no
    // audit about device nodes is expected in any of them, though the list as a whole is
    // rewritten.
    const auto disks = diskFilters({{2, "*.tmp"}, {2, "*.swp"}, {3, "sdb"}});
    // All three lists are stored before the loop, so the first case can send exactly what is there
    // and expect no audit and no alert.
    store(7, "VMDynamicContent", ab);
    store(7, "VMFilters", filter);
    store(7, "VMDiskFilters", disks);

    // One request and what it should leave behind. The cases form a chain and are not independent:
    // each starts from the lists the one before it stored. A case moved, removed or inserted
    // changes the old values that the following audits name.
    struct Case {
        const char* name;
        // The lists are sent in full each time, since the request states the whole desired state.
        // A case that changes the filters must still repeat the content the previous case left,
        // here ba after the second case.
        Entity content, filters;
        EVGui::VMSubclientDiskFilterList disks;
        // The records expected from this request alone. Empty vectors stand for a request that
        // changed nothing in meaning, even when it wrote a row.
        std::vector<std::string> audits, alerts;
    };
    // The content audit of subclient 7 with its change, and the alert with its comment.
    const auto audit = [](const std::string& change) { return vcenterAudit("5400005D", "default", {"  " + change}); };
    // Builds the two recorded lines of an alert for subclient 7. The first names the alert and the
    // place in the tree, the second, indented by two spaces, is the comment with its message id
    // and the old and new values.
    const auto alert = [](const std::string& comment) {
        // The two literals that follow are joined by the compiler into one string, ending in
        // "subclient 7"; the vector has two elements, not three. A comma between them would break
        // the comparison.
        return std::vector<std::string>{
            "alert 3021 condition 7 type 10 criteria 16 user 1 halvorn 2 client 5 agent 106 instance 31 backup set 41 "
            "subclient 7",
            "  " + comment};
    };
    // Appends one list of lines to another. It is needed for the last case, where one request
    // changes filters of two kinds.
    const auto joined = [](std::vector<std::string> first, const std::vector<std::string>& second) {
        // The first vector was taken by value, so it can be extended here without touching the
        // caller's.
        first.insert(first.end(), second.begin(), second.end());
        return first;
    };
    // Audits and alerts are counted differently. Each changed kind has its own audit, but a
    // request raises one alert, with one comment line for each kind. The last case shows it: two
    // audits, for data stores and labels, and one alert to which the label line is appended.
    // There, ds1 and ds2 are reported together as [ds1,ds2] although a label stands between them.
    // For patterns, unlike rules, the order counts: [*.tmp,*.swp] to [*.swp,*.tmp] is audited.
    const Case cases[] = {
        {"nothing changed", ab, filter, disks, {}, {}},
        {"reordered rules: stored, not audited", ba, filter, disks, {}, {}},
        {"changed filters", ba, rules({rule(11, "win*")}), disks,
         audit("3D0009DC 0 0 [[  VirtualMachine GuestOS STARTS WITH linux ]|[  VirtualMachine GuestOS STARTS WITH "
               "win ]] Filters"),
         alert(
             "53000567 [[  VirtualMachine GuestOS STARTS WITH linux ]] [[  VirtualMachine GuestOS STARTS WITH win ]]")},
        {"reordered patterns", ba, rules({rule(11, "win*")}), diskFilters({{2, "*.swp"}, {2, "*.tmp"}, {3, "sdb"}}),
         audit("53000568 0 0 Pattern filters changed from [*.tmp,*.swp] to [*.swp,*.tmp]"),
         alert("53000568 [*.tmp,*.swp] [*.swp,*.tmp]")},
        {"an empty pattern before the others", ba, rules({rule(11, "win*")}),
         diskFilters({{2, ""}, {2, "*.swp"}, {2, "*.tmp"}, {3, "sdb"}}),
         audit("53000568 0 0 Pattern filters changed from [*.swp,*.tmp] to [,*.swp,*.tmp]"),
         alert("53000568 [*.swp,*.tmp] [,*.swp,*.tmp]")},
        {"datastores and labels; kinds 1 and 6 are no filters of a kind", ba, rules({rule(11, "win*")}),
         diskFilters({{1, "sda"},
                      {2, ""},
                      {2, "*.swp"},
                      {2, "*.tmp"},
                      {3, "sdb"},
                      {4, "ds1"},
                      {5, "gold"},
                      {4, "ds2"},
                      {6, "sdc"}}),
         joined(audit("5300056A 0 0 Data store filters changed from [] to [ds1,ds2]"),
                audit("5300056B 0 0 Label filters changed from [] to [gold]")),
         joined(alert("5300056A [] [ds1,ds2]"), {"  5300056B [] [gold]"})},
    };
    // Runs the cases in their written order against the same database; there is no reset between
    // them, because the stored result of one is the old state of the next.
    for (const Case& c : cases) {
        // Adds the name of the case to any failure in this turn of the loop; without it a failed
        // comparison would not tell which case it came from.
        SCOPED_TRACE(c.name);
        // Drops the audits and alerts of earlier requests, so the lists read below hold those of
        // this case alone. The stored rows are left as they are.
        forgetRecords();
        // The pointers refer to members of the constant array, which outlives the call. None is
        // null, so all three lists are present in each of these requests.
        XmlAnswer answer = ask(setRequest(7, &c.content, &c.filters, &c.disks));
        // If the code is not 0, the whole answer is printed, which includes the error message that
        // the code alone would hide.
        EXPECT_EQ(answerCode(answer), 0) << answer.xml;
        // Checked in every case, also where no audit is expected. For the reordered rules this is
        // what proves that the new order was written although nothing was reported.
        EXPECT_EQ(stored(7, "VMDynamicContent"), xmlOf(c.content));
        EXPECT_EQ(stored(7, "VMFilters"), xmlOf(c.filters));
        // Kinds that are not audited are still stored: in the last case the entries of kinds 1 and
        // 6 must be in the text like the others.
        EXPECT_EQ(stored(7, "VMDiskFilters"), xmlOf(c.disks));
        // The comparison covers number and order as well, so an additional audit fails the test
        // just as a missing one does.
        EXPECT_EQ(recordedAudits(), c.audits);
        // In the first two cases this list must be empty: no change in meaning, no alert.
        EXPECT_EQ(recordedAlerts(), c.alerts);
    }
    // The exact VM names of the content are the subclient's associated VMs.
    EXPECT_EQ(column("SELECT vmName FROM APP_VMContentAssociation WHERE subclientId = 7 ORDER BY vmName"),
              (std::vector<std::string>{"a", "b"}));
}

// An absent list is an empty one: the stored list is replaced, as an empty list would.
TEST_F(VmDynamicContentTest, AnAbsentListReplacesTheStoredOneLikeAnEmptyList) {
    // Subclient 9 gets filters and nothing else. So one of the absent lists meets a stored value,
    // and the other two meet no row at all.
    store(9, "VMFilters", rules({rule(11, "linux*")}));
    // The empty list for the second half of the test. It is set in the request, as opposed to the
    // null pointers of the first half.
    const Entity empty;
    // A request with an id and no list. It is not treated as "leave things as they are": the
    // filters are expected to be gone afterwards.
    ASSERT_EQ(answerCode(ask(setRequest(9, nullptr, nullptr, nullptr))), 0);
    // Row 1 is closed and rows 2, 3 and 4 are added, in the order content, filters, disk filters.
    // The content and disk filters get rows too, holding empty lists, because the empty XML
    // differs from having no row. The one audit and the alert are about the filters; going from no
    // row to an empty list is no change in meaning. The alert itself also writes an error line to
    // the log.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList /> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
  messageId=0x3D0009DC text1=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=9 whomId=1 comments=Filters changed from [[  VirtualMachine GuestOS STARTS WITH linux ]] to []
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=1 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Filters changed from [[  VirtualMachine GuestOS STARTS WITH linux ]] to []]
)");
    // Kept for the end of the test, where the value written for an empty list must be the same
    // text.
    const std::string absent = stored(9, "VMFilters");
    // The old rule must be gone from the value that is current now; the closed row still contains
    // it, but stored() does not read that one.
    EXPECT_EQ(absent.find("linux"), std::string::npos);
    // Puts the old filters back, so that the second request starts from the same filters as the
    // first. This write takes row id 5, the one the next outcome begins with.
    store(9, "VMFilters", rules({rule(11, "linux*")}));
    // The filters are now present but empty, and the content and disk filters are absent once
    // more.
    ASSERT_EQ(answerCode(ask(setRequest(9, nullptr, &empty, nullptr))), 0);
    // The filters change as before, with the same audit and alert. There are no rows for content
    // and disk filters this time: the first request already stored them as empty lists, the text
    // would be the same, and an equal text is not written again.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=5 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity /> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
  messageId=0x3D0009DC text1=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=9 whomId=1 comments=Filters changed from [[  VirtualMachine GuestOS STARTS WITH linux ]] to []
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=1 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=1
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Filters changed from [[  VirtualMachine GuestOS STARTS WITH linux ]] to []]
)");
    // The absent list and the empty one end in the same stored text, which is what the two halves
    // were built to compare.
    EXPECT_EQ(stored(9, "VMFilters"), absent);
}

// A stored list that does not decode is replaced as any other that differs;
// content leaves out its audit, for want of the old rules, with the
// decoder's code, filters audit what did decode.
TEST_F(VmDynamicContentTest, AStoredListThatDoesNotDecodeIsReplaced) {
    // One case for a list whose stored text is broken. Both cases share the loop below, which
    // breaks the named list and sends new rules for it.
    struct Case {
        const char* name;
        // The property name. It goes to store() and into the SQL that breaks the value, so it has
        // to be spelled as the product stores it.
        const char* list;
        // Says to which argument of the set request the new rules go: true for content, false for
        // filters. It must fit the property name above, or the broken list would not be the one
        // that is replaced by the new rules.
        bool content;
        // The whole expected text, row ids included. The ids run on from the first case to the
        // second, so the order of the cases is part of what is expected.
        const char* outcome;
    };
    // The two cases differ in their records. Broken content is replaced with a log line holding
    // code 32514 and no audit or alert. Broken filters are replaced with an audit and an alert
    // that start from an empty list, "from [] to [[  VirtualMachine Name EQUAL TO a ]]", and no
    // decoding error in the log. The first case uses row ids 1 to 4 and the second 5 to 8,
    // although the table is emptied in between.
    const Case cases[] = {
        {"content", "VMDynamicContent", true, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<broken created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<broken created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList /> created=<time> modified=0 hjpId=0
+ APP_VMContentAssociation subclientId=9 ruleType=10 vmName=a
records: none
log:
error setVMDynamicContent: Error[32514] while unserializing oldVMDynamicContent 
)"},
        {"filters", "VMFilters", false, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=5 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<broken created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<broken created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=6 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity /> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=7 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=8 componentNameId=9 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList /> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
  messageId=0x3D0009DC text2=[  VirtualMachine Name EQUAL TO a ] text=Filters
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=9 whomId=1 comments=Filters changed from [] to [[  VirtualMachine Name EQUAL TO a ]]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
log:
error EvAlertEx: Alert [3021] condition [7] client [5] agent [106] user [1] [Filters changed from [] to [[  VirtualMachine Name EQUAL TO a ]]]
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the rows of the case before, so that the broken list is the one property the
        // subclient has. The ids are not started again by this.
        sql("DELETE FROM APP_SubclientProp");
        // Without this the VM name "a" from the first case would still be associated when the
        // second case runs, and its removal could appear among the changed rows.
        sql("DELETE FROM APP_VMContentAssociation");
        // Creates a proper current row first, because the UPDATE that follows can break a value
        // only where a row exists.
        store(9, c.list, rules({rule(10, "old")}));
        // Overwrites the text in place, leaving id and modified alone. The request therefore finds
        // a current row whose text cannot be decoded, and the outcome shows that row as
        // attrVal=<broken.
        sql(std::string("UPDATE APP_SubclientProp SET attrVal = '<broken' WHERE componentNameId = 9 AND attrName = '") +
            c.list + "'");
        // One rule serves for both cases. Type 10 is a name rule, so as content it also yields an
        // association row for the VM "a"; as a filter it does not.
        const Entity given = rules({rule(10, "a")});
        // The list under test gets the new rules and the other one is absent, which means empty.
        // The disk filters are absent in both cases, and this is why each outcome also has rows
        // for empty lists.
        ASSERT_EQ(answerCode(ask(setRequest(9, c.content ? &given : nullptr, c.content ? nullptr : &given, nullptr))),
                  0);
        // Compared after the code was found to be 0, so what can differ here is the rows, records
        // or log lines.
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

// A failed later stage rolls the whole request back: no content, no audit, no alert.
TEST_F(VmDynamicContentTest, AFailedStageRollsBackTheRequest) {
    // A trigger makes SQLite refuse the insert of the disk filters and no other row. They are the
    // last of the three lists to be written, so content and filters have gone through by then, and
    // there is something to roll back. SQLite reports RAISE(ABORT) as a constraint failure, code
    // 19, which is the number in the expected log line.
    sql("CREATE TRIGGER refuse_disk_filters BEFORE INSERT ON APP_SubclientProp WHEN NEW.attrName = 'VMDiskFilters' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // The same rule is sent as content and as filters. Its meaning is of no interest; what counts
    // is that both lists differ from the stored state and would be written.
    const Entity content = rules({rule(10, "a")});
    // The list has an entry, but even an absent one would be written as an empty list and meet the
    // trigger.
    const auto disks = diskFilters({{2, "*.tmp"}});
    // All three lists are present, so the request would end in three new rows and their audits if
    // the last insert went through.
    XmlAnswer answer = ask(setRequest(7, &content, &content, &disks));
    // "rows: none" is the point of the test: the rows for content and filters that were inserted
    // before the failure are gone. The answer names the stage that failed, and the log adds the
    // database code, which the client does not get.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Could not save VM Disk Filters for the subclient." />
rows: none
records: none
log:
error setVMDynamicContent: Error[19] calling setVMDiskFilters()
)");
    EXPECT_EQ(answerCode(answer), 1);
    EXPECT_EQ(answerText(answer), "Could not save VM Disk Filters for the subclient.");
    // Asks the table directly as well. An empty string means no current row, so the content
    // written in the first stage did not stay.
    EXPECT_EQ(stored(7, "VMDynamicContent"), "");
    // The associated VM names are kept in a table of their own. The rule for "a" would have added
    // a row there, and the roll-back must cover that table as well as the properties.
    EXPECT_EQ(number("SELECT count(*) FROM APP_VMContentAssociation"), 0);
    // Audits of the stages that had succeeded must not remain either, otherwise the trail would
    // report a change that was undone. No forgetRecords() is needed, as this is the first request
    // of the test.
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    // Events are checked next to audits and alerts, so that none of the three kinds of record
    // survives the failed request.
    EXPECT_EQ(recordedEvents(), std::vector<std::string>{});
}

// Goes through the ways a set is turned down, an id without a subclient and a user without the
// right, and then sends the same content to subclient 13, which is accepted but recorded
// differently. The refusals come first, so the tables are still untouched when that last request
// runs.
TEST_F(VmDynamicContentTest, SetRefusalsAndTheDoNotBackupSubclient) {
    // One list for all requests of this test, so a refusal is due to the id or the user and not to
    // the content.
    const Entity content = rules({rule(10, "a")});
    // No subclient id, and one of no subclient.
    for (unsigned long id : {0ul, 99ul}) {
        // 0 and 99 take the same road: the id has to belong to a subclient, and a missing one is
        // not treated in a special way.
        XmlAnswer invalid = ask(setRequest(id, &content, nullptr, nullptr));
        EXPECT_EQ(answerCode(invalid), 1);
        // The text for the client does not repeat the id. It is the log line that tells the two
        // cases apart.
        EXPECT_EQ(answerText(invalid), "Subclient id is invalid");
        // The expected text is put together from two raw strings with the id between them, because
        // the id appears in the log line: "Subclient id [0] is invalid" and "Subclient id [99] is
        // invalid".
        EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Subclient id is invalid" />
rows: none
records: none
log:
error setVMDynamicContent: Subclient id [)" +
                                   std::to_string(id) +
                                   R"(] is invalid
)");
    }
    // The same request as an accepted one, apart from the user. Subclient 7 exists, so the check
    // of the id passes and the refusal comes from the rights.
    XmlAnswer refused = ask(setRequest(7, &content, nullptr, nullptr), kAlice);
    EXPECT_EQ(answerCode(refused), 1);
    // The message names the user, the missing right and the full path down to the subclient. The
    // answer and the log carry the same sentence, unlike the refusals for an invalid id.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41] Subclient [7]]" />
rows: none
records: none
log:
error setVMDynamicContent: User [alice] does not have the right to [Agent Management] on [Client [5] Agent [106] Instance [31] Backup set [41] Subclient [7]]
)");
    // Nothing was stored for any of the refused requests; subclient 7 has had no content row since
    // the test began.
    EXPECT_EQ(stored(7, "VMDynamicContent"), "");

    // Clears the records so that the lists read next belong to the request for subclient 13 alone.
    forgetRecords();
    // The administrator sets content on the "Do Not Backup" subclient. Its code must be 0 before
    // the records are worth comparing.
    ASSERT_EQ(answerCode(ask(setRequest(13, &content, nullptr, nullptr))), 0);
    // The do-not-back-up subclient's alert names no subclient; its audit names none either.
    EXPECT_EQ(
        recordedAlerts(),
        (std::vector<std::string>{
            "alert 3021 condition 7 type 10 criteria 16 user 1 halvorn 2 client 5 agent 106 instance 31 backup set 41",
            "  53000308 [] [[  VirtualMachine Name EQUAL TO a ]]"}));
    // The null pointer takes the place of the subclient name. The operation differs from the one
    // of ordinary subclients, while the detail line has the same form: nothing before the bar and
    // the new rule after it.
    EXPECT_EQ(recordedAudits(),
              vcenterAudit("540000E4", nullptr, {"  5300005B 0 0 [|[  VirtualMachine Name EQUAL TO a ]] Content"}));
}

// The three lists set over stored ones, and read back, each run with each of
// its reads denied in turn from the same stored lists.
TEST_F(VmDynamicContentTest, EachDeniedReadAnswersItsOutcomeWhole) {
    // Gives the set something to compare with: the content changes from [a] to [a, b], so a failed
    // read of the old content can be seen in the audit. Filters and disk filters start without a
    // row.
    store(7, "VMDynamicContent", rules({rule(10, "a")}));
    // Made after the store() above, so the kept state includes that row. The set writes to this
    // table in most runs, and without putting it back the second run would find the new content
    // already stored and write nothing.
    const each_read_denied::KeptTables kept({"APP_SubclientProp"});
    // Both lists differ from the stored state, so a set that succeeds writes and audits each of
    // them.
    const Entity content = rules({rule(10, "a"), rule(10, "b")}), filter = rules({rule(11, "linux*")});
    // A pattern and a device node, which are audited separately. With content and filters this
    // makes four audits, and the outcomes below depend on that number.
    const auto disks = diskFilters({{2, "*.tmp"}, {3, "sdb"}});
    // The second request of the test. It reads what the set would change, and each of its runs
    // starts from the kept rows, not from what a set left.
    EVGui::GetVMDynamicContentReq get;
    get.setint64(EVGui::GetVMDynamicContentReqFields::subclientId, 7);
    // A request with its possible outcomes and a table that says which one belongs to which denied
    // read. Keeping the long texts apart from the table means each is written once, however many
    // reads lead to it.
    struct Case {
        const char* name;
        // A reference, not a copy, so set and get must live as long as the array; both are locals
        // declared before it. The base class lets one array hold two kinds of request.
        const FkMessageBase& request;
        // The position in this vector is what the numbers in the next field refer to. Inserting a
        // text in the middle shifts the numbers behind it, so new ones are easier to add at the
        // end.
        std::vector<const char*> outcomes;  // each once
        // For the get, {0, 0, 1, 1, 2, 2} means six reads: denying either of the first two fails
        // the content, the next two the filters, the last two the disk filters. A read added to or
        // removed from the handler moves all entries behind it.
        std::vector<int> each;              // the nth read's outcome
    };
    // Declared outside the array because the case holds just a reference to it; a temporary made
    // inside the initializer would be gone before the loop runs.
    const EVGui::SetVMDynamicContentReq set = setRequest(7, &content, &filter, &disks);
    // For the set, outcome 0 is the full success, so a 0 in its table marks a read whose loss is
    // not noticed. Outcomes 1, 2 and 4 to 8 are failures that leave no rows and no records. In
    // outcome 3 the old content could not be read: the new one is stored, and the change is
    // reported as starting from []. From 9 on, everything is stored and one name in one audit is
    // blank: five names in four audits give 9 to 28. For the get, all three outcomes are failures.
    const Case cases[] = {
        {"set",
         set,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Subclient id is invalid" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Could not save Content for the subclient." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="23" errorMessage="access to APP_Application.id is prohibited" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="23" errorMessage="the VM content of subclient [7] cannot be read" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Could not save VM Filters for the subclient." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Could not save VM Disk Filters for the subclient." />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE ()
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF ()
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 ()
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=3 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDiskFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><EVGui_VMSubclientDiskFilterList><filters kind="2" text="*.tmp" /><filters kind="3" text="sdb" /></EVGui_VMSubclientDiskFilterList> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=[  VirtualMachine Name EQUAL TO a ] text2=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ] text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text2=[  VirtualMachine GuestOS STARTS WITH linux ] text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x53000568 text=Pattern filters changed from [] to [*.tmp]
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 ()
  messageId=0x53000569 text=Device node filters changed from [] to [sdb]
alert alertId=3021 alertType=10 alertCriteria=16 condition=7 halvornId=2 clientId=5 appTypeId=106 instanceId=31 backupsetId=41 subclientId=7 whomId=1 comments=The content changed from [[  VirtualMachine Name EQUAL TO a ]] to [[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]].\nFilters changed from [] to [[  VirtualMachine GuestOS STARTS WITH linux ]]\nPattern filters changed from [] to [*.tmp]\nDevice node filters changed from [] to [sdb]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=14 sequence=1
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ]
  eventMessageId=0x4A00003F commentMessageId=0x53000308 argumentType=11 sequence=1 text=[  VirtualMachine Name EQUAL TO a ], [  VirtualMachine Name EQUAL TO b ]
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=14 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2
  eventMessageId=0x4A00003F commentMessageId=0x53000567 argumentType=11 sequence=2 text=[  VirtualMachine GuestOS STARTS WITH linux ]
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=14 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3
  eventMessageId=0x4A00003F commentMessageId=0x53000568 argumentType=11 sequence=3 text=*.tmp
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=14 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4
  eventMessageId=0x4A00003F commentMessageId=0x53000569 argumentType=11 sequence=4 text=sdb
)"},
         {0,  0,  1,  1, 2,  3,  3,  4,  4,  5, 6,  6,  0,  0,  7,  7, 0,  0,  8,  8,  0,  9, 10,
          11, 12, 13, 0, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 0, 24, 25, 26, 27, 28, 0, 0}},
        {"get",
         get,
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to fetch vm dynamic contents" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to fetch vm filters" />
rows: none
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to fetch disk filters" />
rows: none
records: none
)"},
         {0, 0, 1, 1, 2, 2}},
    };
    // The set comes first and the get second; the restoring step is what keeps the get from seeing
    // the lists the set wrote.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // eachReadDenied takes two callables: the first performs the request, the second puts the
        // stored lists back. The results are then matched with the texts through the table of the
        // case. These expected texts have no log section, in contrast to those compared with
        // lastOutcome.
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(
                                             [&] {
                                                 // The envelope is made inside the lambda, so each
                                                 // run starts with a new one and nothing from a run
                                                 // with a denied read reaches the next.
                                                 Envelope env;
                                                 caller(env);
                                                 // The handler is called directly and not through
                                                 // ask(), which would take its own snapshots. Those
                                                 // read the tables too, and here it is the reads of
                                                 // the request that matter.
                                                 const XmlAnswer answer = callXml("onMsgVirtualServer", c.request, env);
                                                 // Returns just the answer. The expected texts also
                                                 // have rows and records, so these are added around
                                                 // it by the helper.
                                                 return xmlAnswerText(answer.result, answer.xml);
                                             },
                                             [&] { kept.restore(); }),
                                         c.outcomes, c.each);
    }
}

// Adds a builder for transfer requests to the fixture, whose subclients, SetUp() and helpers it
// takes over unchanged. The tests of the handler methods under faults use it too, because they
// need get, set and transfer requests side by side.
class VmContentTransferTest : public VmDynamicContentTest {
protected:
    // Builds a transfer from one subclient to another. The lists name the entries to transfer and
    // not the full content of either side. With move set, entries that are new to the destination
    // are also taken out of the source; otherwise the source keeps them. As in setRequest(), a
    // null pointer leaves the field out.
    static EVGui::TransferVMDynamicContentReq transfer(unsigned long source, unsigned long destination, bool move,
                                                       const Entity* content, const Entity* filters,
                                                       bool fromSourceFilters = false) {
        EVGui::TransferVMDynamicContentReq r;
        // The source comes first in the argument list, so transfer(9, 7, ...) goes from "web" to
        // "default". Ids are cast because the field is signed.
        r.setint64(T::sourceSubclientId, static_cast<int64_t>(source));
        r.setint64(T::destinationSubclientId, static_cast<int64_t>(destination));
        // The flag is sent as a number in both cases; 0 is set explicitly rather than left out.
        r.setint64(T::move, move ? 1 : 0);
        // Chooses the source list the content entries are taken out of: its content when 0, its
        // filters when 1. The destination list does not depend on it; content entries arrive in
        // the destination's content either way.
        r.setint64(T::fromSourceFilters, fromSourceFilters ? 1 : 0);
        // An unset list and an entity without entries take different roads in the handler: with
        // neither list set it logs an error, with empty entities it stays silent. The builder
        // therefore must not replace null by an empty entity.
        if (content) r.setObjectAccessor(T::content, *content);
        if (filters) r.setObjectAccessor(T::filters, *filters);
        return r;
    }
};

// Covers a destination without a row, first as a copy and then as a move. In both, the incoming
// entries become the destination's list as they are; only the move goes on to change the source.
TEST_F(VmContentTransferTest, IntoAnEmptyDestinationTheIncomingListIsStoredWhole) {
    // The names are new to the destination. The source, subclient 9, has no stored list at this
    // point, and the copy is expected to succeed all the same.
    const Entity incoming = rules({rule(10, "a"), rule(10, "b")});
    // Sent along with the content to show that the two are not both transferred: when the content
    // has entries, the filters of the request are passed over.
    const Entity ignored = rules({rule(11, "x")});
    // A copy, since move is false. Nothing is read back from the source in the expected outcome,
    // and no row of subclient 9 appears in it.
    ASSERT_EQ(answerCode(ask(transfer(9, 7, false, &incoming, &ignored))), 0);
    // One new row and one audit, both for subclient 7. A transfer audits the lists as XML text,
    // not as readable rules like the set does. There is no text1 because there was nothing before.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Content
)");
    EXPECT_EQ(stored(7, "VMDynamicContent"), xmlOf(incoming));
    // An empty string means that there is no row at all, so the rule "x" was not written, not even
    // as an empty list.
    EXPECT_EQ(stored(7, "VMFilters"), "");
    // A set with the same effect would raise an alert; a transfer leaves only the audit.
    EXPECT_EQ(recordedAlerts(), std::vector<std::string>{});
    // The same audit in its short form. The part before the bar is empty, as the destination had
    // no list, and the part behind it is the complete new XML.
    EXPECT_EQ(
        recordedAudits(),
        vcenterAudit(
            "5400005D", "default",
            {
                "  5300005B 0 0 [|<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children "
                "type=\"10\" displayName=\"a\" equalsOrNotEquals=\"1\" /><children type=\"10\" displayName=\"b\" "
                "equalsOrNotEquals=\"1\" /></VirtualServer_VMSubClientEntity>] Content",
            }));

    // Moved into an empty destination, the entries leave the source's list.
    seedSubclient(5, 106, 31, 41, "db").id(15);
    // The source holds the entry to be moved and a second one, so that something remains and the
    // rest can be told from a list that was simply cleared. This row gets id 2, after the one the
    // copy wrote.
    store(9, "VMDynamicContent", rules({rule(10, "a"), rule(10, "c")}));
    // Names the one entry to move. It is matched with the source by the entry, not by its
    // position.
    const Entity moved = rules({rule(10, "a")});
    // Subclient 15 was seeded just now and has no list, so this is the empty destination again,
    // this time with move set.
    ASSERT_EQ(answerCode(ask(transfer(9, 15, true, &moved, nullptr))), 0);
    // The destination is written first, as row 3, and then the source without the moved entry, as
    // row 4; the old row 2 of the source is closed. The audits follow the same order, "db" and
    // then "web". The one for the source has both texts, since it had a list before.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=2 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=15 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=4 componentNameId=9 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (db)
  messageId=0x5300005B text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
  messageId=0x5300005B text1=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Content
)");
    // The destination has the moved entry and nothing else of the source.
    EXPECT_EQ(stored(15, "VMDynamicContent"), xmlOf(moved));
    // The entry "c" was not in the request and stays where it was.
    EXPECT_EQ(stored(9, "VMDynamicContent"), xmlOf(rules({rule(10, "c")})));
}

// An entry the destination holds moves nothing: the source is written back
// as it was (and audited); a new entry leaves the source's filters when
// field 4 says so.
TEST_F(VmContentTransferTest, MovingTakesNewEntriesOutOfTheChosenSourceList) {
    // The destination already holds "a", the entry of the first request. Row ids 1, 2 and 3 go to
    // these three stores, and the outcomes below name them.
    store(7, "VMDynamicContent", rules({rule(10, "a")}));
    // The source holds "a" as well, so the first request could remove it, and the test can show
    // that it does not.
    store(9, "VMDynamicContent", rules({rule(10, "a"), rule(10, "c")}));
    // The filters of the source hold "b", which its content does not. The second request relies on
    // this to show which list was searched.
    store(9, "VMFilters", rules({rule(10, "b"), rule(10, "c")}));
    // Both texts are saved before the first request, to be compared with the table afterwards. The
    // one of the source is used again at the end of the test.
    const std::string destinationBefore = stored(7, "VMDynamicContent"), sourceBefore = stored(9, "VMDynamicContent");

    // An entry that is in the destination's list and in the source's.
    const Entity held = rules({rule(10, "a")});
    // A move, but with nothing new for the destination. It answers 0 like any other transfer.
    ASSERT_EQ(answerCode(ask(transfer(9, 7, true, &held, nullptr))), 0);
    // No row changes, as an equal text is not stored again, and yet there is an audit for the
    // source. Its two texts are the same, "a" and "c" before and after. The destination has no
    // audit.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows: none
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
  messageId=0x5300005B text1=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Content
)");
    EXPECT_EQ(stored(7, "VMDynamicContent"), destinationBefore);
    // The entry "a" is still in the source. It is taken out only when the destination received it
    // through this request.
    EXPECT_EQ(stored(9, "VMDynamicContent"), sourceBefore);
    // The short form of the same audit, where the equal texts stand on both sides of the bar. It
    // is read before the second request adds its own audits.
    EXPECT_EQ(
        recordedAudits(),
        vcenterAudit(
            "5400005D", "web",
            {
                "  5300005B 0 0 [<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children "
                "type=\"10\" displayName=\"a\" equalsOrNotEquals=\"1\" /><children type=\"10\" displayName=\"c\" "
                "equalsOrNotEquals=\"1\" /></VirtualServer_VMSubClientEntity>|<?xml version='1.0' "
                "encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type=\"10\" displayName=\"a\" "
                "equalsOrNotEquals=\"1\" /><children type=\"10\" displayName=\"c\" equalsOrNotEquals=\"1\" "
                "/></VirtualServer_VMSubClientEntity>] Content",
            }));

    // New to the destination, and in the source found among the filters alone.
    const Entity fresh = rules({rule(10, "b")});
    // The last argument directs the removal to the source's filters. The entry itself is sent as
    // content.
    ASSERT_EQ(answerCode(ask(transfer(9, 7, true, &fresh, nullptr, true))), 0);
    // "b" is appended to the destination's content after "a", as row 4, and leaves the source's
    // filters, where "c" remains, as row 5. Both audits are expected under Content, the one for
    // the source too, whose changed row is VMFilters.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
- APP_SubClientProp id=3 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="b" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=3 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="b" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=4 componentNameId=7 attrName=VMDynamicContent attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=5 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x5300005B text1=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="a" equalsOrNotEquals="1" /><children type="10" displayName="b" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Content
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
  messageId=0x5300005B text1=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="b" equalsOrNotEquals="1" /><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="10" displayName="c" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Content
)");
    // The incoming entry comes after those already there, and "a" is not repeated. The position
    // counts because the texts are compared as a whole.
    EXPECT_EQ(stored(7, "VMDynamicContent"), xmlOf(rules({rule(10, "a"), rule(10, "b")})));
    // Just the moved entry is gone from the chosen list.
    EXPECT_EQ(stored(9, "VMFilters"), xmlOf(rules({rule(10, "c")})));
    // The content of the source is as it was before either request, so the removal did not touch
    // the list that was not chosen.
    EXPECT_EQ(stored(9, "VMDynamicContent"), sourceBefore);
}

// The roads of a transfer by what the request carries: no list, an entity
// without entries, filter entries (the filters of both subclients), and a
// source whose stored list cannot be read.
TEST_F(VmContentTransferTest, WhatTheRequestCarriesChoosesTheListOrNone) {
    // The destination has filters already, so an incoming filter has to be added to them. Its
    // content stays unset to the end.
    store(7, "VMFilters", rules({rule(11, "linux*")}));
    // Two entries, one of which is moved; the other has to remain in the source.
    store(9, "VMFilters", rules({rule(11, "win*"), rule(11, "bsd*")}));
    // The source's content is there to show that a transfer of filters leaves it alone: no outcome
    // below lists a change to it.
    store(9, "VMDynamicContent", rules({rule(10, "a")}));
    // The first entity is default-constructed and has no children; the second names the filter
    // that is transferred in the last two cases.
    const Entity noEntries, filters = rules({rule(11, "win*")});
    // The requests are built once, before the broken list below is written. That is of no
    // consequence for them, since a request holds ids and entries but nothing read from the
    // tables.
    const struct {
        const char* name;
        EVGui::TransferVMDynamicContentReq request;
        // The four outcomes have errorCode="0", also where nothing was done. What tells them apart
        // is the log: an error when no list is set, no line when the entities are empty, and the
        // decoder's code 32514 when the source cannot be read. In that last case the destination
        // gets no entry either. The moved filters are audited as Filters with message 3D0009DC,
        // while content goes under 5300005B.
        const char* outcome;
    } cases[] = {
        {"neither list", transfer(9, 7, true, nullptr, nullptr), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows: none
records: none
log:
error transferDynamicContent: Transfer Request Message didn't have content or filters defined
)"},
        {"entities without entries", transfer(9, 7, true, &noEntries, &noEntries), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows: none
records: none
)"},
        {"filter entries moved", transfer(9, 7, true, nullptr, &filters), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows:
- APP_SubClientProp id=1 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
- APP_SubClientProp id=2 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="win*" equalsOrNotEquals="1" /><children type="11" displayName="bsd*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=1 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=2 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="win*" equalsOrNotEquals="1" /><children type="11" displayName="bsd*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=<time> hjpId=0
+ APP_SubClientProp id=5 componentNameId=7 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /><children type="11" displayName="win*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
+ APP_SubClientProp id=6 componentNameId=9 attrName=VMFilters attrType=1 attrVal=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="bsd*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> created=<time> modified=0 hjpId=0
records:
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (default)
  messageId=0x3D0009DC text1=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="linux*" equalsOrNotEquals="1" /><children type="11" displayName="win*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Filters
audit operation=0x5400005D userId=1 text=Subclient content changed
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550000CE text=0x550000CE (Virtual Server)
  messageId=0x550000CF text=0x550000CF (vcenter)
  messageId=0x550000D0 text=0x550000D0 (defaultBackupSet)
  messageId=0x550000D3 text=0x550000D3 (web)
  messageId=0x3D0009DC text1=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="win*" equalsOrNotEquals="1" /><children type="11" displayName="bsd*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text2=<?xml version='1.0' encoding='UTF-8'?><VirtualServer_VMSubClientEntity><children type="11" displayName="bsd*" equalsOrNotEquals="1" /></VirtualServer_VMSubClientEntity> text=Filters
)"},
        {"a source that cannot be read", transfer(13, 7, true, nullptr, &filters), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows: none
records: none
log:
error transferDynamicContent: Error[32514] while unserializing oldSrcDataItemStr 
)"},
    };
    // A list that would contain the requested entry if it could be read. It also takes row id 4,
    // which is why the rows written in the third case are numbered 5 and 6.
    store(13, "VMFilters", filters);
    // The condition names the subclient alone, which is enough because it has this one property.
    // Its text now opens a tag without closing it.
    sql("UPDATE APP_SubclientProp SET attrVal = '<broken' WHERE componentNameId = 13");
    // Created after the last change to the stored lists, so that the state it starts from includes
    // the broken one.
    WorldCopies world;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called at the start of each case, before the request, so that the outcome of a case does
        // not hang on the rows a previous one has written.
        world.fresh();
        // The records are cleared as well, since the outcome prints the ones on hand and the third
        // case leaves two audits behind.
        forgetRecords();
        // The returned answer is not needed: its text is part of lastOutcome, which is compared
        // next.
        ask(c.request);
        EXPECT_EQ(lastOutcome, c.outcome);
    }
}

// Covers a destination whose list is broken and a user who may not change the subclients. The
// first answers 0 and the second 1, and in both the destination keeps the text it had.
TEST_F(VmContentTransferTest, AnUnreadableStoredListOrARefusedSourceChangesNothing) {
    store(7, "VMDynamicContent", rules({rule(10, "a")}));
    // Breaks the one property row of subclient 7. The store() above was needed to have a row to
    // break.
    sql("UPDATE APP_SubclientProp SET attrVal = '<broken' WHERE componentNameId = 7");
    // The entry is new, so it would be added to the destination if the old list could be decoded.
    const Entity incoming = rules({rule(10, "b")});
    // A destination that cannot be read: code 0, nothing changed.
    ask(transfer(9, 7, false, &incoming, nullptr));
    // The log names the destination's old text, oldDestDataItemStr, where the case of a broken
    // source names oldSrcDataItemStr. The client learns nothing of it, as the code is 0.
    EXPECT_EQ(lastOutcome, R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows: none
records: none
log:
error transferDynamicContent: Error[32514] while unserializing oldDestDataItemStr 
)");
    // The broken text is kept. This is unlike a set, which replaces a stored list that does not
    // decode with the one it is given.
    EXPECT_EQ(stored(7, "VMDynamicContent"), "<broken");

    // The request goes from 9 to 13 for the user alice and must fail with a code, not end quietly
    // like the unreadable lists.
    EXPECT_EQ(answerCode(ask(transfer(9, 13, true, &incoming, nullptr), kAlice)), 1);
    // No row was written for the destination before the refusal.
    EXPECT_EQ(stored(13, "VMDynamicContent"), "");
}

// The three handlers when the message layer cannot start, when the request
// does not decode and when no message can be encoded: each answers its
// failure (or, unable to encode it, no text), stores nothing and logs the
// frame's lines.
TEST_F(VmContentTransferTest, EachHandlersFrameFailuresAnswerWhole) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    using frame_failures::Fault;
    // One call of a handler under one fault. The ten cases cover the three handlers with each
    // fault, and the get once more with a stored list that is broken too.
    struct Case {
        const char* name;
        // A pointer to a member function, since all three handlers have the same signature.
        // Calling them directly shows the value they return: a failure gives result 1 here, while
        // the same failure sent through ask() shows result 0.
        Handler handler;
        // The request is held as text and not as a message, because some cases send a text that no
        // message object could produce, such as a tag that is cut off.
        std::string request;
        // Which step of the message layer fails: starting it, decoding the request or encoding the
        // answer.
        Fault fault;
        // Includes the log, which tells the steps apart by code: 32513 for starting, 32514 for
        // decoding and 32517 for encoding. Where no answer can be encoded, the XML is missing from
        // the text altogether.
        const char* outcome;
    };
    EVGui::GetVMDynamicContentReq get;
    // Subclient 7 has no stored lists, so this get has nothing to decode but the request itself.
    get.setint64(EVGui::GetVMDynamicContentReqFields::subclientId, 7);
    // Content for the set and the transfer. It would change both subclient rows and records if a
    // case got through, which makes "rows: none" worth checking.
    const Entity content = rules({rule(10, "a")});
    // The texts are made now, while the message layer works. Inside the loop a fault may be
    // active, and xmlOf() needs the serializing that one of the faults breaks.
    const std::string getText = xmlOf(get), setText = xmlOf(setRequest(7, &content, nullptr, nullptr)),
                      transferText = xmlOf(transfer(9, 7, false, &content, nullptr));
    // A get that fails on stored content that does not decode.
    store(13, "VMDynamicContent", content);
    // The broken list belongs to subclient 13, so the other cases, which use 7 and 9, do not meet
    // it.
    sql("UPDATE APP_SubclientProp SET attrVal = '<broken' WHERE componentNameId = 13");
    // The same request object is used again with another id. The text for subclient 7 was taken
    // before, so it is not affected.
    get.setint64(EVGui::GetVMDynamicContentReqFields::subclientId, 13);
    // Leads to a get that fails by itself, so that the handler needs its failure message at the
    // moment when no message can be encoded.
    const std::string brokenGetText = xmlOf(get);
    // The handlers differ when the answer cannot be encoded. The get returns 0 with no text and
    // logs one line. Set and transfer return 1 and log two, the second for the failure message,
    // respErr, which cannot be encoded either. A get that had already failed returns 1. The
    // failure type also differs: KZGui_GenericResp for the get, EVGui_GenericResp for the others.
    // The transfer logs under transferDynamicContent, not under the name of its method.
    const Case cases[] = {
        {"get, no message layer", &VirtualizationHandlers::getVMDynamicContent, getText, Fault::Initialize,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error getVMDynamicContent: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"get, a request that does not decode", &VirtualizationHandlers::getVMDynamicContent,
         "<EVGui_GetVMDynamicContentReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error getVMDynamicContent: Error [32514] returned from unserialize.
)"},
        {"get, no encoding", &VirtualizationHandlers::getVMDynamicContent, getText, Fault::Encode,
         R"(answer: xml, result 0
rows: none
records: none
log:
error getVMDynamicContent: Error [32517] returned from serialize.
)"},
        {"get failing on its stored list, no encoding", &VirtualizationHandlers::getVMDynamicContent, brokenGetText,
         Fault::Encode, R"(answer: xml, result 1
rows: none
records: none
log:
error getVMDynamicContent: Error [32514] returned from unserialize vm dynamic content XML
error getVMDynamicContent: Error [32517] returned from respErr::serialize.
)"},
        {"set, no message layer", &VirtualizationHandlers::setVMDynamicContent, setText, Fault::Initialize,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error setVMDynamicContent: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"set, a request that does not decode", &VirtualizationHandlers::setVMDynamicContent,
         "<EVGui_SetVMDynamicContentReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error setVMDynamicContent: Error [32514] returned from unserialize.
)"},
        {"set, no encoding", &VirtualizationHandlers::setVMDynamicContent, setText, Fault::Encode,
         R"(answer: xml, result 1
rows: none
records: none
log:
error setVMDynamicContent: Error [32517] returned from serialize.
error setVMDynamicContent: Error [32517] returned from respErr::serialize.
)"},
        {"transfer, no message layer", &VirtualizationHandlers::transferVMDynamicContent, transferText,
         Fault::Initialize, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Failed to initialize Browse request. Please check VoVizU.log for more information." />
rows: none
records: none
log:
error transferDynamicContent: Error [32513] returned from FkMessageBase::Initialize.
)"},
        {"transfer, a request that does not decode", &VirtualizationHandlers::transferVMDynamicContent,
         "<EVGui_TransferVMDynamicContentReq", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error transferDynamicContent: Error [32514] returned from unserialize.
)"},
        {"transfer, no encoding", &VirtualizationHandlers::transferVMDynamicContent, transferText, Fault::Encode,
         R"(answer: xml, result 1
rows: none
records: none
log:
error transferDynamicContent: Error [32517] returned from serialize.
error transferDynamicContent: Error [32517] returned from respErr::serialize.
)"},
    };
    // There is no reset between the cases, as each of them is expected to leave the rows unchanged
    // and so hands on the state it found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The handlers take their message information from an envelope. It is made anew for each
        // case and given the default caller, so no case fails for want of rights.
        Envelope env;
        caller(env);
        // outcomeUnder() puts the fault in place, runs the callable on the request text and
        // describes what happened in the same form as lastOutcome. The callable gets one string,
        // which carries the request in and the answer out.
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, c.request,
                                               [&](std::string& xml) {
                                                   // The parentheses around the object and the pointer
                                                   // are required, because the call binds more tightly
                                                   // than the .* operator. The temporary WholeApp lives
                                                   // until the end of the full expression and thus
                                                   // throughout the call.
                                                   return (VirtualizationHandlers::of(WholeApp().app()).*c.handler)(
                                                       &env.info(), xml);
                                               }),
                  c.outcome);
    }
}

// Set and transfer return their answer's code, a failure's too, and log the
// answer at level 10 (an empty one when it cannot be encoded).
TEST_F(VmContentTransferTest, SetAndTransferReturnTheirAnswersCodeAndLogTheAnswer) {
    using Handler = long (VirtualizationHandlers::*)(MessageInfo*, std::string&);
    using frame_failures::Fault;
    // Content for the cases that need a list. None of them stores it: one has no subclient, and
    // the transfer that carries it cannot encode.
    const Entity content = rules({rule(10, "a")});
    // Each handler appears twice, once with a working message layer and once with a fault, so that
    // the returned value and the logged answer are seen on both roads.
    const struct {
        const char* name;
        Handler handler;
        // Built by xmlOf() while the array is initialized, before any fault is active; the
        // undecodable request is written as plain text.
        std::string request;
        // The tag under which the handler writes its log lines. For the transfer it is
        // transferDynamicContent, without the "VM" of the method's name, so it cannot be derived
        // from the handler.
        const char* tag;
        // Fault::None leaves the message layer working. The failure for subclient 0 then comes
        // from the request alone, and the transfer without lists succeeds.
        Fault fault;
        // The result in the first line is the handler's own return value and has to agree with the
        // errorCode of the XML: 1 and "1" for the invalid subclient, 0 and "0" for the transfer of
        // neither list.
        const char* outcome;
    } cases[] = {
        {"set for no subclient", &VirtualizationHandlers::setVMDynamicContent,
         xmlOf(setRequest(0, &content, nullptr, nullptr)), "setVMDynamicContent", Fault::None,
         R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="Subclient id is invalid" />
rows: none
records: none
log:
error setVMDynamicContent: Subclient id [0] is invalid
)"},
        {"set, a request that does not decode", &VirtualizationHandlers::setVMDynamicContent,
         "<EVGui_SetVMDynamicContentReq", "setVMDynamicContent", Fault::Decode, R"(answer: xml, result 1
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="1" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error setVMDynamicContent: Error [32514] returned from unserialize.
)"},
        {"transfer of neither list", &VirtualizationHandlers::transferVMDynamicContent,
         xmlOf(transfer(9, 7, false, nullptr, nullptr)), "transferDynamicContent", Fault::None,
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<EVGui_GenericResp errorCode="0" />
rows: none
records: none
log:
error transferDynamicContent: Transfer Request Message didn't have content or filters defined
)"},
        {"transfer, no encoding", &VirtualizationHandlers::transferVMDynamicContent,
         xmlOf(transfer(9, 7, false, &content, nullptr)), "transferDynamicContent", Fault::Encode,
         R"(answer: xml, result 1
rows: none
records: none
log:
error transferDynamicContent: Error [32517] returned from serialize.
error transferDynamicContent: Error [32517] returned from respErr::serialize.
)"},
    };
    // The outcome and the log are checked separately, because the outcome shows the error lines
    // but not the line with the answer, which is logged at level 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Envelope env;
        caller(env);
        // A capture for each case, started before the handler is called, so that the lines counted
        // below all come from this one request.
        EvLogCapture log;
        // Declared outside the lambda because the string with the answer belongs to outcomeUnder()
        // and is not available after it has returned.
        std::string answer;
        EXPECT_EQ(frame_failures::outcomeUnder(c.fault, c.request,
                                               [&](std::string& xml) {
                                                   // The returned value is kept in a variable, since
                                                   // the answer has to be copied after the call and
                                                   // before the lambda returns.
                                                   const long result = (VirtualizationHandlers::of(WholeApp().app()).*
                                                                        c.handler)(&env.info(), xml);
                                                   // Before the call this string was the request; now
                                                   // it is the answer, or empty if the answer could not
                                                   // be encoded. Copying it any earlier would compare
                                                   // the log with the request.
                                                   answer = xml;
                                                   // Passed on unchanged, as outcomeUnder() prints it
                                                   // as the result of the case.
                                                   return result;
                                               }),
                  c.outcome);
        // All matching lines are collected instead of stopping at the first, so a handler that
        // logs its answer twice fails the test.
        std::vector<std::string> logged;
        // Three conditions pick the line: its level, the tag of the case and the start of the
        // text. Calling rfind with position 0 tests for a prefix, so a line that merely contains
        // the words further on is not taken.
        for (const EvLogLine& line : log.lines())
            if (line.level == 10 && line.tag == c.tag && line.text.rfind("serialized xml", 0) == 0)
                logged.push_back(line.text);
        // Exactly one line, with the very text the client gets between the brackets. When nothing
        // could be encoded the brackets are empty, but the line is still expected.
        EXPECT_EQ(logged, std::vector<std::string>{"serialized xml [" + answer + "]"});
    }
}

}  // namespace vm_dynamic_content_test
