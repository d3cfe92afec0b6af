#pragma once
// The sections of the reports written as several files: by report type, each
// section's index and the name its file takes. The table ends with a row of
// type 0, index 0 and an empty name.

#include <string>
#include <vector>

struct ReportSuffix {
    int reportType;
    int sectionIndex;
    std::string sectionName;
};

extern const std::vector<ReportSuffix> multiFileReports;
