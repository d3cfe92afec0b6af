#pragma once
// Borrows the caller's transaction or owns one of its own.
//   TranWrapper tran(callerTran, "tag");
//   if (tran.ensureTran(&error)) ...fail...;
//   ...work on (DBtran*)tran...;
//   tran.commitIfOwnTran(&error);   // or rollbackIfOwnTran
// A borrowed transaction is never started, committed or rolled back here.
// An owned transaction still open at destruction rolls back.

#include "platform/db/DBtran.h"

#include <memory>
#include <string>

class TranWrapper {
public:
    TranWrapper(DBtran* tran, const char* tag);
    ~TranWrapper();
    TranWrapper(const TranWrapper&) = delete;
    TranWrapper& operator=(const TranWrapper&) = delete;

    // Opens an own transaction when none was given; non-zero with text on failure.
    long ensureTran(std::string* errorText);
    // Non-zero with the database's text when the commit fails (then rolled back).
    long commitIfOwnTran(std::string* errorText);
    long rollbackIfOwnTran(std::string* errorText);
    bool ownsTran() const { return m_own != nullptr; }

    operator DBtran*() const { return m_tran; }

private:
    DBtran* m_tran;
    std::unique_ptr<DBtran> m_own;
    std::string m_tag;
};

// Runs `steps(DBtran*)` whole or not at all: on the caller's transaction
// (which a failure leaves for the caller to roll back), or on one of its own
// that commits when they return 0 and rolls back otherwise. Their status, or
// that of a transaction that cannot start or commit, with its text in `error`.
template <class Steps>
int wholeOrNothing(DBtran* tran, const char* tag, std::string& error, Steps&& steps) {
    TranWrapper wrapper(tran, tag);
    if (long rc = wrapper.ensureTran(&error)) return static_cast<int>(rc);
    if (int rc = steps(static_cast<DBtran*>(wrapper))) {
        std::string ignored;
        wrapper.rollbackIfOwnTran(&ignored);
        return rc;
    }
    return static_cast<int>(wrapper.commitIfOwnTran(&error));
}
