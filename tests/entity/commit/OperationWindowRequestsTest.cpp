#include "catalogue/items/Deletion.h"
#include "catalogue/items/GlobalFilters.h"
#include "catalogue/messages/Common.h"
#include "catalogue/messages/EntityCommit.h"
#include "catalogue/messages/Subclient.h"
#include "entity/commit/EntityCommitHandlers.h"
#include "msg/Api.h"
#include "msg/KzEntities.h"
#include "subclient/OperationWindowsRuleItem.h"
#include "tests/support/GlobalFilterFixture.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/Seeds.h"
#include "tests/support/WholeApp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace operation_window_requests_test {

using Strings = std::vector<std::string>;
namespace W = Api::OperationWindowFields;
namespace E = KzEntities::GenericEntityFields;
namespace D = Api::DayAndTimeFields;

constexpr uint32_t kAdmin = 1;
constexpr int kAdd = 1, kDelete = 2, kUpdate = 3;

class OperationWindowRequestsTest : public GlobalFilterFixture {
protected:
    void SetUp() override {
        GlobalFilterFixture::SetUp();
        Api::RegisterSubsystem();
        KzEntities::RegisterSubsystem();
        seedClient(5, "alpha").host("alpha.lan");
    }

    static LegacyAnswer legacy(const RequestItems& items) {
        Envelope env;
        env->userId = kAdmin;
        env->browserSessionId = kOpenSession;
        items.writeTo(env.info());
        return callLegacy("onMsgSetOperationWindowsRules", env);
    }
    static std::string record(uint32_t clientId, uint32_t ruleId, uint32_t start, uint32_t end, const char* name) {
        OperationWindowsRuleItem rule{};
        rule.halvornId = 2;
        rule.clientId = clientId;
        rule.ruleId = ruleId;
        rule.opType = 0x1;
        rule.daysOfWeek = 2;
        rule.startTime = start;
        rule.endTime = end;
        rule.weeksOfMonth = 0xFFFFFFFF;
        std::strncpy(rule.ruleName, name, sizeof rule.ruleName);
        return std::string(reinterpret_cast<const char*>(&rule), sizeof rule);
    }
    static RequestItems& addRecord(RequestItems& items, const std::string& bytes) {
        return items.add(itemId(Item::OperationWindowRule), bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    struct DayTime {
        std::vector<int64_t> days;
        int64_t start, end;
        std::vector<int64_t> weeks;
    };
    // An XML request of the administrator for the client (0: none).
    static Api::AddOperationWindowReq window(uint32_t clientId, std::vector<int64_t> operations,
                                             const std::vector<DayTime>& intervals, uint32_t ruleId = 0) {
        Api::AddOperationWindowReq request;
        auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, 0, 0);
        header->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
            ->setint64(KzEntities::UserEntityFields::id, kAdmin);
        auto* w = request.getObjectAccessor<Api::OperationWindow>(true, Api::AddOperationWindowReqFields::window);
        w->setstring(W::name, "window");
        w->setint64(W::ruleId, ruleId);
        w->setlistint64(W::operations, operations);
        std::vector<Api::DayAndTime> entries;
        for (const DayTime& i : intervals) {
            Api::DayAndTime entry;
            entry.setlistint64(D::days, i.days);
            entry.setint64(D::startTime, i.start);
            entry.setint64(D::endTime, i.end);
            if (!i.weeks.empty()) entry.setlistint64(D::weeks, i.weeks);
            entries.push_back(entry);
        }
        w->setlistobject(W::intervals, entries);
        auto* entity =
            request.getObjectAccessor<KzEntities::GenericEntity>(true, Api::AddOperationWindowReqFields::entity);
        if (clientId) entity->setint64(E::clientId, clientId);
        return request;
    }
    // The request with one more field of its window set.
    static Api::AddOperationWindowReq withWindowField(Api::AddOperationWindowReq request, const FkField& field,
                                                      int64_t value) {
        request.getObjectAccessor<Api::OperationWindow>(true, Api::AddOperationWindowReqFields::window)
            ->setint64(field, value);
        return request;
    }
    static Api::AddOperationWindowReq withName(Api::AddOperationWindowReq request, const std::string& name) {
        request.getObjectAccessor<Api::OperationWindow>(true, Api::AddOperationWindowReqFields::window)
            ->setstring(W::name, name);
        return request;
    }
    // The answer's code, and the window it carries (when it carries one).
    static int64_t run(const Api::AddOperationWindowReq& request, int operation, bool* withWindow = nullptr) {
        std::string xml;
        request.serialize(xml);
        EntityCommitHandlers::of(WholeApp().app()).onMsgSetOperationWindowsRulesEx(xml, operation);
        Api::SetOperationWindowResp response;
        EXPECT_EQ(response.unserialize(xml), 0) << xml;
        if (withWindow) *withWindow = response.isSet(Api::SetOperationWindowRespFields::window);
        auto* generic =
            response.getObjectAccessor<Api::GenericResp>(false, Api::SetOperationWindowRespFields::response);
        return generic ? generic->getint64(Api::GenericRespFields::errorCode) : -1;
    }
    static Strings stored() {
        return column(
            "SELECT printf('%d c%d a%d op%X d%d %d-%d w%d f%d/%d %s', id, clientId, appTypeId, opType, daysOfWeek, "
            "startTime, endTime, weekOfTheMonth, enable, doNotSubmitJob, description) FROM APP_OpWindowRule ORDER BY "
            "id, rowid");
    }
};

TEST_F(OperationWindowRequestsTest, TheLegacyRequestMakesOneRuleOfItsRecords) {
    RequestItems two;
    addRecord(addRecord(two.u32(itemId(Item::Operation), kAdd), record(0, 0, 0, 60, "first")),
              record(5, 0, 3600, 7200, "second"));
    EXPECT_EQ(legacy(two).reply.status(), 1u);
    EXPECT_EQ(stored(), (Strings{"1 c5 a0 op1 d2 0-60 w4294967295 f0/0 second",
                                 "1 c5 a0 op1 d2 3600-7200 w4294967295 f0/0 second"}));

    RequestItems wrongLength;
    wrongLength.add(itemId(Item::OperationWindowRule), "short", 5);
    EXPECT_EQ(legacy(wrongLength).reply.status(), 0u);

    RequestItems onlyOperation;
    onlyOperation.u32(itemId(Item::Operation), kAdd);
    EXPECT_EQ(legacy(onlyOperation).reply.status(), 0u) << "an all-zero record has no interval to store";

    // A delete of three records whose second fails: the first is deleted, the third not tried.
    RequestItems more;
    addRecord(more, record(5, 0, 0, 60, "x"));
    legacy(more);
    RequestItems deletes;
    addRecord(addRecord(addRecord(deletes.u32(itemId(Item::Operation), kDelete), record(5, 1, 0, 0, "")),
                        record(5, 77, 0, 0, "")),
              record(5, 2, 0, 0, ""));
    const LegacyAnswer answer = legacy(deletes);
    EXPECT_EQ(answer.reply.status(), 0u);
    EXPECT_FALSE(answer.reply.statusText().empty());
    EXPECT_EQ(stored(), Strings{"2 c5 a0 op1 d2 0-60 w4294967295 f0/0 x"});
}

TEST_F(OperationWindowRequestsTest, TheXmlRequestChecksWhatItStores) {
    struct Case {
        const char* name;
        Api::AddOperationWindowReq request;
        int64_t code;
        Strings rows;
    };
    Case cases[] = {
        {"an operation the client level does not govern is dropped",
         window(5, {0x1, 0x20}, {{{1}, 0, 60, {}}}),
         0,
         {"1 c5 a0 op1 d2 0-60 w4294967295 f1/0 window"}},
        {"weeks of each interval by its own list",
         window(5, {0x2}, {{{0}, 0, 60, {}}, {{6}, 60, 120, {2}}}),
         0,
         {"2 c5 a0 op2 d1 0-60 w4294967295 f1/0 window", "2 c5 a0 op2 d64 60-120 w2 f1/0 window"}},
        {"day 7", window(5, {0x1}, {{{7}, 0, 60, {}}}), Msg::RuleDayInvalid, {}},
        {"equal start and end", window(5, {0x1}, {{{1}, 60, 60, {}}}), Msg::RuleTimesReversed, {}},
        {"no interval", window(5, {0x1}, {}), Msg::RuleIntervalWithoutDays, {}},
        {"do-not-run dates reversed",
         withWindowField(withWindowField(window(5, {0x1}, {{{1}, 0, 60, {}}}), W::startDate, 200), W::endDate, 100),
         Msg::RuleDatesReversed,
         {}},
        {"a level above the schedule policy",
         withWindowField(window(5, {0x1}, {{{1}, 0, 60, {}}}), W::level, 9),
         Msg::RuleLevelUnknown,
         {}},
        {"a client level without a client",
         withWindowField(window(0, {0x1}, {{{1}, 0, 60, {}}}), W::level, 2),
         Msg::RuleWithoutClient,
         {}},
        {"data pruning on a client that is no Brankel is dropped",
         window(5, {0x1, 0x20000}, {{{1}, 0, 60, {}}}),
         0,
         {"3 c5 a0 op1 d2 0-60 w4294967295 f1/0 window"}},
        // The name is the rule's description, of 2,048 characters.
        {"a name as long as its column",
         withName(window(5, {0x1}, {{{1}, 0, 60, {}}}), std::string(2048, 'n')),
         0,
         {"4 c5 a0 op1 d2 0-60 w4294967295 f1/0 " + std::string(2048, 'n')}},
        {"a name over its column", withName(window(5, {0x1}, {{{1}, 0, 60, {}}}), std::string(2049, 'n')), 12, {}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql("DELETE FROM APP_OpWindowRule");
        EXPECT_EQ(run(c.request, kAdd), c.code);
        EXPECT_EQ(stored(), c.rows);
    }
}

TEST_F(OperationWindowRequestsTest, AnUpdateToANameOverItsColumnKeepsTheRule) {
    ASSERT_EQ(run(window(5, {0x1}, {{{1}, 0, 60, {}}}), kAdd), 0);
    const Api::AddOperationWindowReq update =
        withName(window(5, {0x4}, {{{2}, 60, 120, {}}}, 1), std::string(2049, 'n'));
    std::string xml;
    update.serialize(xml);
    const RowChanges changes =
        changesBy([&] { EntityCommitHandlers::of(WholeApp().app()).onMsgSetOperationWindowsRulesEx(xml, kUpdate); });
    Api::SetOperationWindowResp response;
    ASSERT_EQ(response.unserialize(xml), 0) << xml.substr(0, 2000);
    const auto* generic =
        response.getObjectAccessor<Api::GenericResp>(false, Api::SetOperationWindowRespFields::response);
    ASSERT_NE(generic, nullptr);
    EXPECT_EQ(generic->getint64(Api::GenericRespFields::errorCode), 12);
    EXPECT_EQ(generic->getstring(Api::GenericRespFields::errorString),
              "The operation window's name is longer than 2048 characters.");
    EXPECT_TRUE(changes.empty()) << changes.describe().substr(0, 2000);
    EXPECT_EQ(stored(), Strings{"1 c5 a0 op1 d2 0-60 w4294967295 f1/0 window"});
}

TEST_F(OperationWindowRequestsTest, UpdatesDeletesAndCompanies) {
    ASSERT_EQ(run(window(5, {0x1}, {{{1}, 0, 60, {}}}), kAdd), 0);
    Api::AddOperationWindowReq update = window(5, {0x4}, {{{2}, 60, 120, {}}}, 1);
    EXPECT_EQ(run(update, kUpdate), 0);
    EXPECT_EQ(stored(), Strings{"1 c5 a0 op4 d4 60-120 w4294967295 f1/0 window"})
        << "the second flag without its field";

    EXPECT_EQ(run(window(0, {0x1}, {{{1}, 0, 60, {}}}), 5), 0) << "an unknown operation writes nothing";
    EXPECT_EQ(stored().size(), 1u);

    bool withWindow = true;
    Api::AddOperationWindowReq removal = window(0, {}, {}, 1);
    EXPECT_EQ(run(removal, kDelete, &withWindow), 0);
    EXPECT_FALSE(withWindow);
    EXPECT_TRUE(stored().empty());

    // A company without a client group: a rule of the Halvorn.
    Api::AddOperationWindowReq company = window(0, {0x1}, {{{1}, 0, 60, {}}});
    company.getObjectAccessor<KzEntities::GenericEntity>(true, Api::AddOperationWindowReqFields::entity)
        ->setint64(E::companyId, 40);
    EXPECT_EQ(run(company, kAdd), 0);
    EXPECT_EQ(stored(), Strings{"2 c2 a1000 op1 d2 0-60 w4294967295 f1/0 window"});

    // A company with its client group: a rule of the group.
    seedClientGroup(9, "acme clients");
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, attrValInt, modified) VALUES "
        "(41, 'Associated Smart Client Group', '9', 9, 0)");
    Api::AddOperationWindowReq grouped = window(0, {0x1}, {{{1}, 0, 60, {}}});
    grouped.getObjectAccessor<KzEntities::GenericEntity>(true, Api::AddOperationWindowReqFields::entity)
        ->setint64(E::companyId, 41);
    EXPECT_EQ(run(grouped, kAdd), 0);
    EXPECT_EQ(column("SELECT clientGroupId || ' ' || clientId FROM APP_OpWindowRule WHERE id = 3"), Strings{"9 0"});
}

// The company is the entity's when it names one, else the window's own; a
// company with its client group makes the rule the group's.
TEST_F(OperationWindowRequestsTest, TheCompanyIsTheEntitysElseTheWindows) {
    seedClientGroup(9, "acme clients");
    sql("INSERT INTO App_CompanyProp (componentNameId, attrName, attrVal, attrValInt, modified) VALUES "
        "(41, 'Associated Smart Client Group', '9', 9, 0)");
    const struct {
        const char* what;
        int64_t entityCompany, windowCompany;
        const char* stored;  // client group, client and agent of the rule stored
    } cases[] = {
        {"the window's company", 0, 41, "9 0 0"},
        {"the entity's company before the window's", 40, 41, "0 2 1000"},
        {"the entity's company alone", 41, 0, "9 0 0"},
        {"no company", 0, 0, "0 2 1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM APP_OpWindowRule");
        Api::AddOperationWindowReq request = window(0, {0x1}, {{{1}, 0, 60, {}}});
        if (c.entityCompany)
            request.getObjectAccessor<KzEntities::GenericEntity>(true, Api::AddOperationWindowReqFields::entity)
                ->setint64(E::companyId, c.entityCompany);
        if (c.windowCompany)
            request.getObjectAccessor<Api::OperationWindow>(true, Api::AddOperationWindowReqFields::window)
                ->getObjectAccessor<KzEntities::ProviderEntity>(true, W::company)
                ->setint64(KzEntities::ProviderEntityFields::providerId, c.windowCompany);
        EXPECT_EQ(run(request, kAdd), 0);
        EXPECT_EQ(column("SELECT clientGroupId || ' ' || clientId || ' ' || appTypeId FROM APP_OpWindowRule"),
                  Strings{c.stored});
    }
}

// Each refusal of the XML request answers its code and text, the value it
// refused named where the text names one, and stores and records nothing.
TEST_F(OperationWindowRequestsTest, EachRefusalAnswersItsTextAndStoresNothing) {
    using Change = std::function<void(Api::AddOperationWindowReq&)>;
    const auto ofWindow = [](Api::AddOperationWindowReq& request) {
        return request.getObjectAccessor<Api::OperationWindow>(true, Api::AddOperationWindowReqFields::window);
    };
    const auto interval = [](bool days, bool times) {
        Api::DayAndTime entry;
        if (days) entry.setlistint64(D::days, {1});
        if (times) {
            entry.setint64(D::startTime, 0);
            entry.setint64(D::endTime, 60);
        }
        return entry;
    };
    const struct {
        const char* name;
        Change change;
        std::string expected;
    } cases[] = {
        {"day 7",
         [&](Api::AddOperationWindowReq& r) {
             r = window(5, {0x1}, {{{1, 7}, 0, 60, {}}});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="0">
    <operations>1</operations>
    <intervals startTime="0" endTime="60">
      <days>1</days>
      <days>7</days>
    </intervals>
  </window>
  <response errorCode="587207078" errorString="The day [7] of the operation window rule is not a day of the week." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days><days>7</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Invalid day-of-week specified in add/update operation window rule request.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The day [7] of the operation window rule is not a day of the week.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days><days>7</days></intervals></window><response errorCode="587207078" errorString="The day [7] of the operation window rule is not a day of the week." /></Api_SetOperationWindowResp>].
)"},
        {"day -1",
         [&](Api::AddOperationWindowReq& r) {
             r = window(5, {0x1}, {{{-1}, 0, 60, {}}});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="0">
    <operations>1</operations>
    <intervals startTime="0" endTime="60">
      <days>-1</days>
    </intervals>
  </window>
  <response errorCode="587207078" errorString="The day [-1] of the operation window rule is not a day of the week." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60"><days>-1</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Invalid day-of-week specified in add/update operation window rule request.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The day [-1] of the operation window rule is not a day of the week.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60"><days>-1</days></intervals></window><response errorCode="587207078" errorString="The day [-1] of the operation window rule is not a day of the week." /></Api_SetOperationWindowResp>].
)"},
        {"an end before the start in the second interval",
         [&](Api::AddOperationWindowReq& r) {
             r = window(5, {0x1}, {{{1}, 0, 60, {}}, {{2}, 120, 60, {}}});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="0">
    <operations>1</operations>
    <intervals startTime="0" endTime="60">
      <days>1</days>
    </intervals>
    <intervals startTime="120" endTime="60">
      <days>2</days>
    </intervals>
  </window>
  <response errorCode="587207090" errorString="The start time of the operation window rule is not before its end time." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals><intervals startTime="120" endTime="60"><days>2</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Do-not-run days-of-week start time not less than end time: start[120] end[60].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The start time of the operation window rule is not before its end time.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals><intervals startTime="120" endTime="60"><days>2</days></intervals></window><response errorCode="587207090" errorString="The start time of the operation window rule is not before its end time." /></Api_SetOperationWindowResp>].
)"},
        {"a level above the schedule policy",
         [&](Api::AddOperationWindowReq& r) {
             r = withWindowField(window(5, {0x1}, {{{1}, 0, 60, {}}}), W::level, 9);
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="0" level="9">
    <operations>1</operations>
    <intervals startTime="0" endTime="60">
      <days>1</days>
    </intervals>
  </window>
  <response errorCode="587207088" errorString="The operation window rule&apos;s level [9] is not known." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0" level="9"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The operation window rule's level [9] is not known.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="0" level="9"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><response errorCode="587207088" errorString="The operation window rule&apos;s level [9] is not known." /></Api_SetOperationWindowResp>].
)"},
        {"no window",
         [&](Api::AddOperationWindowReq& r) {
             Api::AddOperationWindowReq bare;
             bare.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(true, 0, 0)
                 ->getObjectAccessor<KzEntities::UserEntity>(true, KzEntities::ProcessingInstructionInfoFields::user)
                 ->setint64(KzEntities::UserEntityFields::id, kAdmin);
             bare.getObjectAccessor<KzEntities::GenericEntity>(true, Api::AddOperationWindowReqFields::entity)
                 ->setint64(E::clientId, 5);
             r = bare;
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <response errorCode="587207074" errorString="The request has no operation window rule." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The request has no operation window rule.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><response errorCode="587207074" errorString="The request has no operation window rule." /></Api_SetOperationWindowResp>].
)"},
        {"no operations",
         [&](Api::AddOperationWindowReq& r) {
             Api::AddOperationWindowReq bare = window(5, {}, {});
             auto* w = ofWindow(bare);
             *w = Api::OperationWindow();
             w->setstring(W::name, "window");
             w->setlistobject(W::intervals, std::vector<Api::DayAndTime>{interval(true, true)});
             r = bare;
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window">
    <intervals startTime="0" endTime="60">
      <days>1</days>
    </intervals>
  </window>
  <response errorCode="587207075" errorString="The operation window rule names no operations." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window"><intervals startTime="0" endTime="60"><days>1</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The operation window rule names no operations.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window"><intervals startTime="0" endTime="60"><days>1</days></intervals></window><response errorCode="587207075" errorString="The operation window rule names no operations." /></Api_SetOperationWindowResp>].
)"},
        {"no intervals",
         [&](Api::AddOperationWindowReq& r) {
             r = window(5, {0x1}, {});
             auto* w = ofWindow(r);
             *w = Api::OperationWindow();
             w->setstring(W::name, "window");
             w->setlistint64(W::operations, {0x1});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window">
    <operations>1</operations>
  </window>
  <response errorCode="587207071" errorString="The operation window rule has no days and times." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window"><operations>1</operations></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The operation window rule has no days and times.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window"><operations>1</operations></window><response errorCode="587207071" errorString="The operation window rule has no days and times." /></Api_SetOperationWindowResp>].
)"},
        {"an interval without days",
         [&](Api::AddOperationWindowReq& r) {
             r = window(5, {0x1}, {});
             ofWindow(r)->setlistobject(W::intervals, std::vector<Api::DayAndTime>{interval(false, true)});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="0">
    <operations>1</operations>
    <intervals startTime="0" endTime="60" />
  </window>
  <response errorCode="587207072" errorString="The first days-and-times entry of the operation window rule names no day." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60" /></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The first days-and-times entry of the operation window rule names no day.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="0"><operations>1</operations><intervals startTime="0" endTime="60" /></window><response errorCode="587207072" errorString="The first days-and-times entry of the operation window rule names no day." /></Api_SetOperationWindowResp>].
)"},
        {"an interval without times",
         [&](Api::AddOperationWindowReq& r) {
             r = window(5, {0x1}, {});
             ofWindow(r)->setlistobject(W::intervals, std::vector<Api::DayAndTime>{interval(true, false)});
         },
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="0">
    <operations>1</operations>
    <intervals>
      <days>1</days>
    </intervals>
  </window>
  <response errorCode="587207077" errorString="The first days-and-times entry of the operation window rule lacks a start or an end time." />
</Api_SetOperationWindowResp>
rows: none
records: none
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0"><operations>1</operations><intervals><days>1</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: The first days-and-times entry of the operation window rule lacks a start or an end time.
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="0"><operations>1</operations><intervals><days>1</days></intervals></window><response errorCode="587207077" errorString="The first days-and-times entry of the operation window rule lacks a start or an end time." /></Api_SetOperationWindowResp>].
)"},
    };
    for (const auto& c : cases) {
        Api::AddOperationWindowReq request;
        c.change(request);
        std::string xml;
        request.serialize(xml);
        const RowSnapshot before = RowSnapshot::take();
        EntityCommitHandlers::of(WholeApp().app()).onMsgSetOperationWindowsRulesEx(xml, kAdd);
        EXPECT_EQ(outcomeText(xmlAnswerText(0, xml), before.changesTo(RowSnapshot::take())), c.expected) << c.name;
    }
}

// The rule stored takes each date the request sets, alone or with the
// other, and its two flags as the request sets them.
TEST_F(OperationWindowRequestsTest, TheStoredRuleTakesItsDatesAndFlags) {
    const Api::AddOperationWindowReq base = window(5, {0x1}, {{{1}, 0, 60, {}}});
    const struct {
        const char* name;
        Api::AddOperationWindowReq request;
        std::string expected;
    } cases[] = {
        {"only an end date", withWindowField(base, W::endDate, 500), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="1" endDate="500">
    <operations>1</operations>
    <intervals startTime="0" endTime="60">
      <days>1</days>
    </intervals>
  </window>
  <response errorCode="0" />
</Api_SetOperationWindowResp>
rows:
+ APP_OpWindowRule id=1 clientId=5 appTypeId=0 opType=1 daysOfWeek=2 startTime=0 endTime=60 enable=1 description=window utilization=0 clientGroupId=0 instanceId=0 backupsetId=0 subclientId=0 startDate=0 endDate=500 schedulePolicyId=0 weekOfTheMonth=4294967295 doNotSubmitJob=0
+ APP_OpWindowRuleLastId id=1 lastId=1
records:
audit operation=0x5400007F userId=1 text=0x5400007F
  messageId=0x550001CD text=0x550001CD (window)
  messageId=0x550000C9 text=0x550000C9 ()
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550004D9 text=0x550004D9 (, 0x3D00089A)
  messageId=0x550004DA text=0x550004DA (, Monday)
  messageId=0x550004DC text=0x550004DC (, 01 January 1970)
  messageId=0x550004DD text=0x550004DD (12:00 AM, 12:01 AM)
alert alertId=3021 condition=7 clientId=5 whomId=1 comments=0x53000088
  eventMessageId=0x4A00003F commentMessageId=0x53000088 argumentType=14 sequence=1
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0" endDate="500"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAlertEx: Alert [3021] condition [7] client [5] agent [0] user [1] [0x53000088]
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="1" endDate="500"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><response errorCode="0" /></Api_SetOperationWindowResp>].
)"},
        {"both dates, the first flag on and the second off",
         withWindowField(withWindowField(withWindowField(withWindowField(base, W::startDate, 100), W::endDate, 500),
                                         W::firstRuleFlag, 1),
                         W::secondRuleFlag, 0),
         R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="2" startDate="100" endDate="500" secondRuleFlag="0" firstRuleFlag="1">
    <operations>1</operations>
    <intervals startTime="0" endTime="60">
      <days>1</days>
    </intervals>
  </window>
  <response errorCode="0" />
</Api_SetOperationWindowResp>
rows:
+ APP_OpWindowRule id=2 clientId=5 appTypeId=0 opType=1 daysOfWeek=2 startTime=0 endTime=60 enable=0 description=window utilization=0 clientGroupId=0 instanceId=0 backupsetId=0 subclientId=0 startDate=100 endDate=500 schedulePolicyId=0 weekOfTheMonth=4294967295 doNotSubmitJob=1
- APP_OpWindowRuleLastId id=1 lastId=1
+ APP_OpWindowRuleLastId id=1 lastId=2
records:
audit operation=0x5400007F userId=1 text=0x5400007F
  messageId=0x550001CD text=0x550001CD (window)
  messageId=0x550000C9 text=0x550000C9 ()
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550004D9 text=0x550004D9 (, 0x3D00089A)
  messageId=0x550004DA text=0x550004DA (, Monday)
  messageId=0x550004DB text=0x550004DB (, 01 January 1970)
  messageId=0x550004DC text=0x550004DC (, 01 January 1970)
  messageId=0x550004DD text=0x550004DD (12:00 AM, 12:01 AM)
alert alertId=3021 condition=7 clientId=5 whomId=1 comments=0x53000088
  eventMessageId=0x4A00003F commentMessageId=0x53000088 argumentType=14 sequence=1
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0" startDate="100" endDate="500" secondRuleFlag="0" firstRuleFlag="1"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAlertEx: Alert [3021] condition [7] client [5] agent [0] user [1] [0x53000088]
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="2" startDate="100" endDate="500" secondRuleFlag="0" firstRuleFlag="1"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><response errorCode="0" /></Api_SetOperationWindowResp>].
)"},
        {"the second flag on", withWindowField(base, W::secondRuleFlag, 1), R"(answer: xml, result 0
<?xml version='1.0' encoding='UTF-8'?>
<Api_SetOperationWindowResp>
  <window name="window" ruleId="3" secondRuleFlag="1">
    <operations>1</operations>
    <intervals startTime="0" endTime="60">
      <days>1</days>
    </intervals>
  </window>
  <response errorCode="0" />
</Api_SetOperationWindowResp>
rows:
+ APP_OpWindowRule id=3 clientId=5 appTypeId=0 opType=1 daysOfWeek=2 startTime=0 endTime=60 enable=1 description=window utilization=0 clientGroupId=0 instanceId=0 backupsetId=0 subclientId=0 startDate=0 endDate=0 schedulePolicyId=0 weekOfTheMonth=4294967295 doNotSubmitJob=0
- APP_OpWindowRuleLastId id=1 lastId=2
+ APP_OpWindowRuleLastId id=1 lastId=3
records:
audit operation=0x5400007F userId=1 text=0x5400007F
  messageId=0x550001CD text=0x550001CD (window)
  messageId=0x550000C9 text=0x550000C9 ()
  messageId=0x550000CA text=0x550000CA (alpha)
  messageId=0x550004D9 text=0x550004D9 (, 0x3D00089A)
  messageId=0x550004DA text=0x550004DA (, Monday)
  messageId=0x550004DD text=0x550004DD (12:00 AM, 12:01 AM)
alert alertId=3021 condition=7 clientId=5 whomId=1 comments=0x53000088
  eventMessageId=0x4A00003F commentMessageId=0x53000088 argumentType=14 sequence=1
log:
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Input XML For Operation Window:[<?xml version='1.0' encoding='UTF-8'?><Api_AddOperationWindowReq><processinginstructioninfo><user id="1" /></processinginstructioninfo><window name="window" ruleId="0" secondRuleFlag="1"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><entity clientId="5" /></Api_AddOperationWindowReq>].
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Received request to ADD Operation Window Rule - Name [window].
error EvAlertEx: Alert [3021] condition [7] client [5] agent [0] user [1] [0x53000088]
error EvAppMgr::onMsgSetOperationWindowsRulesEx: Output XML:[<?xml version='1.0' encoding='UTF-8'?><Api_SetOperationWindowResp><window name="window" ruleId="3" secondRuleFlag="1"><operations>1</operations><intervals startTime="0" endTime="60"><days>1</days></intervals></window><response errorCode="0" /></Api_SetOperationWindowResp>].
)"},
    };
    for (const auto& c : cases) {
        std::string xml;
        c.request.serialize(xml);
        const RowSnapshot before = RowSnapshot::take();
        EntityCommitHandlers::of(WholeApp().app()).onMsgSetOperationWindowsRulesEx(xml, kAdd);
        EXPECT_EQ(outcomeText(xmlAnswerText(0, xml), before.changesTo(RowSnapshot::take())), c.expected) << c.name;
    }
}

}  // namespace operation_window_requests_test
