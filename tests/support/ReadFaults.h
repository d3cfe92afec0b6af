#pragma once
// A table whose rows fail as they are read, for the tests that check what a
// list answers when its read breaks off:
//
//   FailingRead broken("APP_JobCtrlFilter", 3);  // rows below rowid 3 read, the next fails
//
// While it lives, the table is moved aside and a view under its name shows
// its rows to every connection; reading a row whose rowid is `fromRowid` or
// above raises "integer overflow". With `fromRowid` kNoTable no view takes
// its place: a statement that names the table does not start.
//
// A DeniedRead fails a request's nth read instead, of any table, on this
// thread's connection; a run with none denied counts them:
//
//   { const DeniedRead counted(0); request(); reads = counted.reads(); }
//   { const DeniedRead denied(ReadFault::at(FaultAt::Last, reads).nth); request(); }

#include "tests/support/WriteFaults.h"

#include <string>

struct sqlite3;

class FailingRead {
public:
    static constexpr long long kNoTable = -1;

    FailingRead(const std::string& table, long long fromRowid);
    ~FailingRead();
    FailingRead(const FailingRead&) = delete;
    FailingRead& operator=(const FailingRead&) = delete;

private:
    std::string m_table;
    bool m_view = false;
};

// The read of a request that fails: the first, a middle or the last of its
// `reads` reads.
struct ReadFault {
    static ReadFault at(FaultAt at, int reads);

    std::string name;  // for the test's trace
    int nth = 0;       // 0: none fails
};

// While it lives, this thread's connection counts its reads and fails the
// `nth` (none with 0). A read is a SELECT of rows of the database's tables
// (SQLite's own aside), counted each time it runs: every statement of the
// connection is prepared afresh for each run, and the nth is refused as it is
// prepared ("not authorized", or "access to TABLE.COLUMN is prohibited").
class DeniedRead {
public:
    explicit DeniedRead(int nth);
    ~DeniedRead();
    DeniedRead(const DeniedRead&) = delete;
    DeniedRead& operator=(const DeniedRead&) = delete;

    int reads() const { return m_reads; }
    // Whether a statement that writes a table other than the records ran.
    bool wrote() const { return m_wrote; }
    // The table of the read it failed; empty before it fails one.
    const std::string& deniedTable() const { return m_denied; }

private:
    static int authorize(void* self, int action, const char* table, const char* column, const char* schema,
                         const char* inside);
    static int started(unsigned event, void* self, void* statement, void* text);
    void expireStatements();

    enum class Statement { Unknown, Read, Other };

    sqlite3* m_db = nullptr;
    int m_nth;
    int m_reads = 0;
    bool m_wrote = false;
    std::string m_denied;
    // The statement being prepared, from its first check; whether its read is counted.
    Statement m_statement = Statement::Unknown;
    bool m_counted = false;
};
