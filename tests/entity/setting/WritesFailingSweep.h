#pragma once
// One request run on fresh copies of the test's database as it stands, with
// each of its row writes failing in turn (tests/support/WriteFaults.h), for
// the setters' tests that compare what every failed write leaves, whole:
//
//   WritesFailingSweep sweep;
//   EXPECT_EQ(sweep.everyWrite([&] { const LegacyAnswer a = send(items);
//                                    return legacyAnswerText(a.result, a.reply); }),
//             expected);
//
// The text names the run with none failing ("whole") and then each write
// ("write N", each or those a test names) with its outcome (tests/support/Outcome.h): the earlier run it
// reads as, the lines in which it differs from the whole run where those are
// shorter, or else whole. The test's database is opened again as it was.

#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

class WritesFailingSweep {
public:
    // The run with none failing, then each of its writes failing in turn, or
    // only those of `only` (by number, from 1) where it names some.
    std::string everyWrite(const std::function<std::string()>& run, const std::vector<int>& only = {}) {
        int writes = 0;
        const std::string whole = outcome(std::numeric_limits<int>::max(), run, &writes);
        std::map<std::string, std::string> seen{{whole, "the whole run"}};
        std::string text = "whole, " + std::to_string(writes) + " writes:\n" + whole;
        for (int nth = 1; nth <= writes; ++nth) {
            if (!only.empty() && std::find(only.begin(), only.end(), nth) == only.end()) continue;
            const std::string failed = outcome(nth, run, nullptr);
            const std::string name = "write " + std::to_string(nth);
            const auto [earlier, first] = seen.emplace(failed, name);
            if (!first) {
                text += name + ": as " + earlier->second + "\n";
                continue;
            }
            std::string changed;
            for (const auto& [change, line] : lineChanges(whole, failed))
                if (change != ' ') changed += std::string("  ") + change + " " + line + "\n";
            text += changed.size() < failed.size() ? name + ": the whole run but\n" + changed : name + ":\n" + failed;
        }
        return text;
    }

private:
    // `run` on a fresh copy of the world, its nth write failing.
    std::string outcome(int nth, const std::function<std::string()>& run, int* writes) {
        m_world.fresh();
        const RowSnapshot before = RowSnapshot::take();
        std::string answer;
        {
            const FailingWrite failing("", nth);
            answer = run();
            if (writes) *writes = failing.writes();
        }
        return outcomeWithoutLogText(answer, before.changesTo(RowSnapshot::take()));
    }

    WorldCopies m_world;
};
