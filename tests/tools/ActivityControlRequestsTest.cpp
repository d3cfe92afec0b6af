/*
 * Drives the activity-control handlers, one that sets options and one that lists them, with XML
 * requests against a seeded database, and compares what comes back with exact expectations. A test
 * stores options for an entity, sends a request through the shared envelope whose user id decides
 * the rights, then checks the reply together with what the request left behind: rows, audits,
 * events or log lines. Failures are brought in by denying reads, breaking reads at a row, swapping
 * a procedure's body or stopping the message layer. Cases of one test share one database, so a
 * loop that changes rows or compares records resets them itself between cases. Several
 * expectations hold whole texts, so a change in wording, attribute order or row order shows up as
 * a failure.
 */
#include "catalogue/messages/Common.h"
#include "catalogue/messages/Tools.h"
#include "msg/App.h"
#include "msg/KZGui.h"
#include "msg/KzEntities.h"
#include "platform/crypto/Kzc.h"
#include "platform/db/DbSql.h"
#include "platform/entity/media/IDXSIDBStoreDB.h"
#include "platform/log/EvDebug.h"
#include "platform/msg/FkXmlListWriter.h"
#include "platform/serverdb/ServerProcedures.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/ReplacedProcedure.h"
#include "tests/support/RightsFixture.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/virtualization/EachReadDenied.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace activity_control_requests_test {

// The activity type whose switch from off to on marks stores for resync. The expected texts and
// one SQL condition spell it as a plain 2048, so a change here has to be made there as well.
constexpr int64_t kDdb = 2048;
// The flag that selects a store for marking. It is 1048576 in the expected rows, where store 1 is
// seeded with this flag alone.
constexpr long long kMaintenance = IDXSIDBStoreDB::kStoreInMaintenance;
// The flag the set handler adds to a store. Store 1 goes from 1048576 to 3145728 in the expected
// rows, so this bit is worth 2097152.
constexpr long long kResync = IDXSIDBStoreDB::kStoreMarkedForResync;

using Option = std::pair<int64_t, int64_t>;  // activity type, enabled

// Common ground of the tests: the seeded entities and stores, helpers that write stored options
// and build the matching request, and a call that reduces a reply to its error code and message.
// GoogleTest builds a new fixture object for each test, so a changed user id in the envelope does
// not reach the next test, though it does last through the rest of the same one.
class ActivityControlRequests : public RightsFixture {
protected:
    void SetUp() override {
        // The base has to run first, since the seeding below adds to what it sets up.
        RightsFixture::SetUp();
        envelope->setRequestValue(MessageInfo::makeRequestValue(0, 91));
        envelope->userId = 1;
        // Requests built here never name a Halvorn, yet the audits read halvornId="2" and the name
        // halvorn-2, so this id and name are part of the expected texts.
        seedHalvorn(2, "halvorn-2");
        seedClient(5, "client-5");
        seedClient(6, "client-6");
        // The audit of a change to an app type resolves its id to a name: 33 has to be known here
        // for "0x550000CE (File System)" to come out.
        sql("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System')");
        // Three stores for three questions. Store 1 has the maintenance flag alone, store 2 has
        // another bit beside it that marking must keep (1048577 becomes 3145729), and store 3 is
        // not in maintenance and must stay at 0.
        sql("INSERT INTO IdxSIDBStore (SIDBStoreId, SIDBStoreName, Flags) VALUES (1, 'store-1', ?1), "
            "(2, 'store-2', ?2), (3, 'store-3', 0)",
            {kMaintenance, kMaintenance | 1});
    }

    // Stored activity control of the entity of (client, app type), or the Halvorn's.
    static void store(const std::vector<Option>& options, int64_t clientId = 0, int64_t appTypeId = 0) {
        // Writes the rows directly, without the handler, so nothing is audited. The modified
        // column is left to its default, which is why removed rows show modified=0 in the expected
        // texts while those the request wrote show a time.
        for (const auto& [type, enabled] : options)
            sql("INSERT INTO APP_ActivityControl (clientId, appTypeId, activityType, enabled) VALUES (?1, ?2, ?3, ?4)",
                {clientId, appTypeId, type, enabled});
    }

    // Builds the set request that matches store(): the same options and ids, so a test can state
    // what is stored and what is asked for in the same form.
    static App::ActivityControlAdvancedReq request(const std::vector<Option>& options, int64_t clientId = 0,
                                                   int64_t appTypeId = 0) {
        namespace E = KzEntities::GenericEntityFields;
        App::ActivityControlAdvancedReq req;
        auto* entity =
            req.getObjectAccessor<KzEntities::GenericEntity>(true, App::ActivityControlAdvancedReqFields::entity);
        // A zero id is left out instead of being sent as 0. A Halvorn-wide request therefore
        // carries an entity with neither id.
        if (clientId != 0) entity->setint64(E::clientId, clientId);
        if (appTypeId != 0) entity->setint64(E::appTypeId, appTypeId);
        auto* list =
            req.getlistobject<App::ActivityControlOptions>(App::ActivityControlAdvancedReqFields::options, true);
        // The options keep the caller's order. The event test sends 2048 before 2 and still
        // expects type 2's event first, so the request's order must not be sorted here.
        for (const auto& [type, enabled] : options) {
            App::ActivityControlOptions option;
            option.setint64(App::ActivityControlOptionsFields::activityType, type);
            option.setint64(App::ActivityControlOptionsFields::enabled, enabled);
            list->push_back(option);
        }
        return req;
    }

    // Sends a set request and returns the error code and message of its generic response. The
    // handler's own result is expected to be 0 even for a refused change, because the refusal
    // travels in the body; a case with another result has to call callXml itself.
    GenericFailure set(const FkMessageBase& req) {
        XmlAnswer answer = callXml("onMsgSetActivityControlAdvanced", req, envelope);
        EXPECT_EQ(answer.result, 0);
        return answer.failure();
    }

    // Carries the user on whose behalf each call runs. Tests change userId between calls, and the
    // value stays until it is set again.
    Envelope envelope;
};

// The error code and message of a change that went through.
const GenericFailure kSuccess{0, ""};

TEST_F(ActivityControlRequests, DdbActivitySwitchedOnMarksTheStoresInMaintenance) {
    // The two values are the DDB type's enabled state as stored and as requested; nullopt leaves
    // the type out of the stored rows or out of the request. Just the stored 0 turned to 1 marks
    // stores. A type that was not stored before and arrives switched on is audited as a change but
    // marks nothing, and a request equal to the stored state leaves no audit.
    struct Case {
        std::optional<int64_t> before;
        std::optional<int64_t> after;
        bool resync;
        std::vector<std::string> audits;
    } cases[] = {
        {0,
         1,
         true,
         {
             "54000059 user 1 entity 0:0",
             "  550000C9 0 0 0x550000C9 (halvorn-2)",
             "  0 0 0 [<App_EntityActivityControl><entity halvornId=\"2\" /><options activityType=\"1\" enabled=\"1\" "
             "/><options activityType=\"2048\" enabled=\"0\" "
             "/></App_EntityActivityControl>|<App_EntityActivityControl><entity halvornId=\"2\" /><options "
             "activityType=\"1\" enabled=\"1\" /><options activityType=\"2048\" enabled=\"1\" "
             "/></App_EntityActivityControl>] 0x00000000",
             "54000190 user 1 entity 0:0",
             "  3E0009C4 0 0 Stores marked for resync: [2]",
         }},
        {1,
         0,
         false,
         {
             "54000059 user 1 entity 0:0",
             "  550000C9 0 0 0x550000C9 (halvorn-2)",
             "  0 0 0 [<App_EntityActivityControl><entity halvornId=\"2\" /><options activityType=\"1\" enabled=\"1\" "
             "/><options activityType=\"2048\" enabled=\"1\" "
             "/></App_EntityActivityControl>|<App_EntityActivityControl><entity halvornId=\"2\" /><options "
             "activityType=\"1\" enabled=\"1\" /><options activityType=\"2048\" enabled=\"0\" "
             "/></App_EntityActivityControl>] 0x00000000",
         }},
        {1, 1, false, {}},
        {0, 0, false, {}},
        {std::nullopt,
         1,
         false,
         {
             "54000059 user 1 entity 0:0",
             "  550000C9 0 0 0x550000C9 (halvorn-2)",
             "  0 0 0 [<App_EntityActivityControl><entity halvornId=\"2\" /><options activityType=\"1\" enabled=\"1\" "
             "/></App_EntityActivityControl>|<App_EntityActivityControl><entity halvornId=\"2\" /><options "
             "activityType=\"1\" enabled=\"1\" /><options activityType=\"2048\" enabled=\"1\" "
             "/></App_EntityActivityControl>] 0x00000000",
         }},
        {0, std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        // A left-out type is traced as -1, to tell it from a stored 0.
        SCOPED_TRACE(testing::Message() << "before " << c.before.value_or(-1) << " after " << c.after.value_or(-1));
        sql("DELETE FROM APP_ActivityControl");
        // Drops the audits of the case before, so that the comparison below sees this case's
        // alone.
        forgetRecords();
        // Clears the resync bit and leaves the others, so the stores are still in maintenance.
        // Without it the two stores marked by the first case would be counted again in the cases
        // that expect 0.
        sql("UPDATE IdxSIDBStore SET Flags = Flags & ~?1", {kResync});
        // Type 1 is on both before and after. It appears in the audited lists without being a
        // change itself, so whatever is recorded comes from the DDB type.
        std::vector<Option> before{{1, 1}}, after{{1, 1}};
        if (c.before) before.emplace_back(kDdb, *c.before);
        if (c.after) after.emplace_back(kDdb, *c.after);
        store(before);
        EXPECT_EQ(set(request(after)), kSuccess);
        // Options left out of the request keep their stored value.
        EXPECT_EQ(recordedAudits(), c.audits);
        // Two of the three stores are in maintenance, hence 2, the same number the audit gives in
        // "Stores marked for resync: [2]".
        EXPECT_EQ(number("SELECT COUNT(*) FROM IdxSIDBStore WHERE (Flags & ?1) != 0", {kResync}), c.resync ? 2 : 0);
        if (c.resync) {
            // Compares the whole value, so a store out of maintenance must gain no bit at all.
            EXPECT_EQ(number("SELECT Flags FROM IdxSIDBStore WHERE SIDBStoreId = 3"), 0);
        }
    }
}

// The DDB activity switched on for the Halvorn (the stores in maintenance
// marked for resync), and a client's activity switched off, each with each of
// its reads denied in turn, from the same stored options each time.
TEST_F(ActivityControlRequests, EachDeniedReadAnswersItsOutcomeWhole) {
    // One request and the outcomes its denied reads may lead to. The outcome texts hold the
    // answer, the changed rows and the records, so a partial effect cannot pass unnoticed.
    struct Case {
        const char* name;
        // Both 0 for the Halvorn itself, as in store() and request().
        int64_t clientId, appTypeId;
        std::vector<Option> before, after;
        std::vector<const char*> outcomes;  // each once
        // Indexes into outcomes, one entry per read the request makes. In {0, 1, 2, 1} the first
        // denied read gives outcome 0, the third gives outcome 2, and the second and fourth both
        // give outcome 1. A handler that makes one read more or fewer needs this list changed as
        // well.
        std::vector<int> each;              // the nth read's outcome
    };
    // The outcomes fall into three kinds. A denied name lookup costs the name alone, and the audit
    // shows empty parentheses. Other denied reads leave the change in place and answered as
    // success, but without records and, for the DDB type, without marked stores. A denied rights
    // read refuses the request with error 1, and no row changes.
    const Case cases[] = {
        {"DDB activity switched on",
         0,
         0,
         {{1, 1}, {kDdb, 0}},
         {{1, 1}, {kDdb, 1}},
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=0
- APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2048 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
+ APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2048 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
- IdxSIDBStore SIDBStoreId=1 SIDBStoreName=store-1 Flags=1048576
- IdxSIDBStore SIDBStoreId=2 SIDBStoreName=store-2 Flags=1048577
+ IdxSIDBStore SIDBStoreId=1 SIDBStoreName=store-1 Flags=3145728
+ IdxSIDBStore SIDBStoreId=2 SIDBStoreName=store-2 Flags=3145729
records:
audit operation=0x54000059 userId=1 text=Activity control changed
  messageId=0x550000C9 text=0x550000C9 ()
  text1=<App_EntityActivityControl><entity halvornId="2" /><options activityType="1" enabled="1" /><options activityType="2048" enabled="0" /></App_EntityActivityControl> text2=<App_EntityActivityControl><entity halvornId="2" /><options activityType="1" enabled="1" /><options activityType="2048" enabled="1" /></App_EntityActivityControl> text=0x00000000
audit operation=0x54000190 userId=1 text=DDB stores in maintenance mode marked for resync
  messageId=0x3E0009C4 text=Stores marked for resync: [2]
event severity=1 messageId=0x3E000F14 text=DDB activity has been enabled for the Halvorn.
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=0
- APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2048 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
+ APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2048 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
         {0, 1, 2, 1}},
        {"a client's activity switched off",
         5,
         33,
         {{1, 1}},
         {{1, 0}},
         {R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=0
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000059 userId=1 text=Activity control changed
  messageId=0x550000CA text=0x550000CA ()
  messageId=0x550000CE text=0x550000CE (File System)
  text1=<App_EntityActivityControl><entity halvornId="2" appTypeId="33" clientId="5" /><options activityType="1" enabled="1" /></App_EntityActivityControl> text2=<App_EntityActivityControl><entity halvornId="2" appTypeId="33" clientId="5" /><options activityType="1" enabled="0" /></App_EntityActivityControl> text=0x00000000
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=0
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records:
audit operation=0x54000059 userId=1 text=Activity control changed
  messageId=0x550000CA text=0x550000CA (client-5)
  messageId=0x550000CE text=0x550000CE ()
  text1=<App_EntityActivityControl><entity halvornId="2" appTypeId="33" clientId="5" /><options activityType="1" enabled="1" /></App_EntityActivityControl> text2=<App_EntityActivityControl><entity halvornId="2" appTypeId="33" clientId="5" /><options activityType="1" enabled="0" /></App_EntityActivityControl> text=0x00000000
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=0
+ APP_ActivityControl clientGroupId=0 clientId=5 appTypeId=33 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records: none
)",
          R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="1" errorMessage="The rights of user [1] could not be checked: access to UMUsers.login is prohibited" />
rows: none
records: none
)"},
         {0, 1, 2, 3, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_ActivityControl");
        // Must come before the tables are kept below, since the kept rows are the state every run
        // starts from.
        store(c.before, c.clientId, c.appTypeId);
        // Holds the two tables a run may change. Several runs succeed in spite of the denied read,
        // so without putting the rows back the next run would find the option already switched and
        // the stores already marked.
        const each_read_denied::KeptTables kept({"APP_ActivityControl", "IdxSIDBStore"});
        each_read_denied::expectOutcomes(each_read_denied::eachReadDenied(
                                             [&] {
                                                 // This call is repeated once for each denied read,
                                                 // so it has to stay a complete request with nothing
                                                 // carried over from one run to the next.
                                                 const XmlAnswer answer =
                                                     callXml("onMsgSetActivityControlAdvanced",
                                                             request(c.after, c.clientId, c.appTypeId), envelope);
                                                 return xmlAnswerText(answer.result, answer.xml);
                                             },
                                             [&] { kept.restore(); }),
                                         c.outcomes, c.each);
    }
}

// Compares the stored list before and after a Halvorn-wide change and expects an event for each
// type that is new or has another value, provided the type has an event text. Newness counts here:
// type 2048 arriving switched on raises its event, although the same arrival marks no store for
// resync.
TEST_F(ActivityControlRequests, HalvornWideChangesRaiseOneEventPerNewOrSwitchedType) {
    struct Case {
        int64_t clientId;
        std::vector<Option> before, after;
        // The expected events in the order they were raised, or an empty list where the change
        // must raise none.
        std::vector<std::string> events;
    } cases[] = {
        // type 2 switched off, 2048 new and on, in the order of the stored list (by type);
        // type 1 unchanged; type 7 knows no event
        {0,
         {{1, 1}, {2, 1}},
         {{2048, 1}, {2, 0}, {1, 1}, {7, 0}},
         {
             "1 3E000F13 0 0 Restore activity has been disabled for the Halvorn.",
             "1 3E000F14 0 0 DDB activity has been enabled for the Halvorn.",
         }},
        // a type that leaves the list raises nothing
        {0, {{1, 1}, {2, 1}}, {{2, 1}}, {}},
        // a client's change is no Halvorn-wide one
        {5, {{1, 1}}, {{1, 0}}, {}},
    };
    for (const Case& c : cases) {
        sql("DELETE FROM APP_ActivityControl");
        forgetRecords();
        // The options go to the same client as the request. In the client case type 1 really is
        // switched off, so the lack of an event comes from the entity and not from an unchanged
        // value.
        store(c.before, c.clientId);
        EXPECT_EQ(set(request(c.after, c.clientId)), kSuccess);
        EXPECT_EQ(recordedEvents(), c.events);
    }
}

TEST_F(ActivityControlRequests, TheChangeIsAuditedWithTheEntityNames) {
    // An entity with both a client and an app type, so that the audit has two names to resolve. It
    // gets one line for each, then one line with the lists before and after, separated by a bar.
    store({{1, 1}}, 5, 33);
    EXPECT_EQ(set(request({{1, 0}}, 5, 33)), kSuccess);
    EXPECT_EQ(
        recordedAudits(),
        (std::vector<std::string>{
            "54000059 user 1 entity 0:0",
            "  550000CA 0 0 0x550000CA (client-5)",
            "  550000CE 0 0 0x550000CE (File System)",
            "  0 0 0 [<App_EntityActivityControl><entity halvornId=\"2\" appTypeId=\"33\" clientId=\"5\" /><options "
            "activityType=\"1\" enabled=\"1\" /></App_EntityActivityControl>|<App_EntityActivityControl><entity "
            "halvornId=\"2\" appTypeId=\"33\" clientId=\"5\" /><options activityType=\"1\" enabled=\"0\" "
            "/></App_EntityActivityControl>] 0x00000000",
        }));

    // Any other entity, one that does not decode too, is audited as Halvorn 2.
    for (const std::string& text :
         {request({{1, 0}}).getSerializedXMLString(), std::string("<App_EntityActivityControl")}) {
        // Both texts run on the same tables, so records and options are put back first; otherwise
        // the audit of the change above would be found again here.
        forgetRecords();
        sql("DELETE FROM APP_ActivityControl");
        store({{1, 1}});
        // Sent as raw text because the second one is cut off inside its opening tag, which no
        // message object could produce.
        XmlAnswer answer = callXmlText("onMsgSetActivityControlAdvanced", text, envelope);
        EXPECT_EQ(answer.result, 0);
        // The answer picks the expectation: a text that was accepted must have left the complete
        // audit, and one that was refused must have left none. The request without ids is audited
        // under the Halvorn's name, as it names no client.
        if (answer.failure() == kSuccess) {
            EXPECT_EQ(
                recordedAudits(),
                (std::vector<std::string>{
                    "54000059 user 1 entity 0:0",
                    "  550000C9 0 0 0x550000C9 (halvorn-2)",
                    "  0 0 0 [<App_EntityActivityControl><entity halvornId=\"2\" /><options activityType=\"1\" "
                    "enabled=\"1\" /></App_EntityActivityControl>|<App_EntityActivityControl><entity halvornId=\"2\" "
                    "/><options activityType=\"1\" enabled=\"0\" /></App_EntityActivityControl>] 0x00000000",
                }));
        } else {
            EXPECT_EQ(answer.failure(), (GenericFailure{1, "The activity control request cannot be read"}));
            EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
        }
    }
}

// A user without rights on the Halvorn asks for a Halvorn-wide change. The procedure's refusal
// must reach the caller in the generic response, with the stored option untouched and nothing
// audited.
TEST_F(ActivityControlRequests, ARefusedChangeIsAnsweredWithTheProcedureFailure) {
    store({{kDdb, 0}});
    envelope->userId = 10;  // Client Admin of client 5 only
    const GenericFailure answer = set(request({{kDdb, 1}}));
    EXPECT_EQ(answer.first, 1);
    // The code is pinned to 1 but the message is merely required to be there, so its wording can
    // change without touching this test.
    EXPECT_FALSE(answer.second.empty());
    EXPECT_EQ(number("SELECT enabled FROM APP_ActivityControl WHERE activityType = 2048"), 0);
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// A set whose procedures answer in other forms, each run compared whole: no
// text is 0xB0002; a text that is no generic response is the reply as it
// came, its code the handler's result; a snapshot with no row leaves the
// change unaudited; an after snapshot without the DDB type marks no store.
TEST_F(ActivityControlRequests, ASetWhoseProceduresAnswerInOtherForms) {
    // The request sent to every case turns both values round, DDB on and type 1 off. A replaced
    // body that changes nothing is thus told apart from the real procedure by the rows alone.
    store({{kDdb, 0}, {1, 1}});
    // Makes a procedure body that returns a single row with one text column, reports success and
    // writes nothing, which is why its cases expect "rows: none". The text is captured by value,
    // because the body runs long after the argument given here is gone.
    const auto row = [](const std::string& text) {
        return [text](ProcedureCall& procedure, std::string*) {
            procedure.result.push_back({DbValue(text)});
            return 0;
        };
    };
    // The procedure to replace, the body to run in its place, and the whole outcome expected from
    // it. The other procedures of the request keep their own bodies, so the snapshot case still
    // shows real row changes.
    struct Case {
        const char* name;
        const char* procedure;
        ServerProcedures::Native body;
        const char* outcome;
    };
    // The code 0xB0002 appears as 720898 in these texts (11 * 65536 + 2). With no text it is the
    // errorCode of a response the handler writes itself, and the result is 0. With a text of
    // another kind it is the handler's result, and the text goes out unchanged behind an XML
    // declaration.
    const Case cases[] = {
        {"no text", "APPSetActivityControl", row(""), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="720898" errorMessage="XML Message unserialization failed." />
rows: none
records: none
log:
error EvAppMgr::onMsgSetActivityControlAdvanced: Returned string length == 0
error EvAppMgr::onMsgSetActivityControlAdvanced: XML Message unserialization failed.
)"},
        {"not a generic response", "APPSetActivityControl", row("<Other a=\"1\" />"), R"(answer: xml, result 720898
<?xml version='1.0' encoding='utf-8' ?>
<Other a="1" />
rows: none
records: none
log:
error EvAppMgr::onMsgSetActivityControlAdvanced: generic Response handler detected an error, errorCode[720898], errorString[XML Message unserilization failed]
)"},
        {"a snapshot without its row", "APPGetActivityControlXML", [](ProcedureCall&, std::string*) { return 0; },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=0
- APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2048 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
+ APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=1 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=<time>
+ APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2048 enabled=1 reEnableTime=0 reEnableTimeZone=0 modified=<time>
records: none
log:
error EvAppMgr::onMsgSetActivityControlAdvanced: Error in fetching cursor for the stored Procedure [APPGetActivityControlXML]. Unable to audit SetActivityControl.DB Error - no more rows
)"},
        {"the DDB type gone after the change", "APPSetActivityControl",
         [](ProcedureCall& procedure, std::string* error) {
             // Deletes the DDB row in place of applying the request, so type 1 stays on and the
             // list after the change lacks type 2048. The audit must show that list as it is, and
             // the missing type must not be taken for one switched on.
             if (int rc = procedure.execute("DELETE FROM APP_ActivityControl WHERE activityType = 2048", {})) {
                 *error = procedure.error();
                 // A failed statement ends the body with its code and text, so the case fails on
                 // that error instead of reporting a success with the row still there.
                 return rc;
             }
             // Carries no errorMessage, while the expected answer has an empty one: the reply is
             // written anew from the decoded response and is not this text passed on.
             procedure.result.push_back({DbValue("<KZGui_GenericResp errorCode=\"0\" />")});
             return 0;
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<KZGui_GenericResp errorCode="0" errorMessage="" />
rows:
- APP_ActivityControl clientGroupId=0 clientId=0 appTypeId=0 instanceId=0 backupSetId=0 subClientId=0 activityType=2048 enabled=0 reEnableTime=0 reEnableTimeZone=0 modified=0
records:
audit operation=0x54000059 userId=1 text=Activity control changed
  messageId=0x550000C9 text=0x550000C9 (halvorn-2)
  text1=<App_EntityActivityControl><entity halvornId="2" /><options activityType="1" enabled="1" /><options activityType="2048" enabled="0" /></App_EntityActivityControl> text2=<App_EntityActivityControl><entity halvornId="2" /><options activityType="1" enabled="1" /></App_EntityActivityControl> text=0x00000000
)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken after the options are in place, so the difference below holds just what the
        // request changed. Records of earlier cases are in it already and need no clearing.
        const RowSnapshot before = RowSnapshot::take();
        XmlAnswer answer;
        {
            // The replacement lives for this one call. The block ends before the rows are compared
            // and reset, and the answer is declared outside it because it is read afterwards.
            ReplacedProcedure body(c.procedure, c.body);
            answer = callXml("onMsgSetActivityControlAdvanced", request({{kDdb, 1}, {1, 0}}), envelope);
        }
        EXPECT_EQ(outcomeText(xmlAnswerText(answer.result, answer.xml), before.changesTo(RowSnapshot::take())),
                  c.outcome);
        // Two of the cases change the options, so each one ends by restoring the two rows the next
        // starts from.
        sql("DELETE FROM APP_ActivityControl");
        store({{kDdb, 0}, {1, 1}});
    }
}

TEST_F(ActivityControlRequests, TheListHoldsTheEntitiesTheUserMaySee) {
    store({{1, 1}, {2, 0}});
    store({{1, 0}}, 5);
    store({{2, 1}}, 6);
    struct Case {
        // User 1 gets every entity. User 13 has a role on client 5 alone and gets that client and
        // the Halvorn's entry, but not client 6.
        unsigned long user;
        std::vector<int64_t> clients;  // of the listed entities, in order (0 the Halvorn)
    } cases[] = {{1, {0, 5, 6}}, {13, {0, 5}}};
    // Dave administers client 5 alone.
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (13, 0, 1, 2, 0, 5, 0, 0, 0)");
    for (const Case& c : cases) {
        envelope->userId = c.user;
        XmlAnswer answer =
            callXmlText("onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>", envelope);
        EXPECT_EQ(answer.result, 0);
        auto list = answer.decode<App::ActivityControlAdvancedListResp>();
        auto* entities =
            list.getlistobject<App::EntityActivityControl>(App::ActivityControlAdvancedListRespFields::entities, false);
        // Stops the test here if the reply has no list, since the loop below would otherwise go
        // through a null pointer.
        ASSERT_NE(entities, nullptr);
        std::vector<int64_t> clients;
        for (auto& control : *entities)
            clients.push_back(
                control.getObjectAccessor<KzEntities::GenericEntity>(false, App::EntityActivityControlFields::entity)
                    ->getint64(KzEntities::GenericEntityFields::clientId));
        EXPECT_EQ(clients, c.clients) << c.user;
    }
    // An empty request text is answered with a list too. The envelope still holds user 13 from the
    // last case, who may see the Halvorn's entry.
    auto list =
        callXmlText("onMsgGetActivityControlAdvancedList", "", envelope).decode<App::ActivityControlAdvancedListResp>();
    // The Halvorn's entry is taken from the front, which relies on the order checked above, where
    // client 0 comes first for both users.
    auto& halvorn =
        list.getlistobject<App::EntityActivityControl>(App::ActivityControlAdvancedListRespFields::entities, false)
            ->front();
    auto* options =
        halvorn.getlistobject<App::ActivityControlOptions>(App::EntityActivityControlFields::options, false);
    ASSERT_NE(options, nullptr);
    // Both stored options must be listed, the switched-off one included. The size is asserted
    // before at(1) is read, and the second entry is type 2 with enabled 0.
    ASSERT_EQ(options->size(), 2u);
    EXPECT_EQ(options->at(1).getint64(App::ActivityControlOptionsFields::activityType), 2);
    EXPECT_EQ(options->at(1).getint64(App::ActivityControlOptionsFields::enabled), 0);
}

// The list's read failing at its first row or later, or a rights read failing
// while it is open, answers the database failure: -1 and an empty reply, the
// database's text logged.
TEST_F(ActivityControlRequests, AListWhoseReadsFailAnswersNoList) {
    // Four rows in a fixed order: two for the Halvorn, then client 5, then client 6. The cases
    // below count on it when they break the read from row 3 on.
    store({{1, 1}, {2, 0}});
    store({{1, 0}}, 5);
    store({{2, 1}}, 6);
    sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, appTypeId, "
        "instanceId, backupsetId) VALUES (13, 0, 1, 2, 0, 5, 0, 0, 0)");
    // A start of 0 breaks the read at its first row. A start of 3 lets the Halvorn's two rows
    // through first, so the list has begun when the read fails. The last case breaks the role
    // table instead, with user 13, whose rights depend on a role there.
    struct Case {
        const char* table;
        long long fromRowid;
        unsigned long user;
    } cases[] = {{"APP_ActivityControl", 0, 1},
                 {"APP_ActivityControl", 3, 1},
                 {"APP_ActivityControl", 3, 13},
                 {"UMRoleAssociations", 0, 13}};
    for (const Case& c : cases) {
        // Declared inside the loop, like the log capture, so that each case has one broken table
        // and a log of its own.
        FailingRead broken(c.table, c.fromRowid);
        EvLogCapture log;
        envelope->userId = c.user;
        const XmlAnswer answer =
            callXmlText("onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>", envelope);
        EXPECT_EQ(answer.result, -1) << c.table << " " << c.fromRowid << " " << c.user;
        // The reply must be empty even where some rows had been read: a list cut short would look
        // like a complete one to the caller.
        EXPECT_EQ(answer.xml, "") << c.table << " " << c.fromRowid << " " << c.user;
        // This is the text the broken read makes the database raise. Finding it in the log shows
        // that the cause was passed on and not replaced by a general message.
        EXPECT_TRUE(log.contains("integer overflow")) << c.table << " " << c.fromRowid << " " << c.user;
    }
}

// A few hundred entities of up to three options each, the Halvorn's among
// them: the reply is the one the list answered when its document passed
// through text twice (its digest), for the administrator and for a user who
// administers every seventh client.
TEST_F(ActivityControlRequests, ASeededListIsAnsweredAsBefore) {
    store({{1, 1}, {4, 0}});
    // Three hundred clients with values worked out from the id, so every run builds the same data.
    // The digests below depend on each of these formulas and on the order of insertion.
    for (int64_t client = 100; client < 400; ++client) {
        seedClient(client, "client-" + std::to_string(client));
        std::vector<Option> options;
        // Client 100 gets 100 % 3 + 1 = 2 options: type 2 (1 << 1) with enabled 101 % 2 = 1, and
        // type 4 (1 << 2) with enabled 102 % 2 = 0. The highest type is 8, for clients with three
        // options.
        for (int64_t type = 1; type <= client % 3 + 1; ++type) options.emplace_back(1 << type, (client + type) % 2);
        // Every fifth client has its options under app type 33 and the others under 0, so the list
        // holds entities with and without an app type.
        store(options, client, client % 5 == 0 ? 33 : 0);
        // Gives user 13 the clients 105, 112 and so on to 399, which makes 43 of the 300. The
        // second digest therefore covers a list with most entities filtered out.
        if (client % 7 == 0)
            sql("INSERT INTO UMRoleAssociations (userId, groupId, roleId, halvornId, clientGroupId, clientId, "
                "appTypeId, instanceId, backupsetId) VALUES (13, 0, 1, 2, 0, ?1, 0, 0, 0)",
                {client});
    }
    // Each digest covers the complete reply as sent, declaration included. Any difference in
    // order, attributes or spacing changes it, so a deliberate change of the format needs both
    // values computed again.
    struct Case {
        unsigned long user;
        const char* digest;
    } cases[] = {{1, "9a18cc4acc667ee01c4e723f3926b6458502c8d77517444a0975d1280ab7339d"},
                 {13, "05562e7ad2456c95f97b45c92e2fad6c0e621cb508374c9b5ac5d6cb6420c134"}};
    for (const Case& c : cases) {
        envelope->userId = c.user;
        const XmlAnswer answer =
            callXmlText("onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>", envelope);
        // A digest does not tell what differs, so the failure message adds the size of the reply
        // as a first hint.
        EXPECT_EQ(Kzc::bin2hex(Kzc::sha256(answer.xml)), c.digest) << c.user << " " << answer.xml.size();
    }
}

// A list body of another form answers a text of its own: a generic response
// stands as the reply (0), a list is answered as it came, an empty text is
// an empty reply, and a text that is no list and no generic response (one
// written as another class's list among them) stays the reply with 0xB0002.
TEST_F(ActivityControlRequests, AListTextTheBodyDidNotWriteIsReadAgain) {
    // The declaration in front of a text that is passed on. It differs from that of a response the
    // handler writes itself, which says UTF-8 in capitals, so it also shows which way a reply was
    // made.
    const std::string declaration = "<?xml version='1.0' encoding='utf-8' ?>";
    // Carries error 5 on purpose: the handler's result is still 0, because a generic response is
    // accepted as a reply whatever its code.
    const std::string generic = "<KZGui_GenericResp errorCode=\"5\" errorMessage=\"no list\" />";
    const std::string list =
        "<App_ActivityControlAdvancedListResp><entities><entity halvornId=\"2\" clientId=\"5\" "
        "/><options activityType=\"1\" enabled=\"1\" /></entities>"
        "</App_ActivityControlAdvancedListResp>";
    // What the writer below is expected to produce, a well-formed list whose root belongs to
    // another message class.
    const std::string servers =
        "<App_KestrumDriveIndexServerDiscoverResp><indexServers clientId=\"5\" "
        "clientName=\"client-5\" /></App_KestrumDriveIndexServerDiscoverResp>";
    // One text from the procedure with the result, the reply and the log line it must lead to. Two
    // cases have an empty text: the first returns it as its row, the second has writes set and
    // produces the other class's list.
    struct Case {
        std::string text;  // the body's row, or empty for another class's list it writes
        bool writes;
        long result;
        std::string reply;
        bool logged;  // the generic response's failure line
    } cases[] = {
        {generic, false, 0, declaration + generic, false},
        {list, false, 0, declaration + list, false},
        {"", false, 0, "", false},
        {"<App_ActivityControlAdvancedListResp", false, 0xB0002, declaration + "<App_ActivityControlAdvancedListResp",
         true},
        {"<Other a=\"1\" />", false, 0xB0002, declaration + "<Other a=\"1\" />", true},
        {"", true, 0xB0002, declaration + servers, true},
    };
    store({{1, 1}}, 5);
    for (const Case& c : cases) {
        // The body refers to the loop's current case, which outlives it, as both end with the same
        // pass.
        ReplacedProcedure body("APPGetActivityControl", [&](ProcedureCall& procedure, std::string* error) {
            if (!c.writes) {
                procedure.result.push_back({DbValue(c.text)});
                return 0;
            }
            // Takes the path of a body that hands over a writer instead of a row of text. The root
            // element comes from the message class passed to answerXml, and that is what makes
            // this list the wrong one for the handler.
            FkXmlListWriter written(App::KestrumDriveIndexServerDiscoverRespFields::indexServers);
            written.item()
                .number(KzEntities::ClientEntityFields::clientId, 5)
                .text(KzEntities::ClientEntityFields::clientName, "client-5")
                .end();
            return procedure.answerXml(written, App::KestrumDriveIndexServerDiscoverResp(), "APPGetActivityControl",
                                       error);
        });
        EvLogCapture log;
        const XmlAnswer answer =
            callXmlText("onMsgGetActivityControlAdvancedList", "<App_ActivityControlAdvancedReq/>", envelope);
        EXPECT_EQ(answer.result, c.result) << c.text;
        EXPECT_EQ(answer.xml, c.reply) << c.text;
        EXPECT_EQ(log.contains("generic Response handler detected an error"), c.logged) << c.text;
        // A result of 0 is not enough for the success line: a list and an empty text log it, while
        // a generic response also answers 0 but does not.
        EXPECT_EQ(log.contains("Returning Success"), c.result == 0 && c.text != generic) << c.text;
    }
}

// A request that does not decode is not refused: the procedure judges its text.
TEST_F(ActivityControlRequests, AnUndecodableRequestGoesToTheProcedure) {
    // The capture has to start before the call, since the test also checks that a line is absent
    // from the log.
    EvLogCapture log;
    const XmlAnswer answer =
        callXmlText("onMsgSetActivityControlAdvanced", "<App_ActivityControlAdvancedReq", envelope);
    EXPECT_EQ(answer.result, 0);
    // The same refusal as in the audit test, and it arrives with result 0, like the other refusals
    // in a response body.
    EXPECT_EQ(answer.failure(), (GenericFailure{1, "The activity control request cannot be read"}));
    // The handler must not log a decoding failure of its own, because the text is the procedure's
    // to judge.
    EXPECT_FALSE(log.contains("unserialize"));
    EXPECT_EQ(recordedAudits(), std::vector<std::string>{});
}

// Both handlers run with a message layer that fails to start. Each must still answer with a
// generic response holding a non-zero code and a fixed message.
TEST_F(ActivityControlRequests, AMessageLayerThatCannotStartIsAnswered) {
    for (const char* name : {"onMsgGetActivityControlAdvancedList", "onMsgSetActivityControlAdvanced"}) {
        MessageLayerFailure failure = callWithMessageLayerFailure(name, envelope, true);
        const GenericFailure answer = failure.answer.failure();
        EXPECT_NE(answer.first, 0) << name;
        EXPECT_EQ(answer.second, "Failed to initialize Browse request. Please check VoVizU.log for more information.");
        // The handlers report the failure differently: the set handler returns 0 and leaves the
        // code to the response, while the list handler returns that same code as its result as
        // well.
        EXPECT_EQ(failure.answer.result, std::string(name) == "onMsgSetActivityControlAdvanced" ? 0 : answer.first);
        // The log line differs too, with "ErrorCode [" for set and "Error [" for the list; the
        // code between the two pieces is not compared.
        EXPECT_TRUE(failure.logged(std::string(name) == "onMsgSetActivityControlAdvanced" ? "ErrorCode [" : "Error [",
                                   "] return from FkMessageBase::Initialize."))
            << name;
    }
}

}  // namespace activity_control_requests_test
