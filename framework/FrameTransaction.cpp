/*
 * Adds logging and clean-up to the plain transaction calls, and lets a service run on its caller's
 * transaction or its own. Each status is passed back unchanged after logging.
 */
#include "framework/FrameTransaction.h"

#include "platform/log/EvDebug.h"

long FrameTransaction::startOwned(std::string* errorText, const char* tag) {
    return logFailure(start(), tag ? tag : m_tag, "cannot start a transaction: %s", errorText);
}

long FrameTransaction::commitOwned(std::string* errorText, const char* tag) {
    return logFailure(commit(), tag ? tag : m_tag, "commit failed: %s", errorText);
}

void FrameTransaction::endLeftOpen(const char* tag) {
    if (!m_tran.isStarted()) return;
    EvDebug::DebugLvl(tag ? tag : m_tag, 3, "own transaction left open; rolling back");
    m_tran.rollbackTran();
}

long FrameTransaction::logFailure(long status, const char* tag, const char* line, std::string* errorText) {
    if (status != 0) {
        if (errorText) *errorText = m_tran.errorText();
        EvDebug::Error(tag, line, m_tran.errorText().c_str());
    }
    return status;
}

long CallerTransaction::join(std::string* errorText) {
    // A second join() also returns here, because the first success sets m_tran.
    if (m_tran) return 0;
    if (long rc = m_own.startOwned(errorText)) return rc;
    // Set only after a successful start, so a failed join() leaves the holder without a
    // transaction and owning none.
    m_tran = m_own;
    m_owns = true;
    return 0;
}
