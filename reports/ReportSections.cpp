#include "reports/ReportSections.h"

#include <initializer_list>

namespace {

// Report types that share their sections, and those sections in index order.
struct SectionGroup {
    std::initializer_list<int> reportTypes;
    std::initializer_list<const char*> sections;
};

std::vector<ReportSuffix> rows() {
    const SectionGroup groups[] = {
        {{7711}, {"Schedules", "SchedulePolicies"}},
        {{7715, 7716, 7717, 7744, 7758, 7788, 7792}, {"BackupFiles", "Summary", "Details", "ReplicaStats"}},
        {{7795}, {"AdminDetails", "AdminSummary", "DataManagement", "ReplicaStats", "Restore", "StubRecall"}},
        {{7724, 7736, 7741, 7742, 7743, 7746, 7751, 7752, 7757, 7762, 7771, 7775, 7782, 7783,
          7784, 7785, 7786, 7787, 7790, 7794, 8001, 8002, 8004, 8005, 8006, 8009, 8011, 8013},
         {"Details", "Summary"}},
        {{7718, 7719, 7720, 7733, 7759, 7789, 8014}, {"Summary", "Details"}},
        {{7750},
         {"StoragePolicyProperties", "CIProperties", "CopyProperties", "DedupProperties", "DedupStoreInfo",
          "CopyAssociation", "AuxCopySourceMedia"}},
        {{7796}, {"SummaryByCopy", "SPSummary", "ERJobsInCopies", "JobsInCopies", "SiloJobsInCopies"}},
        {{7738, 7739}, {"RetentionInfo", "DiskMedia", "NonDiskMedia"}},
        {{7791}, {"Summary", "DiskLibrary", "TapeLibrary", "Network", "IndexCache", "Replication"}},
    };
    std::vector<ReportSuffix> table;
    for (const SectionGroup& group : groups)
        for (int type : group.reportTypes) {
            int index = 0;
            for (const char* section : group.sections) table.push_back({type, index++, section});
        }
    table.push_back({0, 0, ""});
    return table;
}

}  // namespace

const std::vector<ReportSuffix> multiFileReports = rows();
