#pragma once
// A legacy run of the Halvorn settings' tests held whole: its answer, the rows
// it changed and its records, with the nth write of one table failing, or
// every row of another unreadable, where the case names them.

#include "tests/support/HandlerHarness.h"
#include "tests/support/Outcome.h"
#include "tests/support/ReadFaults.h"
#include "tests/support/RecordedChanges.h"
#include "tests/support/RowSnapshot.h"
#include "tests/support/WriteFaults.h"

#include <functional>
#include <optional>
#include <string>

namespace apply_outcome {

// Where a run fails: the nth write of `failingTable`, the rows of `unreadable`.
struct Faults {
    const char* failingTable = nullptr;
    int nth = 0;
    const char* unreadable = nullptr;
};

inline std::string outcomeOf(const std::function<LegacyAnswer()>& run, const Faults& faults = {}) {
    forgetRecords();
    const RowSnapshot before = RowSnapshot::take();
    LegacyAnswer answer;
    {
        std::optional<FailingWrite> fault;
        if (faults.failingTable) fault.emplace(faults.failingTable, faults.nth);
        std::optional<FailingRead> broken;
        if (faults.unreadable) broken.emplace(faults.unreadable, 1);
        answer = run();
    }
    return outcomeText(legacyAnswerText(answer.result, answer.reply), before.changesTo(RowSnapshot::take()));
}

}  // namespace apply_outcome
