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
    // does not decode sets `code` to Msg::XmlMessageNotValid.
    std::string getQueryCriteriaString(LogMonitoring::CriteriaList criteria, int& code, std::string entityList);

private:
    int m_queryId;
    DBtran* m_tran;
};

class EvLogs {
public:
    void setUserId(unsigned int userId) { m_userId = userId; }
    unsigned int getUserId() const { return m_userId; }

private:
    unsigned int m_userId = 0;
};
