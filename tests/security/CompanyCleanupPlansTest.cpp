#include "catalogue/messages/Security.h"
#include "msg/Api.h"
#include "platform/msg/GenericResponse.h"
#include "platform/net/CYulLibrary.h"
#include "platform/services/PlanDeletion.h"
#include "security/CompanyCleanup.h"
#include "security/CompanyCleanupStage.h"
#include "tests/security/CompanyCleanupPlanFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace company_cleanup_plans_test {

using CompanyCleanupPlans = CompanyCleanupPlanFixture;

TEST_F(CompanyCleanupPlans, EachPlanWithItsRowsByTheLibrary) {
    for (const bool fromEntityList : {true, false}) {
        SCOPED_TRACE(fromEntityList);
        EXPECT_EQ(DeleteCompanyPlans(kAcme, 1, "Acme", fromEntityList), 0);
        EXPECT_EQ(plans(), (std::vector<std::string>{"82"}));
    }
    EXPECT_EQ(column("SELECT planId FROM App_PlanEntityAssoc"), (std::vector<std::string>{"82"}));
    EXPECT_EQ(column("SELECT componentNameId FROM App_PlanProp"), (std::vector<std::string>{"82"}));
    EXPECT_EQ(column("SELECT entityId FROM App_CompanyEntities WHERE entityType = 158"),
              (std::vector<std::string>{"82"}));
    // One record of the first call; the second found nothing.
    EXPECT_EQ(audits(Msg::DeletedCompanyPlansOperation),
              (std::vector<std::string>{"Plans [gold, silver] of company [Acme] deleted"}));
    EXPECT_EQ(column("SELECT flag FROM App_Plan WHERE id = 82"), (std::vector<std::string>{"0"}));
}

TEST_F(CompanyCleanupPlans, APlanThatIsGoneCountsOneFailureAndTheOthersGoOn) {
    sql("INSERT INTO App_CompanyEntities (companyId, entityType, entityId) VALUES (5, 158, 79), (5, 158, 0)");
    EXPECT_EQ(DeleteCompanyPlans(kAcme, 1, "Acme", true), 1);
    EXPECT_EQ(plans(), (std::vector<std::string>{"82"}));
    EXPECT_EQ(audits(Msg::DeletedCompanyPlansOperation),
              (std::vector<std::string>{"Plans [gold, silver] of company [Acme] deleted"}));
}

TEST_F(CompanyCleanupPlans, NothingToDeleteWritesNoRecord) {
    EXPECT_EQ(DeleteCompanyPlans(kOther, 1, "Other", true), 0);
    EXPECT_EQ(plans(), (std::vector<std::string>{"80", "81", "82"}));
    EXPECT_TRUE(audits(Msg::DeletedCompanyPlansOperation).empty());
}

// A plan list that cannot be read counts as a failure on either list.
TEST_F(CompanyCleanupPlans, AListThatCannotBeReadCounts) {
    sql("DROP TABLE App_CompanyEntities");
    EXPECT_EQ(DeleteCompanyPlans(kAcme, 1, "Acme", true), 1);
    EXPECT_EQ(DeleteCompanyPlans(kAcme, 1, "Acme", false), 1);
    EXPECT_EQ(plans(), (std::vector<std::string>{"80", "81", "82"}));
}

TEST_F(CompanyCleanupPlans, TheLibraryDeletesOnlyAPlanPendingDeletion) {
    CYulLibrary library(true);
    ASSERT_FALSE(library.LoadFile(libraryFolder() + "/libVoVizULib.so", true).IsError());
    void* address = nullptr;
    ASSERT_FALSE(library.GetAddress(PlanDeletion::kEntry, address).IsError());
    std::string reply;
    reinterpret_cast<PlanDeletion::Entry>(address)(81, 1, reply);
    EXPECT_FALSE(CompanyCleanup::planPruned(reply)) << reply;
    EXPECT_EQ(plans(), (std::vector<std::string>{"80", "81", "82"}));
}

std::string pruneReply(int entries, long code) {
    Api::PrunePlanResp reply;
    if (entries >= 0) {
        auto* list = reply.getlistobject<Api::PlanComponentError>(Api::PrunePlanRespFields::errList, true);
        for (int i = 0; i < entries; ++i) {
            Api::PlanComponentError entry;
            setGenericResponse(
                *entry.getObjectAccessor<Api::GenericResp>(true, Api::PlanComponentErrorFields::errorInfo), code,
                nullptr);
            list->push_back(entry);
        }
    }
    std::string text;
    EXPECT_EQ(reply.serialize(text, true), 0);
    return text;
}

TEST(PlanPruned, JudgesTheErrorList) {
    struct Case {
        int entries;  // -1: no list
        long code;
        bool deleted;
    };
    for (const Case& c : {Case{-1, 0, true}, Case{0, 0, false}, Case{1, 0, true}, Case{1, 5, false}, Case{2, 0, false},
                          Case{2, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " " + std::to_string(c.code));
        EXPECT_EQ(CompanyCleanup::planPruned(pruneReply(c.entries, c.code)), c.deleted);
    }
    EXPECT_FALSE(CompanyCleanup::planPruned("<not a reply"));
}

}  // namespace company_cleanup_plans_test
