#include "msg/App.h"
#include "msg/JobManager.h"
#include "msg/TMMsg.h"
#include "platform/msg/GenericResponse.h"
#include "security/CompanyCleanup.h"
#include "tests/security/CompanyCleanupPlanFixture.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Seeds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace company_cleanup_name_reads_test {

// Beside the plans: Acme's client groups 201 (its own) and 202, schedule
// policy 70 (schedule 700), storage policy 40 (copy 401), client 101 and
// media server 102; every service answers success.
class CompanyCleanupNameReads : public CompanyCleanupPlanFixture {
protected:
    void SetUp() override {
        CompanyCleanupPlanFixture::SetUp();
        seedClientGroup(201, "acme: scheduled for deletion");
        seedClientGroup(202, "acme web: scheduled for deletion");
        seedStoragePolicy(40, "gold: scheduled for deletion");
        sql("INSERT INTO archGroupCopy (id, archGroupId, copy, name) VALUES (401, 40, 1, 'primary')");
        sql("INSERT INTO TM_Task (taskId, taskName) VALUES (70, 'nightly: scheduled for deletion')");
        sql("INSERT INTO TM_SubTask (subTaskId, taskId) VALUES (700, 70)");
        sql("INSERT INTO APP_Client (id, name, displayName) VALUES (101, 'web1', 'web one: scheduled for deletion'), "
            "(102, 'media1', 'media one')");
        sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 28, 201), (5, 28, 202), "
            "(5, 35, 70), (5, 68, 700), (5, 17, 40), (5, 18, 401), (5, 3, 101), (5, 11, 102)");
        const std::string success = encodeGenericResponse(App::GenericResp(), 0, "");
        peer.reply(TMMsg::TaskOperationReq().getTagID(), success);
        peer.reply(JobManager::RetireClientsJobReq().getTagID(), success);
        peer.reply(App::DeleteBrankelClientReq().getTagID(), success);
        App::GenericArchiveGroupResp deleted;
        setGenericResponse(
            *deleted.getObjectAccessor<App::GenericResp>(true, App::GenericArchiveGroupRespFields::response), 0,
            nullptr);
        peer.reply(App::DeleteStoragePolicyReq().getTagID(), deleted.getSerializedXMLString(true));
    }
};

struct Stage {
    const char* what;
    std::function<int()> run;
    const char* nameTable;    // the table its names are read from
    const char* deleted;      // a line of the outcome that shows an entity deleted
    const char* audit;        // the line of its audit record
    const char* namesDenied;  // its result with its names unread
};

// Each stage with each of its reads denied in turn: none deletes what its
// audit does not name, and names that cannot be read delete nothing.
TEST_F(CompanyCleanupNameReads, WhatIsDeletedIsAuditedWhicheverReadFails) {
    const std::vector<Stage> stages = {
        {"plans", [] { return DeleteCompanyPlans(kAcme, 1, "Acme", true); }, "App_Plan",
         "- App_Plan id=", "audit operation=0x540002AD", "result 2"},
        {"client groups", [] { return DeleteCompanyClientGroups(kAcme, "Acme", 1, true, 201); }, "APP_ClientGroup",
         "- APP_ClientGroup id=", "audit operation=0x540002AE", "result 1"},
        {"schedule policies", [] { return DeleteCompanySchedulePolicies(kAcme, 1, "Acme"); }, "TM_Task",
         "- App_CompanyEntities entityType=35", "audit operation=0x540002B2", "result 1"},
        {"storage policies", [] { return DeleteCompanyStoragePolicies(kAcme, 1, "Acme"); }, "archGroup",
         "- App_CompanyEntities entityType=17", "audit operation=0x540002B3", "result 1"},
        {"brankels", [] { return DeleteCompanyBrankels(kAcme, 1, "Acme"); }, "APP_Client",
         "- App_CompanyEntities entityType=11", "audit operation=0x540002AF", "result 1"},
        {"retired clients",
         [] {
             long long job = 0;
             int nothing = 0;
             DeleteCompanyClients(kAcme, "Acme", 1, true, 0, false, &job, &nothing);
             return job != 0 ? 1 : nothing != 0 ? 2 : 0;
         },
         "APP_Client", "+ JMJobInfo", "audit operation=0x540002B1", "result 0"},
    };
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.what);
        WorldCopies world;
        size_t sent = 0;
        const auto call = [&] {
            const size_t before = peer.requests().size();
            const int result = stage.run();
            sent = peer.requests().size() - before;
            return "result " + std::to_string(result) + ", " + std::to_string(sent) + " sent\n";
        };
        const DeniedRun whole = world.run(0, call);
        EXPECT_NE(whole.outcome.find(stage.audit), std::string::npos) << whole.outcome;
        bool namesDenied = false;
        for (int nth = 1; nth <= whole.reads; ++nth) {
            SCOPED_TRACE(nth);
            const DeniedRun denied = world.run(nth, call);
            if (denied.outcome.find(stage.deleted) != std::string::npos || sent != 0) {
                EXPECT_NE(denied.outcome.find(stage.audit), std::string::npos) << denied.outcome;
            }
            if (denied.table != stage.nameTable || namesDenied) continue;
            namesDenied = true;
            EXPECT_EQ(denied.outcome, std::string(stage.namesDenied) + ", 0 sent\nrows: none\nrecords: none\n");
        }
        EXPECT_TRUE(namesDenied);
    }
}

// An id below 1 names no plan or group: its remover passes it over as done,
// so with the names unread it counts no failure, beside the others or alone.
TEST_F(CompanyCleanupNameReads, AnIdThatNamesNothingIsNoFailureWithTheNamesUnread) {
    const std::function<int()> plans = [] { return DeleteCompanyPlans(kAcme, 1, "Acme", true); };
    const std::function<int()> groups = [] { return DeleteCompanyClientGroups(kAcme, "Acme", 1, true, 201); };
    const struct {
        const char* what;
        const char* listed;  // the company's plans and groups
        const std::function<int()>& run;
        const char* nameTable;
        const char* namesDenied;
    } cases[] = {
        {"plans 0, 80 and 81", "(5, 158, 0), (5, 158, 80), (5, 158, 81)", plans, "App_Plan", "result 2"},
        {"plan 0 alone", "(5, 158, 0)", plans, "App_Plan", "result 0"},
        {"groups 0, 201 (its own) and 202", "(5, 28, 0), (5, 28, 201), (5, 28, 202)", groups, "APP_ClientGroup",
         "result 1"},
        {"group 0 alone", "(5, 28, 0)", groups, "APP_ClientGroup", "result 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sql("DELETE FROM App_CompanyEntities WHERE companyId = 5 AND entityType IN (28, 158)");
        sql(std::string("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES ") + c.listed);
        WorldCopies world;
        const auto call = [&] {
            const size_t before = peer.requests().size();
            const int result = c.run();
            return "result " + std::to_string(result) + ", " + std::to_string(peer.requests().size() - before) +
                   " sent\n";
        };
        const DeniedRun whole = world.run(0, call);
        int nth = 1;
        DeniedRun denied = world.run(nth, call);
        while (denied.table != c.nameTable && nth < whole.reads) denied = world.run(++nth, call);
        EXPECT_EQ(denied.table, c.nameTable);
        EXPECT_EQ(denied.outcome, std::string(c.namesDenied) + ", 0 sent\nrows: none\nrecords: none\n");
    }
}

}  // namespace company_cleanup_name_reads_test
