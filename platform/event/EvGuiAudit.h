#pragma once
// A console audit entry: an operation by a user on an entity, with localized
// parameters. guiAudit stores it as rows of the server database.

#include "platform/event/EvMessageContainer.h"

#include <string>
#include <utility>
#include <vector>

class DBtran;

struct EvGuiParam {
    EvMessageContainer m_container;
    long m_value1 = 0;
    std::string m_text1;
    std::string m_text2;
    long m_value2 = 0;
    std::string m_text;
};

class EvGuiAudit {
public:
    explicit EvGuiAudit(DBtran* tran) : m_tran(tran) {}

    void clear() {
        m_operation = 0;
        m_params.clear();
    }
    size_t numParam() const { return m_params.size(); }
    // Forgets the parameters after the first `count`.
    void keepParams(size_t count) {
        if (count < m_params.size()) m_params.resize(count);
    }
    void SetEntityParam(int entityType, int entityId) {
        m_entityType = entityType;
        m_entityId = entityId;
    }
    void setGUIAuditOperation(int operation, int userId) {
        m_operation = operation;
        m_userId = userId;
    }
    void addGUIAuditParam(EvMessageContainer container, long value1, long value2, const char* text1, const char* text2);
    // A flag changed from `before` to `after`, kept as the numbers 0 and 1.
    void addGUIAuditParamBool(EvMessageContainer container, bool before, bool after) {
        addGUIAuditParam(std::move(container), before ? 1 : 0, after ? 1 : 0, nullptr, nullptr);
    }

    // Stores the entry: on the audit's transaction when it has one, else on its
    // own once the thread's transactions have ended. 0 when stored.
    int guiAudit(long value = 0);

    DBtran* tran() const { return m_tran; }
    // The transaction the entry is stored on from now on (null: on its own).
    void setTran(DBtran* tran) { m_tran = tran; }
    int operation() const { return m_operation; }
    int userId() const { return m_userId; }
    int entityType() const { return m_entityType; }
    int entityId() const { return m_entityId; }
    const std::vector<EvGuiParam>& params() const { return m_params; }

private:
    DBtran* m_tran;
    int m_operation = 0;
    int m_userId = 0;
    int m_entityType = 0;
    int m_entityId = 0;
    std::vector<EvGuiParam> m_params;
};
