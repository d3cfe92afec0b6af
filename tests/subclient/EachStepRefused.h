#pragma once
// A request run with each of its reads, or each of its writes, refused in
// turn: the outcomes it gives, each once with the steps that give it, for
// the editor's tests that keep what a failing read or write leaves.

#include "tests/subclient/ReadsDeniedInTurn.h"
#include "tests/support/DeniedReads.h"
#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/ServerDb.h"
#include "tests/support/WriteFaults.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The rows of every table as they are now; `undo` removes the rows added
// since and puts the serial numbers back (a change of a row already there
// stays).
class AddedRows {
public:
    AddedRows() {
        for (const std::string& table : column("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                               "LIKE 'sqlite%' AND sql NOT LIKE '%WITHOUT ROWID%'"))
            m_last[table] = number("SELECT coalesce(max(rowid), 0) FROM \"" + table + "\"");
        if (count("sqlite_master", "name = 'sqlite_sequence'") > 0)
            for (const DbRow& serial : rows("SELECT name, seq FROM sqlite_sequence"))
                m_serials[serial[0].asText()] = serial[1].asInt64();
    }
    void undo() const {
        for (const auto& [table, last] : m_last) sql("DELETE FROM \"" + table + "\" WHERE rowid > ?1", {last});
        if (count("sqlite_master", "name = 'sqlite_sequence'") == 0) return;
        sql("DELETE FROM sqlite_sequence");
        for (const auto& [table, seq] : m_serials)
            sql("INSERT INTO sqlite_sequence (name, seq) VALUES (?1, ?2)", {table, seq});
    }

private:
    std::map<std::string, long long> m_last, m_serials;
};

// "reads 1 2 5:" (or "writes …") then the outcome those steps give, in
// the order of their first step.
inline std::string groupedOutcomes(const char* steps, int count, const std::function<std::string(int)>& runFailing) {
    std::vector<std::pair<std::string, std::string>> outcomes;  // outcome, its steps
    for (int nth = 1; nth <= count; ++nth) {
        const std::string outcome = runFailing(nth);
        auto same =
            std::find_if(outcomes.begin(), outcomes.end(), [&](const auto& seen) { return seen.first == outcome; });
        if (same == outcomes.end())
            outcomes.push_back({outcome, std::to_string(nth)});
        else
            same->second += " " + std::to_string(nth);
    }
    std::string text;
    for (const auto& [outcome, nths] : outcomes) text += std::string(steps) + " " + nths + ":\n" + outcome;
    return text;
}

// The whole outcome of a legacy answer and the rows changed since `before`.
inline std::string legacyOutcome(const LegacyAnswer& answer, const RowSnapshot& before) {
    return outcomeWithLog(answerText(answer), before.changesTo(RowSnapshot::take()));
}

// `send` sends the request, alone under the fault; `reset` puts the world
// back before each run.
inline std::string outcomesWithEachReadRefused(const std::function<LegacyAnswer()>& send,
                                               const std::function<void()>& reset) {
    const AnswerText request = [&] { return answerText(send()); };
    reset();
    const int reads = runWithReadDenied(0, request, outcomeWithLog).reads;
    return groupedOutcomes("reads", reads, [&](int nth) {
        reset();
        return runWithReadDenied(nth, request, outcomeWithLog).outcome;
    });
}

inline std::string outcomesWithEachWriteRefused(const std::function<LegacyAnswer()>& send,
                                                const std::function<void()>& reset) {
    constexpr int kNever = 1 << 30;
    int writes = 0;
    {
        reset();
        const FailingWrite counted("", kNever);
        (void)send();
        writes = counted.writes();
    }
    return groupedOutcomes("writes", writes, [&](int nth) {
        reset();
        const RowSnapshot before = RowSnapshot::take();
        LegacyAnswer answer;
        {
            const FailingWrite refused("", nth);
            answer = send();
        }
        return legacyOutcome(answer, before);
    });
}
