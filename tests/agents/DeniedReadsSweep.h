#pragma once
// One request run on fresh copies of the test's database as it stands, with
// each of its reads denied in turn, for the agents' tests that compare what
// every failing read leaves, whole:
//
//   DeniedReadsSweep sweep;
//   EXPECT_EQ(sweep.everyRead([&] { const LegacyAnswer a = send(items);
//                                   return legacyAnswerText(a.result, a.reply); }),
//             expected);
//
// The text names the run with none denied ("whole") and then each read ("read
// N TABLE") with its outcome (tests/support/Outcome.h) and the error lines it
// logged: the earlier run it reads as, the lines in which it differs from the
// whole run where those are shorter, or else whole. everyWrite does the same
// with each of the request's writes refused in turn. The test's database is
// opened again as it was.

#include "tests/support/ClientPeer.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

class DeniedReadsSweep {
public:
    // `outcome` renders each run: outcomeText with its error lines, or
    // outcomeWithoutLogText for a test whose run prints its own.
    explicit DeniedReadsSweep(OutcomeOf outcome = outcomeText) : m_outcome(std::move(outcome)) {}

    // The run with none denied, then each of its reads denied in turn.
    std::string everyRead(const std::function<std::string()>& run) {
        const DeniedRun whole = m_world.run(0, run, m_outcome);
        std::map<std::string, std::string> seen{{whole.outcome, "the whole run"}};
        std::string text = "whole, " + std::to_string(whole.reads) + " reads:\n" + whole.outcome;
        for (int nth = 1; nth <= whole.reads; ++nth) {
            const DeniedRun denied = m_world.run(nth, run, m_outcome);
            const std::string name = "read " + std::to_string(nth) + " " + denied.table;
            const auto [earlier, first] = seen.emplace(denied.outcome, name);
            if (!first) {
                text += name + ": as " + earlier->second + "\n";
                continue;
            }
            std::string changed;
            for (const auto& [change, line] : lineChanges(whole.outcome, denied.outcome))
                if (change != ' ') changed += std::string("  ") + change + " " + line + "\n";
            text += changed.size() < denied.outcome.size() ? name + ": the whole run but\n" + changed
                                                           : name + ":\n" + denied.outcome;
        }
        return text;
    }

    // The run with every write counted, then with each of its writes (of any
    // table but the records) refused in turn, each on a fresh copy: each
    // outcome once, "writes N M:" with the writes that give it.
    std::string everyWrite(const std::function<std::string()>& run) {
        constexpr int kNever = 1 << 30;
        int writes = 0;
        const std::string whole = refused(kNever, run, &writes);
        std::vector<std::pair<std::string, std::string>> outcomes;  // outcome, its writes
        for (int nth = 1; nth <= writes; ++nth) {
            const std::string outcome = refused(nth, run, nullptr);
            auto same =
                std::find_if(outcomes.begin(), outcomes.end(), [&](const auto& seen) { return seen.first == outcome; });
            if (same == outcomes.end())
                outcomes.push_back({outcome, std::to_string(nth)});
            else
                same->second += " " + std::to_string(nth);
        }
        std::string text = "whole, " + std::to_string(writes) + " writes:\n" + whole;
        for (const auto& [outcome, nths] : outcomes)
            text += "writes " + nths + ":\n" + (outcome == whole ? std::string("as the whole run\n") : outcome);
        m_world.fresh();
        return text;
    }

private:
    // `run` on a fresh copy of the world with its nth write refused; `writes`
    // takes the count of its writes.
    std::string refused(int nth, const std::function<std::string()>& run, int* writes) {
        m_world.fresh();
        const RowSnapshot before = RowSnapshot::take();
        std::string answer;
        {
            const FailingWrite failing("", nth);
            answer = run();
            if (writes) *writes = failing.writes();
        }
        return m_outcome(answer, before.changesTo(RowSnapshot::take()));
    }

    OutcomeOf m_outcome;
    WorldCopies m_world;
};

// What `peer` received from its `from`th message on, each message as its
// type and bytes: what a run sent the agent, for the text of its outcome.
inline std::string receivedSince(const ClientPeer& peer, size_t from) {
    std::string text;
    const std::vector<PeerMessage> received = peer.received();
    for (size_t n = from; n < received.size(); ++n)
        text += "sent " + std::to_string(received[n].messageType) + ": " + escapedBytes(received[n].payload) + "\n";
    return text;
}
