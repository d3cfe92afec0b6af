#pragma once
// One request run on fresh copies of the thread's server database: whole,
// under a write fault (WriteFaults.h), or in a child process killed
// (SIGKILL) before one of its row writes; each run says what it left
// against the database as it was.
//
//   RequestFaults faults([&] { return send(request).reply.hasStatus(); });  // true: a failure answered
//   const RequestRun whole = expectWholeOrNothing(faults);
//   EXPECT_EQ(whole.changes.addedTo("APP_Application").size(), 1u);
//   const RequestRun failed = faults.under(WriteFault::at(FaultAt::Last, whole.writes));
//
// The writes counted and failed are row writes of the request's own tables;
// the records are neither. A kill may fall before any row write of any table.

#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <functional>
#include <optional>
#include <string>

struct RequestRun {
    bool failed = false;
    // Run whole: the row writes it committed to the request's own tables.
    int writes = 0;
    RowChanges changes{{}};
};

class RequestFaults {
public:
    // `request` runs on the calling thread (and, for killedAt, in the child)
    // and returns whether it answered a failure.
    explicit RequestFaults(std::function<bool()> request);
    ~RequestFaults();
    RequestFaults(const RequestFaults&) = delete;
    RequestFaults& operator=(const RequestFaults&) = delete;

    RequestRun whole();
    RequestRun under(const WriteFault& fault);
    // What a run killed before its n-th row write left; none when the
    // request ended before it.
    std::optional<RowChanges> killedAt(int n);

private:
    std::string freshCopy();
    // The request, and the threads it started.
    bool request();
    // `run` runs the request on a fresh copy; what it left.
    RequestRun onCopy(const std::function<void(RequestRun&)>& run);
    RowChanges changesOf(const std::string& copy);

    std::function<bool()> m_request;
    // The database's path, and that of its copy as it was, which each run copies.
    std::string m_original, m_prefix;
    RowSnapshot m_before;
    int m_copies = 0;
};

// Checks that the request is whole or nothing: run whole, it answers
// success; under each of writeFaults(its writes), it answers a failure and
// leaves nothing; killed before any of its row writes, it leaves nothing or
// all that the whole run left. The whole run.
RequestRun expectWholeOrNothing(RequestFaults& faults);

// Whether two runs changed the same tables by the same numbers of rows
// (values that differ between runs, times and the like, aside); the Ev*
// records are left out.
bool sameRows(const RowChanges& one, const RowChanges& other);
