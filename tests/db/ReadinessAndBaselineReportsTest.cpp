// The report feeds on seeded rows: a readiness check's id, the update
// baseline of a client's application types, the user-capability report and
// the spare media groups of a library.

#include "Db/Proc/RptGetSpareGroupList.h"
#include "Db/Proc/RptGetUpdateBaseline.h"
#include "Db/Proc/RptHJReadinessCheck.h"
#include "Db/Proc/rptGetUserCapabilityRptInfo.h"
#include "tests/db/SeededDb.h"

#include <string>
#include <vector>
#include "tests/support/Seeds.h"

namespace readiness_and_baseline_reports_test {

// Adds no state of its own, so whatever rows a test depends on beyond the base fixture's setup are
// inserted in that test's body.
class ReportFeeds : public SeededDb {};

TEST_F(ReportFeeds, EachReadinessCheckGetsItsOwnId) {
    RptHJReadinessCheck check(nullptr);
    check.setValues(0, 5, 1, "");
    ASSERT_EQ(getOneRow(&check, false, -1, 0), 0) << check.getErrorStr(-1);
    // The id is copied out because the second fetch goes through the same object and replaces the
    // contents of its row.
    const int first = check.getDataPtr()->o_HJRId;
    // No setValues comes between the two fetches: the arguments from the first stay bound, so a
    // second run is stored for client 5 and user 1. The count of 2 below depends on that.
    ASSERT_EQ(getOneRow(&check, false, -1, 0), 0);
    EXPECT_GT(check.getDataPtr()->o_HJRId, first);
    EXPECT_EQ(number("SELECT COUNT(*) FROM RptHJReadinessRun WHERE clientId = 5 AND userId = 1"), 2);
}

TEST_F(ReportFeeds, TheBaselineHasOneRowPerApplicationTypeOfTheClient) {
    sql("INSERT INTO APP_jOVType (type, name) VALUES (33, 'File System'), (81, 'SQL Server')");
    // Agents are seeded as 81 then 33 while 33 is expected first, so the result cannot simply
    // follow insertion order. Client 4's agent must stay out of client 3's list.
    seedAgent(3, 81);
    seedAgent(3, 33);
    seedAgent(4, 33);
    // Type 81 maps to package 2 under operating system id 0 and to package 1 under id 7. Client 3
    // has package 1 installed, yet its row for 81 is expected with status 0 and no node, so the id
    // 7 mapping must not be used for it.
    sql("INSERT INTO simPackageAppType (appTypeId, simOperatingSystemId, simPackageID) VALUES (33, 0, 1), (81, 0, 2), "
        "(81, 7, 1)");
    sql("INSERT INTO simInstalledPackages (ClientId, simPackageID, IsActive, Node, Baseline, BaselineDeltaSP, "
        "BaselineDeltaUpdate) VALUES (3, 1, 1, 'node-a', 2, '24', '11,12')");
    RptGetUpdateBaseline baseline(nullptr);
    baseline.setValues(3);
    std::vector<std::string> found;
    int status = eachRow(baseline, [&](const RptGetUpdateBaseline_t& r) {
        // The two delta texts may be null pointers, which cannot be appended to a std::string,
        // hence the "(none)" substitute. The node is appended directly and is empty text when
        // nothing is installed.
        found.push_back(std::to_string(r.o_appTypeId) + "|" + r.o_appTypeName + "|" + std::to_string(r.o_status) + "|" +
                        r.o_node + "|" + (r.o_baselineDeltaSP ? r.o_baselineDeltaSP : "(none)") + "|" +
                        (r.o_baselineDeltaUpdate ? r.o_baselineDeltaUpdate : "(none)"));
    });
    EXPECT_EQ(status, 100) << baseline.getErrorStr(status);
    EXPECT_EQ(found, (std::vector<std::string>{"33|File System|2|node-a|24|11,12", "81|SQL Server|0||(none)|(none)"}));
    // A client without agents ends at the first fetch with 100, the no-more-rows code, rather than
    // with an error.
    baseline.setValues(9);
    EXPECT_EQ(getOneRow(&baseline, false, -1, 0), 100);
}

TEST_F(ReportFeeds, TheCapabilityReportAddressCountsOnlyWithCodeZero) {
    RptGetUserCapabilityRptInfo report(nullptr);
    // A missing console address is reported inside the row: the fetch still returns 0, and callers
    // have to look at o_errorCode before using o_url.
    ASSERT_EQ(getOneRow(&report, false, -1, 0), 0) << report.getErrorStr(-1);
    EXPECT_NE(report.getDataPtr()->o_errorCode, 0);
    EXPECT_STREQ(report.getDataPtr()->o_url, "");
    EXPECT_STRNE(report.getDataPtr()->o_errorMessage, "");
    // The stored address ends in a slash, and the expected report address has a single slash at
    // the join.
    sql("INSERT INTO QZGlobalParam (name, value) VALUES ('WebConsoleURL', 'https://cs.example/console/')");
    ASSERT_EQ(getOneRow(&report, false, -1, 0), 0);
    EXPECT_EQ(report.getDataPtr()->o_errorCode, 0);
    EXPECT_STREQ(report.getDataPtr()->o_url, "https://cs.example/console/reports/userCapability");
    EXPECT_STRNE(report.getDataPtr()->o_reportName, "");
}

TEST_F(ReportFeeds, SpareGroupsOfOneLibrary) {
    sql("INSERT INTO MMLibrary (LibraryId, AliasName) VALUES (1, 'lib1'), (2, 'lib2')");
    // Group 21 belongs to library 2, so it shows whether the library id passed to setValues really
    // filters the list.
    sql("INSERT INTO MMSpareGroup (SpareGroupId, SpareGroupName, LibraryId) VALUES (11, 'g11', 1), (12, 'g12', 1), "
        "(21, 'g21', 2)");
    RptGetSpareGroupList spares(nullptr);
    spares.setValues(1);
    std::vector<std::string> found;
    EXPECT_EQ(eachRow(spares,
                      [&](const RptGetSpareGroupList_t& r) {
                          found.push_back(std::to_string(r.o_libId) + " " + r.o_libName + " " +
                                          std::to_string(r.o_spareGrpId) + " " + r.o_spareGrpName);
                      }),
              100);
    EXPECT_EQ(found, (std::vector<std::string>{"1 lib1 11 g11", "1 lib1 12 g12"}));
}

}  // namespace readiness_and_baseline_reports_test
