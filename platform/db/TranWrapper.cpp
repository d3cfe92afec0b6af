/*
 * Lets work run on a transaction the caller lent or on one started here. m_tran is the one in use,
 * while m_own is set only for the latter, and commit, rollback and the destructor test m_own
 * before they act.
 */
#include "platform/db/TranWrapper.h"

#include "platform/log/EvDebug.h"

TranWrapper::TranWrapper(DBtran* tran, const char* tag) : m_tran(tran), m_tag(tag ? tag : "") {}

TranWrapper::~TranWrapper() {
    if (m_own && m_own->isStarted()) {
        EvDebug::DebugLvl(m_tag.c_str(), 3, "own transaction left open; rolling back");
        m_own->rollbackTran();
    }
}

long TranWrapper::ensureTran(std::string* errorText) {
    if (m_tran) return 0;
    auto own = std::make_unique<DBtran>();
    long status = own->startTran();
    if (status != 0) {
        if (errorText) *errorText = own->errorText();
        EvDebug::Error(m_tag.c_str(), "cannot start a transaction: %s", own->errorText().c_str());
        return status;
    }
    // Both members are set only after startTran succeeds, so a failed call leaves the wrapper
    // empty and a later ensureTran starts afresh.
    m_own = std::move(own);
    m_tran = m_own.get();
    return 0;
}

long TranWrapper::commitIfOwnTran(std::string* errorText) {
    if (!m_own) return 0;
    long status = m_own->commitTran(false);
    if (status != 0) {
        if (errorText) *errorText = m_own->errorText();
        EvDebug::Error(m_tag.c_str(), "commit failed: %s", m_own->errorText().c_str());
    }
    return status;
}

long TranWrapper::rollbackIfOwnTran(std::string* errorText) {
    if (!m_own || !m_own->isStarted()) return 0;
    long status = m_own->rollbackTran();
    if (status != 0 && errorText) *errorText = m_own->errorText();
    return status;
}
