#include "platform/event/EvQuery.h"

#include "platform/db/DbSql.h"
#include "platform/msg/XmlText.h"

#include <vector>

int EvLogs::GetJobLogsForCommandline(long long jobId, std::string& xml, int& errorCode, std::string& errorText) {
    std::vector<DbRow> rows;
    std::string error;
    if (dbQuery(nullptr, "SELECT line FROM JMJobLogLines WHERE jobId = ?1 ORDER BY seq", {DbValue(jobId)}, &rows,
                &error) != 0) {
        errorCode = 1;
        errorText = "The logs of job [" + std::to_string(jobId) + "] cannot be read: " + error;
        return errorCode;
    }
    xml = "<JobLogs jobId=\"" + std::to_string(jobId) + "\">";
    for (const DbRow& row : rows) {
        xml += "<Line text=\"";
        appendXmlText(xml, row[0].asText());
        xml += "\" />";
    }
    xml += "</JobLogs>";
    errorCode = 0;
    errorText.clear();
    return 0;
}
