#pragma once
// Where events, alerts and audit entries go: rows of the server database.
// Events and alerts are written outside the caller's transaction: when the
// thread holds an open transaction they are queued and written once its
// outermost transaction ends, committed or not.

#include <string>

class DBtran;
class EvAlertEx;
class EvGuiAudit;

struct EvEventRecord {
    int severity;
    unsigned long messageId;
    long localeId;
    int detail1;
    int detail2;
    std::string text;
};

class EvRecordStore {
public:
    // 0 when written or queued, else an error (also logged).
    static int writeEvent(const EvEventRecord& event);
    // As a row of `tran`: it goes only when that transaction commits.
    static int writeEventOn(DBtran* tran, const EvEventRecord& event);
    static int writeAlert(const EvAlertEx& alert);
    // On the audit's own transaction when it has one.
    static int writeAudit(const EvGuiAudit& audit);
    // The key that links a record's child rows to it: 32 hex digits, the
    // time in microseconds (rising on each thread) and 64 random bits, so
    // that new records go to the end of the keys' indexes.
    static std::string newRecordKey();
};
