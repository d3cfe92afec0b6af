#include "platform/db/DBtran.h"

#include "platform/db/DBtable.h"
#include "platform/db/DbConnection.h"
#include "platform/db/DbDatabase.h"
#include "platform/db/DbDeferred.h"
#include "platform/log/EvDebug.h"

#include <algorithm>

DBtran::DBtran(bool start) {
    if (start) startTran();
}

DBtran::~DBtran() {
    if (isStarted()) {
        EvDebug::DebugLvl("DB", 3, "transaction destroyed while open; rolling back");
        finish(false);
    }
    // Objects that outlive their transaction fall back to the thread's connection.
    DBtable::DBCriticalSection.Lock();
    for (DBtable* table : m_objects) table->detachTran();
    DBtable::DBCriticalSection.Unlock();
}

namespace {

// Savepoints are named by their depth: only the innermost may end, so the
// names of the open ones differ and the statements repeat.
std::string savepointName(size_t depth) { return "\"kz_tran_" + std::to_string(depth) + "\""; }

}  // namespace

DbConnection* DBtran::connection(std::string* error) {
    if (m_connection) return m_connection;
    return DbDatabase::threadConnection(error);
}

long DBtran::startTran() {
    if (isStarted()) {
        m_error = "transaction already started";
        return -1;
    }
    DbConnection* connection = DbDatabase::threadConnection(&m_error);
    if (!connection) return -1;
    const size_t depth = connection->openTransactions().size();
    const bool nested = depth > 0;
    int rc = nested ? connection->execute("SAVEPOINT " + savepointName(depth), {}) : connection->begin();
    if (rc != 0) {
        m_error = connection->errorText();
        return rc;
    }
    m_connection = connection;
    m_nested = nested;
    connection->openTransactions().push_back(this);
    return 0;
}

long DBtran::commitTran(bool) { return finish(true); }

long DBtran::rollbackTran() { return finish(false); }

long DBtran::finish(bool commit) {
    if (!isStarted()) {
        m_error = "transaction not started";
        return -1;
    }
    DbConnection& connection = *m_connection;
    std::vector<DBtran*>& open = connection.openTransactions();
    if (open.back() != this) {
        m_error = "transaction is not the innermost one open on its thread";
        return -1;
    }
    long status = 0;
    if (m_nested) {
        const std::string name = savepointName(open.size() - 1);
        if (!commit) {
            status = connection.execute("ROLLBACK TO " + name, {});
            connection.noteRollback();
        }
        if (status == 0) status = connection.execute("RELEASE " + name, {});
    } else {
        status = commit ? connection.commit() : connection.execute("ROLLBACK", {});
        if (status != 0 && commit) {
            // A failed COMMIT (a deferred constraint) leaves the transaction open.
            std::string error = connection.errorText();
            connection.execute("ROLLBACK", {});
            connection.fail(static_cast<int>(status), error);
        }
    }
    if (status != 0) m_error = connection.errorText();
    open.pop_back();
    m_connection = nullptr;
    m_nested = false;
    if (open.empty()) dbWriteDeferred(connection);
    return status;
}

void DBtran::addObject(DBtable* table) { m_objects.push_back(table); }

void DBtran::removeObject(DBtable* table) {
    m_objects.erase(std::remove(m_objects.begin(), m_objects.end(), table), m_objects.end());
}
