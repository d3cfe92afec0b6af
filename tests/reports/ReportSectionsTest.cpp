// The sections of the multi-file reports.

#include "reports/ReportSections.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace report_sections_test {

// Checks the table that maps report types to section names. The rows before the terminator are
// regrouped by report type, which proves that each type's indexes run from 0 without a gap, and
// selected types are then compared name by name.
TEST(ReportSections, EveryTypeHasItsSectionsInIndexOrderAndTheTableEndsWithTheTerminator) {
    ASSERT_EQ(multiFileReports.size(), 131u);
    const ReportSuffix& last = multiFileReports.back();
    EXPECT_EQ(last.reportType, 0);
    EXPECT_EQ(last.sectionIndex, 0);
    EXPECT_EQ(last.sectionName, "");

    std::map<int, std::vector<std::string>> sections;
    // Stops before the terminator, whose type 0 would otherwise count as a fiftieth report type.
    for (size_t row = 0; row + 1 < multiFileReports.size(); ++row) {
        const ReportSuffix& suffix = multiFileReports[row];
        std::vector<std::string>& names = sections[suffix.reportType];
        // The names gathered so far give the next index: the first row of 7711 must carry 0, its
        // second 1.
        EXPECT_EQ(suffix.sectionIndex, static_cast<int>(names.size())) << suffix.reportType;
        names.push_back(suffix.sectionName);
    }
    // Order matters here: 8013 and 8014 hold the same two names in opposite order.
    const std::map<int, std::vector<std::string>> some = {
        {7711, {"Schedules", "SchedulePolicies"}},
        {7792, {"BackupFiles", "Summary", "Details", "ReplicaStats"}},
        {7795, {"AdminDetails", "AdminSummary", "DataManagement", "ReplicaStats", "Restore", "StubRecall"}},
        {8013, {"Details", "Summary"}},
        {8014, {"Summary", "Details"}},
        {7750,
         {"StoragePolicyProperties", "CIProperties", "CopyProperties", "DedupProperties", "DedupStoreInfo",
          "CopyAssociation", "AuxCopySourceMedia"}},
        {7796, {"SummaryByCopy", "SPSummary", "ERJobsInCopies", "JobsInCopies", "SiloJobsInCopies"}},
        {7739, {"RetentionInfo", "DiskMedia", "NonDiskMedia"}},
        {7791, {"Summary", "DiskLibrary", "TapeLibrary", "Network", "IndexCache", "Replication"}},
    };
    for (const auto& [type, names] : some) EXPECT_EQ(sections[type], names) << type;
    // 1 + 7 + 1 + 28 + 7 + 1 + 1 + 2 + 1 report types.
    EXPECT_EQ(sections.size(), 49u);
}

}  // namespace report_sections_test
