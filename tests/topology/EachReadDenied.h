#pragma once
// A request's whole outcome with each of its reads denied in turn, held
// against the outcomes expected, each for a run of consecutive reads:
//
//   expectEachReadDenied("an update", [&] { return xmlAnswerText(...); },
//                        {{0, 0, kUpdated}, {1, 4, kDbError}, {5, 5, kRefused}});
//
// `answer` runs the request and gives its answer's text; the rows it changed
// and the records it wrote are read around it, outside the denial. The
// request runs first with none denied, to count its reads; each run starts
// from the rows of every table as they were before the first, and `reset`,
// when given, runs before each denied run to put back the rest (a peer's
// answers).

#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace each_read_denied {

struct Denied {
    int first, last;  // the reads denied, counted from 1; 0 for the run with none denied
    std::string outcome;
};

// The rows of every table of the thread's server database as they are now,
// put back by restore().
class SavedRows {
public:
    SavedRows() : m_path(column("SELECT file FROM pragma_database_list WHERE name = 'main'").at(0) + ".saved") {
        std::remove(m_path.c_str());
        sql("VACUUM INTO ?1", {m_path});
    }
    ~SavedRows() { std::remove(m_path.c_str()); }
    SavedRows(const SavedRows&) = delete;
    SavedRows& operator=(const SavedRows&) = delete;

    void restore() const {
        const std::string keys = column("PRAGMA foreign_keys").at(0);
        sql("PRAGMA foreign_keys = OFF");
        sql("ATTACH DATABASE ?1 AS saved", {m_path});
        for (const std::string& table :
             column("SELECT name FROM saved.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_stat%'")) {
            sql("DELETE FROM main.\"" + table + "\"");
            sql("INSERT INTO main.\"" + table + "\" SELECT * FROM saved.\"" + table + "\"");
        }
        sql("DETACH DATABASE saved");
        sql("PRAGMA foreign_keys = " + keys);
    }

private:
    std::string m_path;
};

// The outcome of `answer` with its nth read denied (none with 0); its reads in `reads`.
inline std::string outcomeDenying(int nth, const std::function<std::string()>& answer, int* reads = nullptr) {
    const RowSnapshot before = RowSnapshot::take();
    std::string text;
    {
        const DeniedRead denied(nth);
        text = answer();
        if (reads) *reads = denied.reads();
    }
    return outcomeText(text, before.changesTo(RowSnapshot::take()));
}

inline void expectEachReadDenied(const std::string& what, const std::function<std::string()>& answer,
                                 const std::vector<Denied>& expected, const std::function<void()>& reset = {}) {
    const SavedRows saved;
    int reads = 0;
    std::vector<std::string> got{outcomeDenying(0, answer, &reads)};
    for (int nth = 1; nth <= reads; ++nth) {
        saved.restore();
        if (reset) reset();
        got.push_back(outcomeDenying(nth, answer));
    }
    saved.restore();
    ASSERT_FALSE(expected.empty()) << what;
    EXPECT_EQ(reads, expected.back().last) << what << ": its reads";
    for (const Denied& d : expected)
        for (int nth = d.first; nth <= d.last && nth <= reads; ++nth)
            EXPECT_EQ(got[nth], d.outcome) << what << ", read " << nth << " denied";
}

}  // namespace each_read_denied
