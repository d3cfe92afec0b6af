#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "tests/security/CompanyCleanupFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace company_cleanup_schedules_test {

// Acme's schedule policies 70 (schedules 700, 701) and 71 (schedule 710),
// and its schedule task 90.
class CompanyCleanupSchedules : public CompanyCleanupFixture {
protected:
    void SetUp() override {
        CompanyCleanupFixture::SetUp();
        sql("INSERT INTO TM_Task (taskId, taskName) VALUES (70, 'nightly: scheduled for deletion'), (71, 'weekly'), "
            "(90, 'report')");
        sql("INSERT INTO TM_SubTask (subTaskId, taskId) VALUES (700, 70), (701, 70), (710, 71)");
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 35, 70), (5, 35, 71), "
            "(5, 68, 700), (5, 68, 701), (5, 68, 710), (5, 68, 90)");
    }
    static uint32_t taskOperation() { return TMMsg::TaskOperationReq().getTagID(); }
    static std::vector<std::string> entities(int type) {
        return column("SELECT entityId FROM App_CompanyEntities WHERE companyId = 5 AND entityType = ?1 ORDER BY 1",
                      {type});
    }
};

TEST_F(CompanyCleanupSchedules, PoliciesWithTheirSchedulesInOneRequest) {
    peer.reply(taskOperation(), encodeGenericResponse(App::GenericResp(), 0, ""));
    int failures = -1;
    EXPECT_EQ(stageOutcome([&] { return failures = DeleteCompanySchedulePolicies(kAcme, 1, "Acme"); }), R"(result 0
sent as user 1:
<TMMsg_TaskOperationReq operation="3">
  <taskIds>70</taskIds>
  <taskIds>71</taskIds>
  <tasks taskId="70" />
  <tasks taskId="71" />
</TMMsg_TaskOperationReq>
rows:
- App_CompanyEntities entityType=35 entityId=70 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=35 entityId=71 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=68 entityId=700 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=68 entityId=701 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
- App_CompanyEntities entityType=68 entityId=710 companyId=5 entityName= entityGuid= created=0 modified=0 flags=0
records:
audit operation=0x540002B2 userId=1 text=Schedule policies of a deleted company deleted
  messageId=0x5500072C text=Schedule policies [nightly, weekly] of company [Acme] deleted
log:
error DeleteCompanySchedulePolicies: Deleting schedule policy id 70
error DeleteCompanySchedulePolicies: Deleting schedule policy id 71
error DeleteCompanySchedulePolicies: Successfully deleted all schedule policies of company 5
)");
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(entities(35).empty());
    EXPECT_EQ(entities(68), (std::vector<std::string>{"90"}));
    const std::vector<std::string> audits = this->audits(Msg::DeletedCompanySchedulePoliciesOperation);
    ASSERT_EQ(audits.size(), 1u);
    EXPECT_NE(audits[0].find("nightly, weekly"), std::string::npos) << audits[0];
    const std::vector<ServiceRequest> sent = peer.requests(taskOperation());
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].userId, 1);
    TMMsg::TaskOperationReq request;
    ASSERT_EQ(request.unserialize(sent[0].text), 0) << sent[0].text;
    EXPECT_EQ(request.getint64(TMMsg::TaskOperationReqFields::operation), 3);
    EXPECT_EQ(*request.getlistint64(TMMsg::TaskOperationReqFields::taskIds, true), (std::vector<int64_t>{70, 71}));
    EXPECT_EQ(request.getlistobject<KzEntities::TaskEntity>(TMMsg::TaskOperationReqFields::tasks, true)->size(), 2u);

    // Nothing left: no request.
    EXPECT_EQ(DeleteCompanySchedulePolicies(kAcme, 1, "Acme"), 0);
    EXPECT_EQ(peer.requests(taskOperation()).size(), 1u);
}

// A failed request keeps every row and writes no audit: the task manager
// refuses, fails the request, or closes the connection or answers no frame
// (its silence costs the task manager's whole wait).
TEST_F(CompanyCleanupSchedules, AFailureKeepsEverythingAndAuditsNothing) {
    struct Case {
        std::string what;
        std::function<void()> script;
    };
    std::vector<Case> cases = {
        {"refused", [this] { peer.reply(taskOperation(), encodeGenericResponse(App::GenericResp(), 2, "busy")); }},
        {"not reached", [this] { peer.fail(taskOperation(), 5, "task manager down"); }},
    };
    for (PeerFailure failure : {PeerFailure::HangUp, PeerFailure::Malformed})
        cases.push_back({describe(failure), [this, failure] { peer.fail(taskOperation(), failure); }});
    for (const Case& c : cases) {
        c.script();
        EXPECT_EQ(DeleteCompanySchedulePolicies(kAcme, 1, "Acme"), 1) << c.what;
        EXPECT_EQ(DeleteCompanyScheduleTasks(kAcme), 1) << c.what;
        EXPECT_EQ(entities(35).size(), 2u) << c.what;
        EXPECT_EQ(entities(68).size(), 4u) << c.what;
    }
    EXPECT_TRUE(audits(Msg::DeletedCompanySchedulePoliciesOperation).empty());
}

// The tasks' request names every listed task and removes no row.
TEST_F(CompanyCleanupSchedules, TasksInOneRequest) {
    peer.reply(taskOperation(), encodeGenericResponse(App::GenericResp(), -3, ""));
    int failures = -1;
    EXPECT_EQ(stageOutcome([&] { return failures = DeleteCompanyScheduleTasks(kAcme); }), R"(result 0
sent as user 1:
<TMMsg_TaskOperationReq operation="3">
  <taskIds>90</taskIds>
  <taskIds>700</taskIds>
  <taskIds>701</taskIds>
  <taskIds>710</taskIds>
  <tasks taskId="90" />
  <tasks taskId="700" />
  <tasks taskId="701" />
  <tasks taskId="710" />
</TMMsg_TaskOperationReq>
rows: none
records: none
log:
error DeleteCompanyScheduleTasks: Deleting schedule task id 90
error DeleteCompanyScheduleTasks: Deleting schedule task id 700
error DeleteCompanyScheduleTasks: Deleting schedule task id 701
error DeleteCompanyScheduleTasks: Deleting schedule task id 710
error DeleteCompanyScheduleTasks: Successfully deleted all schedule tasks of company 5
)");
    EXPECT_EQ(failures, 0);
    TMMsg::TaskOperationReq request;
    ASSERT_EQ(request.unserialize(peer.requests(taskOperation()).at(0).text), 0);
    EXPECT_EQ(*request.getlistint64(TMMsg::TaskOperationReqFields::taskIds, true),
              (std::vector<int64_t>{90, 700, 701, 710}));
    EXPECT_EQ(entities(68).size(), 4u);
    EXPECT_EQ(DeleteCompanyScheduleTasks(kOther), 0);
}

}  // namespace company_cleanup_schedules_test
