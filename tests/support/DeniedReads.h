#pragma once
// A request run with one of its reads denied (ReadFaults.h), each run from
// the same rows, for the tests that compare the whole outcome each failing
// read leaves:
//
//   WorldCopies world;                       // the test's database as it is now
//   const DeniedRun whole = world.run(0, request);
//   for (int nth = 1; nth <= whole.reads; ++nth)
//       EXPECT_EQ(world.run(nth, request).outcome, expected[nth]);
//
// `request` sends the request and gives its answer as text (xmlAnswerText,
// legacyAnswerText); the rows it changed and the records it wrote are read
// around it, outside the denial, once the threads it started have ended.

#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using AnswerText = std::function<std::string()>;
using OutcomeOf = std::function<std::string(const std::string& answer, const RowChanges& changes)>;

struct DeniedRun {
    std::string outcome;
    int reads = 0;      // the reads the run made (with none denied, all of them)
    std::string table;  // the table of the read denied; empty when none was
};

// `request` on the thread's server database as it is, its nth read denied
// (none with 0). Its outcome by default without the error lines, which name
// the read denied: one expected text names the runs failing alike.
DeniedRun runWithReadDenied(int nth, const AnswerText& request, const OutcomeOf& outcome = outcomeWithoutLogText);

// The lines of `from` and `to` in order around a longest common run of
// them: ' ' a line of both, '-' one of `from` only, '+' one of `to` only.
std::vector<std::pair<char, std::string>> lineChanges(const std::string& from, const std::string& to);

// The lines of outcome `to` that differ from those of `from`: "- LINE" for a
// line of `from` missing from `to` ("- (N more)" after the first of a run
// of them), "+ LINE" for one added, in order (a longest common run of lines
// kept), for a table of runs that each differ a little from one held whole.
std::string linesChanged(const std::string& from, const std::string& to);

// Expected outcomes by read, each text named once with the reads that give
// it: {{reads...}, text}.
std::map<int, std::string> byRead(const std::vector<std::pair<std::vector<int>, std::string>>& groups);

// The thread's server database as it is when made, kept as a file: each run
// opens a copy of its own (a connection a denied read left open never sees
// another run's rows); afterwards the test's database is opened again, its
// rows those of the world.
class WorldCopies {
public:
    WorldCopies();
    ~WorldCopies();
    WorldCopies(const WorldCopies&) = delete;
    WorldCopies& operator=(const WorldCopies&) = delete;

    // `request` on a fresh copy of the world, its nth read denied.
    DeniedRun run(int nth, const AnswerText& request, const OutcomeOf& outcome = outcomeWithoutLogText);
    // A fresh copy of the world opened.
    void fresh();

private:
    std::string m_original, m_world;
    int m_runs = 0;
};

// The rows of every table of the thread's server database as they are when
// made, put back in place by restore() (on the same file and connection).
class SavedRows {
public:
    SavedRows();
    ~SavedRows();
    SavedRows(const SavedRows&) = delete;
    SavedRows& operator=(const SavedRows&) = delete;

    void restore() const;

private:
    std::string m_path;
};
