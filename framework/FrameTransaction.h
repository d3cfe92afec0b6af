#pragma once
// The transaction a frame holds for its request, on the frame's call:
//
//   FrameTransaction& tran = call.transaction();
//   if (long rc = tran.start()) { ...the worker's own line and answer...; }
//   ...row classes and helpers on `tran` (a DBtran*)...;
//   if (long rc = tran.commit()) { ...tran.errorText()...; }
//
// The worker starts it where its writes begin, commits or rolls it back with
// its own lines, and may start it again after an end (a second transaction in
// turn). Not started, it runs each statement in autocommit, as a DBtran does.
// One the worker leaves open is rolled back by the frame once the worker
// returns. A frame whose descriptor says `.owned()` starts it before the
// worker and ends it after, with the frame's own lines.
//
// A transaction of an inner scope of the worker (a helper, a block) ends with
// that scope: `const TransactionScope scope(tran);` rolls back there what is
// left open, so later statements never join it.
//
// Code no frame's call reaches holds one of its own, `FrameTransaction
// tran(kTag);`, rolled back when its scope ends with it open: an item's step
// (a savepoint while the request's transaction is open, so that rolling it
// back undoes that item alone), an entry the host calls directly, a thread
// body. A service its callers call with or without theirs holds a
// `CallerTransaction`.

#include "platform/db/DBtran.h"

#include <string>

class FrameTransaction {
public:
    explicit FrameTransaction(const char* tag) : m_tag(tag) {}
    ~FrameTransaction() { endLeftOpen(); }
    FrameTransaction(const FrameTransaction&) = delete;
    FrameTransaction& operator=(const FrameTransaction&) = delete;

    // 0, else the database's code with errorText(); starting one already
    // started fails.
    long start() { return m_tran.startTran(); }
    long commit() { return m_tran.commitTran(); }
    // 0 when none is open.
    long rollback() { return m_tran.isStarted() ? m_tran.rollbackTran() : 0; }
    bool isStarted() const { return m_tran.isStarted(); }
    const std::string& errorText() const { return m_tran.errorText(); }
    void setHint(DB_Hint hint) { m_tran.setHint(hint); }

    // For row classes and helpers that take the transaction.
    operator DBtran*() { return &m_tran; }
    operator DBtran&() { return m_tran; }

    // start() and commit() with the lines of the frames' owned road,
    // "cannot start a transaction: %s" and "commit failed: %s" under the
    // frame's tag (or `tag`), the database's text in `errorText`: for the
    // frame, and for a worker whose transaction logs those lines.
    long startOwned(std::string* errorText, const char* tag = nullptr);
    long commitOwned(std::string* errorText, const char* tag = nullptr);
    // Rolls back one left open, after a level-3 line under the tag (or `tag`).
    void endLeftOpen(const char* tag = nullptr);

private:
    // `status`, after `line` (its %s the database's text) under `tag` when it
    // is a failure.
    long logFailure(long status, const char* tag, const char* line, std::string* errorText);

    const char* m_tag;
    DBtran m_tran;
};

// Rolls back, at the end of the scope it lives in, a transaction left open
// there (its line under `tag` when given).
class TransactionScope {
public:
    explicit TransactionScope(FrameTransaction& tran, const char* tag = nullptr) : m_tran(tran), m_tag(tag) {}
    ~TransactionScope() { m_tran.endLeftOpen(m_tag); }
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

private:
    FrameTransaction& m_tran;
    const char* m_tag;
};

// The caller's transaction when one is given, else, once join() starts it,
// one of the holder's own, committed by commitIfOwn() and rolled back when
// left open. The lines of a failure are those of the owned road.
class CallerTransaction {
public:
    CallerTransaction(DBtran* callers, const char* tag) : m_tran(callers), m_own(tag) {}
    CallerTransaction(const CallerTransaction&) = delete;
    CallerTransaction& operator=(const CallerTransaction&) = delete;

    // 0 with the caller's, else the start of the holder's own.
    long join(std::string* errorText);
    // 0 on the caller's, else the commit of the holder's own.
    long commitIfOwn(std::string* errorText) { return ownsTran() ? m_own.commitOwned(errorText) : 0; }
    long rollbackIfOwn() { return ownsTran() ? m_own.rollback() : 0; }
    bool ownsTran() const { return m_owns; }

    operator DBtran*() const { return m_tran; }

private:
    DBtran* m_tran;
    FrameTransaction m_own;
    bool m_owns = false;
};
