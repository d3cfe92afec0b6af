#pragma once
// An alert query and the log reader's user.

#include <string>

class DBtran;
namespace LogMonitoring {
class CriteriaList;
}

class EvQuery {
public:
    EvQuery(int queryId, DBtran* tran) : m_queryId(queryId), m_tran(tran) {}
    void setQueryId(int queryId) { m_queryId = queryId; }
    int getQueryId() const { return m_queryId; }
    DBtran* tran() const { return m_tran; }
    // The criteria as one condition over the entities of `entityList` (a
    // KZGui::HalvornTreeNode text): "FIELD OP 'VALUE' AND ..." followed by
    // " FOR TYPE:ID, ..." when the list names entities. An entity list that
    // does not decode sets `code` to Msg::GUIMSG_XMLERROR.
    std::string getQueryCriteriaString(LogMonitoring::CriteriaList criteria, int& code, std::string entityList);

private:
    int m_queryId;
    DBtran* m_tran;
};

// The job-log reader, in a caller's locale (the log lines are not translated).
class EvLogs {
public:
    explicit EvLogs(unsigned int = 0) {}
    void setUserId(unsigned int userId) { m_userId = userId; }
    unsigned int getUserId() const { return m_userId; }
    // The log lines of job `jobId` (its JMJobLogLines rows, in order) as
    // <JobLogs jobId="N"><Line text="..." />...</JobLogs> into `xml`: 0, else
    // `errorCode` non-zero with `errorText`.
    int GetJobLogsForCommandline(long long jobId, std::string& xml, int& errorCode, std::string& errorText);

private:
    unsigned int m_userId = 0;
};
