// Alone in its program: the plan library is loaded once per process, so
// this is the first load the process tries.

#include "catalogue/messages/Security.h"
#include "security/CompanyCleanup.h"
#include "tests/security/CompanyCleanupPlanFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace plan_library_load_test {

using PlanLibraryLoad = CompanyCleanupPlanFixture;

TEST_F(PlanLibraryLoad, ALibraryThatCannotBeLoadedFailsEveryPlanAndIsTriedAgain) {
    baseHome(tempDir().path().string());
    EXPECT_EQ(DeleteCompanyPlans(kAcme, 1, "Acme", true), 2);
    EXPECT_EQ(plans(), (std::vector<std::string>{"80", "81", "82"}));
    // Their associations went before the load failed; a later call finishes them.
    EXPECT_EQ(column("SELECT planId FROM App_PlanEntityAssoc"), (std::vector<std::string>{"82"}));
    EXPECT_TRUE(audits(Msg::DeletedCompanyPlansOperation).empty());
    baseHome(libraryFolder());
    EXPECT_EQ(DeleteCompanyPlans(kAcme, 1, "Acme", true), 0);
    EXPECT_EQ(plans(), (std::vector<std::string>{"82"}));
}

}  // namespace plan_library_load_test
