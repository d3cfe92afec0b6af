#include "catalogue/messages/Security.h"
#include "msg/App.h"
#include "msg/JobManager.h"
#include "msg/KzEntities.h"
#include "msg/TMMsg.h"
#include "platform/msg/GenericResponse.h"
#include "platform/services/XMLHandler.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"
#include "tests/security/CompanyCleanupFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace company_cleanup_stage_test {

using CompanyCleanup::EntityType;

class CompanyCleanupStage : public CompanyCleanupFixture {
protected:
    static uint32_t stopJobs() { return JobManager::PerformMultiCellJobOpReq().getTagID(); }
    static std::string jobReply(long code, const std::string& text) {
        JobManager::PerformMultiCellJobOpResp reply;
        auto* response =
            reply.getObjectAccessor<JobManager::Record147>(true, JobManager::PerformMultiCellJobOpRespFields::response);
        response->setint64(JobManager::Record147Fields::errorCode, code);
        response->setstring(JobManager::Record147Fields::errorMessage, text);
        return reply.getSerializedXMLString(true);
    }
};

TEST(CompanyCleanupNames, TheTextBeforeTheDeletionSuffix) {
    const struct {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"pool one: scheduled for deletion", "pool one"},
        {": scheduled for deletion", ": scheduled for deletion"},
        {"plain", "plain"},
        {"a: scheduled for deletion: scheduled for deletion", "a"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CompanyCleanup::displayName(c.stored), c.shown) << c.stored;
    EXPECT_EQ(CompanyCleanup::joinNames({"a", "", "b", ""}), "a, b");
    EXPECT_EQ(CompanyCleanup::joinNames({"", ""}), "");
}

TEST(CompanyCleanupRouting, EachRequestGoesToTheServiceOfItsSet) {
    const struct {
        uint32_t messageType;
        const char* service;
    } cases[] = {
        {JobManager::PerformMultiCellJobOpReq().getTagID(), "JobManager"},
        {TMMsg::TaskOperationReq().getTagID(), "TaskManager"},
        {App::DeleteStoragePolicyReq().getTagID(), "MediaManager"},
        {0, "MediaManager"},
    };
    for (const auto& c : cases) EXPECT_STREQ(XMLHandler::serviceOf(c.messageType), c.service) << c.messageType;
}

// Names are read for the whole list: a missing row has an empty name.
TEST_F(CompanyCleanupStage, NamesOfAListInItsOrder) {
    sql("INSERT INTO APP_Client (id, name, displayName) VALUES (101, 'web1', 'web one: scheduled for deletion'), "
        "(102, 'db1', 'db one')");
    EXPECT_EQ(CompanyCleanup::clientNames({102, 999, 101}), (std::vector<std::string>{"db one", "", "web one"}));
    std::vector<int> many(250, 101);
    many.back() = 102;
    const std::vector<std::string> names = CompanyCleanup::clientNames(many).value_or(std::vector<std::string>());
    EXPECT_EQ(names.size(), 250u);
    EXPECT_EQ(names.front(), "web one");
    EXPECT_EQ(names.back(), "db one");
}

TEST_F(CompanyCleanupStage, AnEntityRowGoesAloneByTypeIdAndCompany) {
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 11, 7), (5, 3, 7), (6, 11, 7)");
    DeleteAppCompanyEntity(11, 7, kAcme);
    EXPECT_EQ(column("SELECT companyId || '/' || entityType FROM App_CompanyEntities ORDER BY 1"),
              (std::vector<std::string>{"5/3", "6/11"}));
}

// One request for the company's group, as user 1, judged by its nested response.
TEST_F(CompanyCleanupStage, RunningJobsStoppedByOneRequest) {
    const struct {
        const char* what;
        bool fails;
        std::string reply;
        bool stopped;
    } cases[] = {
        {"stopped", false, jobReply(0, ""), true},
        {"negative code", false, jobReply(-2, "warning"), true},
        {"refused", false, jobReply(4, "jobs busy"), false},
        {"service failure", true, "job manager down", false},
        {"no response record", false, JobManager::PerformMultiCellJobOpResp().getSerializedXMLString(true), false},
    };
    for (const auto& c : cases) {
        if (c.fails)
            peer.fail(stopJobs(), 7, c.reply);
        else
            peer.reply(stopJobs(), c.reply);
        EXPECT_EQ(StopRunningJobs(201, kAcme), c.stopped) << c.what;
    }
    const std::vector<ServiceRequest> sent = peer.requests(stopJobs());
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].userId, 1);
    JobManager::PerformMultiCellJobOpReq request;
    ASSERT_EQ(request.unserialize(sent[0].text), 0) << sent[0].text;
    namespace F = JobManager::PerformMultiCellJobOpReqFields;
    EXPECT_EQ(request.getint64(F::operationType), 5);
    EXPECT_EQ(request.getstring(F::message), "Deleting jobs as company is deleted");
    EXPECT_EQ(request.getObjectAccessor<JobManager::JobFilter>(false, F::jobFilter)
                  ->getint64(JobManager::JobFilterFields::jobs),
              3);
    auto* header = request.getObjectAccessor<KzEntities::ProcessingInstructionInfo>(false, F::header);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(
        header->getObjectAccessor<KzEntities::UserEntity>(false, KzEntities::ProcessingInstructionInfoFields::user)
            ->getint64(KzEntities::UserEntityFields::id),
        1);
    auto* entities = request.getObjectAccessor<App::Associations>(false, F::associations)
                         ->getlistobject<KzEntities::GenericEntity>(App::AssociationsFields::entities, false);
    ASSERT_TRUE(entities && entities->size() == 1);
    EXPECT_EQ(entities->front().getint64(KzEntities::GenericEntityFields::clientGroupId), 201);
    EXPECT_EQ(entities->front().getint64(KzEntities::GenericEntityFields::changedEntityType), 28);
}

TEST_F(CompanyCleanupStage, NoGroupNoRequest) {
    EXPECT_FALSE(StopRunningJobs(0, kAcme));
    EXPECT_TRUE(peer.requests().empty());
}

// Without the service in the settings the request fails, saying which.
TEST_F(CompanyCleanupStage, AServiceNotConfiguredFails) {
    KZPlatformInfo::setSettingsFile("");
    CompanyCleanup::SubRequest sent = CompanyCleanup::sendRequest(1, JobManager::PerformMultiCellJobOpReq());
    EXPECT_NE(sent.result, 0);
    EXPECT_NE(sent.errorText.find("JobManager"), std::string::npos) << sent.errorText;
    CompanyCleanup::judgeAppResponse(sent);
    EXPECT_FALSE(sent.succeeded);
}

// The users of the company go, audited once; a second run finds none and
// audits nothing; a company that is not marked is not touched.
TEST_F(CompanyCleanupStage, UsersOfTheCompanyDeletedAndAuditedOnce) {
    EXPECT_TRUE(DeleteNonDataBearingEntitiesOfCompany(kAcme, 1, "Acme"));
    EXPECT_EQ(column("SELECT login FROM UMUsers ORDER BY id"), (std::vector<std::string>{"admin", "cid"}));
    EXPECT_EQ(audits(Msg::DeletedCompanyUsersOperation).size(), 1u);
    EXPECT_TRUE(DeleteNonDataBearingEntitiesOfCompany(kAcme, 1, "Acme"));
    EXPECT_EQ(audits(Msg::DeletedCompanyUsersOperation).size(), 1u);
    EXPECT_FALSE(DeleteNonDataBearingEntitiesOfCompany(kOther, 1, "Other"));
    EXPECT_EQ(column("SELECT login FROM UMUsers WHERE id = 12"), (std::vector<std::string>{"cid"}));
}

TEST_F(CompanyCleanupStage, TheProcessedBitAndTheOtherProcedureStages) {
    UpdateDeletedCompanyEntityNames(kAcme);
    CheckCompanyStoragePoliciesHasData(kAcme);
    EXPECT_EQ(DeleteCompanyCredentialsAndKeyProviders(kAcme), 0);
    EXPECT_TRUE(SetCompanyDeleteProcessed(kAcme));
    EXPECT_EQ(number("SELECT flags FROM UMDSProviders WHERE id = 5"), 0x22);
    EXPECT_EQ(DeleteCompanyCredentialsAndKeyProviders(kOther), 1);
    EXPECT_FALSE(SetCompanyDeleteProcessed(kOther));
    EXPECT_EQ(number("SELECT flags FROM UMDSProviders WHERE id = 6"), 0);
}

}  // namespace company_cleanup_stage_test
