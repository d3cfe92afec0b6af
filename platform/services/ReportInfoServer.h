#pragma once
// The reporting library's job reports: the failed items of a finished job,
// written to a file of the Reports folder.

class kzReportInfoServer {
public:
    kzReportInfoServer(const char* reportsFolder, int flags);

    // Writes the failed items of job `jobId` (its JMFailedItems rows, in
    // order), one a line, to `file`, which is created here alone (mode 0600;
    // an existing file is left as it is). Non-zero when it was written.
    int getJobInfo(unsigned long reportKind, long long jobId, char* file, bool, int halvornId, int clientId, int appId,
                   int appType, int);
};
