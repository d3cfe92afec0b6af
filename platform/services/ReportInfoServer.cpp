#include "platform/services/ReportInfoServer.h"

#include "platform/db/DbSql.h"
#include "platform/log/EvDebug.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

kzReportInfoServer::kzReportInfoServer(const char*, int) {}

int kzReportInfoServer::getJobInfo(unsigned long, long long jobId, char* file, bool, int, int, int, int, int) {
    const char* tag = "kzReportInfoServer::getJobInfo";
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT item FROM JMFailedItems WHERE jobId = ?1 ORDER BY seq", {DbValue(jobId)}, &rows,
                &error) != 0) {
        EvDebug::Error(tag, "The failed items of job [%lld] cannot be read: %s", jobId, error.c_str());
        return 0;
    }
    const int fd = open(file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
        EvDebug::Error(tag, "The report [%s] cannot be created.", file);
        return 0;
    }
    std::string text;
    for (const DbRow& row : rows) text += row[0].asText() + "\n";
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    if (written) return 1;
    // A report cut short is not left behind in the Reports folder.
    EvDebug::Error(tag, "The report [%s] cannot be written.", file);
    unlink(file);
    return 0;
}
