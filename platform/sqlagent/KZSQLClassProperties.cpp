#include "platform/db/DBtran.h"
#include "platform/sqlagent/KZSQLRecords.h"

KZSQLClassProperties::KZSQLClassProperties() = default;

// The context of the process focus; the type and the network object are not
// used by this server.
KZSQLClassProperties::KZSQLClassProperties(const std::string& focus, int, void*) : m_focus(focus) {}

// A transaction still open rolls back with its DBtran.
KZSQLClassProperties::~KZSQLClassProperties() = default;

namespace {

int failed(KZLastError& lastError, long rc, const std::string& text) {
    lastError.initialize(static_cast<unsigned long>(rc), KZLE_Error);
    lastError.setText(text.c_str());
    return 0;
}

}  // namespace

int KZSQLClassProperties::startTransaction() {
    if (m_tran) return failed(m_lastError, 1, "A transaction of the SQL agent context is open already");
    auto tran = std::make_unique<DBtran>();
    if (long rc = tran->startTran()) return failed(m_lastError, rc, tran->errorText());
    m_tran = std::move(tran);
    return 1;
}

int KZSQLClassProperties::commitTransaction() {
    if (!m_tran) return failed(m_lastError, 1, "No transaction of the SQL agent context is open");
    const std::unique_ptr<DBtran> tran = std::move(m_tran);
    if (long rc = tran->commitTran()) return failed(m_lastError, rc, tran->errorText());
    return 1;
}

int KZSQLClassProperties::rollBackTransaction() {
    if (!m_tran) return failed(m_lastError, 1, "No transaction of the SQL agent context is open");
    const std::unique_ptr<DBtran> tran = std::move(m_tran);
    if (long rc = tran->rollbackTran()) return failed(m_lastError, rc, tran->errorText());
    return 1;
}
