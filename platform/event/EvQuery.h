#pragma once
// An alert query and the log reader's user.

class DBtran;

class EvQuery {
public:
    EvQuery(int queryId, DBtran* tran) : m_queryId(queryId), m_tran(tran) {}
    void setQueryId(int queryId) { m_queryId = queryId; }
    int getQueryId() const { return m_queryId; }
    DBtran* tran() const { return m_tran; }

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
