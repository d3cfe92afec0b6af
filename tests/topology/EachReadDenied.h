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

#include "tests/support/DeniedReads.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace each_read_denied {

struct Denied {
    int first, last;  // the reads denied, counted from 1; 0 for the run with none denied
    std::string outcome;
};

inline void expectEachReadDenied(const std::string& what, const std::function<std::string()>& answer,
                                 const std::vector<Denied>& expected, const std::function<void()>& reset = {}) {
    const SavedRows saved;
    const DeniedRun whole = runWithReadDenied(0, answer);
    const int reads = whole.reads;
    std::vector<std::string> got{whole.outcome};
    for (int nth = 1; nth <= reads; ++nth) {
        saved.restore();
        if (reset) reset();
        got.push_back(runWithReadDenied(nth, answer).outcome);
    }
    saved.restore();
    ASSERT_FALSE(expected.empty()) << what;
    EXPECT_EQ(reads, expected.back().last) << what << ": its reads";
    for (const Denied& d : expected)
        for (int nth = d.first; nth <= d.last && nth <= reads; ++nth)
            EXPECT_EQ(got[nth], d.outcome) << what << ", read " << nth << " denied";
}

}  // namespace each_read_denied
