// The index server's property rows and the job check on its search cloud.

#include "reports/search/ReportsSearchHandlers.h"
#include "tests/reports/search/SearchCloudFixture.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/WholeApp.h"

#include <string>
#include <vector>

namespace component_properties_test {

constexpr unsigned long kServer = 7;

class ComponentProperties : public SearchCloudFixture {
protected:
    WholeApp whole;
    ReportsSearchHandlers& app = ReportsSearchHandlers::of(whole.app());

    // The server's rows of a property as "dataType longVal stringVal".
    static std::vector<std::string> rows(int propertyTypeId) {
        return column(
            "SELECT printf('%d %d %s', dataType, longVal, ifnull(stringVal, 'null')) FROM APP_ComponentProp WHERE "
            "componentType = 3 AND componentId = ?1 AND propertyTypeId = ?2 ORDER BY id",
            {static_cast<long long>(kServer), propertyTypeId});
    }
};

TEST_F(ComponentProperties, ALookupWithoutRowAnswers100AndLeavesTheOutputs) {
    std::string text = "kept";
    long number = 9;
    EXPECT_EQ(app.getComponentProp(kServer, 1027, text, number), 100);
    EXPECT_EQ(text, "kept");
    EXPECT_EQ(number, 9);
}

TEST_F(ComponentProperties, ANumberIsStoredAsANumberAndATextAsAText) {
    ASSERT_EQ(app.insertComponentProp(kServer, 1027, "ignored", 2048), 0);
    ASSERT_EQ(app.insertComponentProp(kServer, 1025, "<conf a='1'/>", 0), 0);
    EXPECT_EQ(rows(1027), std::vector<std::string>{"7 2048 null"});
    EXPECT_EQ(rows(1025), std::vector<std::string>{"1 0 <conf a='1'/>"});
    std::string text = "kept";
    long number = 0;
    ASSERT_EQ(app.getComponentProp(kServer, 1027, text, number), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(number, 2048);
    // Another component type or a retired row is not the server's.
    sql("UPDATE APP_ComponentProp SET componentType = 2 WHERE propertyTypeId = 1025");
    EXPECT_EQ(app.getComponentProp(kServer, 1025, text, number), 100);
}

TEST_F(ComponentProperties, AnUpdateWithZeroWritesTheTextBoundAndKeepsTheNumber) {
    ASSERT_EQ(app.insertComponentProp(kServer, 1027, "", 2048), 0);
    ASSERT_EQ(app.updateComponentProp(kServer, 1027, "it's '); DROP TABLE APP_Client; --", 0), 0);
    EXPECT_EQ(rows(1027), std::vector<std::string>{"7 2048 it's '); DROP TABLE APP_Client; --"});
    ASSERT_EQ(app.updateComponentProp(kServer, 1027, "", 0), 0);
    EXPECT_EQ(rows(1027), std::vector<std::string>{"7 2048 "});
    ASSERT_EQ(app.updateComponentProp(kServer, 1027, "not stored", 4096), 0);
    EXPECT_EQ(rows(1027), std::vector<std::string>{"7 4096 "});
    EXPECT_EQ(app.updateComponentProp(kServer, 1028, "", 512), 100);
}

TEST_F(ComponentProperties, SeveralRowsReadTheLowestId) {
    ASSERT_EQ(app.insertComponentProp(kServer, 1028, "", 512), 0);
    ASSERT_EQ(app.insertComponentProp(kServer, 1028, "", 1024), 0);
    std::string text;
    long number = 0;
    ASSERT_EQ(app.getComponentProp(kServer, 1028, text, number), 0);
    EXPECT_EQ(number, 512);
}

class JobCheck : public ComponentProperties {
protected:
    void SetUp() override {
        ComponentProperties::SetUp();
        cloudId = addCloud("Index", {kServer, 8});
        sql("UPDATE APP_Client SET origHJId = 2");
    }

    void usePolicies(const std::vector<int>& policies) const {
        for (int policy : policies)
            sql("INSERT INTO archGroupContentIndexCloud (archGroupId, cloudId) VALUES (?1, ?2)", {policy, cloudId});
    }

    static void runJob(int jobId, int opType, int policy, int halvornId = 2) {
        sql("INSERT INTO JMJobInfo (jobId, opType, halvornId) VALUES (?1, ?2, ?3)", {jobId, opType, halvornId});
        sql("INSERT INTO JMAdminJobStatsTable (jobId, opType, archGrpID, halvornId) VALUES (?1, ?2, ?3, ?4)",
            {jobId, opType, policy, halvornId});
    }

    long long cloudId = 0;
};

TEST_F(JobCheck, AServerWithoutCloudOrClientCountsAsBusy) {
    EXPECT_TRUE(app.areJobsRunningOnCloud(9));
    EXPECT_TRUE(app.areJobsRunningOnCloud(404));
}

// Policies that cannot be read cannot tell that no job runs.
TEST_F(JobCheck, ACloudWhosePoliciesCannotBeReadCountsAsBusy) {
    const FailingRead broken("archGroupContentIndexCloud", FailingRead::kNoTable);
    EXPECT_TRUE(app.areJobsRunningOnCloud(kServer));
}

TEST_F(JobCheck, ACloudWithoutPoliciesOrWithPolicies0And1OnlyIsFree) {
    EXPECT_FALSE(app.areJobsRunningOnCloud(kServer));
    usePolicies({0, 1});
    runJob(1, 53, 0);
    runJob(2, 53, 1);
    EXPECT_FALSE(app.areJobsRunningOnCloud(kServer));
    // Only those two are skipped: any other id, a negative one too, is asked.
    usePolicies({-2});
    runJob(3, 53, -2);
    EXPECT_TRUE(app.areJobsRunningOnCloud(kServer));
}

TEST_F(JobCheck, OnlyAContentIndexingJobOfAPolicyOfTheCloudInTheHalvornCounts) {
    usePolicies({1, 5, 9});
    sql("INSERT INTO archGroupContentIndexCloud (archGroupId, cloudId) VALUES (12, ?1)", {cloudId + 100});
    runJob(1, 53, 12);     // another cloud's policy
    runJob(2, 4, 9);       // not content indexing
    runJob(3, 53, 5, 77);  // another Halvorn
    EXPECT_FALSE(app.areJobsRunningOnCloud(kServer));
    runJob(4, 53, 9);
    EXPECT_TRUE(app.areJobsRunningOnCloud(kServer));
    EXPECT_TRUE(app.areJobsRunningOnCloud(8));
}

}  // namespace component_properties_test
